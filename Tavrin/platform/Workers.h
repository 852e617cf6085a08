#pragma once
// Work on threads other than the window's, by kind. Each kind has a place of its own and runs at
// the priority of its kind, chosen here where the work is queued:
//
//   whenFinished(runOnWorker([] { return filter(); }), this, [this](auto result) { ... });
//   whenFinished(runLongWork([] { return writeExport(); }), this, [this](auto result) { ... });
//
// - Short work (runOnWorker) runs on the global thread pool, at the window's priority: filtering,
//   search preparation, row text, HTML preparation, building the list after an edit, freeing large
//   lists. The pool has as many threads as the machine has processors, one or two on many
//   machines: a task there computes and never waits, so the window's next task never waits long
//   for a place.
// - Long work (runLongWork) runs on a pool of its own, below the window: writing an export,
//   building an in-memory index, merging an import into the list, reading the store at length
//   (system-search items). A long task may take seconds and may wait for a read of the store or
//   for parts of its own, but never for another task of its pool; the window's short work never
//   queues behind it.
// - Work that waits for other work (runOnOwnThread): a thread of its own per job, below the
//   window, so that every job starts at once whatever the number of processors (idle threads are
//   kept a while and reused): the start-up's read of the store and an import, which wait for parts
//   of their own and for the store's writer.
// - Queues of one (SerialQueue) and the pools of a single owner (the store's readers, the folder
//   mirror) name their priority where they are made (runOnPool).
//
// A thread runs below the window once a job of a background kind ran on it, and stays there: so
// each pool holds work of one priority only. Threads a job starts (foundation/Parallel.h) take its
// priority with them.
//
// What a task takes and gives back crosses threads inside Qt, whose locks a ThreadSanitizer build
// does not see (Qt is not built with it): these functions, whenFinished() and SerialQueue mark the
// hand-overs for it (handOver(), takeOver()), so that it reports only what really races. Other
// builds compile the marks to nothing.

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <thread>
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
// Reading the result of a future still running looks for Qt's global pool (to run the job there
// instead of waiting), which goes with the application object: a job that ends after it (one of
// a queue that outlives the application) hands its result over with the shared mark.
template <typename T> const void *handOverMarkOf(const QFuture<T> &future)
{
    if constexpr (std::is_void_v<T>)
        return &resultlessMark;
    else if (future.resultCount() == 0 || (future.isRunning() && !QCoreApplication::instance()))
        return &resultlessMark;
    else
        return static_cast<const void *>(&*future.constBegin());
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

// How a thread's work stands against the window's when both want a processor.
enum class Priority {
    // As the window's thread.
    Window,
    // Gives way to the window's thread: the store's work, long work, work that waits.
    Background,
    // Gives way to background work too: work that only reads ahead for it (an archive read ahead
    // of its storing, which is the slower step and would otherwise wait for a processor behind it).
    BehindBackground,
};

// Runs the calling thread at `priority` from now on, unless it already runs lower (a thread never
// comes back up); never the window's own thread. Called where a kind's threads take a job (the
// functions below, SerialQueue), nowhere else. A hint: failing costs nothing, and systems without
// a niceness per thread ignore it.
void runThisThreadAt(Priority priority);

// The threads of runOnOwnThread(): a job never waits for a place.
QThreadPool &ownThreads();
// The pool of runLongWork(): as many threads as processors, at least two.
QThreadPool &longWork();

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

// `job`, run at `priority` on whichever thread runs it.
template <typename Job> auto atPriority(Priority priority, Job &&job)
{
    return [priority, job = std::forward<Job>(job)]() mutable -> std::invoke_result_t<std::decay_t<Job> &> {
        runThisThreadAt(priority);
        return job();
    };
}

// Runs `job` on `pool`, whose threads all run at `priority`; its future carries the job's result.
// A job always runs on the pool: waiting for its future never runs it on the waiting thread.
template <typename Job> auto runOnPool(QThreadPool *pool, Priority priority, Job &&job)
{
    auto [future, run] = promised(atPriority(priority, std::forward<Job>(job)));
    pool->start(std::move(run));
    return future;
}

// Runs `job` on one of the application's pools, unless the application is ending: then the job is
// dropped where it was asked for and its future is cancelled.
template <typename Job> auto runUnlessEnding(QThreadPool &pool, Priority priority, Job &&job)
{
    auto [future, run] = promised(atPriority(priority, std::forward<Job>(job)));
    (void)startUnlessEnding(pool, run);
    return future;
}

// Short work that never waits for other work, on the global thread pool.
template <typename Job> auto runOnWorker(Job &&job)
{
    return runUnlessEnding(*QThreadPool::globalInstance(), Priority::Window, std::forward<Job>(job));
}

// Long work, which may wait for a read of the store but never for another long task, on the pool
// of long work.
template <typename Job> auto runLongWork(Job &&job)
{
    return runUnlessEnding(longWork(), Priority::Background, std::forward<Job>(job));
}

// Work that waits for other work (parts of its own, another queue), on a thread of its own.
template <typename Job> auto runOnOwnThread(Job &&job)
{
    return runUnlessEnding(ownThreads(), Priority::Background, std::forward<Job>(job));
}

// A thread of its own for a part of a job, at `priority`, joined by whoever starts it (the reading
// of an archive beside its storing).
template <typename Work> std::thread threadAt(Priority priority, Work &&work)
{
    return std::thread(atPriority(priority, std::forward<Work>(work)));
}

} // namespace tavrin
