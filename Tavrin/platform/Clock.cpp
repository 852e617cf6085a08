/*
 * Keeps the process-wide clock, which is the system clock unless replaced through setShared. It
 * implements scheduling for both clocks. SystemClock makes each ScheduledCall the parent of a
 * single-shot timer, a ContinuousTimer for Kind::Continuous and a precise QTimer otherwise, so
 * deleting the call deletes the timer and cancels it. FakeClock instead queues each call with its
 * due time and a sequence number and runs calls only inside advance.
 */
#include "platform/Clock.h"

#include "platform/ContinuousTimer.h"

#include <QTimer>

#include <algorithm>

namespace tavrin {

namespace {
std::shared_ptr<Clock> &sharedClock()
{
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

// Runs the action once, then removes the call.
void runOnce(ScheduledCall *call, const std::function<void()> &action)
{
    // deleteLater rather than delete: the timer emitting this signal is a child of the call, so
    // deleting at once would destroy it inside its own emission.
    call->deleteLater();
    if (action)
        action();
}
} // namespace

Clock::~Clock() = default;

Clock &Clock::shared()
{
    return *sharedClock();
}

void Clock::setShared(std::shared_ptr<Clock> clock)
{
    sharedClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

ScheduledCall *SystemClock::schedule(
    std::chrono::milliseconds delay, Kind kind, QObject *context, std::function<void()> action)
{
    auto *call = new ScheduledCall(context);
    // Negative delays clamp to zero, so the timer fires on the next pass of the event loop.
    delay = std::max(delay, std::chrono::milliseconds(0));
    if (kind == Kind::Continuous) {
        auto *timer = new ContinuousTimer(call);
        QObject::connect(timer, &ContinuousTimer::timeout, call, [call, action] { runOnce(call, action); });
        timer->start(delay);
    } else {
        auto *timer = new QTimer(call);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, call, [call, action] { runOnce(call, action); });
        timer->start(delay);
    }
    return call;
}

FakeClock::FakeClock(QDateTime start)
    : m_now(std::move(start))
{
}

ScheduledCall *FakeClock::schedule(
    std::chrono::milliseconds delay, Kind, QObject *context, std::function<void()> action)
{
    auto *call = new ScheduledCall(context);
    // Due time is now plus the clamped delay; m_order breaks ties so calls due at the same moment
    // run in scheduling order.
    m_pending.push_back({m_now.addMSecs(std::max<qint64>(0, delay.count())), m_order++, call, std::move(action)});
    return call;
}

void FakeClock::advance(std::chrono::milliseconds by)
{
    // The target is fixed up front, so calls that actions schedule within the window also run.
    // Example: advance(100ms) runs an action at +50ms that schedules 30ms more, due at +80ms,
    // which runs in the same advance.
    const QDateTime target = m_now.addMSecs(by.count());
    for (;;) {
        // The earliest call due by the target; calls scheduled by an action join in.
        auto next = m_pending.end();
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
            if (it->due <= target
                && (next == m_pending.end() || std::tie(it->due, it->order) < std::tie(next->due, next->order)))
                next = it;
        }
        if (next == m_pending.end())
            break;
        Pending due = std::move(*next);
        m_pending.erase(next);
        // now moves to each call's due time as it runs, so actions see the time they were due at,
        // and never moves back.
        m_now = std::max(m_now, due.due);
        // The QPointer is null once the call was deleted, directly or with its context; the entry
        // is still removed, but its action is skipped.
        if (due.call) {
            // The call goes before its action runs, as runOnce does for the system clock, so
            // pendingCount no longer counts it during the action.
            delete due.call.data();
            if (due.action)
                due.action();
        }
    }
    m_now = target;
}

int FakeClock::pendingCount() const
{
    // Cancelled entries stay in m_pending until advance reaches them, so they are filtered out
    // here.
    return int(std::count_if(m_pending.begin(), m_pending.end(), [](const Pending &p) { return !p.call.isNull(); }));
}

} // namespace tavrin
