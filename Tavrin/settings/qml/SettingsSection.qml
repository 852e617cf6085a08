import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One group of a settings form: an optional header (a symbol and a text), the rows in a framed
// box, and an optional footer in small secondary text.
ColumnLayout {
    id: root

    property string symbol
    property string header
    property string footer
    default property alias rows: box.data

    Layout.fillWidth: true
    Layout.leftMargin: 20
    Layout.rightMargin: 20
    spacing: 4

    SymbolLabel {
        visible: root.header.length > 0
        Layout.fillWidth: true
        symbol: root.symbol
        text: root.header
        tint: palette.placeholderText
        textColor: palette.placeholderText
        font.pixelSize: 12
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: box.implicitHeight + 16
        radius: 6
        color: palette.base
        border.color: palette.midlight
        ColumnLayout {
            id: box
            anchors.fill: parent
            anchors.margins: 8
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 8
        }
    }
    Label {
        visible: root.footer.length > 0
        Layout.fillWidth: true
        text: root.footer
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: palette.placeholderText
        font.pixelSize: 11
    }
}
