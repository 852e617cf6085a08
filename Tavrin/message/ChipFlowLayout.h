#pragma once
// A flow layout for chips: fills each line from the leading edge (the right one while `mirrored`,
// as in a right-to-left interface) and starts a new line when the next chip would not fit. Children keep their implicit
// (ideal) size; a chip wider than the line stands alone on it. Invisible children and children without a size take no
// place.

#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace tavrin {

class ChipFlowLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Horizontal gap between chips on a line, and vertical gap between lines.
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)

public:
    explicit ChipFlowLayout(QQuickItem *parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(qreal spacing);
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);

    // The size the chips need within `proposedWidth` (none: one line, as wide as it takes).
    static QSizeF sizeThatFits(
        const QList<QSizeF> &chips, std::optional<qreal> proposedWidth, qreal spacing, qreal lineSpacing);
    // The top-leading corner of each chip inside `bounds`.
    static QList<QPointF> placeSubviews(
        const QRectF &bounds, const QList<QSizeF> &chips, qreal spacing, qreal lineSpacing);

signals:
    void spacingChanged();
    void lineSpacingChanged();
    void mirroredChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    QList<QQuickItem *> placedChildren() const;

    qreal m_spacing = 6;
    qreal m_lineSpacing = 6;
    bool m_mirrored = false;
};

} // namespace tavrin
