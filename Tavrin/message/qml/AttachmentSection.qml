pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Message
import Tavrin.Platform

// The collapsible list of the message's attachments, each with its type, name, size and a button
// that saves it.
ColumnLayout {
    id: root

    required property MessageDetailController detail

    spacing: 0

    ItemDelegate {
        id: header
        objectName: "messageDetail.attachmentsHeader"
        Layout.fillWidth: true
        padding: 2
        background: Rectangle {
            color: header.hovered ? root.palette.midlight : "transparent"
            radius: 4
        }
        contentItem: RowLayout {
            spacing: 6
            SymbolIcon {
                symbol: root.detail.isAttachmentsExpanded ? "chevron.down" : "chevron.right"
                size: 10
                // Closed, it points to the leading side: to the left in a right-to-left window.
                mirror: LayoutMirroring.enabled
            }
            SymbolIcon {
                symbol: "paperclip"
            }
            Label {
                Layout.fillWidth: true
                text: root.detail.attachmentCountText
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }
        onClicked: root.detail.isAttachmentsExpanded = !root.detail.isAttachmentsExpanded
    }
    ScrollView {
        objectName: "messageDetail.attachmentList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(list.contentHeight + list.topMargin, 180)
        visible: root.detail.isAttachmentsExpanded
        ScrollBar.vertical.policy: list.contentHeight + list.topMargin > 180 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

        ListView {
            id: list
            model: root.detail.attachments
            spacing: 8
            topMargin: 8
            clip: true
            delegate: RowLayout {
                id: row

                required property int index
                required property string fileName
                required property string symbol
                required property string detailText

                width: ListView.view.width
                spacing: 10

                SymbolIcon {
                    Layout.preferredWidth: 20
                    Layout.topMargin: 2
                    Layout.bottomMargin: 2
                    symbol: row.symbol
                    tint: row.palette.placeholderText
                    size: 16
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: BidiText.isolated(row.fileName)
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.detailText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        color: row.palette.placeholderText
                    }
                }
                Button {
                    property string symbol: "square.and.arrow.down"

                    objectName: "messageDetail.saveAttachment"
                    //% "Save As…"
                    //: Save attachment action
                    text: qsTrId("save_as_button")
                    icon.source: Symbols.source(symbol)
                    onClicked: root.detail.saveAttachment(row.index)
                }
            }
        }
    }
}
