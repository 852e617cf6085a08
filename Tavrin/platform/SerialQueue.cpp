/*
 * Runs posted jobs one by one on a single owned thread: post appends under the mutex and wakes the
 * thread, which pops and runs each job with the lock released, and the destructor lets the queue
 * drain before joining.
 */
#include "platform/SerialQueue.h"

#ifdef __linux__
#include <pthread.h>
#endif

namespace tavrin {

SerialQueue::SerialQueue(QString name, Priority priority)
    : m_thread([this, name = std::move(name), priority] { run(name, priority); })
{
}

SerialQueue::~SerialQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
        m_wake.notify_all();
    }
    m_thread.join();
}

void SerialQueue::post(std::function<void()> job)
{
    std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_wake.notify_one();
}

void SerialQueue::waitForDone()
{
    std::unique_lock lock(m_mutex);
    // m_running covers the gap after a job is popped, when the queue is already empty but the job
    // has not finished.
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_running; });
}

void SerialQueue::run(const QString &name, Priority priority)
{
    runThisThreadAt(priority);
#ifdef __linux__
    (void)pthread_setname_np(pthread_self(), name.left(15).toUtf8().constData());
#else
    (void)name;
#endif
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_closing || !m_jobs.empty(); });
        if (m_jobs.empty())
            return; // closing, and every job has run
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_running = true;
        // Unlocking while the job runs lets post and waitForDone go ahead meanwhile.
        lock.unlock();
        job();
        job = nullptr; // what it held goes before the queue counts as idle
        lock.lock();
        m_running = false;
        if (m_jobs.empty())
            m_idle.notify_all();
    }
}

} // namespace tavrin
