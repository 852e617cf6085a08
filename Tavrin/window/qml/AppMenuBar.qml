import QtQuick
import QtQuick.Controls
import Tavrin.Window

MenuBar {
    id: root

    signal settingsRequested()

    Menu {
        title: "&Tavrin"
        Action {
            //% "Settings…"
            text: qsTrId("settings_menu_item")
            shortcut: StandardKey.Preferences // qmllint disable unqualified
            onTriggered: root.settingsRequested()
        }
        MenuSeparator {}
        Action {
            //% "Quit"
            text: qsTrId("quit_menu_item")
            shortcut: StandardKey.Quit // qmllint disable unqualified
            onTriggered: Qt.quit()
        }
    }
    Menu {
        //% "&Help"
        title: qsTrId("help_menu")
        Action {
            objectName: "command.mboxHelp"
            //% "Acerca de los archivos MBOX"
            text: qsTrId("Acerca de los archivos MBOX")
            onTriggered: AppCommands.showMBOXFileHelp()
        }
        Action {
            objectName: "command.help"
            //% "Ayuda de Tavrin"
            text: qsTrId("Ayuda de Tavrin")
            shortcut: "Ctrl+?"
            onTriggered: AppCommands.showHelp()
        }
    }

    // The help command also answers to F1 and to Ctrl+Shift+/ (how "?" is typed).
    Shortcut {
        sequences: ["F1", "Ctrl+Shift+/"]
        context: Qt.ApplicationShortcut
        onActivated: AppCommands.showHelp()
    }
}
