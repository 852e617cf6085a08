#include "platform/Workers.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#ifdef __linux__
#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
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

// A pool of the application's with `threads` threads; the application waits for the jobs still
// running when it ends, as it does for the global pool's, and the pool itself stays (a job may
// still be queued from a static's destructor).
QThreadPool *made(const QString &name, int threads, void (*waitAtEnd)())
{
    auto *pool = new QThreadPool;
    pool->setObjectName(name);
    pool->setMaxThreadCount(threads);
    qAddPostRoutine(waitAtEnd);
    return pool;
}

// How many nice levels below the window's thread each priority runs (Linux keeps a niceness per
// thread, and the threads a thread starts inherit it): the window's thread, woken to draw, then
// goes before the thread instead of waiting for a processor it holds.
int levelsBelowTheWindow(Priority priority)
{
    switch (priority) {
    case Priority::Window:
        return 0;
    case Priority::Background:
        return 5;
    case Priority::BehindBackground:
        return 10;
    }
    return 0;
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

void runThisThreadAt(Priority priority)
{
    const int levels = levelsBelowTheWindow(priority);
    // How far this thread was lowered already (a thread started by one that was lowered starts as
    // low as its maker, which the system's own values show).
    thread_local int lowered = 0;
    if (levels <= lowered)
        return;
    // Never the window's own thread, should a job of another kind ever run there.
    if (QCoreApplication *app = QCoreApplication::instance(); app && QThread::currentThread() == app->thread())
        return;
    lowered = levels;
#ifdef __linux__
    const auto thread = id_t(::syscall(SYS_gettid));
    errno = 0;
    const int window = ::getpriority(PRIO_PROCESS, id_t(::getpid()));
    const int now = ::getpriority(PRIO_PROCESS, thread);
    if (errno == 0 && now < window + levels)
        (void)::setpriority(PRIO_PROCESS, thread, std::min(window + levels, 19));
#endif
}

QThreadPool &ownThreads()
{
    static QThreadPool *const pool
        = made(QStringLiteral("OwnThreads"), std::numeric_limits<int>::max(), [] { ownThreads().waitForDone(); });
    return *pool;
}

QThreadPool &longWork()
{
    static QThreadPool *const pool
        = made(QStringLiteral("LongWork"), std::max(2, QThread::idealThreadCount()), [] { longWork().waitForDone(); });
    return *pool;
}

} // namespace tavrin
