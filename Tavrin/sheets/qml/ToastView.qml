import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One toast: the type's symbol and the message on a floating card that spans the width it is
// given.
Item {
    id: root

    required property string message
    required property string symbol
    required property color tint

    objectName: "toast"
    implicitHeight: row.implicitHeight + 24

    SheetCard {
        anchors.fill: parent
        radius: 12
        shadowOpacity: 0.1
        shadowRadius: 8
        shadowOffsetY: 4
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        SheetSymbol {
            Layout.alignment: Qt.AlignVCenter
            symbol: root.symbol
            color: root.tint
            size: 20
        }
        Label {
            objectName: "toast.message"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
}
