#pragma once
// Items handed from one thread to another through a queue of bounded size: the giving side waits
// while the queue is full, the taking side while it is empty. Each item counts for some units (one,
// or its size in bytes); the giving side waits while the queue holds `capacity` units or more.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tavrin {

template <typename T> class BoundedQueue {
public:
    explicit BoundedQueue(std::size_t capacity)
        : m_capacity(capacity)
    {
    }

    // Holds up to `capacity` units from now on.
    void setCapacity(std::size_t capacity)
    {
        std::lock_guard lock(m_mutex);
        m_capacity = capacity;
        m_space.notify_all();
    }

    // Waits for room; false once the taking side has stopped (the item is dropped).
    bool push(T item, std::size_t units = 1)
    {
        std::unique_lock lock(m_mutex);
        m_space.wait(lock, [&] { return m_stopped || m_units < m_capacity; });
        if (m_stopped)
            return false;
        m_units += units;
        m_items.push_back({std::move(item), units});
        m_ready.notify_one();
        return true;
    }
    // No more items come.
    void close()
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_ready.notify_all();
    }
    // The taking side takes no more: the items waiting, and those pushed later, are dropped.
    void stop()
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_items.clear();
        m_units = 0;
        m_space.notify_all();
        m_ready.notify_all();
    }

    // The next item, waiting for one; none once closed and drained, or stopped.
    std::optional<T> pop()
    {
        std::vector<T> one = popUpTo(0);
        if (one.empty())
            return std::nullopt;
        return std::move(one.front());
    }
    // The waiting items in order, up to `units` units in all but at least one, waiting for one;
    // empty once closed and drained, or stopped.
    std::vector<T> popUpTo(std::size_t units)
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return m_stopped || m_closed || !m_items.empty(); });
        std::vector<T> out;
        std::size_t taken = 0;
        while (!m_items.empty() && (out.empty() || taken + m_items.front().units <= units)) {
            taken += m_items.front().units;
            out.push_back(std::move(m_items.front().item));
            m_items.pop_front();
        }
        m_units -= taken;
        m_space.notify_all();
        return out;
    }

private:
    struct Entry {
        T item;
        std::size_t units;
    };
    std::mutex m_mutex;
    std::condition_variable m_ready, m_space;
    std::deque<Entry> m_items;
    std::size_t m_capacity;
    std::size_t m_units = 0;
    bool m_closed = false;
    bool m_stopped = false;
};

} // namespace tavrin
