import QtQuick

// Text from a mail in the header: plain text that wraps and that the user can select with the
// mouse and copy.
TextEdit {
    id: root

    textFormat: TextEdit.PlainText
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    selectionColor: root.palette.highlight
    selectedTextColor: root.palette.highlightedText
}
