/*
 * Keeps, in SQLite tables next to the message table, the sync bookkeeping that the change files
 * are made from and applied to. Each stored message row has a record with a 128-bit identity, a
 * version and a writer, plus an optional separate version for its partial fields; deletions leave
 * tombstones, and sync_waiting holds partial fields under an identity. Local edits call saved,
 * fieldsChanged, deleting and the library variants, which stamp rows with one version from
 * localVersion and mark them unsent. unsent then collects this device's pending changes for a
 * file, noteSent stamps them with the file's sequence, and resend clears those stamps so they go
 * out again. Devices are stored once in sync_device and referred to by number elsewhere, and
 * sync_file lists the files known per device.
 */
#include "storage/MirrorHistory.h"

#include "foundation/Uuid.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace tavrin {

using sql::Statement;

namespace {

// sync_state has one row (one = 1) naming this device, its clock, the adopt flag and the highest
// own sequence used; writers in the other tables are numbers into sync_device. The partial indexes
// cover only unsent rows, so the searches for unsent changes stay small.
constexpr const char *kTables = R"sql(
CREATE TABLE sync_device (n INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE);
CREATE TABLE sync_state (one INTEGER PRIMARY KEY CHECK (one = 1), self INTEGER NOT NULL,
    clock INTEGER NOT NULL, adopt INTEGER NOT NULL, sequence INTEGER NOT NULL DEFAULT 0);
CREATE TABLE sync_record (pk INTEGER PRIMARY KEY, hi INTEGER NOT NULL, lo INTEGER NOT NULL,
    version INTEGER NOT NULL, writer INTEGER NOT NULL, sentIn INTEGER, shared INTEGER NOT NULL DEFAULT 0,
    fieldsVersion INTEGER, fieldsWriter INTEGER, fieldsSentIn INTEGER);
CREATE UNIQUE INDEX sync_record_identity ON sync_record (hi, lo);
CREATE INDEX sync_record_unsent ON sync_record (pk) WHERE sentIn IS NULL;
CREATE INDEX sync_record_fields_unsent ON sync_record (pk) WHERE fieldsVersion IS NOT NULL AND fieldsSentIn IS NULL;
CREATE TABLE sync_tombstone (hi INTEGER NOT NULL, lo INTEGER NOT NULL, version INTEGER NOT NULL,
    writer INTEGER NOT NULL, sentIn INTEGER, PRIMARY KEY (hi, lo)) WITHOUT ROWID;
CREATE INDEX sync_tombstone_unsent ON sync_tombstone (hi, lo) WHERE sentIn IS NULL;
CREATE TABLE sync_waiting (hi INTEGER NOT NULL, lo INTEGER NOT NULL, version INTEGER NOT NULL,
    writer INTEGER NOT NULL, sentIn INTEGER, sourceLibraryName TEXT NOT NULL, category TEXT,
    PRIMARY KEY (hi, lo)) WITHOUT ROWID;
CREATE TABLE sync_file (device INTEGER NOT NULL, sequence INTEGER NOT NULL, changes INTEGER NOT NULL,
    PRIMARY KEY (device, sequence)) WITHOUT ROWID;
)sql";

// A list of keys as one JSON array parameter, so that a list of any length stays one statement.
std::string jsonList(const std::vector<std::int64_t> &keys)
{
    // For keys {3, 7} this gives "[3,7]", and "[]" when empty, which json_each reads as no rows.
    std::string out = "[";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i)
            out += ',';
        out += std::to_string(keys[i]);
    }
    out += ']';
    return out;
}

// Wall-clock milliseconds, the lower bound that localVersion gives new versions.
std::int64_t nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Uses the database's cached statement for the text, so the same text is prepared once; bind must
// set every parameter the text uses.
Result<void> run(sql::Database &db, const char *text, const std::function<void(Statement &)> &bind)
{
    auto statement = db.cachedStatement(text);
    if (!statement)
        return unexpected(statement.error());
    bind(*statement);
    return statement->run();
}

// Calls row for each result row in turn; a failure to prepare or step is returned and stops the
// walk.
template <typename Row>
Result<void> each(sql::Database &db, const char *text, const std::function<void(Statement &)> &bind, Row &&row)
{
    auto statement = db.cachedStatement(text);
    if (!statement)
        return unexpected(statement.error());
    bind(*statement);
    return statement->forEachRow(std::forward<Row>(row));
}

// The last row a query gives, made into a T by `make`; none when it gives no row.
template <typename T, typename Make>
Result<std::optional<T>> lastRow(
    sql::Database &db, const char *text, const std::function<void(Statement &)> &bind, Make &&make)
{
    // Each row overwrites `out`, so a query matching several rows yields the last one; the
    // identity and pk queries here match at most one.
    std::optional<T> out;
    if (auto r = each(db, text, bind, [&](const Statement &row) { out = make(row); }); !r)
        return unexpected(r.error());
    return out;
}

// Binds a record's identity as the statement's first two values.
std::function<void(Statement &)> identityBound(const MirrorHistory::Identity &identity)
{
    // Captures the identity by reference, so the returned binder must be used while that identity
    // still exists, as each caller here does at once.
    return [&identity](Statement &s) {
        s.bindInt64(1, identity.hi);
        s.bindInt64(2, identity.lo);
    };
}

// Reads hex digits of either case; for "00ff" the value goes 0, 0, 15, 255. Sixteen digits fill
// all 64 bits.
std::uint64_t hexValue(std::string_view digits)
{
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c - 'A' + 10;
        value = value << 4 | std::uint64_t(d);
    }
    return value;
}

} // namespace

// Prints both halves as 16 hex digits and inserts dashes at 8-4-4-4-12; hi = 1, lo = 2 gives
// "00000000-0000-0001-0000-000000000002". Negative halves print as their unsigned bit patterns.
std::string MirrorHistory::text(const Identity &identity)
{
    char hex[33];
    std::snprintf(hex, sizeof hex, "%016llx%016llx", static_cast<unsigned long long>(std::uint64_t(identity.hi)),
        static_cast<unsigned long long>(std::uint64_t(identity.lo)));
    const std::string h(hex, 32);
    return h.substr(0, 8) + '-' + h.substr(8, 4) + '-' + h.substr(12, 4) + '-' + h.substr(16, 4) + '-' + h.substr(20);
}

// The inverse of text: after uuid::isValid it drops the dashes and splits the 32 digits into two
// 16-digit halves, keeping the bit patterns as signed values.
std::optional<MirrorHistory::Identity> MirrorHistory::parse(std::string_view text)
{
    if (!uuid::isValid(text))
        return std::nullopt;
    std::string digits;
    digits.reserve(32);
    for (char c : text) {
        if (c != '-')
            digits.push_back(c);
    }
    return Identity {std::int64_t(hexValue(std::string_view(digits).substr(0, 16))),
        std::int64_t(hexValue(std::string_view(digits).substr(16)))};
}

// Last writer wins: the higher version, and on equal versions the higher writer id by string
// order, so (5, "a") loses to (5, "b").
bool MirrorHistory::later(const Change &a, const Change &b)
{
    return std::tie(a.version, a.writer) > std::tie(b.version, b.writer);
}

// True once create has run on this store, judged by the sync_state table alone.
Result<bool> MirrorHistory::present(sql::Database &db)
{
    auto statement
        = db.cachedStatement("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'sync_state'");
    if (!statement)
        return unexpected(statement.error());
    auto step = statement->step();
    if (!step)
        return unexpected(step.error());
    return statement->columnInt(0) == 1;
}

// Creates the tables, names this device with a fresh identity as device 1, and gives every
// existing message a record of this device's, all with the current clock as version and none yet
// sent.
Result<void> MirrorHistory::create(sql::Database &db, const QString &earlierBookkeeping)
{
    if (auto r = db.execute(kTables); !r)
        return r;
    // The one version all existing records get and the clock's starting value, so later local
    // versions are greater.
    const std::int64_t clock = nowMs();
    if (auto r = run(db, "INSERT INTO sync_device (n, device) VALUES (1, ?1)",
            [](Statement &s) { s.bindText(1, std::string_view(MirrorChangeFile::newIdentity())); });
        !r)
        return r;
    if (auto r = run(db, "INSERT INTO sync_state (one, self, clock, adopt) VALUES (1, 1, ?1, 1)",
            [&](Statement &s) { s.bindInt64(1, clock); });
        !r)
        return r;
    // The records stored so far are this device's, all of one version; none has been sent. Their
    // identities are the version, a random number of this store's and the row, so that they are
    // unique across devices and go into their index in order (a large store's take seconds).
    const auto salt = std::int64_t(std::hash<std::string>()(MirrorChangeFile::newIdentity()) & 0x7fffffffULL);
    // hi is the clock and lo joins the 31-bit salt shifted up 32 bits with the low 32 bits of pk,
    // e.g. salt 7 and pk 5 give lo = 7 * 2^32 + 5 = 30064771077; the mask on the salt keeps lo
    // non-negative.
    if (auto r = run(db,
            "INSERT INTO sync_record (pk, hi, lo, version, writer) SELECT pk, ?1, (?2 << 32) | (pk & 4294967295), ?1, 1 "
            "FROM message ORDER BY pk",
            [&](Statement &s) {
                s.bindInt64(1, clock);
                s.bindInt64(2, salt);
            });
        !r)
        return r;
    // Bookkeeping from an earlier store is taken over only after the records exist, since
    // takeOverEarlier works on this fresh state.
    if (!earlierBookkeeping.isEmpty())
        return takeOverEarlier(db, earlierBookkeeping);
    return {};
}

// ---- changes made here ----

Result<std::int64_t> MirrorHistory::localVersion()
{
    // The first call fixes the version for this object; later calls reuse it while m_version is
    // set, so all edits made through this object share one version.
    if (m_version)
        return *m_version;
    // The clock always advances by at least one and never falls behind wall time: clock 1000 with
    // now 900 gives 1001, clock 1000 with now 2000 gives 2000.
    auto statement
        = m_db.cachedStatement("UPDATE sync_state SET clock = max(clock + 1, ?1) WHERE one = 1 RETURNING clock");
    if (!statement)
        return unexpected(statement.error());
    statement->bindInt64(1, nowMs());
    auto step = statement->step();
    if (!step)
        return unexpected(step.error());
    if (*step != Statement::Step::Row)
        return failure("The store's record of changes has no clock.");
    // The statement is reset after reading its one row so the cached statement is free for its
    // next use.
    m_version = statement->columnInt64(0);
    statement->reset();
    return *m_version;
}

Result<void> MirrorHistory::saved(const std::vector<std::int64_t> &inserted, const std::vector<std::int64_t> &overwritten)
{
    // Nothing to record, so no version is taken from the clock.
    if (inserted.empty() && overwritten.empty())
        return {};
    auto version = localVersion();
    if (!version)
        return unexpected(version.error());
    // A new record's identity begins with its version, so that new identities come in order and
    // their index grows at its end.
    constexpr const char *kNew
        = "INSERT INTO sync_record (pk, hi, lo, version, writer, sentIn, shared) "
          "SELECT value, ?2, random(), ?2, (SELECT self FROM sync_state), NULL, 0 FROM json_each(?1) "
          "WHERE NOT EXISTS (SELECT 1 FROM sync_record WHERE pk = value)";
    // Inserted rows get a record only if they lack one; pks already in sync_record are left as
    // they are.
    if (!inserted.empty()) {
        if (auto r = run(m_db, kNew,
                [&](Statement &s) {
                    s.bindText(1, std::string_view(jsonList(inserted)));
                    s.bindInt64(2, *version);
                });
            !r)
            return r;
    }
    // An overwrite replaces the whole record, so the partial-field version is cleared with it and
    // the next file sends the whole record rather than both.
    if (!overwritten.empty()) {
        const std::string keys = jsonList(overwritten);
        // The rows become this device's at the new version and unsent, whoever wrote them before.
        if (auto r = run(m_db,
                "UPDATE sync_record SET version = ?2, writer = (SELECT self FROM sync_state), sentIn = NULL, "
                "fieldsVersion = NULL, fieldsWriter = NULL, fieldsSentIn = NULL "
                "WHERE pk IN (SELECT value FROM json_each(?1))",
                [&](Statement &s) {
                    s.bindText(1, std::string_view(keys));
                    s.bindInt64(2, *version);
                });
            !r)
            return r;
        // A row without a record of its own (none should be) gets one.
        if (auto r = run(m_db, kNew,
                [&](Statement &s) {
                    s.bindText(1, std::string_view(keys));
                    s.bindInt64(2, *version);
                });
            !r)
            return r;
    }
    return {};
}

// Marks partial fields changed at this object's local version; the whole-record version and sentIn
// stay as they are, so only a partial change goes out.
Result<void> MirrorHistory::fieldsChanged(const std::vector<std::int64_t> &keys)
{
    if (keys.empty())
        return {};
    auto version = localVersion();
    if (!version)
        return unexpected(version.error());
    return run(m_db,
        "UPDATE sync_record SET fieldsVersion = ?2, fieldsWriter = (SELECT self FROM sync_state), "
        "fieldsSentIn = NULL WHERE pk IN (SELECT value FROM json_each(?1))",
        [&](Statement &s) {
            s.bindText(1, std::string_view(jsonList(keys)));
            s.bindInt64(2, *version);
        });
}

// Compares with the names still stored in the message table, so it must run before the new name is
// written there; rows already carrying newName are not marked, and IS NOT also matches rows whose
// name is null.
Result<void> MirrorHistory::libraryRenaming(std::string_view libraryID, std::string_view newName)
{
    auto version = localVersion();
    if (!version)
        return unexpected(version.error());
    return run(m_db,
        "UPDATE sync_record SET fieldsVersion = ?3, fieldsWriter = (SELECT self FROM sync_state), "
        "fieldsSentIn = NULL WHERE pk IN (SELECT pk FROM message WHERE sourceLibraryID = ?1 AND "
        "sourceLibraryName IS NOT ?2)",
        [&](Statement &s) {
            s.bindText(1, libraryID);
            s.bindText(2, newName);
            s.bindInt64(3, *version);
        });
}

// The tombstone takes its identity from the record row, so it must be written before that row is
// deleted; a key with no record gets no tombstone.
Result<void> MirrorHistory::deleting(const std::vector<std::int64_t> &keys)
{
    if (keys.empty())
        return {};
    auto version = localVersion();
    if (!version)
        return unexpected(version.error());
    const std::string list = jsonList(keys);
    // An existing tombstone for the identity is restamped with this device's new version and
    // marked unsent again.
    if (auto r = run(m_db,
            "INSERT INTO sync_tombstone (hi, lo, version, writer, sentIn) "
            "SELECT hi, lo, ?2, (SELECT self FROM sync_state), NULL FROM sync_record "
            "WHERE pk IN (SELECT value FROM json_each(?1)) "
            "ON CONFLICT (hi, lo) DO UPDATE SET version = excluded.version, writer = excluded.writer, sentIn = NULL",
            [&](Statement &s) {
                s.bindText(1, std::string_view(list));
                s.bindInt64(2, *version);
            });
        !r)
        return r;
    // Removes the records whose identities now live on in tombstones.
    return run(m_db, "DELETE FROM sync_record WHERE pk IN (SELECT value FROM json_each(?1))",
        [&](Statement &s) { s.bindText(1, std::string_view(list)); });
}

// Finds the records through the message table, so the library's message rows must still be present
// when this runs; messages without a record get no tombstone.
Result<void> MirrorHistory::libraryDeleting(std::string_view libraryID)
{
    auto version = localVersion();
    if (!version)
        return unexpected(version.error());
    if (auto r = run(m_db,
            "INSERT INTO sync_tombstone (hi, lo, version, writer, sentIn) "
            "SELECT r.hi, r.lo, ?2, (SELECT self FROM sync_state), NULL FROM message m "
            "JOIN sync_record r ON r.pk = m.pk WHERE m.sourceLibraryID = ?1 "
            "ON CONFLICT (hi, lo) DO UPDATE SET version = excluded.version, writer = excluded.writer, sentIn = NULL",
            [&](Statement &s) {
                s.bindText(1, libraryID);
                s.bindInt64(2, *version);
            });
        !r)
        return r;
    // Deletes the records of that library's messages after their tombstones are written.
    return run(m_db, "DELETE FROM sync_record WHERE pk IN (SELECT pk FROM message WHERE sourceLibraryID = ?1)",
        [&](Statement &s) { s.bindText(1, libraryID); });
}

// ---- this device ----

Result<MirrorHistory::Self> MirrorHistory::self()
{
    // Joins the state row to the device table, so a state that names no known device yields no row
    // and the failure below.
    auto statement = m_db.cachedStatement(
        "SELECT s.self, d.device, s.clock, s.adopt FROM sync_state s JOIN sync_device d ON d.n = s.self");
    if (!statement)
        return unexpected(statement.error());
    auto step = statement->step();
    if (!step)
        return unexpected(step.error());
    if (*step != Statement::Step::Row)
        return failure("The store's record of changes names no device.");
    return Self {statement->columnInt64(0), statement->columnString(1), statement->columnInt64(2),
        statement->columnBool(3)};
}

// Gives this store's own device number a new id; if the store already knew that id as another
// writer, every row of that writer is moved to this device first.
Result<void> MirrorHistory::setDevice(const std::string &device)
{
    auto me = self();
    if (!me)
        return unexpected(me.error());
    // Same id: only the adopt flag is cleared below.
    if (me->device != device) {
        // A writer the store knew under that id is this device from now on.
        std::optional<std::int64_t> other;
        if (auto r = each(
                m_db, "SELECT n FROM sync_device WHERE device = ?1", [&](Statement &s) { s.bindText(1, std::string_view(device)); },
                [&](const Statement &row) { other = row.columnInt64(0); });
            !r)
            return r;
        // The other writer's row is deleted before the rename below, since the device column is
        // unique and the rename would otherwise clash with it.
        if (other) {
            // UPDATE OR REPLACE lets a file known for both numbers under the same sequence
            // collapse into one row instead of failing on the primary key.
            for (const char *text : {"UPDATE sync_record SET writer = ?1 WHERE writer = ?2",
                     "UPDATE sync_record SET fieldsWriter = ?1 WHERE fieldsWriter = ?2",
                     "UPDATE sync_tombstone SET writer = ?1 WHERE writer = ?2",
                     "UPDATE sync_waiting SET writer = ?1 WHERE writer = ?2",
                     "UPDATE OR REPLACE sync_file SET device = ?1 WHERE device = ?2",
                     "DELETE FROM sync_device WHERE n = ?2"}) {
                if (auto r = run(m_db, text,
                        [&](Statement &s) {
                            s.bindInt64(1, me->n);
                            s.bindInt64(2, *other);
                        });
                    !r)
                    return r;
            }
        }
        // Only now can the own row take the id, the other row holding it being gone.
        if (auto r = run(m_db, "UPDATE sync_device SET device = ?2 WHERE n = ?1",
                [&](Statement &s) {
                    s.bindInt64(1, me->n);
                    s.bindText(2, std::string_view(device));
                });
            !r)
            return r;
    }
    // Runs whether or not the id changed, so adopt is cleared after any call.
    return m_db.execute("UPDATE sync_state SET adopt = 0");
}

// Raises the clock to at least a version seen from another device, so the next localVersion is
// greater: clock 900 and version 1500 give 1500, and the next local version is at least 1501.
Result<void> MirrorHistory::observe(std::int64_t version)
{
    return run(m_db, "UPDATE sync_state SET clock = max(clock, ?1)", [&](Statement &s) { s.bindInt64(1, version); });
}

// Maps each device number used in the other tables to its id.
Result<std::map<std::int64_t, std::string>> MirrorHistory::devices()
{
    std::map<std::int64_t, std::string> out;
    if (auto r = each(
            m_db, "SELECT n, device FROM sync_device", [](Statement &) {},
            [&](const Statement &row) { out.emplace(row.columnInt64(0), row.columnString(1)); });
        !r)
        return unexpected(r.error());
    return out;
}

// Finds the number of a device id, adding a new device row when the id is unknown, so every writer
// stored by number has a row here.
Result<std::int64_t> MirrorHistory::deviceRef(const std::string &device)
{
    std::optional<std::int64_t> found;
    if (auto r = each(
            m_db, "SELECT n FROM sync_device WHERE device = ?1", [&](Statement &s) { s.bindText(1, std::string_view(device)); },
            [&](const Statement &row) { found = row.columnInt64(0); });
        !r)
        return unexpected(r.error());
    if (found)
        return *found;
    // The number comes from the rowid SQLite assigns to the inserted row.
    if (auto r = run(m_db, "INSERT INTO sync_device (device) VALUES (?1)", [&](Statement &s) { s.bindText(1, std::string_view(device)); });
        !r)
        return unexpected(r.error());
    return m_db.lastInsertRowId();
}

// ---- what the store holds of one identity ----

namespace {

// Shared by record and recordOf; the fields writer is a LEFT JOIN because records without a
// partial change have no fields writer.
constexpr const char *kRecordColumns
    = "SELECT r.pk, r.hi, r.lo, r.version, w.device, r.sentIn, r.shared, r.fieldsVersion, f.device, r.fieldsSentIn "
      "FROM sync_record r JOIN sync_device w ON w.n = r.writer LEFT JOIN sync_device f ON f.n = r.fieldsWriter ";

// Partial fields are read only when fieldsVersion is set, matching the way fieldsChanged and saved
// set and clear the three fields columns together.
MirrorHistory::Record recordOfRow(const Statement &row)
{
    MirrorHistory::Record out;
    out.pk = row.columnInt64(0);
    out.identity = {row.columnInt64(1), row.columnInt64(2)};
    out.whole = {row.columnInt64(3), row.columnString(4), row.columnOptionalInt64(5)};
    out.shared = row.columnBool(6);
    if (!row.columnIsNull(7))
        out.fields = MirrorHistory::Change {row.columnInt64(7), row.columnString(8), row.columnOptionalInt64(9)};
    return out;
}

} // namespace

// The statement text is built once and kept for the process, so its c_str stays valid for the
// cached statement.
Result<std::optional<MirrorHistory::Record>> MirrorHistory::record(const Identity &identity)
{
    static const std::string text = std::string(kRecordColumns) + "WHERE r.hi = ?1 AND r.lo = ?2";
    return lastRow<Record>(m_db, text.c_str(), identityBound(identity), recordOfRow);
}

Result<std::optional<MirrorHistory::Record>> MirrorHistory::recordOf(std::int64_t pk)
{
    static const std::string text = std::string(kRecordColumns) + "WHERE r.pk = ?1";
    return lastRow<Record>(m_db, text.c_str(), [&](Statement &s) { s.bindInt64(1, pk); }, recordOfRow);
}

// The writer comes back as a device id, not the stored number.
Result<std::optional<MirrorHistory::Change>> MirrorHistory::tombstone(const Identity &identity)
{
    return lastRow<Change>(m_db,
        "SELECT t.version, d.device, t.sentIn FROM sync_tombstone t JOIN sync_device d ON d.n = t.writer "
        "WHERE t.hi = ?1 AND t.lo = ?2",
        identityBound(identity), [](const Statement &row) {
            return Change {row.columnInt64(0), row.columnString(1), row.columnOptionalInt64(2)};
        });
}

// Partial fields kept under an identity, with their version and writer.
Result<std::optional<MirrorHistory::Waiting>> MirrorHistory::waiting(const Identity &identity)
{
    return lastRow<Waiting>(m_db,
        "SELECT w.version, d.device, w.sentIn, w.sourceLibraryName, w.category FROM sync_waiting w "
        "JOIN sync_device d ON d.n = w.writer WHERE w.hi = ?1 AND w.lo = ?2",
        identityBound(identity), [](const Statement &row) {
            return Waiting {Change {row.columnInt64(0), row.columnString(1), row.columnOptionalInt64(2)},
                MirrorFields {row.columnString(3), row.columnOptionalText(4)}};
        });
}

// The newest message with this id and library that this device wrote and never shared; the +
// before sourceLibraryID keeps SQLite from using an index on that column for the lookup.
Result<std::optional<std::int64_t>> MirrorHistory::unsharedRecord(std::string_view id, std::string_view libraryID)
{
    return lastRow<std::int64_t>(m_db,
        "SELECT m.pk FROM message m JOIN sync_record r ON r.pk = m.pk WHERE m.id = ?1 AND +m.sourceLibraryID = ?2 "
        "AND r.shared = 0 AND r.writer = (SELECT self FROM sync_state) ORDER BY m.pk DESC LIMIT 1",
        [&](Statement &s) {
            s.bindText(1, id);
            s.bindText(2, libraryID);
        },
        [](const Statement &row) { return row.columnInt64(0); });
}

// Writers are turned into device numbers first, adding unknown devices, and then the record is
// written by pk, replacing every column of an existing row.
Result<void> MirrorHistory::putRecord(const Record &record)
{
    auto writer = deviceRef(record.whole.writer);
    if (!writer)
        return unexpected(writer.error());
    std::optional<std::int64_t> fieldsWriter;
    if (record.fields) {
        auto ref = deviceRef(record.fields->writer);
        if (!ref)
            return unexpected(ref.error());
        fieldsWriter = *ref;
    }
    // The upsert is keyed on pk; an identity already held by another pk clashes with the unique
    // index on (hi, lo) and fails.
    return run(m_db,
        "INSERT INTO sync_record (pk, hi, lo, version, writer, sentIn, shared, fieldsVersion, fieldsWriter, "
        "fieldsSentIn) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) ON CONFLICT (pk) DO UPDATE SET "
        "hi = excluded.hi, lo = excluded.lo, version = excluded.version, writer = excluded.writer, "
        "sentIn = excluded.sentIn, shared = excluded.shared, fieldsVersion = excluded.fieldsVersion, "
        "fieldsWriter = excluded.fieldsWriter, fieldsSentIn = excluded.fieldsSentIn",
        [&](Statement &s) {
            s.bindInt64(1, record.pk);
            s.bindInt64(2, record.identity.hi);
            s.bindInt64(3, record.identity.lo);
            s.bindInt64(4, record.whole.version);
            s.bindInt64(5, *writer);
            s.bindInt64(6, record.whole.sentIn);
            s.bindBool(7, record.shared);
            // Fields version, writer and sentIn are all null when the record has no partial
            // change.
            s.bindInt64(8, record.fields ? std::optional(record.fields->version) : std::nullopt);
            s.bindInt64(9, fieldsWriter);
            s.bindInt64(10, record.fields ? record.fields->sentIn : std::nullopt);
        });
}

// Removes only the record row; no tombstone is written, unlike deleting.
Result<void> MirrorHistory::removeRecord(std::int64_t pk)
{
    return run(m_db, "DELETE FROM sync_record WHERE pk = ?1", [&](Statement &s) { s.bindInt64(1, pk); });
}

// Replaces any tombstone for the identity with the given change, sent state included.
Result<void> MirrorHistory::putTombstone(const Identity &identity, const Change &change)
{
    auto writer = deviceRef(change.writer);
    if (!writer)
        return unexpected(writer.error());
    // sentIn is written as given, so a change received from another device can be stored with its
    // file's sequence.
    return run(m_db,
        "INSERT OR REPLACE INTO sync_tombstone (hi, lo, version, writer, sentIn) VALUES (?1, ?2, ?3, ?4, ?5)",
        [&](Statement &s) {
            s.bindInt64(1, identity.hi);
            s.bindInt64(2, identity.lo);
            s.bindInt64(3, change.version);
            s.bindInt64(4, *writer);
            s.bindInt64(5, change.sentIn);
        });
}

Result<void> MirrorHistory::removeTombstone(const Identity &identity)
{
    return run(m_db, "DELETE FROM sync_tombstone WHERE hi = ?1 AND lo = ?2", identityBound(identity));
}

// Replaces any waiting fields kept for the identity; a null category is stored as NULL.
Result<void> MirrorHistory::putWaiting(const Identity &identity, const Waiting &waiting)
{
    auto writer = deviceRef(waiting.change.writer);
    if (!writer)
        return unexpected(writer.error());
    return run(m_db,
        "INSERT OR REPLACE INTO sync_waiting (hi, lo, version, writer, sentIn, sourceLibraryName, category) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
        [&](Statement &s) {
            s.bindInt64(1, identity.hi);
            s.bindInt64(2, identity.lo);
            s.bindInt64(3, waiting.change.version);
            s.bindInt64(4, *writer);
            s.bindInt64(5, waiting.change.sentIn);
            s.bindText(6, std::string_view(waiting.fields.sourceLibraryName));
            s.bindText(7, waiting.fields.category);
        });
}

// Drops the waiting fields for one identity.
Result<void> MirrorHistory::removeWaiting(const Identity &identity)
{
    return run(m_db, "DELETE FROM sync_waiting WHERE hi = ?1 AND lo = ?2", identityBound(identity));
}

// ---- sending ----

Result<std::vector<MirrorHistory::Outgoing>> MirrorHistory::unsent(std::size_t limit)
{
    // Three kinds in one query: 0 for whole records, 1 for partial fields and 2 for tombstones,
    // each unsent and written by this device; LIMIT caps the total, so one call may return fewer
    // than all pending changes.
    std::vector<Outgoing> out;
    if (auto r = each(
            m_db,
            "SELECT 0, pk, hi, lo, version FROM sync_record WHERE sentIn IS NULL "
            "AND writer = (SELECT self FROM sync_state) "
            "UNION ALL SELECT 1, pk, hi, lo, fieldsVersion FROM sync_record WHERE fieldsVersion IS NOT NULL "
            "AND fieldsSentIn IS NULL AND fieldsWriter = (SELECT self FROM sync_state) "
            "UNION ALL SELECT 2, 0, hi, lo, version FROM sync_tombstone WHERE sentIn IS NULL "
            "AND writer = (SELECT self FROM sync_state) LIMIT ?1",
            [&](Statement &s) { s.bindInt64(1, std::int64_t(limit)); },
            [&](const Statement &row) {
                out.push_back({Outgoing::Kind(row.columnInt(0)), row.columnInt64(1),
                    {row.columnInt64(2), row.columnInt64(3)}, row.columnInt64(4)});
            });
        !r)
        return unexpected(r.error());
    return out;
}

// Stamps each change with the file's sequence only if it is still the version that was sent and
// still unsent, so an edit made after unsent read it stays pending; returns how many rows were
// stamped and records the file.
Result<std::int64_t> MirrorHistory::noteSent(const std::vector<Outgoing> &changes, std::int64_t sequence)
{
    std::int64_t noted = 0;
    for (const Outgoing &change : changes) {
        const char *text = nullptr;
        switch (change.kind) {
        case Outgoing::Whole:
            // Whole and fields sends set shared, which takes the record out of unsharedRecord's
            // reach.
            text = "UPDATE sync_record SET sentIn = ?1, shared = 1 WHERE pk = ?2 AND version = ?3 "
                   "AND sentIn IS NULL AND writer = (SELECT self FROM sync_state)";
            break;
        case Outgoing::Fields:
            text = "UPDATE sync_record SET fieldsSentIn = ?1, shared = 1 WHERE pk = ?2 AND fieldsVersion = ?3 "
                   "AND fieldsSentIn IS NULL AND fieldsWriter = (SELECT self FROM sync_state)";
            break;
        case Outgoing::Deletion:
            text = "UPDATE sync_tombstone SET sentIn = ?1 WHERE hi = ?2 AND lo = ?4 AND version = ?3 "
                   "AND sentIn IS NULL AND writer = (SELECT self FROM sync_state)";
            break;
        }
        // Tombstones have no pk and are found by identity, so ?2 and ?4 carry its halves instead.
        const bool deletion = change.kind == Outgoing::Deletion;
        if (auto r = run(m_db, text,
                [&](Statement &s) {
                    s.bindInt64(1, sequence);
                    s.bindInt64(2, deletion ? change.identity.hi : change.pk);
                    s.bindInt64(3, change.version);
                    if (deletion)
                        s.bindInt64(4, change.identity.lo);
                });
            !r)
            return unexpected(r.error());
        // Counts the rows that the last statement changed, 0 when the change had moved on.
        noted += m_db.changes();
    }
    auto me = self();
    if (!me)
        return unexpected(me.error());
    // The file is recorded with the number of changes written into it, not the number stamped.
    if (auto r = noteFile(me->device, sequence, std::int64_t(changes.size())); !r)
        return unexpected(r.error());
    return noted;
}

// Clears the stamps of changes this device sent in the given files, so unsent picks them up again
// for new files; tombstones are included only when deletions is true.
Result<void> MirrorHistory::resend(const std::vector<std::int64_t> &sequences, bool deletions)
{
    if (sequences.empty())
        return {};
    const std::string list = jsonList(sequences);
    std::vector<const char *> texts {
        "UPDATE sync_record SET sentIn = NULL WHERE writer = (SELECT self FROM sync_state) "
        "AND sentIn IN (SELECT value FROM json_each(?1))",
        "UPDATE sync_record SET fieldsSentIn = NULL WHERE fieldsWriter = (SELECT self FROM sync_state) "
        "AND fieldsSentIn IN (SELECT value FROM json_each(?1))"};
    if (deletions)
        texts.push_back("UPDATE sync_tombstone SET sentIn = NULL WHERE writer = (SELECT self FROM sync_state) "
                        "AND sentIn IN (SELECT value FROM json_each(?1))");
    for (const char *text : texts) {
        if (auto r = run(m_db, text, [&](Statement &s) { s.bindText(1, std::string_view(list)); }); !r)
            return r;
    }
    return {};
}

// ---- change files ----

Result<std::map<std::string, std::set<std::int64_t>>> MirrorHistory::files()
{
    // Groups the known sequences by device id; a set keeps each sequence once, in ascending order.
    std::map<std::string, std::set<std::int64_t>> out;
    if (auto r = each(
            m_db, "SELECT d.device, f.sequence FROM sync_file f JOIN sync_device d ON d.n = f.device",
            [](Statement &) {}, [&](const Statement &row) { out[row.columnString(0)].insert(row.columnInt64(1)); });
        !r)
        return unexpected(r.error());
    return out;
}

// Records one file per device and sequence, replacing an earlier row with the same pair.
Result<void> MirrorHistory::noteFile(const std::string &device, std::int64_t sequence, std::int64_t changes)
{
    auto ref = deviceRef(device);
    if (!ref)
        return unexpected(ref.error());
    if (auto r = run(m_db, "INSERT OR REPLACE INTO sync_file (device, sequence, changes) VALUES (?1, ?2, ?3)",
            [&](Statement &s) {
                s.bindInt64(1, *ref);
                s.bindInt64(2, sequence);
                s.bindInt64(3, changes);
            });
        !r)
        return r;
    // A number of this device's is never used again, even once its file is gone.
    return run(m_db, "UPDATE sync_state SET sequence = max(sequence, ?2) WHERE self = ?1", [&](Statement &s) {
        s.bindInt64(1, *ref);
        s.bindInt64(2, sequence);
    });
}

// The highest sequence noteFile has recorded for this device, 0 before any.
Result<std::int64_t> MirrorHistory::lastOwnSequence()
{
    std::int64_t out = 0;
    if (auto r = each(
            m_db, "SELECT sequence FROM sync_state", [](Statement &) {},
            [&](const Statement &row) { out = row.columnInt64(0); });
        !r)
        return unexpected(r.error());
    return out;
}

// An unknown device id matches no device number and deletes nothing.
Result<void> MirrorHistory::forgetFile(const std::string &device, std::int64_t sequence)
{
    return run(m_db,
        "DELETE FROM sync_file WHERE device = (SELECT n FROM sync_device WHERE device = ?1) AND sequence = ?2",
        [&](Statement &s) {
            s.bindText(1, std::string_view(device));
            s.bindInt64(2, sequence);
        });
}

Result<std::vector<MirrorHistory::OwnFile>> MirrorHistory::ownFiles()
{
    // Keyed by sequence, so the result comes out in ascending sequence order.
    std::map<std::int64_t, OwnFile> files;
    if (auto r = each(
            m_db, "SELECT sequence, changes FROM sync_file WHERE device = (SELECT self FROM sync_state)",
            [](Statement &) {},
            [&](const Statement &row) {
                files[row.columnInt64(0)] = OwnFile {row.columnInt64(0), row.columnInt64(1), 0, 0};
            });
        !r)
        return unexpected(r.error());
    // Counted in one pass each: the records and tombstones carry the file that holds them.
    const char *const counts[] = {
        "SELECT sentIn, count(*) FROM sync_record WHERE writer = (SELECT self FROM sync_state) AND sentIn > 0 "
        "GROUP BY sentIn",
        "SELECT fieldsSentIn, count(*) FROM sync_record WHERE fieldsWriter = (SELECT self FROM sync_state) "
        "AND fieldsSentIn > 0 GROUP BY fieldsSentIn",
        "SELECT sentIn, count(*) FROM sync_tombstone WHERE writer = (SELECT self FROM sync_state) AND sentIn > 0 "
        "GROUP BY sentIn",
    };
    // The first two queries count live changes and the third tombstones; counts for sequences with
    // no file row here are skipped.
    for (int i = 0; i < 3; ++i) {
        if (auto r = each(
                m_db, counts[i], [](Statement &) {},
                [&](const Statement &row) {
                    // sentIn > 0 in the queries leaves out unsent rows and any stamped 0.
                    const auto found = files.find(row.columnInt64(0));
                    if (found == files.end())
                        return;
                    (i < 2 ? found->second.live : found->second.deletions) += row.columnInt64(1);
                });
            !r)
            return unexpected(r.error());
    }
    std::vector<OwnFile> out;
    out.reserve(files.size());
    for (const auto &[sequence, file] : files)
        out.push_back(file);
    return out;
}

// For each device, drops its tombstones sent in files up to the given sequence whose version is
// below `before`, and returns how many were dropped.
Result<std::int64_t> MirrorHistory::dropTombstones(
    const std::map<std::string, std::int64_t> &readUpTo, std::int64_t before)
{
    std::int64_t dropped = 0;
    for (const auto &entry : readUpTo) {
        const std::string &device = entry.first;
        const std::int64_t upTo = entry.second;
        // Tombstones not yet sent, or sent in a later file, are kept whatever their age.
        if (auto r = run(m_db,
                "DELETE FROM sync_tombstone WHERE writer = (SELECT n FROM sync_device WHERE device = ?1) "
                "AND sentIn > 0 AND sentIn <= ?2 AND version < ?3",
                [&](Statement &s) {
                    s.bindText(1, std::string_view(device));
                    s.bindInt64(2, upTo);
                    s.bindInt64(3, before);
                });
            !r)
            return unexpected(r.error());
        // Adds the rows the delete just removed for this device.
        dropped += m_db.changes();
    }
    return dropped;
}

} // namespace tavrin
