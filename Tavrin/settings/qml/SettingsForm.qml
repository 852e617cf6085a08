import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A settings tab's page: its title over its sections, scrolling when they are taller than the tab.
ScrollView {
    id: root

    required property string title
    default property alias sections: column.data

    contentWidth: availableWidth
    clip: true

    ColumnLayout {
        id: column
        width: root.availableWidth
        spacing: 14

        Label {
            Layout.topMargin: 12
            Layout.leftMargin: 20
            text: root.title
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 17
        }
    }
}
