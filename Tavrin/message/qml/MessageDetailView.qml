import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Message

// One message in full: the header, the language-model toolbar, the attachments and the body, as
// HTML in a web view or as selectable plain text.
Pane {
    id: root

    required property MessageDetailController detail

    objectName: "messageDetailView"
    implicitWidth: 500
    implicitHeight: 400
    padding: 0
    background: null

    // In Auto, an undetected message follows the window's colour scheme.
    Binding {
        target: root.detail
        property: "systemColorScheme"
        value: root.palette.window.hslLightness < 0.5 ? "dark" : "light"
    }

    ColumnLayout {
        objectName: "messageDetail.root"
        anchors.fill: parent
        spacing: 12

        MessageHeader {
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            // A long list of recipients scrolls in its own place and leaves the body the room.
            maximumAddressHeight: Math.max(60, root.height * 0.3)
            detail: root.detail
        }
        IntelligenceToolbar {
            objectName: "messageDetail.intelligenceToolbar"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            visible: root.detail.intelligence.showsIntelligenceToolbar
            controls: root.detail.intelligence
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: root.palette.mid
        }
        AttachmentSection {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            visible: root.detail.hasAttachments
            detail: root.detail
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: root.palette.mid
            visible: root.detail.hasAttachments
        }
        // The body: the HTML in its web view, or the plain text. Each is made only while shown.
        Loader {
            id: body

            readonly property url shown: root.detail.showsHTML ? Qt.resolvedUrl("MessageHTMLBody.qml")
                                                               : Qt.resolvedUrl("MessageTextBody.qml")

            Layout.fillWidth: true
            Layout.fillHeight: true
            // Made once per change of kind: a large text body is not built twice.
            function show() {
                if (body.source !== body.shown)
                    body.setSource(body.shown, {detail: root.detail})
            }
            onShownChanged: body.show()
            Component.onCompleted: body.show()
        }
    }

    SaveErrorAlert {
        detail: root.detail
    }
    IntelligenceErrorAlert {
        controls: root.detail.intelligence
    }
}
