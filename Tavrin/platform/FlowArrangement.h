#pragma once
// Where the items of a flow layout go: left to right, `spacing` apart, each line below the one
// before it, `lineSpacing` apart. An item starts a new line when it would pass the available
// width, unless nothing stands before it on its line: an item wider than the line stands alone.

#include <QPointF>
#include <QSizeF>

#include <span>
#include <vector>

namespace tavrin {

struct FlowArrangement {
    // The top-left corner of each item, from the top-left corner of the first line.
    std::vector<QPointF> positions;
    // The widest line (from its first item's left edge to its last item's right edge) and the
    // lines' heights with the gaps between them. Empty for no items.
    QSizeF size;

    // Infinite `availableWidth`: one line.
    static FlowArrangement of(std::span<const QSizeF> sizes, qreal availableWidth, qreal spacing, qreal lineSpacing);
};

} // namespace tavrin
