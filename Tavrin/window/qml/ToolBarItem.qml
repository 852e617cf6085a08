import QtQuick
import QtQuick.Controls
import Tavrin.Platform

// A toolbar button: symbol above its label, with the help text as tool tip.
ToolButton {
    id: root

    property string symbol
    property string helpText

    display: AbstractButton.TextUnderIcon
    icon.source: Symbols.source(symbol)
    icon.width: 20
    icon.height: 20
    font.pixelSize: 11
    ToolTip.visible: helpText.length > 0 && hovered
    ToolTip.text: helpText
    ToolTip.delay: 600
}
