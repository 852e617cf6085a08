#include "window/ImportPipeline.h"

#include "foundation/Joined.h"
#include "platform/FreedOnWorker.h"
#include "platform/FutureWatch.h"
#include "platform/Workers.h"

#include "core/FullTextSearchIndex.h"
#include "core/MBOXImporter.h"
#include "core/NewestFirst.h"
#include "platform/FileDialogs.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"
#include "services/SpotlightIndexService.h"
#include "storage/StoreOwner.h"
#include "window/LibraryFileQueue.h"
#include "window/MessageFiltering.h"
#include "window/SearchIndexBuilds.h"
#include "window/WindowState.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPromise>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_set>

namespace tavrin {

namespace {

using Step = ImportProgressStep;

ImportStatus importing(bool resuming, Step step, std::optional<QString> fileName, std::int64_t completedFiles,
    std::int64_t totalFiles, std::int64_t librariesCount, std::int64_t messagesCount, bool rereading = false)
{
    return ImportStatus {ImportStatus::Importing {
        step, std::move(fileName), completedFiles, totalFiles, librariesCount, messagesCount, resuming, rereading}};
}

QString describe(const Error &error)
{
    return Translations::said(error);
}

} // namespace

struct ImportPipeline::Run {
    // Finishing the imports of libraries that an earlier run left unfinished (nothing is copied).
    bool resuming = false;
    // Reading every library again from its kept copy: the store was lost.
    bool rereading = false;
    // The libraries whose import cannot be finished, their kept copy being gone: said at the end.
    QStringList keptCopiesMissing;
    QList<QUrl> urls;
    // Copies cut short, made again from the picked files (resuming).
    std::vector<LibraryStore::Change> copiesAgain;
    // How many of the new libraries were listed before the run (resuming).
    std::size_t listedBefore = 0;
    std::int64_t totalFiles = 0;
    qsizetype copied = 0;
    std::vector<MBOXLibrary> newLibraries; // in pick order
    std::size_t parsedLibraries = 0;
    std::int64_t parsedCount = 0;
    // The stored messages of each new library, in file order.
    std::vector<std::vector<EmailMessage>> stored;
    std::vector<std::vector<std::int64_t>> storedKeys; // the store's record of each stored message
    // The index of each new library's stored messages, while every library had one made.
    std::vector<FullTextSearchIndex> indexes;
    bool indexed = true;
    std::optional<Error> storeError;
    QStringList notArchives; // the picked files that are not MBOX archives, by name
    std::shared_ptr<std::vector<EmailMessage>> storedList; // once merged, for system search
    QFuture<void> logWrittenBack; // started with the merge, awaited after it
    QPromise<void> done;
};

ImportPipeline::ImportPipeline(WindowState &view)
    : QObject(&view)
    , m_view(view)
{
}

bool ImportPipeline::looksLikeArchive(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // the copy says what is wrong with it
    // Line breaks before the first line are skipped; a file of nothing but breaks holds no
    // message at all, which any archive may.
    const QByteArray head = file.read(64 * 1024);
    qsizetype start = 0;
    while (start < head.size() && (head[start] == '\n' || head[start] == '\r'))
        ++start;
    if (start == head.size())
        return file.atEnd();
    return head.mid(start, 5) == "From ";
}

QStringList ImportPipeline::importContentTypes(const QString &mboxMimeType)
{
    QStringList filters;
    bool coversExtension = false;
    const QMimeType type = QMimeDatabase().mimeTypeForName(mboxMimeType);
    // The database's words for the type where it has them in the interface language, else the
    // catalog's.
    if (type.isValid() && !type.globPatterns().isEmpty() && FileDialogs::wordsInInterfaceLanguage(type)) {
        filters << type.filterString();
        coversExtension = type.globPatterns().contains(QStringLiteral("*.mbox"), Qt::CaseInsensitive);
    }
    if (!coversExtension) {
        //% "MBOX files (*.mbox)"
        //: File picker filter for files ending in .mbox
        filters << qtTrId("import_filter_mbox_files");
    }
    //% "All files (*)"
    //: File picker filter that shows every file
    filters << qtTrId("import_filter_all_files");
    return filters;
}

void ImportPipeline::handleImportSelection(const QList<QUrl> &urls)
{
    //% "Starting import…"
    //: Import started toast
    m_view.sheets().setCurrentToast(Toast {qtTrId("import_started_toast"), ToastType::Info, 3});
    QMetaObject::invokeMethod(
        this, [this, urls] { importFiles(urls); }, Qt::QueuedConnection);
}

QFuture<void> ImportPipeline::importFiles(const QList<QUrl> &urls)
{
    auto run = std::make_shared<Run>();
    run->urls = urls;
    run->totalFiles = urls.size();
    run->done.start();
    QFuture<void> future = run->done.future();

    m_view.sheets().setImportStatus(
        importing(run->resuming, Step::Preparing, std::nullopt, 0, run->totalFiles, 0, 0, run->rereading));
    m_view.sheets().setShowImportStatusSheet(true);
    m_view.setIsImporting(true);
    copyNext(run);
    return future;
}

void ImportPipeline::copyNext(const std::shared_ptr<Run> &run)
{
    const qsizetype i = run->copied;
    if (i == run->urls.size() + qsizetype(run->copiesAgain.size())) {
        // The new libraries join the list, newest import first: the last picked one on top.
        std::vector<MBOXLibrary> libraries = m_view.libraryState().libraries();
        libraries.insert(
            libraries.end(), run->newLibraries.begin() + std::ptrdiff_t(run->listedBefore), run->newLibraries.end());
        sortNewestFirst(libraries);
        m_view.libraryState().setLibraries(std::move(libraries));
        parseNext(run);
        return;
    }
    const bool again = i >= run->urls.size();
    const QUrl url = again
        ? QUrl::fromLocalFile(QFile::decodeName(run->copiesAgain[std::size_t(i - run->urls.size())].source.c_str()))
        : run->urls[i];
    m_view.sheets().setImportStatus(importing(run->resuming, Step::CopyingFiles, url.fileName(), i, run->totalFiles,
        std::int64_t(run->newLibraries.size() - run->listedBefore), 0, run->rereading));
    const LibraryStore store = m_view.environment().libraryStore();
    // The copy runs on the library files' queue, after any rename or delete queued before it.
    // The library's import counts as unfinished from before it is listed until its messages are
    // stored, and the copy from before it begins until the library is listed: what is cut short
    // is finished at the next start. Quitting stops the copy.
    const std::atomic<bool> *stop = &LibraryFileQueue::shared().stopping();
    std::optional<LibraryStore::Change> change;
    if (again)
        change = run->copiesAgain[std::size_t(i - run->urls.size())];
    struct Copied {
        Result<std::vector<MBOXLibrary>> libraries;
        bool isArchive = true;
    };
    whenFinished(LibraryFileQueue::shared().enqueue([store, url, change, stop]() -> Copied {
        if (change) {
            auto copied = store.copyAgain(*change, stop);
            if (!copied)
                return {unexpected(copied.error())};
            return {std::vector<MBOXLibrary> {*copied}};
        }
        return {store.importFiles({url}, stop), looksLikeArchive(url.toLocalFile())};
    }),
        this, [this, run, name = url.fileName()](Copied copied) {
            Result<std::vector<MBOXLibrary>> &added = copied.libraries;
            if (added && !copied.isArchive)
                run->notArchives << name;
            if (!added) {
                fail(run, describe(added.error()));
                return;
            }
            ++run->copied;
            run->newLibraries.insert(run->newLibraries.end(), added->begin(), added->end());
            if (run->resuming) {
                // A library copied again is marked as unfinished until its messages are stored.
                std::set<std::string> unfinished = m_view.libraryState().unfinishedImports();
                for (const MBOXLibrary &library : *added)
                    unfinished.insert(library.id);
                m_view.libraryState().setUnfinishedImports(std::move(unfinished));
            }
            copyNext(run);
        });
}

void ImportPipeline::parseNext(const std::shared_ptr<Run> &run)
{
    const std::size_t j = run->parsedLibraries;
    if (j == run->newLibraries.size()) {
        store(run);
        return;
    }
    const MBOXLibrary &library = run->newLibraries[j];
    m_view.sheets().setImportStatus(importing(run->resuming, Step::ParsingMessages,
        QString::fromStdString(LibraryStore::pickedFileName(library)), std::int64_t(j), run->totalFiles,
        std::int64_t(run->newLibraries.size()), run->parsedCount, run->rereading));
    const LibraryStore files = m_view.environment().libraryStore();
    auto stored = [this, run, id = library.id](StoreOwner::Imported result) {
        // Stored whole, or nothing to finish (its file cannot be had): the import has ended. A
        // store that failed, or an import stopped by quitting, leaves it unfinished, to be
        // finished at the next start.
        noteImportEnded(id, !result.storeError && !result.stopped);
        if (result.stopped) {
            finish(run);
            return;
        }
        ++run->parsedLibraries;
        run->parsedCount += result.parsed;
        run->stored.push_back(std::move(result.stored));
        run->storedKeys.push_back(std::move(result.keys));
        run->indexed = run->indexed && result.index;
        if (run->indexed)
            run->indexes.push_back(std::move(*result.index));
        if (result.readError) {
            fail(run, *result.readError);
            return;
        }
        if (result.storeError) {
            run->storeError = result.storeError;
            store(run);
            return;
        }
        parseNext(run);
    };
    // A finished import leaves nothing of the unfinished one that it did not write again; until
    // that is done, the import has not ended.
    auto imported = [this, run, id = library.id, stored](StoreOwner::Imported result) {
        StoreOwner *owner = m_view.store();
        // Nothing read (the kept copy could not be): nothing of what is stored is replaced.
        if (!run->resuming || result.storeError || result.readError || result.stopped || !owner || result.keys.empty())
            return stored(std::move(result));
        auto held = std::make_shared<StoreOwner::Imported>(std::move(result));
        whenFinished(owner->write([id, keys = held->keys](
                                      MessageStore &records) { return records.deleteRecordsOtherThan(id, keys); }),
            this, [held, stored](Result<void> cleared) {
                if (!cleared)
                    held->storeError = cleared.error();
                stored(std::move(*held));
            });
    };
    StoreOwner *owner = m_view.store();
    if (!owner) {
        // Without a store the messages are only read, and shown.
        whenFinished(runLongWork([files, library] {
            StoreOwner::Imported out;
            if (auto url = files.fileURL(library); !url)
                out.readError = url.error();
            else
                out.stored = MBOXImporter::parseFiles(
                    {std::filesystem::path(QFile::encodeName(url->toLocalFile()).toStdString())}, library.id,
                    library.displayName);
            out.parsed = std::int64_t(out.stored.size());
            return out;
        }),
            this, imported);
        return;
    }
    // The archive is read on threads of their own and stored through the store's owner.
    whenFinished(owner->importLibrary(files, library), this, imported);
}

void ImportPipeline::noteImportEnded(const std::string &libraryID, bool ended)
{
    std::set<std::string> unfinished = m_view.libraryState().unfinishedImports();
    if (ended)
        unfinished.erase(libraryID);
    else
        unfinished.insert(libraryID);
    m_view.libraryState().setUnfinishedImports(std::move(unfinished));
    if (ended) {
        const LibraryStore files = m_view.environment().libraryStore();
        (void)LibraryFileQueue::shared().enqueue([files, libraryID] { (void)files.markImports({libraryID}, false); });
    }
}

void ImportPipeline::finishUnfinishedImports(bool storeLost)
{
    if (!m_view.store() || m_view.isImporting())
        return;
    const LibraryStore files = m_view.environment().libraryStore();
    // The libraries whose import was cut short, and the copies cut short: those whose picked file
    // is still there are made again; the others cannot be, and the user is told. A lost store
    // (new while the library folder lists libraries) makes every listed library with a kept copy
    // one to finish: each is noted as unfinished before anything is read, and read again from
    // its kept copy by the same import.
    struct Left {
        Result<std::set<std::string>> marked;
        std::vector<LibraryStore::Change> again;
        std::vector<LibraryStore::Change> lost;
        QStringList keptCopiesMissing;
        bool rereading = false;
    };
    whenFinished(LibraryFileQueue::shared().enqueue([files, storeLost] {
        Left left {std::set<std::string>(), {}, {}, {}, false};
        auto listed = files.loadLibraries();
        if (storeLost && listed) {
            std::vector<std::string> ids;
            for (const MBOXLibrary &library : *listed)
                if (!library.isCloudDerived && !library.fileName.empty())
                    ids.push_back(library.id);
            if (!ids.empty() && files.markImports(ids, true))
                left.rereading = true;
        }
        left.marked = files.unfinishedImports();
        // An import whose kept copy is gone cannot be finished: what it stored stays, and it ends.
        if (left.marked && listed) {
            for (const MBOXLibrary &library : *listed) {
                if (!left.marked->count(library.id) || library.isCloudDerived || library.fileName.empty())
                    continue;
                auto url = files.fileURL(library);
                if (url && QFileInfo(url->toLocalFile()).isFile())
                    continue;
                //% "The import of “%@” cannot be finished: its kept copy “%@” is missing from the library folder. The messages stored before are kept."
                //: Status card and alert: an import cut short cannot be finished because the application's own copy of the archive is gone (library name, then the copy's path)
                left.keptCopiesMissing << Translations::filled(qtTrId("import_kept_copy_missing"),
                    {QString::fromStdString(library.displayName),
                        url ? url->toLocalFile() : QString::fromStdString(library.fileName)});
                left.marked->erase(library.id);
                (void)files.markImports({library.id}, false);
            }
        }
        if (auto changes = files.unfinishedChanges()) {
            for (LibraryStore::Change &change : *changes) {
                if (change.kind != LibraryStore::Change::Kind::Copy)
                    continue;
                if (QFileInfo(QFile::decodeName(change.source.c_str())).isFile()) {
                    left.again.push_back(std::move(change));
                } else {
                    (void)files.endChange(LibraryStore::Change::Kind::Copy, change.library.id);
                    left.lost.push_back(std::move(change));
                }
            }
        }
        return left;
    }),
        this, [this](Left left) {
            if (m_view.isImporting())
                return;
            QStringList lines = left.keptCopiesMissing;
            for (const LibraryStore::Change &change : left.lost) {
                //% "The import of “%@” was cut short and could not be finished: its file “%@” is no longer there."
                //: Error after a start: an import that the application could not finish before it ended cannot be finished, because the picked file is gone (%@: library name, then the file's path)
                lines << Translations::filled(qtTrId("import_cut_short_file_missing"),
                    {QString::fromStdString(change.library.displayName), QFile::decodeName(change.source.c_str())});
            }
            // Of the libraries listed with a file of their own: the others have nothing to finish.
            auto run = std::make_shared<Run>();
            run->resuming = true;
            run->rereading = left.rereading;
            run->keptCopiesMissing = std::move(lines);
            if (left.marked)
                for (const MBOXLibrary &library : m_view.libraryState().libraries())
                    if (left.marked->count(library.id) && !library.isCloudDerived && !library.fileName.empty())
                        run->newLibraries.push_back(library);
            run->listedBefore = run->newLibraries.size();
            run->copiesAgain = std::move(left.again);
            if (run->newLibraries.empty() && run->copiesAgain.empty()) {
                // Nothing to finish: what cannot be is said alone.
                if (!run->keptCopiesMissing.isEmpty())
                    m_view.sheets().sayFailure(
                        FailureKind::Import, run->keptCopiesMissing.join(QLatin1Char('\n')), true);
                return;
            }
            // The system search's items of the lost store go: the libraries read again are indexed anew.
            if (run->rereading)
                (void)m_view.environment().spotlightService().clearAllIndexedMessages();
            std::set<std::string> unfinished;
            for (const MBOXLibrary &library : run->newLibraries)
                unfinished.insert(library.id);
            m_view.libraryState().setUnfinishedImports(std::move(unfinished));
            run->totalFiles = std::int64_t(run->newLibraries.size() + run->copiesAgain.size());
            run->done.start();
            m_view.sheets().setImportStatus(
                importing(run->resuming, Step::Preparing, std::nullopt, 0, run->totalFiles, 0, 0, run->rereading));
            m_view.sheets().setShowImportStatusSheet(true);
            m_view.setIsImporting(true);
            copyNext(run);
        });
}

std::unordered_set<std::string> ImportPipeline::resumedLibraries(const Run &run)
{
    std::unordered_set<std::string> ids;
    if (run.resuming)
        for (const MBOXLibrary &library : run.newLibraries)
            ids.insert(library.id);
    return ids;
}

void ImportPipeline::store(const std::shared_ptr<Run> &run)
{
    const std::int64_t libraryCount = std::int64_t(run->newLibraries.size());
    if (!run->storeError)
        m_view.sheets().setImportStatus(importing(run->resuming, Step::SavingMessages, std::nullopt, run->totalFiles,
            run->totalFiles, libraryCount, run->parsedCount, run->rereading));
    // The stored messages join the window's list; the merged list is made on a worker thread, and
    // so is what the filtering first works out about it. The window's index is brought in step
    // there too, from the index made of the stored messages, when the index in use was made from
    // the list before the import.
    struct Merged {
        std::shared_ptr<std::vector<EmailMessage>> incoming; // the libraries' messages in order
        std::shared_ptr<std::vector<EmailMessage>> list;
        std::shared_ptr<MessageFiltering::Prepared> prepared;
        std::optional<FullTextSearchIndex> index; // of `list`
        std::shared_ptr<MessageFiltering::PreparedSearch> search; // the first search's work over both
        bool sameAsBasis = false; // `list` holds the messages of the list it was made from
    };
    // The store's log is written back into the store file meanwhile, so that the next start does
    // not replay it.
    StoreOwner *owner = m_view.store();
    if (!run->storeError && owner)
        run->logWrittenBack = owner->writeLogBack();
    MessageEdits::Basis listBasis = m_view.messagesBasis();
    const std::shared_ptr<const std::vector<EmailMessage>> snapshot = listBasis.list;
    // The index in use is copied on the worker: a large one takes as long to copy as to load.
    std::shared_ptr<const FullTextSearchIndex> basis;
    if (!run->storeError && run->indexed && (snapshot->empty() || m_view.searchIndexBuilds().isInUseFrom(snapshot)))
        basis = snapshot->empty() ? std::make_shared<const FullTextSearchIndex>() : m_view.sharedSearchIndex();
    // The stored messages are kept apart only for system search.
    const bool keepIncoming
        = m_view.settings().boolValue(QString::fromLatin1(SpotlightIndexService::kIndexingEnabledKey), true);
    StoreOwner::BodiesApart bodiesApart;
    if (owner)
        bodiesApart = owner->bodiesApart();
    whenFinished(
        runLongWork([snapshot, stored = std::exchange(run->stored, {}), keys = std::exchange(run->storedKeys, {}),
                        bodiesApart, indexes = std::exchange(run->indexes, {}), basis = std::move(basis), keepIncoming,
                        replacing = resumedLibraries(*run),
                        libraries = m_view.filtering().whatToPrepare(run->newLibraries)]() mutable {
            std::optional<FullTextSearchIndex> index;
            if (basis) {
                index = *basis;
                basis.reset();
                std::vector<std::string_view> ids;
                for (std::size_t i = 0; i < stored.size() && i < indexes.size(); ++i) {
                    if (index->isEmpty()) { // nothing to take out: the library's index is the index
                        *index = std::move(indexes[i]);
                        continue;
                    }
                    ids.clear();
                    for (const EmailMessage &m : stored[i])
                        ids.push_back(m.id);
                    index->replaceMessages(ids, indexes[i]);
                }
                indexes.clear();
            }
            std::vector<EmailMessage> incoming = joined(std::move(stored));
            // A finished import replaces what its unfinished one had listed.
            std::vector<EmailMessage> others;
            if (!replacing.empty())
                std::copy_if(snapshot->begin(), snapshot->end(), std::back_inserter(others),
                    [&](const EmailMessage &m) { return !replacing.count(m.sourceLibraryID); });
            const std::vector<EmailMessage> &current = replacing.empty() ? *snapshot : others;
            std::shared_ptr<std::vector<EmailMessage>> kept;
            std::shared_ptr<std::vector<EmailMessage>> list;
            if (!keepIncoming) {
                kept = std::make_shared<std::vector<EmailMessage>>();
                list = std::make_shared<std::vector<EmailMessage>>(MessageEdits::merged(current, std::move(incoming)));
            } else {
                list = std::make_shared<std::vector<EmailMessage>>(MessageEdits::merged(current, incoming));
                if (bodiesApart)
                    bodiesApart(incoming, joined(std::move(keys)));
                kept = std::make_shared<std::vector<EmailMessage>>(std::move(incoming));
            }
            auto prepared = MessageFiltering::prepare(list, libraries);
            std::shared_ptr<MessageFiltering::PreparedSearch> search;
            if (index)
                search = MessageFiltering::prepareSearch(*prepared, *index);
            const bool same = MessageEdits::sameMessages(*list, *snapshot);
            return Merged {std::move(kept), std::move(list), std::move(prepared), std::move(index), std::move(search), same};
        }),
        this, [this, run, basis = std::move(listBasis)](Merged merged) mutable {
            const auto incoming = merged.incoming;
            // The stored messages are those of the new libraries in the merged list: that is the
            // change made again on a list made before it.
            std::unordered_set<std::string> libraries;
            for (const MBOXLibrary &library : run->newLibraries)
                libraries.insert(library.id);
            std::shared_ptr<const std::vector<EmailMessage>> mergedList = merged.list;
            MessageEdits::ListEdit edit = [libraries = std::move(libraries), mergedList,
                                              replacing = resumedLibraries(*run)](std::vector<EmailMessage> &list) {
                std::erase_if(list, [&](const EmailMessage &m) { return replacing.count(m.sourceLibraryID) != 0; });
                std::vector<EmailMessage> added;
                std::copy_if(mergedList->begin(), mergedList->end(), std::back_inserter(added),
                    [&](const EmailMessage &m) { return libraries.count(m.sourceLibraryID) != 0; });
                list = MessageEdits::merged(list, std::move(added));
            };
            mergedList.reset();
            const auto carried
                = m_view.takeMessages({basis, std::move(merged.list), std::move(merged.prepared), std::move(edit),
                    merged.sameAsBasis});
            if (merged.index) {
                // In the same turn as the list, so that no build from the list starts unless
                // changes made meanwhile were carried over to it.
                m_view.setSearchIndex(std::move(*merged.index));
                if (!carried.listChanged) {
                    m_view.searchIndexBuilds().indexMadeFrom(m_view.messagesSnapshot());
                    m_view.filtering().adoptSearch(std::move(merged.search));
                }
            }
            // The index and filtering facts made for the list as it was, when unused, and the list
            // before the import are freed on a worker: freeing them here would hold up the window
            // as long as making them took.
            freeOnWorker(std::move(merged));
            freeOnWorker(std::exchange(basis.list, {}));
            if (run->storeError) {
                m_view.logger().error("No se pudieron guardar los mensajes importados: %@", {run->storeError->message});
                fail(run, *run->storeError);
                return;
            }
            m_view.sheets().setImportStatus(
                importing(run->resuming, Step::RebuildingIndex, std::nullopt, run->totalFiles, run->totalFiles,
                    std::int64_t(run->newLibraries.size()), run->parsedCount, run->rereading));
            // The token table was written with the messages, and the in-memory index was brought
            // in step with them (or is made again in the background).
            m_view.scheduleSearchIndexRebuild();
            run->storedList = incoming;
            checkpointAndIndex(run);
        });
}

void ImportPipeline::checkpointAndIndex(const std::shared_ptr<Run> &run)
{
    if (!run->logWrittenBack.isValid()) {
        indexInSpotlight(run);
        return;
    }
    whenFinished(std::exchange(run->logWrittenBack, {}), this, [this, run] { indexInSpotlight(run); });
}

void ImportPipeline::indexInSpotlight(const std::shared_ptr<Run> &run)
{
    if (!m_view.settings().boolValue(QString::fromLatin1(SpotlightIndexService::kIndexingEnabledKey), true)) {
        freeOnWorker(std::exchange(run->storedList, {}));
        succeed(run);
        return;
    }
    m_view.sheets().setImportStatus(importing(run->resuming, Step::IndexingSpotlight, std::nullopt, run->totalFiles,
        run->totalFiles, std::int64_t(run->newLibraries.size()), run->parsedCount, run->rereading));
    whenFinished(
        m_view.environment().spotlightService().indexMessages(std::move(*std::exchange(run->storedList, {})), 50), this,
        [this, run](Result<void> indexed) {
            // The system search's own trouble is no failure of the import, which worked: it goes
            // to the log.
            if (!indexed) {
                m_view.logger().error("No se pudieron indexar los mensajes importados en la búsqueda del sistema: %@",
                    {indexed.error().message});
                succeed(run);
                return;
            }
            const int indexedCount = int(std::min<std::int64_t>(run->parsedCount, std::numeric_limits<int>::max()));
            //% "%Ln messages indexed in Spotlight"
            //: Spotlight indexed toast
            m_view.sheets().setCurrentToast(
                Toast {qtTrId("spotlight_indexed_toast", indexedCount), ToastType::Success, 3});
            succeed(run);
        });
}

void ImportPipeline::succeed(const std::shared_ptr<Run> &run)
{
    // The new list's first rows are laid out first: the selection fills the list.
    m_view.afterRowsLaidOut([this, run] {
        // An import that could not be finished for want of its kept copy is no success.
        if (!run->keptCopiesMissing.isEmpty()) {
            selectAfterImport(run->newLibraries);
            m_view.sheets().sayFailure(FailureKind::Import, run->keptCopiesMissing.join(QLatin1Char('\n')), true);
            finish(run);
            return;
        }
        m_view.sheets().setImportStatus(
            ImportStatus {ImportStatus::Success {std::int64_t(run->newLibraries.size()), run->parsedCount}});
        if (!run->notArchives.isEmpty()) {
            //% "Not an MBOX archive, read as a single message: %@"
            //: Toast after an import of picked files that are not MBOX archives (their names)
            m_view.sheets().setCurrentToast(Toast {
                Translations::filled(qtTrId("import_not_mbox_toast"), {run->notArchives.join(QStringLiteral(", "))}),
                ToastType::Warning, 6});
        }
        selectAfterImport(run->newLibraries);
        finish(run);
    });
}

void ImportPipeline::fail(const std::shared_ptr<Run> &run, const QString &description, FailureKind what)
{
    QString text = description;
    if (!run->keptCopiesMissing.isEmpty())
        text = run->keptCopiesMissing.join(QLatin1Char('\n')) + QLatin1Char('\n') + text;
    m_view.sheets().sayFailure(what, text, true);
    finish(run);
}

void ImportPipeline::fail(const std::shared_ptr<Run> &run, const Error &error)
{
    // The store gone is said as such (once: the window said it when it found it gone).
    fail(run, describe(error), error.code == ModelContainer::lostCode ? FailureKind::Store : FailureKind::Import);
}

void ImportPipeline::finish(const std::shared_ptr<Run> &run)
{
    // The running mark drops in a task of its own, just after the import has returned; the status
    // sheet stays until the user confirms it.
    QMetaObject::invokeMethod(
        this,
        [this, run] {
            m_view.setIsImporting(false);
            run->done.finish();
        },
        Qt::QueuedConnection);
}

void ImportPipeline::selectAfterImport(const std::vector<MBOXLibrary> &newLibraries)
{
    const auto &selection = m_view.sidebarSelection();
    if ((!selection || *selection == SidebarSelection::allLibraries()) && !newLibraries.empty())
        m_view.setSidebarSelection(SidebarSelection::library(QString::fromStdString(newLibraries.front().id)));
    if (!m_view.selectedMessageID()) {
        m_view.recomputeCaches();
        m_view.setSelectedMessageID(m_view.filteredMessageCount() > 0
                ? std::optional<QString>(QString::fromStdString(m_view.filteredMessage(0).id))
                : std::nullopt);
    }
    m_view.startCategorizationIfNeeded();
}

} // namespace tavrin
