import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// What the language-model features offer, their privacy and what they need.
ColumnLayout {
    id: root

    required property bool modelAvailable

    Layout.fillWidth: true
    Layout.bottomMargin: 16
    spacing: 14

    SettingsSection {
        symbol: "sparkle.magnifyingglass"
        //% "Funcionalidades disponibles"
        header: qsTrId("Funcionalidades disponibles")
        FeatureDescriptionView {
            icon: "doc.text.magnifyingglass"
            //% "Resúmenes inteligentes"
            title: qsTrId("Resúmenes inteligentes")
            //% "Genera resúmenes automáticos de mensajes largos para captar rápidamente el contenido principal."
            //: Description of the summaries feature
            description: qsTrId("Genera resúmenes automáticos de mensajes largos para captar rápidamente el contenido principal.")
            color: "#007aff"
        }
        FeatureDescriptionView {
            icon: "bubble.left.and.bubble.right"
            //% "Sugerencias de respuesta"
            title: qsTrId("Sugerencias de respuesta")
            //% "Obtén sugerencias contextuales de respuesta basadas en el contenido del mensaje."
            //: Description of the reply suggestions feature
            description: qsTrId("Obtén sugerencias contextuales de respuesta basadas en el contenido del mensaje.")
            color: "#34c759"
        }
        FeatureDescriptionView {
            icon: "folder.badge.gearshape"
            //% "Detección de categorías"
            //: Feature name in the language-model settings
            title: qsTrId("Detección de categorías")
            //% "Clasifica automáticamente tus mensajes en categorías como Trabajo, Personal, Facturas, etc."
            //: Description of the category detection feature
            description: qsTrId("Clasifica automáticamente tus mensajes en categorías como Trabajo, Personal, Facturas, etc.")
            color: "#ff9500"
        }
        FeatureDescriptionView {
            icon: "face.smiling"
            //% "Análisis de sentimiento"
            title: qsTrId("Análisis de sentimiento")
            //% "Detecta el tono emocional de los mensajes (positivo, neutral, negativo)."
            //: Description of the sentiment analysis feature
            description: qsTrId("Detecta el tono emocional de los mensajes (positivo, neutral, negativo).")
            color: "#af52de"
        }
    }

    SettingsSection {
        symbol: "hand.raised.fill"
        //% "Privacidad y seguridad"
        header: qsTrId("Privacidad y seguridad")
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            spacing: 8
            PrivacyEntry {
                symbol: "lock.shield.fill"
                tint: "#007aff"
                //% "Procesamiento on-device"
                title: qsTrId("Procesamiento on-device")
                //% "Todo el procesamiento de IA se ejecuta localmente en tu dispositivo. Tus mensajes nunca salen de tu Mac, iPad o iPhone."
                text: qsTrId("Todo el procesamiento de IA se ejecuta localmente en tu dispositivo. Tus mensajes nunca salen de tu Mac, iPad o iPhone.")
            }
            MenuSeparator { Layout.fillWidth: true; topPadding: 4; bottomPadding: 4 }
            PrivacyEntry {
                symbol: "antenna.radiowaves.left.and.right.slash"
                tint: "#34c759"
                //% "Sin conexión requerida"
                title: qsTrId("Sin conexión requerida")
                //% "Apple Intelligence funciona completamente offline. No necesitas conexión a internet."
                text: qsTrId("Apple Intelligence funciona completamente offline. No necesitas conexión a internet.")
            }
            MenuSeparator { Layout.fillWidth: true; topPadding: 4; bottomPadding: 4 }
            PrivacyEntry {
                symbol: "eye.slash.fill"
                tint: "#af52de"
                //% "Privacidad total"
                title: qsTrId("Privacidad total")
                //% "Apple no tiene acceso a tus datos ni a las solicitudes que haces al modelo de lenguaje."
                text: qsTrId("Apple no tiene acceso a tus datos ni a las solicitudes que haces al modelo de lenguaje.")
            }
        }
    }

    SettingsSection {
        symbol: "checklist"
        //% "Requisitos del sistema"
        header: qsTrId("Requisitos del sistema")
        //% "Para usar Apple Intelligence, tu dispositivo debe cumplir con todos los requisitos anteriores."
        footer: qsTrId("Para usar Apple Intelligence, tu dispositivo debe cumplir con todos los requisitos anteriores.")
        RequirementRow {
            //% "Apple Silicon (M1 o posterior)"
            //: System requirement row in the language-model settings
            requirement: qsTrId("Apple Silicon (M1 o posterior)")
            isMet: true
        }
        RequirementRow {
            //% "iOS 26 o macOS 26"
            //: System requirement row in the language-model settings
            requirement: qsTrId("iOS 26 o macOS 26")
            isMet: true
        }
        RequirementRow {
            objectName: "intelligence.enabledRequirement"
            //% "Apple Intelligence habilitado en Ajustes"
            //: System requirement row in the language-model settings
            requirement: qsTrId("Apple Intelligence habilitado en Ajustes")
            isMet: root.modelAvailable
        }
    }

    component PrivacyEntry: ColumnLayout {
        id: entry
        required property string symbol
        required property color tint
        required property string title
        required property string text
        Layout.fillWidth: true
        spacing: 4
        SymbolLabel {
            symbol: entry.symbol
            tint: entry.tint
            text: entry.title
            bold: true
            spacing: 4
        }
        Label {
            Layout.fillWidth: true
            text: entry.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: palette.placeholderText
            font.pixelSize: 11
        }
    }
}
