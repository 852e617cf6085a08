import QtQuick
import QtQuick.Controls
import Tavrin.Platform

// A symbol drawn in one colour.
Button {
    id: root

    required property string symbol
    property color tint: palette.windowText
    property int size: 14

    flat: true
    enabled: false
    padding: 0
    background: null
    display: AbstractButton.IconOnly
    icon.source: Symbols.source(root.symbol)
    icon.width: root.size
    icon.height: root.size
    icon.color: root.tint
}
