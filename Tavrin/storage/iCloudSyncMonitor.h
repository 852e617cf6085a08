#pragma once
// Follows the events of the store's cloud mirror: turns them into a sync phase for the sync
// settings, remembers when the last cloud import finished ("lastSuccessfulSync"), and announces
// every finished import as `importDidComplete` on the notification hub.

#include "foundation/Failure.h"
#include "foundation/Log.h"
#include "platform/NotificationHub.h"
#include "platform/SettingsStore.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

namespace tavrin {

class iCloudSyncMonitor : public QObject {
    Q_OBJECT
public:
    struct Phase {
        enum Kind { Idle, Setup, Importing, Exporting, Completed, Failed };
        Kind kind = Idle;
        Failure failure; // what failed, for Failed only
        int waitingFiles = 0; // for Importing only: files of other devices still on their way

        static Phase failed(Failure failure) { return {Failed, std::move(failure)}; }
        friend bool operator==(const Phase &a, const Phase &b)
        {
            return a.kind == b.kind && (a.kind != Failed || a.failure == b.failure)
                && (a.kind != Importing || a.waitingFiles == b.waitingFiles);
        }
    };

    static inline const QString importDidComplete = QStringLiteral("iCloudSyncMonitor.importDidComplete");
    static inline const QString lastSuccessfulSyncKey = QStringLiteral("lastSuccessfulSync");

    iCloudSyncMonitor(SettingsStore &settings, NotificationHub &hub, QObject *parent = nullptr);

    // The one instance, over the standard settings and the default hub, made on first use.
    static iCloudSyncMonitor &shared();

    // Registers the event observer once; later calls do nothing.
    void start();
    // Maps one mirror event notification (its user info) onto the phase and the import bookkeeping.
    void handleEvent(const QVariantMap &userInfo);

    const Phase &phase() const { return m_phase; }
    const std::optional<QDateTime> &lastSuccessfulImport() const { return m_lastSuccessfulImport; }
    // What the last setup said besides its outcome (a bookkeeping made anew); kept until the next
    // setup says otherwise.
    const std::optional<Failure> &notice() const { return m_notice; }
    bool isObserving() const { return m_observerToken.has_value(); }

signals:
    void phaseChanged();
    void lastSuccessfulImportChanged();
    void noticeChanged();
    void observerTokenChanged();

private:
    void setPhase(const Phase &phase);
    void setLastSuccessfulImport(const QDateTime &date);

    Phase m_phase;
    std::optional<QDateTime> m_lastSuccessfulImport;
    std::optional<Failure> m_notice;
    log::Logger m_logger;
    std::optional<QMetaObject::Connection> m_observerToken;
    SettingsStore &m_settings;
    NotificationHub &m_hub;
};

} // namespace tavrin
