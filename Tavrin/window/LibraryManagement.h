#pragma once
// Renaming and deleting libraries from the Manage Libraries sheet: the sheet's list, the rename
// form, the delete's confirmation and its progress card. The library folder's work runs on a
// queue of its own off the GUI thread; the stored messages and the window's lists are changed on
// the GUI thread between its steps.

#include "core/EmailMessage.h"
#include "core/MBOXLibrary.h"
#include "foundation/Result.h"
#include "sheets/ImportStatus.h"
#include "storage/LibraryStore.h"
#include "window/LibraryListModel.h"

#include <QFuture>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

class WindowState;
class MessageStore;

class LibraryManagement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the main window.")
    // The rows of the sheet's list.
    Q_PROPERTY(tavrin::LibraryListModel *libraries READ libraries CONSTANT)
    // The library whose delete awaits confirmation or runs ("" for none), and the confirmation's text.
    Q_PROPERTY(QString pendingDeletionID READ pendingDeletionID NOTIFY pendingDeletionChanged)
    Q_PROPERTY(QString deleteConfirmationMessage READ deleteConfirmationMessage NOTIFY pendingDeletionChanged)
    // A delete runs: rows and Close do nothing.
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY deleteCardChanged)
    // The card over the list is shown, and it shows the delete's status instead of the confirmation.
    Q_PROPERTY(bool showsDeleteCard READ showsDeleteCard NOTIFY deleteCardChanged)
    Q_PROPERTY(bool deleteCardShowsStatus READ deleteCardShowsStatus NOTIFY deleteCardChanged)

public:
    explicit LibraryManagement(WindowState &view);
    ~LibraryManagement() override;

    LibraryListModel *libraries() const { return m_libraries; }
    QString pendingDeletionID() const;
    QString deleteConfirmationMessage() const;
    bool isDeleting() const;
    bool showsDeleteCard() const;
    bool deleteCardShowsStatus() const;

    // The rename form's two buttons.
    void commitRename();
    void cancelRename();
    // Renames in the manifest, the stored messages and the window's lists; signals renameFinished
    // when done.
    void renameLibrary(const MBOXLibrary &library, const QString &name);

    // A row's three buttons, for the library with this id.
    Q_INVOKABLE void selectLibrary(const QString &libraryID);
    Q_INVOKABLE void beginRename(const QString &libraryID);
    Q_INVOKABLE void beginDelete(const QString &libraryID);

    // The confirmation card's buttons and the status card's OK.
    void confirmDeleteLibrary();
    void cancelDeleteLibrary();
    void dismissDeleteStatus();
    // Deletes the library: manifest entry and file, stored and loaded messages, search tokens and
    // in-memory index, system-search entries; signals deleteFinished when the card shows the outcome.
    void deleteLibrary(const MBOXLibrary &library);

    // Finishes the renames and deletes that an earlier run began and did not end (it was ended
    // while they ran), one after the other, before the start-up reads the libraries and messages,
    // with the same jobs that run them live. One that fails stays noted with its reason for the
    // next start, and what could not be finished is said once, after the last. `done` follows on
    // this thread.
    void finishChangesCutShort(std::vector<LibraryStore::Change> changes, std::function<void()> done);

signals:
    void pendingDeletionChanged();
    void deleteCardChanged();
    // A rename or delete has finished (tests and the gallery wait for it).
    void renameFinished(bool succeeded);
    void deleteFinished(bool succeeded);

private:
    const MBOXLibrary *findLibrary(const QString &libraryID) const;
    // The manifest's list plus the window's libraries that only the window lists (a restore from
    // the cloud lists them in memory), without `removedID`, `renamedID` taking `newName`; newest first.
    std::vector<MBOXLibrary> withMemoryOnlyLibraries(std::vector<MBOXLibrary> manifest, const std::string &removedID,
        const std::string &renamedID = {}, const std::string &newName = {}) const;
    void failRename(const QString &description);
    void setDeleteStatus(ImportStatus status);
    void failDelete(const QString &description);

    // A rename or delete as one job of named steps (see the .cpp): noted, then run, live or to
    // finish one cut short.
    struct Job;
    // A delete's message ids are those of its messages among `messages`.
    void startJob(LibraryStore::Change change, int messageCount = 0,
        std::shared_ptr<const std::vector<EmailMessage>> messages = nullptr);
    void runJob(const std::shared_ptr<Job> &job);
    void showDeleted(const std::shared_ptr<Job> &job);
    void endJob(const std::shared_ptr<Job> &job);
    // A step failed: the job stays noted with its reason when it changed something
    // (`keepNoted`), and the failure is said.
    void failJob(const std::shared_ptr<Job> &job, const Error &error, bool keepNoted);
    // Has the store's owner run `work` (a write), and hands its outcome to `done` on this thread;
    // without a store, success at once.
    void changeStore(std::function<Result<void>(MessageStore &store)> work, std::function<void(Result<void>)> done);
    struct ChangesCutShort;
    void finishNextChange(std::shared_ptr<ChangesCutShort> left);

    WindowState &m_view;
    LibraryListModel *m_libraries;
    // The status this window's delete set last; the card shows a status only while it is this one.
    std::optional<ImportStatus> m_deleteStatus;
};

} // namespace tavrin
