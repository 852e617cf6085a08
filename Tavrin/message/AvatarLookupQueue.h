#pragma once
// Avatar look-ups, a few at a time. A list asks for the picture of every row it creates; most of
// those rows are gone again after a fast scroll, so requests wait here and only the newest waiting
// ones (the rows now on screen) start, at most `maxRunning` at once. A request cancelled before it
// started (its row went away) costs nothing. Use from the GUI thread.

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace tavrin {

class AvatarLookupQueue : public QObject {
    Q_OBJECT
public:
    using Lookup = std::function<QFuture<QImage>(const QString &address)>;
    using Done = std::function<void(const QImage &image)>;

    // Over `lookup` (empty: the shared avatar service's).
    explicit AvatarLookupQueue(Lookup lookup = {}, int maxRunning = 4, QObject *parent = nullptr);

    // The queue the avatar views use: over the shared avatar service, unless one was installed.
    static AvatarLookupQueue &shared();
    // Installs another (tests); null goes back to the default one. The caller keeps ownership.
    static void setShared(AvatarLookupQueue *queue);

    // Asks for the picture of `address`; `done` runs on this thread with the answer (a null image
    // for none), unless the ticket was cancelled first or `receiver` is gone. Returns the ticket.
    quint64 request(const QString &address, QObject *receiver, Done done);
    // Drops a waiting request, or forgets the answer of a running one.
    void cancel(quint64 ticket);

    int waitingCount() const { return int(m_waiting.size()); }
    int runningCount() const { return int(m_running.size()); }
    // Look-ups started since the queue was made.
    quint64 startedCount() const { return m_started; }

private:
    struct Request {
        quint64 ticket;
        QString address;
        QPointer<QObject> receiver;
        Done done;
    };
    void pump();
    void deliver(const Request &request, const QImage &image);

    Lookup m_lookup;
    int m_maxRunning;
    quint64 m_nextTicket = 1;
    quint64 m_started = 0;
    std::vector<Request> m_waiting; // oldest first; the newest starts first
    QHash<quint64, bool> m_running; // ticket -> cancelled while running
};

} // namespace tavrin
