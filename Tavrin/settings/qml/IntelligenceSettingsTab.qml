import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform
import Tavrin.Settings

// Settings: the language-model features: whether the model can be used here, the master switch
// and the four feature switches, and what the features are and need. The availability is read
// half a second after each appearance of the tab.
SettingsForm {
    id: root

    required property SettingsContext context
    readonly property alias tabState: tab
    readonly property bool onScreen: root.visible && root.Window.window !== null && root.Window.window.visible

    objectName: "settings.intelligence"
    //% "Apple Intelligence"
    title: qsTrId("Apple Intelligence")

    IntelligenceTabState {
        id: tab
        context: root.context
    }
    Setting {
        id: masterSwitch
        key: "intelligenceEnabled"
        defaultValue: true
    }
    onOnScreenChanged: root.onScreen ? tab.appeared() : tab.disappeared()
    Component.onCompleted: if (root.onScreen) tab.appeared()

    SettingsSection {
        symbol: "sparkles"
        //% "Estado de Apple Intelligence"
        header: qsTrId("Estado de Apple Intelligence")
        RowLayout {
            objectName: "intelligence.checking"
            visible: tab.isCheckingAvailability
            spacing: 8
            BusyIndicator {
                running: tab.isCheckingAvailability
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                padding: 0
            }
            Label {
                //% "Verificando disponibilidad..."
                text: qsTrId("Verificando disponibilidad...")
                textFormat: Text.PlainText
                color: palette.placeholderText
            }
        }
        RowLayout {
            objectName: "intelligence.status"
            visible: !tab.isCheckingAvailability
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            spacing: 10
            SymbolIcon {
                symbol: tab.statusSymbol
                tint: tab.statusColor
                size: 22
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "intelligence.statusTitle"
                    Layout.fillWidth: true
                    text: tab.statusTitle
                    textFormat: Text.PlainText
                    font.bold: true
                }
                Label {
                    objectName: "intelligence.statusSubtitle"
                    Layout.fillWidth: true
                    text: tab.statusSubtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: palette.placeholderText
                    font.pixelSize: 11
                }
            }
        }
        Button {
            objectName: "intelligence.openSystemSettings"
            visible: !tab.isCheckingAvailability && tab.showsOpenSettingsButton
            icon.source: Symbols.source("gear")
            //% "Abrir Ajustes del Sistema"
            text: qsTrId("Abrir Ajustes del Sistema")
            onClicked: tab.openSystemSettings()
        }
    }

    SettingsSection {
        objectName: "intelligence.activation"
        visible: tab.isAvailable
        symbol: "power"
        //% "Activación"
        header: qsTrId("Activación")
        //% "Activa o desactiva todas las funcionalidades de Apple Intelligence en la app."
        footer: qsTrId("Activa o desactiva todas las funcionalidades de Apple Intelligence en la app.")
        SettingToggle {
            key: "intelligenceEnabled"
            defaultValue: true
            //% "Habilitar Apple Intelligence"
            text: qsTrId("Habilitar Apple Intelligence")
        }
    }

    SettingsSection {
        objectName: "intelligence.features"
        visible: tab.isAvailable && masterSwitch.value
        symbol: "list.bullet.rectangle"
        //% "Funciones"
        header: qsTrId("Funciones")
        //% "Selecciona qué funciones de IA quieres utilizar en tus mensajes."
        footer: qsTrId("Selecciona qué funciones de IA quieres utilizar en tus mensajes.")
        SettingToggle {
            key: "enableSmartSummaries"
            defaultValue: true
            //% "Resúmenes inteligentes"
            text: qsTrId("Resúmenes inteligentes")
        }
        SettingToggle {
            key: "enableSmartReply"
            defaultValue: true
            //% "Sugerencias de respuesta"
            text: qsTrId("Sugerencias de respuesta")
        }
        SettingToggle {
            key: "enableCategoryDetection"
            defaultValue: true
            //% "Detección automática de categorías"
            text: qsTrId("Detección automática de categorías")
        }
        SettingToggle {
            key: "enableSentimentAnalysis"
            defaultValue: false
            //% "Análisis de sentimiento"
            text: qsTrId("Análisis de sentimiento")
        }
    }

    IntelligenceInformation {
        modelAvailable: tab.isAvailable
    }
}
