/*
 * Implements a one-shot timer on CLOCK_BOOTTIME through a timerfd watched by a QSocketNotifier.
 * start arms an absolute deadline and enables the notifier. When the fd becomes readable, fire
 * reads the expiry count, stops the timer and emits timeout. The notifier is enabled only while
 * the timer is active.
 */
#include "platform/ContinuousTimer.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace tavrin {

using namespace std::chrono;

ContinuousTimer::ContinuousTimer(QObject *parent)
    : QObject(parent)
{
    m_fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_CLOEXEC | TFD_NONBLOCK);
    // Without the timerfd the timer cannot work, so the process ends.
    if (m_fd < 0)
        qFatal("ContinuousTimer: timerfd_create(CLOCK_BOOTTIME) failed (errno %d)", errno);
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    // Off until start, so an unarmed fd is not watched.
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &ContinuousTimer::fire);
}

ContinuousTimer::~ContinuousTimer()
{
    // The notifier goes before the descriptor it watches is closed.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

nanoseconds ContinuousTimer::continuousNow()
{
    timespec ts {};
    ::clock_gettime(CLOCK_BOOTTIME, &ts);
    return seconds(ts.tv_sec) + nanoseconds(ts.tv_nsec);
}

void ContinuousTimer::start(milliseconds interval)
{
    // An absolute deadline on the boot-time clock, so time asleep counts.
    m_deadline = continuousNow() + (interval.count() > 0 ? nanoseconds(interval) : nanoseconds(1));
    itimerspec timing {};
    timing.it_value.tv_sec = duration_cast<seconds>(m_deadline).count();
    // Splits the deadline for itimerspec: 12.3456s since boot gives tv_sec 12 and tv_nsec
    // 345600000.
    timing.it_value.tv_nsec = (m_deadline % seconds(1)).count();
    ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &timing, nullptr);
    m_active = true;
    m_notifier->setEnabled(true);
}

void ContinuousTimer::stop()
{
    itimerspec timing {};
    ::timerfd_settime(m_fd, 0, &timing, nullptr);
    m_active = false;
    m_notifier->setEnabled(false);
}

milliseconds ContinuousTimer::remaining() const
{
    if (!m_active)
        return milliseconds(0);
    const nanoseconds left = m_deadline - continuousNow();
    // Rounded up: 1.2ms left reports 2ms, so remaining stays nonzero until the deadline has really
    // passed.
    return left.count() > 0 ? ceil<milliseconds>(left) : milliseconds(0);
}

void ContinuousTimer::fire()
{
    std::uint64_t expirations = 0;
    // A failed read, for example EAGAIN on the nonblocking fd when nothing expired, or a timer
    // stopped meanwhile, emits nothing.
    if (::read(m_fd, &expirations, sizeof expirations) != sizeof expirations || !m_active)
        return;
    stop();
    emit timeout();
}

} // namespace tavrin
