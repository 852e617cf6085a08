/*
 * Wraps SQLite for the store. A Database owns a shared Connection, and each Statement holds the
 * same Connection through its Handle, so the sqlite3 handle and its statement cache outlive the
 * Database until the last statement ends. Connections are opened without SQLite's mutex, so each
 * use goes through Connection::use, which binds the connection to the first thread using it after
 * open or detachFromThread and aborts on a use from any other thread. cachedStatement lends
 * statements out of the cache by SQL text, and the handle's destructor puts them back reset.
 * Transaction pairs BEGIN with COMMIT, or with a rollback on destruction.
 */
#include "platform/Database.h"

#include <sqlite3.h>

#ifdef __linux__
#include <execinfo.h>
#include <pthread.h>
#endif

#include <array>
#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <thread>
#include <utility>

namespace tavrin::sql {

// One open connection. Statements hold it too, so it closes when the last of them has ended.
struct Connection {
    sqlite3 *db = nullptr;
    std::string path;
    bool readOnly = false;
    // Idle cached statements by SQL text.
    std::map<std::string, sqlite3_stmt *, std::less<>> cache;
    // The thread that uses the connection (none: the next one to use it), when uses are checked.
    std::atomic<std::thread::id> user {};
    // Sixteen bytes, the Linux limit for a thread name including its terminator.
    std::array<char, 16> holderName {}; // the thread's name, written when it takes the connection

    // Marks a use by the calling thread; with checks on, a use from a thread other than the one
    // that holds the connection ends the process.
    void use()
    {
        // On in every build: the connections are opened without SQLite's own mutex, so a use
        // from a second thread must never pass unseen. TAVRIN_CHECK_CONNECTION_THREADS=0 turns
        // the check off.
        static const bool checked = [] {
            const char *value = std::getenv("TAVRIN_CHECK_CONNECTION_THREADS");
            // Unset, or any value other than "0", keeps the check on.
            return !value || std::strcmp(value, "0") != 0;
        }();
        if (!checked)
            return;
        const std::thread::id me = std::this_thread::get_id();
        // The relaxed load only serves the fast path; claiming a free connection goes through the
        // compare-exchange below.
        std::thread::id holder = user.load(std::memory_order_relaxed);
        if (holder == me)
            return;
        // Only a free connection is claimed. The compare-exchange lets exactly one of two racing
        // threads win; the loser falls through and aborts.
        if (holder == std::thread::id {} && user.compare_exchange_strong(holder, me)) {
#ifdef __linux__
            (void)pthread_getname_np(pthread_self(), holderName.data(), holderName.size());
#endif
            return;
        }
        char name[16] = "";
#ifdef __linux__
        (void)pthread_getname_np(pthread_self(), name, sizeof name);
#endif
        std::fprintf(stderr,
            "A store connection (%s) is used by thread %zu (%s) while thread %zu (%s) holds it: a connection is "
            "used by one thread at a time. Where it is used:\n",
            path.c_str(), std::hash<std::thread::id> {}(me), name, std::hash<std::thread::id> {}(holder),
            holderName.data());
#ifdef __linux__
        // The backtrace is written straight to descriptor 2, stderr.
        void *frames[64];
        backtrace_symbols_fd(frames, backtrace(frames, 64), 2);
#endif
        std::fflush(stderr);
        std::abort();
    }

    ~Connection()
    {
        // Idle cached statements are finalized; statements still lent out hold this connection, so
        // none remain when it is destroyed.
        for (auto &entry : cache)
            sqlite3_finalize(entry.second);
        sqlite3_close_v2(db);
    }
};

namespace {

Unexpected<Error> errorOf(sqlite3 *db, int code)
{
    // With no handle, for example when open failed to allocate one, only the code's generic text
    // is available.
    const char *message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    int extended = db ? sqlite3_extended_errcode(db) : code;
    return failure(message ? message : sqlite3_errstr(code), extended);
}

} // namespace

// ---- Database ----

Result<Database> Database::open(const std::string &path, OpenMode mode)
{
    // NOMUTEX is why use() checks threads.
    int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    switch (mode) {
    case OpenMode::ReadWriteCreate:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case OpenMode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case OpenMode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    }
    auto connection = std::make_shared<Connection>();
    connection->path = path;
    connection->readOnly = mode == OpenMode::ReadOnly;
    int rc = sqlite3_open_v2(path.c_str(), &connection->db, flags, nullptr);
    // The failed handle is still released, by the Connection destructor when the shared pointer
    // drops.
    if (rc != SQLITE_OK)
        return errorOf(connection->db, rc);
    sqlite3_extended_result_codes(connection->db, 1);
    // Waits up to DefaultBusyTimeoutMs for another connection's lock before failing with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(connection->db, DefaultBusyTimeoutMs);

    Database database;
    database.m_connection = std::move(connection);
    // Reading the schema version reads the header: a file that is no database fails here.
    if (auto version = database.userVersion(); !version)
        return unexpected(version.error());
    if (auto r = database.execute("PRAGMA foreign_keys=ON"); !r)
        return unexpected(r.error());
    if (mode != OpenMode::ReadOnly) {
        // Only writable connections switch to WAL.
        if (auto r = database.execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"); !r)
            return unexpected(r.error());
    }
    // A connection may be opened for another thread: it is held from its first use on.
    database.detachFromThread();
    return database;
}

Database::Database(Database &&other) noexcept = default;
Database &Database::operator=(Database &&other) noexcept = default;
Database::~Database() = default;

void Database::detachFromThread()
{
    assert(m_connection);
    // use() first, so only the holder, or any thread while it is free, can release it.
    m_connection->use();
    m_connection->user.store(std::thread::id {});
}

Result<void> Database::execute(std::string_view sql)
{
    assert(m_connection);
    m_connection->use();
    // Copied so the text is null-terminated for sqlite3_exec.
    std::string text(sql);
    char *message = nullptr;
    int rc = sqlite3_exec(m_connection->db, text.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        std::string description = message ? message : sqlite3_errstr(rc);
        // The message belongs to SQLite and is freed after being copied.
        sqlite3_free(message);
        return failure(description, sqlite3_extended_errcode(m_connection->db));
    }
    return {};
}

struct Statement::Handle {
    std::shared_ptr<Connection> connection;
    sqlite3_stmt *stmt = nullptr;
    std::string cacheKey; // empty: not cached
    bool cached = false;
    std::optional<Error> bindError;

    ~Handle()
    {
        if (!stmt)
            return;
        connection->use();
        // A cached statement goes back reset and unbound. If another with the same SQL text was
        // put back first, this one is finalized instead.
        if (cached) {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            auto [it, inserted] = connection->cache.try_emplace(cacheKey, stmt);
            if (inserted)
                return;
        }
        sqlite3_finalize(stmt);
    }
};

Result<Statement> Database::prepare(std::string_view sql)
{
    assert(m_connection);
    m_connection->use();
    sqlite3_stmt *stmt = nullptr;
    // The length is passed, so the view need not be null-terminated; only its first statement is
    // compiled.
    int rc = sqlite3_prepare_v2(m_connection->db, sql.data(), int(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK)
        return errorOf(m_connection->db, rc);
    // SQL with only blanks or comments prepares without error but yields no statement.
    if (!stmt)
        return failure("empty SQL statement", SQLITE_MISUSE);
    auto handle = std::make_unique<Statement::Handle>();
    handle->connection = m_connection;
    handle->stmt = stmt;
    return Statement(std::move(handle));
}

Result<Statement> Database::cachedStatement(std::string_view sql)
{
    assert(m_connection);
    m_connection->use();
    // A found statement leaves the cache while lent, so two users never share it; a second request
    // meanwhile prepares a fresh one.
    if (auto it = m_connection->cache.find(sql); it != m_connection->cache.end()) {
        auto handle = std::make_unique<Statement::Handle>();
        handle->connection = m_connection;
        handle->stmt = it->second;
        handle->cacheKey = it->first;
        handle->cached = true;
        m_connection->cache.erase(it);
        return Statement(std::move(handle));
    }
    auto statement = prepare(sql);
    if (statement) {
        // Marked so that its destructor puts it into the cache.
        statement->d->cacheKey = std::string(sql);
        statement->d->cached = true;
    }
    return statement;
}

Result<std::int32_t> Database::userVersion()
{
    auto statement = prepare("PRAGMA user_version");
    if (!statement)
        return unexpected(statement.error());
    auto step = statement->step();
    if (!step)
        return unexpected(step.error());
    if (*step != Statement::Step::Row)
        return failure("PRAGMA user_version returned no row", SQLITE_ERROR);
    return std::int32_t(statement->columnInt64(0));
}

Result<void> Database::setUserVersion(std::int32_t version)
{
    // A pragma takes no parameters; the text is made from an integer only.
    return execute("PRAGMA user_version=" + std::to_string(version));
}

std::int64_t Database::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_connection->db);
}

std::int64_t Database::changes() const
{
    // Rows changed by the most recent INSERT, UPDATE or DELETE on this connection.
    return sqlite3_changes64(m_connection->db);
}

bool Database::inTransaction() const
{
    // Autocommit is off exactly while a transaction is open.
    return sqlite3_get_autocommit(m_connection->db) == 0;
}

bool Database::isReadOnly() const
{
    return m_connection->readOnly;
}

const std::string &Database::path() const
{
    return m_connection->path;
}

// ---- Statement ----

Statement::Statement(std::unique_ptr<Handle> handle)
    : d(std::move(handle))
{
}
Statement::Statement(Statement &&other) noexcept = default;
Statement &Statement::operator=(Statement &&other) noexcept = default;
Statement::~Statement() = default;

namespace {

void keepBindError(std::optional<Error> &slot, sqlite3 *db, int rc)
{
    // Only the first bind error is kept; step reports it. Example: binding index 0 gives
    // SQLITE_RANGE, and later binds cannot hide it.
    if (rc != SQLITE_OK && !slot)
        slot = errorOf(db, rc).error;
}

} // namespace

void Statement::bindNull(int index)
{
    keepBindError(d->bindError, d->connection->db, sqlite3_bind_null(d->stmt, index));
}

void Statement::bindInt64(int index, std::int64_t value)
{
    keepBindError(d->bindError, d->connection->db, sqlite3_bind_int64(d->stmt, index, value));
}

void Statement::bindDouble(int index, double value)
{
    keepBindError(d->bindError, d->connection->db, sqlite3_bind_double(d->stmt, index, value));
}

void Statement::bindText(int index, std::string_view value)
{
    // A non-null pointer even for an empty text, so that it binds '' and not NULL.
    keepBindError(d->bindError, d->connection->db,
        sqlite3_bind_text64(
            d->stmt, index, value.empty() ? "" : value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::bindBlob(int index, std::string_view bytes)
{
    // As in bindText, an empty view binds a zero-length blob, not NULL.
    keepBindError(d->bindError, d->connection->db,
        sqlite3_bind_blob64(d->stmt, index, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_TRANSIENT));
}

void Statement::bindTextView(int index, std::string_view value)
{
    // SQLITE_STATIC: SQLite keeps the pointer, so the caller's bytes must outlive the binding
    // until rebinding, reset or the statement's end.
    keepBindError(d->bindError, d->connection->db,
        sqlite3_bind_text64(
            d->stmt, index, value.empty() ? "" : value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void Statement::bindBlobView(int index, std::string_view bytes)
{
    keepBindError(d->bindError, d->connection->db,
        sqlite3_bind_blob64(d->stmt, index, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_STATIC));
}

void Statement::bindText(int index, const std::optional<std::string> &value)
{
    if (value)
        bindText(index, std::string_view(*value));
    else
        bindNull(index);
}

void Statement::bindInt64(int index, const std::optional<std::int64_t> &value)
{
    if (value)
        bindInt64(index, *value);
    else
        bindNull(index);
}

Result<Statement::Step> Statement::step()
{
    // A failed bind stops the statement from running with a wrong or missing value.
    if (d->bindError)
        return unexpected(*d->bindError);
    d->connection->use();
    int rc = sqlite3_step(d->stmt);
    if (rc == SQLITE_ROW)
        return Step::Row;
    if (rc == SQLITE_DONE)
        return Step::Done;
    auto error = errorOf(d->connection->db, rc);
    // Reset after an error, so the statement can be stepped again or go back to the cache.
    sqlite3_reset(d->stmt);
    return error;
}

Result<void> Statement::run()
{
    // Steps past any rows, discarding them, until Done or an error.
    for (;;) {
        auto step = this->step();
        if (!step)
            return unexpected(step.error());
        if (*step == Step::Done)
            return {};
    }
}

void Statement::reset()
{
    sqlite3_reset(d->stmt);
    sqlite3_clear_bindings(d->stmt);
    // A reset also forgets the kept bind error, so the statement can be bound anew.
    d->bindError.reset();
}

int Statement::columnCount() const
{
    return sqlite3_column_count(d->stmt);
}

bool Statement::columnIsNull(int column) const
{
    return sqlite3_column_type(d->stmt, column) == SQLITE_NULL;
}

std::int64_t Statement::columnInt64(int column) const
{
    return sqlite3_column_int64(d->stmt, column);
}

double Statement::columnDouble(int column) const
{
    return sqlite3_column_double(d->stmt, column);
}

std::string_view Statement::columnText(int column) const
{
    // The view borrows SQLite's buffer, which lasts only until the next step, reset or conversion
    // of this column.
    auto text = reinterpret_cast<const char *>(sqlite3_column_text(d->stmt, column));
    // A NULL column gives an empty view; columnIsNull tells it from ''.
    if (!text)
        return {};
    return {text, std::size_t(sqlite3_column_bytes(d->stmt, column))};
}

std::string_view Statement::columnBlob(int column) const
{
    auto bytes = static_cast<const char *>(sqlite3_column_blob(d->stmt, column));
    // A zero-length blob also yields a null pointer, so it gives an empty view like NULL.
    if (!bytes)
        return {};
    return {bytes, std::size_t(sqlite3_column_bytes(d->stmt, column))};
}

std::optional<std::string> Statement::columnOptionalText(int column) const
{
    if (columnIsNull(column))
        return std::nullopt;
    return std::string(columnText(column));
}

std::optional<std::int64_t> Statement::columnOptionalInt64(int column) const
{
    if (columnIsNull(column))
        return std::nullopt;
    return columnInt64(column);
}

// ---- Transaction ----

Transaction::~Transaction()
{
    // A transaction neither committed nor rolled back ends as a rollback.
    if (m_active)
        rollback();
}

Result<void> Transaction::begin(Kind kind)
{
    assert(!m_active);
    auto r = m_db.execute(kind == Kind::Immediate ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
    if (r)
        m_active = true;
    return r;
}

Result<void> Transaction::commit()
{
    assert(m_active);
    auto r = m_db.execute("COMMIT");
    if (r)
        m_active = false;
    // A failed COMMIT leaves the transaction open; the destructor (or rollback()) ends it.
    return r;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    // Cleared first, so that even a failed ROLLBACK is not tried again by the destructor.
    m_active = false;
    // After some errors SQLite has already rolled back by itself; ROLLBACK then fails harmlessly.
    if (m_db.inTransaction())
        (void)m_db.execute("ROLLBACK");
}

} // namespace tavrin::sql
