import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One column of the split view: its title above its content.
Pane {
    id: root

    required property string title
    default property alias content: body.data

    padding: 0

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            visible: root.title.length > 0
            Layout.fillWidth: true
            Layout.margins: 12
            text: root.title
            font.bold: true
            font.pixelSize: 17
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
