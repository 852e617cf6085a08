/*
 * Turns the cloud mirror's event notifications into a sync phase, a last-import time and a setup
 * notice, and emits a separate signal for each change. start hooks handleEvent to the hub once.
 * handleEvent reads the event from the user info, records a failure if there is one, and otherwise
 * sets the phase by event type; a finished import also stores its end date and posts
 * importDidComplete. The constructor reads that stored time back, so it survives restarts.
 */
#include "storage/iCloudSyncMonitor.h"

#include "platform/CloudMirror.h"
#include "platform/StandardSettings.h"
#include "platform/Translations.h"

#include <QThread>

namespace tavrin {

iCloudSyncMonitor::iCloudSyncMonitor(SettingsStore &settings, NotificationHub &hub, QObject *parent)
    : QObject(parent), m_logger(std::string(log::kSubsystem), "iCloudSync"), m_settings(settings), m_hub(hub)
{
    // Stored as seconds since the epoch; zero or no value leaves the time empty. For example, 1.5
    // becomes 1500 ms.
    const double seconds = m_settings.doubleValue(lastSuccessfulSyncKey, 0);
    if (seconds > 0)
        m_lastSuccessfulImport = QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000.0), Qt::UTC);
}

iCloudSyncMonitor &iCloudSyncMonitor::shared()
{
    // Never deleted, so it lives as long as the process.
    static iCloudSyncMonitor *monitor = new iCloudSyncMonitor(standardSettings(), NotificationHub::defaultHub());
    return *monitor;
}

void iCloudSyncMonitor::start()
{
    // A held token means the observer is already registered.
    if (m_observerToken)
        return;
    // The connection's context is the monitor: once it is gone, events reach nobody.
    m_observerToken = m_hub.observe(CloudMirror::eventChangedNotification, this,
                                    [this](const QVariantMap &userInfo) { handleEvent(userInfo); });
    emit observerTokenChanged();
    m_logger.debug("iCloudSyncMonitor iniciado");
}

void iCloudSyncMonitor::handleEvent(const QVariantMap &userInfo)
{
    Q_ASSERT(QThread::currentThread() == thread());
    const auto found = userInfo.constFind(CloudMirror::eventKey);
    // A missing key or a value of another type is ignored.
    if (found == userInfo.constEnd() || found->metaType() != QMetaType::fromType<CloudMirrorEvent>())
        return;
    const auto event = found->value<CloudMirrorEvent>();

    // A failure wins over the event type and leaves the notice and the import time as they were.
    if (event.failure) {
        setPhase(Phase::failed(*event.failure));
        m_logger.error("Evento CloudKit con error: %s", {Translations::english(*event.failure)});
        return;
    }

    const bool ended = event.endDate.has_value();
    switch (event.type) {
    case CloudMirrorEvent::Type::Setup:
        setPhase({ended ? Phase::Completed : Phase::Setup, {}});
        // The notice is taken only from an ended setup, and the signal fires only when it really
        // differs.
        if (ended && m_notice != event.notice) {
            m_notice = event.notice;
            emit noticeChanged();
        }
        break;
    case CloudMirrorEvent::Type::Import:
        if (!ended) {
            // The waiting count takes part in equality, so a new count alone emits phaseChanged.
            setPhase({Phase::Importing, {}, event.waitingFiles});
            break;
        }
        setPhase({Phase::Completed, {}});
        // The phase is already Completed before the time is saved and importDidComplete is posted.
        setLastSuccessfulImport(*event.endDate);
        m_hub.post(importDidComplete);
        m_logger.info("Import desde iCloud completado");
        break;
    case CloudMirrorEvent::Type::Export:
        setPhase({ended ? Phase::Completed : Phase::Exporting, {}});
        break;
    }
}

void iCloudSyncMonitor::setPhase(const Phase &phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit phaseChanged();
}

void iCloudSyncMonitor::setLastSuccessfulImport(const QDateTime &date)
{
    m_lastSuccessfulImport = date;
    // Milliseconds back to seconds, for example 1500 becomes 1.5, matching the constructor's read.
    m_settings.setValue(lastSuccessfulSyncKey, double(date.toMSecsSinceEpoch()) / 1000.0);
    emit lastSuccessfulImportChanged();
}

} // namespace tavrin
