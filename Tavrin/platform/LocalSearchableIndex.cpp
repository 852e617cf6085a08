#include "platform/LocalSearchableIndex.h"

#include "platform/Workers.h"

#include "foundation/Text.h"
#include "platform/Database.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tavrin {

namespace {

constexpr std::int32_t kSchemaVersion = 1;

constexpr std::string_view kItemsTable = R"sql(
CREATE TABLE IF NOT EXISTS items (
    id INTEGER PRIMARY KEY,
    identifier TEXT NOT NULL UNIQUE,
    domain TEXT NOT NULL,
    expiration INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS items_domain ON items(domain);
)sql";

// The words of each item, by attribute; a row's rowid is the id of its row in `items`.
constexpr std::string_view kTextTable = R"sql(
CREATE VIRTUAL TABLE IF NOT EXISTS items_text USING fts5(
    title, contentDescription, authorNames, emailAddresses, displayName,
    recipientNames, recipientEmailAddresses, keywords, comment, textContent,
    tokenize = 'unicode61 remove_diacritics 2'
);
-- Items come in batches of a few dozen: merge the word table's segments less eagerly.
INSERT INTO items_text(items_text, rank) VALUES('automerge', 8);
CREATE TRIGGER IF NOT EXISTS items_text_delete AFTER DELETE ON items BEGIN
    DELETE FROM items_text WHERE rowid = old.id;
END;
)sql";

std::string joined(const std::optional<std::vector<std::string>> &list)
{
    std::string out;
    if (!list)
        return out;
    for (const std::string &s : *list) {
        if (!out.empty())
            out += '\n';
        out += s;
    }
    return out;
}

void bindOptional(sql::Statement &st, int index, const std::optional<std::string> &value)
{
    st.bindText(index, value);
}

std::int64_t secondsSince1970(Date d)
{
    return d.time_since_epoch().count();
}

// Every word of the query as one quoted string, so that nothing the user types is read as an
// operator, a column filter or a prefix of the full-text query language.
std::string matchExpression(std::string_view query)
{
    const std::string normalised = text::nfc(query);
    std::string out;
    std::size_t pos = 0;
    std::string word;
    auto flush = [&] {
        if (word.empty())
            return;
        if (!out.empty())
            out += ' ';
        out += '"';
        for (char c : word) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
        word.clear();
    };
    while (pos < normalised.size()) {
        const std::size_t start = pos;
        const char32_t cp = text::nextCodePoint(normalised, pos);
        if (text::isWhiteSpace(cp))
            flush();
        else
            word.append(normalised, start, pos - start);
    }
    flush();
    return out;
}

} // namespace

struct LocalSearchableIndex::Worker {
    // Items to index, and who hears how it went.
    struct IndexJob {
        std::vector<SearchableItem> items;
        Completion completion;
    };
    // Either work of its own or an index job; consecutive index jobs are written together.
    struct Task {
        std::function<void()> run;
        std::optional<IndexJob> job;
        // Pending work until it has run and posted its completion (set when it is queued).
        std::shared_ptr<PendingWork> pending;
    };
    // Index jobs waiting one behind the other are written in one transaction of at most this many
    // items (each job in a savepoint of its own): a transaction per small batch would make the
    // word table flush and merge a segment for each. Work queued behind them waits for one such
    // transaction at most.
    static constexpr std::size_t kItemsPerTransaction = 2000;

    std::string path;
    // The index, on whose thread completions run.
    QObject *owner;
    std::optional<sql::Database> db;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> tasks;
    bool stopping = false;
    std::thread thread;

    Worker(std::string p, QObject *o)
        : path(std::move(p))
        , owner(o)
    {
        thread = std::thread([this] { loop(); });
    }

    ~Worker()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }

    void post(Task task)
    {
        task.pending = std::make_shared<PendingWork>();
        {
            std::lock_guard lock(mutex);
            tasks.push_back(std::move(task));
        }
        wake.notify_one();
    }
    void post(std::function<void()> run) { post(Task {std::move(run), std::nullopt}); }

    void loop()
    {
        for (;;) {
            Task task;
            std::vector<IndexJob> jobs;
            std::vector<std::shared_ptr<PendingWork>> held; // of the jobs written with `task`'s
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !tasks.empty(); });
                if (tasks.empty())
                    return; // stopping, and everything handed in is done
                task = std::move(tasks.front());
                tasks.pop_front();
                if (task.job) {
                    std::size_t items = task.job->items.size();
                    jobs.push_back(std::move(*task.job));
                    while (!tasks.empty() && tasks.front().job && items < kItemsPerTransaction) {
                        items += tasks.front().job->items.size();
                        jobs.push_back(std::move(*tasks.front().job));
                        held.push_back(std::move(tasks.front().pending));
                        tasks.pop_front();
                    }
                }
            }
            if (jobs.empty())
                task.run();
            else
                writeJobs(std::move(jobs));
        }
    }

    // The open database, opening it (and creating the file, 0600) on first use.
    Result<sql::Database *> database()
    {
        if (db)
            return &*db;
        const QString file = QString::fromStdString(path);
        const QString folder = QFileInfo(file).absolutePath();
        if (!QFileInfo::exists(folder) && !Paths::ensurePrivateFolder(folder))
            return failure("Could not create the folder of the search index: " + folder.toStdString());
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0)
            return failure("Could not open the search index file: " + path);
        const bool privateMode = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
        ::close(fd);
        if (!privateMode)
            return failure("Could not make the search index file private: " + path);

        auto opened = sql::Database::open(path);
        if (!opened)
            return unexpected(opened.error());
        sql::Database database = std::move(opened).value();
        // A larger page cache for the word table's merges; the log file shrinks back after a
        // large clear instead of keeping its size.
        if (auto r = database.execute("PRAGMA cache_size = -32768; PRAGMA journal_size_limit = 16777216"); !r)
            return unexpected(r.error());
        // A log left by a process that ended without closing the index (it can be large after a
        // big import) is folded back into the file now rather than kept beside it. Best effort: a
        // reader of another process holding it back only leaves it for later.
        (void)database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
        auto version = database.userVersion();
        if (!version)
            return unexpected(version.error());
        if (*version != kSchemaVersion) {
            sql::Transaction tx(database);
            if (auto r = tx.begin(); !r)
                return unexpected(r.error());
            if (auto r = database.execute(kItemsTable); !r)
                return unexpected(r.error());
            if (auto r = database.execute(kTextTable); !r)
                return unexpected(r.error());
            if (auto r = database.setUserVersion(kSchemaVersion); !r)
                return unexpected(r.error());
            if (auto r = tx.commit(); !r)
                return unexpected(r.error());
        }
        db = std::move(database);
        return &*db;
    }

    void writeJobs(std::vector<IndexJob> jobs);

    // Runs `work` in one transaction.
    Result<void> write(const std::function<Result<void>(sql::Database &)> &work)
    {
        auto opened = database();
        if (!opened)
            return unexpected(opened.error());
        sql::Database &database = **opened;
        sql::Transaction tx(database);
        if (auto r = tx.begin(); !r)
            return r;
        if (auto r = work(database); !r)
            return r;
        return tx.commit();
    }
};

LocalSearchableIndex::LocalSearchableIndex(const QString &path, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Worker>(QFile::encodeName(path).toStdString(), this))
{
}

LocalSearchableIndex::~LocalSearchableIndex()
{
    d.reset(); // runs what was handed in, before the pending completions are dropped with this object
}

QString LocalSearchableIndex::defaultPath()
{
    return Paths::dataRoot() + QStringLiteral("/SearchableIndex.sqlite");
}

QString LocalSearchableIndex::path() const
{
    return QFile::decodeName(QByteArray::fromStdString(d->path));
}

namespace {

// Hands `completion` the outcome of `result` on the thread of `context`.
void complete(QObject *context, SearchableIndex::Completion completion, Result<void> result)
{
    std::optional<Error> error;
    if (!result)
        error = result.error();
    // What the posted call carries was written here: it is the main thread's once it runs (a mark
    // of its own for each hand-over, see platform/Workers.h).
    auto mark = std::make_shared<const char>();
    handOver(mark.get());
    QMetaObject::invokeMethod(
        context,
        [mark, completion = std::move(completion), error = std::move(error)] {
            takeOver(mark.get());
            completion(error);
        },
        Qt::QueuedConnection);
}

} // namespace

void LocalSearchableIndex::indexItems(std::vector<SearchableItem> items, Completion completion)
{
    d->post(Worker::Task {{}, Worker::IndexJob {std::move(items), std::move(completion)}});
}

namespace {

// Removes the item with this identifier, if there is one (its words go with it).
Result<void> removeItem(sql::Database &db, std::string_view identifier)
{
    auto st = db.cachedStatement("DELETE FROM items WHERE identifier = ?1");
    if (!st)
        return unexpected(st.error());
    st->bindText(1, identifier);
    return st->run();
}

Result<void> insertItems(sql::Database &db, const std::vector<SearchableItem> &items)
{
    for (const SearchableItem &item : items) {
        if (auto r = removeItem(db, item.uniqueIdentifier); !r)
            return r;
        {
            auto st = db.cachedStatement("INSERT INTO items(identifier, domain, expiration) VALUES(?1, ?2, ?3)");
            if (!st)
                return unexpected(st.error());
            st->bindText(1, std::string_view(item.uniqueIdentifier));
            st->bindText(2, std::string_view(item.domainIdentifier));
            st->bindInt64(3, secondsSince1970(item.expirationDate));
            if (auto r = st->run(); !r)
                return r;
        }
        const std::int64_t rowid = db.lastInsertRowId();
        const SearchableItemAttributeSet &a = item.attributeSet;
        auto st = db.cachedStatement(
            "INSERT INTO items_text(rowid, title, contentDescription, authorNames, emailAddresses, "
            "displayName, recipientNames, recipientEmailAddresses, keywords, comment, textContent) "
            "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
        if (!st)
            return unexpected(st.error());
        st->bindInt64(1, rowid);
        bindOptional(*st, 2, a.title);
        bindOptional(*st, 3, a.contentDescription);
        st->bindText(4, std::string_view(joined(a.authorNames)));
        st->bindText(5, std::string_view(joined(a.emailAddresses)));
        bindOptional(*st, 6, a.displayName);
        st->bindText(7, std::string_view(joined(a.recipientNames)));
        st->bindText(8, std::string_view(joined(a.recipientEmailAddresses)));
        st->bindText(9, std::string_view(joined(a.keywords)));
        bindOptional(*st, 10, a.comment);
        // The body is bound in place: the items outlive the statement's run.
        if (a.textContent)
            st->bindTextView(11, a.textContent->view());
        else
            st->bindNull(11);
        if (auto r = st->run(); !r)
            return r;
    }
    return {};
}

} // namespace

// On the worker: the jobs in one transaction, each in a savepoint, so that a job that fails
// leaves the others written; a failed commit fails every one of them.
void LocalSearchableIndex::Worker::writeJobs(std::vector<IndexJob> jobs)
{
    std::vector<Result<void>> outcomes(jobs.size());
    auto written = write([&](sql::Database &db) -> Result<void> {
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            if (auto r = db.execute("SAVEPOINT job"); !r)
                return r;
            outcomes[i] = insertItems(db, jobs[i].items);
            if (!outcomes[i]) {
                if (auto r = db.execute("ROLLBACK TO job"); !r)
                    return r;
            }
            if (auto r = db.execute("RELEASE job"); !r)
                return r;
        }
        return {};
    });
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // The items go with the job, on this thread, not with the completion on the owner's.
        jobs[i].items = {};
        complete(owner, std::move(jobs[i].completion), written ? std::move(outcomes[i]) : written);
    }
}

void LocalSearchableIndex::deleteItems(std::vector<std::string> uniqueIdentifiers, Completion completion)
{
    // The tasks reach the worker through a pointer of their own: the index's destructor lets `d`
    // go before the worker has run what was queued.
    d->post([this, worker = d.get(), ids = std::move(uniqueIdentifiers), completion = std::move(completion)]() mutable {
        auto result = worker->write([&](sql::Database &db) -> Result<void> {
            for (const std::string &id : ids) {
                if (auto r = removeItem(db, id); !r)
                    return r;
            }
            return {};
        });
        complete(this, std::move(completion), std::move(result));
    });
}

void LocalSearchableIndex::deleteDomains(std::vector<std::string> domainIdentifiers, Completion completion)
{
    d->post([this, worker = d.get(), domains = std::move(domainIdentifiers),
                completion = std::move(completion)]() mutable {
        auto result = worker->write([&](sql::Database &db) -> Result<void> {
            // Does any item of another domain remain?
            bool othersRemain = false;
            {
                std::string sql = "SELECT EXISTS(SELECT 1 FROM items WHERE domain NOT IN (";
                for (std::size_t i = 0; i < domains.size(); ++i)
                    sql += i ? ", ?" : "?";
                sql += "))";
                auto st = db.prepare(sql);
                if (!st)
                    return unexpected(st.error());
                for (std::size_t i = 0; i < domains.size(); ++i)
                    st->bindText(int(i + 1), std::string_view(domains[i]));
                auto step = st->step();
                if (!step)
                    return unexpected(step.error());
                othersRemain = *step == sql::Statement::Step::Row && st->columnBool(0);
            }
            if (!othersRemain) {
                // Emptying the whole index: dropping the word table is far quicker than removing
                // its rows one by one.
                if (auto r = db.execute("DROP TRIGGER items_text_delete; DROP TABLE items_text; DELETE FROM items;");
                    !r)
                    return r;
                return db.execute(kTextTable);
            }
            for (const std::string &domain : domains) {
                auto st = db.cachedStatement("DELETE FROM items WHERE domain = ?1");
                if (!st)
                    return unexpected(st.error());
                st->bindText(1, std::string_view(domain));
                if (auto r = st->run(); !r)
                    return r;
            }
            return {};
        });
        complete(this, std::move(completion), std::move(result));
    });
}

void LocalSearchableIndex::search(const std::string &query, int limit, SearchCompletion completion)
{
    d->post([this, worker = d.get(), expression = matchExpression(query), limit,
                completion = std::move(completion)]() mutable {
        auto run = [&]() -> Result<std::vector<std::string>> {
            std::vector<std::string> identifiers;
            if (expression.empty() || limit <= 0)
                return identifiers;
            auto opened = worker->database();
            if (!opened)
                return unexpected(opened.error());
            auto st = (*opened)->cachedStatement(
                "SELECT items.identifier FROM items_text JOIN items ON items.id = items_text.rowid "
                "WHERE items_text MATCH ?1 AND items.expiration > ?2 ORDER BY items_text.rank LIMIT ?3");
            if (!st)
                return unexpected(st.error());
            st->bindText(1, std::string_view(expression));
            st->bindInt64(2, secondsSince1970(date::now()));
            st->bindInt64(3, limit);
            for (;;) {
                auto step = st->step();
                if (!step)
                    return unexpected(step.error());
                if (*step == sql::Statement::Step::Done)
                    break;
                identifiers.push_back(st->columnString(0));
            }
            return identifiers;
        };
        auto result = run();
        auto mark = std::make_shared<const char>();
        handOver(mark.get());
        QMetaObject::invokeMethod(
            this,
            [mark, completion = std::move(completion), result = std::move(result)]() mutable {
                takeOver(mark.get());
                completion(std::move(result));
            },
            Qt::QueuedConnection);
    });
}

} // namespace tavrin
