#include "storage/FolderMirrorState.h"

#include "storage/MirrorChangeFile.h"

#include <QFile>

#include <algorithm>
#include <charconv>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {

using sql::Statement;

namespace {

constexpr std::int32_t kVersion = 3;

constexpr const char *kSchema = R"sql(
CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE record (
    identity TEXT PRIMARY KEY,
    storeKey INTEGER,
    version INTEGER NOT NULL,
    writer TEXT NOT NULL,
    digest TEXT NOT NULL,
    sequence INTEGER
);
CREATE UNIQUE INDEX record_storeKey ON record (storeKey) WHERE storeKey IS NOT NULL;
CREATE TABLE pending (storeKey INTEGER PRIMARY KEY, stamp INTEGER NOT NULL);
CREATE TABLE imported (device TEXT NOT NULL, sequence INTEGER NOT NULL, state INTEGER NOT NULL,
                       PRIMARY KEY (device, sequence));
)sql";

// What version 2 adds to a file of version 1.
constexpr const char *kUpgrade1 = "ALTER TABLE record ADD COLUMN sequence INTEGER;";
// Added by version 2.
constexpr const char *kJournalSchema = R"sql(
CREATE TABLE applying (
    identity TEXT PRIMARY KEY,
    storeKey INTEGER,
    version INTEGER NOT NULL,
    writer TEXT NOT NULL,
    digest TEXT NOT NULL,
    deleted INTEGER NOT NULL,
    sequence INTEGER
);
CREATE TABLE ownFile (sequence INTEGER PRIMARY KEY, changes INTEGER NOT NULL);
)sql";

// Added by version 3: partial changes.
constexpr const char *kPartialSchema = R"sql(
ALTER TABLE record ADD COLUMN restDigest TEXT;
ALTER TABLE record ADD COLUMN libraryName TEXT NOT NULL DEFAULT '';
ALTER TABLE record ADD COLUMN category TEXT;
ALTER TABLE record ADD COLUMN fieldsVersion INTEGER;
ALTER TABLE record ADD COLUMN fieldsWriter TEXT;
ALTER TABLE record ADD COLUMN fieldsSequence INTEGER;
ALTER TABLE applying ADD COLUMN restDigest TEXT;
ALTER TABLE applying ADD COLUMN libraryName TEXT NOT NULL DEFAULT '';
ALTER TABLE applying ADD COLUMN category TEXT;
ALTER TABLE applying ADD COLUMN fieldsVersion INTEGER;
ALTER TABLE applying ADD COLUMN fieldsWriter TEXT;
ALTER TABLE applying ADD COLUMN fieldsSequence INTEGER;
CREATE INDEX record_file ON record (writer, sequence);
CREATE INDEX record_fieldsFile ON record (fieldsWriter, fieldsSequence);
)sql";

// The columns of a record, in the order readRecord() and bindRecord() take them.
#define TAVRIN_RECORD_COLUMNS                                                                                          \
    "identity, storeKey, version, writer, digest, sequence, restDigest, libraryName, category, fieldsVersion, "        \
    "fieldsWriter, fieldsSequence"
constexpr const char *kRecordColumns = TAVRIN_RECORD_COLUMNS;
constexpr int kRecordColumnCount = 12;

FolderMirrorState::Record readRecord(const Statement &s)
{
    FolderMirrorState::Record r;
    r.identity = s.columnString(0);
    r.storeKey = s.columnOptionalInt64(1);
    r.version = s.columnInt64(2);
    r.writer = s.columnString(3);
    r.digest = s.columnString(4);
    r.sequence = s.columnOptionalInt64(5);
    r.restDigest = s.columnOptionalText(6);
    r.libraryName = s.columnString(7);
    r.category = s.columnOptionalText(8);
    if (auto version = s.columnOptionalInt64(9))
        r.fields = FolderMirrorState::Change {*version, s.columnString(10), s.columnOptionalInt64(11)};
    return r;
}

// Binds a record to parameters 1 to 12 (storeKey is bound by the caller when it means another row).
void bindRecord(Statement &s, const FolderMirrorState::Record &r)
{
    s.bindText(1, std::string_view(r.identity));
    s.bindInt64(2, r.storeKey);
    s.bindInt64(3, r.version);
    s.bindText(4, std::string_view(r.writer));
    s.bindText(5, std::string_view(r.digest));
    s.bindInt64(6, r.sequence);
    s.bindText(7, r.restDigest);
    s.bindText(8, std::string_view(r.libraryName));
    s.bindText(9, r.category);
    if (r.fields) {
        s.bindInt64(10, r.fields->version);
        s.bindText(11, std::string_view(r.fields->writer));
        s.bindInt64(12, r.fields->sequence);
    } else {
        s.bindNull(10);
        s.bindNull(11);
        s.bindNull(12);
    }
}

Result<std::int64_t> integerMeta(const Result<std::optional<std::string>> &value)
{
    if (!value)
        return unexpected(value.error());
    if (!*value)
        return std::int64_t(0);
    std::int64_t number = 0;
    const std::string &text = **value;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return failure("The sync bookkeeping holds a damaged number.");
    return number;
}

} // namespace

Result<FolderMirrorState> FolderMirrorState::open(const QString &path)
{
    const std::string name = QFile::encodeName(path).toStdString();
    // Owner-only, also when an earlier version made it readable by others; SQLite gives its log
    // files the mode of the database file.
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return failure("The sync bookkeeping " + name + " cannot be opened.");
    const bool privateMode = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    if (!privateMode)
        return failure("The sync bookkeeping " + name + " cannot be made private.");
    for (const char *suffix : {"-wal", "-shm"})
        ::chmod((name + suffix).c_str(), S_IRUSR | S_IWUSR);
    auto db = sql::Database::open(name, sql::OpenMode::ReadWriteCreate);
    if (!db)
        return unexpected(db.error());
    auto version = db->userVersion();
    if (!version)
        return unexpected(version.error());
    FolderMirrorState state(std::move(*db));
    if (*version == 0) {
        // A new file, or an empty one: nothing else may be in it yet.
        auto tables = state.m_db.prepare("SELECT count(*) FROM sqlite_master");
        if (!tables)
            return unexpected(tables.error());
        if (auto step = tables->step(); !step)
            return unexpected(step.error());
        if (tables->columnInt64(0) != 0)
            return failure("The file " + name + " is not the sync bookkeeping of Tavrin.");
        sql::Transaction tx(state.m_db);
        if (auto r = tx.begin(); !r)
            return unexpected(r.error());
        if (auto r = state.m_db.execute(kSchema); !r)
            return unexpected(r.error());
        if (auto r = state.m_db.execute(kJournalSchema); !r)
            return unexpected(r.error());
        if (auto r = state.m_db.execute(kPartialSchema); !r)
            return unexpected(r.error());
        if (auto r = state.setMeta("device", MirrorChangeFile::newIdentity()); !r)
            return unexpected(r.error());
        if (auto r = state.m_db.setUserVersion(kVersion); !r)
            return unexpected(r.error());
        if (auto r = tx.commit(); !r)
            return unexpected(r.error());
    } else if (*version == 1 || *version == 2) {
        // Records taken over from an earlier version have no rest digest: each is sent whole the
        // next time it changes.
        sql::Transaction tx(state.m_db);
        if (auto r = tx.begin(); !r)
            return unexpected(r.error());
        if (*version == 1) {
            if (auto r = state.m_db.execute(kUpgrade1); !r)
                return unexpected(r.error());
            if (auto r = state.m_db.execute(kJournalSchema); !r)
                return unexpected(r.error());
        }
        if (auto r = state.m_db.execute(kPartialSchema); !r)
            return unexpected(r.error());
        if (auto r = state.m_db.setUserVersion(kVersion); !r)
            return unexpected(r.error());
        if (auto r = tx.commit(); !r)
            return unexpected(r.error());
    } else if (*version != kVersion) {
        return failure("The sync bookkeeping " + name + " has version " + std::to_string(*version) + ", not "
            + std::to_string(kVersion) + ".");
    }

    auto device = state.meta("device");
    if (!device)
        return unexpected(device.error());
    if (!*device || !MirrorChangeFile::isIdentity(QString::fromStdString(**device)))
        return failure("The sync bookkeeping " + name + " has no device id.");
    state.m_device = **device;
    auto clock = integerMeta(state.meta("clock"));
    if (!clock)
        return unexpected(clock.error());
    state.m_clock = *clock;
    auto stamp = state.m_db.prepare("SELECT coalesce(max(stamp), 0) FROM pending");
    if (!stamp)
        return unexpected(stamp.error());
    if (auto step = stamp->step(); !step)
        return unexpected(step.error());
    state.m_stamp = stamp->columnInt64(0);
    return state;
}

Result<std::optional<std::string>> FolderMirrorState::meta(const char *key)
{
    auto select = m_db.cachedStatement("SELECT value FROM meta WHERE key = ?1");
    if (!select)
        return unexpected(select.error());
    select->bindText(1, std::string_view(key));
    auto step = select->step();
    if (!step)
        return unexpected(step.error());
    if (*step == Statement::Step::Done)
        return std::optional<std::string>();
    return std::optional<std::string>(select->columnString(0));
}

Result<void> FolderMirrorState::setMeta(const char *key, const std::string &value)
{
    auto upsert = m_db.cachedStatement(
        "INSERT INTO meta (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    if (!upsert)
        return unexpected(upsert.error());
    upsert->bindText(1, std::string_view(key));
    upsert->bindText(2, std::string_view(value));
    return upsert->run();
}

Result<std::string> FolderMirrorState::folder()
{
    auto value = meta("folder");
    if (!value)
        return unexpected(value.error());
    return value->value_or(std::string());
}

Result<void> FolderMirrorState::setFolder(const std::string &folder)
{
    return setMeta("folder", folder);
}

Result<std::optional<std::pair<std::string, std::int64_t>>> FolderMirrorState::storeStamp()
{
    auto identity = meta("storeIdentity");
    if (!identity)
        return unexpected(identity.error());
    if (!*identity)
        return std::optional<std::pair<std::string, std::int64_t>>();
    auto generation = integerMeta(meta("storeGeneration"));
    if (!generation)
        return unexpected(generation.error());
    return std::optional(std::pair(**identity, *generation));
}

Result<void> FolderMirrorState::setStoreStamp(const std::string &identity, std::int64_t generation)
{
    if (auto r = setMeta("storeIdentity", identity); !r)
        return r;
    return setMeta("storeGeneration", std::to_string(generation));
}

Result<void> FolderMirrorState::releaseStore()
{
    return m_db.execute("UPDATE record SET storeKey = NULL WHERE storeKey IS NOT NULL; DELETE FROM pending");
}

Result<std::int64_t> FolderMirrorState::nextSequence()
{
    auto value = integerMeta(meta("nextSequence"));
    if (!value)
        return value;
    return std::max<std::int64_t>(*value, 1);
}

Result<void> FolderMirrorState::setNextSequence(std::int64_t sequence)
{
    return setMeta("nextSequence", std::to_string(sequence));
}

std::int64_t FolderMirrorState::nextVersion(std::int64_t nowMs)
{
    m_clock = std::max(nowMs, m_clock + 1);
    return m_clock;
}

void FolderMirrorState::observeVersion(std::int64_t version)
{
    m_clock = std::max(m_clock, version);
}

Result<void> FolderMirrorState::saveClock()
{
    return setMeta("clock", std::to_string(m_clock));
}

Result<std::optional<FolderMirrorState::Record>> FolderMirrorState::recordWhere(
    const char *sqlText, const std::string *identity, std::int64_t key)
{
    auto select = m_db.cachedStatement(sqlText);
    if (!select)
        return unexpected(select.error());
    if (identity)
        select->bindText(1, std::string_view(*identity));
    else
        select->bindInt64(1, key);
    auto step = select->step();
    if (!step)
        return unexpected(step.error());
    if (*step == Statement::Step::Done)
        return std::optional<Record>();
    return std::optional<Record>(readRecord(*select));
}

Result<std::optional<FolderMirrorState::Record>> FolderMirrorState::recordByIdentity(const std::string &identity)
{
    static const std::string sqlText = std::string("SELECT ") + kRecordColumns + " FROM record WHERE identity = ?1";
    return recordWhere(sqlText.c_str(), &identity, 0);
}

Result<std::optional<FolderMirrorState::Record>> FolderMirrorState::recordByKey(std::int64_t storeKey)
{
    static const std::string sqlText = std::string("SELECT ") + kRecordColumns + " FROM record WHERE storeKey = ?1";
    return recordWhere(sqlText.c_str(), nullptr, storeKey);
}

Result<std::vector<FolderMirrorState::Record>> FolderMirrorState::liveRecords()
{
    auto select = m_db.prepare(std::string("SELECT ") + kRecordColumns + " FROM record WHERE storeKey IS NOT NULL");
    if (!select)
        return unexpected(select.error());
    std::vector<Record> out;
    if (auto r = select->forEachRow([&](const Statement &row) { out.push_back(readRecord(row)); }); !r)
        return unexpected(r.error());
    return out;
}

Result<void> FolderMirrorState::putRecord(const Record &record)
{
    // A store key names one record: a record that held the key before lets go of it.
    if (record.storeKey) {
        auto release = m_db.cachedStatement("UPDATE record SET storeKey = NULL WHERE storeKey = ?1 AND identity <> ?2");
        if (!release)
            return unexpected(release.error());
        release->bindInt64(1, *record.storeKey);
        release->bindText(2, std::string_view(record.identity));
        if (auto r = release->run(); !r)
            return r;
    }
    auto upsert = m_db.cachedStatement("INSERT OR REPLACE INTO record (" TAVRIN_RECORD_COLUMNS
                                       ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    if (!upsert)
        return unexpected(upsert.error());
    bindRecord(*upsert, record);
    return upsert->run();
}

Result<std::vector<FolderMirrorState::Record>> FolderMirrorState::recordsInFile(std::int64_t sequence)
{
    auto select = m_db.prepare(std::string("SELECT ") + kRecordColumns
        + " FROM record WHERE (writer = ?1 AND sequence = ?2) OR (fieldsWriter = ?1 AND fieldsSequence = ?2)");
    if (!select)
        return unexpected(select.error());
    select->bindText(1, std::string_view(m_device));
    select->bindInt64(2, sequence);
    std::vector<Record> out;
    if (auto r = select->forEachRow([&](const Statement &row) { out.push_back(readRecord(row)); }); !r)
        return unexpected(r.error());
    return out;
}

Result<void> FolderMirrorState::noteOwnFile(std::int64_t sequence, std::int64_t changes)
{
    auto upsert = m_db.cachedStatement("INSERT OR REPLACE INTO ownFile (sequence, changes) VALUES (?1, ?2)");
    if (!upsert)
        return unexpected(upsert.error());
    upsert->bindInt64(1, sequence);
    upsert->bindInt64(2, changes);
    return upsert->run();
}

Result<void> FolderMirrorState::forgetOwnFile(std::int64_t sequence)
{
    auto remove = m_db.cachedStatement("DELETE FROM ownFile WHERE sequence = ?1");
    if (!remove)
        return unexpected(remove.error());
    remove->bindInt64(1, sequence);
    if (auto r = remove->run(); !r)
        return r;
    for (const char *sqlText : {"UPDATE record SET sequence = NULL WHERE writer = ?1 AND sequence = ?2",
             "UPDATE record SET fieldsSequence = NULL WHERE fieldsWriter = ?1 AND fieldsSequence = ?2"}) {
        auto release = m_db.cachedStatement(sqlText);
        if (!release)
            return unexpected(release.error());
        release->bindText(1, std::string_view(m_device));
        release->bindInt64(2, sequence);
        if (auto r = release->run(); !r)
            return r;
    }
    return {};
}

Result<std::vector<FolderMirrorState::OwnFile>> FolderMirrorState::ownFiles()
{
    // A record counts once per file, whether the file holds its whole change, its last change of
    // the two fields, or both; a deleted record has no change of the two fields.
    auto select = m_db.prepare(
        "SELECT f.sequence, f.changes, coalesce(l.live, 0), coalesce(l.n - l.live, 0) FROM ownFile f LEFT JOIN ("
        "  SELECT s, count(*) AS n, sum(stored) AS live FROM ("
        "    SELECT identity, sequence AS s, storeKey IS NOT NULL AS stored FROM record "
        "      WHERE writer = ?1 AND sequence IS NOT NULL "
        "    UNION SELECT identity, fieldsSequence, 1 FROM record WHERE fieldsWriter = ?1 "
        "      AND fieldsSequence IS NOT NULL AND storeKey IS NOT NULL) GROUP BY s) l ON l.s = f.sequence "
        "ORDER BY f.sequence");
    if (!select)
        return unexpected(select.error());
    select->bindText(1, std::string_view(m_device));
    std::vector<OwnFile> out;
    auto read = select->forEachRow([&](const Statement &row) {
        out.push_back({row.columnInt64(0), row.columnInt64(1), row.columnInt64(2), row.columnInt64(3)});
    });
    if (!read)
        return unexpected(read.error());
    return out;
}

Result<std::vector<FolderMirrorState::Record>> FolderMirrorState::unplacedRecords()
{
    return storedRecordsOf(m_device, " AND sequence IS NULL AND version > 0");
}

Result<std::vector<FolderMirrorState::Record>> FolderMirrorState::storedRecordsOf(
    const std::string &writer, const char *condition)
{
    auto select = m_db.prepare(std::string("SELECT ") + kRecordColumns
        + " FROM record WHERE writer = ?1 AND storeKey IS NOT NULL" + condition);
    if (!select)
        return unexpected(select.error());
    select->bindText(1, std::string_view(writer));
    std::vector<Record> out;
    if (auto r = select->forEachRow([&](const Statement &row) { out.push_back(readRecord(row)); }); !r)
        return unexpected(r.error());
    return out;
}

Result<void> FolderMirrorState::removeRecord(const std::string &identity)
{
    auto remove = m_db.cachedStatement("DELETE FROM record WHERE identity = ?1");
    if (!remove)
        return unexpected(remove.error());
    remove->bindText(1, std::string_view(identity));
    return remove->run();
}

Result<void> FolderMirrorState::markPending(const std::vector<std::int64_t> &storeKeys)
{
    if (storeKeys.empty())
        return {};
    sql::Transaction tx(m_db);
    const bool own = !m_db.inTransaction();
    if (own) {
        if (auto r = tx.begin(); !r)
            return r;
    }
    auto upsert = m_db.cachedStatement("INSERT INTO pending (storeKey, stamp) VALUES (?1, ?2) ON CONFLICT (storeKey) "
                                       "DO UPDATE SET stamp = excluded.stamp");
    if (!upsert)
        return unexpected(upsert.error());
    const std::int64_t stamp = ++m_stamp;
    for (std::int64_t key : storeKeys) {
        upsert->bindInt64(1, key);
        upsert->bindInt64(2, stamp);
        auto r = upsert->run();
        upsert->reset();
        if (!r)
            return r;
    }
    return own ? tx.commit() : Result<void>();
}

Result<std::vector<std::pair<std::int64_t, std::int64_t>>> FolderMirrorState::pending()
{
    auto select = m_db.prepare("SELECT storeKey, stamp FROM pending ORDER BY storeKey");
    if (!select)
        return unexpected(select.error());
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    if (auto r
        = select->forEachRow([&](const Statement &row) { out.emplace_back(row.columnInt64(0), row.columnInt64(1)); });
        !r)
        return unexpected(r.error());
    return out;
}

Result<bool> FolderMirrorState::isPending(std::int64_t storeKey)
{
    auto select = m_db.cachedStatement("SELECT 1 FROM pending WHERE storeKey = ?1");
    if (!select)
        return unexpected(select.error());
    select->bindInt64(1, storeKey);
    auto step = select->step();
    if (!step)
        return unexpected(step.error());
    return *step == Statement::Step::Row;
}

Result<void> FolderMirrorState::clearPending(std::int64_t storeKey, std::int64_t stamp)
{
    auto remove = m_db.cachedStatement("DELETE FROM pending WHERE storeKey = ?1 AND stamp = ?2");
    if (!remove)
        return unexpected(remove.error());
    remove->bindInt64(1, storeKey);
    remove->bindInt64(2, stamp);
    return remove->run();
}

Result<std::map<FolderMirrorState::FileKey, FolderMirrorState::FileState>> FolderMirrorState::importedFiles()
{
    auto select = m_db.prepare("SELECT device, sequence, state FROM imported");
    if (!select)
        return unexpected(select.error());
    std::map<FileKey, FileState> out;
    auto read = select->forEachRow([&](const Statement &row) {
        out[{row.columnString(0), row.columnInt64(1)}]
            = row.columnInt(2) == 1 ? FileState::Applied : FileState::Applying;
    });
    if (!read)
        return unexpected(read.error());
    return out;
}

Result<void> FolderMirrorState::setFileState(const FileKey &file, FileState state)
{
    auto upsert = m_db.cachedStatement("INSERT INTO imported (device, sequence, state) VALUES (?1, ?2, ?3) "
                                       "ON CONFLICT (device, sequence) DO UPDATE SET state = excluded.state");
    if (!upsert)
        return unexpected(upsert.error());
    upsert->bindText(1, std::string_view(file.first));
    upsert->bindInt64(2, file.second);
    upsert->bindInt(3, int(state));
    return upsert->run();
}

Result<void> FolderMirrorState::forgetFile(const FileKey &file)
{
    auto remove = m_db.cachedStatement("DELETE FROM imported WHERE device = ?1 AND sequence = ?2");
    if (!remove)
        return unexpected(remove.error());
    remove->bindText(1, std::string_view(file.first));
    remove->bindInt64(2, file.second);
    return remove->run();
}

Result<void> FolderMirrorState::setJournal(const FileKey &file, const std::vector<JournalEntry> &entries)
{
    if (auto r = m_db.execute("DELETE FROM applying"); !r)
        return r;
    if (auto r
        = setMeta("journalFile", entries.empty() ? std::string() : file.first + ' ' + std::to_string(file.second));
        !r)
        return r;
    auto insert = m_db.cachedStatement("INSERT OR REPLACE INTO applying (" TAVRIN_RECORD_COLUMNS
                                       ", deleted) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
    if (!insert)
        return unexpected(insert.error());
    for (const JournalEntry &e : entries) {
        bindRecord(*insert, e.record);
        insert->bindInt64(2, e.previousKey);
        insert->bindInt(13, int(e.kind));
        auto r = insert->run();
        insert->reset();
        if (!r)
            return r;
    }
    return {};
}

Result<std::pair<std::optional<FolderMirrorState::FileKey>, std::vector<FolderMirrorState::JournalEntry>>>
FolderMirrorState::journal()
{
    auto file = meta("journalFile");
    if (!file)
        return unexpected(file.error());
    std::optional<FileKey> key;
    if (*file && !(*file)->empty()) {
        const std::string &text = **file;
        const auto space = text.find(' ');
        std::int64_t sequence = 0;
        if (space == std::string::npos
            || std::from_chars(text.data() + space + 1, text.data() + text.size(), sequence).ec != std::errc())
            return failure("The sync bookkeeping holds a damaged file name.");
        key = FileKey {text.substr(0, space), sequence};
    }
    auto select = m_db.prepare("SELECT " TAVRIN_RECORD_COLUMNS ", deleted FROM applying");
    if (!select)
        return unexpected(select.error());
    std::vector<JournalEntry> out;
    auto read = select->forEachRow([&](const Statement &row) {
        JournalEntry e;
        e.record = readRecord(row);
        e.previousKey = e.record.storeKey;
        e.record.storeKey.reset();
        const int kind = row.columnInt(kRecordColumnCount);
        e.kind = kind == 2 ? JournalKind::Partial : kind == 1 ? JournalKind::Deleted : JournalKind::Whole;
        out.push_back(std::move(e));
    });
    if (!read)
        return unexpected(read.error());
    return std::pair(key, std::move(out));
}

} // namespace tavrin
