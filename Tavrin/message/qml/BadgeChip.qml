import QtQuick
import QtQuick.Controls
import Tavrin.Platform

// One chip of the badge row: symbol and title in the chip's colour on a capsule of it. The title
// stays on one line; a chip wider than the row is not shrunk. A label's name comes from the mail:
// it is isolated, without the overrides it may carry.
Rectangle {
    id: root

    required property string title
    required property string symbol
    required property color tint
    required property string toolTip

    implicitWidth: content.implicitWidth + 16
    implicitHeight: content.implicitHeight + 8
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.15)
    border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.25)
    border.width: 0.5

    Row {
        id: content
        x: 8
        y: 4
        spacing: 4

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: root.symbol
            tint: root.tint
            size: 11
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: BidiText.isolated(root.title)
            textFormat: Text.PlainText
            color: root.tint
            font.pixelSize: 11
            font.weight: Font.Medium
        }
    }
    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered && root.toolTip.length > 0
    ToolTip.text: root.toolTip
    ToolTip.delay: 600
}
