#include "window/LibraryManagement.h"

#include "platform/FutureWatch.h"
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
    QObject *context, NewMessages basis, std::vector<std::string> libraries, std::function<void(NewMessages)> done)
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
    return formatted(qtTrId("delete_library_message"), pending->displayName);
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
    const std::string id = library.id;
    const std::string newName = name.toStdString();
    const LibraryStore store = m_view.environment().libraryStore();
    // The rename is noted before the entry is renamed, and ends once the stored messages are: one
    // cut short in between is finished at the next start.
    LibraryStore::Change change;
    change.kind = LibraryStore::Change::Kind::Rename;
    change.library = library;
    change.library.displayName = newName;
    whenFinished(LibraryFileQueue::shared().enqueue([store, id, newName, change]() -> Result<std::vector<MBOXLibrary>> {
        if (auto noted = store.noteChange(change); !noted)
            return unexpected(noted.error());
        auto renamed = store.renameLibrary(id, newName);
        if (!renamed)
            (void)store.endChange(LibraryStore::Change::Kind::Rename, id); // nothing was renamed
        return renamed;
    }),
        this, [this, id, newName](Result<std::vector<MBOXLibrary>> renamed) {
            if (!renamed) {
                failRename(description(renamed.error()));
                return;
            }
            m_view.libraryState().setLibraries(withMemoryOnlyLibraries(std::move(*renamed), {}, id, newName));
            const MessageEdits::ListEdit rename = [id, newName](std::vector<EmailMessage> &messages) {
                for (EmailMessage &message : messages) {
                    if (message.sourceLibraryID == id)
                        message.sourceLibraryName = newName;
                }
            };
            NewMessages basis {m_view.messagesBasis(), nullptr, nullptr, rename};
            changeStore([id, newName](MessageStore &stored) { return stored.renameLibrary(id, newName); },
                [this, id, newName, basis, libraries = m_view.filtering().librariesToPrepare()](
                    Result<void> stored) mutable {
                    if (!stored) {
                        // The manifest already carries the new name; the messages keep the old one
                        // (the rename stays noted: the next start renames them).
                        failRename(description(stored.error()));
                        return;
                    }
                    endChange(LibraryStore::Change::Kind::Rename, id);
                    makeList(this, std::move(basis), std::move(libraries), [this, newName](NewMessages changed) {
                        m_view.takeMessages(std::move(changed));
                        m_view.libraryState().setLibraryPendingRename(std::nullopt);
                        //% "Library renamed to \"%@\""
                        //: Library renamed toast
                        m_view.sheets().setCurrentToast(
                            Toast {formatted(qtTrId("library_renamed_toast"), newName), ToastType::Success, 3});
                        emit renameFinished(true);
                    });
                });
        });
}

void LibraryManagement::failRename(const QString &description)
{
    m_view.sheets().setImportErrorMessage(description);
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
    const auto pending = m_view.libraryState().libraryPendingDeletion();
    if (!pending)
        return;
    std::vector<std::string> ids;
    for (const EmailMessage &message : m_view.messages()) {
        if (message.sourceLibraryID == pending->id)
            ids.push_back(message.id);
    }
    const int count = int(ids.size());
    deleteLibrary(*pending, count, std::move(ids));
}

void LibraryManagement::setDeleteStatus(ImportStatus status)
{
    m_deleteStatus = status;
    m_view.sheets().setImportStatus(std::move(status));
}

void LibraryManagement::failDelete(const QString &description)
{
    setDeleteStatus(ImportStatus {ImportStatus::Error {description}});
    m_view.libraryState().setIsDeletingLibrary(false);
    //% "Failed to delete library"
    //: Delete error toast
    m_view.sheets().setCurrentToast(Toast {qtTrId("delete_error_toast"), ToastType::Error, 4});
    emit deleteFinished(false);
}

void LibraryManagement::deleteLibrary(const MBOXLibrary &library, int messageCount, std::vector<std::string> messageIDs)
{
    const std::string id = library.id;
    const QString name = QString::fromStdString(library.displayName);
    const auto deleting = [name, messageCount](DeleteProgressStep step) {
        return ImportStatus {ImportStatus::Deleting {step, name, messageCount}};
    };
    m_view.libraryState().setIsDeletingLibrary(true);
    setDeleteStatus(deleting(DeleteProgressStep::Preparing));
    setDeleteStatus(deleting(DeleteProgressStep::DeletingFile));

    // The delete is noted first, with the ids of the library's messages, and ends once its
    // system-search items are gone: one cut short is finished at the next start. The stored
    // messages go first (left behind, they would come back at the next start as a library found
    // in the cloud: that is no success). Should that fail, the manifest entry and the file are
    // still there: the library stays listed and the user can delete it again.
    LibraryStore::Change change;
    change.kind = LibraryStore::Change::Kind::Delete;
    change.library = library;
    change.messageIDs = messageIDs;
    const LibraryStore files = m_view.environment().libraryStore();
    whenFinished(LibraryFileQueue::shared().enqueue([files, change] { return files.noteChange(change); }), this,
        [this, id, name, messageCount, deleting, ids = std::move(messageIDs)](Result<void> noted) mutable {
            if (!noted) {
                failDelete(description(noted.error()));
                return;
            }
            changeStore([id](MessageStore &stored) { return stored.deleteMessages(id); },
                [this, id, name, messageCount, deleting, ids = std::move(ids)](Result<void> stored) mutable {
                    if (!stored) {
                        endChange(LibraryStore::Change::Kind::Delete, id); // nothing was deleted
                        failDelete(description(stored.error()));
                        return;
                    }
                    const LibraryStore store = m_view.environment().libraryStore();
                    whenFinished(LibraryFileQueue::shared().enqueue([store, id] { return store.deleteLibrary(id); }),
                        this,
                        [this, id, name, messageCount, deleting, ids = std::move(ids)](
                            Result<std::vector<MBOXLibrary>> remaining) {
                            if (!remaining) {
                                failDelete(description(remaining.error()));
                                return;
                            }
                            setDeleteStatus(deleting(DeleteProgressStep::DeletingMessages));
                            m_view.libraryState().setLibraries(withMemoryOnlyLibraries(std::move(*remaining), id));
                            const MessageEdits::ListEdit remove = [id](std::vector<EmailMessage> &messages) {
                                std::erase_if(messages, [&](const EmailMessage &m) { return m.sourceLibraryID == id; });
                            };
                            setDeleteStatus(deleting(DeleteProgressStep::RebuildingIndex));
                            makeList(this, {m_view.messagesBasis(), nullptr, nullptr, remove},
                                m_view.filtering().librariesToPrepare(),
                                [this, id, name, messageCount, ids](NewMessages changed) {
                                    // The token table is made again from the new list (a failure changes nothing here).
                                    auto held = std::make_shared<NewMessages>(std::move(changed));
                                    changeStore([list = std::shared_ptr<const std::vector<EmailMessage>>(held->list)](
                                                    MessageStore &stored) { return stored.rebuildSearchIndex(*list); },
                                        [this, id, name, messageCount, ids, held](Result<void>) {
                                            m_view.takeMessages(std::move(*held));
                                            finishDelete(id, name, messageCount, ids);
                                        });
                                });
                        });
                });
        });
}

void LibraryManagement::finishDelete(
    const std::string &id, const QString &name, int messageCount, const std::vector<std::string> &ids)
{
    m_view.scheduleSearchIndexRebuild();
    if (m_view.sidebarSelection() == SidebarSelection::library(QString::fromStdString(id)))
        m_view.setSidebarSelection(SidebarSelection::allLibraries());
    m_view.recomputeCaches();
    m_view.selectFirstFilteredMessage();

    m_view.libraryState().setIsDeletingLibrary(false);
    setDeleteStatus(ImportStatus {ImportStatus::DeleteSuccess {name, messageCount}});
    //% "Library \"%@\" deleted"
    //: Library deleted toast
    m_view.sheets().setCurrentToast(
        Toast {formatted(qtTrId("library_deleted_toast"), name.toStdString()), ToastType::Success, 3});
    if (!ids.empty() && m_view.settings().boolValue(QLatin1String(SpotlightIndexService::kIndexingEnabledKey), true)) {
        // The removal's outcome changes nothing: the delete is done, and ends once it was tried.
        whenFinished(m_view.environment().spotlightService().deleteMessages(ids), this,
            [this, id](Result<void>) { endChange(LibraryStore::Change::Kind::Delete, id); });
    } else {
        endChange(LibraryStore::Change::Kind::Delete, id);
    }
    emit deleteFinished(true);
}

void LibraryManagement::endChange(LibraryStore::Change::Kind kind, const std::string &libraryID)
{
    const LibraryStore files = m_view.environment().libraryStore();
    (void)LibraryFileQueue::shared().enqueue([files, kind, libraryID] { (void)files.endChange(kind, libraryID); });
}

// Changes cut short

struct LibraryManagement::ChangesCutShort {
    std::vector<LibraryStore::Change> changes;
    std::size_t next = 0;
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
        if (left->done)
            left->done();
        return;
    }
    const LibraryStore::Change change = left->changes[left->next++];
    const std::string id = change.library.id;
    const LibraryStore files = m_view.environment().libraryStore();
    // A step that fails leaves the change noted, and the next one is taken.
    auto failed = [this, left, id](const Error &error) {
        m_view.logger().error("No se pudo terminar un cambio de biblioteca interrumpido: %@", {error.message});
        finishNextChange(left);
    };
    auto ended = [this, left, change] {
        endChange(change.kind, change.library.id);
        finishNextChange(left);
    };
    if (change.kind == LibraryStore::Change::Kind::Rename) {
        const std::string name = change.library.displayName;
        whenFinished(LibraryFileQueue::shared().enqueue([files, id, name] { return files.renameLibrary(id, name); }),
            this, [this, id, name, failed, ended](Result<std::vector<MBOXLibrary>> renamed) {
                if (!renamed)
                    return failed(renamed.error());
                changeStore([id, name](MessageStore &stored) { return stored.renameLibrary(id, name); },
                    [failed, ended](Result<void> stored) {
                        if (!stored)
                            return failed(stored.error());
                        ended();
                    });
            });
        return;
    }
    // A delete: the stored messages and their token pairs, the entry and the file, the system
    // search's items.
    const std::vector<std::string> ids = change.messageIDs;
    changeStore(
        [id, ids](MessageStore &stored) -> Result<void> {
            if (auto r = stored.deleteMessages(id); !r)
                return r;
            return stored.deleteSearchTokens(ids);
        },
        [this, files, id, ids, failed, ended](Result<void> stored) {
            if (!stored)
                return failed(stored.error());
            whenFinished(LibraryFileQueue::shared().enqueue([files, id] { return files.deleteLibrary(id); }), this,
                [this, ids, failed, ended](Result<std::vector<MBOXLibrary>> removed) {
                    if (!removed)
                        return failed(removed.error());
                    if (ids.empty()
                        || !m_view.settings().boolValue(
                            QLatin1String(SpotlightIndexService::kIndexingEnabledKey), true))
                        return ended();
                    whenFinished(m_view.environment().spotlightService().deleteMessages(ids), this,
                        [ended](Result<void>) { ended(); });
                });
        });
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
