import QtQuick
import QtQuick.Controls
import Tavrin.Platform
import Tavrin.Window

// The failure alert: shown while the window holds an error text that the status card does not
// show, titled for what failed; closing it in any way clears the text. It sits at the top of the window, so that the status card of the failed import
// stays readable below it.
AlertDialog {
    id: root

    required property ContentView view

    objectName: "importErrorAlert"
    y: 12
    width: Math.min(420, parent.width - 40)
    // Titled for what failed (an import, the store, a delete, a rename...).
    title: root.view.sheets.importErrorTitle
    visible: false

    Label {
        width: parent.width
        text: root.view.sheets.importErrorMessage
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
        target: root.view.sheets
        function onImportErrorMessageChanged() {
            if (root.view.sheets.isShowingImportError)
                root.open()
            else
                root.close()
        }
    }
    onClosed: root.view.sheets.dismissImportError()
}
