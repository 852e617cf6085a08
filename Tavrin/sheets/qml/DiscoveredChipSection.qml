import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavrin.Sheets

// A titled row of chips, one per item, flowing onto as many lines as they need.
ColumnLayout {
    id: root

    required property string title
    required property string symbol
    required property var items
    property color textColor: palette.windowText

    spacing: 6

    Label {
        text: root.title
        font.pixelSize: 10
        color: root.textColor
    }
    DiscoveredFlowLayout {
        id: flow
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.preferredWidth: 0
        Layout.preferredHeight: flow.implicitHeight
        spacing: 6
        mirrored: flow.LayoutMirroring.enabled
        Repeater {
            model: root.items.map(item => ({ text: item, symbol: root.symbol }))
            delegate: DiscoveredChip {}
        }
    }
}
