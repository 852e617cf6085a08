import QtQuick
import QtQuick.Controls
import Tavrin.Window

// The "Import Error" alert: shown while the window holds an error text; closing it in any way
// clears the text.
Dialog {
    id: root

    required property ContentView view

    objectName: "importErrorAlert"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    // Above the status sheet, the alert takes the keys while it is shown.
    focus: true
    width: Math.min(420, parent.width - 40)
    //% "Import Error"
    //: Import error alert title
    title: qsTrId("import_error_title")
    visible: false

    Label {
        width: parent.width
        text: root.view.importErrorMessage
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    footer: DialogButtonBox {
        Button {
            //% "OK"
            //: Default dismiss button
            text: qsTrId("ok_button")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
        }
    }

    Connections {
        target: root.view
        function onImportErrorMessageChanged() {
            if (root.view.isShowingImportError)
                root.open()
            else
                root.close()
        }
    }
    onClosed: root.view.dismissImportError()
}
