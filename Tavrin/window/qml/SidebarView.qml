pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Tavrin.Platform
import Tavrin.Window

// The sidebar: libraries, mailboxes, webmail categories, smart categories and the label tree,
// each row with its symbol and badge. Choosing a row selects it; a label with children opens and
// closes them with its disclosure button.
Item {
    id: root

    required property SidebarModel rows

    objectName: "sidebarView"
    implicitWidth: 240
    implicitHeight: 400

    ListView {
        objectName: "sidebarList"
        anchors.fill: parent
        clip: true
        model: root.rows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        delegate: ItemDelegate {
            id: row

            required property int index
            required property string kind
            required property string title
            required property string symbol
            required property color tint
            required property string badge
            required property string badgeAccessibleText
            required property bool selectable
            required property bool selected
            required property int depth
            required property bool hasChildren
            required property bool expanded
            required property bool cloudDerived
            required property bool singleLine
            required property string identifier
            required property real progress

            readonly property bool isHeader: kind === "header"
            readonly property color textColor: highlighted ? palette.highlightedText : palette.windowText

            objectName: identifier
            width: ListView.view.width
            highlighted: selected
            hoverEnabled: selectable
            focusPolicy: selectable ? Qt.StrongFocus : Qt.NoFocus
            topPadding: isHeader ? 14 : 5
            bottomPadding: isHeader ? 3 : 5
            leftPadding: 8 + depth * 14
            rightPadding: 10
            background: Rectangle {
                visible: row.selectable && (row.highlighted || row.hovered)
                radius: 5
                color: row.highlighted ? row.palette.highlight : row.palette.midlight
            }
            Accessible.name: badgeAccessibleText.length > 0 ? title + ", " + badgeAccessibleText : title
            onClicked: if (selectable) ListView.view.model.select(index)

            contentItem: RowLayout {
                spacing: 6

                // The controls that few rows show are made only in those rows (by a repeater of
                // one or none): a sidebar makes all its rows at once when a list arrives.
                Repeater {
                    visible: false
                    model: row.hasChildren ? 1 : 0
                    delegate: ToolButton {
                        objectName: "disclosure"
                        flat: true
                        padding: 0
                        implicitWidth: 16
                        implicitHeight: 16
                        icon.source: Symbols.source(row.expanded ? "chevron.down" : "chevron.right")
                        icon.width: 12
                        icon.height: 12
                        icon.color: row.textColor
                        onClicked: row.ListView.view.model.toggleExpanded(row.index)
                    }
                }
                // Leaves of the tree line up with their siblings' disclosure buttons.
                Item {
                    visible: row.depth > 0 && !row.hasChildren
                    implicitWidth: 16
                }
                IconImage {
                    visible: row.kind === "item"
                    source: Symbols.source(row.symbol)
                    sourceSize.width: 16
                    sourceSize.height: 16
                    color: row.highlighted ? row.textColor : row.tint
                }
                Repeater {
                    visible: false
                    model: row.kind === "progress" ? 1 : 0
                    delegate: BusyIndicator {
                        running: true
                        implicitWidth: 18
                        implicitHeight: 18
                        padding: 0
                    }
                }
                // The title takes no more room than it needs, so the cloud mark follows it.
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.maximumWidth: row.kind === "progress" ? 100000 : implicitWidth
                    Layout.topMargin: row.kind === "progress" ? 2 : 0
                    Layout.bottomMargin: row.kind === "progress" ? 2 : 0
                    spacing: 4

                    Label {
                        Layout.fillWidth: true
                        text: row.title
                        textFormat: Text.PlainText
                        color: row.isHeader || row.kind === "progress" ? palette.placeholderText : row.textColor
                        font.bold: row.isHeader
                        font.pixelSize: row.isHeader ? 11 : (row.kind === "progress" ? 12 : 13)
                        elide: row.singleLine ? Text.ElideRight : Text.ElideNone
                        wrapMode: row.singleLine ? Text.NoWrap : Text.Wrap
                        maximumLineCount: row.singleLine ? 1 : 100
                    }
                    Repeater {
                        visible: false
                        model: row.kind === "progress" ? 1 : 0
                        delegate: ProgressBar {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 4
                            from: 0
                            to: 1
                            value: row.progress
                        }
                    }
                }
                Repeater {
                    visible: false
                    model: row.cloudDerived ? 1 : 0
                    delegate: IconImage {
                        objectName: "cloudMark"
                        source: Symbols.source("icloud.fill")
                        sourceSize.width: 11
                        sourceSize.height: 11
                        color: "#007aff"

                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.NoButton
                            ToolTip.visible: containsMouse
                            //% "Synced from iCloud — no local .mbox file"
                            //: Cloud-derived library tooltip
                            ToolTip.text: qsTrId("library_cloud_derived_help")
                            ToolTip.delay: 600
                        }
                    }
                }
                Item {
                    Layout.fillWidth: row.kind !== "progress"
                }
                Label {
                    objectName: "badge"
                    visible: row.badge.length > 0
                    Layout.leftMargin: 4
                    text: row.badge
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: row.highlighted ? palette.highlightedText : palette.placeholderText
                    Accessible.name: row.badgeAccessibleText
                }
            }
        }
    }
}
