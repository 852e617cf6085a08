import QtQuick

// Settings: language, preferences, avatars, import limit, information. Not built yet.
Item {
    id: root

    objectName: "settings.general"
    implicitWidth: 600
    implicitHeight: 440
}
