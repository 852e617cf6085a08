import QtQuick
import Tavrin.Window
import Tavrin.Sheets
import Tavrin.Settings

// The seven sheets of the main window, in their fixed order, each holding the view that draws it.
Item {
    id: root

    required property ContentView view
    // The status sheet stays below this line of the window.
    property real statusTopInset: 0

    SheetSlot {
        objectName: "sheet.rename"
        // Its action lives in the Manage Libraries sheet: it opens above it.
        z: 1
        presented: root.view.isShowingRenameSheet
        onDismissed: root.view.closeRenameSheet()
        contentItem: RenameLibraryForm { view: root.view }
    }
    SheetSlot {
        objectName: "sheet.manageLibraries"
        presented: root.view.isShowingManageLibrariesSheet
        onDismissed: root.view.isShowingManageLibrariesSheet = false
        // Nothing closes it while a delete runs; the delete card over its list takes Escape.
        closesOnEscape: !root.view.isDeletingLibrary && !root.view.libraryManager.showsDeleteCard
        contentItem: ManageLibrariesSheet { view: root.view }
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
            discovered: root.view.discoveredLibrariesModel
            onDismissed: root.view.isShowingDiscoveredLibraries = false
        }
    }
    SheetSlot {
        objectName: "sheet.importStatus"
        presented: root.view.showImportStatusSheet
        minimumY: root.statusTopInset
        // It stays while the work runs; once finished, Escape does what OK does.
        closesOnEscape: root.view.importStatusPresenter.isFinished
        onDismissed: root.view.dismissImportStatus()
        // The status view with the then-current status; nothing while there is none.
        contentItem: ImportStatusView {
            visible: root.view.hasImportStatus
            status: root.view.importStatusPresenter
            onDismiss: root.view.dismissImportStatus()
        }
    }
}
