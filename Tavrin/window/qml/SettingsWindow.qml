import QtQuick
import QtQuick.Controls
import Tavrin.Settings
import Tavrin.Window

// The settings window: the settings view without a Close button, on its General tab whenever it
// is brought up. Its tabs reach the store and services of `context`: the main window's, or, for a
// settings window on its own, those of the environment the application installed.
ApplicationWindow {
    id: root

    property SettingsContext context: standard.context
    // Made in the background: the panel's pages follow the window a little at a time, and are
    // finished at once when it is brought up.
    property bool madeInBackground: false

    //% "Settings"
    title: qsTrId("settings_button")
    width: 600
    height: 500
    minimumWidth: 600
    minimumHeight: 500
    // The interface language's locale (set when its catalog is installed) mirrors a right-to-left window.
    LayoutMirroring.enabled: Qt.locale().textDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    // Brings the window up; one that was closed opens as new.
    function present() {
        panel.finishPages()
        if (!visible)
            panel.reset()
        show()
        raise()
        requestActivate()
    }

    WindowSettingsContext { id: standard }
    SettingsPanel {
        id: panel
        anchors.fill: parent
        context: root.context
        showsCloseButton: false
        makesPagesAside: root.madeInBackground
    }
}
