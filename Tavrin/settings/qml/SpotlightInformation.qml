import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// What the system search offers, and where it works.
ColumnLayout {
    id: root

    Layout.fillWidth: true
    Layout.bottomMargin: 16
    spacing: 14

    SettingsSection {
        symbol: "info.circle"
        //% "Acerca de Spotlight"
        header: qsTrId("Acerca de Spotlight")
        FeatureRow {
            symbol: "target"
            tint: "#007aff"
            //% "Búsqueda universal"
            title: qsTrId("Búsqueda universal")
            //% "Busca tus mensajes desde cualquier lugar del sistema usando Spotlight (⌘+Espacio en Mac)."
            text: qsTrId("Busca tus mensajes desde cualquier lugar del sistema usando Spotlight (⌘+Espacio en Mac).")
        }
        MenuSeparator { Layout.fillWidth: true }
        FeatureRow {
            symbol: "app.badge"
            tint: "#af52de"
            //% "Resultados enriquecidos"
            title: qsTrId("Resultados enriquecidos")
            //% "Los resultados muestran el remitente, asunto, fecha y un fragmento del contenido del mensaje."
            text: qsTrId("Los resultados muestran el remitente, asunto, fecha y un fragmento del contenido del mensaje.")
        }
        MenuSeparator { Layout.fillWidth: true }
        FeatureRow {
            symbol: "hand.tap"
            tint: "#34c759"
            //% "Acceso rápido"
            title: qsTrId("Acceso rápido")
            //% "Toca un resultado para abrir el mensaje directamente en la app."
            text: qsTrId("Toca un resultado para abrir el mensaje directamente en la app.")
        }
    }

    SettingsSection {
        symbol: "square.stack.3d.up"
        //% "Plataformas compatibles"
        header: qsTrId("Plataformas compatibles")
        PlatformRow {
            symbol: "laptopcomputer"
            //% "macOS"
            name: qsTrId("macOS")
        }
        PlatformRow {
            symbol: "ipad"
            //% "iPadOS"
            name: qsTrId("iPadOS")
        }
        PlatformRow {
            symbol: "iphone"
            //% "iOS"
            name: qsTrId("iOS")
        }
    }

    component FeatureRow: ColumnLayout {
        id: feature
        required property string symbol
        required property color tint
        required property string title
        required property string text
        Layout.fillWidth: true
        spacing: 2
        SymbolLabel {
            symbol: feature.symbol
            tint: feature.tint
            text: feature.title
            bold: true
        }
        Label {
            Layout.fillWidth: true
            text: feature.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: palette.placeholderText
            font.pixelSize: 11
        }
    }
    component PlatformRow: RowLayout {
        id: platform
        required property string symbol
        required property string name
        Layout.fillWidth: true
        SymbolIcon { symbol: platform.symbol }
        Label {
            Layout.fillWidth: true
            text: platform.name
            textFormat: Text.PlainText
        }
        SymbolIcon {
            symbol: "checkmark.circle.fill"
            tint: "#34c759"
        }
    }
}
