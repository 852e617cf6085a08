import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Message

// The message's HTML as the detail shows it: its prepared document, appearance and inversion.
// Nothing is fetched from the network; when the message asks for remote content a bar says so
// and offers to load it for this message.
ColumnLayout {
    id: root

    required property MessageDetailController detail

    spacing: 0

    Pane {
        objectName: "messageDetail.remoteContentBar"
        Layout.fillWidth: true
        visible: html.remoteContentBlocked && !root.detail.remoteContentAllowed
        padding: 6
        leftPadding: 12
        rightPadding: 12
        background: Rectangle {
            color: root.palette.alternateBase
        }

        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 8

            SymbolIcon {
                symbol: "photo"
                tint: root.palette.placeholderText
            }
            Label {
                Layout.fillWidth: true
                //% "Remote content in this message was blocked."
                //: Bar over a message whose pictures and styles from the network were not loaded
                text: qsTrId("remote_content_blocked")
                wrapMode: Text.Wrap
                font.pixelSize: 12
            }
            Button {
                objectName: "messageDetail.loadRemoteContent"
                //% "Load Remote Content"
                //: Button that loads the pictures and styles of the shown message from the network
                text: qsTrId("load_remote_content_button")
                onClicked: root.detail.loadRemoteContent()
            }
        }
    }
    HTMLView {
        id: html

        objectName: "messageDetail.html"
        Layout.fillWidth: true
        Layout.fillHeight: true
        html: root.detail.htmlToDisplay
        appearance: root.detail.effectiveHTMLAppearance
        invertContent: root.detail.shouldInvertHTML
        allowRemoteContent: root.detail.remoteContentAllowed
        documentKey: root.detail.messageID
    }
}
