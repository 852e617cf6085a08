pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Sheets

// The export sheet: the count and size of the messages, the format, and Export, which writes the
// file and asks where to save it (in the desktop's save dialog).
Page {
    id: root

    required property ExportController controller

    objectName: "exportView"
    implicitWidth: 480
    implicitHeight: Math.min(600, Math.max(500, Window.height - 60))

    header: SheetHeader {
        //% "Exportar"
        title: qsTrId("Exportar")
        leading: Button {
            objectName: "export.close"
            //% "Close"
            //: Close button
            text: qsTrId("close_button")
            enabled: root.controller.closeEnabled
            onClicked: root.controller.close()
        }
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.visible && root.controller.exportEnabled && !errorAlert.visible
        onActivated: root.controller.startExport()
    }

    ColumnLayout {
        objectName: "export.root"
        anchors.fill: parent
        spacing: 0

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 16
            contentWidth: availableWidth

            ColumnLayout {
                width: scroll.availableWidth
                spacing: 16

                FormSection {
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        Layout.bottomMargin: 12
                        spacing: 12
                        SymbolIcon {
                            Layout.alignment: Qt.AlignHCenter
                            symbol: "arrow.down.doc"
                            size: 42
                            color: "#0a84ff"
                        }
                        CenteredLabel {
                            //% "Exportar Mensajes"
                            text: qsTrId("Exportar Mensajes")
                            font.pixelSize: 20
                            font.weight: Font.DemiBold
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            CenteredLabel {
                                objectName: "export.count"
                                text: root.controller.countText
                                color: palette.placeholderText
                            }
                            CenteredLabel {
                                objectName: "export.size"
                                text: root.controller.sizeText
                                font.pixelSize: 11
                                color: palette.placeholderText
                            }
                        }
                    }
                }
                FormSection {
                    //% "Selecciona el formato"
                    title: qsTrId("Selecciona el formato")
                    footer: root.controller.formatDescription
                    //% "Formato de exportación"
                    Accessible.name: qsTrId("Formato de exportación")
                    Repeater {
                        model: root.controller.formatTitles
                        RowLayout {
                            id: row
                            required property string modelData
                            required property int index
                            Layout.fillWidth: true
                            RadioButton {
                                objectName: "export.format." + row.index
                                Layout.fillWidth: true
                                text: row.modelData
                                checked: root.controller.selectedFormat === row.index
                                onToggled: root.controller.selectedFormat = row.index
                            }
                            Label {
                                text: root.controller.formatExtensions[row.index]
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                color: palette.placeholderText
                            }
                        }
                    }
                }
            }
        }
        MenuSeparator { Layout.fillWidth: true; padding: 0 }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 12
            Button {
                objectName: "export.cancel"
                Layout.fillWidth: true
                //% "Cancelar"
                text: qsTrId("Cancelar")
                onClicked: root.controller.close()
            }
            Button {
                objectName: "export.export"
                Layout.fillWidth: true
                highlighted: true
                enabled: root.controller.exportEnabled
                // While the file is being written, a small spinner stands in for the title.
                text: root.controller.isExporting ? "" : qsTrId("Exportar")
                BusyIndicator {
                    objectName: "export.progress"
                    anchors.centerIn: parent
                    height: parent.height - 12
                    width: height
                    visible: root.controller.isExporting
                    running: visible
                }
                onClicked: root.controller.startExport()
            }
        }
    }

    ExportErrorAlert {
        id: errorAlert
        controller: root.controller
    }
}
