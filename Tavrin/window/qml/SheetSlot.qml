import QtQuick
import QtQuick.Controls

// A modal sheet over the main window, presented while `presented` is true. It closes only through
// its own buttons and Escape (while `closesOnEscape`); a press outside does nothing. Opening it
// moves the keyboard focus into it. Closing it by Escape only reports `dismissed`, which resets
// the presentation value.
//
// The view it shows is made from `content`: a little at a time once `prepare()` is called (the
// window does so once it has drawn itself), or at once when the sheet is presented before that.
// Once made, it stays for the window's life.
Popup {
    id: root

    property bool presented
    property bool closesOnEscape: true
    // Kept below this line of the window (an alert shown above the sheet), else centred.
    property real minimumY: 0
    property Component content
    // The view made from `content`; null until it is made.
    readonly property Item view: (root.contentItem as Loader)?.item as Item ?? null
    // Whether the view is made or being made.
    readonly property bool prepared: (root.contentItem as Loader)?.active ?? false
    // Whether the view is being made: prepared, and neither made nor failed yet.
    readonly property bool preparing: root.prepared && (root.contentItem as Loader).status === Loader.Loading
    signal dismissed()

    // Starts making the view without holding up the window.
    function prepare() {
        (root.contentItem as Loader).active = true
    }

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
    contentItem: Loader {
        // A right-to-left interface mirrors the sheet as it mirrors the window: the overlay the
        // sheet sits in does not take the window's mirroring.
        LayoutMirroring.enabled: Qt.locale().textDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        // The focus the view gives its items reaches them through the loader.
        focus: true
        active: false
        asynchronous: true
        sourceComponent: root.content
    }

    // Presented, the view is finished at once (a make in progress included), before the sheet opens.
    function present() {
        const loader = root.contentItem as Loader
        loader.asynchronous = false
        loader.active = true
        open()
    }
    onPresentedChanged: presented ? present() : close()
    Component.onCompleted: if (presented) present()
    onClosed: if (presented) dismissed()
}
