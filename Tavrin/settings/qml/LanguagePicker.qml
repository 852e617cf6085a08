import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform
import Tavrin.Settings

// The interface language, bound two-way to "appLanguage". Choosing another language stores it and
// reports `chosen`; choosing the shown one again changes nothing.
RowLayout {
    id: root

    signal chosen(string rawValue)

    Layout.fillWidth: true

    LanguageOptions { id: languages }
    Setting {
        id: appLanguage
        key: "appLanguage"
        defaultValue: "system"
    }
    SymbolLabel {
        Layout.fillWidth: true
        symbol: "globe"
        //% "Idioma"
        //: Language picker label
        text: qsTrId("language_label")
    }
    ComboBox {
        id: picker
        objectName: "settings.languagePicker"
        Layout.preferredWidth: 220
        model: languages.displayNames
        ToolTip.visible: hovered
        ToolTip.delay: 600
        //% "Selecciona el idioma de la interfaz"
        //: Language picker help
        ToolTip.text: qsTrId("language_help")
        onActivated: index => {
            const raw = languages.rawValueAt(index)
            if (raw === appLanguage.value)
                return
            appLanguage.value = raw
            root.chosen(raw)
        }
    }
    // Kept in step with the stored value, whoever changes it.
    Binding {
        target: picker
        property: "currentIndex"
        value: languages.indexOf(appLanguage.value)
    }
}
