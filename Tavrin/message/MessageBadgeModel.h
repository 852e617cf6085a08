#pragma once
// The badge row of the shown message as a list: one row per chip, with its colour resolved for
// the light or the dark appearance.

#include "message/MessageBadge.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tavrin {

class MessageBadgeModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The message detail controller makes the badge list.")

public:
    enum Role { BadgeIDRole = Qt::UserRole + 1, TitleRole, SymbolRole, ColorRole, ToolTipRole, SingleLineRole };

    explicit MessageBadgeModel(QObject *parent = nullptr);

    // Replaces the rows (a reset only when the badges differ).
    void setBadges(std::vector<MessageBadge> badges);
    const std::vector<MessageBadge> &badges() const { return m_badges; }
    // Resolves the colours for the dark appearance.
    void setDark(bool dark);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<MessageBadge> m_badges;
    bool m_dark = false;
};

} // namespace tavrin
