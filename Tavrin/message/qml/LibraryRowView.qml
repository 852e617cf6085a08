import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform
import Tavrin.Message

// One library in the library manager: its name and origin, message count and import time, a check
// mark when it is the window's selection, and three buttons that only report what was asked.
Item {
    id: root

    required property string displayName
    required property string fileName
    required property date importedAt
    required property bool isCloudDerived
    required property bool isSelected
    required property int messageCount

    signal selectRequested()
    signal renameRequested()
    signal deleteRequested()

    implicitWidth: 480
    implicitHeight: column.implicitHeight + 16

    RelativeDateText {
        id: importTime
        date: root.importedAt
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        anchors.topMargin: 8
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            SymbolIcon {
                symbol: root.isCloudDerived ? "icloud.square.fill" : "archivebox.fill"
                size: 18
                tint: "#0a84ff"
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                // The name's whole width, measured apart: an elided label's own implicit width
                // follows the width it was cut to.
                TextMetrics {
                    id: nameWidth
                    font: name.font
                    text: name.text
                }
                Label {
                    id: name
                    objectName: "library.name"
                    // Its own width while there is room, elided when there is not: a layout keeps
                    // an item that does not fill at its preferred width, however long the name.
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(nameWidth.advanceWidth) + leftPadding + rightPadding
                    Layout.minimumWidth: 24
                    // Names come from files: isolated, without the overrides they may carry.
                    text: BidiText.isolated(root.displayName)
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Label {
                    objectName: "library.cloudBadge"
                    visible: root.isCloudDerived
                    leftPadding: 6
                    rightPadding: 6
                    topPadding: 2
                    bottomPadding: 2
                    //% "iCloud"
                    //: Cloud-derived library badge
                    text: qsTrId("library_cloud_badge")
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: "#0a84ff"
                    background: Rectangle {
                        radius: height / 2
                        color: Qt.rgba(0.04, 0.52, 1, 0.15)
                    }
                }
                Item { Layout.fillWidth: true }
            }
            SymbolIcon {
                objectName: "library.checkmark"
                // Shown by opacity and width, not by visibility: a layout whose rows are hidden
                // (the sheet is closed) misses a child that becomes visible meanwhile.
                opacity: root.isSelected ? 1 : 0
                Layout.preferredWidth: root.isSelected ? implicitWidth : 0
                symbol: "checkmark.circle.fill"
                size: 18
                tint: "#30a64a"
            }
            LibraryRowButton {
                objectName: "library.filter"
                //% "Filter"
                //: Filter button
                text: qsTrId("filter_button")
                symbol: "line.3.horizontal.decrease.circle"
                //% "Filter messages from this library"
                //: Filter library help
                helpText: qsTrId("filter_library_help")
                onClicked: root.selectRequested()
            }
            LibraryRowButton {
                objectName: "library.rename"
                //% "Rename"
                //: Rename button
                text: qsTrId("rename_button")
                symbol: "pencil.circle"
                //% "Rename library"
                //: Rename library help
                helpText: qsTrId("rename_library_help")
                onClicked: root.renameRequested()
            }
            LibraryRowButton {
                objectName: "library.delete"
                //% "Delete"
                //: Delete button
                text: qsTrId("delete_button")
                symbol: "trash.circle.fill"
                //% "Delete library"
                //: Delete library help
                helpText: qsTrId("delete_library_help")
                icon.color: "#d70015"
                onClicked: root.deleteRequested()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            RowLayout {
                spacing: 4
                SymbolIcon { symbol: "envelope.fill"; size: 12; tint: palette.placeholderText }
                Label {
                    objectName: "library.count"
                    text: Numbers.digits(root.messageCount)
                    font.pixelSize: 11
                    color: palette.placeholderText
                }
                Label {
                    id: countWord
                    //% "message"
                    //: Singular message count
                    readonly property string singular: qsTrId("message_singular")
                    objectName: "library.countWord"
                    //% "messages"
                    //: Plural message count: the word after a count other than 1 (its forms follow the count)
                    text: root.messageCount === 1 ? countWord.singular : qsTrId("message_plural", root.messageCount)
                    font.pixelSize: 11
                    color: palette.placeholderText
                }
            }
            RowLayout {
                spacing: 4
                SymbolIcon { symbol: "calendar"; size: 12; tint: palette.placeholderText }
                Label {
                    objectName: "library.importTime"
                    text: importTime.text
                    font.pixelSize: 11
                    color: palette.placeholderText
                }
            }
            Item { Layout.fillWidth: true }
        }
        RowLayout {
            objectName: "library.origin"
            Layout.fillWidth: true
            visible: root.isCloudDerived || root.fileName.length > 0
            spacing: 4
            opacity: 0.75

            SymbolIcon {
                symbol: root.isCloudDerived ? "icloud" : "doc.text"
                size: 11
                tint: palette.placeholderText
            }
            Label {
                objectName: "library.originText"
                Layout.fillWidth: true
                //% "Synced from iCloud (no local file)"
                //: Cloud-derived library origin caption
                text: root.isCloudDerived ? qsTrId("library_cloud_origin") : BidiText.isolated(root.fileName)
                textFormat: Text.PlainText
                // On the leading side: the isolated name lends the line no direction of its own.
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 10
                color: palette.placeholderText
                elide: Text.ElideMiddle
                maximumLineCount: 1
            }
        }
    }
}
