#include "window/LibraryManagement.h"

#include "platform/FutureWatch.h"
#include "platform/NameText.h"
#include "platform/Translations.h"
#include "platform/Workers.h"
#include "window/LibraryFileQueue.h"

#include "core/NewestFirst.h"
#include "platform/SettingsStore.h"
#include "services/SpotlightIndexService.h"
#include "storage/MessageStore.h"
#include "storage/StoreOwner.h"
#include "window/LibraryListModel.h"
#include "window/MessageFiltering.h"
#include "window/WindowState.h"

#include <algorithm>
#include <unordered_set>

namespace tavrin {

namespace {

// A localised format with one text placeholder filled in.
QString formatted(const QString &format, const std::string &value)
{
    return Translations::filled(format, {QString::fromStdString(value)});
}

QString description(const Error &error)
{
    return Translations::said(error);
}

using NewMessages = WindowState::NewMessages;

// Makes the window's list from the basis with its edit made, and what the filtering works out
// about it, on a worker, and hands it to `done` on `context`'s thread; the window takes it with the
// changes made since carried over.
void makeList(
    QObject *context, NewMessages basis, MessageFiltering::Ahead libraries, std::function<void(NewMessages)> done)
{
    whenFinished(runOnWorker([basis = std::move(basis), libraries = std::move(libraries)]() mutable {
        basis.list = std::make_shared<std::vector<EmailMessage>>(*basis.basis.list);
        basis.edit(*basis.list);
        basis.prepared = MessageFiltering::prepare(basis.list, libraries);
        basis.sameAsBasis = MessageEdits::sameMessages(*basis.list, *basis.basis.list);
        return basis;
    }),
        context, std::move(done));
}

} // namespace

LibraryManagement::LibraryManagement(WindowState &view)
    : QObject(&view)
    , m_view(view)
    , m_libraries(new LibraryListModel(view, this))
{
    WindowLibraries &libraries = view.libraryState();
    connect(
        &libraries, &WindowLibraries::libraryPendingDeletionChanged, this, &LibraryManagement::pendingDeletionChanged);
    for (auto signal : {&WindowLibraries::libraryPendingDeletionChanged,
             &WindowLibraries::showDeleteConfirmationChanged, &WindowLibraries::isDeletingLibraryChanged})
        connect(&libraries, signal, this, &LibraryManagement::deleteCardChanged);
    connect(&view.sheets(), &WindowSheets::importStatusChanged, this, &LibraryManagement::deleteCardChanged);
    // A confirmation or an outcome left on the delete card goes with the sheet (a running delete
    // keeps the sheet open).
    connect(&view.sheets(), &WindowSheets::isShowingManageLibrariesSheetChanged, this, [this] {
        if (m_view.sheets().isShowingManageLibrariesSheet() || m_view.libraryState().isDeletingLibrary()
            || !showsDeleteCard())
            return;
        if (deleteCardShowsStatus())
            dismissDeleteStatus();
        else
            cancelDeleteLibrary();
    });
}

LibraryManagement::~LibraryManagement() = default;

QString LibraryManagement::pendingDeletionID() const
{
    const auto &pending = m_view.libraryState().libraryPendingDeletion();
    return pending ? QString::fromStdString(pending->id) : QString();
}

QString LibraryManagement::deleteConfirmationMessage() const
{
    const auto &pending = m_view.libraryState().libraryPendingDeletion();
    if (!pending)
        return {};
    //% "Delete \"%@\" and remove its imported messages?"
    //: Delete library alert message
    return Translations::filled(qtTrId("delete_library_message"), {NameText::library(pending->displayName)});
}

bool LibraryManagement::isDeleting() const
{
    return m_view.libraryState().isDeletingLibrary();
}

bool LibraryManagement::showsDeleteCard() const
{
    return m_view.libraryState().showDeleteConfirmation() && m_view.libraryState().libraryPendingDeletion().has_value();
}

bool LibraryManagement::deleteCardShowsStatus() const
{
    // Only a status this delete set: a leftover one of an earlier import or load is not the card's.
    const auto &status = m_view.sheets().importStatus();
    if (!status || status != m_deleteStatus)
        return false;
    return m_view.libraryState().isDeletingLibrary()
        || std::holds_alternative<ImportStatus::DeleteSuccess>(status->value)
        || std::holds_alternative<ImportStatus::Error>(status->value);
}

const MBOXLibrary *LibraryManagement::findLibrary(const QString &libraryID) const
{
    const std::string id = libraryID.toStdString();
    const auto &libraries = m_view.libraryState().libraries();
    const auto found
        = std::find_if(libraries.begin(), libraries.end(), [&](const MBOXLibrary &l) { return l.id == id; });
    return found == libraries.end() ? nullptr : &*found;
}

std::vector<MBOXLibrary> LibraryManagement::withMemoryOnlyLibraries(std::vector<MBOXLibrary> manifest,
    const std::string &removedID, const std::string &renamedID, const std::string &newName) const
{
    std::unordered_set<std::string> listed;
    for (const MBOXLibrary &library : manifest)
        listed.insert(library.id);
    bool added = false;
    for (const MBOXLibrary &library : m_view.libraryState().libraries()) {
        if (listed.count(library.id) || library.id == removedID)
            continue;
        manifest.push_back(library);
        if (library.id == renamedID)
            manifest.back().displayName = newName;
        added = true;
    }
    if (added) {
        sortNewestFirst(manifest);
    }
    return manifest;
}

// Renaming

void LibraryManagement::cancelRename()
{
    m_view.libraryState().setLibraryPendingRename(std::nullopt);
}

void LibraryManagement::commitRename()
{
    const auto pending = m_view.libraryState().libraryPendingRename();
    if (!pending)
        return;
    const QString name = m_view.libraryState().renameDraft().trimmed();
    if (name.isEmpty())
        return; // the form stays open
    renameLibrary(*pending, name);
}

void LibraryManagement::renameLibrary(const MBOXLibrary &library, const QString &name)
{
    LibraryStore::Change change;
    change.kind = LibraryStore::Change::Kind::Rename;
    change.library = library;
    change.library.displayName = name.toStdString();
    startJob(std::move(change), 0);
}

void LibraryManagement::failRename(const QString &description)
{
    m_view.sheets().sayFailure(FailureKind::Rename, description, false);
    //% "Failed to rename library"
    //: Rename error toast
    m_view.sheets().setCurrentToast(Toast {qtTrId("rename_error_toast"), ToastType::Error, 4});
    emit renameFinished(false);
}

// The rows' buttons

void LibraryManagement::selectLibrary(const QString &libraryID)
{
    m_view.setSidebarSelection(SidebarSelection::library(libraryID));
    m_view.sheets().setIsShowingManageLibrariesSheet(false);
}

void LibraryManagement::beginRename(const QString &libraryID)
{
    const MBOXLibrary *library = findLibrary(libraryID);
    if (!library)
        return;
    m_view.libraryState().setRenameDraft(QString::fromStdString(library->displayName));
    m_view.libraryState().setLibraryPendingRename(*library);
}

void LibraryManagement::beginDelete(const QString &libraryID)
{
    const MBOXLibrary *library = findLibrary(libraryID);
    if (!library)
        return;
    m_view.libraryState().setLibraryPendingDeletion(*library);
    m_view.libraryState().setShowDeleteConfirmation(true);
}

// Deleting

void LibraryManagement::cancelDeleteLibrary()
{
    m_view.libraryState().setShowDeleteConfirmation(false);
    m_view.libraryState().setLibraryPendingDeletion(std::nullopt);
}

void LibraryManagement::dismissDeleteStatus()
{
    m_view.libraryState().setShowDeleteConfirmation(false);
    m_deleteStatus.reset();
    m_view.sheets().setImportStatus(std::nullopt);
    m_view.libraryState().setLibraryPendingDeletion(std::nullopt);
}

void LibraryManagement::confirmDeleteLibrary()
{
    if (const auto pending = m_view.libraryState().libraryPendingDeletion())
        deleteLibrary(*pending);
}

void LibraryManagement::setDeleteStatus(ImportStatus status)
{
    m_deleteStatus = status;
    m_view.sheets().setImportStatus(std::move(status));
}

void LibraryManagement::failDelete(const QString &description)
{
    setDeleteStatus(ImportStatus {ImportStatus::Error {description, FailureKind::Delete}});
    m_view.libraryState().setIsDeletingLibrary(false);
    //% "Failed to delete library"
    //: Delete error toast
    m_view.sheets().setCurrentToast(Toast {qtTrId("delete_error_toast"), ToastType::Error, 4});
    emit deleteFinished(false);
}

void LibraryManagement::deleteLibrary(const MBOXLibrary &library)
{
    LibraryStore::Change change;
    change.kind = LibraryStore::Change::Kind::Delete;
    change.library = library;
    const int count = m_view.libraryMessageCount(QString::fromStdString(library.id));
    startJob(std::move(change), count, m_view.messagesSnapshot());
}

// One change of a library, a rename or a delete: a job of named steps, noted in the library
// folder's list of unfinished changes before its first step and ended after its last. The window
// runs it when the user asks (`live`), and the next start runs the same steps to finish one that
// was cut short. A step that fails leaves the job noted with its reason, and says so.
//
//   rename: the store can be written, the library's entry, its stored messages, the window's list
//   delete: the stored messages and their search tokens, the entry and the stored file, the
//           window's list, the system search's items
struct LibraryManagement::Job {
    LibraryStore::Change change; // a delete's message ids are in `ids`
    // A delete's message ids, shared: at a million messages a copy holds the window.
    std::shared_ptr<const std::vector<std::string>> ids = std::make_shared<const std::vector<std::string>>();
    bool live = false;
    int messageCount = 0; // a live delete's card
    // What finishing it at start does next (the next job); its failure, said in the language.
    std::function<void(std::optional<QString>)> done;
    bool isRename() const { return change.kind == LibraryStore::Change::Kind::Rename; }
};

void LibraryManagement::startJob(
    LibraryStore::Change change, int messageCount, std::shared_ptr<const std::vector<EmailMessage>> messages)
{
    auto job = std::make_shared<Job>();
    job->change = std::move(change);
    job->live = true;
    job->messageCount = messageCount;
    if (!job->isRename()) {
        const QString name = NameText::library(job->change.library.displayName);
        m_view.libraryState().setIsDeletingLibrary(true);
        setDeleteStatus(ImportStatus {ImportStatus::Deleting {DeleteProgressStep::Preparing, name, messageCount}});
        setDeleteStatus(ImportStatus {ImportStatus::Deleting {DeleteProgressStep::DeletingFile, name, messageCount}});
    }
    const LibraryStore files = m_view.environment().libraryStore();
    using IDs = std::shared_ptr<const std::vector<std::string>>;
    // A delete's message ids are collected where the change is noted, off the window's thread.
    whenFinished(LibraryFileQueue::shared().enqueue([files, change = job->change, messages]() mutable -> Result<IDs> {
        if (messages)
            for (const EmailMessage &message : *messages)
                if (message.sourceLibraryID == change.library.id)
                    change.messageIDs.push_back(message.id);
        if (auto noted = files.noteChange(change); !noted)
            return unexpected(noted.error());
        return std::make_shared<const std::vector<std::string>>(std::move(change.messageIDs));
    }),
        this, [this, job](Result<IDs> noted) {
            if (!noted)
                return failJob(job, noted.error(), false);
            job->ids = std::move(*noted);
            runJob(job);
        });
}

void LibraryManagement::runJob(const std::shared_ptr<Job> &job)
{
    const std::string id = job->change.library.id;
    const LibraryStore files = m_view.environment().libraryStore();
    if (job->isRename()) {
        const std::string name = job->change.library.displayName;
        // Nothing is renamed while nothing can be stored: the store is looked at first.
        changeStore([](MessageStore &) { return Result<void>(); },
            [this, job, files, id, name](Result<void> writable) {
                if (!writable)
                    return failJob(job, writable.error(), false);
                whenFinished(
                    LibraryFileQueue::shared().enqueue([files, id, name] { return files.renameLibrary(id, name); }),
                    this, [this, job, id, name](Result<std::vector<MBOXLibrary>> renamed) {
                        if (!renamed)
                            return failJob(job, renamed.error(), false);
                        if (job->live || !m_view.libraryState().libraries().empty())
                            m_view.libraryState().setLibraries(
                                withMemoryOnlyLibraries(std::move(*renamed), {}, id, name));
                        changeStore([id, name](MessageStore &stored) { return stored.renameLibrary(id, name); },
                            [this, job, id, name](Result<void> stored) {
                                // The entry carries the new name: the job stays noted, and the next
                                // start renames the messages.
                                if (!stored)
                                    return failJob(job, stored.error(), true);
                                if (m_view.messages().empty()) // finished before the start-up load
                                    return endJob(job);
                                const MessageEdits::ListEdit rename = [id, name](std::vector<EmailMessage> &messages) {
                                    for (EmailMessage &message : messages)
                                        if (message.sourceLibraryID == id)
                                            message.sourceLibraryName = name;
                                };
                                makeList(this, {m_view.messagesBasis(), nullptr, nullptr, rename, std::nullopt},
                                    m_view.filtering().whatToPrepare(), [this, job](NewMessages changed) {
                                        m_view.takeMessages(std::move(changed));
                                        endJob(job);
                                    });
                            });
                    });
            });
        return;
    }
    const std::shared_ptr<const std::vector<std::string>> ids = job->ids;
    // The stored messages go first (left behind, they would come back at the next start as a
    // library found in the cloud: that is no success). Should that fail, the entry and the file
    // are still there: the library stays listed and can be deleted again.
    changeStore(
        [id, ids](MessageStore &stored) -> Result<void> {
            if (auto r = stored.deleteMessages(id); !r)
                return r;
            return stored.deleteSearchTokens(*ids);
        },
        [this, job, files, id, ids](Result<void> stored) {
            if (!stored)
                return failJob(job, stored.error(), !job->live);
            whenFinished(LibraryFileQueue::shared().enqueue([files, id] { return files.deleteLibrary(id); }), this,
                [this, job, id, ids](Result<std::vector<MBOXLibrary>> remaining) {
                    if (!remaining)
                        return failJob(job, remaining.error(), true);
                    const QString name = NameText::library(job->change.library.displayName);
                    if (job->live)
                        setDeleteStatus(ImportStatus {
                            ImportStatus::Deleting {DeleteProgressStep::DeletingMessages, name, job->messageCount}});
                    if (job->live || !m_view.libraryState().libraries().empty())
                        m_view.libraryState().setLibraries(withMemoryOnlyLibraries(std::move(*remaining), id));
                    const MessageEdits::ListEdit remove = [id](std::vector<EmailMessage> &messages) {
                        std::erase_if(messages, [&](const EmailMessage &m) { return m.sourceLibraryID == id; });
                    };
                    if (job->live)
                        setDeleteStatus(ImportStatus {
                            ImportStatus::Deleting {DeleteProgressStep::RebuildingIndex, name, job->messageCount}});
                    auto listed = [this, job, ids] {
                        if (job->live)
                            showDeleted(job);
                        // The system search's items: their removal's outcome changes nothing
                        // (the delete is done, and ends once it was tried).
                        if (ids->empty()
                            || !m_view.settings().boolValue(
                                QLatin1String(SpotlightIndexService::kIndexingEnabledKey), true))
                            return endJob(job);
                        // It takes a list of its own, copied off this thread.
                        whenFinished(runOnWorker([ids] { return std::vector<std::string>(*ids); }), this,
                            [this, job](std::vector<std::string> copied) {
                                whenFinished(
                                    m_view.environment().spotlightService().deleteMessages(std::move(copied)), this,
                                    [this, job](Result<void>) { endJob(job); });
                            });
                    };
                    if (!job->live && m_view.messages().empty()) // finished before the start-up load
                        return listed();
                    makeList(this, {m_view.messagesBasis(), nullptr, nullptr, remove, std::nullopt},
                        m_view.filtering().whatToPrepare(), [this, listed](NewMessages changed) {
                            m_view.takeMessages(std::move(changed));
                            listed();
                        });
                });
        });
}

void LibraryManagement::showDeleted(const std::shared_ptr<Job> &job)
{
    const std::string &id = job->change.library.id;
    const QString name = NameText::library(job->change.library.displayName);
    m_view.scheduleSearchIndexRebuild();
    if (m_view.sidebarSelection() == SidebarSelection::library(QString::fromStdString(id)))
        m_view.setSidebarSelection(SidebarSelection::allLibraries());
    m_view.recomputeCaches();
    m_view.selectFirstFilteredMessage();
    m_view.libraryState().setIsDeletingLibrary(false);
    setDeleteStatus(ImportStatus {ImportStatus::DeleteSuccess {name, job->messageCount}});
    //% "Library \"%@\" deleted"
    //: Library deleted toast
    m_view.sheets().setCurrentToast(
        Toast {Translations::filled(qtTrId("library_deleted_toast"), {name}), ToastType::Success, 3});
    emit deleteFinished(true);
}

void LibraryManagement::endJob(const std::shared_ptr<Job> &job)
{
    const LibraryStore files = m_view.environment().libraryStore();
    const LibraryStore::Change::Kind kind = job->change.kind;
    const std::string id = job->change.library.id;
    whenFinished(LibraryFileQueue::shared().enqueue([files, kind, id] { return files.endChange(kind, id); }), this,
        [this, job](Result<void> ended) {
            if (!ended) // done all the same; the next start finds nothing left to do
                m_view.logger().error(
                    "No se pudo terminar la nota de un cambio de biblioteca: %@", {ended.error().message});
            if (job->live && job->isRename()) {
                m_view.libraryState().setLibraryPendingRename(std::nullopt);
                //% "Library renamed to \"%@\""
                //: Library renamed toast
                m_view.sheets().setCurrentToast(
                    Toast {formatted(qtTrId("library_renamed_toast"), job->change.library.displayName),
                        ToastType::Success, 3});
                emit renameFinished(true);
            }
            if (job->done)
                job->done(std::nullopt);
        });
}

void LibraryManagement::failJob(const std::shared_ptr<Job> &job, const Error &error, bool keepNoted)
{
    const QString reason = description(error);
    const LibraryStore files = m_view.environment().libraryStore();
    LibraryStore::Change change = job->change;
    change.reason = reason.toStdString();
    // A job that changed something stays noted with its reason, for the next start; one that
    // changed nothing ends.
    (void)LibraryFileQueue::shared().enqueue([files, change, ids = job->ids, keepNoted]() mutable {
        change.messageIDs = *ids;
        (void)(keepNoted ? files.noteChange(change) : files.endChange(change.kind, change.library.id));
    });
    if (job->live) {
        if (job->isRename())
            failRename(reason);
        else
            failDelete(reason);
    }
    if (job->done) {
        const QString name = NameText::library(job->change.library.displayName);
        const QString said = job->isRename()
            //% "The rename of the library “%@” could not be finished (%@). It will be tried again at the next start."
            //: Alert after a start: a rename that an earlier run began could not be finished (the library's new name, then the reason)
            ? Translations::filled(qtTrId("rename_cut_short_failed"), {name, reason})
            //% "The delete of the library “%@” could not be finished (%@). It will be tried again at the next start."
            //: Alert after a start: a delete that an earlier run began could not be finished (the library's name, then the reason)
            : Translations::filled(qtTrId("delete_cut_short_failed"), {name, reason});
        job->done(said);
    }
}

// Changes cut short

struct LibraryManagement::ChangesCutShort {
    std::vector<LibraryStore::Change> changes;
    std::size_t next = 0;
    QStringList failures;
    FailureKind what = FailureKind::Delete;
    std::function<void()> done;
};

void LibraryManagement::finishChangesCutShort(std::vector<LibraryStore::Change> changes, std::function<void()> done)
{
    auto left = std::make_shared<ChangesCutShort>();
    for (LibraryStore::Change &change : changes)
        if (change.kind != LibraryStore::Change::Kind::Copy)
            left->changes.push_back(std::move(change));
    left->done = std::move(done);
    finishNextChange(std::move(left));
}

void LibraryManagement::finishNextChange(std::shared_ptr<ChangesCutShort> left)
{
    if (left->next == left->changes.size()) {
        // What could not be finished is said once, all of it.
        if (!left->failures.isEmpty())
            m_view.sheets().sayFailure(left->what, left->failures.join(QLatin1Char('\n')), false);
        if (left->done)
            left->done();
        return;
    }
    auto job = std::make_shared<Job>();
    job->change = std::move(left->changes[left->next++]);
    job->ids = std::make_shared<const std::vector<std::string>>(std::exchange(job->change.messageIDs, {}));
    job->done = [this, left, kind = job->change.kind](std::optional<QString> failure) {
        if (failure) {
            m_view.logger().error(
                "No se pudo terminar un cambio de biblioteca interrumpido: %@", {failure->toStdString()});
            if (left->failures.isEmpty())
                left->what = kind == LibraryStore::Change::Kind::Rename ? FailureKind::Rename : FailureKind::Delete;
            left->failures << *failure;
        }
        finishNextChange(left);
    };
    runJob(job);
}

void LibraryManagement::changeStore(
    std::function<Result<void>(MessageStore &store)> work, std::function<void(Result<void>)> done)
{
    StoreOwner *store = m_view.store();
    if (!store) {
        done({}); // nothing is stored: nothing to change
        return;
    }
    whenFinished(store->write(std::move(work)), this, std::move(done));
}

} // namespace tavrin
