#include "settings/SyncStatus.h"

#include "foundation/Date.h"
#include "platform/Translations.h"

#include <QCoreApplication>

namespace tavrin {

namespace {

iCloudSyncMonitor *&defaultMonitor()
{
    static iCloudSyncMonitor *monitor = nullptr;
    return monitor;
}

} // namespace

SyncStatus::Look SyncStatus::look(const iCloudSyncMonitor::Phase &phase)
{
    using Kind = iCloudSyncMonitor::Phase::Kind;
    switch (phase.kind) {
    case Kind::Idle:
        //% "iCloud sync is on"
        //: Idle phase title
        return {QStringLiteral("icloud"), QStringLiteral("blue"), qtTrId("icloud_phase_idle")};
    case Kind::Setup:
        //% "Preparing iCloud…"
        //: Setup phase title
        return {QStringLiteral("icloud.circle"), QStringLiteral("blue"), qtTrId("icloud_phase_setup")};
    case Kind::Importing:
        if (phase.waitingFiles > 0) {
            //% "Waiting for files still arriving from other devices (%@)…"
            //: Importing phase title while change files of other devices are not yet complete in the sync folder (the number of files)
            return {QStringLiteral("icloud.and.arrow.down"), QStringLiteral("blue"),
                Translations::filled(
                    qtTrId("icloud_phase_waiting_files"), {Translations::number(qint64(phase.waitingFiles))})};
        }
        //% "Downloading from iCloud…"
        //: Importing phase title
        return {QStringLiteral("icloud.and.arrow.down"), QStringLiteral("blue"), qtTrId("icloud_phase_importing")};
    case Kind::Exporting:
        //% "Uploading to iCloud…"
        //: Exporting phase title
        return {QStringLiteral("icloud.and.arrow.up"), QStringLiteral("blue"), qtTrId("icloud_phase_exporting")};
    case Kind::Completed:
        //% "iCloud sync is up to date"
        //: Completed phase title
        return {QStringLiteral("checkmark.icloud.fill"), QStringLiteral("green"), qtTrId("icloud_phase_completed")};
    case Kind::Failed:
        break;
    }
    //% "iCloud sync error: %@"
    //: Failed phase title
    return {QStringLiteral("exclamationmark.icloud.fill"), QStringLiteral("red"),
        Translations::filled(qtTrId("icloud_phase_failed"), {Translations::said(phase.failure)})};
}

QString SyncStatus::detail(const iCloudSyncMonitor::Phase &phase, const std::optional<QDateTime> &lastImport)
{
    if (lastImport) {
        const Date when {std::chrono::seconds(lastImport->toSecsSinceEpoch())};
        //% "Last sync: %@"
        //: Last successful iCloud sync
        return Translations::filled(qtTrId("icloud_last_sync_format"),
            {QString::fromStdString(date::format(when, date::Style::Medium, date::Style::Short))});
    }
    if (phase.kind == iCloudSyncMonitor::Phase::Idle) {
        //% "Waiting for the first sync to complete…"
        //: Initial sync placeholder
        return qtTrId("icloud_waiting_first_sync");
    }
    return {};
}

QColor SyncStatus::systemColor(const QString &name)
{
    if (name == QLatin1String("green"))
        return QColor(0x28, 0xa7, 0x45);
    if (name == QLatin1String("red"))
        return QColor(0xe0, 0x2f, 0x2f);
    if (name == QLatin1String("orange"))
        return QColor(0xf0, 0x8c, 0x00);
    return QColor(0x0a, 0x84, 0xff);
}

SyncStatus::SyncStatus(QObject *parent)
    : SyncStatus(defaultMonitor() ? *defaultMonitor() : iCloudSyncMonitor::shared(), parent)
{
}

SyncStatus::SyncStatus(iCloudSyncMonitor &monitor, QObject *parent)
    : QObject(parent)
    , m_monitor(&monitor)
{
    connect(&monitor, &iCloudSyncMonitor::phaseChanged, this, &SyncStatus::changed);
    connect(&monitor, &iCloudSyncMonitor::lastSuccessfulImportChanged, this, &SyncStatus::changed);
    connect(&monitor, &iCloudSyncMonitor::noticeChanged, this, &SyncStatus::changed);
}

void SyncStatus::setDefaultMonitor(iCloudSyncMonitor *monitor)
{
    defaultMonitor() = monitor;
}

QString SyncStatus::statusDetail() const
{
    QString out = detail(currentPhase(), m_monitor ? m_monitor->lastSuccessfulImport() : std::nullopt);
    if (m_monitor && m_monitor->notice()) {
        const QString notice = Translations::said(*m_monitor->notice());
        out = out.isEmpty() ? notice : notice + QLatin1Char('\n') + out;
    }
    return out;
}

} // namespace tavrin
