import QtQuick

// The empty window's invitation to import a first archive. Not built yet: it shows nothing.
Item {
    id: root

    required property bool isiCloudEnabled
    required property bool isRestoring
    required property int discoveredCount

    signal importRequested()
    signal restoreRequested()
    signal showDiscoveredRequested()

    objectName: "welcomeView"
    implicitWidth: 380
    implicitHeight: 400
}
