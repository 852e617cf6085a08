import QtQuick

// The progress card of an import, a load, a restore or a delete. Not built yet: it shows nothing.
Item {
    id: root

    // The floating card over the Manage Libraries list instead of the status sheet's content.
    property bool isOverlay: false

    // OK in a finished state.
    signal dismissed()

    objectName: "importStatusView"
    implicitWidth: 460
    implicitHeight: 320
}
