import QtQuick
import QtQuick.Controls
import Tavrin.Platform

// A borderless icon button of a library row; its title is its accessible name, its help text the
// tool tip.
ToolButton {
    id: root

    required property string symbol
    required property string helpText

    display: AbstractButton.IconOnly
    flat: true
    padding: 2
    icon.source: Symbols.source(root.symbol)
    icon.width: 20
    icon.height: 20
    Accessible.name: root.text
    ToolTip.visible: root.hovered
    ToolTip.text: root.helpText
    ToolTip.delay: 600
}
