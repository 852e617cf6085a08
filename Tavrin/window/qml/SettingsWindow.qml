import QtQuick
import QtQuick.Controls
import Tavrin.Settings

// The settings window: the settings view without a Close button, on its General tab.
ApplicationWindow {
    id: root

    //% "Settings"
    title: qsTrId("settings_button")
    width: 600
    height: 500
    minimumWidth: 600
    minimumHeight: 500
    SettingsPanel {
        anchors.fill: parent
        showsCloseButton: false
    }
}
