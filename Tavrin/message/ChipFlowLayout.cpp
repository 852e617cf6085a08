/*
 * Arranges the visible, sized children in lines by their implicit size, using FlowArrangement for
 * the line breaking and mirroring the result when asked. Every change that can move a chip only
 * calls polish(): a property setter, a child being added, removed, resized or hidden, or a width
 * change. The measuring and placing therefore happen once, in updatePolish, before the next frame.
 * The two static functions take plain sizes and hold no state, so they can be used and tested
 * without items.
 */
#include "message/ChipFlowLayout.h"

#include "platform/FlowArrangement.h"

#include <limits>

namespace tavrin {

ChipFlowLayout::ChipFlowLayout(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void ChipFlowLayout::setSpacing(qreal spacing)
{
    // Equal values return early, so assigning the same value emits no signal and causes no
    // relayout.
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    emit spacingChanged();
    polish();
}

void ChipFlowLayout::setLineSpacing(qreal spacing)
{
    if (spacing == m_lineSpacing)
        return;
    m_lineSpacing = spacing;
    emit lineSpacingChanged();
    polish();
}

QSizeF ChipFlowLayout::sizeThatFits(
    const QList<QSizeF> &chips, std::optional<qreal> proposedWidth, qreal spacing, qreal lineSpacing)
{
    // Without a proposed width the arrangement gets an infinite width, so nothing forces a line
    // break.
    const FlowArrangement flow = FlowArrangement::of(std::span(chips.constData(), std::size_t(chips.size())),
        proposedWidth.value_or(std::numeric_limits<qreal>::infinity()), spacing, lineSpacing);
    // A proposed width is returned as it stands, whatever the chips need: proposing 200 gives a
    // width of 200 even when the chips fill only 120 of it.
    return {proposedWidth.value_or(flow.size.width()), flow.size.height()};
}

QList<QPointF> ChipFlowLayout::placeSubviews(
    const QRectF &bounds, const QList<QSizeF> &chips, qreal spacing, qreal lineSpacing)
{
    const FlowArrangement flow = FlowArrangement::of(
        std::span(chips.constData(), std::size_t(chips.size())), bounds.width(), spacing, lineSpacing);
    QList<QPointF> positions;
    positions.reserve(chips.size());
    // The arrangement's positions are relative to the origin and follow the order of `chips`; each
    // one is shifted by the bounds' top-left corner.
    for (const QPointF &at : flow.positions)
        positions << at + bounds.topLeft();
    return positions;
}

QList<QQuickItem *> ChipFlowLayout::placedChildren() const
{
    QList<QQuickItem *> out;
    for (QQuickItem *child : childItems()) {
        // Hidden children and children whose implicit width and height are both zero get no place;
        // the rest keep the order of childItems(), which the sizes and positions in updatePolish
        // follow index by index.
        if (child->isVisible() && (child->implicitWidth() > 0 || child->implicitHeight() > 0))
            out << child;
    }
    return out;
}

void ChipFlowLayout::setMirrored(bool mirrored)
{
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    emit mirroredChanged();
    polish();
}

void ChipFlowLayout::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        QQuickItem *child = data.item;
        // Each new child's implicit size and visibility feed the layout, so a chip whose text
        // changes or that is shown or hidden triggers a relayout.
        connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // Every connection from the removed child to this layout is dropped, so that child no
        // longer polishes this layout after it leaves.
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void ChipFlowLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the width matters, because line breaks depend on the width alone; the height follows
    // from the implicitHeight set in updatePolish.
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void ChipFlowLayout::updatePolish()
{
    const QList<QQuickItem *> children = placedChildren();
    QList<QSizeF> sizes;
    for (QQuickItem *child : children)
        sizes << QSizeF(child->implicitWidth(), child->implicitHeight());
    // The implicit width is the width the chips need when nothing limits them.
    setImplicitWidth(sizeThatFits(sizes, std::nullopt, m_spacing, m_lineSpacing).width());
    // A zero width, as before the item has been sized, counts as no limit rather than as a line
    // with no room.
    const bool hasWidth = width() > 0;
    setImplicitHeight(
        sizeThatFits(sizes, hasWidth ? std::optional<qreal>(width()) : std::nullopt, m_spacing, m_lineSpacing)
            .height());
    const QRectF bounds(0, 0, hasWidth ? width() : std::numeric_limits<qreal>::infinity(), height());
    const QList<QPointF> positions = placeSubviews(bounds, sizes, m_spacing, m_lineSpacing);
    for (qsizetype i = 0; i < children.size(); ++i) {
        QPointF position = positions[i];
        // The position is reflected within the width: with a width of 300, a chip 80 wide at x 0
        // moves to x 220, so lines fill from the right.
        if (m_mirrored && hasWidth)
            position.setX(width() - position.x() - sizes[i].width());
        children[i]->setPosition(position);
        // Children are given their implicit size, so the layout decides a chip's size as well as
        // its place.
        children[i]->setSize(sizes[i]);
    }
}

} // namespace tavrin
