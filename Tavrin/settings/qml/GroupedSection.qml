import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform

// One section of a grouped settings form: a header with its symbol, the rows in a rounded box,
// and an optional footer under it.
ColumnLayout {
    id: root

    required property string title
    required property string symbol
    property string footer
    default property alias rows: box.data

    spacing: 6

    RowLayout {
        spacing: 6
        TintedSymbol {
            symbol: root.symbol
            size: 14
            color: root.palette.windowText
        }
        Label {
            text: root.title
            font.bold: true
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: box.implicitHeight + 20
        radius: 8
        color: root.palette.base
        border.width: 1
        border.color: Qt.rgba(root.palette.windowText.r, root.palette.windowText.g, root.palette.windowText.b, 0.12)
        ColumnLayout {
            id: box
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10
        }
    }
    Label {
        visible: root.footer.length > 0
        Layout.fillWidth: true
        text: root.footer
        wrapMode: Text.WordWrap
        font.pixelSize: 11
        color: root.palette.placeholderText
    }
}
