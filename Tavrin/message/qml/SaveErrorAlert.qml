import QtQuick
import QtQuick.Controls
import Tavrin.Platform
import Tavrin.Message

// The alert for an attachment that could not be saved: shown while the detail holds the error
// text; closing it in any way clears the text.
AlertDialog {
    id: root

    required property MessageDetailController detail

    objectName: "saveAttachmentErrorAlert"
    width: Math.min(420, parent.width - 40)
    //% "Save Attachment Error"
    //: Save attachment alert title
    title: qsTrId("save_attachment_error_title")
    visible: false

    Label {
        width: parent.width
        text: root.detail.saveErrorMessage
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
        target: root.detail
        function onSaveErrorMessageChanged() {
            if (root.detail.isShowingSaveError)
                root.open()
            else
                root.close()
        }
    }
    onClosed: root.detail.dismissSaveError()
}
