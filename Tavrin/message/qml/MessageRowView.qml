import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Message

// One row of the message list: the sender's avatar, subject and date, sender, snippet, and a
// badge line for attachments and conversations. Every text from the mail is plain text, isolated
// from the text around it. The row
// only draws; the list decides what a click on it does.
Control {
    id: root

    required property string messageID
    required property string subject
    required property string sender
    required property string senderName
    required property string senderAddress
    required property string dateText
    required property string snippet
    required property int attachmentCount
    required property int conversationCount
    required property string conversationText
    required property bool showsBadgeLine
    property bool highlighted: false

    readonly property color secondaryColor: root.highlighted ? palette.highlightedText : palette.placeholderText

    objectName: "messages.row." + root.messageID
    topPadding: 8
    bottomPadding: 8
    leftPadding: 12
    rightPadding: 12
    background: Rectangle {
        color: root.highlighted ? palette.highlight : "transparent"
    }

    contentItem: RowLayout {
        spacing: 10

        AvatarView {
            Layout.alignment: Qt.AlignTop
            name: root.senderName
            address: root.senderAddress
            size: 30
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 3

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    objectName: "row.subject"
                    Layout.fillWidth: true
                    Layout.minimumWidth: 4
                    Layout.alignment: Qt.AlignBaseline
                    text: BidiText.isolated(root.subject)
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: root.highlighted ? palette.highlightedText : palette.text
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Label {
                    objectName: "row.date"
                    Layout.alignment: Qt.AlignBaseline
                    text: root.dateText
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: root.secondaryColor
                }
            }
            Label {
                objectName: "row.sender"
                Layout.fillWidth: true
                text: BidiText.address(root.senderName, root.senderAddress)
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: root.secondaryColor
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                objectName: "row.snippet"
                Layout.fillWidth: true
                text: BidiText.isolated(root.snippet)
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: root.secondaryColor
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
            RowLayout {
                objectName: "row.badges"
                visible: root.showsBadgeLine
                spacing: 8

                RowLayout {
                    objectName: "row.attachments"
                    visible: root.attachmentCount > 0
                    spacing: 3
                    SymbolIcon { symbol: "paperclip"; size: 12; tint: root.secondaryColor }
                    Label {
                        text: root.attachmentCount
                        font.pixelSize: 10
                        color: root.secondaryColor
                    }
                }
                RowLayout {
                    objectName: "row.conversation"
                    visible: root.conversationCount >= 2
                    spacing: 3
                    SymbolIcon { symbol: "bubble.left.and.bubble.right"; size: 12; tint: root.secondaryColor }
                    Label {
                        text: root.conversationText
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        color: root.secondaryColor
                    }
                }
            }
        }
    }
}
