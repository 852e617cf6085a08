#pragma once
// The advanced-search sheet's state: a working copy of the window's applied filters, taken when
// the sheet opens and edited field by field; only "Aplicar" writes it back, in one assignment.

#include "core/SearchFilters.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tavrin {

class Clock;

class AdvancedSearchController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window hands the advanced-search sheet its controller.")

    Q_PROPERTY(QString subjectQuery READ subjectQuery WRITE setSubjectQuery NOTIFY filtersChanged)
    Q_PROPERTY(QString bodyQuery READ bodyQuery WRITE setBodyQuery NOTIFY filtersChanged)
    Q_PROPERTY(QString fromQuery READ fromQuery WRITE setFromQuery NOTIFY filtersChanged)
    Q_PROPERTY(bool useDateFilter READ useDateFilter WRITE setUseDateFilter NOTIFY filtersChanged)
    // The two ends of the range as moments; the views change only their day (setStartDay, setEndDay).
    Q_PROPERTY(QDateTime startDate READ startDate NOTIFY filtersChanged)
    Q_PROPERTY(QDateTime endDate READ endDate NOTIFY filtersChanged)
    // The two dates in the locale's short style.
    Q_PROPERTY(QString startDateText READ startDateText NOTIFY filtersChanged)
    Q_PROPERTY(QString endDateText READ endDateText NOTIFY filtersChanged)
    // Index into AttachmentFilter::allCases() and SizeFilter::allCases().
    Q_PROPERTY(int attachmentFilter READ attachmentFilter WRITE setAttachmentFilter NOTIFY filtersChanged)
    Q_PROPERTY(QString attachmentType READ attachmentType WRITE setAttachmentType NOTIFY filtersChanged)
    Q_PROPERTY(bool onlyInConversations READ onlyInConversations WRITE setOnlyInConversations NOTIFY filtersChanged)
    Q_PROPERTY(bool onlyHTML READ onlyHTML WRITE setOnlyHTML NOTIFY filtersChanged)
    Q_PROPERTY(int sizeFilter READ sizeFilter WRITE setSizeFilter NOTIFY filtersChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY filtersChanged)
    // The summary row: the filters' summary while they are active, else "No hay filtros activos".
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY filtersChanged)

public:
    enum DateComponent { Day, Month, Year };
    Q_ENUM(DateComponent)

    // The opener's side: its applied filters (read when the sheet opens, written by apply()) and
    // its flag that shows the sheet (dismiss() sets it to false).
    struct Binding {
        std::function<SearchFilters()> appliedFilters;
        std::function<void(SearchFilters)> setAppliedFilters;
        std::function<void()> dismiss;
    };

    AdvancedSearchController(Binding binding, Clock &clock, QObject *parent = nullptr);

    // The sheet opens: the working copy becomes a copy of the applied filters.
    void begin();
    const SearchFilters &filters() const { return m_filters; }

    // Sets the range to run from now moved by `amount` units of `component` (now itself when the
    // calendar cannot tell) to now, read again; the date switch stays as it is.
    Q_INVOKABLE void applyDateShortcut(tavrin::AdvancedSearchController::DateComponent component, int amount);
    // "Aplicar": writes the working copy back, then closes the sheet.
    Q_INVOKABLE void apply();
    // "Cancelar": closes the sheet; the applied filters stay as they were.
    Q_INVOKABLE void cancel();
    // "Limpiar": the working copy becomes a new filter set; nothing is applied.
    Q_INVOKABLE void resetFilters();
    // A day picked for one end of the range (month 1-12); the time of day stays.
    Q_INVOKABLE void setStartDay(int year, int month, int day);
    Q_INVOKABLE void setEndDay(int year, int month, int day);

    QString subjectQuery() const { return QString::fromStdString(m_filters.subjectQuery); }
    void setSubjectQuery(const QString &text) { setText(&SearchFilters::subjectQuery, text); }
    QString bodyQuery() const { return QString::fromStdString(m_filters.bodyQuery); }
    void setBodyQuery(const QString &text) { setText(&SearchFilters::bodyQuery, text); }
    QString fromQuery() const { return QString::fromStdString(m_filters.fromQuery); }
    void setFromQuery(const QString &text) { setText(&SearchFilters::fromQuery, text); }
    bool useDateFilter() const { return m_filters.useDateFilter; }
    void setUseDateFilter(bool on) { setSwitch(&SearchFilters::useDateFilter, on); }
    QDateTime startDate() const;
    QDateTime endDate() const;
    QString startDateText() const;
    QString endDateText() const;
    int attachmentFilter() const { return int(m_filters.attachmentFilter.value()); }
    void setAttachmentFilter(int index);
    QString attachmentType() const { return QString::fromStdString(m_filters.attachmentType); }
    void setAttachmentType(const QString &text) { setText(&SearchFilters::attachmentType, text); }
    bool onlyInConversations() const { return m_filters.onlyInConversations; }
    void setOnlyInConversations(bool on) { setSwitch(&SearchFilters::onlyInConversations, on); }
    bool onlyHTML() const { return m_filters.onlyHTML; }
    void setOnlyHTML(bool on) { setSwitch(&SearchFilters::onlyHTML, on); }
    int sizeFilter() const { return int(m_filters.sizeFilter.value()); }
    void setSizeFilter(int index);
    bool isActive() const { return m_filters.isActive(); }
    QString summaryText() const;

signals:
    void filtersChanged();

private:
    void setText(std::string SearchFilters::*field, const QString &text);
    void setSwitch(bool SearchFilters::*field, bool on);
    void setDay(Date SearchFilters::*field, int year, int month, int day);
    void replace(SearchFilters filters);
    Date now() const;

    Binding m_binding;
    Clock &m_clock;
    SearchFilters m_filters;
};

} // namespace tavrin
