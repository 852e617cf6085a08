import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform

// A large muted symbol over a title (and an optional description line), for a column with
// nothing to show.
ColumnLayout {
    id: root

    required property string text
    required property string symbol
    property string description: ""

    spacing: 10

    Button {
        Layout.alignment: Qt.AlignHCenter
        flat: true
        enabled: false
        icon.source: Symbols.source(root.symbol)
        icon.width: 48
        icon.height: 48
        icon.color: palette.placeholderText
        background: null
    }
    Label {
        Layout.alignment: Qt.AlignHCenter
        text: root.text
        textFormat: Text.PlainText
        font.pixelSize: 17
        font.bold: true
        color: palette.placeholderText
    }
    Label {
        objectName: "contentUnavailable.description"
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 320
        visible: root.description.length > 0
        text: root.description
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: palette.placeholderText
    }
}
