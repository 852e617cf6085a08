/*
 * Shows the rows that the owner hands to setRows through named roles, so a view can bind to them
 * by role name. Selection is not stored in the rows: it is read from the window state for each
 * query and written back by select. A change of that selection re-announces every row's selected
 * role. toggleExpanded does not change any row. It only emits expansionRequested, and the changed
 * rows come back later through setRows.
 */
#include "window/SidebarModel.h"

#include "window/WindowState.h"

#include "foundation/CompactNumber.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace tavrin {

SidebarModel::SidebarModel(WindowState &view, QObject *parent)
    : QAbstractListModel(parent)
    , m_view(view)
{
    // The selection lives in the window state, so only SelectedRole is announced, over the whole
    // list. The empty check keeps index(-1) from being passed as the last row.
    connect(&view, &WindowState::sidebarSelectionChanged, this, [this] {
        if (!m_rows.empty())
            emit dataChanged(index(0), index(int(m_rows.size()) - 1), {SelectedRole});
    });
}

int SidebarModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invalid root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

bool SidebarModel::isSelected(const SidebarRow &row) const
{
    // No selection shows as no row chosen.
    return row.tag && m_view.sidebarSelection() == row.tag;
}

QVariant SidebarModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes of another model and rows beyond m_rows, so the subscript below stays in
    // range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SidebarRow &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case KindRole:
        switch (row.kind) {
        case SidebarRow::Kind::Header:
            return QStringLiteral("header");
        case SidebarRow::Kind::Item:
            return QStringLiteral("item");
        case SidebarRow::Kind::Progress:
            return QStringLiteral("progress");
        }
        // Reached only for a kind value outside the three enumerators.
        return {};
    case Qt::DisplayRole:
    case TitleRole:
        return row.title;
    case SymbolRole:
        return row.symbol;
    case TintRole:
        return row.tint;
    case BadgeRole:
        return badgeText(row.count);
    case BadgeAccessibleRole:
        // Empty below 1, matching badgeText, so a row without a badge has nothing to read aloud.
        return row.count < 1 ? QString() : badgeAccessibleText(row.count);
    case SelectableRole:
        return row.tag.has_value();
    case SelectedRole:
        return isSelected(row);
    case DepthRole:
        return row.depth;
    case HasChildrenRole:
        return row.hasChildren;
    case ExpandedRole:
        return row.expanded;
    case CloudDerivedRole:
        return row.cloudDerived;
    case SingleLineRole:
        return row.singleLine;
    case IdentifierRole:
        return row.identifier;
    case ProgressRole:
        return row.progress;
    }
    return {};
}

QHash<int, QByteArray> SidebarModel::roleNames() const
{
    return {
        {KindRole, "kind"},
        {TitleRole, "title"},
        {SymbolRole, "symbol"},
        {TintRole, "tint"},
        {BadgeRole, "badge"},
        {BadgeAccessibleRole, "badgeAccessibleText"},
        {SelectableRole, "selectable"},
        {SelectedRole, "selected"},
        {DepthRole, "depth"},
        {HasChildrenRole, "hasChildren"},
        {ExpandedRole, "expanded"},
        {CloudDerivedRole, "cloudDerived"},
        {SingleLineRole, "singleLine"},
        {IdentifierRole, "identifier"},
        {ProgressRole, "progress"},
    };
}

void SidebarModel::setRows(std::vector<SidebarRow> rows)
{
    // The rows before and after the changed run keep their place; the run is removed and the new
    // one inserted.
    const std::size_t oldSize = m_rows.size();
    const std::size_t newSize = rows.size();
    std::size_t prefix = 0;
    while (prefix < oldSize && prefix < newSize && m_rows[prefix].key == rows[prefix].key)
        ++prefix;
    std::size_t suffix = 0;
    // The suffix is counted only over what the prefix left, so the two never overlap. Example: old
    // keys A B C D and new keys A X D give prefix 1 and suffix 1. B and C are removed at rows 1–2,
    // then X is inserted at row 1.
    while (suffix < oldSize - prefix && suffix < newSize - prefix
        && m_rows[oldSize - 1 - suffix].key == rows[newSize - 1 - suffix].key)
        ++suffix;

    if (oldSize - suffix > prefix) {
        beginRemoveRows({}, int(prefix), int(oldSize - suffix - 1));
        m_rows.erase(m_rows.begin() + std::ptrdiff_t(prefix), m_rows.begin() + std::ptrdiff_t(oldSize - suffix));
        endRemoveRows();
    }
    if (newSize - suffix > prefix) {
        beginInsertRows({}, int(prefix), int(newSize - suffix - 1));
        m_rows.insert(m_rows.begin() + std::ptrdiff_t(prefix),
            std::make_move_iterator(rows.begin() + std::ptrdiff_t(prefix)),
            std::make_move_iterator(rows.begin() + std::ptrdiff_t(newSize - suffix)));
        endInsertRows();
    }
    // After the insert, m_rows has newSize entries. The rows kept from before may still differ in
    // title, badge or state. Each one that differs is replaced and announced alone; rows that are
    // equal emit nothing.
    for (std::size_t i = 0; i < newSize; ++i) {
        if (i >= prefix && i < newSize - suffix)
            continue;
        if (m_rows[i] == rows[i])
            continue;
        m_rows[i] = std::move(rows[i]);
        emit dataChanged(index(int(i)), index(int(i)));
    }
}

void SidebarModel::select(int row)
{
    if (row < 0 || row >= int(m_rows.size()) || !m_rows[std::size_t(row)].tag)
        return;
    m_view.setSidebarSelection(m_rows[std::size_t(row)].tag);
}

void SidebarModel::toggleExpanded(int row)
{
    if (row < 0 || row >= int(m_rows.size()) || !m_rows[std::size_t(row)].hasChildren)
        return;
    const SidebarRow &r = m_rows[std::size_t(row)];
    // Asks for the opposite of the row's shown state, keyed by the tag's payload. The row itself
    // changes only when new rows arrive.
    emit expansionRequested(r.tag->payload(), !r.expanded);
}

QString SidebarModel::badgeText(qint64 count)
{
    // Zero and negative counts give no badge.
    if (count < 1)
        return {};
    // The C locale has no number names of its own: it shows them as English does.
    const QString locale = QLocale().name();
    return QString::fromStdString(
        compactnumber::format(count, locale == QLatin1String("C") ? std::string("en_US") : locale.toStdString()));
}

QString SidebarModel::badgeAccessibleText(qint64 count)
{
    //% "%Ln"
    return qtTrId("%lld", int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max())));
}

} // namespace tavrin
