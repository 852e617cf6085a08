import QtQuick
import QtQuick.Controls
import Tavrin.Window

// Shows the window's current toast at the top of the window and clears it after its duration,
// whichever toast is shown at that moment.
Item {
    id: root

    required property ContentView view

    anchors.fill: parent
    z: 100

    Pane {
        objectName: "toast"
        visible: root.view.hasToast
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        padding: 10
        background: Rectangle { radius: 10; color: palette.window; border.color: palette.mid }
        Label {
            text: root.view.toastMessage
            textFormat: Text.PlainText
        }
    }
    Timer {
        running: root.view.hasToast
        interval: Math.max(0, root.view.toastDuration * 1000)
        onTriggered: root.view.clearToast()
    }
}
