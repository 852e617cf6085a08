#include "platform/Workers.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <limits>

namespace tavrin {

namespace {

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

QThreadPool &ownThreads()
{
    static QThreadPool *const pool = made();
    return *pool;
}

} // namespace tavrin
