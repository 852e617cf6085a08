#include "storage/ModelContainer.h"

#include "foundation/Uuid.h"
#include "platform/Paths.h"
#include "platform/Workers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <unistd.h>
#include <vector>

namespace tavrin {

namespace {

// The page size of a new store: imported mail is mostly bodies and attachment bytes, which large
// pages write at about twice the speed of small ones.
constexpr int kPageSize = 65536;

constexpr const char *kSchema = R"sql(
CREATE TABLE message (
    pk INTEGER PRIMARY KEY,
    id TEXT DEFAULT '',
    sourceLibraryID TEXT DEFAULT '',
    sourceLibraryName TEXT DEFAULT '',
    subject TEXT DEFAULT '',
    fromName TEXT,
    fromAddress TEXT DEFAULT '',
    toData BLOB DEFAULT x'',
    ccData BLOB DEFAULT x'',
    date INTEGER,
    snippet TEXT DEFAULT '',
    labelsData BLOB DEFAULT x'',
    conversationID TEXT DEFAULT '',
    inReplyTo TEXT,
    referencesData BLOB DEFAULT x'',
    category TEXT,
    plainBody TEXT,
    htmlBody TEXT
);
CREATE INDEX message_id ON message (id);
CREATE INDEX message_library ON message (sourceLibraryID);
CREATE INDEX message_date ON message (date);
CREATE TABLE attachment (
    pk INTEGER PRIMARY KEY,
    message INTEGER REFERENCES message (pk) ON DELETE CASCADE,
    id TEXT,
    fileName TEXT DEFAULT '',
    mimeType TEXT DEFAULT '',
    contentID TEXT,
    isInline INTEGER DEFAULT 0,
    data BLOB DEFAULT x''
);
CREATE INDEX attachment_message ON attachment (message);
CREATE TABLE search_token (
    token TEXT DEFAULT '',
    messageID TEXT DEFAULT '',
    id TEXT GENERATED ALWAYS AS (token || '|' || messageID) VIRTUAL
);
)sql";

// What the window lists of each message and attachment, in indexes of their own: the rows of both
// tables hold the bodies and bytes beside these fields, so a listing read through the tables reads
// most of the store, and through these indexes only what is listed.
constexpr const char *kListingIndexes = R"sql(
CREATE INDEX IF NOT EXISTS message_summary ON message (pk, id, sourceLibraryID, sourceLibraryName, subject,
    fromName, fromAddress, toData, ccData, date, snippet, labelsData, conversationID, inReplyTo, referencesData,
    category, length(CAST(plainBody AS BLOB)), length(CAST(htmlBody AS BLOB)));
CREATE INDEX IF NOT EXISTS attachment_listing ON attachment (message, pk, id, fileName, mimeType, contentID,
    isInline, length(data));
)sql";

Result<void> createSchema(sql::Database &db)
{
    sql::Transaction tx(db);
    if (auto r = tx.begin(); !r)
        return r;
    if (auto r = db.execute(kSchema); !r)
        return r;
    if (auto r = db.execute(kListingIndexes); !r)
        return r;
    if (auto r = db.setUserVersion(ModelContainer::SchemaVersion); !r)
        return r;
    if (auto r = db.execute("PRAGMA application_id=" + std::to_string(ModelContainer::ApplicationId)); !r)
        return r;
    return tx.commit();
}

std::int32_t bigEndian32(const unsigned char *p)
{
    return std::int32_t(std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3]);
}

std::string describe(const QString &path)
{
    return "“" + path.toStdString() + "”";
}

// The first bytes of the file at `path`, read through SQLite's file layer rather than a plain open
// and close: closing any descriptor of a file drops every lock this process holds on it, and with
// the live store's locks gone another program's connection to it (the sqlite3 shell, a backup
// tool) takes its log away when it closes. SQLite keeps such a descriptor open while connections
// of this process hold locks. Neither the log nor the shared memory file is touched.
Result<QByteArray> readFileStart(const QString &path, int size)
{
    sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    sqlite3_filename filename = sqlite3_create_filename(name.constData(), "", "", 0, nullptr);
    std::vector<std::max_align_t> storage(std::size_t(vfs->szOsFile) / sizeof(std::max_align_t) + 1);
    auto *file = reinterpret_cast<sqlite3_file *>(storage.data());
    int flags = 0;
    const int opened = vfs->xOpen(vfs, filename, file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags);
    QByteArray out(size, '\0');
    int read = SQLITE_OK;
    if (opened == SQLITE_OK) {
        read = file->pMethods->xRead(file, out.data(), size, 0);
        file->pMethods->xClose(file);
    } else if (file->pMethods) {
        file->pMethods->xClose(file);
    }
    sqlite3_free_filename(filename);
    if (opened != SQLITE_OK)
        return failure("The store " + describe(path) + " cannot be read: " + sqlite3_errstr(opened));
    if (read == SQLITE_IOERR_SHORT_READ)
        return QByteArray(); // shorter than a header
    if (read != SQLITE_OK)
        return failure("The store " + describe(path) + " cannot be read: " + sqlite3_errstr(read));
    return out;
}

// Reads the database header and checks that it is one of our stores of this schema version. The
// header is authoritative: both values are written once, when the store is made, and checkpointed
// into the file before it takes its place.
Result<void> checkStoreHeader(const QString &path)
{
    auto start = readFileStart(path, 100);
    if (!start)
        return unexpected(start.error());
    const QByteArray &header = *start;
    std::array<unsigned char, 100> h{};
    if (header.size() == 100)
        std::memcpy(h.data(), header.constData(), 100);
    if (header.size() < 100 || std::memcmp(h.data(), "SQLite format 3", 16) != 0
        || bigEndian32(h.data() + 68) != ModelContainer::ApplicationId)
        return failure("The file " + describe(path) + " is not a Tavrin store.");
    if (bigEndian32(h.data() + 60) != ModelContainer::SchemaVersion)
        return failure("The store " + describe(path) + " has schema version " + std::to_string(bigEndian32(h.data() + 60))
                       + ", not 1.0.0.");
    return {};
}

// Gives the empty database file at `path` the page size of a new store. The page size must be set
// before anything is written; turning on the write-ahead log writes the header that keeps it.
Result<void> setPageSize(const std::string &path)
{
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        const std::string pragmas = "PRAGMA page_size=" + std::to_string(kPageSize) + "; PRAGMA journal_mode=WAL";
        rc = sqlite3_exec(db, pragmas.c_str(), nullptr, nullptr, nullptr);
    }
    std::string message = rc == SQLITE_OK ? std::string() : std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        return failure("Cannot create the store: " + message, rc);
    return {};
}

// Makes a new store beside `path` and moves it into place, so that a store file only ever exists
// complete. Returns false (and no error) when another file took the place meanwhile.
Result<bool> createStoreFile(const QString &path)
{
    const QString temporary = path + ".new-" + QString::fromStdString(uuid::create());
    const QByteArray temporaryName = QFile::encodeName(temporary);
    int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return failure("Cannot create the store " + describe(path) + ": " + std::strerror(errno), errno);
    ::close(fd);
    auto removeTemporary = [&] {
        QFile::remove(temporary + "-wal");
        QFile::remove(temporary + "-shm");
        QFile::remove(temporary);
    };
    {
        if (auto r = setPageSize(temporaryName.toStdString()); !r) {
            removeTemporary();
            return unexpected(r.error());
        }
        auto db = sql::Database::open(temporaryName.toStdString(), sql::OpenMode::ReadWrite);
        if (!db) {
            removeTemporary();
            return unexpected(db.error());
        }
        if (auto r = createSchema(*db); !r) {
            removeTemporary();
            return unexpected(r.error());
        }
    }  // closing the only connection checkpoints the log into the file and removes it
    if (QFileInfo::exists(temporary + "-wal")) {
        removeTemporary();
        return failure("Cannot create the store " + describe(path) + ": its log was not written back.");
    }
    if (auto r = checkStoreHeader(temporary); !r) {
        removeTemporary();
        return unexpected(r.error());
    }
    // A log or shared-memory file without its store belongs to no database; SQLite would
    // discard it as well, and it must not be applied to the new store.
    QFile::remove(path + "-wal");
    QFile::remove(path + "-shm");
    const QByteArray finalName = QFile::encodeName(path);
    if (::renameat2(AT_FDCWD, temporaryName.constData(), AT_FDCWD, finalName.constData(), RENAME_NOREPLACE) != 0) {
        int error = errno;
        if (error == EINVAL || error == ENOSYS) {
            // A file system without RENAME_NOREPLACE: a hard link fails as well when the name is taken.
            if (::link(temporaryName.constData(), finalName.constData()) == 0) {
                removeTemporary();
                return true;
            }
            error = errno;
        }
        removeTemporary();
        if (error == EEXIST)
            return false;
        return failure("Cannot create the store " + describe(path) + ": " + std::strerror(error), error);
    }
    return true;
}

} // namespace

// Reads attachment bytes and message bodies through a read-only connection of its own, opened on
// first use.
class AttachmentSource {
public:
    explicit AttachmentSource(std::string path) : m_path(std::move(path)) {}

    std::string read(std::int64_t storeKey, const std::string &attachmentID)
    {
        std::lock_guard lock(m_mutex);
        if (!open())
            return {};
        // The row the message was fetched with; when a later save has replaced the message's
        // attachment rows, the first row that carries the same attachment id.
        if (auto bytes = readOne("SELECT data FROM attachment WHERE pk = ?1 AND id = ?2", storeKey, attachmentID))
            return std::move(*bytes);
        return readOne("SELECT data FROM attachment WHERE id = ?2 ORDER BY pk LIMIT 1", storeKey, attachmentID)
            .value_or(std::string());
    }

    std::string readBody(std::int64_t storeKey, bool html)
    {
        std::lock_guard lock(m_mutex);
        if (!open())
            return {};
        auto statement = m_db->cachedStatement(
            html ? "SELECT htmlBody FROM message WHERE pk = ?1" : "SELECT plainBody FROM message WHERE pk = ?1");
        if (!statement)
            return {};
        statement->bindInt64(1, storeKey);
        auto step = statement->step();
        std::string out;
        if (step && *step == sql::Statement::Step::Row)
            out = std::string(statement->columnText(0));
        statement->reset();
        return out;
    }

private:
    // Opens the connection on first use; false when the store cannot be read.
    bool open()
    {
        if (m_db)
            return true;
        auto db = sql::Database::open(m_path, sql::OpenMode::ReadOnly);
        if (!db)
            return false;
        m_db.emplace(std::move(*db));
        return true;
    }

    std::optional<std::string> readOne(const char *sqlText, std::int64_t storeKey, const std::string &attachmentID)
    {
        auto statement = m_db->cachedStatement(sqlText);
        if (!statement)
            return std::nullopt;
        statement->bindInt64(1, storeKey);  // unused by the second text, whose ?2 makes ?1 exist
        statement->bindText(2, std::string_view(attachmentID));
        auto step = statement->step();
        if (!step || *step != sql::Statement::Step::Row)
            return std::nullopt;
        return std::string(statement->columnBlob(0));
    }

    std::mutex m_mutex;
    std::string m_path;
    std::optional<sql::Database> m_db;
};

QString ModelContainer::defaultStorePath()
{
    if (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).isEmpty())
        return {};
    return Paths::dataRoot() + QStringLiteral("/default.store");
}

Result<ModelContainer> ModelContainer::open(const QString &path)
{
    if (path.isEmpty())
        return failure("The data folder is not available.");
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir() && !Paths::ensurePrivateFolder(folder))
        return failure("Cannot create the folder " + describe(folder) + ".");
    if (!QFileInfo::exists(path)) {
        auto created = createStoreFile(path);
        if (!created)
            return unexpected(created.error());
    }
    if (auto r = checkStoreHeader(path); !r)
        return unexpected(r.error());
    const std::string name = QFile::encodeName(path).toStdString();
    auto db = sql::Database::open(name, sql::OpenMode::ReadWrite);
    if (!db)
        return unexpected(db.error());
    return ModelContainer(std::move(*db), std::make_shared<AttachmentSource>(name));
}

Result<ModelContainer> ModelContainer::openInMemory()
{
    auto db = sql::Database::open(std::string(sql::Database::InMemory));
    if (!db)
        return unexpected(db.error());
    if (auto r = createSchema(*db); !r)
        return unexpected(r.error());
    return ModelContainer(std::move(*db), nullptr);
}

struct ModelContainer::Observer {
    mutable std::mutex mutex;
    ChangeObserver observer;
};

void ModelContainer::setChangeObserver(ChangeObserver observer)
{
    std::lock_guard lock(m_observer->mutex);
    m_observer->observer = std::move(observer);
}

bool ModelContainer::hasChangeObserver() const
{
    std::lock_guard lock(m_observer->mutex);
    return bool(m_observer->observer);
}

void ModelContainer::messagesChanged(const std::vector<std::int64_t> &messageKeys) const
{
    if (messageKeys.empty() || !hasChangeObserver())
        return;
    auto tell = [observer = m_observer, messageKeys] {
        takeOver();
        ChangeObserver told;
        {
            std::lock_guard lock(observer->mutex);
            told = observer->observer;
        }
        if (told) // removed meanwhile: nobody listens
            told(messageKeys);
    };
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        tell();
    else {
        handOver();
        QMetaObject::invokeMethod(application, std::move(tell), Qt::QueuedConnection);
    }
}

ModelContainer::ModelContainer(sql::Database db, std::shared_ptr<AttachmentSource> attachments)
    : m_db(std::move(db)), m_attachments(std::move(attachments)), m_observer(std::make_shared<Observer>())
{
}

ModelContainer::ModelContainer(ModelContainer &&) noexcept = default;
ModelContainer &ModelContainer::operator=(ModelContainer &&) noexcept = default;
ModelContainer::~ModelContainer() = default;

Result<void> ModelContainer::checkpoint()
{
    if (isStoredInMemoryOnly())
        return {};
    return m_db.execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

Result<bool> ModelContainer::hasListingIndexes()
{
    auto statement = m_db.cachedStatement("SELECT count(*) FROM sqlite_schema WHERE type = 'index' AND name IN "
                                          "('message_summary', 'attachment_listing')");
    if (!statement)
        return unexpected(statement.error());
    auto step = statement->step();
    if (!step)
        return unexpected(step.error());
    const bool both = statement->columnInt(0) == 2;
    statement->reset();
    return both;
}

Result<bool> ModelContainer::addListingIndexes()
{
    auto present = hasListingIndexes();
    if (!present)
        return unexpected(present.error());
    if (*present)
        return false;
    {
        sql::Transaction tx(m_db);
        if (auto r = tx.begin(); !r)
            return unexpected(r.error());
        if (auto r = m_db.execute(kListingIndexes); !r)
            return unexpected(r.error());
        if (auto r = tx.commit(); !r)
            return unexpected(r.error());
    }
    // The new indexes are in the log: written back now, so that no later start replays them.
    if (auto r = checkpoint(); !r)
        return unexpected(r.error());
    return true;
}

QString ModelContainer::path() const
{
    return QFile::decodeName(QByteArray::fromStdString(m_db.path()));
}

std::function<std::string()> ModelContainer::attachmentLoader(std::int64_t storeKey, std::string attachmentID) const
{
    if (!m_attachments)
        return {};
    return [source = m_attachments, storeKey, id = std::move(attachmentID)] { return source->read(storeKey, id); };
}

std::function<std::string()> ModelContainer::bodyLoader(std::int64_t storeKey, bool html) const
{
    if (!m_attachments)
        return {};
    return [source = m_attachments, storeKey, html] { return source->readBody(storeKey, html); };
}

} // namespace tavrin
