import QtQuick
import Tavrin.Platform
import Tavrin.Message

// One row of the message list: the sender's avatar, subject and date, sender, snippet, and a
// badge line for attachments and conversations. Every text from the mail is plain text, isolated
// from the text around it, and set to the leading side: an isolate lends its line no direction of
// its own, so unaligned it would stand on the left in a right-to-left window. The row only draws; the list decides what a click on it does.
// A list makes a screenful of rows at once when it first shows messages, so a row is kept to
// plain items placed by hand: no controls, layouts or deferred parts, which cost several times as
// much to make. Its fonts are MessageRowStyle's, in which rows' texts can be laid out ahead.
Item {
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
    implicitWidth: 380
    implicitHeight: Math.max(avatar.height, content.height) + 16

    Rectangle {
        anchors.fill: parent
        visible: root.highlighted
        color: palette.highlight
    }
    // Placed by anchors, which a right-to-left window mirrors.
    AvatarView {
        id: avatar
        anchors.left: parent.left
        anchors.leftMargin: 12
        y: 8
        name: root.senderName
        address: root.senderAddress
        size: MessageRowStyle.avatarSize
    }
    Column {
        id: content
        anchors.left: avatar.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 8
        spacing: 3

        // The subject fills the line beside the date; both stand on one baseline.
        Item {
            width: content.width
            height: Math.max(subject.height, date.y + date.height)

            Text {
                id: subject
                objectName: "row.subject"
                anchors.left: parent.left
                width: Math.max(4, parent.width - date.width - 8)
                text: BidiText.isolated(root.subject)
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                font: MessageRowStyle.subjectFont
                color: root.highlighted ? palette.highlightedText : palette.text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                id: date
                objectName: "row.date"
                anchors.right: parent.right
                y: subject.baselineOffset - baselineOffset
                text: root.dateText
                textFormat: Text.PlainText
                font: MessageRowStyle.dateFont
                color: root.secondaryColor
            }
        }
        Text {
            objectName: "row.sender"
            width: content.width
            text: BidiText.address(root.senderName, root.senderAddress)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            font: MessageRowStyle.lineFont
            color: root.secondaryColor
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            objectName: "row.snippet"
            width: content.width
            text: BidiText.isolated(root.snippet)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            font: MessageRowStyle.lineFont
            color: root.secondaryColor
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }
        Row {
            objectName: "row.badges"
            anchors.left: parent.left
            visible: root.showsBadgeLine
            spacing: 8

            Row {
                objectName: "row.attachments"
                visible: root.attachmentCount > 0
                spacing: 3
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "paperclip"
                    size: 12
                    tint: root.secondaryColor
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Numbers.digits(root.attachmentCount)
                    font: MessageRowStyle.badgeFont
                    color: root.secondaryColor
                }
            }
            Row {
                objectName: "row.conversation"
                visible: root.conversationCount >= 2
                spacing: 3
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "bubble.left.and.bubble.right"
                    size: 12
                    tint: root.secondaryColor
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.conversationText
                    textFormat: Text.PlainText
                    font: MessageRowStyle.badgeFont
                    color: root.secondaryColor
                }
            }
        }
    }
}
