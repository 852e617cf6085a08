import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A label and its value in secondary text, on one line.
RowLayout {
    id: root

    required property string label
    required property string value

    Layout.fillWidth: true

    Label {
        Layout.fillWidth: true
        text: root.label
        textFormat: Text.PlainText
    }
    Label {
        text: root.value
        textFormat: Text.PlainText
        color: palette.placeholderText
    }
}
