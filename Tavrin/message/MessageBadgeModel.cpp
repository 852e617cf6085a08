/*
 * Exposes a vector of badges as a flat list model. Colours are resolved in data() with the current
 * dark flag, so a change of appearance only signals the colour role of every row instead of
 * resetting the list.
 */
#include "message/MessageBadgeModel.h"

namespace tavrin {

MessageBadgeModel::MessageBadgeModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void MessageBadgeModel::setBadges(std::vector<MessageBadge> badges)
{
    // Equal badges skip the reset, so views keep their delegates.
    if (badges == m_badges)
        return;
    beginResetModel();
    m_badges = std::move(badges);
    endResetModel();
}

void MessageBadgeModel::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    // With no rows, index(-1) would be invalid, so no signal is sent.
    if (!m_badges.empty())
        emit dataChanged(index(0), index(int(m_badges.size()) - 1), {ColorRole});
}

int MessageBadgeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_badges.size());
}

QVariant MessageBadgeModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, out-of-range and child indexes before the vector is read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MessageBadge &badge = m_badges[std::size_t(index.row())];
    switch (role) {
    case BadgeIDRole:
        return badge.id;
    case TitleRole:
    case Qt::DisplayRole:
        return badge.title;
    case SymbolRole:
        return badge.systemImage;
    case ColorRole:
        return badge.color.resolved(m_dark);
    case ToolTipRole:
        return badge.toolTip;
    case SingleLineRole:
        return badge.singleLine;
    default:
        return {};
    }
}

QHash<int, QByteArray> MessageBadgeModel::roleNames() const
{
    return {{BadgeIDRole, "badgeID"}, {TitleRole, "title"}, {SymbolRole, "symbol"}, {ColorRole, "tint"},
        {ToolTipRole, "toolTip"}, {SingleLineRole, "singleLine"}};
}

} // namespace tavrin
