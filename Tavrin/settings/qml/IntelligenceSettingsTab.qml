import QtQuick

// Settings: the on-device language-model features. Not built yet: it shows nothing.
Item {
    id: root

    objectName: "settings.intelligence"
    implicitWidth: 600
    implicitHeight: 440
}
