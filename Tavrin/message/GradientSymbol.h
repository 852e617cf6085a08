#pragma once
// A symbol filled with the language-model features' gradient: four colours from blue through
// purple and pink to orange, running from the top-leading to the bottom-trailing corner.

#include <QGradientStops>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

class GradientSymbol : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)

public:
    explicit GradientSymbol(QQuickItem *parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    int size() const { return m_size; }
    void setSize(int size);

    void paint(QPainter *painter) override;

    // The gradient's colour stops (made once, shared by every symbol).
    static const QGradientStops &stops();
    // The symbol's picture at `pixels` square, filled with the gradient; null for an unknown symbol.
    static QImage render(const QString &symbol, int pixels);

signals:
    void symbolChanged();
    void sizeChanged();

private:
    QString m_symbol;
    int m_size = 14;
    QImage m_cache;
};

} // namespace tavrin
