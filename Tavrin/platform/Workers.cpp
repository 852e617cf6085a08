#include "platform/Workers.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>
#include <limits>
#include <mutex>
#include <shared_mutex>

namespace tavrin {

namespace {

// Whether the application's pools still take work. Starting a job holds the lock shared; the end
// of the application takes it alone once, so no job starts on a pool that is being torn down (a
// value let go late, on any thread, would otherwise start a job there to free it).
struct Gate {
    std::shared_mutex lock;
    bool ending = false;
};

Gate &gate()
{
    static Gate *const made = [] {
        auto *g = new Gate;
        qAddPostRoutine([] {
            std::unique_lock closing(gate().lock);
            gate().ending = true;
        });
        return g;
    }();
    return *made;
}

QThreadPool *made()
{
    auto *pool = new QThreadPool;
    pool->setObjectName(QStringLiteral("OwnThreads"));
    pool->setMaxThreadCount(std::numeric_limits<int>::max());
    // The application waits for the jobs still running when it ends, as it does for the global
    // pool's; the pool itself stays (a job may still be queued from a static's destructor).
    qAddPostRoutine([] { ownThreads().waitForDone(); });
    return pool;
}

} // namespace

namespace {
std::atomic<int> pendingCount {0};
} // namespace

int pendingWork()
{
    return pendingCount.load(std::memory_order_acquire);
}

PendingWork::PendingWork()
{
    pendingCount.fetch_add(1, std::memory_order_relaxed);
}

PendingWork::~PendingWork()
{
    pendingCount.fetch_sub(1, std::memory_order_release);
}

bool startUnlessEnding(QThreadPool &pool, std::function<void()> &run)
{
    Gate &g = gate();
    std::shared_lock open(g.lock);
    if (g.ending)
        return false;
    pool.start(std::move(run));
    return true;
}

QThreadPool &ownThreads()
{
    static QThreadPool *const pool = made();
    return *pool;
}

} // namespace tavrin
