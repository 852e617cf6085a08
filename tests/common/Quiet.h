#pragma once
// Waiting until the work a test set going has ended, on every thread: each job asked for has run,
// each result has been handled, and the events they posted have been delivered. A test waits for
// that, never for a number of event turns or a length of time, so a late thread on a busy machine
// only makes it slower.

#include "platform/Workers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <chrono>

namespace tavrin::testsupport {

// False when work is still pending after `timeout` (something never ends).
[[nodiscard]] inline bool waitUntilQuiet(std::chrono::milliseconds timeout = std::chrono::minutes(2))
{
    const QDeadlineTimer deadline(timeout);
    // Quiet for a few looks in a row: an event handled after a look may have started new work, or
    // queued a call for the next turn.
    for (int quiet = 0; quiet < 3;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (pendingWork() == 0) {
            ++quiet;
            continue;
        }
        quiet = 0;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(1);
    }
    return true;
}

} // namespace tavrin::testsupport
