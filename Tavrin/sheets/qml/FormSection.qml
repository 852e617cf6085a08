import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One group of a form: an optional header (symbol and title) over a framed column of rows, and an
// optional footer below it.
ColumnLayout {
    id: root

    property string title
    property string symbol
    property string footer
    default property alias rows: body.data

    spacing: 4

    RowLayout {
        Layout.leftMargin: 4
        visible: root.title.length > 0
        spacing: 6
        SymbolIcon {
            visible: root.symbol.length > 0
            symbol: root.symbol
            color: palette.windowText
        }
        Label {
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            font.bold: true
            wrapMode: Text.Wrap
        }
    }
    Frame {
        Layout.fillWidth: true
        padding: 8
        ColumnLayout {
            id: body
            width: parent.width
            spacing: 4
        }
    }
    Label {
        Layout.fillWidth: true
        Layout.leftMargin: 4
        visible: root.footer.length > 0
        text: root.footer
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: palette.placeholderText
    }
}
