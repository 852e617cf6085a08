/*
 * Posts reach observers through the one posted signal, emitted directly on the hub's thread or
 * queued there from any other.
 */
#include "platform/NotificationHub.h"

#include <QThread>

namespace tavrin {

NotificationHub::NotificationHub(QObject *parent) : QObject(parent) {}

NotificationHub &NotificationHub::defaultHub()
{
    static NotificationHub *hub = new NotificationHub; // lives for the whole process
    return *hub;
}

void NotificationHub::post(const QString &name, const QVariantMap &userInfo)
{
    if (QThread::currentThread() == thread()) {
        emit posted(name, userInfo);
        return;
    }
    // The lambda copies name and map, so they outlive the caller's arguments.
    QMetaObject::invokeMethod(this, [this, name, userInfo] { emit posted(name, userInfo); }, Qt::QueuedConnection);
}

} // namespace tavrin
