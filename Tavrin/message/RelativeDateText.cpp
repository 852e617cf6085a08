#include "message/RelativeDateText.h"

#include "foundation/RelativeDate.h"
#include "platform/Clock.h"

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
    delete m_next;
    QString text;
    if (m_date.isValid()) {
        Clock &clock = Clock::shared();
        const auto seconds = [](const QDateTime &t) { return Date(std::chrono::seconds(t.toSecsSinceEpoch())); };
        const date::RelativeText relative = date::relativeText(seconds(m_date), seconds(clock.now()));
        text = QString::fromStdString(relative.text);
        m_next = clock.schedule(relative.validFor, Clock::Kind::Ordinary, this, [this] { refresh(); });
    }
    if (text != m_text) {
        m_text = text;
        emit textChanged();
    }
}

} // namespace tavrin
