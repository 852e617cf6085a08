pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Tavrin.Message

// The message's text body as plain text, in blocks that are laid out only when they come on
// screen, so a body of any size shows at once. Each block's text can be selected and copied.
ListView {
    id: root

    required property MessageDetailController detail

    objectName: "messageDetail.plainText"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 400
    bottomMargin: 12
    activeFocusOnTab: true
    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AsNeeded
    }

    model: root.detail.plainTextBlocks
    delegate: TextEdit {
        id: block

        required property string blockText

        width: ListView.view.width
        text: block.blockText
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        persistentSelection: false
        wrapMode: TextEdit.Wrap
        leftPadding: 12
        rightPadding: 12
        color: root.palette.text
        selectionColor: root.palette.highlight
        selectedTextColor: root.palette.highlightedText
    }
}
