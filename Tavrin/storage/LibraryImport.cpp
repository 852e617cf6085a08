// The import of one library's archive: read in pieces on threads of its own, stored batch by batch
// through the store's writer, the stored pieces' bodies let go on a thread of their own, and a
// store file's log written back beside it.
#include "storage/StoreOwner.h"

#include "core/MBOXImporter.h"
#include "foundation/BoundedQueue.h"
#include "foundation/Joined.h"
#include "platform/Workers.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <string_view>
#include <thread>

namespace tavrin {

namespace {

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

// Writes the store's log back into the store file through a connection of its own while the
// import goes on, so that the storing never waits for the disk to take both copies. A batch
// written after a full write-back starts the log over.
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

// Lets the stored pieces' bodies and attachments go (they are read from the store from then on)
// and puts their messages together, on a thread of its own: the storing, the import's slowest
// step, goes on with the next batch meanwhile. At most two batches wait.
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
        (void)m_waiting.push(Batch {std::move(batch), std::move(keys), std::move(attachmentKeys)});
    }
    // Waits until every batch pushed is released; the messages of all of them, in order.
    std::vector<EmailMessage> finish()
    {
        if (m_thread.joinable()) {
            m_waiting.close();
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
        while (std::optional<Batch> batch = m_waiting.pop()) {
            m_store.releaseStoredPieces(batch->pieces, batch->keys, batch->attachmentKeys);
            std::vector<EmailMessage> &messages = m_stored.emplace_back();
            for (auto &piece : batch->pieces) {
                if (messages.empty())
                    messages = std::move(piece.messages);
                else
                    std::move(piece.messages.begin(), piece.messages.end(), std::back_inserter(messages));
            }
        }
    }

    const MessageStore &m_store;
    BoundedQueue<Batch> m_waiting {2};
    std::vector<std::vector<EmailMessage>> m_stored; // by batch, put together at the end
    std::thread m_thread;
};

} // namespace

QFuture<StoreOwner::Imported> StoreOwner::importLibrary(LibraryStore files, MBOXLibrary library)
{
    // On a thread of its own, below the window (and so are the threads it starts): it waits for its
    // reading threads and for the writer.
    return aside([this, files = std::move(files), library = std::move(library)] {
        Imported out = importThrough(files, library);
        // The stored records reach the store's observer (the folder mirror) on the main thread.
        m_container->messagesChanged(out.keys);
        return out;
    });
}

StoreOwner::Imported StoreOwner::importThrough(const LibraryStore &files, const MBOXLibrary &library)
{
    Imported out;
    if (m_stopping) {
        out.stopped = true;
        return out;
    }
    auto url = files.fileURL(library);
    if (!url) {
        out.readError = url.error();
        return out;
    }
    const std::filesystem::path path(QFile::encodeName(url->toLocalFile()).toStdString());
    std::error_code sizeError;
    const auto archiveBytes = std::size_t(std::filesystem::file_size(path, sizeError));
    // The pieces read and not yet stored, counted in bytes: a batch holds up to `batchLimit`, and
    // as much again may wait.
    std::size_t batchLimit = batchBytes(sizeError ? 0 : archiveBytes);
    BoundedQueue<MBOXImporter::Piece> queue(batchLimit);
    std::atomic<std::int64_t> parsed = 0;
    std::optional<Error> readFailure;
    // The pieces' indexes are joined into the library's while the pieces are stored (a later
    // piece stands for an id it shares with an earlier one, as in the store).
    FullTextSearchIndex index;
    // The archive is read behind the storing: storing is the slower step, and on a busy machine it
    // would otherwise wait for a processor behind the reading threads (this one and those it
    // starts), which can only read ahead until the queue is full.
    std::thread reader = threadAt(Priority::BehindBackground, [&] {
        std::vector<std::string_view> ids;
        auto read = MBOXImporter::parseFileInPieces(
            path, library.id, library.displayName,
            [&](MBOXImporter::Piece &&piece) {
                // Quitting: no further piece is read (the reading threads end with the one in hand).
                if (m_stopping)
                    return false;
                parsed += std::int64_t(piece.messages.size());
                ids.clear();
                for (const EmailMessage &m : piece.messages)
                    ids.push_back(m.id);
                index.replaceMessages(ids, piece.index);
                const std::size_t bytes = piece.bytes;
                return queue.push(std::move(piece), bytes);
            },
            MBOXImporter::PieceIndex::Build, readingThreads(sizeError ? 0 : archiveBytes));
        if (!read)
            readFailure = read.error();
        queue.close();
    });

    // A store file has its log written back beside the import; the writer's log is then never
    // written back by a commit of its own.
    auto autoWriteBack = [this](bool on) {
        return m_writer
            .enqueue([this, on] {
                auto container = writerContainer();
                return container
                    && (*container)
                           ->database()
                           .execute(on ? "PRAGMA wal_autocheckpoint=1000" : "PRAGMA wal_autocheckpoint=0");
            })
            .result();
    };
    std::optional<LogWriteBack> writeBack;
    if (!m_inMemory && autoWriteBack(false))
        writeBack.emplace(m_path);
    MessageStore released(*m_container); // the store's loaders, for what is let go
    std::size_t sinceLogStart = 0;
    std::optional<StoredRelease> release(std::in_place, released);
    for (;;) {
        if (m_stopping) {
            // Quitting: what was stored stays, and the import is finished at the next start.
            out.stopped = true;
            queue.stop();
            break;
        }
        std::vector<MBOXImporter::Piece> batch = queue.popUpTo(batchLimit);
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
        auto keys = write([&](MessageStore &store) {
            return store.saveImportedPieces(batch, &replaced, &attachmentKeys);
        }).takeResult();
        if (!keys) {
            out.storeError = keys.error();
            queue.stop();
            break;
        }
        sinceLogStart += bytes;
        // Removing the token pairs of messages stored before reads the whole token table, once
        // per transaction: an archive imported again goes on in the largest transactions.
        if (replaced > 0) {
            batchLimit = kLargestBatchBytes;
            queue.setCapacity(batchLimit);
        }
        if (writeBack)
            writeBack->committed();
        out.keys.insert(out.keys.end(), keys->begin(), keys->end());
        release->push(std::move(batch), *std::move(keys), std::move(attachmentKeys));
    }
    reader.join();
    if (writeBack) {
        if (!out.stopped) // the next start writes the log back
            writeBack->catchUp();
        writeBack.reset();
        (void)autoWriteBack(true);
    }
    out.stored = release->finish();
    release.reset();
    out.parsed = parsed;
    if (m_stopping && !out.storeError && !readFailure)
        out.stopped = true; // the reading may have ended early
    if (!out.storeError && !readFailure && !out.stopped)
        out.index = std::move(index);
    if (readFailure) {
        // A file that cannot be read is no import that worked: the reason goes up, and what was
        // stored before stays.
        out.readError = *readFailure;
        const std::string line
            = "[MBOXImporter] Failed to parse " + path.filename().string() + ": " + readFailure->message + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }
    return out;
}

} // namespace tavrin
