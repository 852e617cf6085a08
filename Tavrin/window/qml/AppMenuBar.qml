import QtQuick
import QtQuick.Controls
import Tavrin.Window

MenuBar {
    id: root

    signal settingsRequested()

    // A menu's items show their shortcut on the trailing side, as the desktop writes it.
    component ShortcutMenuItem: MenuItem {
        id: menuItem

        Shortcut {
            id: keys
            // Read for its text only: the action takes the keys.
            enabled: false
            sequence: menuItem.action ? menuItem.action.shortcut : ""
        }
        contentItem: Item { // qmllint disable deferred-property-id
            implicitWidth: title.implicitWidth + (keyText.text.length > 0 ? 24 + keyText.implicitWidth : 0)
            implicitHeight: Math.max(title.implicitHeight, keyText.implicitHeight)
            Label {
                id: title
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: menuItem.text
                font: menuItem.font
                color: menuItem.highlighted ? menuItem.palette.highlightedText : menuItem.palette.text
            }
            Label {
                id: keyText
                objectName: "shortcutText"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: keys.nativeText
                font: menuItem.font
                color: title.color
                opacity: 0.7
            }
        }
    }

    Menu {
        title: "&Tavrin"
        delegate: ShortcutMenuItem {}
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
        objectName: "menu.help"
        //% "&Help"
        title: qsTrId("help_menu")
        delegate: ShortcutMenuItem {}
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
