import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Sheets

// The advanced-search sheet: every control edits the controller's working copy of the filters;
// "Aplicar" (or Return) hands it to the window, "Cancelar" drops it, "Limpiar" starts it afresh.
Page {
    id: root

    required property AdvancedSearchController controller

    objectName: "advancedSearchView"
    implicitWidth: 560
    implicitHeight: Math.min(640, Math.max(560, Window.height - 60))

    header: SheetHeader {
        //% "Búsqueda Avanzada"
        title: qsTrId("Búsqueda Avanzada")
        leading: Button {
            objectName: "advancedSearch.cancel"
            //% "Cancelar"
            text: qsTrId("Cancelar")
            onClicked: root.controller.cancel()
        }
        trailing: [
            Button {
                objectName: "advancedSearch.clear"
                //% "Limpiar"
                text: qsTrId("Limpiar")
                enabled: root.controller.isActive
                onClicked: root.controller.resetFilters()
            },
            Button {
                objectName: "advancedSearch.apply"
                //% "Aplicar"
                text: qsTrId("Aplicar")
                highlighted: true
                onClicked: root.controller.apply()
            }
        ]
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.visible
        onActivated: root.controller.apply()
    }

    ScrollView {
        id: scroll
        objectName: "advancedSearch.root"
        anchors.fill: parent
        padding: 12
        contentWidth: availableWidth

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 12

            FormSection {
                //% "Búsqueda de Texto"
                title: qsTrId("Búsqueda de Texto")
                symbol: "magnifyingglass"
                TextField {
                    Layout.fillWidth: true
                    objectName: "advancedSearch.subject"
                    //% "Buscar en asunto"
                    placeholderText: qsTrId("Buscar en asunto")
                    text: root.controller.subjectQuery
                    onTextEdited: root.controller.subjectQuery = text
                }
                TextField {
                    Layout.fillWidth: true
                    objectName: "advancedSearch.body"
                    //% "Buscar en contenido"
                    placeholderText: qsTrId("Buscar en contenido")
                    text: root.controller.bodyQuery
                    onTextEdited: root.controller.bodyQuery = text
                }
                TextField {
                    Layout.fillWidth: true
                    objectName: "advancedSearch.from"
                    //% "Buscar en remitente"
                    placeholderText: qsTrId("Buscar en remitente")
                    text: root.controller.fromQuery
                    onTextEdited: root.controller.fromQuery = text
                }
            }
            FormSection {
                //% "Rango de Fechas"
                title: qsTrId("Rango de Fechas")
                symbol: "calendar"
                Switch {
                    objectName: "advancedSearch.useDateFilter"
                    Layout.fillWidth: true
                    //% "Filtrar por rango de fechas"
                    text: qsTrId("Filtrar por rango de fechas")
                    checked: root.controller.useDateFilter
                    onToggled: root.controller.useDateFilter = checked
                }
                DateField {
                    objectName: "advancedSearch.startDate"
                    Layout.fillWidth: true
                    visible: root.controller.useDateFilter
                    //% "Desde"
                    title: qsTrId("Desde")
                    value: root.controller.startDate
                    valueText: root.controller.startDateText
                    onDayPicked: (year, month, day) => root.controller.setStartDay(year, month, day)
                }
                DateField {
                    objectName: "advancedSearch.endDate"
                    Layout.fillWidth: true
                    visible: root.controller.useDateFilter
                    //% "Hasta"
                    title: qsTrId("Hasta")
                    value: root.controller.endDate
                    valueText: root.controller.endDateText
                    onDayPicked: (year, month, day) => root.controller.setEndDay(year, month, day)
                }
                DateShortcuts {
                    Layout.fillWidth: true
                    visible: root.controller.useDateFilter
                    controller: root.controller
                }
            }
            FormSection {
                //% "Adjuntos"
                title: qsTrId("Adjuntos")
                symbol: "paperclip"
                ChoiceRow {
                    objectName: "advancedSearch.attachmentFilter"
                    //% "Con adjuntos"
                    title: qsTrId("Con adjuntos")
                    //% "Cualquiera"
                    choices: [qsTrId("Cualquiera"), qsTrId("Con adjuntos"),
                        //% "Sin adjuntos"
                        qsTrId("Sin adjuntos")]
                    current: root.controller.attachmentFilter
                    onChosen: index => root.controller.attachmentFilter = index
                }
                TextField {
                    objectName: "advancedSearch.attachmentType"
                    Layout.fillWidth: true
                    visible: root.controller.attachmentFilter === 1
                    //% "Tipo de archivo (ej: pdf, jpg)"
                    placeholderText: qsTrId("Tipo de archivo (ej: pdf, jpg)")
                    text: root.controller.attachmentType
                    onTextEdited: root.controller.attachmentType = text
                }
            }
            FormSection {
                //% "Opciones Adicionales"
                title: qsTrId("Opciones Adicionales")
                symbol: "slider.horizontal.3"
                Switch {
                    objectName: "advancedSearch.onlyInConversations"
                    Layout.fillWidth: true
                    //% "Solo mensajes en conversaciones"
                    text: qsTrId("Solo mensajes en conversaciones")
                    checked: root.controller.onlyInConversations
                    onToggled: root.controller.onlyInConversations = checked
                }
                Switch {
                    objectName: "advancedSearch.onlyHTML"
                    Layout.fillWidth: true
                    //% "Solo mensajes HTML"
                    text: qsTrId("Solo mensajes HTML")
                    checked: root.controller.onlyHTML
                    onToggled: root.controller.onlyHTML = checked
                }
                ChoiceRow {
                    objectName: "advancedSearch.sizeFilter"
                    //% "Tamaño del mensaje"
                    title: qsTrId("Tamaño del mensaje")
                    choices: [qsTrId("Cualquiera"),
                        // The catalog tools cannot keep a "<" in an id: this one spells it out.
                        //% "Pequeño (< 10 KB)"
                        qsTrId("Pequeño (menos de 10 KB)"),
                        //% "Mediano (10-100 KB)"
                        qsTrId("Mediano (10-100 KB)"),
                        //% "Grande (> 100 KB)"
                        qsTrId("Grande (> 100 KB)")]
                    current: root.controller.sizeFilter
                    onChosen: index => root.controller.sizeFilter = index
                }
            }
            FormSection {
                InfoNote {
                    objectName: "advancedSearch.summary"
                    text: root.controller.summaryText
                }
            }
        }
    }
}
