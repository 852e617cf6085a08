import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Message

// One capsule of the language-model toolbar: its symbol (a spinner while its request runs) and
// its title, in the accent colour once the feature has a result. Disabled while loading; the
// pointer becomes a pointing hand over an enabled chip.
AbstractButton {
    id: root

    required property string title
    required property string systemImage
    required property bool isLoading
    required property bool isActive

    readonly property color accent: root.palette.highlight
    readonly property color secondary: root.palette.placeholderText
    readonly property color tint: root.isActive ? root.accent : root.palette.windowText

    enabled: !root.isLoading
    hoverEnabled: true
    leftPadding: 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    Accessible.name: root.title

    contentItem: RowLayout {
        spacing: 5
        BusyIndicator {
            objectName: "chip.spinner"
            visible: root.isLoading
            running: root.isLoading
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            padding: 0
        }
        SymbolIcon {
            visible: !root.isLoading
            symbol: root.systemImage
            tint: root.tint
            size: 12
        }
        Label {
            text: root.title
            textFormat: Text.PlainText
            color: root.tint
            font.pixelSize: 11
            font.weight: Font.Medium
        }
    }
    background: Rectangle {
        readonly property color fill: root.isActive ? root.accent : root.secondary
        readonly property real fillOpacity: root.hovered ? 0.22 : (root.isActive ? 0.16 : 0.14)
        readonly property color line: root.isActive ? root.accent : root.secondary
        readonly property real lineOpacity: root.isActive || root.hovered ? 0.35 : 0.18

        radius: height / 2
        color: Qt.rgba(fill.r, fill.g, fill.b, fillOpacity)
        border.color: Qt.rgba(line.r, line.g, line.b, lineOpacity)
        border.width: root.isActive ? 0.8 : 0.5
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.InOutQuad } }
    }
    HoverHandler {
        objectName: "chip.hover"
        cursorShape: root.isLoading ? Qt.ArrowCursor : Qt.PointingHandCursor
    }
}
