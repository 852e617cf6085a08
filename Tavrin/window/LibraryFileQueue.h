#pragma once
// The one queue on which the library folder's files are copied, renamed and deleted: its jobs run
// one at a time, in the order they were queued, on a thread of their own, so the window stays
// responsive while a large archive is copied and no two jobs touch the folder at once. A job only
// works on files (through a LibraryStore it was given); it reads no window state. Receive its
// result on the window's thread with whenFinished (platform/FutureWatch.h).

#include "platform/SerialQueue.h"

#include <QFuture>

#include <atomic>
#include <type_traits>
#include <utility>

namespace tavrin {

class LibraryFileQueue {
public:
    LibraryFileQueue();
    ~LibraryFileQueue();
    LibraryFileQueue(const LibraryFileQueue &) = delete;
    LibraryFileQueue &operator=(const LibraryFileQueue &) = delete;

    // The queue of this process, which every window's library operations share.
    static LibraryFileQueue &shared();

    // Queues `job` (a callable without arguments); its future carries the job's result.
    template <typename Job> QFuture<std::invoke_result_t<std::decay_t<Job>>> enqueue(Job &&job)
    {
        return m_queue.enqueue(std::forward<Job>(job));
    }

    // Blocks until every queued job has run (tests, shutdown).
    void waitForDone();

    // Quitting: long jobs (a copy) stop at their next step, leaving what they began noted for the
    // next start. A job given `stopping()` looks at it.
    void stop() { m_stopping = true; }
    const std::atomic<bool> &stopping() const { return m_stopping; }

private:
    std::atomic<bool> m_stopping = false;
    SerialQueue m_queue {QStringLiteral("LibraryFiles")};
};

} // namespace tavrin
