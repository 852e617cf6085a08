#pragma once
// What the store records of every change to its message records, for sync between devices: each
// record's identity across devices and the version of its last change (and of the last change of
// its library name and category, when that is later), a tombstone for each deleted record, which
// change files the store holds the changes of, this device's id and its version clock.
//
// All of it lives in tables of the store itself and is written in the same transaction as the
// change it records, by the store's own write paths (MessageStore), whatever the mirror is doing
// and whether a mirror runs at all. So a change made with sync off, just before quitting or on a
// restored store is never lost, a store that is new or older says so by what it holds, and the
// mirror sends what was recorded, never what it infers from what is missing.
//
// Tables (made in a store without them; the store's schema version stays 1.0.0):
//   sync_device     n -> device id (a lower-case UUID): the writers this store has heard of
//   sync_state      one row: self (this device's n), clock (the highest version seen or made
//                   here), adopt (1 while the device id is one the store made itself: the device id
//                   of the bookkeeping beside it may still replace it), sequence (the highest number
//                   this device's change files have had: none is used twice)
//   sync_record     pk (the message row) -> identity (hi, lo: its 128 bits), version and writer of
//                   its last change, sentIn (the writer's change file that holds that change; NULL:
//                   made here and not sent yet; 0: in a file not known), shared (the identity has
//                   been in a change file), and the last change of the library name and category
//                   when later than the record (fieldsVersion, fieldsWriter, fieldsSentIn)
//   sync_tombstone  identity -> version, writer and sentIn of a deletion
//   sync_waiting    identity -> a change of the two fields that came before its record
//   sync_file       (device n, sequence) -> changes: the change files whose changes the store holds
//                   (another device's taken in; this device's written, or read back)
//
// A version is the clock's value: above every version this device has seen (it is raised by what
// is taken in) and not before the time it was made, in milliseconds since 1970; versions compare
// by their number, then by the writer's device id. All records changed in one transaction share
// its version.

#include "foundation/Result.h"
#include "platform/Database.h"
#include "storage/MirrorChangeFile.h"

#include <QString>

#include <compare>
#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

class MirrorHistory {
public:
    // A record's identity across devices: a UUID as its two halves.
    struct Identity {
        std::int64_t hi = 0;
        std::int64_t lo = 0;
        friend auto operator<=>(const Identity &, const Identity &) = default;
    };
    // The lower-case UUID form change files carry, and back (none for anything else).
    static std::string text(const Identity &identity);
    static std::optional<Identity> parse(std::string_view text);

    // One change of a record: its version, writer and the writer's change file that holds it.
    struct Change {
        std::int64_t version = 0;
        std::string writer;
        std::optional<std::int64_t> sentIn;
        friend bool operator==(const Change &a, const Change &b)
        {
            return a.version == b.version && a.writer == b.writer;
        }
    };
    // True when `a` is later than `b`: the higher version, then the higher device id.
    static bool later(const Change &a, const Change &b);

    explicit MirrorHistory(sql::Database &db)
        : m_db(db)
    {
    }

    // Whether the store has the tables.
    static Result<bool> present(sql::Database &db);
    // Makes the tables in a store without them, in one transaction, giving every stored record an
    // identity and a version of this device; then takes over what the bookkeeping of the previous
    // build, at `earlierBookkeeping` when it exists, knew of this store.
    static Result<void> create(sql::Database &db, const QString &earlierBookkeeping);

    // ---- changes made here, inside the caller's transaction ----
    // The version of the changes of this transaction (the clock is raised once per object).
    Result<std::int64_t> localVersion();
    // The records stored new (`inserted`) and stored again (`overwritten`): a new version of
    // each, an identity for the new ones.
    Result<void> saved(const std::vector<std::int64_t> &inserted, const std::vector<std::int64_t> &overwritten);
    // The library name or category of these records changed.
    Result<void> fieldsChanged(const std::vector<std::int64_t> &keys);
    // Before the library's records take the name `newName`: those whose name it changes.
    Result<void> libraryRenaming(std::string_view libraryID, std::string_view newName);
    // Before these records are deleted: their tombstones.
    Result<void> deleting(const std::vector<std::int64_t> &keys);
    // Before the library's records are deleted: their tombstones.
    Result<void> libraryDeleting(std::string_view libraryID);

    // ---- this device ----
    struct Self {
        std::int64_t n = 0;
        std::string device;
        std::int64_t clock = 0;
        bool adopt = false;
    };
    Result<Self> self();
    // This device's id from now on (the store's records of its changes keep naming it).
    Result<void> setDevice(const std::string &device);
    // The clock is at least `version`.
    Result<void> observe(std::int64_t version);
    // Every writer the store knows, by n.
    Result<std::map<std::int64_t, std::string>> devices();
    // The n of a device, made when new.
    Result<std::int64_t> deviceRef(const std::string &device);

    // ---- what the store holds of one identity ----
    struct Record {
        std::int64_t pk = 0;
        Identity identity;
        Change whole;
        std::optional<Change> fields; // the last change of the two fields, when later
        bool shared = false;
    };
    struct Waiting {
        Change change;
        MirrorFields fields;
    };
    Result<std::optional<Record>> record(const Identity &identity);
    Result<std::optional<Record>> recordOf(std::int64_t pk);
    Result<std::optional<Change>> tombstone(const Identity &identity);
    Result<std::optional<Waiting>> waiting(const Identity &identity);
    // The unshared record made here with this message id and library (one that is no one else's
    // yet), if any.
    Result<std::optional<std::int64_t>> unsharedRecord(std::string_view id, std::string_view libraryID);
    Result<void> putRecord(const Record &record);
    Result<void> removeRecord(std::int64_t pk);
    Result<void> putTombstone(const Identity &identity, const Change &change);
    Result<void> removeTombstone(const Identity &identity);
    Result<void> putWaiting(const Identity &identity, const Waiting &waiting);
    Result<void> removeWaiting(const Identity &identity);

    // ---- sending ----
    struct Outgoing {
        enum Kind { Whole, Fields, Deletion };
        Kind kind = Whole;
        std::int64_t pk = 0; // none for a deletion
        Identity identity;
        std::int64_t version = 0;
    };
    // Changes made here and not sent yet, at most `limit` of them.
    Result<std::vector<Outgoing>> unsent(std::size_t limit);
    // They are in this device's change file `sequence` (unless they changed again meanwhile): how
    // many were noted.
    Result<std::int64_t> noteSent(const std::vector<Outgoing> &changes, std::int64_t sequence);
    // The changes these files of this device still hold are sent again, with the versions they
    // have (their files are gone or are being compacted); with `deletions`, the deletions as well.
    Result<void> resend(const std::vector<std::int64_t> &sequences, bool deletions = true);

    // ---- change files ----
    // Every change file the store holds the changes of, by device id.
    Result<std::map<std::string, std::set<std::int64_t>>> files();
    Result<void> noteFile(const std::string &device, std::int64_t sequence, std::int64_t changes);
    Result<void> forgetFile(const std::string &device, std::int64_t sequence);
    // The highest number this device's change files have had (their files may be gone since).
    Result<std::int64_t> lastOwnSequence();
    // This device's change files: how many changes each holds, how many of those are still the
    // last change of a stored record (or of its two fields), and how many are deletions still kept.
    struct OwnFile {
        std::int64_t sequence = 0;
        std::int64_t changes = 0;
        std::int64_t live = 0;
        std::int64_t deletions = 0;
    };
    Result<std::vector<OwnFile>> ownFiles();
    // Forgets the tombstones of each writer in its files up to `readUpTo[writer]` that are older
    // than `before` (ms since 1970): every device has read them. How many went.
    Result<std::int64_t> dropTombstones(const std::map<std::string, std::int64_t> &readUpTo, std::int64_t before);

    // The bookkeeping of the previous build beside the store at `storePath`, when there is one:
    // what create() takes over.
    static QString earlierBookkeeping(const QString &storePath);

private:
    // Takes over what the bookkeeping of the previous build knew of this store: the device id, the
    // clock, each record's identity and version (a record changed since it was last sent or taken
    // in gets a new version of this device), its deletions (a record it knew that the store no
    // longer holds was deleted here, its mark lost), the files taken in and written. A bookkeeping
    // of another store gives its device id alone: the folder is then read again whole.
    static Result<void> takeOverEarlier(sql::Database &db, const QString &path);

    sql::Database &m_db;
    std::optional<std::int64_t> m_version; // of this transaction's changes
};

} // namespace tavrin
