import QtQuick
import QtQuick.Controls.impl
import Tavrin.Platform

// A symbol of the bundled icon set, tinted, in a square of `size` points.
IconImage {
    id: root

    required property string symbol
    property real size: 16

    source: Symbols.source(root.symbol)
    width: root.size
    height: root.size
    sourceSize.width: root.size
    sourceSize.height: root.size
    fillMode: Image.PreserveAspectFit
}
