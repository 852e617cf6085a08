import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform

// One card of the discovered-libraries sheet: the library's name and id with its Add button (or
// the adopting state), its metrics in two columns, and its labels and categories as chips.
Rectangle {
    id: root

    required property string libraryID
    required property string displayName
    required property var metrics
    required property var labels
    required property var categories
    required property bool isAdopting

    signal adoptRequested()

    //% "Add"
    //: Adopt discovered library button
    readonly property string addText: qsTrId("discovered_library_adopt")
    //% "Adopting…"
    //: Adopting state
    readonly property string adoptingText: qsTrId("discovered_library_adopting")

    readonly property color tertiary: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.5)

    implicitHeight: content.implicitHeight + 32
    radius: 14
    color: palette.base
    border.width: 1
    border.color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.15)

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            TintedSymbol {
                symbol: "icloud.fill"
                size: 24
                color: "#0a84ff"
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 8
                spacing: 2
                // Both lines on the leading side, beside the icon, whatever the name's own direction
                // (the isolated name lends the line none).
                Label {
                    Layout.fillWidth: true
                    text: root.displayName
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    font.bold: true
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Label {
                    Layout.fillWidth: true
                    text: root.libraryID
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 10
                    color: root.tertiary
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                }
            }
            Button {
                id: addButton
                objectName: "discovered.adopt." + root.libraryID
                Layout.leftMargin: 8
                enabled: !root.isAdopting
                onClicked: root.adoptRequested()
                background: Rectangle {
                    implicitHeight: 26
                    radius: 6
                    color: addButton.enabled ? (addButton.down ? "#0066cc" : "#0a84ff") : Qt.rgba(0.5, 0.5, 0.5, 0.18)
                }
                contentItem: RowLayout {
                    spacing: 6
                    BusyIndicator {
                        visible: root.isAdopting
                        running: root.isAdopting
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                        padding: 0
                    }
                    TintedSymbol {
                        visible: !root.isAdopting
                        symbol: "plus.circle.fill"
                        size: 14
                        color: "white"
                    }
                    Label {
                        text: root.isAdopting ? root.adoptingText : root.addText
                        color: root.isAdopting ? palette.windowText : "white"
                        font.weight: Font.Medium
                    }
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            rowSpacing: 10
            columnSpacing: 16
            Repeater {
                model: root.metrics
                delegate: DiscoveredMetricCell {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 10
                    Layout.minimumWidth: 10
                }
            }
        }

        DiscoveredChipSection {
            Layout.fillWidth: true
            visible: root.labels.length > 0
            //% "Labels"
            //: Labels section
            title: qsTrId("discovered_library_labels")
            symbol: "tag.fill"
            items: root.labels
            textColor: root.tertiary
        }
        DiscoveredChipSection {
            Layout.fillWidth: true
            visible: root.categories.length > 0
            //% "Categories"
            //: Categories section
            title: qsTrId("discovered_library_categories")
            symbol: "square.grid.2x2.fill"
            items: root.categories
            textColor: root.tertiary
        }
    }
}
