/*
 * Turns an optional import status into properties for a status card and a list model of its step
 * rows. setStatus stores the status, passes its details to the model through setRows, raises the
 * change counter and emits statusChanged, which every presenter property except details notifies
 * on. The presenter makes the model as its own QObject child and keeps it for its whole life. The
 * model maps each row's state to a symbol name and a SheetColor, which SheetStyle turns into a
 * QColor.
 */
#include "sheets/ImportStatusPresenter.h"

#include "sheets/SheetStyle.h"

#include <algorithm>

namespace tavrin {

int StatusDetailModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: only the invalid root index has rows, and any valid parent has zero.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant StatusDetailModel::data(const QModelIndex &index, int role) const
{
    // checkIndex turns away out-of-range rows and indexes with a parent, so the m_rows access
    // below stays in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const StatusDetail &row = m_rows[size_t(index.row())];
    switch (role) {
    case DetailIdRole:
        return row.id;
    // DisplayRole and TextRole both give the text, so plain views and QML's "text" role agree.
    case Qt::DisplayRole:
    case TextRole:
        return row.text;
    case StateRole:
        return int(row.state);
    case SymbolRole:
        return symbol(row.state);
    case TintRole:
        return SheetStyle::color(color(row.state));
    default:
        return {};
    }
}

QHash<int, QByteArray> StatusDetailModel::roleNames() const
{
    return {{DetailIdRole, "detailId"}, {TextRole, "text"}, {StateRole, "state"}, {SymbolRole, "symbol"},
        {TintRole, "tint"}};
}

void StatusDetailModel::setRows(std::vector<StatusDetail> rows)
{
    // Only ids are compared, position by position. With ids [a,b] followed by [a,b] where b's
    // state changed, only row 1 is updated in place. With [a,b] followed by [b,a] or [a], the
    // model is reset instead. Two empty lists count as the same ids, and nothing is emitted.
    const bool sameIds = rows.size() == m_rows.size()
        && std::equal(rows.begin(), rows.end(), m_rows.begin(),
            [](const StatusDetail &a, const StatusDetail &b) { return a.id == b.id; });
    if (!sameIds) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows equal by StatusDetail's operator== emit no dataChanged.
        if (rows[i] == m_rows[i])
            continue;
        m_rows[i] = std::move(rows[i]);
        emit dataChanged(index(int(i)), index(int(i)));
    }
}

QString StatusDetailModel::symbol(StatusDetailState state)
{
    switch (state) {
    case StatusDetailState::Pending:
        return QStringLiteral("circle");
    case StatusDetailState::Active:
        return QStringLiteral("circle.dotted");
    case StatusDetailState::Completed:
        return QStringLiteral("checkmark.circle.fill");
    }
    // Reached only for a state value outside the enumerators, which gets an empty symbol.
    return {};
}

SheetColor StatusDetailModel::color(StatusDetailState state)
{
    switch (state) {
    case StatusDetailState::Pending:
        return SheetColor::Secondary;
    case StatusDetailState::Active:
        return SheetColor::Blue;
    case StatusDetailState::Completed:
        return SheetColor::Green;
    }
    // A state outside the enumerators falls back to the secondary colour.
    return SheetColor::Secondary;
}

ImportStatusPresenter::ImportStatusPresenter(QObject *parent)
    : QObject(parent)
    , m_details(new StatusDetailModel(this))
{
}

void ImportStatusPresenter::setStatus(const std::optional<ImportStatus> &status)
{
    // Two empty optionals, or two equal statuses, return before the counter moves, so changeCount
    // rises only on a real change.
    if (status == m_status)
        return;
    m_status = status;
    // The rows are replaced before statusChanged, so a handler reading hasDetails sees the new
    // rows; no status gives an empty list.
    m_details->setRows(m_status ? m_status->details() : std::vector<StatusDetail>());
    ++m_changeCount;
    emit statusChanged();
}

QColor ImportStatusPresenter::tint() const
{
    return m_status ? SheetStyle::color(m_status->color()) : QColor();
}

bool ImportStatusPresenter::showsProgressBar() const
{
    return m_status && m_status->isRunning() && m_status->progressFraction().has_value();
}

bool ImportStatusPresenter::showsSpinner() const
{
    // This and showsProgressBar never both hold: a running status shows a bar with a fraction and
    // a spinner without one, and a status that is not running shows neither.
    return m_status && m_status->isRunning() && !m_status->progressFraction().has_value();
}

double ImportStatusPresenter::progress() const
{
    // Gives 0 both with no status and with a status that has no fraction.
    return m_status ? m_status->progressFraction().value_or(0.0) : 0.0;
}

} // namespace tavrin
