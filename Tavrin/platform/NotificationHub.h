#pragma once
// The application's notification centre: named notifications with an optional user-info map.
// Observers run on the thread of their context object (the main thread for the window and the
// sync monitor); a post from another thread is queued to the hub's own thread.

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <utility>

namespace tavrin {

class NotificationHub : public QObject {
    Q_OBJECT
public:
    explicit NotificationHub(QObject *parent = nullptr);

    // The process-wide hub, made on first use; first use must be on the main thread.
    static NotificationHub &defaultHub();

    // Delivers `name` to its observers: at once on the hub's thread, queued from any other.
    void post(const QString &name, const QVariantMap &userInfo = {});

    // Calls `handler(userInfo)` for every later post of `name`, on `context`'s thread, for as long
    // as `context` lives. The returned connection is the registration token.
    template<typename Handler>
    QMetaObject::Connection observe(const QString &name, const QObject *context, Handler handler)
    {
        return connect(this, &NotificationHub::posted, context,
                       [name, handler = std::move(handler)](const QString &posted, const QVariantMap &info) {
                           if (posted == name)
                               handler(info);
                       });
    }
    static void removeObserver(const QMetaObject::Connection &token) { QObject::disconnect(token); }

signals:
    void posted(const QString &name, const QVariantMap &userInfo);
};

} // namespace tavrin
