import QtQuick
import QtQuick.Controls
import Tavrin.Platform
import Tavrin.Message

// The alert for a failed language-model request: shown while the controls hold the error text;
// closing it in any way clears the text.
AlertDialog {
    id: root

    required property IntelligenceControls controls

    objectName: "intelligenceErrorAlert"
    width: Math.min(420, parent.width - 40)
    //% "Error de Apple Intelligence"
    title: qsTrId("Error de Apple Intelligence")
    visible: false

    Label {
        width: parent.width
        text: root.controls.intelligenceError
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    footer: DialogButtonBox {
        Button {
            //% "OK"
            text: qsTrId("OK")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
        }
    }

    onClosed: root.controls.dismissIntelligenceError()
    Connections {
        target: root.controls
        function onChanged() {
            if (root.controls.isShowingIntelligenceError && !root.visible)
                root.open()
            else if (!root.controls.isShowingIntelligenceError && root.visible)
                root.close()
        }
    }
    Component.onCompleted: if (root.controls.isShowingIntelligenceError) root.open()
}
