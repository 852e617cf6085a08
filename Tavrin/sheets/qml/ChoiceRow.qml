import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A picker row: its title, then a pop-up list of choices; reports the index chosen.
RowLayout {
    id: root

    required property string title
    required property list<string> choices
    required property int current
    signal chosen(int index)

    Layout.fillWidth: true

    Label {
        Layout.fillWidth: true
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    ComboBox {
        objectName: root.objectName + ".box"
        Layout.preferredWidth: Math.max(implicitWidth, 180)
        model: root.choices
        currentIndex: root.current
        onActivated: index => root.chosen(index)
    }
}
