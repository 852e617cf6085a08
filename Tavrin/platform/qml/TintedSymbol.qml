import QtQuick
import QtQuick.Controls.impl
import Tavrin.Platform

// A symbol drawn in one colour, `size` pixels square.
IconImage {
    id: root

    required property string symbol
    property int size: 16

    source: Symbols.source(root.symbol)
    sourceSize.width: root.size
    sourceSize.height: root.size
    width: root.size
    height: root.size
    fillMode: Image.PreserveAspectFit
}
