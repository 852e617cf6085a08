import QtQuick

// Settings: cloud sync. Not built yet: it shows nothing.
Item {
    id: root

    objectName: "settings.sync"
    implicitWidth: 600
    implicitHeight: 440
}
