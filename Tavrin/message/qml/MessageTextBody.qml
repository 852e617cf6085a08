import QtQuick
import QtQuick.Controls
import Tavrin.Message

// The message's text body, selectable, as plain text.
ScrollView {
    id: root

    required property MessageDetailController detail

    ScrollBar.vertical.policy: ScrollBar.AsNeeded

    TextArea {
        objectName: "messageDetail.plainText"
        text: root.detail.plainTextBody
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        leftPadding: 12
        rightPadding: 12
        bottomPadding: 12
        background: null
    }
}
