#pragma once
// Long work, and work that waits for other work, on a thread of its own.
//
//   whenFinished(runOnOwnThread([] { return importLibrary(...); }), this, [this](auto r) { ... });
//
// The global thread pool has as many threads as the machine has processors, one or two on many
// machines: it is for short work that never waits for other work. A task that runs for seconds
// there (an import, the start-up's read of the store) holds a place that the window's short tasks
// queue behind, and one that waits for work queued on the same pool may wait for ever. Such work
// runs here instead: every job starts at once on a thread of its own (idle threads are kept a while
// and reused), whatever the number of processors.

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

class QThreadPool;

namespace tavrin {

// The threads of runOnOwnThread(): a job never waits for a place.
QThreadPool &ownThreads();

template <typename Job> auto runOnOwnThread(Job &&job)
{
    return QtConcurrent::run(&ownThreads(), std::forward<Job>(job));
}

} // namespace tavrin
