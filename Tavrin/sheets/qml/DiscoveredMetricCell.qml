import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform

// One cell of a discovered library's metrics: a muted symbol beside a small title and its value.
RowLayout {
    id: root

    // {symbol, title, value}
    required property var modelData

    spacing: 8

    TintedSymbol {
        Layout.preferredWidth: 16
        symbol: root.modelData.symbol
        size: 14
        color: title.palette.placeholderText
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 1
        Label {
            id: title
            text: root.modelData.title
            font.pixelSize: 10
            color: palette.placeholderText
        }
        Label {
            Layout.fillWidth: true
            text: root.modelData.value
            font.pixelSize: 12
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
    }
}
