import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform
import Tavrin.Settings

// Rebuilding and clearing the system-search index, with the progress of a running rebuild.
SettingsSection {
    id: root

    required property SpotlightTabState tabState

    objectName: "spotlight.maintenance"
    symbol: "wrench.and.screwdriver"
    //% "Mantenimiento"
    header: qsTrId("Mantenimiento")
    //% "Reconstruye el índice si notas que algunos mensajes no aparecen en las búsquedas de Spotlight."
    footer: qsTrId("Reconstruye el índice si notas que algunos mensajes no aparecen en las búsquedas de Spotlight.")

    RowLayout {
        Button {
            objectName: "spotlight.rebuild"
            enabled: !root.tabState.isIndexing
            icon.source: Symbols.source("arrow.clockwise")
            //% "Reconstruir índice de Spotlight"
            text: qsTrId("Reconstruir índice de Spotlight")
            onClicked: root.tabState.requestRebuild()
        }
        // Destructive: drawn in red while it can be used.
        Button {
            objectName: "spotlight.clear"
            enabled: !root.tabState.isIndexing
            icon.source: Symbols.source("trash")
            icon.color: enabled ? "#d70015" : palette.disabled.buttonText
            palette.active.buttonText: "#d70015"
            palette.inactive.buttonText: "#d70015"
            //% "Limpiar índice de Spotlight"
            text: qsTrId("Limpiar índice de Spotlight")
            onClicked: root.tabState.clearIndex()
        }
        Item { Layout.fillWidth: true }
    }
    ColumnLayout {
        objectName: "spotlight.progress"
        visible: root.tabState.isIndexing
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        spacing: 8
        RowLayout {
            BusyIndicator {
                running: root.tabState.isIndexing
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
            }
            Label {
                //% "Indexando mensajes..."
                text: qsTrId("Indexando mensajes...")
                textFormat: Text.PlainText
                color: palette.placeholderText
            }
            Item { Layout.fillWidth: true }
            Label {
                objectName: "spotlight.percent"
                text: root.tabState.percentText
                textFormat: Text.PlainText
                color: palette.placeholderText
                font.pixelSize: 11
            }
        }
        ProgressBar {
            Layout.fillWidth: true
            from: 0
            to: 1
            value: root.tabState.indexingProgress
        }
    }
}
