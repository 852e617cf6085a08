#include "window/ImportPipeline.h"

#include "platform/FutureWatch.h"

#include "core/FullTextSearchIndex.h"
#include "core/MBOXImporter.h"
#include "foundation/Localization.h"
#include "platform/SettingsStore.h"
#include "services/SpotlightIndexService.h"
#include "storage/MessageStore.h"
#include "window/ContentView.h"
#include "window/LibraryFileQueue.h"

#include <QFile>
#include <QMimeDatabase>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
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
    // Each parsed library's messages, in the order of the new libraries; the first `stored` of
    // them are in the store.
    std::vector<std::vector<EmailMessage>> parsedLibraries;
    std::size_t stored = 0;
    std::int64_t parsedCount = 0;
    std::optional<Error> storeError;
    std::vector<EmailMessage> parsed; // all of them, once parsing is over
    QPromise<void> done;
};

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
    const std::size_t j = run->parsedLibraries.size();
    if (j == run->newLibraries.size()) {
        store(run);
        return;
    }
    const MBOXLibrary &library = run->newLibraries[j];
    m_view.setImportStatus(importing(Step::ParsingMessages, QString::fromStdString(library.fileName), std::int64_t(j),
        run->totalFiles, std::int64_t(run->newLibraries.size()), run->parsedCount));
    const LibraryStore store = m_view.environment().libraryStore();
    auto parsing = QtConcurrent::run([store, library]() -> Result<std::vector<EmailMessage>> {
        auto url = store.fileURL(library);
        if (!url)
            return unexpected(url.error());
        const std::filesystem::path path(QFile::encodeName(url->toLocalFile()).toStdString());
        return MBOXImporter::parseFiles({path}, library.id, library.displayName);
    });
    whenFinished(parsing, this, [this, run](Result<std::vector<EmailMessage>> messages) {
        if (!messages) {
            fail(run, describe(messages.error()));
            return;
        }
        run->parsedCount += std::int64_t(messages->size());
        run->parsedLibraries.push_back(std::move(*messages));
        parseNext(run);
    });
    // While this library is parsed, the ones parsed before it are stored.
    QMetaObject::invokeMethod(
        this, [this, run] { storeParsedLibraries(run); }, Qt::QueuedConnection);
}

void ImportPipeline::storeParsedLibraries(const std::shared_ptr<Run> &run)
{
    ModelContainer *container = m_view.modelContext();
    for (; run->stored < run->parsedLibraries.size(); ++run->stored) {
        if (!container || run->storeError)
            continue;
        if (auto saved = MessageStore(*container).saveMessages(run->parsedLibraries[run->stored]); !saved)
            run->storeError = saved.error();
    }
}

void ImportPipeline::store(const std::shared_ptr<Run> &run)
{
    const std::int64_t libraryCount = std::int64_t(run->newLibraries.size());
    m_view.setImportStatus(importing(
        Step::SavingMessages, std::nullopt, run->totalFiles, run->totalFiles, libraryCount, run->parsedCount));
    // The rest waits a turn of the event loop, so that the status is drawn before the store is
    // written.
    QMetaObject::invokeMethod(
        this, [this, run] { saveAndMerge(run); }, Qt::QueuedConnection);
}

void ImportPipeline::saveAndMerge(const std::shared_ptr<Run> &run)
{
    const std::int64_t libraryCount = std::int64_t(run->newLibraries.size());
    // The window's list changes only on this thread, so merging before the last library is stored
    // looks the same as merging after it; it lets the token index be built while storing.
    std::vector<EmailMessage> all;
    all.reserve(std::size_t(run->parsedCount));
    for (const auto &library : run->parsedLibraries)
        all.insert(all.end(), library.begin(), library.end());
    m_view.mergeMessages(std::move(all));
    QFuture<FullTextSearchIndex> tokens = QtConcurrent::run([messages = m_view.messages()] {
        FullTextSearchIndex index;
        index.build(messages);
        return index;
    });

    storeParsedLibraries(run);
    if (run->storeError) {
        // The messages are in the window and the import goes on, but the user learns that they
        // will be missing at the next start.
        m_view.logger().error("No se pudieron guardar los mensajes importados: %@", {run->storeError->message});
        //% "Imported messages could not be saved"
        //: Error toast when the imported messages could not be stored
        m_view.setCurrentToast(Toast {qtTrId("import_save_error_toast"), ToastType::Error, 4});
    }
    run->parsed.reserve(std::size_t(run->parsedCount));
    for (auto &library : run->parsedLibraries) {
        std::move(library.begin(), library.end(), std::back_inserter(run->parsed));
        std::vector<EmailMessage>().swap(library);
    }

    m_view.setImportStatus(importing(
        Step::RebuildingIndex, std::nullopt, run->totalFiles, run->totalFiles, libraryCount, run->parsedCount));
    whenFinished(tokens, this, [this, run](FullTextSearchIndex index) { writeSearchTokens(run, index); });
}

void ImportPipeline::writeSearchTokens(const std::shared_ptr<Run> &run, const FullTextSearchIndex &index)
{
    // The in-memory index is built in the background while the token table is written.
    m_view.scheduleSearchIndexRebuild();
    if (ModelContainer *container = m_view.modelContext())
        (void)MessageStore(*container).replaceSearchTokens(index); // the import goes on without it
    indexInSpotlight(run);
}

void ImportPipeline::indexInSpotlight(const std::shared_ptr<Run> &run)
{
    if (!m_view.settings().boolValue(QString::fromLatin1(SpotlightIndexService::kIndexingEnabledKey), true)) {
        succeed(run);
        return;
    }
    m_view.setImportStatus(importing(Step::IndexingSpotlight, std::nullopt, run->totalFiles, run->totalFiles,
        std::int64_t(run->newLibraries.size()), run->parsedCount));
    whenFinished(m_view.environment().spotlightService().indexMessages(std::move(run->parsed), 50), this,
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
