import QtQuick
import QtQuick.Controls
import Tavrin.Platform

// An alert over the window: a title, a message and the buttons given as its footer. It is shown
// while `shown` is true; closing it in any way reports `dismissed`.
AlertDialog {
    id: root

    required property bool shown
    property string message
    signal dismissed()

    width: 420
    visible: false

    contentItem: Label {
        text: root.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }

    onShownChanged: shown ? open() : close()
    Component.onCompleted: if (shown) open()
    onClosed: if (shown) dismissed()
}
