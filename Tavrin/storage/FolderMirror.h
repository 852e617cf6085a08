#pragma once
// Mirrors the store's message records between devices through a folder that the user already
// syncs between them (Syncthing, Nextcloud, a network share). Each device writes only its own
// change files there (see MirrorChangeFile), so the sync tool never has to merge a database, and
// takes in the other devices' files. Its bookkeeping lives beside the store (FolderMirrorState).
//
// What changed is what the store recorded: every change to a record, made here or taken in, is
// noted in the store with its version in the transaction that makes it (MirrorHistory). The mirror
// sends the changes made here that no change file holds yet, with the versions they have, and
// takes in a record or tombstone only when its version is later than what the store holds of that
// record. It never infers a change from what is missing: files gone from the folder, a store that
// is new, older or restored are no deletions; the store brings itself up to date from the folder's
// later versions, and this device writes again what its own vanished files held.
//
// Its events, as every mirror reports them:
//   setup   when the mirror opens (and again once a missing folder is back): checks the folder;
//   import  after setup, and whenever files change (a file watcher plus a check every
//           `checkInterval`): takes in the change files the store does not hold yet, another
//           device's and this device's own that the store does not remember writing (a store put
//           back from an older copy); an import that looked ends, with or without new records,
//           and while files of other devices are still arriving it runs on, saying how many it
//           waits for;
//   export  after the store has recorded changes made here: sends them as change files.
// A missing or unusable folder is a failed event (repeated only once something worked again);
// a change file that does not check out is skipped and tried again once it changes.
//
// Threads: the events, the timers and the watcher live on the thread that made the mirror (the
// window's). Everything that reads or writes the store and the folder's files runs on one worker
// thread of the mirror's own, one job after the other in the order asked, with a connection to
// the store of its own; the mirror's thread only starts the jobs and takes in what they hand back.
//
// The search tokens are not mirrored: every device derives them from its messages.
//
// The code is in four files along those seams: the event pump (FolderMirror.cpp: the watcher, the
// timers and the events), the decision (FolderMirrorDecide.cpp), the apply (FolderMirrorApply.cpp:
// reading the folder and other devices' files, taking them in) and the upkeep
// (FolderMirrorUpkeep.cpp: this device's own files, sending, acknowledgements, compaction and the
// tombstones' end).

#include "foundation/Result.h"
#include "platform/CloudMirror.h"
#include "storage/FolderMirrorState.h"
#include "storage/MessageStore.h"
#include "storage/MirrorChangeFile.h"
#include "storage/MirrorHistory.h"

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
    // A tombstone every device has read is forgotten once it is this old, so that a change file
    // that a sync tool brings late, or a store put back from an older copy, still meets it.
    static constexpr std::chrono::days tombstonesKept {30};
    // Another age (tests shorten it).
    void keepTombstonesFor(std::chrono::milliseconds age) { m_tombstonesKept = age; }
    // The file in each device's folder that says how far that device has read the others.
    static inline const QString acknowledgementFile = QStringLiteral("read.json");

    // What a device's acknowledgement says: when it was written (ms since 1970) and, per device,
    // the last change file of that device it has read with every earlier one still there.
    struct Acknowledgement {
        std::int64_t seen = 0;
        std::map<std::string, std::int64_t> read;
    };

    // A mirror through `folder` with its bookkeeping at `statePath` (made when missing, made anew
    // when damaged). Fails only when no bookkeeping can be made there; a folder that is missing
    // only fails its events.
    static Result<std::unique_ptr<FolderMirror>> open(
        NotificationHub &hub, const QString &folder, const QString &statePath);
    ~FolderMirror() override;

    // The store to mirror; given once, before start(). Settles which device this is: the store's,
    // or, for a store made anew beside this device's bookkeeping, the bookkeeping's.
    void attach(ModelContainer &store);
    void start() override;
    // Looks at the folder now: takes in new changes of other devices and sends this device's
    // unsent ones (the file watcher and the periodic check call this).
    void checkNow();

    QString folder() const { return m_folder; }
    // Known once a store is attached.
    QString deviceID() const { return QString::fromStdString(m_device); }
    // True while an operation runs or waits.
    bool isBusy() const;

    // Where an apply of a change file can be cut short. Tests stand in for a process that ends
    // there: once the function returns true the mirror stops (no further write of any kind). It is
    // called on the mirror's worker thread.
    enum class ApplyStep { StoreWritten, StoreCommitted };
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
    struct Held;
    struct Step;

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
    // acknowledgement, the compaction and the tombstones' end, then the import's end.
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
    // Takes a change file in: each record or tombstone whose version is later than what the store
    // holds of it, in one transaction of the store that also notes the file as held.
    Result<void> applyFile(const MirrorChangeFile &file);
    bool interrupted(ApplyStep step);
    // This device's files that are gone from the folder (or damaged): what they held is sent
    // again, with the versions it has.
    Result<void> resendLostFiles(const std::vector<std::int64_t> &sequences);
    // Sends the changes made here that no change file holds yet; stops between two files once the
    // mirror is closing. `acknowledged`: the highest number of this device's files another device
    // says it has read (a file number is never used twice). `found`, when given, is called once it
    // has found something to send, before it sends; with nothing to send it ends at once.
    Sent sendUnsent(std::int64_t acknowledged, const std::function<void()> &found = {});
    // The highest number of this device's files that any device's acknowledgement names.
    std::int64_t acknowledgedOwn(const std::map<std::string, Acknowledgement> &acknowledgements) const;

    // Why the folder cannot be used now; none when it can.
    std::optional<Failure> folderProblem() const;
    void reportRunning(CloudMirrorEvent::Type type);
    void reportEnded(CloudMirrorEvent::Type type);
    void reportFailure(CloudMirrorEvent::Type type, const Failure &failure);
    void watch(const QStringList &deviceFolders);

    const QString m_folder;
    FolderMirrorState m_state; // worker thread only, once attached
    std::string m_device; // this device's id: set by attach(), read anywhere after
    std::optional<Failure> m_attachFailure; // why the store's device could not be settled
    std::optional<Failure> m_notice; // what the setup says besides (a bookkeeping made anew)
    ModelContainer *m_store = nullptr;
    QString m_storePath;
    std::unique_ptr<ModelContainer> m_storeAside; // worker thread only

    bool m_setUp = false;
    bool m_busy = false;
    bool m_pumpScheduled = false;
    bool m_wantSetup = false;
    bool m_wantImport = false;
    bool m_importForced = false;
    bool m_wantExport = false;
    // Something was taken in or sent since the last compaction (worker thread); compaction looks
    // again only then, or when the acknowledgements changed.
    bool m_changedSinceUpkeep = true;
    // The acknowledgements it looked at: when each was written, and how far it had read.
    std::map<std::string, std::pair<std::int64_t, std::map<std::string, std::int64_t>>> m_upkeepReads;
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
    bool m_ownFilesChecked = false;
    // Failures of this device's own files met during an import, reported once it ends; whether the
    // last import ended with such failures (or those of its acknowledgement and compaction).
    std::vector<std::pair<CloudMirrorEvent::Type, Failure>> m_upkeepFailures;
    bool m_upkeepFailing = false;
    // Tells the other devices how far this one has read those `present` (worker thread).
    void publishAcknowledgement(const std::map<std::string, std::set<std::int64_t>> &present,
        const std::map<std::string, Acknowledgement> &acknowledgements, Upkeep &out);
    // Removes this device's change files that every known device has read and whose changes later
    // ones replaced, sending again what they still hold last (worker thread).
    void compact(const std::map<std::string, std::set<std::int64_t>> &present,
        const std::map<std::string, Acknowledgement> &acknowledgements, Upkeep &out);
    // Forgets the tombstones every known device has read (worker thread).
    void forgetReadTombstones(const std::map<std::string, std::set<std::int64_t>> &present,
        const std::map<std::string, Acknowledgement> &acknowledgements, Upkeep &out);
    std::map<std::string, std::set<std::int64_t>> m_present; // other devices' files at the last scan
    std::map<std::string, Acknowledgement> m_acknowledgements; // every device's, this one's included
    std::vector<Candidate> m_importQueue;

    QFileSystemWatcher m_watcher;
    QTimer m_watchDelay;
    QTimer m_periodicCheck;
    QTimer m_exportDelay;
    std::chrono::milliseconds m_quietDelay {exportDelay};
    std::chrono::milliseconds m_tombstonesKept {tombstonesKept};
    std::chrono::milliseconds m_longestGathering {longestGathering};
    std::size_t m_gathered = 0; // changes noted since the gathering began
    QElapsedTimer m_sinceSend; // since the last send that had something to send began
    // One thread: the jobs run one after the other, in the order they were asked for.
    QThreadPool m_worker;
};

} // namespace tavrin
