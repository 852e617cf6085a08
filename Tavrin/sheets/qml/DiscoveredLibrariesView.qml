import QtQuick

// The libraries found among synced messages, to add to this device. Not built yet.
Item {
    id: root

    signal dismissed()

    objectName: "discoveredLibrariesView"
    implicitWidth: 520
    implicitHeight: 420
}
