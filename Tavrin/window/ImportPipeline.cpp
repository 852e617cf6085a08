#include "window/ImportPipeline.h"

#include "platform/FutureWatch.h"

#include "core/FullTextSearchIndex.h"
#include "core/MBOXImporter.h"
#include "foundation/Localization.h"
#include "platform/SettingsStore.h"
#include "services/SpotlightIndexService.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "window/ContentView.h"
#include "window/LibraryFileQueue.h"
#include "window/MessageFiltering.h"
#include "window/StartupLoad.h"

#include <QFile>
#include <QMimeDatabase>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace tavrin {

namespace {

using Step = ImportProgressStep;

ImportStatus importing(Step step, std::optional<QString> fileName, std::int64_t completedFiles, std::int64_t totalFiles,
    std::int64_t librariesCount, std::int64_t messagesCount)
{
    return ImportStatus {
        ImportStatus::Importing {step, std::move(fileName), completedFiles, totalFiles, librariesCount, messagesCount}};
}

QString describe(const Error &error)
{
    return QString::fromStdString(error.message);
}

void sortNewestImportFirst(std::vector<MBOXLibrary> &libraries)
{
    std::stable_sort(libraries.begin(), libraries.end(),
        [](const MBOXLibrary &a, const MBOXLibrary &b) { return a.importedAt > b.importedAt; });
}

} // namespace

struct ImportPipeline::Run {
    QList<QUrl> urls;
    std::int64_t totalFiles = 0;
    qsizetype copied = 0;
    std::vector<MBOXLibrary> newLibraries; // in pick order
    std::size_t parsedLibraries = 0;
    std::int64_t parsedCount = 0;
    // The stored messages of each new library, in file order.
    std::vector<std::vector<EmailMessage>> stored;
    std::optional<Error> storeError;
    std::shared_ptr<const std::vector<EmailMessage>> storedList; // once merged
    QPromise<void> done;
};

namespace {

// One library's archive read and stored: what was stored, how many messages were read, and
// what went wrong.
struct LibraryImport {
    std::vector<EmailMessage> stored;
    std::vector<std::int64_t> keys;
    std::int64_t parsed = 0;
    std::optional<Error> readError;
    std::optional<Error> storeError;
};

// Pieces are stored in batches of about this much of the archive, each one transaction.
constexpr std::size_t kBatchBytes = 32u << 20;

// Reads the library's archive piece by piece and stores the pieces in batches while the next
// ones are read; the token pairs of each batch are stored with it. A batch that cannot be stored
// ends the reading.
LibraryImport importLibrary(ModelContainer &container, const LibraryStore &files, const MBOXLibrary &library)
{
    LibraryImport out;
    auto url = files.fileURL(library);
    if (!url) {
        out.readError = url.error();
        return out;
    }
    const std::filesystem::path path(QFile::encodeName(url->toLocalFile()).toStdString());
    MessageStore store(container);
    std::vector<MBOXImporter::Piece> batch;
    std::size_t batchBytes = 0;
    auto storeBatch = [&] {
        if (batch.empty())
            return true;
        auto keys = store.saveImportedPieces(batch);
        if (!keys) {
            out.storeError = keys.error();
        } else {
            out.keys.insert(out.keys.end(), keys->begin(), keys->end());
            for (auto &piece : batch)
                std::move(piece.messages.begin(), piece.messages.end(), std::back_inserter(out.stored));
        }
        batch.clear();
        batchBytes = 0;
        return !out.storeError;
    };
    auto read = MBOXImporter::parseFileInPieces(
        path, library.id, library.displayName,
        [&](MBOXImporter::Piece &&piece) {
            out.parsed += std::int64_t(piece.messages.size());
            batchBytes += piece.bytes;
            batch.push_back(std::move(piece));
            return batchBytes < kBatchBytes || storeBatch();
        },
        MBOXImporter::PieceIndex::Build);
    if (!read) {
        // A file that cannot be read yields no messages, as in parseFiles.
        const std::string line = "[MBOXImporter] Failed to parse " + path.filename().string() + ": "
            + read.error().message + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
        return out;
    }
    if (!out.storeError)
        storeBatch();
    return out;
}

// Drops a list on a worker thread: freeing a large one would hold up the window.
void releaseAside(std::shared_ptr<const std::vector<EmailMessage>> list)
{
    if (list && list.use_count() == 1)
        (void)QtConcurrent::run([list = std::move(list)]() mutable { list.reset(); });
}

// Opens a connection of its own to the store at `path` and imports the library through it.
LibraryImport importLibraryAside(const QString &path, const LibraryStore &files, const MBOXLibrary &library)
{
    auto container = ModelContainer::open(path);
    if (!container) {
        LibraryImport out;
        out.storeError = container.error();
        return out;
    }
    return importLibrary(*container, files, library);
}

} // namespace

ImportPipeline::ImportPipeline(ContentView &view)
    : QObject(&view)
    , m_view(view)
{
}

QStringList ImportPipeline::importContentTypes(const QString &mboxMimeType)
{
    QStringList filters;
    bool coversExtension = false;
    const QMimeType type = QMimeDatabase().mimeTypeForName(mboxMimeType);
    if (type.isValid() && !type.globPatterns().isEmpty()) {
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
    m_view.setCurrentToast(Toast {qtTrId("import_started_toast"), ToastType::Info, 3});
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

    m_view.setImportStatus(importing(Step::Preparing, std::nullopt, 0, run->totalFiles, 0, 0));
    m_view.setShowImportStatusSheet(true);
    m_view.setIsImporting(true);
    copyNext(run);
    return future;
}

void ImportPipeline::copyNext(const std::shared_ptr<Run> &run)
{
    const qsizetype i = run->copied;
    if (i == run->urls.size()) {
        // The new libraries join the list, newest import first: the last picked one on top.
        std::vector<MBOXLibrary> libraries = m_view.libraries();
        libraries.insert(libraries.end(), run->newLibraries.begin(), run->newLibraries.end());
        sortNewestImportFirst(libraries);
        m_view.setLibraries(std::move(libraries));
        parseNext(run);
        return;
    }
    const QUrl url = run->urls[i];
    m_view.setImportStatus(
        importing(Step::CopyingFiles, url.fileName(), i, run->totalFiles, std::int64_t(run->newLibraries.size()), 0));
    const LibraryStore store = m_view.environment().libraryStore();
    // The copy runs on the library files' queue, after any rename or delete queued before it.
    whenFinished(LibraryFileQueue::shared().enqueue([store, url] { return store.importFiles({url}); }), this,
        [this, run](Result<std::vector<MBOXLibrary>> added) {
            if (!added) {
                fail(run, describe(added.error()));
                return;
            }
            ++run->copied;
            run->newLibraries.insert(run->newLibraries.end(), added->begin(), added->end());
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
    m_view.setImportStatus(importing(Step::ParsingMessages, QString::fromStdString(library.fileName), std::int64_t(j),
        run->totalFiles, std::int64_t(run->newLibraries.size()), run->parsedCount));
    const LibraryStore files = m_view.environment().libraryStore();
    ModelContainer *container = m_view.modelContext();
    auto imported = [this, run](LibraryImport result) {
        ++run->parsedLibraries;
        run->parsedCount += result.parsed;
        if (!result.keys.empty() && m_view.modelContext())
            m_view.modelContext()->messagesChanged(result.keys);
        run->stored.push_back(std::move(result.stored));
        if (result.readError) {
            fail(run, describe(*result.readError));
            return;
        }
        if (result.storeError) {
            run->storeError = result.storeError;
            store(run);
            return;
        }
        parseNext(run);
    };
    if (!container) {
        // Without a store the messages are only read, and shown.
        whenFinished(QtConcurrent::run([files, library] {
            LibraryImport out;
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
    if (container->isStoredInMemoryOnly()) {
        // A store in memory has no second connection; the demonstration's is written here.
        QMetaObject::invokeMethod(
            this, [imported, container, files, library] { imported(importLibrary(*container, files, library)); },
            Qt::QueuedConnection);
        return;
    }
    // The archive is read and stored on worker threads, through a connection of their own.
    whenFinished(QtConcurrent::run(&importLibraryAside, container->path(), files, library), this, imported);
}

void ImportPipeline::store(const std::shared_ptr<Run> &run)
{
    const std::int64_t libraryCount = std::int64_t(run->newLibraries.size());
    if (!run->storeError)
        m_view.setImportStatus(importing(
            Step::SavingMessages, std::nullopt, run->totalFiles, run->totalFiles, libraryCount, run->parsedCount));
    // The stored messages join the window's list; the merged list is made on a worker thread.
    // So is what the filtering first works out about it.
    struct Merged {
        std::shared_ptr<const std::vector<EmailMessage>> incoming; // the libraries' messages in order
        std::shared_ptr<std::vector<EmailMessage>> list;
        std::shared_ptr<MessageFiltering::Prepared> prepared;
    };
    auto snapshot = m_view.messagesSnapshot();
    whenFinished(QtConcurrent::run([snapshot, stored = std::exchange(run->stored, {}),
                                       libraries = m_view.filtering().librariesToPrepare(run->newLibraries)]() mutable {
        auto incoming = std::make_shared<std::vector<EmailMessage>>();
        for (auto &library : stored)
            std::move(library.begin(), library.end(), std::back_inserter(*incoming));
        auto list = std::make_shared<std::vector<EmailMessage>>(StartupLoad::mergedMessages(*snapshot, *incoming));
        auto prepared = MessageFiltering::prepare(list, libraries);
        return Merged {incoming, std::move(list), std::move(prepared)};
    }),
        this, [this, run, snapshot](Merged merged) mutable {
            const auto incoming = merged.incoming;
            if (m_view.messagesSnapshot() == snapshot) {
                m_view.filtering().adopt(std::move(merged.prepared));
                m_view.setMessages(std::move(merged.list));
            } else // the list changed meanwhile
                m_view.mergeMessages(*incoming);
            releaseAside(std::move(snapshot)); // the list before the import, freed on a worker
            if (run->storeError) {
                m_view.logger().error(
                    "No se pudieron guardar los mensajes importados: %@", {run->storeError->message});
                fail(run, describe(*run->storeError));
                return;
            }
            m_view.setImportStatus(importing(Step::RebuildingIndex, std::nullopt, run->totalFiles, run->totalFiles,
                std::int64_t(run->newLibraries.size()), run->parsedCount));
            // The token table was written with the messages; the in-memory index is rebuilt in
            // the background, and the store's log is written back into the store file, so that
            // the next start does not replay it.
            m_view.scheduleSearchIndexRebuild();
            run->storedList = incoming;
            checkpointAndIndex(run);
        });
}

void ImportPipeline::checkpointAndIndex(const std::shared_ptr<Run> &run)
{
    ModelContainer *container = m_view.modelContext();
    if (!container || container->isStoredInMemoryOnly()) {
        indexInSpotlight(run);
        return;
    }
    whenFinished(QtConcurrent::run([path = container->path()] {
        if (auto aside = ModelContainer::open(path))
            (void)aside->checkpoint(); // a log left behind is replayed at the next start instead
    }),
        this, [this, run] { indexInSpotlight(run); });
}

void ImportPipeline::indexInSpotlight(const std::shared_ptr<Run> &run)
{
    if (!m_view.settings().boolValue(QString::fromLatin1(SpotlightIndexService::kIndexingEnabledKey), true)) {
        releaseAside(std::exchange(run->storedList, {}));
        succeed(run);
        return;
    }
    m_view.setImportStatus(importing(Step::IndexingSpotlight, std::nullopt, run->totalFiles, run->totalFiles,
        std::int64_t(run->newLibraries.size()), run->parsedCount));
    whenFinished(m_view.environment().spotlightService().indexMessages(*std::exchange(run->storedList, {}), 50), this,
        [this, run](Result<void> indexed) {
            if (!indexed) {
                fail(run, describe(indexed.error()));
                return;
            }
            const int indexedCount = int(std::min<std::int64_t>(run->parsedCount, std::numeric_limits<int>::max()));
            //% "%Ln messages indexed in Spotlight"
            //: Spotlight indexed toast
            m_view.setCurrentToast(Toast {qtTrId("spotlight_indexed_toast", indexedCount), ToastType::Success, 3});
            succeed(run);
        });
}

void ImportPipeline::succeed(const std::shared_ptr<Run> &run)
{
    m_view.setImportStatus(
        ImportStatus {ImportStatus::Success {std::int64_t(run->newLibraries.size()), run->parsedCount}});
    selectAfterImport(run->newLibraries);
    finish(run);
}

void ImportPipeline::fail(const std::shared_ptr<Run> &run, const QString &description)
{
    m_view.setImportStatus(ImportStatus {ImportStatus::Error {description}});
    m_view.setImportErrorMessage(description);
    finish(run);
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
