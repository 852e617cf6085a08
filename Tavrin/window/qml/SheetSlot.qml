import QtQuick
import QtQuick.Controls

// A modal sheet over the main window, presented while `presented` is true. It closes only through
// its own buttons and Escape (while `closesOnEscape`); a press outside does nothing. Opening it
// moves the keyboard focus into it. Closing it by Escape only reports `dismissed`, which resets
// the presentation value.
Popup {
    id: root

    property bool presented
    property bool closesOnEscape: true
    // Kept below this line of the window (an alert shown above the sheet), else centred.
    property real minimumY: 0
    signal dismissed()

    parent: Overlay.overlay
    x: Math.round((parent.width - width) / 2)
    y: Math.round(Math.max(root.minimumY, (parent.height - height) / 2))
    modal: true
    focus: true
    padding: 0
    closePolicy: root.closesOnEscape ? Popup.CloseOnEscape : Popup.NoAutoClose
    background: Rectangle {
        color: palette.window
        border.color: palette.mid
        radius: 8
    }

    onPresentedChanged: presented ? open() : close()
    Component.onCompleted: if (presented) open()
    onClosed: if (presented) dismissed()
}
