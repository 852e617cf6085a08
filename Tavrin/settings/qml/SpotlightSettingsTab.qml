import QtQuick

// Settings: the system-search index. Not built yet: it shows nothing.
Item {
    id: root

    objectName: "settings.spotlight"
    implicitWidth: 600
    implicitHeight: 440
}
