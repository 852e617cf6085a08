/*
 * Keeps a date's wording relative to now on the shared clock. setDate stores a new date, emits
 * dateChanged and refreshes. Each refresh rewords the text, emits textChanged only when the
 * wording differs, and schedules its own next run for when the wording stops holding.
 */
#include "message/RelativeDateText.h"

#include "foundation/RelativeDate.h"
#include "platform/Clock.h"

#include <algorithm>

namespace tavrin {

RelativeDateText::RelativeDateText(QObject *parent)
    : QObject(parent)
{
}

void RelativeDateText::setDate(const QDateTime &date)
{
    if (date == m_date)
        return;
    m_date = date;
    emit dateChanged();
    refresh();
}

void RelativeDateText::refresh()
{
    // Drops the pending refresh so that one at most is scheduled. m_next is a QPointer: it is null
    // once that call is gone, and deleting null does nothing.
    delete m_next;
    QString text;
    // An invalid date gives an empty text and schedules nothing.
    if (m_date.isValid()) {
        Clock &clock = Clock::shared();
        const auto seconds = [](const QDateTime &t) { return Date(std::chrono::seconds(t.toSecsSinceEpoch())); };
        const date::RelativeText relative = date::relativeText(seconds(m_date), seconds(clock.now()));
        text = QString::fromStdString(relative.text);
        // At least once an hour, so the wait stays within what a timer can hold.
        const auto wait = std::min<std::chrono::milliseconds>(relative.validFor, std::chrono::hours(1));
        m_next = clock.schedule(wait, Clock::Kind::Ordinary, this, [this] { refresh(); });
    }
    if (text != m_text) {
        m_text = text;
        emit textChanged();
    }
}

} // namespace tavrin
