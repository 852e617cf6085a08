#pragma once
// The sidebar's rows as a flat list for its view: section headers, selectable rows with symbol,
// colour and badge, the categorisation progress row, and label rows with their level and
// disclosure state. A new set of rows replaces the old one by the smallest run of removed and
// inserted rows, so the view keeps its place while badges and sections change.

#include "window/Sidebar.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tavrin {

class ContentView;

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

    SidebarModel(ContentView &view, Sidebar &sidebar);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<SidebarRow> &rows() const { return m_rows; }
    void setRows(std::vector<SidebarRow> rows);

    // The user chose a row: it becomes the window's sidebar selection.
    Q_INVOKABLE void select(int row);
    // Opens or closes a label row's children.
    Q_INVOKABLE void toggleExpanded(int row);

private:
    bool isSelected(const SidebarRow &row) const;

    ContentView &m_view;
    Sidebar &m_sidebar;
    std::vector<SidebarRow> m_rows;
};

} // namespace tavrin
