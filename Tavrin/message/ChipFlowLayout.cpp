#include "message/ChipFlowLayout.h"

#include <algorithm>
#include <limits>

namespace tavrin {

ChipFlowLayout::ChipFlowLayout(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void ChipFlowLayout::setSpacing(qreal spacing)
{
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
    const qreal available = proposedWidth.value_or(std::numeric_limits<qreal>::infinity());
    qreal lineWidth = 0, lineHeight = 0, totalHeight = 0, widest = 0;
    for (const QSizeF &chip : chips) {
        const qreal candidate = lineWidth + spacing + chip.width();
        if (lineWidth > 0 && candidate > available) {
            widest = std::max(widest, lineWidth);
            totalHeight += lineHeight + lineSpacing;
            lineWidth = chip.width();
            lineHeight = chip.height();
        } else {
            lineWidth = lineWidth == 0 ? chip.width() : candidate;
            lineHeight = std::max(lineHeight, chip.height());
        }
    }
    const qreal width = proposedWidth ? *proposedWidth : std::max(widest, lineWidth);
    return {width, totalHeight + lineHeight};
}

QList<QPointF> ChipFlowLayout::placeSubviews(
    const QRectF &bounds, const QList<QSizeF> &chips, qreal spacing, qreal lineSpacing)
{
    QList<QPointF> positions;
    positions.reserve(chips.size());
    qreal x = bounds.left(), y = bounds.top(), lineHeight = 0;
    for (const QSizeF &chip : chips) {
        if (x > bounds.left() && x + chip.width() > bounds.right()) {
            x = bounds.left();
            y += lineHeight + lineSpacing;
            lineHeight = 0;
        }
        positions << QPointF(x, y);
        x += chip.width() + spacing;
        lineHeight = std::max(lineHeight, chip.height());
    }
    return positions;
}

QList<QQuickItem *> ChipFlowLayout::placedChildren() const
{
    QList<QQuickItem *> out;
    for (QQuickItem *child : childItems()) {
        if (child->isVisible() && (child->implicitWidth() > 0 || child->implicitHeight() > 0))
            out << child;
    }
    return out;
}

void ChipFlowLayout::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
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

void ChipFlowLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void ChipFlowLayout::updatePolish()
{
    const QList<QQuickItem *> children = placedChildren();
    QList<QSizeF> sizes;
    for (QQuickItem *child : children)
        sizes << QSizeF(child->implicitWidth(), child->implicitHeight());
    setImplicitWidth(sizeThatFits(sizes, std::nullopt, m_spacing, m_lineSpacing).width());
    const bool hasWidth = width() > 0;
    setImplicitHeight(
        sizeThatFits(sizes, hasWidth ? std::optional<qreal>(width()) : std::nullopt, m_spacing, m_lineSpacing)
            .height());
    const QRectF bounds(0, 0, hasWidth ? width() : std::numeric_limits<qreal>::infinity(), height());
    const QList<QPointF> positions = placeSubviews(bounds, sizes, m_spacing, m_lineSpacing);
    for (qsizetype i = 0; i < children.size(); ++i) {
        children[i]->setPosition(positions[i]);
        children[i]->setSize(sizes[i]);
    }
}

} // namespace tavrin
