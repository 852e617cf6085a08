#include "sheets/DiscoveredFlowLayout.h"

#include <algorithm>
#include <limits>

namespace tavrin {

DiscoveredFlowLayout::DiscoveredFlowLayout(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void DiscoveredFlowLayout::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    emit spacingChanged();
    polish();
}

QSizeF DiscoveredFlowLayout::measure(const std::vector<QSizeF> &sizes, std::optional<qreal> width, qreal spacing)
{
    const qreal available = width.value_or(std::numeric_limits<qreal>::infinity());
    qreal x = 0, y = 0, rowHeight = 0;
    for (const QSizeF &size : sizes) {
        if (x > 0 && x + size.width() > available) {
            y += rowHeight + spacing;
            x = 0;
            rowHeight = 0;
        }
        x += size.width() + spacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    return {width ? *width : x, y + rowHeight};
}

std::vector<QPointF> DiscoveredFlowLayout::place(const std::vector<QSizeF> &sizes, const QRectF &bounds, qreal spacing)
{
    std::vector<QPointF> out;
    out.reserve(sizes.size());
    qreal x = bounds.left(), y = bounds.top(), rowHeight = 0;
    for (const QSizeF &size : sizes) {
        if (x + size.width() > bounds.right() && x > bounds.left()) {
            x = bounds.left();
            y += rowHeight + spacing;
            rowHeight = 0;
        }
        out.emplace_back(x, y);
        x += size.width() + spacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    return out;
}

void DiscoveredFlowLayout::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        // A chip whose text or visibility changes moves the others.
        QQuickItem *child = data.item;
        connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void DiscoveredFlowLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

std::vector<QQuickItem *> DiscoveredFlowLayout::laidOutChildren() const
{
    std::vector<QQuickItem *> out;
    for (QQuickItem *child : childItems()) {
        if (child->isVisible() && (child->implicitWidth() > 0 || child->implicitHeight() > 0))
            out.push_back(child);
    }
    return out;
}

void DiscoveredFlowLayout::updatePolish()
{
    const std::vector<QQuickItem *> children = laidOutChildren();
    std::vector<QSizeF> sizes;
    sizes.reserve(children.size());
    for (QQuickItem *child : children)
        sizes.emplace_back(child->implicitWidth(), child->implicitHeight());
    setImplicitWidth(measure(sizes, std::nullopt, m_spacing).width());
    setImplicitHeight(measure(sizes, width() > 0 ? std::optional(width()) : std::nullopt, m_spacing).height());
    const std::vector<QPointF> points = place(sizes, QRectF(0, 0, width(), height()), m_spacing);
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->setPosition(points[i]);
        children[i]->setSize(sizes[i]);
    }
}

} // namespace tavrin
