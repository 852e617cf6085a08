#pragma once
// The sidebar's rows as a flat list for its view: section headers, selectable rows with symbol,
// colour and badge, the categorisation progress row, and label rows with their level and
// disclosure state. A new set of rows replaces the old one by the smallest run of removed and
// inserted rows, so the view keeps its place while badges and sections change.

#include "window/SidebarRow.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tavrin {

class WindowState;

class SidebarModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes its sidebar model.")
public:
    enum Role {
        KindRole = Qt::UserRole + 1, // "header", "item" or "progress"
        TitleRole,
        SymbolRole,
        TintRole,
        BadgeRole, // the compact count; "" for none
        BadgeAccessibleRole,
        SelectableRole,
        SelectedRole,
        DepthRole,
        HasChildrenRole,
        ExpandedRole,
        CloudDerivedRole,
        SingleLineRole,
        IdentifierRole,
        ProgressRole,
    };

    SidebarModel(WindowState &view, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A badge: nothing below 1, else the count in the locale's compact notation ("1.5K").
    static QString badgeText(qint64 count);
    // What assistive technology reads for a badge: the full count.
    static QString badgeAccessibleText(qint64 count);

    const std::vector<SidebarRow> &rows() const { return m_rows; }
    void setRows(std::vector<SidebarRow> rows);

    // The user chose a row: it becomes the window's sidebar selection.
    Q_INVOKABLE void select(int row);
    // Opens or closes a label row's children.
    Q_INVOKABLE void toggleExpanded(int row);

signals:
    // A label row (the label's path) is to be opened or closed.
    void expansionRequested(const QString &path, bool expanded);

private:
    bool isSelected(const SidebarRow &row) const;

    WindowState &m_view;
    std::vector<SidebarRow> m_rows;
};

} // namespace tavrin
