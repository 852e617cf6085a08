import QtQuick
import Tavrin.Window
import Tavrin.Sheets
import Tavrin.Settings

// The seven sheets of the main window, in their fixed order, each holding the view that draws it.
Item {
    id: root

    required property ContentView view

    SheetSlot {
        objectName: "sheet.rename"
        presented: root.view.isShowingRenameSheet
        onDismissed: root.view.closeRenameSheet()
        contentItem: RenameLibraryForm {}
    }
    SheetSlot {
        objectName: "sheet.manageLibraries"
        presented: root.view.isShowingManageLibrariesSheet
        onDismissed: root.view.isShowingManageLibrariesSheet = false
        contentItem: ManageLibrariesSheet {}
    }
    SheetSlot {
        objectName: "sheet.advancedSearch"
        presented: root.view.isShowingAdvancedSearch
        onDismissed: root.view.isShowingAdvancedSearch = false
        contentItem: AdvancedSearchView {
            controller: root.view.advancedSearch
        }
    }
    SheetSlot {
        objectName: "sheet.export"
        presented: root.view.isShowingExport
        onDismissed: root.view.isShowingExport = false
        contentItem: ExportView {
            controller: root.view.exporter
        }
    }
    SheetSlot {
        id: settingsSheet
        objectName: "sheet.settings"
        presented: root.view.isShowingSettings
        onDismissed: root.view.isShowingSettings = false
        // Every time it is shown, the panel opens on its General tab, its tabs as new.
        onAboutToShow: (contentItem as SettingsPanel).reset()
        contentItem: SettingsPanel {
            context: root.view.settingsContext
            showsCloseButton: true
            onCloseRequested: settingsSheet.close()
        }
    }
    SheetSlot {
        objectName: "sheet.discoveredLibraries"
        presented: root.view.isShowingDiscoveredLibraries
        onDismissed: root.view.isShowingDiscoveredLibraries = false
        contentItem: DiscoveredLibrariesView {
            onDismissed: root.view.isShowingDiscoveredLibraries = false
        }
    }
    SheetSlot {
        objectName: "sheet.importStatus"
        presented: root.view.showImportStatusSheet
        onDismissed: root.view.showImportStatusSheet = false
        // The status view with the then-current status; nothing while there is none.
        contentItem: ImportStatusView {
            visible: root.view.hasImportStatus
            onDismissed: root.view.dismissImportStatus()
        }
    }
}
