import QtQuick
import QtQuick.Controls
import Tavrin.Platform

// The days of one month, the day of `value` marked; a tapped day is reported. Its delegate reads
// the day from the context the grid gives each cell: this file must not bind its components
// (no "ComponentBehavior: Bound"), or the grid would try to set its "pressed" mark on this
// file's own context, which warns once per cell.
MonthGrid {
    id: grid

    required property date value
    // Each day's width, the same as the weekday names' above it.
    property real cellWidth: 0
    signal dayTapped(int year, int month, int day)

    delegate: Label {
        id: cell
        readonly property var date: model // qmllint disable unqualified
        readonly property bool chosen: cell.date.year === grid.value.getFullYear()
            && cell.date.month === grid.value.getMonth() && cell.date.day === grid.value.getDate()
        width: Math.max(implicitWidth, grid.cellWidth) // qmllint disable unqualified
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        padding: 4
        // In the interface language's digits, as the date field writes them.
        text: Numbers.digits(cell.date.day)
        opacity: cell.date.month === grid.month ? 1 : 0.4
        color: cell.chosen ? palette.highlightedText : palette.text
        background: Rectangle {
            radius: 4
            color: cell.chosen ? cell.palette.highlight : "transparent"
        }
        TapHandler {
            onTapped: grid.dayTapped(cell.date.year, cell.date.month + 1, cell.date.day) // qmllint disable unqualified
        }
    }
}
