import QtQuick
import QtQuick.Controls
import Tavrin.Platform

// One chip of a discovered library's labels or categories: the section's symbol and the text,
// in a capsule.
Rectangle {
    id: root

    // {text, symbol}
    required property var modelData

    implicitWidth: chipRow.implicitWidth + 16
    implicitHeight: chipRow.implicitHeight + 6
    radius: height / 2
    color: Qt.rgba(0.5, 0.5, 0.5, 0.16)

    Row {
        id: chipRow
        x: 8
        y: 3
        spacing: 4
        TintedSymbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: root.modelData.symbol
            size: 11
            color: chipText.palette.windowText
        }
        Label {
            id: chipText
            text: root.modelData.text
            textFormat: Text.PlainText
            font.pixelSize: 10
            maximumLineCount: 1
        }
    }
}
