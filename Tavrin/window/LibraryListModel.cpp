/*
 * Presents the window's libraries as list rows and reads each field from the window state when a
 * view asks, rather than keeping copies. The model keeps only the row count and a per-row cache of
 * message counts. A change of the libraries resets the model and both of those together. A sidebar
 * selection change or a messages change instead announces one role changed across every row. A
 * messages change also drops the cached counts, so they are counted again on the next read.
 */
#include "window/LibraryListModel.h"

#include "platform/NameText.h"
#include "window/WindowState.h"

#include <QDateTime>

namespace tavrin {

// The count vector is sized from m_count, which works only because m_count is declared before
// m_messageCounts.
LibraryListModel::LibraryListModel(WindowState &view, QObject *manager)
    : QAbstractListModel(manager)
    , m_view(view)
    , m_manager(manager)
    , m_count(view.libraryState().libraryCount())
    , m_messageCounts(size_t(m_count), -1)
{
    connect(&view.libraryState(), &WindowLibraries::librariesChanged, this, &LibraryListModel::librariesChanged);
    connect(&view, &WindowState::sidebarSelectionChanged, this, [this] { rolesChanged({IsSelectedRole}); });
    connect(&view, &WindowState::messagesChanged, this, [this] {
        // The counts are dropped before the signal, so a view that reads the role again gets a
        // fresh count.
        m_messageCounts.assign(size_t(m_count), -1);
        rolesChanged({MessageCountRole});
    });
}

int LibraryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QHash<int, QByteArray> LibraryListModel::roleNames() const
{
    return {
        {LibraryIDRole, "libraryID"},
        {DisplayNameRole, "displayName"},
        {FileNameRole, "fileName"},
        {ImportedAtRole, "importedAt"},
        {IsCloudDerivedRole, "isCloudDerived"},
        {IsSelectedRole, "isSelected"},
        {MessageCountRole, "messageCount"},
        {ManagerRole, "manager"},
    };
}

QVariant LibraryListModel::data(const QModelIndex &index, int role) const
{
    // Rows with a parent or outside 0..m_count-1 give an empty value, which keeps the libraries()
    // lookup below in range while m_count matches the window's library count.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MBOXLibrary &library = m_view.libraryState().libraries()[size_t(index.row())];
    const QString id = QString::fromStdString(library.id);
    switch (role) {
    case LibraryIDRole:
        return id;
    case Qt::DisplayRole:
    case DisplayNameRole:
        return NameText::library(library.displayName);
    case FileNameRole:
        return NameText::oneLine(QString::fromStdString(library.fileName));
    case ImportedAtRole:
        return QDateTime::fromSecsSinceEpoch(library.importedAt.time_since_epoch().count(), Qt::UTC);
    case IsCloudDerivedRole:
        return library.isCloudDerived;
    case IsSelectedRole:
        return m_view.sidebarSelection() == SidebarSelection::library(id);
    case MessageCountRole: {
        int &count = m_messageCounts[size_t(index.row())];
        // A count of zero is cached as well; only a negative entry calls libraryMessageCount.
        if (count < 0)
            count = m_view.libraryMessageCount(id);
        return count;
    }
    case ManagerRole:
        return QVariant::fromValue(m_manager);
    default:
        return {};
    }
}

void LibraryListModel::librariesChanged()
{
    const int before = m_count;
    beginResetModel();
    m_count = m_view.libraryState().libraryCount();
    m_messageCounts.assign(size_t(m_count), -1);
    endResetModel();
    // A rename keeps 5 rows and emits nothing; a delete from 5 to 4 emits once.
    if (before != m_count)
        emit countChanged();
}

void LibraryListModel::rolesChanged(const QList<int> &roles)
{
    // With no rows, index(m_count - 1) would not be a valid row, so nothing is emitted.
    if (m_count > 0)
        emit dataChanged(index(0), index(m_count - 1), roles);
}

} // namespace tavrin
