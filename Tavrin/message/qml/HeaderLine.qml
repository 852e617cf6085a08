import QtQuick
import QtQuick.Layouts

// One line of the message header: a symbol and a text taken from the mail, as plain text that
// wraps in full and can be selected and copied.
RowLayout {
    id: root

    required property string symbol
    required property string text
    property bool secondary: false

    spacing: 6

    SymbolIcon {
        symbol: root.symbol
        tint: root.secondary ? root.palette.placeholderText : root.palette.windowText
        Layout.alignment: Qt.AlignTop
    }
    SelectableText {
        objectName: "headerLine.text"
        Layout.fillWidth: true
        text: root.text
        color: root.secondary ? root.palette.placeholderText : root.palette.windowText
        font.pixelSize: root.secondary ? 12 : 13
    }
}
