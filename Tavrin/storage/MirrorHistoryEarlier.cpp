/*
 * Takes over, into the store's MirrorHistory tables, what a previous build's sync bookkeeping
 * database knew. earlierBookkeeping finds that database beside the store, and takeOverEarlier
 * reads it read-only. takeOverEarlier copies the device identity, clock and used file sequence
 * numbers, then each record's version, writer and sent state, matched to store rows by key and
 * checked against their digests. Records that changed since they were last sent become unsent
 * changes by this device. A bookkeeping database that cannot be opened, has the wrong version or
 * belongs to another store leaves the records untaken without failing.
 */
#include "storage/MirrorHistory.h"

#include "storage/MessageStore.h"

#include <QFileInfo>
#include <QDir>

#include <charconv>
#include <map>
#include <set>

// Taking over what the bookkeeping of the previous build (a database beside the store, versions 1
// to 3) knew: that build kept each record's identity and version outside the store, matched to the
// store's rows by key, and noted this device's changes to send as marks.

namespace tavrin {

using sql::Statement;

namespace {

// A file of this name is taken as earlier bookkeeping without any version check; the current name
// is taken only at user version 1 to 3.
constexpr const char *kEarlierName = "folder-mirror-earlier.db";
constexpr const char *kBookkeepingName = "folder-mirror.db";

// One row of the earlier record table; the columns that older versions lack are selected as NULL.
struct EarlierRecord {
    std::string identity;
    std::optional<std::int64_t> storeKey;
    std::int64_t version = 0;
    std::string writer;
    std::string digest;
    std::optional<std::int64_t> sequence;
    std::optional<std::int64_t> fieldsVersion;
    std::string fieldsWriter;
    std::optional<std::int64_t> fieldsSequence;
};

// Accepts only a whole decimal integer: "42" gives 42, while "12x", an overflowing value or absent
// text give nullopt.
std::optional<std::int64_t> number(const std::optional<std::string> &text)
{
    if (!text)
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return value;
}

// A missing key gives an empty optional rather than an error; only the first matching row is read.
Result<std::optional<std::string>> meta(sql::Database &db, const char *key)
{
    auto select = db.prepare("SELECT value FROM meta WHERE key = ?1");
    if (!select)
        return unexpected(select.error());
    select->bindText(1, std::string_view(key));
    auto step = select->step();
    if (!step)
        return unexpected(step.error());
    if (*step != Statement::Step::Row)
        return std::optional<std::string>();
    return std::optional<std::string>(select->columnString(0));
}

// The store's stamp as the previous build wrote it (identity, generation), if any.
Result<std::optional<std::pair<std::string, std::int64_t>>> storeStamp(sql::Database &db)
{
    std::optional<std::pair<std::string, std::int64_t>> out;
    // The table is looked up first so that a store without it yields no stamp instead of a failed
    // prepare.
    auto table = db.prepare("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'mirror_stamp'");
    if (!table)
        return unexpected(table.error());
    auto present = table->step();
    if (!present)
        return unexpected(present.error());
    if (table->columnInt(0) == 0)
        return out;
    auto select = db.prepare("SELECT identity, generation FROM mirror_stamp LIMIT 1");
    if (!select)
        return unexpected(select.error());
    if (auto r = select->forEachRow([&](const Statement &row) {
            out = std::pair(row.columnString(0), row.columnInt64(1));
        });
        !r)
        return unexpected(r.error());
    return out;
}

} // namespace

// Returns an empty string when neither file exists, the current one cannot be opened read-only, or
// its user version is outside 1 to 3.
QString MirrorHistory::earlierBookkeeping(const QString &storePath)
{
    const QDir folder = QFileInfo(storePath).absoluteDir();
    if (QFileInfo::exists(folder.filePath(kEarlierName)))
        return folder.filePath(kEarlierName);
    const QString current = folder.filePath(kBookkeepingName);
    if (!QFileInfo::exists(current))
        return {};
    auto db = sql::Database::open(QFile::encodeName(current).toStdString(), sql::OpenMode::ReadOnly);
    if (!db)
        return {};
    auto version = db->userVersion();
    if (!version || *version < 1 || *version > 3)
        return {};
    return current;
}

// The device is set before the same-store check, so it is kept even when the records are not taken
// over.
Result<void> MirrorHistory::takeOverEarlier(sql::Database &db, const QString &path)
{
    auto opened = sql::Database::open(QFile::encodeName(path).toStdString(), sql::OpenMode::ReadOnly);
    if (!opened)
        return {}; // unreadable: nothing to take over; the folder is read again whole
    sql::Database &earlier = *opened;
    auto version = earlier.userVersion();
    if (!version || *version < 1 || *version > 3)
        return {};
    auto device = meta(earlier, "device");
    if (!device)
        return unexpected(device.error());
    if (!*device || !MirrorChangeFile::isIdentity(QString::fromStdString(**device)))
        return {};
    MirrorHistory history(db);
    if (auto r = history.setDevice(**device); !r)
        return r;

    // Whether the bookkeeping is of this store: the stamp both carry, the store's no older.
    auto stamp = storeStamp(db);
    if (!stamp)
        return unexpected(stamp.error());
    auto knownIdentity = meta(earlier, "storeIdentity");
    auto knownGeneration = meta(earlier, "storeGeneration");
    if (!knownIdentity || !knownGeneration)
        return unexpected(knownIdentity ? knownGeneration.error() : knownIdentity.error());
    // With no known identity the store counts as the same. Otherwise the stamp must exist and
    // match, and its generation must not be lower; an unparsable known generation counts as 0. For
    // example, stamp generation 4 against a known 5 is not the same store.
    const bool sameStore = !*knownIdentity
        || (*stamp && (*stamp)->first == **knownIdentity && (*stamp)->second >= number(*knownGeneration).value_or(0));
    if (!sameStore)
        return {};

    auto clock = meta(earlier, "clock");
    if (!clock)
        return unexpected(clock.error());
    // An absent or unparsable clock is passed as 0.
    if (auto r = history.observe(number(*clock).value_or(0)); !r)
        return r;
    // The numbers of this device's files it used go on being used no more.
    auto nextSequence = meta(earlier, "nextSequence");
    if (!nextSequence)
        return unexpected(nextSequence.error());
    // For example, nextSequence 7 means 1 to 6 were used, so sequence rises to at least 6; max
    // keeps a higher existing value. A value of 1 or less, or none, changes nothing.
    if (auto used = number(*nextSequence); used && *used > 1) {
        auto statement = db.prepare("UPDATE sync_state SET sequence = max(sequence, ?1)");
        if (!statement)
            return unexpected(statement.error());
        statement->bindInt64(1, *used - 1);
        if (auto r = statement->run(); !r)
            return r;
    }
    auto me = history.self();
    if (!me)
        return unexpected(me.error());

    // What the earlier bookkeeping knew.
    const char *columns = *version >= 3
        ? "identity, storeKey, version, writer, digest, sequence, fieldsVersion, fieldsWriter, fieldsSequence"
        : *version == 2 ? "identity, storeKey, version, writer, digest, sequence, NULL, NULL, NULL"
                        : "identity, storeKey, version, writer, digest, NULL, NULL, NULL, NULL";
    // Version 1 lacks the sequence and fields columns, and version 2 lacks the fields columns, so
    // the query selects NULL in their place.
    std::vector<EarlierRecord> records;
    {
        auto select = earlier.prepare(std::string("SELECT ") + columns + " FROM record");
        if (!select)
            return unexpected(select.error());
        if (auto r = select->forEachRow([&](const Statement &row) {
                records.push_back({row.columnString(0), row.columnOptionalInt64(1), row.columnInt64(2),
                    row.columnString(3), row.columnString(4), row.columnOptionalInt64(5),
                    row.columnOptionalInt64(6), row.columnString(7), row.columnOptionalInt64(8)});
            });
            !r)
            return unexpected(r.error());
    }
    // A record whose key is pending counts as changed here even when its digest still matches.
    std::set<std::int64_t> pending;
    {
        auto select = earlier.prepare("SELECT storeKey FROM pending");
        if (!select)
            return unexpected(select.error());
        if (auto r = select->forEachRow([&](const Statement &row) { pending.insert(row.columnInt64(0)); }); !r)
            return unexpected(r.error());
    }
    auto listed = MessageStore::recordDigests(db);
    if (!listed)
        return unexpected(listed.error());
    // Keyed by store key for the lookups below; duplicate keys keep the first.
    const std::map<std::int64_t, std::string> digests(listed->begin(), listed->end());
    auto local = history.localVersion(); // for what changed here since it was last sent
    if (!local)
        return unexpected(local.error());

    for (const EarlierRecord &e : records) {
        // Records whose identity does not parse are dropped.
        const auto identity = parse(e.identity);
        if (!identity)
            continue;
        if (!e.storeKey) {
            // Deleted: the deletion stays (a partial change waiting for its record is dropped: a
            // newer change of the record itself brings its fields).
            if (e.version > 0) {
                // The sequence defaults to 0. Only this device's own deletion without a sequence
                // gets nullopt, which marks it still to send. Records at version 0 leave no
                // tombstone.
                const std::optional<std::int64_t> sentIn = e.sequence ? e.sequence : std::optional<std::int64_t>(0);
                if (auto r = history.putTombstone(*identity,
                        {e.version, e.writer, e.writer == me->device && !e.sequence ? std::nullopt : sentIn});
                    !r)
                    return r;
            }
            continue;
        }
        const auto row = digests.find(*e.storeKey);
        if (row == digests.end()) {
            // The store no longer holds it, though the earlier build knew it stored: deleted here,
            // its mark to send lost.
            if (e.version > 0) {
                // The deletion is stamped with the current local version and this device, unsent.
                if (auto r = history.putTombstone(*identity, {*local, me->device, std::nullopt}); !r)
                    return r;
            }
            continue;
        }
        Record record;
        record.pk = *e.storeKey;
        record.identity = *identity;
        // The earlier change is kept only when it was known, the stored digest still equals the
        // earlier one, and nothing was pending.
        if (e.version > 0 && row->second == e.digest && !pending.count(*e.storeKey)) {
            // A change by another writer without a sequence becomes 0; this device's own change
            // without a sequence stays nullopt.
            record.whole = {e.version, e.writer,
                e.sequence ? e.sequence
                           : (e.writer == me->device ? std::nullopt : std::optional<std::int64_t>(0))};
            record.shared = true;
            if (e.fieldsVersion)
                record.fields = Change {*e.fieldsVersion, e.fieldsWriter,
                    e.fieldsSequence ? e.fieldsSequence
                                     : (e.fieldsWriter == me->device ? std::nullopt : std::optional<std::int64_t>(0))};
        } else {
            // Changed here since it was last sent or taken in (or never sent): a change to send.
            record.whole = {*local, me->device, std::nullopt};
            // Only a record the earlier build had versioned counts as shared.
            record.shared = e.version > 0;
        }
        if (auto r = history.putRecord(record); !r)
            return r;
    }

    // The files whose changes the store holds: those taken in, and this device's own.
    {
        // Imported files in state 1 are noted with 0 changes.
        auto select = earlier.prepare("SELECT device, sequence FROM imported WHERE state = 1");
        if (!select)
            return unexpected(select.error());
        std::vector<std::pair<std::string, std::int64_t>> files;
        if (auto r = select->forEachRow(
                [&](const Statement &row) { files.emplace_back(row.columnString(0), row.columnInt64(1)); });
            !r)
            return unexpected(r.error());
        for (const auto &[writer, sequence] : files) {
            if (auto r = history.noteFile(writer, sequence, 0); !r)
                return r;
        }
    }
    // The ownFile table exists only from version 2 on; each row is noted with its change count
    // under this device.
    if (*version >= 2) {
        auto select = earlier.prepare("SELECT sequence, changes FROM ownFile");
        if (!select)
            return unexpected(select.error());
        std::vector<std::pair<std::int64_t, std::int64_t>> files;
        if (auto r = select->forEachRow(
                [&](const Statement &row) { files.emplace_back(row.columnInt64(0), row.columnInt64(1)); });
            !r)
            return unexpected(r.error());
        for (const auto &[sequence, changes] : files) {
            if (auto r = history.noteFile(me->device, sequence, changes); !r)
                return r;
        }
    }
    return {};
}

} // namespace tavrin
