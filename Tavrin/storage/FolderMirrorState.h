#pragma once
// The folder mirror's own bookkeeping, in a database file of its own beside the store (the store
// keeps its schema): this device's id, the folder it last synced with, its version clock and the
// number of its next change file; which identity each stored record has and the version of its
// last change; which records changed here and wait to be sent; and which change files of other
// devices have been taken in.
//
// Tables (PRAGMA user_version 3):
//   meta      key -> value: "device", "folder", "clock", "nextSequence"; "storeIdentity" and
//             "storeGeneration": the stamp of the store the record rows name rows of (see
//             MessageStore::Stamp)
//   record    identity, storeKey (the store's row; NULL once deleted), version, writer (device id),
//             digest (of the record as last sent or taken in), sequence (the writer's change
//             file that holds its last whole record or deletion; version 2); since version 3:
//             restDigest (the digest without the library name and category; NULL: unknown, the
//             next change sent is a whole record), libraryName and category (as last sent or
//             taken in), fieldsVersion, fieldsWriter, fieldsSequence (the last change of those
//             two fields when later than the whole record; for a record not taken in yet, a
//             partial change held until the record comes)
//   pending   storeKey -> stamp: records changed here since they were last sent; the stamp tells
//             a change made while a send was under way from the one that was sent
//   imported  (device, sequence) -> state: a change file being applied (0) or applied (1)
//   applying  the outcome of the change file being applied, written before the store is changed
//             and cleared with the record rows that follow it: identity, storeKey (the row it
//             replaces or deletes), version, writer, digest (of the record it stores), deleted.
//             Should the process end between the two commits, the next open reads the store
//             against it and records what the store holds (version 2)
//   ownFile   sequence -> changes: this device's change files in the folder and how many records
//             each holds changes of (version 2; files written before are not listed and never
//             compacted)
// The file is owner-only. Used by one thread at a time (the folder mirror's worker).

#include "foundation/Result.h"
#include "platform/Database.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavrin {

class FolderMirrorState {
public:
    // A change of a record: its version, writer and the writer's file that holds it.
    struct Change {
        std::int64_t version = 0;
        std::string writer;
        std::optional<std::int64_t> sequence;
    };
    struct Record {
        std::string identity;
        std::optional<std::int64_t> storeKey; // none: deleted (or, with version 0, not taken in yet)
        std::int64_t version = 0; // 0: given an identity here but never sent, or not taken in yet
        std::string writer;
        std::string digest;
        std::optional<std::int64_t> sequence; // the writer's file holding its last whole change
        std::optional<std::string> restDigest; // none: not known, a whole record is sent next
        std::string libraryName;
        std::optional<std::string> category;
        std::optional<Change> fields; // the last change of the two fields, when later
    };
    enum class FileState { Applying = 0, Applied = 1 };
    using FileKey = std::pair<std::string, std::int64_t>; // device, sequence

    // Opens the file at `path`, making it (with a new device id) when missing. A file that is no
    // bookkeeping of this version is refused and left as it is.
    static Result<FolderMirrorState> open(const QString &path);

    sql::Database &database() { return m_db; }
    const std::string &device() const { return m_device; }

    // The folder the records were last sent to ("" before the first setup).
    Result<std::string> folder();
    Result<void> setFolder(const std::string &folder);
    // The stamp of the store whose rows the records name (none before the first setup that noted
    // one): its identity and generation.
    Result<std::optional<std::pair<std::string, std::int64_t>>> storeStamp();
    Result<void> setStoreStamp(const std::string &identity, std::int64_t generation);
    // The records name rows of no store any more (their store was lost or replaced); nothing waits
    // to be sent (inside the caller's transaction).
    Result<void> releaseStore();
    Result<std::int64_t> nextSequence();
    Result<void> setNextSequence(std::int64_t sequence);

    // The version clock: the next version is later than every version seen and not before now
    // (milliseconds since 1970), so that a change made after taking another's in wins over it.
    std::int64_t nextVersion(std::int64_t nowMs);
    void observeVersion(std::int64_t version);
    // Stores the clock (inside the caller's transaction).
    Result<void> saveClock();

    Result<std::optional<Record>> recordByIdentity(const std::string &identity);
    Result<std::optional<Record>> recordByKey(std::int64_t storeKey);
    // Every record that has a stored row.
    Result<std::vector<Record>> liveRecords();
    Result<void> putRecord(const Record &record);
    // This device's change files: how many changes each holds, how many of those are still the
    // last change of a stored record, and how many are deletions that are still the last change
    // of their record.
    struct OwnFile {
        std::int64_t sequence = 0;
        std::int64_t changes = 0;
        std::int64_t live = 0;
        std::int64_t deletions = 0;
    };
    Result<std::vector<OwnFile>> ownFiles();
    Result<void> noteOwnFile(std::int64_t sequence, std::int64_t changes);
    // The file is gone: the records it held last are held by no file of this device any more.
    Result<void> forgetOwnFile(std::int64_t sequence);
    // The stored records whose last whole change this device made in a file not noted here (an
    // earlier version's).
    Result<std::vector<Record>> unplacedRecords();
    // The records whose last whole change, or last change of the two fields, is in this device's
    // change file `sequence`.
    Result<std::vector<Record>> recordsInFile(std::int64_t sequence);
    Result<void> removeRecord(const std::string &identity);

    // Marks the records as changed here (a new stamp each time).
    Result<void> markPending(const std::vector<std::int64_t> &storeKeys);
    // store key -> stamp of the records waiting to be sent.
    Result<std::vector<std::pair<std::int64_t, std::int64_t>>> pending();
    Result<bool> isPending(std::int64_t storeKey);
    // Unmarks a record unless it changed again since `stamp`.
    Result<void> clearPending(std::int64_t storeKey, std::int64_t stamp);

    // One change of the file being applied, as the bookkeeping will hold it once applied.
    enum class JournalKind { Whole = 0, Deleted = 1, Partial = 2 };
    struct JournalEntry {
        Record record; // storeKey unused: the row is known only once stored; a partial change's
                       // digest is known only then as well
        std::optional<std::int64_t> previousKey; // the row replaced, changed or deleted
        JournalKind kind = JournalKind::Whole;
    };
    // Replaces the journal of the file being applied (inside the caller's transaction); no
    // entries clears it.
    Result<void> setJournal(const FileKey &file, const std::vector<JournalEntry> &entries);
    // The file the journal belongs to (none when it is empty) and its entries.
    Result<std::pair<std::optional<FileKey>, std::vector<JournalEntry>>> journal();

    Result<std::map<FileKey, FileState>> importedFiles();
    Result<void> setFileState(const FileKey &file, FileState state);
    // The file counts as not taken in: the next import reads it again.
    Result<void> forgetFile(const FileKey &file);

private:
    explicit FolderMirrorState(sql::Database db)
        : m_db(std::move(db))
    {
    }
    Result<std::optional<std::string>> meta(const char *key);
    Result<void> setMeta(const char *key, const std::string &value);
    Result<std::vector<Record>> storedRecordsOf(const std::string &writer, const char *condition);
    Result<std::optional<Record>> recordWhere(const char *sql, const std::string *identity, std::int64_t key);

    sql::Database m_db;
    std::string m_device;
    std::int64_t m_clock = 0;
    std::int64_t m_stamp = 0;
};

} // namespace tavrin
