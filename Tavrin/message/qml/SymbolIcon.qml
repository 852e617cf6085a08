import QtQuick
import QtQuick.Controls.impl
import Tavrin.Platform

// A symbol drawn in one colour (`tint`) at a given size.
IconImage {
    id: root

    required property string symbol
    property int size: 14
    property color tint: palette.windowText

    source: Symbols.source(root.symbol)
    sourceSize.width: root.size
    sourceSize.height: root.size
    color: root.tint
}
