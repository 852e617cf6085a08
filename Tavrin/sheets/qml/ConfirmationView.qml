import QtQuick

// A confirmation card: icon, title and message, with Cancel and a confirming button. Not built yet.
Item {
    id: root

    required property string title
    required property string message
    required property string icon
    required property string confirmTitle
    // The confirming button is destructive.
    property bool destructive: false

    signal confirmed()
    signal cancelled()

    objectName: "confirmationView"
    implicitWidth: 380
    implicitHeight: 200
}
