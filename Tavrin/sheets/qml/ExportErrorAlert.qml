import QtQuick
import QtQuick.Controls
import Tavrin.Platform
import Tavrin.Sheets

// The export sheet's "Error de Exportación" alert: shown while the controller holds an error text;
// closing it in any way clears the text.
AlertDialog {
    id: root

    required property ExportController controller

    objectName: "export.errorAlert"
    width: Math.min(420, parent.width - 40)
    //% "Error de Exportación"
    title: qsTrId("Error de Exportación")
    visible: false

    Label {
        objectName: "export.errorText"
        width: parent.width
        text: root.controller.exportError
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    footer: DialogButtonBox {
        Button {
            objectName: "export.errorOK"
            //% "OK"
            text: qsTrId("OK")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
        }
    }

    Connections {
        target: root.controller
        function onExportErrorChanged() {
            if (root.controller.hasError)
                root.open()
            else
                root.close()
        }
    }
    onClosed: root.controller.dismissError()
}
