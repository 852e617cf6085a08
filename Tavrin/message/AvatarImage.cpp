/*
 * Paints a sender's picture clipped to a circle and keeps it matched to the current address and
 * setting. The setters and componentComplete call resolve, which files one look-up with the shared
 * queue and keeps its ticket. dropLookup cancels that ticket, so a late answer never reaches the
 * item. setImage and setDidResolve emit only on change.
 */
#include "message/AvatarImage.h"

#include "message/AvatarLookupQueue.h"

#include <QPainter>
#include <QPainterPath>

namespace tavrin {

AvatarImage::AvatarImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

AvatarImage::~AvatarImage()
{
    // The queue's callback captures this, so the ticket must be cancelled before the item is
    // destroyed.
    dropLookup();
}

void AvatarImage::setAddress(const QString &address)
{
    if (address == m_address)
        return;
    m_address = address;
    emit addressChanged();
    // Another sender: what was found belongs to the old one.
    dropLookup();
    setImage({});
    setDidResolve(false);
    if (isComponentComplete())
        resolve();
}

void AvatarImage::setGravatarEnabled(bool on)
{
    if (on == m_gravatarEnabled)
        return;
    m_gravatarEnabled = on;
    emit gravatarEnabledChanged();
    if (isComponentComplete())
        resolve();
}

void AvatarImage::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    resolve();
}

void AvatarImage::resolve()
{
    // Without an address there is nothing to look up.
    if (!m_gravatarEnabled || m_address.isEmpty()) {
        dropLookup();
        setImage({});
        setDidResolve(false);
        return;
    }
    // Only a found picture ends the asking: after a null answer didResolve is true, yet a later
    // resolve asks again.
    if (m_didResolve && hasImage())
        return;
    if (m_ticket != 0)
        return; // already asked for this address
    m_queue = &AvatarLookupQueue::shared();
    m_ticket = m_queue->request(m_address, this, [this](const QImage &image) {
        m_ticket = 0;
        setImage(image);
        setDidResolve(true);
    });
}

void AvatarImage::dropLookup()
{
    if (m_ticket == 0)
        return;
    if (m_queue)
        m_queue->cancel(m_ticket);
    m_ticket = 0;
}

void AvatarImage::setImage(const QImage &image)
{
    const bool had = hasImage();
    m_image = image;
    // hasImageChanged fires only when the picture appears or disappears, while a repaint is
    // scheduled for every new image.
    if (had != hasImage())
        emit hasImageChanged();
    update();
}

void AvatarImage::setDidResolve(bool on)
{
    if (on == m_didResolve)
        return;
    m_didResolve = on;
    emit didResolveChanged();
}

void AvatarImage::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QRectF bounds = boundingRect();
    QPainterPath circle;
    circle.addEllipse(bounds);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(circle);
    // Scaled to fill the square, centred; the circle clips what overflows.
    const QSizeF size = QSizeF(m_image.size()).scaled(bounds.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter->drawImage(target, m_image);
}

} // namespace tavrin
