#pragma once
// Mirroring of the store between devices. A mirror reports its work as events (setup, import,
// export; an end date once the step has finished; an error when it failed), each posted on the
// notification hub as `CloudMirror::eventChangedNotification` with the event under `eventKey`,
// always on the hub's (main) thread.

#include "foundation/Failure.h"
#include "platform/NotificationHub.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

namespace tavrin {

struct CloudMirrorEvent {
    enum class Type { Setup, Import, Export };
    Type type = Type::Setup;
    std::optional<QDateTime> endDate;           // none while the step runs
    std::optional<Failure> failure; // set when the step failed, for the interface to say
    // For an import that runs: how many files of other devices it waits for (a sync tool still
    // bringing them, whole); 0 when it waits for none.
    int waitingFiles = 0;
    // For a setup that ended well: what it says besides (the bookkeeping was made anew).
    std::optional<Failure> notice;
};

class CloudMirror : public QObject {
    Q_OBJECT
public:
    static inline const QString eventChangedNotification = QStringLiteral("CloudMirror.eventChanged");
    static inline const QString eventKey = QStringLiteral("event");

    explicit CloudMirror(NotificationHub &hub, QObject *parent = nullptr);
    ~CloudMirror() override;

    // Begins mirroring; called by the store container once the store is open.
    virtual void start() = 0;

protected:
    // Posts `event` on the hub, from the hub's thread.
    void report(const CloudMirrorEvent &event);

private:
    NotificationHub &m_hub;
};

// The mirror while no sync folder is configured: the store works locally, and the setup step ends
// at once with an error saying why nothing is synced.
class UnconfiguredCloudMirror : public CloudMirror {
    Q_OBJECT
public:
    // The setup's failure: no sync folder is configured.
    static Failure notConfigured();
    using CloudMirror::CloudMirror;
    void start() override;
};

// The mirror of a store opened without the sync that its settings ask for, because the sync could
// not be set up: the store works locally, and the setup ends at once with that failure, so that the
// interface says why nothing is synced (the setting stays as the user left it).
class FailedCloudMirror : public CloudMirror {
    Q_OBJECT
public:
    FailedCloudMirror(NotificationHub &hub, Failure why)
        : CloudMirror(hub)
        , m_why(std::move(why))
    {
    }
    void start() override;

private:
    Failure m_why;
};

// A mirror that tests drive: each `send` reports one event.
class ManualCloudMirror : public CloudMirror {
    Q_OBJECT
public:
    using CloudMirror::CloudMirror;
    void start() override {}
    void send(const CloudMirrorEvent &event) { report(event); }
};

} // namespace tavrin

Q_DECLARE_METATYPE(tavrin::CloudMirrorEvent)
