import QtQuick
import Tavrin.Sheets

// The layer above the whole window that shows the current toast at its top: it moves in from the
// top edge and fades in, and leaves the same way when the toast's time is up (which the toast
// modifier decides).
Item {
    id: root

    required property ToastModifier toast

    anchors.fill: parent
    z: 100

    ToastView {
        id: card
        x: 16
        width: root.width - 32
        y: root.toast.shown ? 8 : -height - 12
        opacity: root.toast.shown ? 1 : 0
        visible: opacity > 0
        message: root.toast.message
        symbol: root.toast.symbol
        tint: root.toast.tint

        Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.OutBack; easing.overshoot: 0.8 } }
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }
}
