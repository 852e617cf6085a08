/*
 * Lays out the item's visible, sized children in wrapped rows through FlowArrangement. Anything
 * that can move a chip only schedules a polish: spacing, mirroring, a child's implicit size or
 * visibility, a width change, or a child added or removed. updatePolish then does one full pass.
 * That pass collects the children, reports an implicit width for one unbounded row and an implicit
 * height for the current width, then places each child at its implicit size, flipping x while
 * mirrored.
 */
#include "sheets/DiscoveredFlowLayout.h"

#include "platform/FlowArrangement.h"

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

void DiscoveredFlowLayout::setMirrored(bool mirrored)
{
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    emit mirroredChanged();
    polish();
}

QSizeF DiscoveredFlowLayout::measure(const std::vector<QSizeF> &sizes, std::optional<qreal> width, qreal spacing)
{
    // One spacing serves both between neighbours and between rows; no width means infinity, so
    // every child stays in the one row.
    const FlowArrangement flow
        = FlowArrangement::of(sizes, width.value_or(std::numeric_limits<qreal>::infinity()), spacing, spacing);
    // Offered no width, the one row counts the spacing after its last child.
    const qreal unlimited = sizes.empty() ? 0 : flow.size.width() + spacing;
    // With a width offered, that width is reported as is, not the rows' own extent.
    return {width.value_or(unlimited), flow.size.height()};
}

std::vector<QPointF> DiscoveredFlowLayout::place(const std::vector<QSizeF> &sizes, const QRectF &bounds, qreal spacing)
{
    // FlowArrangement gives positions from a zero origin, so each one is shifted by the bounds'
    // top-left corner.
    std::vector<QPointF> out = FlowArrangement::of(sizes, bounds.width(), spacing, spacing).positions;
    for (QPointF &at : out)
        at += bounds.topLeft();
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
        // Drops every connection from the removed child to this layout, so a chip taken away no
        // longer triggers a polish.
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void DiscoveredFlowLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only a width change can rewrap rows; a height change alone leaves the arrangement as it was.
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
    // Height is measured at the current width; before the item has any width it measures the
    // single unbounded row.
    setImplicitHeight(measure(sizes, width() > 0 ? std::optional(width()) : std::nullopt, m_spacing).height());
    std::vector<QPointF> points = place(sizes, QRectF(0, 0, width(), height()), m_spacing);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Mirroring flips each child within the width: width 200, a child at x 10 and 50 wide
        // lands at 200 - 10 - 50 = 140.
        if (m_mirrored && width() > 0)
            points[i].setX(width() - points[i].x() - sizes[i].width());
        children[i]->setPosition(points[i]);
        children[i]->setSize(sizes[i]);
    }
}

} // namespace tavrin
