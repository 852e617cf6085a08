#pragma once
// The picture of a sender, filling a circle: looked up through the avatar look-up queue while
// `gravatarEnabled` is on and there is an address, nothing otherwise. The view that holds it draws
// the initials while `hasImage` is false. A look-up still under way when the address changes, the
// setting goes off or the item goes away is dropped, and its late answer changes nothing.

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

class AvatarLookupQueue;

class AvatarImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(bool gravatarEnabled READ gravatarEnabled WRITE setGravatarEnabled NOTIFY gravatarEnabledChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY hasImageChanged)
    // A look-up has answered for the current address since the setting was last found on.
    Q_PROPERTY(bool didResolve READ didResolve NOTIFY didResolveChanged)

public:
    explicit AvatarImage(QQuickItem *parent = nullptr);
    ~AvatarImage() override;

    QString address() const { return m_address; }
    void setAddress(const QString &address);
    bool gravatarEnabled() const { return m_gravatarEnabled; }
    void setGravatarEnabled(bool on);
    bool hasImage() const { return !m_image.isNull(); }
    bool didResolve() const { return m_didResolve; }

    void paint(QPainter *painter) override;

signals:
    void addressChanged();
    void gravatarEnabledChanged();
    void hasImageChanged();
    void didResolveChanged();

protected:
    void componentComplete() override;

private:
    void resolve();
    void dropLookup();
    void setImage(const QImage &image);
    void setDidResolve(bool on);

    QString m_address;
    bool m_gravatarEnabled = false;
    bool m_didResolve = false;
    QImage m_image;
    QPointer<AvatarLookupQueue> m_queue; // the queue of the look-up under way
    quint64 m_ticket = 0; // the look-up under way, 0 for none
};

} // namespace tavrin
