import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One language-model feature described: its coloured symbol beside its title and description.
RowLayout {
    id: root

    required property string icon
    required property string title
    required property string description
    required property color color

    Layout.fillWidth: true
    Layout.topMargin: 4
    Layout.bottomMargin: 4
    spacing: 12

    SymbolIcon {
        Layout.preferredWidth: 32
        Layout.alignment: Qt.AlignTop
        symbol: root.icon
        tint: root.color
        size: 22
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 4
        Label {
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            font.bold: true
        }
        Label {
            Layout.fillWidth: true
            text: root.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: palette.placeholderText
            font.pixelSize: 11
        }
    }
}
