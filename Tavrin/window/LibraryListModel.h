#pragma once
// The rows of the Manage Libraries list: the window's libraries in their order, each with its
// number of loaded messages and whether the sidebar shows it, and the object that carries out the
// rows' actions.

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tavrin {

class WindowState;

class LibraryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window lists its own libraries.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        LibraryIDRole = Qt::UserRole + 1,
        DisplayNameRole,
        FileNameRole,
        ImportedAtRole,
        IsCloudDerivedRole,
        IsSelectedRole,
        MessageCountRole,
        ManagerRole, // the LibraryManagement that the row's buttons call
    };
    Q_ENUM(Role)

    LibraryListModel(WindowState &view, QObject *manager);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return rowCount(); }

signals:
    void countChanged();

private:
    void librariesChanged();
    void rolesChanged(const QList<int> &roles);

    WindowState &m_view;
    QObject *m_manager;
    int m_count = 0;
    // Message counts by row, counted when first asked for; -1 until then.
    mutable std::vector<int> m_messageCounts;
};

} // namespace tavrin
