import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tavrin.Window

// The main window: toolbar, three columns, the "Import Error" alert, the seven sheets, the file
// picker and the toast overlay, all driven by the window state in `view`.
ApplicationWindow {
    id: root

    property alias view: state

    width: 1200
    height: 750
    minimumWidth: 980
    minimumHeight: 620
    visible: true
    title: "Tavrin"

    ContentView { id: state }

    menuBar: AppMenuBar {
        onSettingsRequested: {
            settingsWindow.show()
            settingsWindow.raise()
            settingsWindow.requestActivate()
        }
    }
    header: MainToolBar { view: state }

    SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        ColumnPane {
            objectName: "sidebarColumn"
            SplitView.preferredWidth: 240
            SplitView.minimumWidth: 180
            //% "Mailboxes"
            title: qsTrId("mailboxes_title")
        }
        ColumnPane {
            objectName: "messagesColumn"
            SplitView.preferredWidth: 380
            SplitView.minimumWidth: 260
            //% "Messages"
            title: qsTrId("messages_title")
            // Welcome screen and message list are drawn by their own views; these slots show
            // which one the window state asks for.
            Item {
                objectName: state.showsWelcome ? "welcomeSlot" : "messagesListSlot"
                anchors.fill: parent
            }
        }
        ColumnPane {
            objectName: "detailColumn"
            SplitView.fillWidth: true
            SplitView.minimumWidth: 300
            //% "Detail"
            title: qsTrId("detail_title")
            Item {
                objectName: "messageDetailSlot"
                anchors.fill: parent
                visible: state.hasSelectedMessage
            }
            ContentUnavailable {
                objectName: "noMessageSelected"
                anchors.centerIn: parent
                visible: !state.hasSelectedMessage
                //% "No message selected"
                text: qsTrId("no_message_selected")
                symbol: "envelope.open"
            }
        }
    }

    ImportErrorAlert { view: state }
    Sheets { view: state }

    FileDialog {
        id: importer
        fileMode: FileDialog.OpenFiles
        onAccepted: {
            state.isPresentingImporter = false
            state.handleImportSelection(selectedFiles)
        }
        onRejected: state.isPresentingImporter = false
    }
    Connections {
        target: state
        function onIsPresentingImporterChanged() {
            if (state.isPresentingImporter)
                importer.open()
        }
    }

    ToastOverlay { view: state }

    SettingsWindow {
        id: settingsWindow
        visible: false
    }
}
