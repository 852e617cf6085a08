#pragma once
// Mirrors the store's message records between devices through a folder that the user already
// syncs between them (Syncthing, Nextcloud, a network share). Each device writes only its own
// change files there (see MirrorChangeFile), so the sync tool never has to merge a database, and
// takes in the other devices' files. Its bookkeeping lives beside the store (FolderMirrorState).
//
// Its events, as every mirror reports them:
//   setup   when the mirror opens (and again once a missing folder is back): checks the folder
//           and notes the records that changed while nothing mirrored them;
//   import  after setup, and whenever other devices' files change (a file watcher plus a check
//           every `checkInterval`): applies their new changes, the last writer winning; an
//           import that looked ends, with or without new records, and while files of other
//           devices are still arriving it runs on, saying how many it waits for. A file missing
//           from the folder is never taken for a deletion: only deletions written by a device
//           delete, and this device writes again what its own lost files held;
//   export  after the message store has written records: sends them as one or more change files.
// A missing or unusable folder is a failed event (repeated only once something worked again);
// a change file that does not check out is skipped and tried again once it changes. Records
// stored while their marks to be sent could not be written (a full disk) are marked by a new
// setup at the next check.
//
// Threads: the events, the timers and the watcher live on the thread that made the mirror (the
// window's). Everything that reads or writes the bookkeeping or the store, and the folder's files,
// runs on one worker thread of the mirror's own, one job after the other in the order asked, with
// a connection to the store of its own; the mirror's thread only starts the jobs and takes in
// what they hand back.
//
// The search tokens are not mirrored: every device derives them from its messages.
//
// The code is in three files along those seams: the event pump (FolderMirror.cpp: the watcher,
// the timers and the events), the apply (FolderMirrorApply.cpp: reading other devices' files,
// weighing, journal, store and bookkeeping; recovery and reconcile) and the upkeep
// (FolderMirrorUpkeep.cpp: this device's own files, sending, acknowledgements and compaction).

#include "foundation/Result.h"
#include "platform/CloudMirror.h"
#include "storage/FolderMirrorState.h"
#include "storage/MessageStore.h"
#include "storage/MirrorChangeFile.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tavrin {

class ModelContainer;
class SettingsStore;

class FolderMirror : public CloudMirror {
    Q_OBJECT
public:
    // The folder to sync through: the environment variable, else the setting; empty for none.
    static inline const QString folderSettingKey = QStringLiteral("syncFolder");
    static constexpr const char *folderVariable = "TAVRIN_SYNC_FOLDER";
    static QString configuredFolder(const SettingsStore &settings);
    // Where the bookkeeping of the store at `storePath` lives.
    static QString statePath(const QString &storePath);

    static constexpr std::chrono::seconds checkInterval {20};
    // How long changes of the store gather before they are sent together; changes that keep
    // coming (a categorisation every few seconds) gather until this long after the last send, or
    // until a file's worth waits.
    static constexpr std::chrono::milliseconds exportDelay {1500};
    static constexpr std::chrono::milliseconds longestGathering {10000};
    // Other gathering times (tests shorten them); `longest` below `delay` counts as `delay`.
    void setExportDelay(std::chrono::milliseconds delay, std::chrono::milliseconds longest = {})
    {
        m_quietDelay = delay;
        m_longestGathering = std::max(delay, longest);
    }
    // How long a change file of another device may stay unreadable (the sync tool may still be
    // writing it) before the import fails naming it.
    static constexpr std::chrono::minutes refusedGrace {2};
    // A device whose acknowledgement is older than this no longer holds compaction back.
    static constexpr std::chrono::days staleAfter {90};
    // The file in each device's folder that says how far that device has read the others.
    static inline const QString acknowledgementFile = QStringLiteral("read.json");

    // What a device's acknowledgement says: when it was written (ms since 1970) and, per device,
    // the last change file of that device it has read with every earlier one still there.
    struct Acknowledgement {
        std::int64_t seen = 0;
        std::map<std::string, std::int64_t> read;
    };

    // A mirror through `folder` with its bookkeeping at `statePath` (made when missing). Fails
    // when the bookkeeping cannot be opened; a folder that is missing only fails its events.
    static Result<std::unique_ptr<FolderMirror>> open(
        NotificationHub &hub, const QString &folder, const QString &statePath);
    ~FolderMirror() override;

    // The store to mirror; given once, before start().
    void attach(ModelContainer &store);
    void start() override;
    // Looks at the folder now: takes in new changes of other devices and sends this device's
    // unsent ones (the file watcher and the periodic check call this).
    void checkNow();

    QString folder() const { return m_folder; }
    QString deviceID() const { return QString::fromStdString(m_state.device()); }
    // True while an operation runs or waits.
    bool isBusy() const;

    // Where an apply of a change file can be cut short. Tests stand in for a process that ends
    // there: once the function returns true the mirror stops (no further write of any kind). It is
    // called on the mirror's worker thread.
    enum class ApplyStep { JournalWritten, StoreWritten, StoreCommitted };
    void interruptApplyForTesting(std::function<bool(ApplyStep)> interruption);

    // What the steps done on worker threads hand back (defined in FolderMirrorParts.h).
    struct Candidate;
    struct ScanResult;
    struct ReadResult;
    struct ExportItem;
    struct WriteResult;
    struct Taken;
    struct Upkeep;
    struct Sent;
    struct KnownRecord;
    struct ApplyPlan;
    struct StoreWrite;

signals:
    // Everything asked for so far has been done (or has failed).
    void settled();

private:
    FolderMirror(NotificationHub &hub, QString folder, FolderMirrorState state);

    void schedulePump();
    void pump();
    void runSetup();
    void runImport(bool forced);
    void finishScan(bool forced, ScanResult scan);
    void importNext();
    // After the files of other devices were looked at (and, with `tookIn`, taken in): the
    // acknowledgement and the compaction, then the import's end.
    void finishImport(bool tookIn);
    void runExport();
    void storeChanged(const std::vector<std::int64_t> &keys);

    // Runs `work` on the worker thread, then `then` with what it returned on the mirror's thread
    // (neither once the mirror has stopped).
    template <typename Work, typename Then> void onWorker(Work work, Then then);

    // The rest runs on the worker thread only.
    // The mirror's own connection to the store, opened on first use; fails once the store file
    // was removed or replaced.
    Result<ModelContainer *> storeAside();
    Result<void> reconcile();
    // Applies again this device's own change files `sequences`: what they hold and the store lost.
    Result<void> retakeOwnFiles(const std::set<std::int64_t> &sequences);
    // The next generation of the store's stamp, once the store holds what the bookkeeping is about
    // to note (none before the setup noted a stamp).
    std::optional<MessageStore::Stamp> nextStamp();
    // Takes another device's change file in: decides what it does (mirror::decideApply), writes
    // that into the journal, the store and the bookkeeping, in this order. `attempt` counts the
    // times the file was weighed again because the store changed meanwhile.
    Result<void> applyFile(const MirrorChangeFile &file, bool recovering, int attempt = 0);
    // What the bookkeeping knows of the records the file changes.
    Result<std::map<std::string, KnownRecord>> knownRecords(const MirrorChangeFile &file);
    // The file is being applied, and what it changes in the store (the journal that recovery reads).
    Result<void> writeJournal(const FolderMirrorState::FileKey &fileKey, const ApplyPlan &plan);
    // Writes the plan's steps into the store in one transaction, unless a record changed here
    // meanwhile; `recovering`: records an earlier cut-short apply stored are found by content.
    Result<StoreWrite> writeToStore(ModelContainer &container, const ApplyPlan &plan, bool recovering);
    // Notes in the bookkeeping what the apply stored: the records, the clock, the file applied.
    Result<void> noteApplied(
        const FolderMirrorState::FileKey &fileKey, const ApplyPlan &plan, const StoreWrite &written);
    Result<void> recoverInterruptedApply();
    Result<std::multimap<std::string, std::int64_t>> unclaimedRecords(
        const std::vector<std::pair<std::int64_t, std::string>> &digests);
    bool interrupted(ApplyStep step);
    Sent exportInPieces(const std::vector<std::pair<std::int64_t, std::int64_t>> &pending);
    Sent exportPending(const std::vector<std::pair<std::int64_t, std::int64_t>> &pending);

    // Why the folder cannot be used now; none when it can.
    std::optional<Failure> folderProblem() const;
    void reportRunning(CloudMirrorEvent::Type type);
    void reportEnded(CloudMirrorEvent::Type type);
    void reportFailure(CloudMirrorEvent::Type type, const Failure &failure);
    void watch(const QStringList &deviceFolders);

    const QString m_folder;
    FolderMirrorState m_state; // worker thread only (its device id is read anywhere)
    ModelContainer *m_store = nullptr;
    QString m_storePath;
    std::unique_ptr<ModelContainer> m_storeAside; // worker thread only
    // The stamp the store and the bookkeeping share since the setup (worker thread only).
    std::optional<MessageStore::Stamp> m_stamp;
    // Records the store's delete path told of whose marks could not be written (worker thread).
    std::set<std::int64_t> m_unmarked;

    bool m_setUp = false;
    bool m_busy = false;
    bool m_pumpScheduled = false;
    bool m_wantSetup = false;
    bool m_wantImport = false;
    bool m_importForced = false;
    bool m_wantExport = false;
    std::atomic<bool> m_halted {false}; // set by the worker when a test cuts an apply short
    std::atomic<bool> m_closing {false}; // the mirror is going: a send stops at its next file
    std::function<bool(ApplyStep)> m_interruption;
    // The failure last reported; the same failure is not reported again until an event succeeds.
    std::optional<std::pair<CloudMirrorEvent::Type, Failure>> m_lastFailure;
    // Change files that did not check out, with the size and time they had then and why.
    struct Refused {
        qint64 size = 0;
        QDateTime modified;
        Failure reason;
    };
    QHash<QString, Refused> m_refusedFiles;
    // The import's failure while a change file stays refused; none when every file was read.
    std::optional<Failure> refusedFailure();
    // The refused files that may still be on their way (inside the grace), and the running
    // import event that says how many there are.
    int waitingFiles() const;
    void reportWaiting();
    // Writes what this device's damaged or vanished change files held again, under new numbers;
    // `then` follows.
    void rewriteOwnFiles(const std::vector<std::int64_t> &sequences, std::function<void()> then);
    // Writes the changes that are still the last ones in these files of this device (and those of
    // `records`) into a new file, then removes the files (worker thread).
    Result<void> moveOwnRecords(
        const std::vector<std::int64_t> &sequences, std::vector<FolderMirrorState::Record> records, bool keepDeletions);
    Result<void> moveOwnFilesInSteps(const std::vector<std::int64_t> &sequences,
        std::vector<FolderMirrorState::Record> records, bool keepDeletions = true);
    Result<void> removeOwnFiles(const std::vector<std::int64_t> &sequences);
    Result<void> takeOverOwnFiles(
        const std::map<std::int64_t, std::vector<std::pair<std::string, std::int64_t>>> &changes);
    Result<void> finishMove(const std::vector<std::int64_t> &sequences, std::vector<FolderMirrorState::Record> &records,
        const std::vector<std::pair<std::size_t, bool>> &itemOf, const WriteResult &written);
    bool m_ownFilesChecked = false;
    // Failures of this device's own files met during an import, reported once it ends; whether the
    // last import ended with such failures (or those of its acknowledgement and compaction).
    std::vector<std::pair<CloudMirrorEvent::Type, Failure>> m_upkeepFailures;
    bool m_upkeepFailing = false;
    // Tells the other devices how far this one has read those `present` (worker thread).
    void publishAcknowledgement(const std::map<std::string, std::set<std::int64_t>> &present,
        const std::map<std::string, Acknowledgement> &acknowledgements, Upkeep &out);
    // Removes this device's change files that every known device has read, rewriting the records
    // they still hold last into a new file (worker thread).
    void compact(const std::map<std::string, std::set<std::int64_t>> &present,
        const std::map<std::string, Acknowledgement> &acknowledgements, Upkeep &out);
    std::map<std::string, std::set<std::int64_t>> m_present; // other devices' files at the last scan
    std::map<std::string, Acknowledgement> m_acknowledgements; // every device's, this one's included
    std::vector<Candidate> m_importQueue;

    QFileSystemWatcher m_watcher;
    QTimer m_watchDelay;
    QTimer m_periodicCheck;
    QTimer m_exportDelay;
    std::chrono::milliseconds m_quietDelay {exportDelay};
    std::chrono::milliseconds m_longestGathering {longestGathering};
    std::size_t m_gathered = 0; // changes noted since the gathering began
    QElapsedTimer m_sinceSend; // since the last send that had something to send began
    // One thread: the jobs run one after the other, in the order they were asked for.
    QThreadPool m_worker;
};

} // namespace tavrin
