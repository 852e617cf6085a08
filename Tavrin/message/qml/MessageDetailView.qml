import QtQuick

// One message in full: header, labels, body and attachments. Not built yet: it shows nothing.
Item {
    id: root

    required property string messageID

    objectName: "messageDetailView"
    implicitWidth: 500
    implicitHeight: 400
}
