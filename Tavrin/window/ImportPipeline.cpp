#include "window/ImportPipeline.h"

#include "platform/FreedOnWorker.h"
#include "platform/FutureWatch.h"
#include "platform/OwnThread.h"

#include "core/FullTextSearchIndex.h"
#include "core/MBOXImporter.h"
#include "foundation/Localization.h"
#include "platform/SettingsStore.h"
#include "platform/ThreadPriority.h"
#include "services/SpotlightIndexService.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "window/ContentView.h"
#include "window/LibraryFileQueue.h"
#include "window/SearchIndexBuilds.h"
#include "window/MessageFiltering.h"
#include "window/StartupLoad.h"

#include <QFile>
#include <QMimeDatabase>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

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
    std::vector<std::vector<std::int64_t>> storedKeys; // the store's record of each stored message
    // The index of each new library's stored messages, while every library had one made.
    std::vector<FullTextSearchIndex> indexes;
    bool indexed = true;
    std::optional<Error> storeError;
    std::shared_ptr<std::vector<EmailMessage>> storedList; // once merged, for system search
    QFuture<void> logWrittenBack; // started with the merge, awaited after it
    QPromise<void> done;
};

namespace {

// One library's archive read and stored: what was stored, how many messages were read, and
// what went wrong.
struct LibraryImport {
    std::vector<EmailMessage> stored;
    std::optional<FullTextSearchIndex> index; // of `stored`, made from the pieces' indexes
    std::vector<std::int64_t> keys;
    std::int64_t parsed = 0;
    std::optional<Error> readError;
    std::optional<Error> storeError;
};

// A transaction stores at most about a thirty-second of the archive, between 4 and 32 MB: as many
// pieces as were read while the one before was stored. As much again may be read and waiting to
// be stored (reading waits beyond it). A small archive then holds little memory while it is
// imported, and a large one stores in transactions large enough to go at the disk's pace.
constexpr std::size_t kLargestBatchBytes = 32u << 20;
std::size_t batchBytes(std::size_t archiveBytes)
{
    return std::clamp<std::size_t>(archiveBytes / 32, 4u << 20, kLargestBatchBytes);
}
// Archives smaller than this are read by the number of threads the reader chooses.
constexpr std::size_t kSmallArchiveBytes = 32u << 20;
// The store's log is written back into the store file beside the import; once this much has been
// stored since the log last started over, the next batch waits until it is written back, so that
// the log starts over instead of growing with the archive.
constexpr std::size_t kLogBytes = 256u << 20;
// How many nice levels the import's threads run below the window's.
constexpr int kImportNiceness = 5;
// How many the threads that read the archive run below the window's, more than the one that
// stores it: storing is the slower step, and on a busy machine it would otherwise wait for a
// processor behind the readers, which can only read ahead until the queue is full.
constexpr int kReadingNiceness = kImportNiceness + 5;

// The pieces read and not yet stored, handed from the reading thread to the storing one.
class PieceQueue {
public:
    explicit PieceQueue(std::size_t batchBytes) : m_batchBytes(batchBytes) {}

    // Batches (and what waits) of up to this size from now on.
    void setBatchBytes(std::size_t bytes)
    {
        std::lock_guard lock(m_mutex);
        m_batchBytes = bytes;
        m_space.notify_all();
    }

    // False once the storing side has stopped (the piece is dropped).
    bool push(MBOXImporter::Piece &&piece)
    {
        std::unique_lock lock(m_mutex);
        m_space.wait(lock, [&] { return m_stopped || m_bytes < m_batchBytes; });
        if (m_stopped)
            return false;
        m_bytes += piece.bytes;
        m_pieces.push_back(std::move(piece));
        m_ready.notify_one();
        return true;
    }
    // No more pieces come.
    void close()
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_ready.notify_one();
    }
    // The storing side takes no more pieces.
    void stop()
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_pieces.clear();
        m_space.notify_all();
    }
    // The waiting pieces, in order, up to about the batch size; waits for at least one. Empty once
    // closed and drained.
    std::vector<MBOXImporter::Piece> take()
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return !m_pieces.empty() || m_closed; });
        std::vector<MBOXImporter::Piece> batch;
        std::size_t bytes = 0;
        while (!m_pieces.empty() && (batch.empty() || bytes + m_pieces.front().bytes <= m_batchBytes)) {
            bytes += m_pieces.front().bytes;
            batch.push_back(std::move(m_pieces.front()));
            m_pieces.pop_front();
        }
        m_bytes -= bytes;
        m_space.notify_all();
        return batch;
    }

private:
    std::size_t m_batchBytes;
    std::mutex m_mutex;
    std::condition_variable m_ready, m_space;
    std::deque<MBOXImporter::Piece> m_pieces;
    std::size_t m_bytes = 0;
    bool m_closed = false;
    bool m_stopped = false;
};

// Writes the store's log back into the store file through a connection of its own while the
// import goes on, so that the storing thread never waits for the disk to take both copies. A
// batch written after a full write-back starts the log over.
class LogWriteBack {
public:
    explicit LogWriteBack(const QString &path)
        : m_thread([this, path] { run(path); })
    {
    }
    ~LogWriteBack()
    {
        {
            std::lock_guard lock(m_mutex);
            m_closing = true;
            m_changed.notify_all();
        }
        m_thread.join();
    }
    // A batch was committed.
    void committed()
    {
        std::lock_guard lock(m_mutex);
        ++m_committed;
        m_changed.notify_all();
    }
    // Waits until a write-back has run after the last commit.
    void catchUp()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_done >= m_committed || m_failed; });
    }

private:
    void run(const QString &path)
    {
        auto opened = ModelContainer::open(path);
        std::unique_lock lock(m_mutex);
        if (!opened) {
            m_failed = true; // the log is written back at the end instead
            m_changed.notify_all();
            return;
        }
        for (;;) {
            m_changed.wait(lock, [&] { return m_closing || m_done < m_committed; });
            if (m_closing)
                return;
            const std::uint64_t target = m_committed;
            lock.unlock();
            // Passive: it never waits for the writer or a reader, and copies what it can.
            auto r = opened->database().execute("PRAGMA wal_checkpoint(PASSIVE)");
            lock.lock();
            m_done = target;
            m_failed = !r;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_committed = 0;
    std::uint64_t m_done = 0;
    bool m_closing = false;
    bool m_failed = false;
    std::thread m_thread;
};

// The threads that read a large archive: one processor each is left to the storing thread and the
// log's write-back.
unsigned readingThreads(std::size_t archiveBytes)
{
    if (archiveBytes < kSmallArchiveBytes)
        return 0; // the reader's own choice
    return std::max(3u, std::min(8u, std::thread::hardware_concurrency())) - 2u;
}

// The lists one after the other, each element moved once.
template <typename T> std::vector<T> joined(std::vector<std::vector<T>> lists)
{
    if (lists.size() == 1)
        return std::move(lists.front());
    std::size_t count = 0;
    for (const auto &list : lists)
        count += list.size();
    std::vector<T> out;
    out.reserve(count);
    for (auto &list : lists) {
        std::move(list.begin(), list.end(), std::back_inserter(out));
        list = {}; // its memory goes as soon as it is moved
    }
    return out;
}

// Lets the stored pieces' bodies and attachments go (they are read from the store from then on)
// and puts their messages together, on a thread of its own: the storing thread, the import's
// slowest, goes on with the next batch meanwhile. At most two batches wait.
class StoredRelease {
public:
    explicit StoredRelease(const MessageStore &store)
        : m_store(store)
        , m_thread([this] { run(); })
    {
    }
    ~StoredRelease() { finish(); }

    void push(std::vector<MBOXImporter::Piece> &&batch, std::vector<std::int64_t> keys,
        std::vector<std::vector<std::int64_t>> attachmentKeys)
    {
        std::unique_lock lock(m_mutex);
        m_space.wait(lock, [&] { return m_waiting.size() < 2; });
        m_waiting.push_back(Batch {std::move(batch), std::move(keys), std::move(attachmentKeys)});
        m_ready.notify_one();
    }
    // Waits until every batch pushed is released; the messages of all of them, in order.
    std::vector<EmailMessage> finish()
    {
        if (m_thread.joinable()) {
            {
                std::lock_guard lock(m_mutex);
                m_closed = true;
                m_ready.notify_one();
            }
            m_thread.join();
        }
        return joined(std::exchange(m_stored, {}));
    }

private:
    struct Batch {
        std::vector<MBOXImporter::Piece> pieces;
        std::vector<std::int64_t> keys;
        std::vector<std::vector<std::int64_t>> attachmentKeys;
    };

    void run()
    {
        for (;;) {
            Batch batch;
            {
                std::unique_lock lock(m_mutex);
                m_ready.wait(lock, [&] { return !m_waiting.empty() || m_closed; });
                if (m_waiting.empty())
                    return;
                batch = std::move(m_waiting.front());
                m_waiting.pop_front();
                m_space.notify_one();
            }
            m_store.releaseStoredPieces(batch.pieces, batch.keys, batch.attachmentKeys);
            std::vector<EmailMessage> &messages = m_stored.emplace_back();
            for (auto &piece : batch.pieces) {
                if (messages.empty())
                    messages = std::move(piece.messages);
                else
                    std::move(piece.messages.begin(), piece.messages.end(), std::back_inserter(messages));
            }
        }
    }

    const MessageStore &m_store;
    std::mutex m_mutex;
    std::condition_variable m_ready, m_space;
    std::deque<Batch> m_waiting;
    bool m_closed = false;
    std::vector<std::vector<EmailMessage>> m_stored; // by batch, put together at the end
    std::thread m_thread;
};

// Reads the library's archive piece by piece on worker threads and stores the pieces in batches
// on this thread meanwhile; the token pairs of each batch are stored with it. A batch that cannot
// be stored ends the reading.
LibraryImport importLibrary(ModelContainer &container, const LibraryStore &files, const MBOXLibrary &library)
{
    LibraryImport out;
    auto url = files.fileURL(library);
    if (!url) {
        out.readError = url.error();
        return out;
    }
    const std::filesystem::path path(QFile::encodeName(url->toLocalFile()).toStdString());
    std::error_code sizeError;
    const auto archiveBytes = std::size_t(std::filesystem::file_size(path, sizeError));
    PieceQueue queue(batchBytes(sizeError ? 0 : archiveBytes));
    std::atomic<std::int64_t> parsed = 0;
    std::optional<Error> readFailure;
    // The pieces' indexes are joined into the library's while the pieces are stored (a later
    // piece stands for an id it shares with an earlier one, as in the store).
    FullTextSearchIndex index;
    std::thread reader([&] {
        runBelowTheWindow(kReadingNiceness); // and the threads it starts
        std::vector<std::string_view> ids;
        auto read = MBOXImporter::parseFileInPieces(
            path, library.id, library.displayName,
            [&](MBOXImporter::Piece &&piece) {
                parsed += std::int64_t(piece.messages.size());
                ids.clear();
                for (const EmailMessage &m : piece.messages)
                    ids.push_back(m.id);
                index.replaceMessages(ids, piece.index);
                return queue.push(std::move(piece));
            },
            MBOXImporter::PieceIndex::Build, readingThreads(sizeError ? 0 : archiveBytes));
        if (!read)
            readFailure = read.error();
        queue.close();
    });

    // A store file has its log written back beside the import; the log of this connection is
    // then never written back by a commit of its own.
    std::optional<LogWriteBack> writeBack;
    if (!container.isStoredInMemoryOnly() && container.database().execute("PRAGMA wal_autocheckpoint=0"))
        writeBack.emplace(container.path());
    MessageStore store(container);
    std::size_t sinceLogStart = 0;
    std::optional<StoredRelease> release(std::in_place, store);
    for (;;) {
        std::vector<MBOXImporter::Piece> batch = queue.take();
        if (batch.empty())
            break;
        std::size_t bytes = 0;
        for (const auto &piece : batch)
            bytes += piece.bytes;
        if (writeBack && sinceLogStart + bytes > kLogBytes) {
            writeBack->catchUp();
            sinceLogStart = 0;
        }
        std::size_t replaced = 0;
        std::vector<std::vector<std::int64_t>> attachmentKeys;
        auto keys = store.saveImportedPieces(batch, &replaced, &attachmentKeys);
        if (!keys) {
            out.storeError = keys.error();
            queue.stop();
            break;
        }
        sinceLogStart += bytes;
        // Removing the token pairs of messages stored before reads the whole token table, once
        // per transaction: an archive imported again goes on in the largest transactions.
        if (replaced > 0)
            queue.setBatchBytes(kLargestBatchBytes);
        if (writeBack)
            writeBack->committed();
        out.keys.insert(out.keys.end(), keys->begin(), keys->end());
        release->push(std::move(batch), *std::move(keys), std::move(attachmentKeys));
    }
    reader.join();
    if (writeBack) {
        writeBack->catchUp();
        writeBack.reset();
        (void)container.database().execute("PRAGMA wal_autocheckpoint=1000");
    }
    out.stored = release->finish();
    release.reset();
    out.parsed = parsed;
    if (!out.storeError && !readFailure)
        out.index = std::move(index);
    if (readFailure) {
        // A file that cannot be read yields no messages, as in parseFiles.
        const std::string line = "[MBOXImporter] Failed to parse " + path.filename().string() + ": "
            + readFailure->message + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }
    return out;
}

// Gives the messages (stored under `keys`, in order) bodies of their own, read from the store at
// `path` on first use: system search reads every body, and what it reads then goes with its copies
// instead of staying with the window's list, which shares the bodies it was given.
void readBodiesApart(std::vector<EmailMessage> &messages, const std::vector<std::int64_t> &keys, const QString &path)
{
    if (keys.size() != messages.size())
        return;
    auto aside = ModelContainer::open(path); // its loaders keep what they read from alive
    if (!aside)
        return;
    StoredMessages storedMessages = aside->storedMessages();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EmailMessage &m = messages[i];
        const bool plain = m.plainBody && !m.plainBody->isLoaded();
        const bool html = m.htmlBody && !m.htmlBody->isLoaded();
        if (!plain && !html)
            continue;
        const auto stored = storedMessages(keys[i], m.id, m.sourceLibraryID);
        if (!stored)
            return;
        if (plain)
            m.plainBody = storedBody(stored, false, m.plainBody->size());
        if (html)
            m.htmlBody = storedBody(stored, true, m.htmlBody->size());
    }
}

// Drops a list on a worker thread: freeing a large one would hold up the window.
void releaseAside(std::shared_ptr<const std::vector<EmailMessage>> list)
{
    if (list && list.use_count() == 1)
        (void)QtConcurrent::run([list = std::move(list)]() mutable { list.reset(); });
}

// Opens a connection of its own to the store at `path` and imports the library through it, on
// threads of a lower priority than the window's (the one that stores, and those it starts).
LibraryImport importLibraryAside(const QString &path, const LibraryStore &files, const MBOXLibrary &library)
{
    LibraryImport out;
    std::thread importing([&] {
        runBelowTheWindow(kImportNiceness);
        auto container = ModelContainer::open(path);
        if (!container)
            out.storeError = container.error();
        else
            out = importLibrary(*container, files, library);
    });
    importing.join();
    return out;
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
        run->storedKeys.push_back(std::move(result.keys));
        run->indexed = run->indexed && result.index;
        if (run->indexed)
            run->indexes.push_back(std::move(*result.index));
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
    // The archive is read and stored on threads of their own, through a connection of their own.
    whenFinished(runOnOwnThread([path = container->path(), files, library] { return importLibraryAside(path, files, library); }),
        this, imported);
}

void ImportPipeline::store(const std::shared_ptr<Run> &run)
{
    const std::int64_t libraryCount = std::int64_t(run->newLibraries.size());
    if (!run->storeError)
        m_view.setImportStatus(importing(
            Step::SavingMessages, std::nullopt, run->totalFiles, run->totalFiles, libraryCount, run->parsedCount));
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
    };
    // The store's log is written back into the store file meanwhile, so that the next start does
    // not replay it.
    if (ModelContainer *container = m_view.modelContext();
        !run->storeError && container && !container->isStoredInMemoryOnly())
        run->logWrittenBack = QtConcurrent::run([path = container->path()] {
            if (auto aside = ModelContainer::open(path))
                (void)aside->checkpoint(); // a log left behind is replayed at the next start instead
        });
    auto snapshot = m_view.messagesSnapshot();
    // The index in use is copied on the worker: a large one takes as long to copy as to load.
    std::shared_ptr<const FullTextSearchIndex> basis;
    if (!run->storeError && run->indexed
        && (snapshot->empty() || m_view.searchIndexBuilds().isInUseFrom(snapshot)))
        basis = snapshot->empty() ? std::make_shared<const FullTextSearchIndex>() : m_view.sharedSearchIndex();
    // The stored messages are kept apart only for system search.
    const bool keepIncoming
        = m_view.settings().boolValue(QString::fromLatin1(SpotlightIndexService::kIndexingEnabledKey), true);
    std::optional<QString> storePath;
    if (ModelContainer *container = m_view.modelContext(); container && !container->isStoredInMemoryOnly())
        storePath = container->path();
    whenFinished(QtConcurrent::run([snapshot, stored = std::exchange(run->stored, {}),
                                       keys = std::exchange(run->storedKeys, {}), storePath,
                                       indexes = std::exchange(run->indexes, {}), basis = std::move(basis),
                                       keepIncoming,
                                       libraries = m_view.filtering().librariesToPrepare(run->newLibraries)]() mutable {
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
        std::shared_ptr<std::vector<EmailMessage>> kept;
        std::shared_ptr<std::vector<EmailMessage>> list;
        if (!keepIncoming) {
            kept = std::make_shared<std::vector<EmailMessage>>();
            list = std::make_shared<std::vector<EmailMessage>>(StartupLoad::mergedMessages(*snapshot, std::move(incoming)));
        } else {
            list = std::make_shared<std::vector<EmailMessage>>(StartupLoad::mergedMessages(*snapshot, incoming));
            if (storePath)
                readBodiesApart(incoming, joined(std::move(keys)), *storePath);
            kept = std::make_shared<std::vector<EmailMessage>>(std::move(incoming));
        }
        auto prepared = MessageFiltering::prepare(list, libraries);
        std::shared_ptr<MessageFiltering::PreparedSearch> search;
        if (index)
            search = MessageFiltering::prepareSearch(*prepared, *index);
        return Merged {std::move(kept), std::move(list), std::move(prepared), std::move(index), std::move(search)};
    }),
        this, [this, run, snapshot](Merged merged) mutable {
            const auto incoming = merged.incoming;
            if (m_view.messagesSnapshot() == snapshot) {
                m_view.filtering().adopt(std::move(merged.prepared));
                m_view.setMessages(std::move(merged.list));
                if (merged.index) {
                    // In the same turn as the list, so that no build from the list starts.
                    m_view.setSearchIndex(std::move(*merged.index));
                    m_view.searchIndexBuilds().indexMadeFrom(m_view.messagesSnapshot());
                    m_view.filtering().adoptSearch(std::move(merged.search));
                }
            } else {
                // The list changed meanwhile: the stored messages join it as it is now. They are
                // the ones of the new libraries.
                std::unordered_set<std::string_view> libraries;
                for (const MBOXLibrary &library : run->newLibraries)
                    libraries.insert(library.id);
                std::vector<EmailMessage> added;
                std::copy_if(merged.list->begin(), merged.list->end(), std::back_inserter(added),
                    [&](const EmailMessage &m) { return libraries.count(m.sourceLibraryID) != 0; });
                m_view.mergeMessages(std::move(added));
                // The list, index and filtering facts made for the list as it was go unused; freeing
                // them here would hold up the window as long as making them took.
                freeOnWorker(std::move(merged));
            }
            releaseAside(std::move(snapshot)); // the list before the import, freed on a worker
            if (run->storeError) {
                m_view.logger().error(
                    "No se pudieron guardar los mensajes importados: %@", {run->storeError->message});
                fail(run, describe(*run->storeError));
                return;
            }
            m_view.setImportStatus(importing(Step::RebuildingIndex, std::nullopt, run->totalFiles, run->totalFiles,
                std::int64_t(run->newLibraries.size()), run->parsedCount));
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
        releaseAside(std::exchange(run->storedList, {}));
        succeed(run);
        return;
    }
    m_view.setImportStatus(importing(Step::IndexingSpotlight, std::nullopt, run->totalFiles, run->totalFiles,
        std::int64_t(run->newLibraries.size()), run->parsedCount));
    whenFinished(m_view.environment().spotlightService().indexMessages(std::move(*std::exchange(run->storedList, {})), 50), this,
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
    // The new list's first rows are laid out first: the selection fills the list.
    m_view.afterRowsLaidOut([this, run] {
        m_view.setImportStatus(
            ImportStatus {ImportStatus::Success {std::int64_t(run->newLibraries.size()), run->parsedCount}});
        selectAfterImport(run->newLibraries);
        finish(run);
    });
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
