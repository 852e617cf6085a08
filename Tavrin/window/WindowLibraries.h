#pragma once
// The window's libraries and what is under way on them: the list in its order, the libraries whose
// import began and has not ended, the library waiting to be deleted and its confirmation, the
// deletion running, and the library being renamed with the name typed so far. Plain state with a
// change signal per field: the operations set it, the sheets in QML bind to it. The window's state
// (WindowState) owns it and reaches it as `view.libraryState`; replacing the list there also runs
// the window's change handlers for it.

#include "core/MBOXLibrary.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tavrin {

class WindowLibraries : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the main window.")

    Q_PROPERTY(int libraryCount READ libraryCount NOTIFY librariesChanged)
    Q_PROPERTY(bool isShowingRenameSheet READ isShowingRenameSheet NOTIFY libraryPendingRenameChanged)
    Q_PROPERTY(QString renameDraft READ renameDraft WRITE setRenameDraft NOTIFY renameDraftChanged)
    Q_PROPERTY(bool isDeletingLibrary READ isDeletingLibrary WRITE setIsDeletingLibrary NOTIFY isDeletingLibraryChanged)
    Q_PROPERTY(bool showDeleteConfirmation READ showDeleteConfirmation WRITE setShowDeleteConfirmation NOTIFY
            showDeleteConfirmationChanged)

public:
    explicit WindowLibraries(QObject *parent);

    const std::vector<MBOXLibrary> &libraries() const { return m_libraries; }
    // Signals librariesAboutToChange(), librariesChanged() and librariesReplaced(), in this order,
    // only when the new list differs.
    void setLibraries(std::vector<MBOXLibrary> libraries);
    int libraryCount() const { return int(m_libraries.size()); }
    // The libraries whose import began and has not ended (see LibraryStore::unfinishedImports()).
    const std::set<std::string> &unfinishedImports() const { return m_unfinishedImports; }
    void setUnfinishedImports(std::set<std::string> ids);

    const std::optional<MBOXLibrary> &libraryPendingDeletion() const { return m_libraryPendingDeletion; }
    void setLibraryPendingDeletion(std::optional<MBOXLibrary> library);
    bool isDeletingLibrary() const { return m_isDeletingLibrary; }
    void setIsDeletingLibrary(bool on);
    bool showDeleteConfirmation() const { return m_showDeleteConfirmation; }
    void setShowDeleteConfirmation(bool on);

    const std::optional<MBOXLibrary> &libraryPendingRename() const { return m_libraryPendingRename; }
    void setLibraryPendingRename(std::optional<MBOXLibrary> library);
    bool isShowingRenameSheet() const { return m_libraryPendingRename.has_value(); }
    // The rename sheet closed (by the system or its own buttons).
    Q_INVOKABLE void closeRenameSheet() { setLibraryPendingRename(std::nullopt); }
    const QString &renameDraft() const { return m_renameDraft; }
    void setRenameDraft(QString text);

signals:
    // Before the list is replaced, and after everyone told of librariesChanged() has seen the new one.
    void librariesAboutToChange();
    void librariesChanged();
    void librariesReplaced();
    void unfinishedImportsChanged();
    void libraryPendingDeletionChanged();
    void isDeletingLibraryChanged();
    void showDeleteConfirmationChanged();
    void libraryPendingRenameChanged();
    void renameDraftChanged();

private:
    std::vector<MBOXLibrary> m_libraries;
    std::set<std::string> m_unfinishedImports;
    std::optional<MBOXLibrary> m_libraryPendingDeletion;
    bool m_isDeletingLibrary = false;
    bool m_showDeleteConfirmation = false;
    std::optional<MBOXLibrary> m_libraryPendingRename;
    QString m_renameDraft;
};

} // namespace tavrin
