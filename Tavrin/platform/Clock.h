#pragma once
// Time for the window and its views: the wall clock and one-shot timers, behind one interface so
// tests can move time by hand. A "continuous" timer keeps counting while the computer sleeps.

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace tavrin {

// One pending call of a clock. Deleting it cancels the call; it deletes itself after the call.
class ScheduledCall : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

class Clock {
public:
    enum class Kind { Ordinary, Continuous };

    virtual ~Clock();
    virtual QDateTime now() const = 0;
    // Calls `action` once, `delay` from now (a negative delay counts as none), on `context`'s
    // thread, unless the returned call is deleted first or `context` is destroyed first. The call
    // is a child of `context`.
    virtual ScheduledCall *schedule(
        std::chrono::milliseconds delay, Kind kind, QObject *context, std::function<void()> action)
        = 0;

    // The clock of this process: the system clock unless a test installed another.
    static Clock &shared();
    static void setShared(std::shared_ptr<Clock> clock);
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
    ScheduledCall *schedule(
        std::chrono::milliseconds delay, Kind kind, QObject *context, std::function<void()> action) override;
};

// A clock that stands still until told to move; due calls run inside advance(), in order of their
// due time (then of scheduling).
class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2025, 1, 1), QTime(12, 0), Qt::UTC));
    QDateTime now() const override { return m_now; }
    ScheduledCall *schedule(
        std::chrono::milliseconds delay, Kind kind, QObject *context, std::function<void()> action) override;
    void advance(std::chrono::milliseconds by);
    // Calls still pending (cancelled ones not counted).
    int pendingCount() const;

private:
    struct Pending {
        QDateTime due;
        quint64 order;
        QPointer<ScheduledCall> call;
        std::function<void()> action;
    };
    QDateTime m_now;
    quint64 m_order = 0;
    std::vector<Pending> m_pending;
};

} // namespace tavrin
