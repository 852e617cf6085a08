/*
 * Rations avatar look-ups. request queues a ticketed entry, and pump starts waiting entries newest
 * first while fewer than m_maxRunning run. Each started look-up holds a slot keyed by its ticket
 * until its future finishes. deliver then frees the slot and runs the callback unless the ticket
 * was cancelled or the receiver is gone, and pump refills the slot.
 */
#include "message/AvatarLookupQueue.h"

#include "platform/FutureWatch.h"

#include "services/GravatarService.h"

#include <QCoreApplication>

#include <algorithm>

namespace tavrin {

namespace {
QPointer<AvatarLookupQueue> g_installed;
} // namespace

AvatarLookupQueue::AvatarLookupQueue(Lookup lookup, int maxRunning, QObject *parent)
    : QObject(parent)
    , m_lookup(lookup ? std::move(lookup)
                      : Lookup([](const QString &address) { return GravatarService::shared().avatar(address); }))
    , m_maxRunning(std::max(1, maxRunning))
{
}

AvatarLookupQueue &AvatarLookupQueue::shared()
{
    // Being a QPointer, a deleted installed queue reads as null and the default is used instead.
    if (g_installed)
        return *g_installed;
    static QPointer<AvatarLookupQueue> standard;
    // The default is parented to the application object; if it was destroyed, a new one is made.
    if (!standard)
        standard = new AvatarLookupQueue({}, 4, QCoreApplication::instance());
    return *standard;
}

void AvatarLookupQueue::setShared(AvatarLookupQueue *queue)
{
    g_installed = queue;
}

quint64 AvatarLookupQueue::request(const QString &address, QObject *receiver, Done done)
{
    const quint64 ticket = m_nextTicket++;
    m_waiting.push_back(Request {ticket, address, receiver, std::move(done)});
    pump();
    return ticket;
}

void AvatarLookupQueue::cancel(quint64 ticket)
{
    const auto waiting
        = std::find_if(m_waiting.begin(), m_waiting.end(), [&](const Request &r) { return r.ticket == ticket; });
    if (waiting != m_waiting.end()) {
        m_waiting.erase(waiting);
        return;
    }
    const auto running = m_running.find(ticket);
    // A running look-up cannot be stopped, so it is only marked; deliver then drops its answer.
    if (running != m_running.end())
        *running = true;
}

void AvatarLookupQueue::deliver(const Request &request, const QImage &image)
{
    // take both frees the running slot and reads the cancel mark; a ticket never inserted
    // (answered at once) reads false.
    if (m_running.take(request.ticket))
        return; // cancelled while it ran
    if (request.receiver && request.done)
        request.done(image);
}

void AvatarLookupQueue::pump()
{
    while (m_running.size() < m_maxRunning && !m_waiting.empty()) {
        Request request = std::move(m_waiting.back());
        m_waiting.pop_back();
        // A destroyed receiver's entry is skipped without starting a look-up or counting it.
        if (!request.receiver)
            continue;
        ++m_started;
        QFuture<QImage> future = m_lookup(request.address);
        if (future.isFinished()) {
            // Answered from memory: no slot taken.
            deliver(request, future.isValid() && future.resultCount() > 0 ? future.result() : QImage());
            continue;
        }
        m_running.insert(request.ticket, false);
        whenFinished(
            future, this,
            [this, request](QImage image) {
                deliver(request, std::move(image));
                pump();
            },
            [this, request] {
                deliver(request, QImage());
                pump();
            });
    }
}

} // namespace tavrin
