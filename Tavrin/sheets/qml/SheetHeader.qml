import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The title bar of a sheet: its title in the middle, buttons at either end.
ToolBar {
    id: root

    required property string title
    // The buttons at the start (the cancelling place) and at the end (the confirming place).
    property alias leading: leadingRow.data
    property alias trailing: trailingRow.data

    implicitHeight: 44

    RowLayout {
        id: leadingRow
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }
    Label {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * Math.max(leadingRow.width, trailingRow.width) - 32)
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.bold: true
        font.pixelSize: 15
    }
    RowLayout {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }
}
