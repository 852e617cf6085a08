#pragma once
// Jobs that run one at a time, in the order they were queued, on one thread of their own.
//
//   whenFinished(queue.enqueue([] { return work(); }), this, [this](auto result) { ... });
//
// A job always runs on the queue's thread, never on a thread that waits for its future: what the
// queue's thread owns (a store connection, say) is never used from two threads at once.
// The queue ends once every job queued has run.

#include "platform/Workers.h"

#include <QFuture>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace tavrin {

class SerialQueue {
public:
    // `name` names the thread (seen in a debugger and in `top -H`); its jobs run at `priority`.
    explicit SerialQueue(QString name, Priority priority = Priority::Window);
    ~SerialQueue();
    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    // Queues `job` (a callable without arguments); its future carries the job's result.
    template <typename Job> QFuture<std::invoke_result_t<std::decay_t<Job> &>> enqueue(Job &&job)
    {
        auto [future, run] = promised(std::forward<Job>(job));
        post(std::move(run));
        return future;
    }

    // Blocks until every job queued so far has run (tests, shutdown).
    void waitForDone();

private:
    void post(std::function<void()> job);
    void run(const QString &name, Priority priority);

    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_running = false;
    bool m_closing = false;
    std::thread m_thread;
};

} // namespace tavrin
