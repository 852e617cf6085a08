import QtQuick
import QtQuick.Controls

// A button drawn by its label: headline text on a tinted rounded background, as wide as it is
// given.
AbstractButton {
    id: root

    // The text colour, and the colour of the background (drawn at 15 %).
    property color tint: palette.buttonText
    property color fill: tint

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    topPadding: 9
    bottomPadding: 9
    leftPadding: 12
    rightPadding: 12
    focusPolicy: Qt.StrongFocus
    // Return and Enter press it while it has the focus (Space does anyway).
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    font.pixelSize: 14
    font.weight: Font.DemiBold

    contentItem: Label {
        text: root.text
        font: root.font
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: root.tint
    }
    background: Rectangle {
        radius: 10
        color: Qt.rgba(root.fill.r, root.fill.g, root.fill.b, root.down ? 0.28 : (root.hovered ? 0.2 : 0.15))
        border.width: root.visualFocus ? 2 : 0
        border.color: root.tint
    }
}
