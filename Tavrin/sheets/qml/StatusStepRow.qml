import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One step row of the status card: the state's symbol and the step's text.
RowLayout {
    id: root

    required property string text
    required property string symbol
    required property color tint

    spacing: 8

    Item {
        Layout.preferredWidth: 14
        Layout.preferredHeight: rowText.font.pixelSize + 3
        Layout.alignment: Qt.AlignTop
        SheetSymbol {
            anchors.centerIn: parent
            symbol: root.symbol
            color: root.tint
            size: 13
        }
    }
    Label {
        id: rowText
        Layout.fillWidth: true
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: 12
        color: palette.placeholderText
    }
}
