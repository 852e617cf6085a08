#pragma once
// Work on threads other than the window's.
//
//   whenFinished(runOnWorker([] { return compute(); }), this, [this](auto result) { ... });
//
// Short work that never waits for other work runs on the global thread pool (runOnWorker). It has
// as many threads as the machine has processors, one or two on many machines: a task that runs for
// seconds there (an import, the start-up's read of the store) holds a place that the window's short
// tasks queue behind, and one that waits for work queued on the same pool may wait for ever. Such
// work runs on a thread of its own (runOnOwnThread): every job starts at once, whatever the number
// of processors (idle threads are kept a while and reused).
//
// What a task takes and gives back crosses threads inside Qt, whose locks a ThreadSanitizer build
// does not see (Qt is not built with it): these functions, whenFinished() and SerialQueue mark the
// hand-overs for it (handOver(), takeOver()), so that it reports only what really races. Other
// builds compile the marks to nothing.

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TAVRIN_THREAD_SANITIZER 1
extern "C" void __tsan_acquire(void *address);
extern "C" void __tsan_release(void *address);
#endif
#endif

namespace tavrin {

// Each hand-over has a mark of its own (the address of what is handed over: a job, a future's
// results, a posted call), so that two unrelated hand-overs never hide a race between them.
#ifdef TAVRIN_THREAD_SANITIZER
// What this thread wrote so far is seen by the thread that takes over `mark` after it.
inline void handOver(const void *mark)
{
    __tsan_release(const_cast<void *>(mark));
}
// What threads that handed `mark` over wrote before is seen by this one.
inline void takeOver(const void *mark)
{
    __tsan_acquire(const_cast<void *>(mark));
}
#else
inline void handOver(const void *)
{
}
inline void takeOver(const void *)
{
}
#endif

// The mark of a future's result: where the result is kept, the same for every copy of the future
// and for its promise. A future without a result (of nothing, or cancelled) shares one mark.
inline char resultlessMark;
template <typename T> const void *handOverMarkOf(const QFuture<T> &future)
{
    if constexpr (std::is_void_v<T>)
        return &resultlessMark;
    else
        return future.resultCount() > 0 ? static_cast<const void *>(&*future.constBegin()) : &resultlessMark;
}

// Jobs asked for and result handlers still to run, in the whole process: a test waits until there
// are none (and the events they posted have been handled) instead of for a number of turns.
int pendingWork();
// Counts as pending work while it lives.
class PendingWork {
public:
    PendingWork();
    ~PendingWork();
    PendingWork(const PendingWork &) = delete;
    PendingWork &operator=(const PendingWork &) = delete;
};

// The threads of runOnOwnThread(): a job never waits for a place.
QThreadPool &ownThreads();

// Starts `run` on `pool` unless the application is ending (its object is being destroyed, and the
// pools with it): then nothing new starts, `run` is left as it was and false is returned. What a
// job that is not started holds is let go on the calling thread, and its future is cancelled.
bool startUnlessEnding(QThreadPool &pool, std::function<void()> &run);

// `job` made ready to run once, on whichever thread runs it, and the future that carries its
// result. What the job takes and gives back is marked as handed over; the job itself goes once it
// has run, before its future finishes.
template <typename Job> auto promised(Job &&job)
{
    using Out = std::invoke_result_t<std::decay_t<Job> &>;
    auto promise = std::make_shared<QPromise<Out>>();
    // Started at once: a future not started counts as finished to those who wait for it.
    promise->start();
    // Held in a shared slot (a std::function is copied) and let go where it runs, once run.
    auto slot = std::make_shared<std::optional<std::decay_t<Job>>>(std::forward<Job>(job));
    // Pending until the job has run and its result is handed on, or until it is dropped unrun.
    auto pending = std::make_shared<PendingWork>();
    std::function<void()> run = [promise, slot, pending] {
        takeOver(slot.get());
        if constexpr (std::is_void_v<Out>)
            (**slot)();
        else
            promise->addResult((**slot)());
        slot->reset();
        handOver(handOverMarkOf(promise->future())); // to whoever takes the result
        promise->finish();
    };
    handOver(slot.get()); // once all that the job takes is written
    return std::pair {promise->future(), std::move(run)};
}

// Runs `job` on `pool`; its future carries the job's result. A job always runs on the pool:
// waiting for its future never runs it on the waiting thread.
template <typename Job> auto runOnPool(QThreadPool *pool, Job &&job)
{
    auto [future, run] = promised(std::forward<Job>(job));
    pool->start(std::move(run));
    return future;
}

// Runs `job` on one of the application's pools, unless the application is ending: then the job is
// dropped where it was asked for and its future is cancelled.
template <typename Job> auto runUnlessEnding(QThreadPool &pool, Job &&job)
{
    auto [future, run] = promised(std::forward<Job>(job));
    (void)startUnlessEnding(pool, run);
    return future;
}

// Short work that never waits for other work, on the global thread pool.
template <typename Job> auto runOnWorker(Job &&job)
{
    return runUnlessEnding(*QThreadPool::globalInstance(), std::forward<Job>(job));
}

// Long work, and work that waits for other work, on a thread of its own.
template <typename Job> auto runOnOwnThread(Job &&job)
{
    return runUnlessEnding(ownThreads(), std::forward<Job>(job));
}

} // namespace tavrin
