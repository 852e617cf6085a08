import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A note in small muted text after an information symbol, wrapping onto as many lines as it needs.
RowLayout {
    id: root

    required property string text

    Layout.fillWidth: true
    spacing: 6

    SymbolIcon {
        Layout.alignment: Qt.AlignTop
        symbol: "info.circle"
        size: 14
        color: palette.placeholderText
    }
    Label {
        Layout.fillWidth: true
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: palette.placeholderText
    }
}
