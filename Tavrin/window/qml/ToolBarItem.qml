import QtQuick
import QtQuick.Controls
import Tavrin.Platform

// A toolbar button: symbol above its label, with the help text as tool tip. The primary action's
// symbol takes the accent colour; its button gets no frame of its own, which would read as focus.
ToolButton {
    id: root

    property string symbol
    property string helpText
    property bool primary: false

    display: AbstractButton.TextUnderIcon
    icon.source: Symbols.source(symbol)
    icon.width: 20
    icon.height: 20
    icon.color: root.primary && root.enabled ? root.palette.highlight : "transparent"
    font.pixelSize: 11
    ToolTip.visible: helpText.length > 0 && hovered
    ToolTip.text: helpText
    ToolTip.delay: 600
}
