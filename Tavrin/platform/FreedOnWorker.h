#pragma once
// Freeing large values off the window's thread: a list of a million messages, or the maps made
// over it, takes as long to free as to build, and the window would stand still meanwhile.

#include "platform/Workers.h"

#include <memory>
#include <utility>

namespace tavrin {

// Frees `value` on a worker thread.
template <typename T> void freeOnWorker(T value)
{
    (void)runOnWorker([value = std::move(value)]() mutable { T freed = std::move(value); });
}

// The same object, shared so that whoever lets it go last (on any thread) has it freed on a
// worker thread, unless another holder of `shared` still keeps it.
template <typename T> std::shared_ptr<T> freedOnWorker(std::shared_ptr<T> shared)
{
    T *object = shared.get();
    return std::shared_ptr<T>(object, [held = std::move(shared)](T *) mutable {
        if (held.use_count() == 1)
            (void)runOnWorker([held = std::move(held)]() mutable { held.reset(); });
        held.reset();
    });
}

} // namespace tavrin
