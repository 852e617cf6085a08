import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Message
import Tavrin.Platform

// A popover under a chip of the language-model toolbar: the sparkles, a title, a regenerate and a
// close button, a divider and the scrolling body. Shown while `shown` is true; closing it in any
// way (a click elsewhere, Escape, the close button) reports `dismissed`.
Popup {
    id: root

    required property bool shown
    required property string title
    required property string regenerateTip
    required property bool isRegenerating
    required property real maxBodyHeight
    readonly property real bodyWidth: scroll.availableWidth
    default property alias body: scroll.contentData
    signal regenerateRequested()
    signal dismissed()

    y: parent ? parent.height + 6 : 0
    width: 380
    padding: 16
    margins: 8
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

    ColumnLayout {
        anchors.fill: parent
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            GradientSymbol {
                symbol: "sparkles"
                size: 15
            }
            Label {
                Layout.fillWidth: true
                text: root.title
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.bold: true
            }
            ToolButton {
                objectName: "popover.regenerate"
                enabled: !root.isRegenerating
                icon.source: Symbols.source("arrow.clockwise")
                icon.color: root.palette.windowText
                icon.width: 14
                icon.height: 14
                ToolTip.visible: hovered
                ToolTip.text: root.regenerateTip
                ToolTip.delay: 600
                Accessible.name: root.regenerateTip
                onClicked: root.regenerateRequested()
            }
            ToolButton {
                objectName: "popover.close"
                icon.source: Symbols.source("xmark")
                icon.color: root.palette.placeholderText
                icon.width: 14
                icon.height: 14
                ToolTip.visible: hovered
                //% "Cerrar"
                ToolTip.text: qsTrId("Cerrar")
                ToolTip.delay: 600
                Accessible.name: qsTrId("Cerrar")
                onClicked: root.close()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: root.palette.mid
        }
        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(scroll.contentHeight, root.maxBodyHeight)
            contentWidth: scroll.availableWidth
            clip: true
            ScrollBar.vertical.policy: scroll.contentHeight > root.maxBodyHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }
    }

    onShownChanged: shown ? open() : close()
    Component.onCompleted: if (shown) open()
    onClosed: if (shown) dismissed()
}
