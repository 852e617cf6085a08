import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform
import Tavrin.Settings

// Settings: the system-search index: on or off, what goes into it, its counters, rebuild and clear.
SettingsForm {
    id: root

    required property SettingsContext context
    readonly property alias tabState: tab
    readonly property bool indexingOn: indexing.value

    objectName: "settings.spotlight"
    //% "Ajustes de Spotlight"
    title: qsTrId("Ajustes de Spotlight")

    SpotlightTabState {
        id: tab
        context: root.context
    }
    Setting {
        id: indexing
        key: "spotlightIndexingEnabled"
        defaultValue: true
    }
    Setting {
        id: lastUpdate
        key: "lastIndexUpdate"
        defaultValue: 0.0
    }
    Setting {
        id: indexedCount
        key: "spotlightIndexedCount"
        defaultValue: 0
    }

    SettingsSection {
        symbol: "magnifyingglass"
        //% "Búsqueda del sistema"
        header: qsTrId("Búsqueda del sistema")
        //% "Permite buscar tus mensajes de correo directamente desde Spotlight en iOS, iPadOS y macOS."
        footer: qsTrId("Permite buscar tus mensajes de correo directamente desde Spotlight en iOS, iPadOS y macOS.")
        SettingToggle {
            key: "spotlightIndexingEnabled"
            defaultValue: true
            //% "Habilitar búsqueda en Spotlight"
            text: qsTrId("Habilitar búsqueda en Spotlight")
            onToggled: on => tab.handleIndexingToggle(on)
        }
        RowLayout {
            objectName: "spotlight.statusRow"
            visible: root.indexingOn
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            SymbolIcon {
                symbol: "magnifyingglass.circle.fill"
                tint: "#007aff"
                size: 22
            }
            ColumnLayout {
                spacing: 2
                Label {
                    //% "Indexación activa"
                    text: qsTrId("Indexación activa")
                    textFormat: Text.PlainText
                    font.bold: true
                }
                Label {
                    objectName: "spotlight.lastUpdate"
                    visible: text.length > 0
                    text: tab.lastUpdateLine(lastUpdate.value)
                    textFormat: Text.PlainText
                    color: palette.placeholderText
                    font.pixelSize: 11
                }
            }
        }
        InformationRow {
            objectName: "spotlight.indexedCount"
            visible: root.indexingOn
            //% "Mensajes indexados"
            label: qsTrId("Mensajes indexados")
            value: Numbers.digits(indexedCount.value)
        }
    }

    SettingsSection {
        objectName: "spotlight.options"
        visible: root.indexingOn
        symbol: "slider.horizontal.3"
        //% "Opciones de indexación"
        header: qsTrId("Opciones de indexación")
        //% "Indexar el cuerpo de mensajes y adjuntos permite búsquedas más completas pero usa más espacio."
        footer: qsTrId("Indexar el cuerpo de mensajes y adjuntos permite búsquedas más completas pero usa más espacio.")
        SettingToggle {
            key: "indexMessageBodies"
            defaultValue: true
            //% "Indexar cuerpo de mensajes"
            text: qsTrId("Indexar cuerpo de mensajes")
            onToggled: tab.indexingOptionChanged()
        }
        SettingToggle {
            key: "indexAttachments"
            defaultValue: true
            //% "Indexar archivos adjuntos"
            text: qsTrId("Indexar archivos adjuntos")
            onToggled: tab.indexingOptionChanged()
        }
    }

    SettingsSection {
        objectName: "spotlight.outdatedWarning"
        visible: root.indexingOn && tab.needsRebuild
        RowLayout {
            spacing: 12
            SymbolIcon {
                symbol: "exclamationmark.triangle.fill"
                tint: "#ff9500"
                size: 22
            }
            ColumnLayout {
                spacing: 4
                Label {
                    //% "Índice desactualizado"
                    text: qsTrId("Índice desactualizado")
                    textFormat: Text.PlainText
                    font.bold: true
                }
                Label {
                    Layout.fillWidth: true
                    //% "Has cambiado las opciones de indexación. Reconstruye el índice para que los cambios surtan efecto."
                    text: qsTrId("Has cambiado las opciones de indexación. Reconstruye el índice para que los cambios surtan efecto.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: palette.placeholderText
                    font.pixelSize: 11
                }
            }
        }
    }

    SpotlightMaintenanceSection {
        visible: root.indexingOn
        tabState: tab
    }

    SpotlightInformation {}

    SettingsAlert {
        objectName: "spotlight.rebuildConfirmation"
        shown: tab.showingRebuildConfirmation
        //% "Reconstruir índice"
        title: qsTrId("Reconstruir índice")
        //% "Esta acción eliminará el índice actual y lo reconstruirá desde cero. Puede tardar varios minutos."
        message: qsTrId("Esta acción eliminará el índice actual y lo reconstruirá desde cero. Puede tardar varios minutos.")
        onDismissed: tab.showingRebuildConfirmation = false
        onAccepted: tab.confirmRebuild()
        defaultButton: rebuildButton
        footer: DialogButtonBox {
            Button {
                //% "Cancelar"
                text: qsTrId("Cancelar")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
            }
            Button {
                id: rebuildButton
                objectName: "spotlight.confirmRebuild"
                //% "Reconstruir"
                text: qsTrId("Reconstruir")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole // qmllint disable type
            }
        }
    }
    SettingsAlert {
        objectName: "spotlight.indexError"
        shown: tab.showingIndexError
        //% "Error de indexación"
        title: qsTrId("Error de indexación")
        message: tab.indexError
        onDismissed: tab.showingIndexError = false
        footer: DialogButtonBox {
            Button {
                //% "OK"
                text: qsTrId("OK")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
            }
        }
    }
}
