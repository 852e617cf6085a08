pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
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

    // A row of the sidebar. The sidebar makes all its rows in one frame when a list arrives, so a
    // row is kept cheap to make: a plain rectangle that acts as a button, its parts placed by hand
    // rather than by layouts, and the controls few rows show made only in those rows.
    component SidebarRow: Rectangle {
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
        readonly property bool isProgress: kind === "progress"
        readonly property bool highlighted: selected
        readonly property bool hovered: pointer.containsMouse
        readonly property color textColor: highlighted ? palette.highlightedText : palette.windowText
        readonly property int topPadding: isHeader ? 14 : 5
        readonly property int bottomPadding: isHeader ? 3 : 5
        // A label's depth indents it from the leading edge: the right one in a right-to-left window.
        readonly property int leftPadding: mirrored ? 10 : 8 + depth * 14
        readonly property int rightPadding: mirrored ? 8 + depth * 14 : 10
        // The parts sit from the leading edge with this much between the shown ones.
        readonly property int spacing: 6
        // Where the title starts: after the disclosure button, a leaf's indent (leaves of the tree
        // line up with their siblings' disclosure buttons), the symbol and the progress indicator.
        readonly property real titleX: (hasChildren ? 16 + spacing : 0)
                                       + (depth > 0 && !hasChildren ? 16 + spacing : 0)
                                       + (icon.visible ? icon.implicitWidth + spacing : 0)
                                       + (isProgress ? 18 + spacing : 0)
        // The room after the title: the cloud mark, the stretch before the badge, and the badge
        // with its margin.
        readonly property real trailing: (cloudDerived ? 11 + spacing : 0) + spacing
                                         + (badgeText.visible ? Math.ceil(badgeText.implicitWidth) + 4 + spacing : 0)
        // The title, and under it the progress bar of the progress row, with their margins.
        readonly property real titleColumnHeight: titleText.implicitHeight + (isProgress ? 2 + 4 + 4 + 2 : 0)
        readonly property alias contentHeight: content.height
        readonly property bool mirrored: LayoutMirroring.enabled
        readonly property alias titleText: titleText
        // Space pressed on the focused row: its release chooses the row.
        property bool spacePressed: false
        property Item disclosure: null
        property Item busyIndicator: null
        property Item progressBar: null
        property Item cloudMark: null

        signal clicked()

        // Where a part starts, left to right, is mirrored in a right-to-left window.
        function placed(start: real, width: real): real {
            return mirrored ? content.width - start - width : start
        }
        // Gives the title the room it needs, as much as the row has: the progress row's title takes
        // the whole width, and a row too narrow for its other parts shows no title. Set rather than
        // bound: a wrapping text works its natural width out again as it wraps, which a binding on
        // its own width would take for a loop.
        function placeTitle() {
            if (isProgress) {
                titleText.width = Math.max(0, content.width - titleX - spacing)
                return
            }
            const room = content.width - titleX - trailing
            titleText.width = room > 0 ? Math.min(Math.ceil(titleText.implicitWidth), room) : 0
        }
        // Makes the parts this row shows and drops those it no longer shows.
        function updateParts() {
            disclosure = row.part(disclosure, hasChildren, disclosureButton)
            busyIndicator = row.part(busyIndicator, isProgress, progressIndicator)
            progressBar = row.part(progressBar, isProgress, progressLine)
            cloudMark = row.part(cloudMark, cloudDerived, cloudSymbol)
        }
        function part(item: Item, shown: bool, maker: Component): Item {
            if (shown && !item)
                return maker.createObject(content, {row: row}) as Item
            if (!shown && item)
                item.destroy()
            return shown ? item : null
        }

        objectName: identifier
        width: ListView.view.width
        implicitHeight: content.height + topPadding + bottomPadding
        radius: 5
        // The background shows on a chosen or hovered row only.
        color: !selectable || !(highlighted || hovered) ? "transparent"
                                                        : highlighted ? palette.highlight : palette.midlight
        activeFocusOnTab: selectable
        Accessible.role: Accessible.ListItem
        Accessible.name: badgeAccessibleText.length > 0 ? title + ", " + badgeAccessibleText : title
        Accessible.focusable: selectable
        Accessible.onPressAction: clicked()
        Component.onCompleted: {
            placeTitle()
            updateParts()
        }
        onTitleXChanged: placeTitle()
        onTrailingChanged: placeTitle()
        onIsProgressChanged: placeTitle()
        onHasChildrenChanged: updateParts()
        onKindChanged: updateParts()
        onCloudDerivedChanged: updateParts()
        onClicked: if (selectable) ListView.view.model.select(index)
        onActiveFocusChanged: if (!activeFocus) spacePressed = false
        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Space)
                return
            if (!event.isAutoRepeat)
                row.spacePressed = true
            event.accepted = true
        }
        Keys.onReleased: event => {
            if (event.key !== Qt.Key_Space || event.isAutoRepeat || !row.spacePressed)
                return
            row.spacePressed = false
            event.accepted = true
            row.clicked()
        }

        // The row's parts lie inside the area that takes its clicks and hovering, so that the
        // disclosure button takes its own clicks and the row stays hovered over the cloud mark.
        MouseArea {
            id: pointer
            anchors.fill: parent
            hoverEnabled: row.selectable
            onPressed: if (row.selectable) row.forceActiveFocus(Qt.MouseFocusReason)
            onClicked: row.clicked()

            // Each part is centred on the height of the tallest one.
            Item {
                id: content
                x: row.leftPadding
                y: row.topPadding
                width: row.width - row.leftPadding - row.rightPadding
                height: Math.max(row.hasChildren ? 16 : 0, icon.visible ? icon.implicitHeight : 0,
                                 row.isProgress ? 18 : 0, row.titleColumnHeight,
                                 row.cloudDerived ? 11 : 0, badgeText.visible ? badgeText.implicitHeight : 0)
                onWidthChanged: row.placeTitle()

                IconImage {
                    id: icon
                    x: row.placed(row.titleX - implicitWidth - row.spacing, implicitWidth)
                    y: Math.round((content.height - height) / 2)
                    visible: row.kind === "item"
                    source: Symbols.source(row.symbol)
                    sourceSize.width: 16
                    sourceSize.height: 16
                    color: row.highlighted ? row.textColor : row.tint
                }
                // The title takes no more room than it needs, so the cloud mark follows it.
                Text {
                    id: titleText
                    x: row.placed(row.titleX, width)
                    y: row.isProgress ? 2 + Math.round((content.height - row.titleColumnHeight) / 2)
                                      : Math.round((content.height - height) / 2)
                    text: row.title
                    textFormat: Text.PlainText
                    color: row.isHeader || row.isProgress ? palette.placeholderText : row.textColor
                    font.bold: row.isHeader
                    font.pixelSize: row.isHeader ? 11 : (row.isProgress ? 12 : 13)
                    elide: row.singleLine ? Text.ElideRight : Text.ElideNone
                    wrapMode: row.singleLine ? Text.NoWrap : Text.Wrap
                    maximumLineCount: row.singleLine ? 1 : 100
                    onImplicitWidthChanged: row.placeTitle()
                }
                Text {
                    id: badgeText
                    objectName: "badge"
                    x: row.placed(content.width - width, width)
                    y: Math.round((content.height - height) / 2)
                    width: Math.ceil(implicitWidth)
                    visible: row.badge.length > 0
                    text: row.badge
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: row.highlighted ? palette.highlightedText : palette.placeholderText
                    Accessible.name: row.badgeAccessibleText
                }
            }
        }
    }

    Component {
        id: disclosureButton

        ToolButton {
            required property SidebarRow row

            objectName: "disclosure"
            x: row.placed(0, width)
            y: Math.round((row.contentHeight - height) / 2)
            flat: true
            padding: 0
            implicitWidth: 16
            implicitHeight: 16
            icon.source: Symbols.source(row.expanded ? "chevron.down" : "chevron.right")
            icon.width: 12
            icon.height: 12
            // Closed, it points to the leading side: to the left in a right-to-left window.
            transform: Scale {
                origin.x: 8
                xScale: row.mirrored ? -1 : 1 // qmllint disable unqualified
            }
            icon.color: row.textColor
            onClicked: row.ListView.view.model.toggleExpanded(row.index)
        }
    }
    Component {
        id: progressIndicator

        BusyIndicator {
            required property SidebarRow row

            x: row.placed(row.titleX - width - row.spacing, width)
            y: Math.round((row.contentHeight - height) / 2)
            running: true
            implicitWidth: 18
            implicitHeight: 18
            padding: 0
        }
    }
    Component {
        id: progressLine

        ProgressBar {
            required property SidebarRow row

            x: row.titleText.x
            y: row.titleText.y + row.titleText.height + 4
            width: row.titleText.width
            height: 4
            from: 0
            to: 1
            value: row.progress
        }
    }
    Component {
        id: cloudSymbol

        IconImage {
            required property SidebarRow row

            objectName: "cloudMark"
            x: row.placed(row.titleX + row.titleText.width + row.spacing, width)
            y: Math.round((row.contentHeight - height) / 2)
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

    ListView {
        objectName: "sidebarList"
        anchors.fill: parent
        clip: true
        model: root.rows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: SidebarRow {}
    }
}
