#include "platform/FlowArrangement.h"

#include <algorithm>

namespace tavrin {

FlowArrangement FlowArrangement::of(
    std::span<const QSizeF> sizes, qreal availableWidth, qreal spacing, qreal lineSpacing)
{
    FlowArrangement out;
    out.positions.reserve(sizes.size());
    // `x`: where the next item of the line goes (past the spacing after the last one).
    qreal x = 0, y = 0, lineHeight = 0, widest = 0;
    for (const QSizeF &size : sizes) {
        if (x > 0 && x + size.width() > availableWidth) {
            x = 0;
            y += lineHeight + lineSpacing;
            lineHeight = 0;
        }
        out.positions.emplace_back(x, y);
        widest = std::max(widest, x + size.width());
        x += size.width() + spacing;
        lineHeight = std::max(lineHeight, size.height());
    }
    out.size = QSizeF(widest, y + lineHeight);
    return out;
}

} // namespace tavrin
