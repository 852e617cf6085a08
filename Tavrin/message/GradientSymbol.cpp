/*
 * Draws a symbol picture whose opaque pixels are filled with a fixed four-colour diagonal
 * gradient. Changing the symbol or the size drops the cached image. paint() then renders again at
 * the item's size in device pixels and keeps that image until the symbol or the pixel size
 * changes. render() reads the symbol's resource at the requested size and paints the gradient over
 * it with SourceIn, so the picture's alpha is kept and its colours are replaced.
 */
#include "message/GradientSymbol.h"

#include "platform/Symbols.h"

#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QUrl>

namespace tavrin {

GradientSymbol::GradientSymbol(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // The implicit size is a square of m_size, 14 until set.
    setImplicitSize(m_size, m_size);
}

void GradientSymbol::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    // Clearing the cache makes the next paint render the new symbol.
    m_cache = QImage();
    emit symbolChanged();
    update();
}

void GradientSymbol::setSize(int size)
{
    if (size == m_size)
        return;
    m_size = size;
    m_cache = QImage();
    setImplicitSize(size, size);
    emit sizeChanged();
    update();
}

const QGradientStops &GradientSymbol::stops()
{
    // A function-local static, built on the first call and shared afterwards.
    static const QGradientStops stops {
        {0.0, QColor::fromRgbF(0.32f, 0.45f, 0.98f)},
        {1.0 / 3.0, QColor::fromRgbF(0.62f, 0.32f, 0.96f)},
        {2.0 / 3.0, QColor::fromRgbF(0.95f, 0.40f, 0.72f)},
        {1.0, QColor::fromRgbF(0.98f, 0.62f, 0.30f)},
    };
    return stops;
}

QImage GradientSymbol::render(const QString &symbol, int pixels)
{
    const QString source = Symbols::source(symbol);
    if (source.isEmpty() || pixels <= 0)
        return {};
    // A Qt resource path: ":" followed by the path part of the symbol's source address.
    QImageReader reader(QLatin1Char(':') + QUrl(source).path());
    // The reader scales while reading, so the picture is produced at the target pixel size.
    reader.setScaledSize(QSize(pixels, pixels));
    // The premultiplied format suits the composition below; a failed read gives a null image,
    // which is returned as none.
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    QPainter painter(&image);
    // SourceIn keeps each pixel's alpha from the symbol and takes the colour from the gradient, so
    // transparent areas stay transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QLinearGradient gradient(QPointF(0, 0), QPointF(pixels, pixels));
    gradient.setStops(stops());
    painter.fillRect(image.rect(), gradient);
    return image;
}

void GradientSymbol::paint(QPainter *painter)
{
    // Without a window the ratio is 1.0.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The smaller side decides the size: an item 20 by 14 at ratio 2 renders 28 pixels square.
    const int pixels = qRound(qMin(width(), height()) * ratio);
    // A new ratio or item size changes the pixel count and causes a new render.
    if (m_cache.isNull() || m_cache.width() != pixels) {
        m_cache = render(m_symbol, pixels);
        // With the ratio set on the image, it draws at its logical size, pixels / ratio.
        m_cache.setDevicePixelRatio(ratio);
    }
    if (m_cache.isNull())
        return;
    const qreal side = pixels / ratio;
    // The square is centred in the item, which may be wider or taller than it.
    painter->drawImage(QPointF((width() - side) / 2, (height() - side) / 2), m_cache);
}

} // namespace tavrin
