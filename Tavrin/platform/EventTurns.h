#pragma once
// Long work on a thread's event loop, in steps that let its window go on drawing.

#include "platform/Workers.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <utility>

namespace tavrin {

// Runs `step` on `context`'s thread in a later turn of its event loop, one that comes after the
// timers due by then (the window's next frame among them): a queued call would run in the same
// pass as the event that queued it, so a chain of them would hold the frame back until its end.
// Nothing runs once `context` is gone.
// The step counts as pending work until it has run (or `context` went first).
template <typename Step> void afterDueTimers(QObject *context, Step step)
{
    QTimer::singleShot(
        1, Qt::PreciseTimer, context, [pending = std::make_shared<PendingWork>(), step = std::move(step)]() mutable {
            step();
            pending.reset();
        });
}

} // namespace tavrin
