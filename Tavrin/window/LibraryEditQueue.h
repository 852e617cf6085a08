#pragma once
// Runs the library-folder work of renames and deletes (manifest reads and writes, file removal)
// on a worker thread, one job at a time, in the order they were queued. The jobs only touch the
// library folder through a LibraryStore value; their results come back through the futures.

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace tavrin {

class LibraryEditQueue {
public:
    LibraryEditQueue() { m_pool.setMaxThreadCount(1); }
    // Waits for the job under way and those still queued.
    ~LibraryEditQueue() { m_pool.waitForDone(); }
    LibraryEditQueue(const LibraryEditQueue &) = delete;
    LibraryEditQueue &operator=(const LibraryEditQueue &) = delete;

    template <typename Job> auto run(Job &&job) { return QtConcurrent::run(&m_pool, std::forward<Job>(job)); }

private:
    QThreadPool m_pool;
};

} // namespace tavrin
