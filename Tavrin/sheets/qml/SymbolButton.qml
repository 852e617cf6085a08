import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A large button with a symbol before its title; the symbol gives way to a small spinner while
// `busy`. Prominent: filled with the accent colour; otherwise bordered, in `tint` when one is set.
Button {
    id: root

    property string symbol
    property bool busy: false
    property bool prominent: false
    property color tint: "transparent"
    readonly property bool tinted: tint.a > 0
    readonly property color foreground: prominent ? palette.highlightedText
                                                  : (tinted ? tint : palette.buttonText)

    implicitHeight: 36
    font.pixelSize: 14

    contentItem: RowLayout {
        spacing: 8
        opacity: root.enabled ? 1 : 0.45
        Item { Layout.fillWidth: true }
        BusyIndicator {
            visible: root.busy
            running: root.busy
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
        }
        SheetSymbol {
            visible: !root.busy
            symbol: root.symbol
            size: 18
            color: root.foreground
        }
        Label {
            text: root.text
            font: root.font
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.foreground
            Layout.maximumWidth: root.availableWidth - 26
        }
        Item { Layout.fillWidth: true }
    }
    background: Rectangle {
        radius: 8
        color: root.prominent ? (root.down ? Qt.darker(root.palette.highlight, 1.15) : root.palette.highlight)
                              : (root.tinted ? Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.down ? 0.25 : 0.12)
                                             : (root.down ? root.palette.midlight : root.palette.button))
        border.width: root.prominent ? 0 : 1
        border.color: root.tinted ? Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.5) : root.palette.mid
        opacity: root.enabled ? 1 : 0.5
    }
}
