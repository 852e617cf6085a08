import QtQuick

// Exporting the filtered messages to a file. Not built yet: it shows nothing.
Item {
    id: root

    signal closeRequested()

    objectName: "exportView"
    implicitWidth: 440
    implicitHeight: 380
}
