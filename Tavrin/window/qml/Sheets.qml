import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Window

// The seven sheets of the main window, in their fixed order. Each slot holds the view that
// draws it; views that are not built yet leave an empty sheet of their size.
Item {
    id: root

    required property ContentView view

    SheetSlot {
        objectName: "sheet.rename"
        presented: root.view.isShowingRenameSheet
        onDismissed: root.view.closeRenameSheet()
        contentItem: ColumnLayout {
            spacing: 12
            implicitWidth: 360 + 40
            implicitHeight: 120
        }
    }
    SheetSlot {
        objectName: "sheet.manageLibraries"
        presented: root.view.isShowingManageLibrariesSheet
        onDismissed: root.view.isShowingManageLibrariesSheet = false
        contentItem: Item { implicitWidth: 520; implicitHeight: 360 }
    }
    SheetSlot {
        objectName: "sheet.advancedSearch"
        presented: root.view.isShowingAdvancedSearch
        onDismissed: root.view.isShowingAdvancedSearch = false
        contentItem: Item { implicitWidth: 520; implicitHeight: 420 }
    }
    SheetSlot {
        objectName: "sheet.export"
        presented: root.view.isShowingExport
        onDismissed: root.view.isShowingExport = false
        contentItem: Item { implicitWidth: 480; implicitHeight: 360 }
    }
    SheetSlot {
        id: settingsSheet
        objectName: "sheet.settings"
        presented: root.view.isShowingSettings
        onDismissed: root.view.isShowingSettings = false
        // Every time it is shown, the panel opens on its General tab.
        onAboutToShow: settingsPanel.selectedTab = 0
        contentItem: SettingsPanel {
            id: settingsPanel
            showsCloseButton: true
            onCloseRequested: settingsSheet.close()
        }
    }
    SheetSlot {
        objectName: "sheet.discoveredLibraries"
        presented: root.view.isShowingDiscoveredLibraries
        onDismissed: root.view.isShowingDiscoveredLibraries = false
        contentItem: Item { implicitWidth: 520; implicitHeight: 420 }
    }
    SheetSlot {
        objectName: "sheet.importStatus"
        presented: root.view.showImportStatusSheet
        onDismissed: root.view.showImportStatusSheet = false
        // The status view, with the then-current status; nothing while there is none.
        contentItem: Item {
            implicitWidth: 460
            implicitHeight: root.view.hasImportStatus ? 320 : 0
        }
    }
}
