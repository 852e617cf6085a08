import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A symbol followed by a text on one line.
RowLayout {
    id: root

    required property string symbol
    required property string text
    property color tint: palette.windowText
    property color textColor: palette.windowText
    property bool bold: false
    property alias font: label.font

    spacing: 6

    SymbolIcon {
        symbol: root.symbol
        tint: root.tint
    }
    Label {
        id: label
        Layout.fillWidth: true
        text: root.text
        textFormat: Text.PlainText
        color: root.textColor
        font.bold: root.bold
        elide: Text.ElideRight
    }
}
