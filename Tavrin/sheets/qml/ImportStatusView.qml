import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Sheets

// The progress card of an import, a load, a restore or a delete: the status's symbol, title and
// message, a bar (or a spinner) while it runs, its step rows and, once it has finished, OK. As the
// status sheet's content it takes the sheet's width; as an overlay it is a floating card.
Item {
    id: root

    required property ImportStatusPresenter status
    // The floating card over the Manage Libraries list instead of the status sheet's content.
    property bool isOverlay: false

    // OK in a finished state.
    signal dismiss()

    readonly property real margin: isOverlay ? 30 : 24

    objectName: "importStatusView"
    implicitWidth: isOverlay ? 400 : 480
    implicitHeight: column.implicitHeight + 2 * margin

    SheetCard {
        anchors.fill: parent
        visible: root.isOverlay
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: root.margin
        spacing: 18

        SheetSymbol {
            id: statusSymbol
            objectName: "importStatus.symbol"
            Layout.alignment: Qt.AlignHCenter
            symbol: root.status.symbol
            color: root.status.tint
            size: 50
            SequentialAnimation {
                id: bounce
                NumberAnimation { target: statusSymbol; property: "scale"; to: 1.18; duration: 110; easing.type: Easing.OutQuad }
                NumberAnimation { target: statusSymbol; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
            }
        }
        Label {
            objectName: "importStatus.title"
            Layout.fillWidth: true
            text: root.status.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
        Label {
            objectName: "importStatus.message"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: root.status.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: palette.placeholderText
        }
        ProgressBar {
            objectName: "importStatus.progress"
            Layout.fillWidth: true
            visible: root.status.showsProgressBar
            from: 0
            to: 1
            value: root.status.progress
        }
        BusyIndicator {
            objectName: "importStatus.spinner"
            Layout.alignment: Qt.AlignHCenter
            visible: root.status.showsSpinner
            running: visible
        }
        Rectangle {
            objectName: "importStatus.steps"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: column.width
            Layout.preferredWidth: steps.implicitWidth + 20
            Layout.preferredHeight: steps.implicitHeight + 20
            visible: root.status.hasDetails
            radius: 8
            color: Qt.rgba(palette.placeholderText.r, palette.placeholderText.g, palette.placeholderText.b, 0.1)
            ColumnLayout {
                id: steps
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8
                Repeater {
                    model: root.status.details
                    delegate: StatusStepRow {
                        Layout.fillWidth: true
                    }
                }
            }
        }
        CardButton {
            id: okButton
            objectName: "importStatus.ok"
            Layout.fillWidth: true
            visible: root.status.isFinished
            //% "OK"
            //: Default dismiss button
            text: qsTrId("ok_button")
            tint: root.status.tint
            onClicked: root.dismiss()
        }
    }

    // OK takes the focus when it appears, so Return presses it (unless an alert above has the focus).
    function focusOk() {
        if (root.visible && root.status.isFinished)
            okButton.forceActiveFocus()
    }
    onVisibleChanged: focusOk()
    // The symbol bounces once at every change of the status.
    Connections {
        target: root.status
        function onStatusChanged() {
            bounce.restart()
            root.focusOk()
        }
    }
}
