import QtQuick
import QtQuick.Controls
import Tavrin.Platform

// A symbol drawn in one colour (the text colour unless `tint` says otherwise).
Button {
    id: root

    required property string symbol
    property color tint: palette.windowText
    property int size: 16

    enabled: false
    flat: true
    focusPolicy: Qt.NoFocus
    padding: 0
    background: null
    icon.source: Symbols.source(root.symbol)
    icon.width: root.size
    icon.height: root.size
    icon.color: root.tint
}
