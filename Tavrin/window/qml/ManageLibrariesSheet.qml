import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform
import Tavrin.Window
import Tavrin.Message
import Tavrin.Sheets

// The Manage Libraries sheet: every library with filter, rename and delete. A delete asks in a
// card laid over the dimmed list and then shows its progress and outcome in the same card; the
// list and Close are disabled while it runs.
Pane {
    id: root

    required property ContentView view
    readonly property LibraryManagement manager: root.view.libraryManager

    objectName: "manageLibrariesSheet"
    implicitWidth: 560
    implicitHeight: 420
    padding: 0

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 10
            Button {
                objectName: "manageLibraries.close"
                //% "Close"
                //: Close button
                text: qsTrId("close_button")
                enabled: !root.view.libraryState.isDeletingLibrary
                onClicked: root.view.sheets.isShowingManageLibrariesSheet = false
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                //% "Manage Libraries"
                //: Manage libraries button
                text: qsTrId("manage_libraries")
                font.pixelSize: 15
                font.bold: true
            }
            // Balances the Close button so the title sits in the middle.
            Item { implicitWidth: 80 }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: palette.mid
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Softened behind the card: drawn at half resolution and scaled up smoothly.
            layer.enabled: root.manager.showsDeleteCard
            layer.smooth: true
            layer.textureSize.width: Math.max(1, Math.round(width / 2))
            layer.textureSize.height: Math.max(1, Math.round(height / 2))

            ListView {
                id: list
                objectName: "manageLibraries.list"
                anchors.fill: parent
                clip: true
                // Rows are made only while the sheet is shown: a closed sheet would otherwise make
                // them again at every change of the libraries (at start, beside the first messages).
                model: root.visible ? root.manager.libraries : null
                spacing: 2
                ScrollBar.vertical: ScrollBar {}

                delegate: LibraryRowView {
                    id: row
                    required property string libraryID
                    required property LibraryManagement manager
                    objectName: "library.row." + row.libraryID
                    x: 12
                    width: ListView.view.width - 24
                    // While a delete runs no row acts, and the library being deleted fades.
                    enabled: !row.manager.isDeleting
                    opacity: row.manager.isDeleting && row.libraryID === row.manager.pendingDeletionID ? 0.5 : 1
                    onSelectRequested: row.manager.selectLibrary(row.libraryID)
                    onRenameRequested: row.manager.beginRename(row.libraryID)
                    onDeleteRequested: row.manager.beginDelete(row.libraryID)
                }
            }
            ContentUnavailable {
                objectName: "manageLibraries.empty"
                anchors.centerIn: parent
                visible: list.count === 0
                //% "No libraries imported yet"
                //: No libraries placeholder
                text: qsTrId("no_libraries")
                symbol: "books.vertical"
            }
        }
    }

    // The confirmation or status card over the dimmed sheet; clicks around it go nowhere.
    Rectangle {
        objectName: "manageLibraries.dimmer"
        anchors.fill: parent
        color: "black"
        opacity: root.manager.showsDeleteCard ? 0.3 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }
    Item {
        objectName: "manageLibraries.deleteCard"
        anchors.centerIn: parent
        width: card.implicitWidth
        height: card.implicitHeight
        visible: opacity > 0
        // Fading out, it no longer answers keys.
        enabled: root.manager.showsDeleteCard
        opacity: root.manager.showsDeleteCard ? 1 : 0
        scale: root.manager.showsDeleteCard ? 1 : 0.9
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

        StackLayout {
            id: card
            anchors.fill: parent
            currentIndex: root.manager.deleteCardShowsStatus ? 1 : 0
            ConfirmationView {
                //% "Delete Library"
                //: Delete library alert title
                title: qsTrId("delete_library_title")
                message: root.manager.deleteConfirmationMessage
                icon: "trash.circle.fill"
                //% "Delete"
                //: Delete button
                confirmTitle: qsTrId("delete_button")
                confirmRole: SheetStyle.Destructive
                onConfirm: root.view.confirmDeleteLibrary()
                onCancel: root.view.cancelDeleteLibrary()
            }
            ImportStatusView {
                status: root.view.sheets.importStatusPresenter
                isOverlay: true
                onDismiss: root.view.dismissDeleteStatus()
            }
        }
    }
    // Escape closes the delete's outcome as OK does (the confirmation takes Escape itself).
    Shortcut {
        sequences: [StandardKey.Cancel] // qmllint disable unqualified
        enabled: root.visible && root.manager.deleteCardShowsStatus && root.view.sheets.importStatusPresenter.isFinished
        onActivated: root.view.dismissDeleteStatus()
    }
}
