#pragma once
// A one-shot timer on the clock that keeps counting while the computer sleeps (CLOCK_BOOTTIME):
// 60 seconds started before a suspend of ten minutes have passed when the computer wakes.

#include <QObject>

#include <chrono>

class QSocketNotifier;

namespace tavrin {

class ContinuousTimer : public QObject {
    Q_OBJECT
public:
    explicit ContinuousTimer(QObject *parent = nullptr);
    ~ContinuousTimer() override;

    // (Re)starts the timer: timeout() follows once, `interval` from now.
    void start(std::chrono::milliseconds interval);
    void stop();
    bool isActive() const { return m_active; }
    // Time left until timeout(), on the continuous clock; zero when not active.
    std::chrono::milliseconds remaining() const;

    // Now on the continuous clock (time since boot, suspended time included).
    static std::chrono::nanoseconds continuousNow();

signals:
    void timeout();

private:
    void fire();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    bool m_active = false;
    std::chrono::nanoseconds m_deadline {0};
};

} // namespace tavrin
