import QtQuick
import QtQuick.Controls.impl
import Tavrin.Platform

// A symbol from the bundled set, tinted (the text colour unless told otherwise).
IconImage {
    id: root

    required property string symbol
    property int size: 16

    source: Symbols.source(root.symbol)
    sourceSize.width: root.size
    sourceSize.height: root.size
    color: palette.text
}
