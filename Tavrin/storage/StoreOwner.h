#pragma once
// The one owner of the message store: nothing else opens a connection to it or writes it.
//
//   whenFinished(owner.read([](MessageStore &store) { return store.fetchMessages(id); }), this, ...);
//   whenFinished(owner.write([](MessageStore &store) { return store.renameLibrary(id, name); }), this, ...);
//
// Writes run one at a time, in the order they were asked for, on the writer's thread through a
// connection of its own. Reads run on a few reader threads, each through a connection of its own.
// A store kept in memory has one connection only: its reads and writes all run in order on the
// writer's thread. Whether the store is in memory or in a file is known here and nowhere above.
// The message records a write changed reach the container's change observer (the folder mirror) on
// the main thread. Results come back through futures: receive them with whenFinished
// (platform/FutureWatch.h).
//
// A job takes the MessageStore it works through and returns a Result (or nothing); a job that
// cannot get a connection returns the failure to open one without being run. Jobs never wait for
// other jobs of the owner.
//
// The store file is never made again behind the owner's back: once it was removed or replaced
// (see ModelContainer::open), no job runs any more (each fails with ModelContainer::lostCode) and
// storeLost() says so, once, on the main thread. The owner looks when its data folder changes and
// before every job.
//
// docs/threads.md says which threads the owner runs and what crosses between them.

#include "core/EmailMessage.h"
#include "core/FullTextSearchIndex.h"
#include "core/MBOXLibrary.h"
#include "foundation/Result.h"
#include "platform/SerialQueue.h"
#include "platform/Workers.h"
#include "storage/LibraryStore.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"

#include <QFileSystemWatcher>
#include <QFuture>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

namespace tavrin {

class StoreOwner : public QObject {
    Q_OBJECT
public:
    // The owner of the store that `container` (the main context) opened; made on the main thread.
    // Outside tests of the owner alone, owners are made through of().
    explicit StoreOwner(std::shared_ptr<ModelContainer> container, QObject *parent = nullptr);
    // The one owner of the store that `container` opened: the one that lives, else one made now
    // (main thread). So every window, settings panel and environment over a store shares one
    // owner, whichever asks first.
    static std::shared_ptr<StoreOwner> of(const std::shared_ptr<ModelContainer> &container);
    // Stops long work (see stopLongWork()), then waits for the jobs asked for: writes asked for
    // land.
    ~StoreOwner() override;

    // The main context: the folder mirror attaches to it, and so do the settings' batches.
    const std::shared_ptr<ModelContainer> &container() const { return m_container; }

    template <typename Job> auto write(Job job) -> QFuture<std::invoke_result_t<Job &, MessageStore &>>
    {
        return m_writer.enqueue([this, job = std::move(job)]() mutable {
            auto container = writerContainer();
            if (container) {
                if (auto here = (*container)->checkInPlace(); !here)
                    container = unexpected(here.error());
            }
            if (!container) {
                noteFailure(container.error());
                return failed<std::invoke_result_t<Job &, MessageStore &>>(container.error());
            }
            MessageStore store(**container);
            return job(store);
        });
    }

    template <typename Job> auto read(Job job) -> QFuture<std::invoke_result_t<Job &, MessageStore &>>
    {
        using Out = std::invoke_result_t<Job &, MessageStore &>;
        if (m_inMemory)
            return write(std::move(job));
        // The store's work is background work: its threads give way to the window's.
        return runOnPool(&m_readers, Priority::Background, [this, job = std::move(job)]() mutable -> Out {
            auto lease = leaseReader();
            if (lease) {
                if (auto here = (*lease)->checkInPlace(); !here)
                    lease = unexpected(here.error());
            }
            if (!lease) {
                noteFailure(lease.error());
                return failed<Out>(lease.error());
            }
            MessageStore store(**lease);
            if constexpr (std::is_void_v<Out>) {
                job(store);
                giveBack(std::move(*lease));
            } else {
                Out out = job(store);
                giveBack(std::move(*lease));
                return out;
            }
        });
    }

    // Every stored message, newest first, and the search index of the token table (made again
    // from the messages and stored when the table is empty), read at start. A store file is read
    // in parts side by side, each through a connection of its own. `alongside`, when given, runs
    // on the reading thread with the messages once they are read, while the tokens still are.
    struct Everything {
        std::shared_ptr<std::vector<EmailMessage>> messages;
        FullTextSearchIndex index;
        // The index holds every message's id (it was made from these messages).
        bool indexCoversMessages = false;
        // The token table was empty, and could not be stored again: the messages are shown, then
        // the load fails with this.
        std::optional<std::string> tokenTableError;
    };
    using Alongside = std::function<void(const std::shared_ptr<const std::vector<EmailMessage>> &messages)>;
    QFuture<Result<Everything>> readEverything(Alongside alongside = {});

    // One library's archive read in pieces on threads of its own and stored batch by batch
    // through the writer (see LibraryImport).
    struct Imported {
        std::vector<EmailMessage> stored; // bodies and attachments read from the store on use
        std::vector<std::int64_t> keys; // the store's record of each stored message
        std::optional<FullTextSearchIndex> index; // of `stored`, when every piece was indexed
        std::int64_t parsed = 0;
        std::optional<Error> readError;
        std::optional<Error> storeError;
        // Stopped before the end (the application is quitting): the import is left unfinished.
        bool stopped = false;
    };
    QFuture<Imported> importLibrary(LibraryStore files, MBOXLibrary library);

    // Gives messages (stored under the keys, in order) bodies of their own, read from the store on
    // first use: what a reader of every body reads (system search) then goes with those copies.
    // It may run on any thread, and after the owner has gone.
    using BodiesApart = std::function<void(std::vector<EmailMessage> &messages, const std::vector<std::int64_t> &keys)>;
    BodiesApart bodiesApart() const;

    // Writes the store's log back into the store file, so that the next start has nothing to
    // replay (nothing for a store in memory).
    QFuture<void> writeLogBack();

    // Blocks until the jobs asked for so far have run (tests, shutdown).
    void waitForDone();

    // Quitting: an import under way stops at its next batch (its reading threads at their next
    // piece), and one asked for later stops before its first; what they stored stays, and the
    // import is finished at the next start. Other jobs still run.
    void stopLongWork();

    // True once the store file was found removed or replaced.
    bool isLost() const { return m_lost.load(); }

signals:
    // The store file was removed or replaced while the process ran: what happened, for the user.
    void storeLost(const QString &description);

private:
    // Runs `job` on a thread of its own, below the window (work that waits for parts of its own, or
    // for the writer; the threads it starts run as low); the owner waits for it before it goes.
    template <typename Job> auto aside(Job job)
    {
        {
            std::lock_guard lock(m_asideMutex);
            ++m_asideRunning;
        }
        return runOnOwnThread([this, job = std::move(job)]() mutable {
            struct Ended {
                StoreOwner &owner;
                ~Ended()
                {
                    std::lock_guard lock(owner.m_asideMutex);
                    --owner.m_asideRunning;
                    owner.m_asideEnded.notify_all();
                }
            } ended {*this};
            return job();
        });
    }
    template <typename Out> static Out failed(const Error &error)
    {
        if constexpr (std::is_void_v<Out>)
            return;
        else
            return Out(unexpected(error));
    }
    // Tells of the store's loss once, when `error` is that (any thread).
    void noteFailure(const Error &error);
    // Looks whether the store file is still in place (main thread).
    void lookForLoss();
    // The writer's connection, opened on first use (on the writer's thread).
    Result<ModelContainer *> writerContainer();
    Imported importThrough(const LibraryStore &files, const MBOXLibrary &library);
    Result<std::unique_ptr<ModelContainer>> leaseReader();
    void giveBack(std::unique_ptr<ModelContainer> reader);

    std::shared_ptr<ModelContainer> m_container;
    std::atomic<bool> m_stopping = false;
    const bool m_inMemory;
    std::atomic<bool> m_lost {false};
    QFileSystemWatcher *m_folderWatcher = nullptr;
    const QString m_path;
    std::unique_ptr<ModelContainer> m_writerContainer; // a store file's writer connection
    std::mutex m_asideMutex;
    std::condition_variable m_asideEnded;
    int m_asideRunning = 0;
    std::mutex m_readersMutex;
    std::vector<std::unique_ptr<ModelContainer>> m_idleReaders;
    QThreadPool m_readers;
    SerialQueue m_writer; // last: its thread ends first
};

} // namespace tavrin
