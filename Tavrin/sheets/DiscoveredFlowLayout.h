#pragma once
// The flow layout of the discovered-libraries cards' chips: children at their implicit (ideal)
// size, from the leading edge (the right one while `mirrored`, as a right-to-left window has it),
// a new row when the next one would pass the trailing edge, `spacing` between
// neighbours and between rows. A child that is first in its row stays there, however wide. Offered
// no width it reports one row, trailing spacing included. Invisible children and children without
// any size (a Repeater) take no place.

#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace tavrin {

class DiscoveredFlowLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)

public:
    explicit DiscoveredFlowLayout(QQuickItem *parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);

    // The size the children of these ideal sizes need within `width` (none: no limit).
    static QSizeF measure(const std::vector<QSizeF> &sizes, std::optional<qreal> width, qreal spacing);
    // The top-left corner of each child inside `bounds`.
    static std::vector<QPointF> place(const std::vector<QSizeF> &sizes, const QRectF &bounds, qreal spacing);

signals:
    void spacingChanged();
    void mirroredChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    std::vector<QQuickItem *> laidOutChildren() const;
    qreal m_spacing = 0;
    bool m_mirrored = false;
};

} // namespace tavrin
