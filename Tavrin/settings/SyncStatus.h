#pragma once
// The sync monitor's state as the cloud-sync settings show it: the phase with its symbol, colour
// and title, and the detail line under it (the last sync, or a note while the first is awaited).
// Follows the monitor live; never changes it.

#include "storage/iCloudSyncMonitor.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavrin {

class SyncStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(QString phaseIcon READ phaseIcon NOTIFY changed)
    Q_PROPERTY(QColor phaseColor READ phaseColor NOTIFY changed)
    Q_PROPERTY(QString phaseTitle READ phaseTitle NOTIFY changed)
    // Empty when the row shows the title alone.
    Q_PROPERTY(QString statusDetail READ statusDetail NOTIFY changed)

public:
    enum Phase { Idle, Setup, Importing, Exporting, Completed, Failed };
    Q_ENUM(Phase)

    // What one phase looks like: a symbol, the name of its system colour ("blue", "green",
    // "red") and its title.
    struct Look {
        QString symbol;
        QString colorName;
        QString title;
        friend bool operator==(const Look &, const Look &) = default;
    };
    static Look look(const iCloudSyncMonitor::Phase &phase);
    static QString detail(const iCloudSyncMonitor::Phase &phase, const std::optional<QDateTime> &lastImport);
    // The system colour of that name (blue, green, red, orange).
    Q_INVOKABLE static QColor systemColor(const QString &name);

    // Over the default monitor: the process's shared one unless another was set.
    explicit SyncStatus(QObject *parent = nullptr);
    SyncStatus(iCloudSyncMonitor &monitor, QObject *parent = nullptr);
    // The monitor every SyncStatus made from QML follows (tests, the gallery); null: the shared one.
    static void setDefaultMonitor(iCloudSyncMonitor *monitor);

    Phase phase() const { return Phase(currentPhase().kind); }
    QString phaseIcon() const { return look(currentPhase()).symbol; }
    QColor phaseColor() const { return systemColor(look(currentPhase()).colorName); }
    QString phaseTitle() const { return look(currentPhase()).title; }
    QString statusDetail() const;

signals:
    void changed();

private:
    iCloudSyncMonitor::Phase currentPhase() const
    {
        return m_monitor ? m_monitor->phase() : iCloudSyncMonitor::Phase();
    }
    QPointer<iCloudSyncMonitor> m_monitor;
};

} // namespace tavrin
