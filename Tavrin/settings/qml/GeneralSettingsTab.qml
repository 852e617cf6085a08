import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform
import Tavrin.Settings

// Settings: interface language, preferences, sender avatars, import limit, information.
SettingsForm {
    id: root

    required property SettingsContext context

    objectName: "settings.general"
    //% "General"
    title: qsTrId("General")

    GeneralTabState {
        id: general
        context: root.context
    }
    Setting {
        id: importLimit
        key: "maxMessagesPerImport"
        defaultValue: 10000
    }

    SettingsSection {
        symbol: "globe"
        //% "Idioma"
        //: Language section header
        header: qsTrId("language_section_header")
        //% "El cambio de idioma se aplicará al reiniciar la aplicación."
        //: Language restart footer
        footer: qsTrId("language_restart_footer")
        LanguagePicker {
            onChosen: rawValue => general.languageDidChange(rawValue)
        }
    }

    SettingsSection {
        symbol: "slider.horizontal.3"
        //% "Preferencias"
        header: qsTrId("Preferencias")
        SettingToggle {
            key: "enableSearchIndexing"
            defaultValue: true
            //% "Habilitar indexación de búsqueda"
            text: qsTrId("Habilitar indexación de búsqueda")
            //% "Permite búsqueda de texto completo en mensajes"
            tip: qsTrId("Permite búsqueda de texto completo en mensajes")
        }
        SettingToggle {
            key: "autoOpenLastLibrary"
            defaultValue: false
            //% "Abrir última biblioteca al iniciar"
            text: qsTrId("Abrir última biblioteca al iniciar")
            //% "Selecciona automáticamente la última biblioteca importada"
            tip: qsTrId("Selecciona automáticamente la última biblioteca importada")
        }
        SettingToggle {
            key: "confirmBeforeDelete"
            defaultValue: true
            //% "Confirmar antes de eliminar"
            text: qsTrId("Confirmar antes de eliminar")
            //% "Muestra una confirmación antes de eliminar bibliotecas"
            tip: qsTrId("Muestra una confirmación antes de eliminar bibliotecas")
        }
        SettingToggle {
            key: "showMessagePreview"
            defaultValue: true
            //% "Mostrar vista previa de mensajes"
            text: qsTrId("Mostrar vista previa de mensajes")
            //% "Muestra un fragmento del contenido en la lista de mensajes"
            tip: qsTrId("Muestra un fragmento del contenido en la lista de mensajes")
        }
    }

    SettingsSection {
        symbol: "person.crop.circle"
        //% "Avatares de remitentes"
        //: Gravatar section header
        header: qsTrId("gravatar_section_header")
        footer: general.avatarPrivacyNote
        SettingToggle {
            key: "avatarGravatarEnabled"
            defaultValue: false
            symbol: "person.crop.circle.badge.checkmark"
            //% "Cargar avatares desde Gravatar"
            //: Gravatar toggle title
            text: qsTrId("gravatar_toggle_title")
            //% "Cuando esté disponible, muestra el avatar de Gravatar del remitente. En caso contrario se usa el avatar de iniciales."
            //: Gravatar toggle help
            tip: qsTrId("gravatar_toggle_help")
            onToggled: on => general.gravatarDidChange(on)
        }
    }

    SettingsSection {
        symbol: "square.and.arrow.down"
        //% "Importación"
        header: qsTrId("Importación")
        //% "Archivos MBOX muy grandes pueden tardar mucho tiempo en procesarse. Ajusta este límite según tus necesidades."
        footer: qsTrId("Archivos MBOX muy grandes pueden tardar mucho tiempo en procesarse. Ajusta este límite según tus necesidades.")
        RowLayout {
            Label {
                Layout.fillWidth: true
                text: general.importLimitText(importLimit.value)
                textFormat: Text.PlainText
            }
            // Up and down arrows only: the value is in the text before them.
            SpinBox {
                id: stepper
                objectName: "settings.importLimitStepper"
                from: general.importLimitMinimum
                to: general.importLimitMaximum
                stepSize: general.importLimitStep
                editable: false
                contentItem: Item {}
                Layout.preferredWidth: 24
                ToolTip.visible: hovered
                ToolTip.delay: 600
                //% "Límite de mensajes a procesar en una sola importación"
                ToolTip.text: qsTrId("Límite de mensajes a procesar en una sola importación")
                onValueModified: importLimit.value = value
            }
            Binding {
                target: stepper
                property: "value"
                value: importLimit.value
            }
        }
    }

    SettingsSection {
        symbol: "info.circle"
        //% "Información"
        header: qsTrId("Información")
        Layout.bottomMargin: 16
        InformationRow {
            //% "Versión"
            label: qsTrId("Versión")
            value: general.appVersion
        }
        InformationRow {
            //% "Build"
            label: qsTrId("Build")
            value: general.buildNumber
        }
        MenuSeparator { Layout.fillWidth: true }
        // A link: opens the page in the default browser.
        Button {
            objectName: "settings.mboxHelp"
            flat: true
            palette.buttonText: root.palette.link
            icon.color: root.palette.link
            icon.source: Symbols.source("questionmark.circle")
            //% "Acerca de archivos MBOX"
            text: qsTrId("Acerca de archivos MBOX")
            onClicked: general.openMBOXHelp()
        }
    }

    SettingsAlert {
        objectName: "settings.languageRestartAlert"
        shown: general.showingLanguageRestartAlert
        //% "Reinicio requerido"
        //: Language restart alert title
        title: qsTrId("language_restart_alert_title")
        //% "Cierra y vuelve a abrir la aplicación para aplicar el nuevo idioma."
        //: Language restart alert message
        message: qsTrId("language_restart_alert_message")
        onDismissed: general.showingLanguageRestartAlert = false
        footer: DialogButtonBox {
            Button {
                //% "OK"
                //: Default dismiss button
                text: qsTrId("ok_button")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
            }
        }
    }
}
