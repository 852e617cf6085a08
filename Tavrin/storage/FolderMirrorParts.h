#pragma once
// What the parts of the folder mirror share: the event pump (FolderMirror.cpp: the watcher, the
// timers and the events, on the mirror's thread), the decision (FolderMirrorDecide.cpp: what one
// record's changes in another device's file do, weighed against what the store holds of it,
// without reading or writing anything), the apply (FolderMirrorApply.cpp: reading the folder and
// its files, taking them in) and the upkeep (FolderMirrorUpkeep.cpp: this device's own files,
// sending, acknowledgements, compaction and the tombstones' end). Private to those files and the
// mirror's tests.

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
// An acknowledgement is refused unread beyond this size.
inline constexpr qint64 kMaxAcknowledgementSize = qint64(1) << 24;
// A change file holds at most this many changes and, roughly, this many bytes of records.
inline constexpr std::size_t kMaxChangesPerFile = 500;
inline constexpr std::size_t kMaxBytesPerFile = std::size_t(32) << 20;
// Compaction joins this many files of fewer changes than kSmallFile into one.
inline constexpr std::size_t kSmallFilesJoined = 16;
// Compaction sends again at most this many files' worth of current records in one step.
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

// A file of the sync folder read whole, only when it is a regular file (never a link, a device or
// a pipe) of at most `limit` bytes: its content, or why it was refused (a fragment: "it is too
// large"), with its size and time.
struct ReadFile {
    std::optional<QByteArray> content;
    Failure reason;
    qint64 size = 0;
    QDateTime modified;
};
// With `announced`, no more is read than the change file's header announces: a file of another
// size is refused unread.
ReadFile readBounded(const QString &path, qint64 limit, bool announced);

// Of the changes a file holds for one record, the latest whole change (or deletion) and the latest
// partial change.
struct Latest {
    const MirrorChange *whole = nullptr;
    const MirrorChange *partial = nullptr;
};
std::map<std::string, Latest> latestChanges(const MirrorChangeFile &file);
// What taking in one record's changes from `device`'s file `sequence` does, given what the store
// holds of that record: at most one step. A record or tombstone is taken in only when its version
// is later than what the store holds; a change of the library name and category is weighed against
// the last change of those fields.
FolderMirror::Step decide(const MirrorHistory::Identity &identity, const Latest &changes, const std::string &device,
    std::int64_t sequence, const FolderMirror::Held &held);

std::optional<FolderMirror::Acknowledgement> decodeAcknowledgement(const QByteArray &content, const QString &device);
FolderMirror::ReadResult readChangeFile(const QString &path, const std::pair<std::string, std::int64_t> &key);
// What the folder holds: other devices' files not held by the store (`held`, by device), and this
// device's own files, those the store does not remember writing among them.
FolderMirror::ScanResult scanFolder(const QString &folder, const std::string &ownDevice,
    const std::map<std::string, std::set<std::int64_t>> &held, const QHash<QString, std::pair<qint64, QDateTime>> &refused,
    bool checkOwnFiles);
// Stops between two files once `stop` is set; what was not written yet is written next time.
FolderMirror::WriteResult writeChangeFiles(const QString &folder, const std::string &device, std::int64_t firstSequence,
    const std::vector<FolderMirror::ExportItem> &items, const std::atomic<bool> &stop);

} // namespace mirror

// A change file not yet taken in.
struct FolderMirror::Candidate {
    QString path;
    std::pair<std::string, std::int64_t> key; // device, sequence
};

struct FolderMirror::ScanResult {
    std::optional<Failure> folderError;
    std::optional<Failure> bookkeepingError; // the import's, before the folder was looked at
    std::vector<Candidate> candidates;
    QStringList deviceFolders;
    // This device's change files that the store remembers writing and that are gone from the
    // folder, or that no longer check out: what they held is sent again.
    std::vector<std::int64_t> ownLost;
    bool ownListed = false; // its folder could be listed (or is missing)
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
    MirrorHistory::Outgoing outgoing;
    MirrorChange change;
};

struct FolderMirror::WriteResult {
    std::size_t written = 0; // the first this many items are in files now
    std::vector<std::int64_t> sequences; // the file of each of them
    std::int64_t nextSequence = 1;
    std::optional<Failure> error;
};

// What the store holds of one record a change file changes.
struct FolderMirror::Held {
    std::optional<MirrorHistory::Record> record;
    std::optional<MirrorFields> storedFields; // the stored record's library name and category
    std::optional<MirrorHistory::Change> tombstone;
    std::optional<MirrorHistory::Waiting> waiting;
    // For a record the store does not know: an unshared record made here with the same message id
    // and library (the same message, stored here before the other device's copy came), and
    // whether it is stored as the file has it.
    std::optional<MirrorHistory::Record> candidate;
    bool candidateSame = false;
};

// What taking one record's changes in does to the store.
struct FolderMirror::Step {
    enum Kind {
        None, // nothing
        Insert, // stores `message` as a new record with `record`
        Replace, // overwrites the record `pk` with `message`; `record` is its history afterwards
        Note, // the stored record `pk` stays as it is; `record` is its history afterwards
        Fields, // sets the library name and category of `pk` to `fields`; `record` afterwards
        Delete, // deletes the record `pk`, noting the tombstone `change`
        Tombstone, // notes the tombstone `change` (no record is stored)
        Wait, // holds the change `change` of the two fields (`fields`) until its record comes
    };
    Kind kind = None;
    MirrorHistory::Identity identity;
    std::int64_t pk = 0;
    std::optional<PersistedEmailMessage> message;
    std::optional<MirrorFields> fields;
    MirrorHistory::Record record;
    MirrorHistory::Change change;
    bool clearsTombstone = false;
    bool clearsWaiting = false;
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
    bool found = false; // something waited to be sent: the send was said to run
};

} // namespace tavrin
