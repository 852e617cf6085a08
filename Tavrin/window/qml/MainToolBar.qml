import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Settings
import Tavrin.Window

// The main window's toolbar, items in their fixed order; identifiers are object names.
ToolBar {
    id: root

    required property ContentView view
    // The sync's state, as the Sync tab shows it: the cloud indicator says when it failed.
    readonly property SyncStatus syncStatus: SyncStatus {}

    RowLayout {
        anchors.fill: parent
        spacing: 2

        Item { Layout.fillWidth: true }

        ToolBarItem {
            objectName: "toolbar.manageLibraries"
            //% "Manage Libraries"
            //: Manage libraries button
            text: qsTrId("manage_libraries")
            symbol: "books.vertical.circle"
            enabled: !root.view.manageLibrariesDisabled
            onClicked: root.view.sheets.showManageLibraries()
        }
        ToolBarItem {
            objectName: "toolbar.advancedSearch"
            //% "Advanced Search"
            //: Advanced search button
            text: qsTrId("advanced_search")
            symbol: "line.3.horizontal.decrease.circle"
            //% "Advanced search filters"
            //: Advanced search help
            helpText: qsTrId("advanced_search_help")
            enabled: !root.view.advancedSearchDisabled
            onClicked: root.view.sheets.showAdvancedSearch()
        }
        ToolBarItem {
            objectName: "toolbar.export"
            //% "Export"
            //: Export button
            text: qsTrId("export_button")
            symbol: "square.and.arrow.up"
            //% "Export filtered messages"
            //: Export help
            helpText: qsTrId("export_button_help")
            enabled: !root.view.exportDisabled
            onClicked: root.view.sheets.showExport()
        }
        ToolBarItem {
            objectName: "toolbar.import"
            //% "Import MBOX…"
            //: Toolbar import action
            text: qsTrId("import_mbox_button")
            symbol: "tray.and.arrow.down"
            primary: true
            enabled: !root.view.importDisabled
            onClicked: root.view.sheets.presentImporter()
        }
        BusyIndicator {
            objectName: "toolbar.progress"
            visible: root.view.progressShown
            running: visible
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
        }
        ToolBarItem {
            objectName: "toolbar.clearFilters"
            //% "Clear Filters"
            //: Clear filters button
            text: qsTrId("clear_filters")
            symbol: "xmark.circle.fill"
            //% "Advanced filters are active. Click to clear them."
            //: Clear filters help
            helpText: qsTrId("clear_filters_help")
            visible: root.view.clearFiltersShown
            onClicked: root.view.clearAdvancedFilters()
        }
        ToolBarItem {
            objectName: "toolbar.cloudIndicator"
            readonly property bool failed: root.syncStatus.phase === SyncStatus.Failed
            symbol: failed ? "exclamationmark.icloud.fill" : "icloud.fill"
            display: AbstractButton.IconOnly
            icon.color: failed ? root.syncStatus.systemColor("red") : "#0a84ff"
            //% "iCloud sync is active"
            //: iCloud sync status help
            helpText: failed ? root.syncStatus.phaseTitle : qsTrId("icloud_sync_active_help")
            visible: root.view.cloudIndicatorShown
        }
        ToolBarItem {
            objectName: "toolbar.discoveredLibraries"
            //% "Available in iCloud"
            //: Discovered libraries toolbar button
            text: qsTrId("discovered_libraries_toolbar")
            symbol: "icloud.and.arrow.down.fill"
            //% "Libraries available in iCloud not added on this device"
            //: Discovered libraries toolbar help
            helpText: qsTrId("discovered_libraries_toolbar_help")
            visible: root.view.discoveredButtonShown
            onClicked: root.view.sheets.showDiscoveredLibraries()

            Rectangle {
                objectName: "toolbar.discoveredBadge"
                // top trailing corner of the symbol, 8 right and 6 up
                x: parent.width / 2 + 10 - width / 2 + 8
                y: parent.topPadding - 6
                width: badge.implicitWidth + 8
                height: badge.implicitHeight + 2
                radius: height / 2
                color: "red"
                Label {
                    id: badge
                    anchors.centerIn: parent
                    text: root.view.discoveredBadge
                    color: "white"
                    font.bold: true
                    font.pixelSize: 9
                }
            }
        }
        ToolBarItem {
            objectName: "toolbar.settings"
            //% "Settings"
            //: Settings button
            text: qsTrId("settings_button")
            symbol: "gearshape"
            //% "Configure the app"
            //: Settings help
            helpText: qsTrId("settings_button_help")
            onClicked: root.view.sheets.showSettings()
        }
    }
}
