import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Message

// One reply suggestion as a card: its tone in small capitals, the copy mark and the text. A click
// copies the text; the mark turns into a green check for a moment.
AbstractButton {
    id: root

    required property int index
    required property string replyText
    required property string toneLabel
    required property bool copied
    required property ReplySuggestionListModel suggestions

    padding: 10
    hoverEnabled: true
    ToolTip.visible: root.hovered
    //% "Copiar al portapapeles"
    ToolTip.text: qsTrId("Copiar al portapapeles")
    ToolTip.delay: 600
    onClicked: root.suggestions.copyToPasteboard(root.index)

    contentItem: ColumnLayout {
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "reply.tone"
                text: root.toneLabel
                textFormat: Text.PlainText
                color: root.palette.placeholderText
                font.pixelSize: 10
                font.weight: Font.DemiBold
                font.capitalization: Font.AllUppercase
            }
            Item { Layout.fillWidth: true }
            SymbolIcon {
                objectName: "reply.mark"
                symbol: root.copied ? "checkmark" : "doc.on.doc"
                tint: root.copied ? "#34c759" : root.palette.placeholderText
                opacity: root.copied ? 1 : 0.6
                size: 14
            }
        }
        Label {
            objectName: "reply.text"
            Layout.fillWidth: true
            text: root.replyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
        }
    }
    background: Rectangle {
        radius: 12
        color: Qt.rgba(root.palette.base.r, root.palette.base.g, root.palette.base.b, root.hovered ? 1 : 0.85)
        border.width: 0.5
        border.color: Qt.rgba(root.palette.placeholderText.r, root.palette.placeholderText.g,
                              root.palette.placeholderText.b, 0.18)
    }
}
