pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A date row: its title, then the date in the short style; a click opens a month calendar, and a
// picked day is reported (the time of day is the owner's business).
RowLayout {
    id: root

    required property string title
    // The moment shown, and its text.
    required property date value
    required property string valueText
    signal dayPicked(int year, int month, int day)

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
            x: button.width - width
            padding: 8

            ColumnLayout {
                spacing: 4
                RowLayout {
                    Layout.fillWidth: true
                    ToolButton {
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
                        text: grid.title
                        textFormat: Text.PlainText
                        font.bold: true
                    }
                    ToolButton {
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
                    Layout.fillWidth: true
                }
                MonthCalendarGrid {
                    id: grid
                    Layout.fillWidth: true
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
