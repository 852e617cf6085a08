#include "platform/CloudMirror.h"

namespace tavrin {

CloudMirror::CloudMirror(NotificationHub &hub, QObject *parent) : QObject(parent), m_hub(hub) {}

CloudMirror::~CloudMirror() = default;

void CloudMirror::report(const CloudMirrorEvent &event)
{
    m_hub.post(eventChangedNotification, {{eventKey, QVariant::fromValue(event)}});
}

Failure UnconfiguredCloudMirror::notConfigured()
{
    //% "No sync folder is configured, so this device does not sync its data with other devices."
    //: Sync status while no sync folder is set up (after "iCloud sync error:")
    return Failure::of(QT_TRID_NOOP("sync_folder_not_configured"));
}

void UnconfiguredCloudMirror::start()
{
    // Queued, so that observers registered right after the store opened see both events.
    QMetaObject::invokeMethod(
        this,
        [this] {
            report({CloudMirrorEvent::Type::Setup, std::nullopt, std::nullopt});
            report({CloudMirrorEvent::Type::Setup, QDateTime::currentDateTimeUtc(), notConfigured()});
        },
        Qt::QueuedConnection);
}

void FailedCloudMirror::start()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            report({CloudMirrorEvent::Type::Setup, std::nullopt, std::nullopt});
            report({CloudMirrorEvent::Type::Setup, QDateTime::currentDateTimeUtc(), m_why});
        },
        Qt::QueuedConnection);
}

} // namespace tavrin
