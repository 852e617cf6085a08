import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A line of plain text centred in its column, wrapping onto as many lines as it needs.
Label {
    Layout.fillWidth: true
    horizontalAlignment: Text.AlignHCenter
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
