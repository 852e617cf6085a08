/*
 * Runs a toast's dismissal on a Clock-scheduled call. setToast deletes the previous call, raises a
 * generation counter and, for a new toast, schedules a call that emits dismissRequested only while
 * that generation is current and a toast is shown. m_last keeps the last toast, so message, symbol
 * and tint stay after it is cleared.
 */
#include "sheets/ToastModifier.h"

#include "platform/Clock.h"
#include "sheets/SheetStyle.h"

#include <cmath>

namespace tavrin {

ToastModifier::ToastModifier(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
}

void ToastModifier::setToast(const std::optional<Toast> &toast)
{
    // m_timer is a QPointer, so it reads null once the scheduled call is destroyed, and the delete
    // then does nothing.
    delete m_timer.data(); // a replaced or cleared toast's timer does nothing any more
    const quint64 generation = ++m_generation;
    m_shown = toast.has_value();
    if (toast) {
        m_last = *toast;
        m_timer = m_clock.schedule(clampedDuration(toast->duration), Clock::Kind::Ordinary, this, [this, generation] {
            // The generation check stops an older call that still fires from dismissing a newer
            // toast.
            if (generation == m_generation && m_shown)
                emit dismissRequested();
        });
    }
    emit toastChanged();
}

QColor ToastModifier::tint() const
{
    return SheetStyle::color(color(m_last.type));
}

QString ToastModifier::symbol(ToastType type)
{
    switch (type) {
    case ToastType::Success:
        return QStringLiteral("checkmark.circle.fill");
    case ToastType::Error:
        return QStringLiteral("exclamationmark.circle.fill");
    case ToastType::Info:
        return QStringLiteral("info.circle.fill");
    case ToastType::Warning:
        return QStringLiteral("exclamationmark.triangle.fill");
    }
    return {};
}

SheetColor ToastModifier::color(ToastType type)
{
    switch (type) {
    case ToastType::Success:
        return SheetColor::Green;
    case ToastType::Error:
        return SheetColor::Red;
    case ToastType::Info:
        return SheetColor::Blue;
    case ToastType::Warning:
        return SheetColor::Orange;
    }
    return SheetColor::Blue;
}

std::chrono::milliseconds ToastModifier::clampedDuration(double seconds)
{
    constexpr double day = 24 * 60 * 60;
    // NaN compares false, so this one test catches NaN, zero and negatives.
    if (!(seconds > 0)) // negative, zero or not a number
        return std::chrono::milliseconds(0);
    // 2.5 s gives 2500 ms; 100000 s is cut to a day, 86400000 ms.
    return std::chrono::milliseconds(std::llround(std::min(seconds, day) * 1000));
}

} // namespace tavrin
