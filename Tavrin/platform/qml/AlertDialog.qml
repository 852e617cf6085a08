import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T

// A modal alert over the window. Opening it gives it the keyboard focus (closing it hands the
// focus back to the sheet below, if any); Escape closes it and Return presses its default
// button, which is the one in `defaultButton` (else the alert just closes); a press outside does
// nothing.
Dialog {
    id: root

    property T.AbstractButton defaultButton: null

    parent: Overlay.overlay
    // Centred, unless the owner places it.
    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.opened
        onActivated: root.defaultButton ? root.defaultButton.clicked() : root.close()
    }
}
