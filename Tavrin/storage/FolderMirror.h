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
//           import that looked ends, with or without new records;
//   export  after the message store has written records: sends them as one or more change files.
// A missing or unusable folder is a failed event (repeated only once something worked again);
// a change file that does not check out is skipped and tried again once it changes.
//
// The search tokens are not mirrored: every device derives them from its messages.

#include "foundation/Result.h"
#include "platform/CloudMirror.h"
#include "storage/FolderMirrorState.h"
#include "storage/MirrorChangeFile.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QString>
#include <QTimer>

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
    // How long changes of the store gather before they are sent together.
    static constexpr std::chrono::milliseconds exportDelay {1500};
    // Another gathering time (tests shorten it).
    void setExportDelay(std::chrono::milliseconds delay) { m_exportDelay.setInterval(delay); }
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
    // there: once the function returns true the mirror stops (no further write of any kind).
    enum class ApplyStep { JournalWritten, StoreWritten, StoreCommitted };
    void interruptApplyForTesting(std::function<bool(ApplyStep)> interruption);

    // What the steps done on worker threads hand back (defined in the source file).
    struct Candidate;
    struct ScanResult;
    struct ReadResult;
    struct ExportItem;
    struct WriteResult;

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
    void runExport();
    void finishExport(const std::vector<ExportItem> &items, WriteResult written);

    Result<void> reconcile();
    Result<void> applyFile(const MirrorChangeFile &file, bool recovering);
    Result<void> recoverInterruptedApply();
    Result<std::multimap<std::string, std::int64_t>> unclaimedRecords();
    bool interrupted(ApplyStep step);
    void storeChanged(const std::vector<std::int64_t> &keys);

    // Why the folder cannot be used now; empty when it can.
    QString folderProblem() const;
    void reportRunning(CloudMirrorEvent::Type type);
    void reportEnded(CloudMirrorEvent::Type type);
    void reportFailure(CloudMirrorEvent::Type type, const QString &description);
    void watch(const QStringList &deviceFolders);

    QString m_folder;
    FolderMirrorState m_state;
    ModelContainer *m_store = nullptr;

    bool m_setUp = false;
    bool m_busy = false;
    bool m_pumpScheduled = false;
    bool m_wantSetup = false;
    bool m_wantImport = false;
    bool m_importForced = false;
    bool m_wantExport = false;
    bool m_halted = false;
    std::function<bool(ApplyStep)> m_interruption;
    // The failure last reported; the same failure is not reported again until an event succeeds.
    std::optional<std::pair<CloudMirrorEvent::Type, QString>> m_lastFailure;
    // Change files that did not check out, with the size and time they had then and why.
    struct Refused {
        qint64 size = 0;
        QDateTime modified;
        QString reason;
    };
    QHash<QString, Refused> m_refusedFiles;
    // The import's failure while a change file stays refused; none when every file was read.
    std::optional<QString> refusedFailure();
    void endImport();
    // Writes this device's damaged change files again, under new numbers; `then` follows.
    void rewriteOwnFiles(const std::vector<std::int64_t> &sequences, std::function<void()> then);
    // Writes the changes that are still the last ones in these files of this device (and those of
    // `records`) into a new file, then removes the files.
    void moveOwnRecords(const std::vector<std::int64_t> &sequences, std::vector<FolderMirrorState::Record> records,
        std::function<void(Result<void>)> done);
    Result<void> removeOwnFiles(const std::vector<std::int64_t> &sequences);
    Result<void> takeOverOwnFiles(
        const std::map<std::int64_t, std::vector<std::pair<std::string, std::int64_t>>> &changes);
    Result<void> finishMove(const std::vector<std::int64_t> &sequences,
        std::vector<FolderMirrorState::Record> &records, const std::vector<std::pair<std::size_t, bool>> &itemOf,
        const WriteResult &written);
    bool m_ownFilesChecked = false;
    // Tells the other devices how far this one has read them.
    void publishAcknowledgement();
    Result<void> restoreFromSnapshots();
    // Removes this device's change files that every known device has read, rewriting the records
    // they still hold last into a new file (written on a worker thread); `then` follows.
    void compact(std::function<void()> then);
    std::map<std::string, std::set<std::int64_t>> m_present; // other devices' files at the last scan
    std::map<std::string, Acknowledgement> m_acknowledgements; // every device's, this one's included
    std::vector<Candidate> m_importQueue;

    QFileSystemWatcher m_watcher;
    QTimer m_watchDelay;
    QTimer m_periodicCheck;
    QTimer m_exportDelay;
};

} // namespace tavrin
