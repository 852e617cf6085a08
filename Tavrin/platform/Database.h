#pragma once
// A small RAII layer over SQLite: a connection with the pragmas every store connection needs,
// prepared statements with typed binding and columns (hot ones cached per SQL text), and
// transactions that roll back unless committed. Errors come back as tavrin::Result.
//
// Bind indexes are 1-based (as ?1, ?2 in the SQL text); column indexes are 0-based.
// A connection and its statements are used by one thread at a time: the thread that used it first
// after it was opened, until that thread lets it go (detachFromThread()). A use from another
// thread ends the process at once, naming both threads, in every build (connections are opened
// without SQLite's mutex); TAVRIN_CHECK_CONNECTION_THREADS=0 turns the check off.

#include "foundation/Result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tavrin::sql {

struct Connection;
class Statement;

enum class OpenMode {
    ReadWriteCreate,  // creates the file when missing
    ReadWrite,        // fails when the file is missing
    ReadOnly,
};

class Database {
public:
    // The path of a private in-memory database.
    static constexpr std::string_view InMemory = ":memory:";
    static constexpr int DefaultBusyTimeoutMs = 5000;

    // Opens `path` (a file name, never a URI) and sets up the connection: busy time-out, foreign
    // keys on and, when writable, write-ahead logging with synchronous=NORMAL. The open is checked
    // by reading the database header, so a file that is no SQLite database fails here.
    static Result<Database> open(const std::string &path, OpenMode mode = OpenMode::ReadWriteCreate);

    Database(Database &&other) noexcept;
    Database &operator=(Database &&other) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;
    ~Database();

    // Runs one or more statements of fixed SQL text without parameters.
    Result<void> execute(std::string_view sql);
    // A statement of its own, finalised when the handle ends.
    Result<Statement> prepare(std::string_view sql);
    // A statement reused per SQL text: the handle takes it from the cache and, when it ends, resets
    // it, clears its bindings and gives it back. Two handles of one text at once are two statements.
    Result<Statement> cachedStatement(std::string_view sql);

    // PRAGMA user_version.
    Result<std::int32_t> userVersion();
    Result<void> setUserVersion(std::int32_t version);

    std::int64_t lastInsertRowId() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    std::int64_t changes() const;
    bool inTransaction() const;
    bool isReadOnly() const;
    const std::string &path() const;

    // The thread that uses the connection lets it go: the next thread to use it owns it then. For
    // a connection handed from one thread to another (a connection lent to one job at a time).
    void detachFromThread();

private:
    Database() = default;
    std::shared_ptr<Connection> m_connection;
};

class Statement {
public:
    enum class Step { Row, Done };

    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    ~Statement();

    // Binding never fails on its own: the first binding error is kept and returned by step().
    void bindNull(int index);
    void bindInt64(int index, std::int64_t value);
    void bindInt(int index, int value) { bindInt64(index, value); }
    void bindBool(int index, bool value) { bindInt64(index, value ? 1 : 0); }
    void bindDouble(int index, double value);
    void bindText(int index, std::string_view value);
    void bindBlob(int index, std::string_view bytes);
    // Without a copy, for large values and hot loops: the bytes must stay alive and unchanged
    // until the statement has been stepped and reset.
    void bindTextView(int index, std::string_view value);
    void bindBlobView(int index, std::string_view bytes);
    // None binds NULL.
    void bindText(int index, const std::optional<std::string> &value);
    void bindInt64(int index, const std::optional<std::int64_t> &value);

    // Row: a row is ready to read. Done: the statement has finished.
    Result<Step> step();
    // Steps until done (for statements that return no rows, or whose rows are not wanted).
    Result<void> run();
    // Steps until done, handing the statement to `row` at each row.
    template <typename Row> Result<void> forEachRow(Row &&row);
    // Makes the statement ready to step again from the start, with its bindings cleared.
    void reset();

    int columnCount() const;
    bool columnIsNull(int column) const;
    std::int64_t columnInt64(int column) const;
    int columnInt(int column) const { return int(columnInt64(column)); }
    bool columnBool(int column) const { return columnInt64(column) != 0; }
    double columnDouble(int column) const;
    // Valid until the next step(), reset() or the end of the handle. NULL reads as empty.
    std::string_view columnText(int column) const;
    std::string_view columnBlob(int column) const;
    std::string columnString(int column) const { return std::string(columnText(column)); }
    // NULL reads as none.
    std::optional<std::string> columnOptionalText(int column) const;
    std::optional<std::int64_t> columnOptionalInt64(int column) const;

private:
    friend class Database;
    struct Handle;
    explicit Statement(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> d;
};

template <typename Row> Result<void> Statement::forEachRow(Row &&row)
{
    for (;;) {
        auto next = step();
        if (!next)
            return unexpected(next.error());
        if (*next == Step::Done)
            return {};
        row(std::as_const(*this));
    }
}

// A transaction begun by begin(); its destructor rolls it back unless commit() succeeded.
class Transaction {
public:
    enum class Kind { Deferred, Immediate };

    explicit Transaction(Database &db) : m_db(db) {}
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    ~Transaction();

    // Immediate takes the write lock at once (what a writing operation wants).
    Result<void> begin(Kind kind = Kind::Immediate);
    Result<void> commit();
    void rollback();
    bool isActive() const { return m_active; }

private:
    Database &m_db;
    bool m_active = false;
};

} // namespace tavrin::sql
