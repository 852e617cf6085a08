import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Sheets

// A confirmation card: a pulsing icon, a title and a message, with Cancel (Escape) and a
// confirming button (Return; both keys only while the card is shown and enabled) tinted by its role: red for a destructive one, grey for a cancelling
// one, blue otherwise.
Item {
    id: root

    required property string title
    required property string message
    // A symbol name.
    required property string icon
    required property string confirmTitle
    // The confirming button's role (SheetStyle.NoRole, Destructive or Cancel).
    property int confirmRole: SheetStyle.NoRole
    readonly property color tint: SheetStyle.confirmTintColor(root.confirmRole)

    signal confirm()
    signal cancel()

    objectName: "confirmationView"
    implicitWidth: Math.max(350, Math.min(450, column.implicitWidth + 60))
    implicitHeight: column.implicitHeight + 60

    SheetCard { anchors.fill: parent }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 30
        spacing: 20

        SheetSymbol {
            objectName: "confirmation.icon"
            Layout.alignment: Qt.AlignHCenter
            symbol: root.icon
            color: root.tint
            size: 50
            SequentialAnimation on opacity {
                running: root.visible
                loops: Animation.Infinite
                NumberAnimation { to: 0.45; duration: 700; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 700; easing.type: Easing.InOutSine }
            }
        }
        Label {
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: palette.placeholderText
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            CardButton {
                objectName: "confirmation.cancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                //% "Cancel"
                //: Cancel button
                text: qsTrId("cancel_button")
                tint: palette.windowText
                fill: palette.placeholderText
                onClicked: root.cancel()
            }
            CardButton {
                objectName: "confirmation.confirm"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: root.confirmTitle
                tint: root.tint
                onClicked: root.confirm()
            }
        }
    }

    Shortcut {
        sequences: ["Escape"]
        enabled: root.visible && root.enabled
        onActivated: root.cancel()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.visible && root.enabled
        onActivated: root.confirm()
    }
}
