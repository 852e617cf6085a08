pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Platform

// A date row: its title, then the date in the short style; a click opens a month calendar, and a
// picked day is reported (the time of day is the owner's business). The calendar writes its digits
// as the interface language does, and its weekday names and days share columns as wide as the
// widest name, so that no two names run together.
RowLayout {
    id: root

    required property string title
    // The moment shown, and its text.
    required property date value
    required property string valueText
    signal dayPicked(int year, int month, int day)
    readonly property bool mirrored: LayoutMirroring.enabled

    Label {
        Layout.fillWidth: true
        text: root.title
        textFormat: Text.PlainText
    }
    Button {
        id: button
        objectName: root.objectName + ".button"
        text: root.valueText
        onClicked: {
            grid.year = root.value.getFullYear()
            grid.month = root.value.getMonth()
            calendar.open()
        }

        Popup {
            id: calendar
            y: button.height + 4
            // Below the button, opening towards the leading side from its trailing edge.
            x: root.mirrored ? 0 : button.width - width
            padding: 8

            FontMetrics {
                id: weekdayMetrics
                font.bold: true
            }
            ColumnLayout {
                id: calendarContent
                // The width of each column: the widest weekday name or day, with room around it.
                readonly property real cellWidth: {
                    let widest = weekdayMetrics.advanceWidth(Numbers.digits(28))
                    for (let day = 0; day < 7; ++day)
                        widest = Math.max(widest, weekdayMetrics.advanceWidth(grid.locale.dayName(day, Locale.ShortFormat)))
                    return Math.ceil(widest) + 8
                }
                spacing: 4
                RowLayout {
                    Layout.fillWidth: true
                    ToolButton {
                        objectName: root.objectName + ".previousMonth"
                        // A mirrored glyph: it turns with the writing direction.
                        text: "‹"
                        onClicked: {
                            if (grid.month === 0) {
                                grid.month = 11
                                grid.year -= 1
                            } else {
                                grid.month -= 1
                            }
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: grid.locale.standaloneMonthName(grid.month, Locale.LongFormat) + " " // qmllint disable type
                              + Numbers.digits(grid.year)
                        textFormat: Text.PlainText
                        font.bold: true
                    }
                    ToolButton {
                        objectName: root.objectName + ".nextMonth"
                        text: "›"
                        onClicked: {
                            if (grid.month === 11) {
                                grid.month = 0
                                grid.year += 1
                            } else {
                                grid.month += 1
                            }
                        }
                    }
                }
                DayOfWeekRow {
                    objectName: root.objectName + ".weekdays"
                    Layout.fillWidth: true
                    delegate: Label {
                        required property string shortName
                        width: calendarContent.cellWidth
                        text: shortName
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                MonthCalendarGrid {
                    id: grid
                    objectName: root.objectName + ".days"
                    Layout.fillWidth: true
                    cellWidth: calendarContent.cellWidth
                    value: root.value
                    onDayTapped: (year, month, day) => {
                        root.dayPicked(year, month, day)
                        calendar.close()
                    }
                }
            }
        }
    }
}
