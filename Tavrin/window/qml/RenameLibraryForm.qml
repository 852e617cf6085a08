import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Window

// The rename form of a library, shown above the Manage Libraries sheet: the name field with
// Cancel and Save (Return saves). It stays open until the rename has succeeded.
Pane {
    id: root

    required property ContentView view

    objectName: "renameLibraryForm"
    padding: 20
    implicitWidth: 360
    background: null

    // Focus the field whenever the form is shown.
    onVisibleChanged: if (visible) field.forceActiveFocus()

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12

        Label {
            //% "Rename Library"
            //: Rename library action
            text: qsTrId("rename_library")
            font.pixelSize: 14
            font.bold: true
        }
        TextField {
            id: field
            objectName: "rename.field"
            Layout.fillWidth: true
            //% "Library name"
            //: Library name placeholder
            placeholderText: qsTrId("library_name_placeholder")
            text: root.view.libraryState.renameDraft
            onTextEdited: root.view.libraryState.renameDraft = text
            onAccepted: root.view.commitRename()
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Button {
                objectName: "rename.cancel"
                //% "Cancel"
                //: Cancel button
                text: qsTrId("cancel_button")
                onClicked: root.view.cancelRename()
            }
            Button {
                objectName: "rename.save"
                //% "Save"
                //: Save button
                text: qsTrId("save_button")
                highlighted: true
                onClicked: root.view.commitRename()
            }
        }
    }
}
