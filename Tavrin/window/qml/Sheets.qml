import QtQuick
import Tavrin.Window
import Tavrin.Sheets
import Tavrin.Settings

// The seven sheets of the main window, in their fixed order, each holding the view that draws it.
// The views are made once the window is on screen (prepareNext()), or when their sheet is presented.
// The views' components, made by the slots' loaders, reach this item by its id.
// qmllint disable unqualified
Item {
    id: root

    required property ContentView view
    // The status sheet stays below this line of the window.
    property real statusTopInset: 0

    // The sheets, in the order their views are made.
    readonly property var slots: [rename, manageLibraries, advancedSearch, exporter, settingsSheet,
        discovered, importStatus]
    // Whether a sheet's view is being made (the settings panel's pages included).
    readonly property bool preparing: root.slots.some(sheet => sheet.preparing)
        || ((settingsSheet.view as SettingsPanel)?.preparing ?? false)

    // Starts making the view of the next sheet whose view is not made yet, a little at a time
    // between the window's events; false when every sheet's view is made or being made.
    function prepareNext() {
        const sheet = root.slots.find(sheet => !sheet.prepared)
        sheet?.prepare()
        return sheet !== undefined
    }

    SheetSlot {
        id: rename
        objectName: "sheet.rename"
        // Its action lives in the Manage Libraries sheet: it opens above it.
        z: 1
        presented: root.view.libraryState.isShowingRenameSheet
        onDismissed: root.view.libraryState.closeRenameSheet()
        content: Component {
            RenameLibraryForm { view: root.view }
        }
    }
    SheetSlot {
        id: manageLibraries
        objectName: "sheet.manageLibraries"
        presented: root.view.sheets.isShowingManageLibrariesSheet
        onDismissed: root.view.sheets.isShowingManageLibrariesSheet = false
        // Nothing closes it while a delete runs; the delete card over its list takes Escape.
        closesOnEscape: !root.view.libraryState.isDeletingLibrary && !root.view.libraryManager.showsDeleteCard
        content: Component {
            ManageLibrariesSheet { view: root.view }
        }
    }
    SheetSlot {
        id: advancedSearch
        objectName: "sheet.advancedSearch"
        presented: root.view.sheets.isShowingAdvancedSearch
        onDismissed: root.view.sheets.isShowingAdvancedSearch = false
        content: Component {
            AdvancedSearchView {
                controller: root.view.advancedSearch
            }
        }
    }
    SheetSlot {
        id: exporter
        objectName: "sheet.export"
        presented: root.view.sheets.isShowingExport
        onDismissed: root.view.sheets.isShowingExport = false
        content: Component {
            ExportView {
                controller: root.view.exporter
            }
        }
    }
    SheetSlot {
        id: settingsSheet
        objectName: "sheet.settings"
        presented: root.view.sheets.isShowingSettings
        onDismissed: root.view.sheets.isShowingSettings = false
        // Every time it is shown, the panel opens on its General tab, its tabs as new.
        onAboutToShow: {
            const panel = settingsSheet.view as SettingsPanel
            panel.finishPages()
            panel.reset()
        }
        content: Component {
            SettingsPanel {
                context: root.view.settingsContext
                makesPagesAside: true
                showsCloseButton: true
                onCloseRequested: settingsSheet.close()
            }
        }
    }
    SheetSlot {
        id: discovered
        objectName: "sheet.discoveredLibraries"
        presented: root.view.sheets.isShowingDiscoveredLibraries
        onDismissed: root.view.sheets.isShowingDiscoveredLibraries = false
        content: Component {
            DiscoveredLibrariesView {
                discovered: root.view.discoveredLibrariesModel
                onDismissed: root.view.sheets.isShowingDiscoveredLibraries = false
            }
        }
    }
    SheetSlot {
        id: importStatus
        objectName: "sheet.importStatus"
        presented: root.view.sheets.showImportStatusSheet
        minimumY: root.statusTopInset
        // It stays while the work runs; once finished, Escape does what OK does.
        closesOnEscape: root.view.sheets.importStatusPresenter.isFinished
        onDismissed: root.view.sheets.dismissImportStatus()
        // The status view with the then-current status; nothing while there is none.
        content: Component {
            ImportStatusView {
                visible: root.view.sheets.hasImportStatus
                status: root.view.sheets.importStatusPresenter
                onDismiss: root.view.sheets.dismissImportStatus()
            }
        }
    }
}
