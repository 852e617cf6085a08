#pragma once
// What the parts of the folder mirror share: the event pump (FolderMirror.cpp: the watcher, the
// timers and the events, on the mirror's thread), the decision (FolderMirrorDecide.cpp: what
// another device's change file does, weighed against the bookkeeping, without reading or writing
// anything), the apply (FolderMirrorApply.cpp: reading other devices' files, journal, store and
// bookkeeping; recovery and reconcile) and the upkeep (FolderMirrorUpkeep.cpp: this device's own
// files, sending, acknowledgements and compaction). Private to those files and the mirror's tests.

#include "foundation/Log.h"
#include "storage/FolderMirror.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tavrin {

namespace mirror {

// A change file is refused unread beyond this size; the writer stays far below it.
inline constexpr qint64 kMaxFileSize = qint64(1) << 30;
// A change file holds at most this many changes and, roughly, this many bytes of records.
inline constexpr std::size_t kMaxChangesPerFile = 500;
inline constexpr std::size_t kMaxBytesPerFile = std::size_t(32) << 20;
// Compaction joins this many files of fewer changes than kSmallFile into one.
inline constexpr std::size_t kSmallFilesJoined = 16;
// Compaction moves at most this many files' worth of current records in one step.
inline constexpr std::size_t kFilesMovedTogether = 4;
inline constexpr std::int64_t kSmallFile = 64;

const log::Logger &logger();
// A path as the mirror's failures name it.
std::string folderText(const QString &path);
// The failures the mirror's parts share: the sync folder is missing, or cannot be read; a folder
// of this device cannot be made; a file of this device cannot be written for the reason `error`
// (an error number); a send was stopped for a quit.
Failure syncFolderMissing(const QString &folder);
Failure syncFolderUnreadable(const QString &folder);
Failure folderNotMade(const QString &folder);
Failure fileNotWritten(const QString &path, int error);
Failure sendStopped();
// Makes (or makes private) this device's folder in the sync folder.
bool ensureOwnFolder(const QDir &root, const QString &name);
// Writes a file whole (never half) and owner-only; the system's error number when it cannot.
std::optional<int> writePrivateFile(const QString &path, const QByteArray &content);
// The digest of a record without the library name and category: what a partial change keeps.
std::string restDigest(const PersistedEmailMessage &m);
// True when the change (version, writer) is later than (otherVersion, otherWriter): the higher
// version, then the higher device id.
bool later(std::int64_t version, const std::string &writer, std::int64_t otherVersion, const std::string &otherWriter);

// The records a change file changes, by identity, in ascending order.
std::vector<std::string> changedRecords(const MirrorChangeFile &file);
// What taking the file in does, given what the bookkeeping knows of the records it changes
// (`known`, by identity; a record left out is one the bookkeeping does not know). The last writer
// wins: a whole record and a deletion are weighed against the record's last whole change, the
// fields of a partial change (and those of a whole record) against the last change of those
// fields; a change made here and not sent yet wins over anything taken in.
FolderMirror::ApplyPlan decideApply(
    const MirrorChangeFile &file, const std::map<std::string, FolderMirror::KnownRecord> &known);

std::optional<FolderMirror::Acknowledgement> decodeAcknowledgement(const QByteArray &content, const QString &device);
FolderMirror::ReadResult readChangeFile(const QString &path, const FolderMirrorState::FileKey &key);
FolderMirror::ScanResult scanFolder(const QString &folder, const std::string &ownDevice,
    const std::map<FolderMirrorState::FileKey, FolderMirrorState::FileState> &imported,
    const QHash<QString, std::pair<qint64, QDateTime>> &refused, bool checkOwnFiles);
// Stops between two files once `stop` is set; what was not written yet is written next time.
FolderMirror::WriteResult writeChangeFiles(const QString &folder, const std::string &device, std::int64_t firstSequence,
    const std::vector<FolderMirror::ExportItem> &items, const std::atomic<bool> &stop);

} // namespace mirror

// A change file of another device not yet taken in.
struct FolderMirror::Candidate {
    QString path;
    FolderMirrorState::FileKey key;
    bool recovering = false; // an earlier apply of it may have been cut short
};

struct FolderMirror::ScanResult {
    std::optional<Failure> folderError;
    std::optional<Failure> bookkeepingError; // the import's, before the folder was looked at
    std::optional<Failure> takeOverError; // noting this device's files of an earlier version failed
    std::vector<Candidate> candidates;
    QStringList deviceFolders;
    // This device's change files that no longer check out, or that are noted here and are no
    // longer in the folder: what they held is written again.
    std::vector<std::int64_t> ownLost;
    std::set<std::int64_t> ownPresent; // this device's change files in the folder
    bool ownListed = false; // its folder could be listed (or is missing)
    // What this device's readable change files hold: sequence -> (record, version) of each change.
    std::map<std::int64_t, std::vector<std::pair<std::string, std::int64_t>>> ownChanges;
    std::map<std::string, std::set<std::int64_t>> present;
    std::map<std::string, Acknowledgement> acknowledgements;
};

struct FolderMirror::ReadResult {
    std::optional<MirrorChangeFile> file;
    Failure reason; // why it was refused (a fragment: "it is too large")
    bool newer = false; // of a later format
    qint64 size = 0;
    QDateTime modified;
};

struct FolderMirror::ExportItem {
    std::int64_t storeKey = 0;
    std::int64_t stamp = 0;
    MirrorChange change;
    std::string digest; // of the stored record sent, whole or in part
};

struct FolderMirror::WriteResult {
    std::size_t written = 0; // the first this many items are in files now
    std::vector<std::int64_t> sequences; // the file of each of them
    std::vector<std::pair<std::int64_t, std::int64_t>> files; // sequence, records it holds changes of
    std::int64_t nextSequence = 1;
    std::optional<Failure> error;
};

// What the bookkeeping knows of a record a change file changes.
struct FolderMirror::KnownRecord {
    std::optional<FolderMirrorState::Record> current;
    bool pending = false; // a change made here to its stored record waits to be sent
};

// What taking a change file in does, decided before anything is written.
struct FolderMirror::ApplyPlan {
    struct Step {
        FolderMirrorState::JournalEntry entry;
        std::optional<PersistedEmailMessage> message; // a whole record to store
        // The digest the stored record has while nothing changed it here since it was last sent or
        // taken in; none when that is not known or the change here is already noted.
        std::optional<std::string> unchanged;
    };
    std::vector<Step> steps; // changes of the store, noted in the bookkeeping once stored
    std::vector<FolderMirrorState::Record> noted; // changes of the bookkeeping alone
    std::int64_t latest = 0; // the highest version the file holds
};

// What the store's write of an apply did.
struct FolderMirror::StoreWrite {
    // Nothing was written: these records changed here after the plan was made (the file is
    // weighed again).
    std::vector<std::int64_t> changedMeanwhile;
    std::vector<FolderMirrorState::Record> applied; // each step's record, with its store key
    std::optional<MessageStore::Stamp> stamp; // written with them
};

// A change file of another device read and, when it checked out, applied.
struct FolderMirror::Taken {
    bool checkedOut = false;
    ReadResult read; // without the file
    Result<void> applied;
};

// What the end of an import did: the failures to report, in their order, and the acknowledgement
// published.
struct FolderMirror::Upkeep {
    std::vector<std::pair<CloudMirrorEvent::Type, Failure>> failures;
    std::optional<Acknowledgement> published;
};

// What a send did; the failure to report, if any.
struct FolderMirror::Sent {
    std::optional<Failure> error;
};

} // namespace tavrin
