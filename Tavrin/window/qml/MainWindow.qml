import QtQuick
import QtQuick.Controls
import Tavrin.Platform
import Tavrin.Window
import Tavrin.Message
import Tavrin.Sheets

// The main window: toolbar, three columns, the "Import Error" alert, the seven sheets and the
// toast overlay, all driven by the window state in `view` (which also puts up the file picker).
ApplicationWindow {
    id: root

    property alias view: state

    width: 1200
    height: 750
    minimumWidth: 980
    minimumHeight: 620
    visible: true
    title: "Tavrin"
    // The interface language's locale (set when its catalog is installed) mirrors a right-to-left window.
    LayoutMirroring.enabled: Qt.locale().textDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    ContentView { id: state }

    // The start-up task runs when the window first appears; the window going away ends what
    // observes on its behalf.
    Component.onCompleted: if (visible) state.windowAppeared()
    onVisibleChanged: visible ? state.windowAppeared() : state.windowDisappeared()

    // What the first frame does not show (the sheets' views, the settings window) is made once the
    // window has drawn itself, a little at a time between its events. The first frame's
    // afterAnimating comes just before it is drawn: the timer it starts fires after the frame.
    Connections {
        id: firstFrame
        target: root
        function onAfterAnimating() {
            firstFrame.enabled = false
            prepareHiddenViews.start()
        }
    }
    // One view at a time, each started in a turn of its own once the one before is made. The
    // window builds what is pending a little each turn, but the objects of a view come in one piece:
    // with several views pending, a turn could build a piece of each.
    Timer {
        id: prepareHiddenViews
        interval: 0
        onTriggered: {
            if (!sheets.prepareNext())
                settingsWindow.make()
        }
    }
    Connections {
        target: sheets
        enabled: !firstFrame.enabled
        function onPreparingChanged() {
            if (!sheets.preparing)
                prepareHiddenViews.start()
        }
    }

    menuBar: AppMenuBar {
        onSettingsRequested: {
            // Asked for before it was made in the background, it is finished at once.
            settingsWindow.asynchronous = false
            settingsWindow.make()
            settingsWindow.item.present() // qmllint disable type
        }
    }
    header: MainToolBar { view: state }

    SplitView {
        id: columns
        anchors.fill: parent
        orientation: Qt.Horizontal
        // The split view places its items from the left whatever the layout direction: a
        // right-to-left interface language puts them in the reverse order, the sidebar at the right.
        Component.onCompleted: {
            if (Qt.locale().textDirection !== Qt.RightToLeft)
                return
            for (let i = 0; i < columns.count - 1; ++i)
                columns.moveItem(columns.count - 1, i)
        }

        ColumnPane {
            objectName: "sidebarColumn"
            SplitView.preferredWidth: 240
            SplitView.minimumWidth: 180
            //% "Mailboxes"
            //: Sidebar title
            title: qsTrId("mailboxes_title")
            SidebarView {
                anchors.fill: parent
                rows: state.sidebarModel
            }
        }
        ColumnPane {
            objectName: "messagesColumn"
            SplitView.preferredWidth: 380
            SplitView.minimumWidth: 260
            // The message list heads itself with this title, its count and the library shown.
            //% "Messages"
            //: Messages list title
            title: state.showsWelcome ? qsTrId("messages_title") : ""
            WelcomeView {
                anchors.fill: parent
                visible: state.showsWelcome
                isiCloudEnabled: state.iCloudSyncEnabled
                isRestoring: state.isRestoringFromiCloud
                discoveredCount: state.discoveredCount
                onImportRequested: state.sheets.presentImporter()
                onRestoreRequested: state.restoreFromICloud()
                onShowDiscoveredRequested: state.sheets.showDiscoveredLibraries()
            }
            MessagesListView {
                id: messagesList
                anchors.fill: parent
                visible: !state.showsWelcome
                messages: state.messageList
                searchText: state.searchText
                activeLibraryTitle: state.activeLibraryTitle
                onSearchTextEdited: text => state.searchText = text
                onMessageSelected: id => {
                    if (messagesList.steppingByKey)
                        state.stepSelectedMessageID(id)
                    else
                        state.selectedMessageID = id
                }
            }
        }
        ColumnPane {
            objectName: "detailColumn"
            SplitView.fillWidth: true
            SplitView.minimumWidth: 300
            //% "Detail"
            //: Message detail title
            title: qsTrId("detail_title")
            MessageDetailView {
                anchors.fill: parent
                visible: state.hasSelectedMessage
                detail: state.messageDetail
            }
            ContentUnavailable {
                objectName: "noMessageSelected"
                anchors.centerIn: parent
                visible: !state.hasSelectedMessage
                //% "No message selected"
                //: Detail placeholder
                text: qsTrId("no_message_selected")
                symbol: "envelope.open"
            }
        }
    }

    ImportErrorAlert {
        id: importErrorAlert
        view: state
    }
    Sheets {
        id: sheets
        view: state
        // The status card of a failed import stays below the alert that reports it.
        statusTopInset: importErrorAlert.opened ? importErrorAlert.y + importErrorAlert.height + 12 : 0
    }

    ToastOverlay {
        toast: state.sheets.toastModifier
    }

    // The settings window, over the window's settings.
    Loader {
        id: settingsWindow
        asynchronous: true

        function make() {
            if (status === Loader.Null)
                setSource("SettingsWindow.qml", {"context": state.settingsContext, "transientParent": root,
                    "madeInBackground": asynchronous})
        }
    }
}
