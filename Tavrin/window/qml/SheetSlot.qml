import QtQuick
import QtQuick.Controls

// A sheet over the main window, presented while `presented` is true. Closing it by the system
// (Escape, a click outside) only reports `dismissed`, which resets the presentation value.
Popup {
    id: root

    property bool presented
    signal dismissed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle {
        color: palette.window
        border.color: palette.mid
        radius: 8
    }

    onPresentedChanged: presented ? open() : close()
    Component.onCompleted: if (presented) open()
    onClosed: if (presented) dismissed()
}
