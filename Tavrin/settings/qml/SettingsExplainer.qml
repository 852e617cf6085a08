import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform

// A settings row that explains: a coloured symbol beside a title and a smaller message.
RowLayout {
    id: root

    required property string symbol
    required property color tint
    required property string title
    required property string message

    spacing: 10

    TintedSymbol {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 2
        symbol: root.symbol
        size: 16
        color: root.tint
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Label {
            Layout.fillWidth: true
            text: root.title
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
        }
        Label {
            Layout.fillWidth: true
            text: root.message
            font.pixelSize: 11
            color: root.palette.placeholderText
            wrapMode: Text.WordWrap
        }
    }
}
