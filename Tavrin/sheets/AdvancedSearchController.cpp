/*
 * Edits a working copy of the search filters for the advanced-search sheet. begin() loads the
 * applied filters from the binding, and each setter changes one field and emits filtersChanged
 * only on a real change. apply() writes the copy back and dismisses, while cancel() only
 * dismisses.
 */
#include "sheets/AdvancedSearchController.h"

#include "foundation/Localization.h"
#include "foundation/Text.h"
#include "platform/Clock.h"

namespace tavrin {

namespace {

QDateTime toDateTime(Date d)
{
    // Takes the count as seconds since the epoch, the unit Dates are built from in this file; the
    // result is in local time.
    return QDateTime::fromSecsSinceEpoch(d.time_since_epoch().count());
}

QString shortDate(Date d)
{
    return QString::fromStdString(date::format(d, date::Style::Short, date::Style::None));
}

} // namespace

AdvancedSearchController::AdvancedSearchController(Binding binding, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_binding(std::move(binding))
    , m_clock(clock)
    , m_filters(now())
{
}

Date AdvancedSearchController::now() const
{
    return Date(std::chrono::seconds(m_clock.now().toSecsSinceEpoch()));
}

void AdvancedSearchController::begin()
{
    replace(m_binding.appliedFilters());
}

void AdvancedSearchController::replace(SearchFilters filters)
{
    // Compares the whole struct, so a replacement equal to the current filters emits nothing and
    // resetting twice in a row signals once.
    if (filters == m_filters)
        return;
    m_filters = std::move(filters);
    emit filtersChanged();
}

void AdvancedSearchController::setText(std::string SearchFilters::*field, const QString &text)
{
    // Text enters the model in its composed form, as everywhere else.
    std::string value = text::nfc(text.toStdString());
    // The comparison happens after normalising, so an e followed by a combining accent and a
    // precomposed é count as the same text and emit nothing.
    if (m_filters.*field == value)
        return;
    m_filters.*field = std::move(value);
    emit filtersChanged();
}

void AdvancedSearchController::setSwitch(bool SearchFilters::*field, bool on)
{
    if (m_filters.*field == on)
        return;
    m_filters.*field = on;
    emit filtersChanged();
}

void AdvancedSearchController::setAttachmentFilter(int index)
{
    const auto &cases = AttachmentFilter::allCases();
    // The index counts positions in allCases(). A negative or too large index is ignored, as is
    // the case that is already selected.
    if (index < 0 || std::size_t(index) >= cases.size() || cases[std::size_t(index)] == m_filters.attachmentFilter)
        return;
    m_filters.attachmentFilter = cases[std::size_t(index)];
    emit filtersChanged();
}

void AdvancedSearchController::setSizeFilter(int index)
{
    const auto &cases = SizeFilter::allCases();
    if (index < 0 || std::size_t(index) >= cases.size() || cases[std::size_t(index)] == m_filters.sizeFilter)
        return;
    m_filters.sizeFilter = cases[std::size_t(index)];
    emit filtersChanged();
}

QDateTime AdvancedSearchController::startDate() const
{
    return toDateTime(m_filters.startDate);
}

QDateTime AdvancedSearchController::endDate() const
{
    return toDateTime(m_filters.endDate);
}

QString AdvancedSearchController::startDateText() const
{
    return shortDate(m_filters.startDate);
}

QString AdvancedSearchController::endDateText() const
{
    return shortDate(m_filters.endDate);
}

QString AdvancedSearchController::summaryText() const
{
    if (!isActive()) {
        //% "No hay filtros activos"
        return qtTrId("No hay filtros activos");
    }
    // Built at run time; the catalog only places it.
    //% "%@"
    //: The advanced-search summary, a text built at run time
    const QByteArray format = qtTrId("%@").toUtf8();
    return QString::fromStdString(l10n::substitute(format.toStdString(), {m_filters.summary()}));
}

void AdvancedSearchController::applyDateShortcut(DateComponent component, int amount)
{
    // Any component other than Day or Month is taken as Year.
    const date::Component c = component == Day ? date::Component::Day
        : component == Month                   ? date::Component::Month
                                               : date::Component::Year;
    SearchFilters next = m_filters;
    // The range runs from now shifted by amount units of that component up to now. If the shift
    // can't be computed, the start falls back to now, leaving a single-moment range.
    next.startDate = date::adding(now(), c, amount).value_or(now());
    next.endDate = now();
    replace(std::move(next));
}

void AdvancedSearchController::setDay(Date SearchFilters::*field, int year, int month, int day)
{
    const QDate picked(year, month, day);
    if (!picked.isValid())
        return;
    // Only the calendar day changes; the existing time of day is kept, read in local time. An
    // impossible day such as month 2, day 30 was already dropped above.
    QDateTime moment = toDateTime(m_filters.*field);
    moment.setDate(picked);
    SearchFilters next = m_filters;
    next.*field = Date(std::chrono::seconds(moment.toSecsSinceEpoch()));
    replace(std::move(next));
}

void AdvancedSearchController::setStartDay(int year, int month, int day)
{
    setDay(&SearchFilters::startDate, year, month, day);
}

void AdvancedSearchController::setEndDay(int year, int month, int day)
{
    setDay(&SearchFilters::endDate, year, month, day);
}

void AdvancedSearchController::apply()
{
    // The filters are written before dismissing, so the applied filters are in place when the
    // sheet goes away.
    m_binding.setAppliedFilters(m_filters);
    m_binding.dismiss();
}

void AdvancedSearchController::cancel()
{
    // The working copy keeps its edits until begin() reloads the applied filters.
    m_binding.dismiss();
}

void AdvancedSearchController::resetFilters()
{
    replace(SearchFilters(now()));
}

} // namespace tavrin
