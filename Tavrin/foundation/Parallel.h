#pragma once
// Work split into parts that run side by side, each but the first on a thread of its own.
//
// The parts never take a place in a thread pool: a pool has as many threads as the machine has
// processors (one or two on many), so parts that wait for each other, or a task that waits for its
// parts, would wait for ever for a place that one of them holds.

#include <cstddef>
#include <thread>
#include <vector>

namespace tavrin {

// Runs `work(0)` to `work(parts - 1)` side by side, `work(0)` on the calling thread, and returns
// once every part has ended. The parts may wait for each other. `work` must not throw.
template <typename Work> void inParallel(std::size_t parts, const Work &work)
{
    std::vector<std::thread> others;
    others.reserve(parts > 0 ? parts - 1 : 0);
    for (std::size_t part = 1; part < parts; ++part)
        others.emplace_back([&work, part] { work(part); });
    if (parts > 0)
        work(std::size_t(0));
    for (std::thread &other : others)
        other.join();
}

} // namespace tavrin
