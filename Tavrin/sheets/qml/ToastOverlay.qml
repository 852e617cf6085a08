import QtQuick
import QtQuick.Controls

// Shows the current toast at the top of the window and reports when its duration is over.
Item {
    id: root

    required property bool shown
    required property string message
    // Seconds.
    required property real duration

    signal expired()

    anchors.fill: parent
    z: 100

    Pane {
        objectName: "toast"
        visible: root.shown
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        padding: 10
        background: Rectangle { radius: 10; color: palette.window; border.color: palette.mid }
        Label {
            text: root.message
            textFormat: Text.PlainText
        }
    }
    Timer {
        running: root.shown
        interval: Math.max(0, root.duration * 1000)
        onTriggered: root.expired()
    }
}
