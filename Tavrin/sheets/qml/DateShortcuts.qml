pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Sheets

// The date shortcuts: last week, month and year, in as many columns of at least 120 as fit.
GridLayout {
    id: root

    required property AdvancedSearchController controller

    columns: Math.max(1, Math.floor((width + columnSpacing) / (120 + columnSpacing)))
    columnSpacing: 8
    rowSpacing: 8

    Repeater {
        //% "Última semana"
        model: [[qsTrId("Última semana"), AdvancedSearchController.Day, -7],
            //% "Último mes"
            [qsTrId("Último mes"), AdvancedSearchController.Month, -1],
            //% "Último año"
            [qsTrId("Último año"), AdvancedSearchController.Year, -1]]
        Button {
            id: shortcut
            required property var modelData
            Layout.fillWidth: true
            Layout.minimumWidth: 120
            flat: true
            text: modelData[0]
            font.pixelSize: 11
            contentItem: Label {
                text: shortcut.text
                font: shortcut.font
                color: shortcut.palette.highlight
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }
            onClicked: root.controller.applyDateShortcut(shortcut.modelData[1], shortcut.modelData[2])
        }
    }
}
