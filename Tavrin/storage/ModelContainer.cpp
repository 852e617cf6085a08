#include "storage/ModelContainer.h"

#include "foundation/Uuid.h"
#include "storage/MirrorHistory.h"
#include "platform/Paths.h"
#include "platform/Translations.h"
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
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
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

// Makes the tables of a new store; `earlierBookkeeping`: what the previous build's sync bookkeeping
// beside it knew (see MirrorHistory::create).
Result<void> createSchema(sql::Database &db, const QString &earlierBookkeeping = {})
{
    sql::Transaction tx(db);
    if (auto r = tx.begin(); !r)
        return r;
    if (auto r = db.execute(kSchema); !r)
        return r;
    if (auto r = db.execute(kListingIndexes); !r)
        return r;
    if (auto r = MirrorHistory::create(db, earlierBookkeeping); !r)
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
    std::array<unsigned char, 100> h {};
    if (header.size() == 100)
        std::memcpy(h.data(), header.constData(), 100);
    if (header.size() < 100 || std::memcmp(h.data(), "SQLite format 3", 16) != 0
        || bigEndian32(h.data() + 68) != ModelContainer::ApplicationId) {
        //% "The file “%@” is not a Tavrin store: it holds other data or is damaged, and is left as it is."
        //: Error at start: the file where the messages are kept is not one of the application's stores (its path)
        auto out = Translations::failed(Failure::of(QT_TRID_NOOP("store_not_a_store"), {path.toStdString()}));
        // Said as it is when the start-up stops on it, before any window: in the interface's language.
        out.error.message = Translations::said(*out.error.failure).toStdString();
        return out;
    }
    if (bigEndian32(h.data() + 60) != ModelContainer::SchemaVersion)
        return failure("The store " + describe(path) + " has schema version "
            + std::to_string(bigEndian32(h.data() + 60)) + ", not 1.0.0.");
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

// The store at `path` cannot be created, for the system's reason `error`.
Unexpected<Error> storeNotCreated(const QString &path, int error)
{
    //% "The store “%@” cannot be created: %@"
    //: Error: the file that holds the stored messages could not be made (its path, then the system's reason)
    return Translations::failed(Failure::of(QT_TRID_NOOP("store_not_created"), {path.toStdString()}, error));
}

// Makes a new store beside `path` and moves it into place, so that a store file only ever exists
// complete. Returns false (and no error) when another file took the place meanwhile.
Result<bool> createStoreFile(const QString &path)
{
    const QString temporary = path + ".new-" + QString::fromStdString(uuid::create());
    const QByteArray temporaryName = QFile::encodeName(temporary);
    int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return storeNotCreated(path, errno);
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
        if (auto r = createSchema(*db, MirrorHistory::earlierBookkeeping(path)); !r) {
            removeTemporary();
            return unexpected(r.error());
        }
    } // closing the only connection checkpoints the log into the file and removes it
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
        return storeNotCreated(path, error);
    }
    return true;
}

// Gives a store made by an earlier build the tables that record its changes (MirrorHistory), in
// one transaction, taking over what the sync bookkeeping of that build beside it knew. That
// bookkeeping goes once the store holds what it knew.
Result<void> addHistory(sql::Database &db, const QString &path)
{
    const QString earlier = MirrorHistory::earlierBookkeeping(path);
    auto there = MirrorHistory::present(db);
    if (!there)
        return unexpected(there.error());
    if (!*there) {
        sql::Transaction tx(db);
        if (auto r = tx.begin(); !r)
            return r;
        auto present = MirrorHistory::present(db); // made meanwhile by another process?
        if (!present)
            return unexpected(present.error());
        if (!*present) {
            if (auto r = MirrorHistory::create(db, earlier); !r)
                return r;
            if (auto r = tx.commit(); !r)
                return r;
        }
    }
    if (!earlier.isEmpty()) {
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(earlier + QLatin1String(suffix));
    }
    return {};
}

} // namespace

// The library of stored messages, and the connection they are read through.
class StoredLibrary {
public:
    StoredLibrary(std::shared_ptr<AttachmentSource> source, std::string_view id)
        : source(std::move(source))
        , id(id)
    {
    }
    const std::shared_ptr<AttachmentSource> source;
    const std::string id;
};

namespace {

// A text kept in one allocation of its own size (a std::string holds room for short ones beside
// it): a stored reference is made for every message listed.
class CompactText {
public:
    explicit CompactText(std::string_view text)
        : m_size(text.size())
        , m_text(std::make_unique_for_overwrite<char[]>(text.size()))
    {
        std::memcpy(m_text.get(), text.data(), text.size());
    }
    std::string_view view() const { return {m_text.get(), m_size}; }

private:
    std::size_t m_size;
    std::unique_ptr<char[]> m_text;
};

} // namespace

// A message as its bodies and attachment bytes are read back: where it was stored and what it is.
class StoredMessage final : public SharedString::Source {
public:
    StoredMessage(std::shared_ptr<const StoredLibrary> library, std::int64_t key, std::string_view id)
        : library(std::move(library))
        , key(key)
        , m_id(id)
    {
    }
    std::string_view id() const { return m_id.view(); }
    // Part 0: the plain body; 1: the HTML body.
    Result<std::string> load(std::uint32_t part) const override;

    const std::shared_ptr<const StoredLibrary> library;
    const std::int64_t key;

private:
    CompactText m_id;
};

namespace {

// One attachment of a stored message.
class StoredAttachment final : public SharedString::Source {
public:
    StoredAttachment(std::shared_ptr<const StoredMessage> message, std::int64_t key, std::optional<std::string_view> id)
        : m_message(std::move(message))
        , m_key(key)
        , m_id(id.value_or(std::string_view()))
        , m_hasID(id.has_value())
    {
    }
    Result<std::string> load(std::uint32_t) const override;

private:
    std::shared_ptr<const StoredMessage> m_message;
    std::int64_t m_key;
    CompactText m_id;
    bool m_hasID;
};

Unexpected<Error> gone(const char *what)
{
    return failure(std::string(what) + " is no longer in the store.");
}

} // namespace

// Reads message bodies and attachment bytes through a read-only connection of its own, opened on
// first use. A message is looked up by its record key and checked to be the same message (id and
// library) there; keys are reused once the highest records are deleted, and a record may be stored
// again under another key, so a record that no longer holds it is never read for it.
class AttachmentSource {
public:
    explicit AttachmentSource(std::string path)
        : m_path(std::move(path))
    {
    }

    Result<std::string> readBody(const StoredMessage &message, bool html)
    {
        std::lock_guard lock(m_mutex);
        auto body = readOne(html ? "SELECT htmlBody FROM message WHERE pk = ?1 AND id = ?2 AND sourceLibraryID = ?3"
                                 : "SELECT plainBody FROM message WHERE pk = ?1 AND id = ?2 AND sourceLibraryID = ?3",
            message, [&](sql::Statement &s) { s.bindInt64(1, message.key); });
        if (body && !*body)
            body = readOne(html ? "SELECT htmlBody FROM message WHERE id = ?2 AND sourceLibraryID = ?3 "
                                  "ORDER BY pk DESC LIMIT 1"
                                : "SELECT plainBody FROM message WHERE id = ?2 AND sourceLibraryID = ?3 "
                                  "ORDER BY pk DESC LIMIT 1",
                message, [](sql::Statement &) {});
        if (!body)
            return unexpected(body.error());
        if (!*body)
            return gone("The message");
        return std::move(**body);
    }

    Result<std::string> readAttachment(
        const StoredMessage &message, std::int64_t key, std::optional<std::string_view> attachmentID)
    {
        std::lock_guard lock(m_mutex);
        const auto bindAttachment = [&](sql::Statement &s) {
            s.bindInt64(1, key);
            if (attachmentID)
                s.bindTextView(4, *attachmentID);
            else
                s.bindNull(4);
        };
        // The record it was stored in while that belongs to the message, else the one with its id
        // among the attachments of the message's record (a record with none stays unfound).
        auto bytes = readOne("SELECT a.data FROM attachment a JOIN message m ON m.pk = a.message "
                             "WHERE a.pk = ?1 AND a.id IS ?4 AND m.id = ?2 AND m.sourceLibraryID = ?3",
            message, bindAttachment);
        if (bytes && !*bytes && attachmentID)
            bytes = readOne("SELECT data FROM attachment WHERE id IS ?4 AND message = coalesce("
                            "(SELECT pk FROM message WHERE pk = ?5 AND id = ?2 AND sourceLibraryID = ?3), "
                            "(SELECT pk FROM message WHERE id = ?2 AND sourceLibraryID = ?3 ORDER BY pk DESC LIMIT 1)) "
                            "ORDER BY pk LIMIT 1",
                message, [&](sql::Statement &s) {
                    bindAttachment(s);
                    s.bindInt64(5, message.key);
                });
        if (!bytes)
            return unexpected(bytes.error());
        if (!*bytes)
            return gone("The attachment");
        return std::move(**bytes);
    }

private:
    // The first column of the statement's first row (NULL reads as empty), none without a row, or
    // why the store could not be read. ?2 and ?3 are the message's id and library; `bind` binds
    // the rest.
    template <typename Bind>
    Result<std::optional<std::string>> readOne(const char *sqlText, const StoredMessage &message, const Bind &bind)
    {
        auto read = readOneOnThisThread(sqlText, message, bind);
        // Whichever thread reads next (under the lock) takes the connection over.
        if (m_db)
            m_db->detachFromThread();
        return read;
    }

    template <typename Bind>
    Result<std::optional<std::string>> readOneOnThisThread(
        const char *sqlText, const StoredMessage &message, const Bind &bind)
    {
        if (!m_db) {
            auto db = sql::Database::open(m_path, sql::OpenMode::ReadOnly);
            if (!db)
                return cannotRead(db.error());
            m_db.emplace(std::move(*db));
        }
        auto statement = m_db->cachedStatement(sqlText);
        if (!statement)
            return cannotRead(statement.error());
        statement->bindTextView(2, message.id());
        statement->bindTextView(3, std::string_view(message.library->id));
        bind(*statement);
        auto step = statement->step();
        if (!step)
            return cannotRead(step.error());
        if (*step != sql::Statement::Step::Row)
            return std::optional<std::string>();
        return std::optional<std::string>(std::string(statement->columnBlob(0)));
    }

    // The connection goes with a failure: the next read opens a new one.
    Unexpected<Error> cannotRead(const Error &error)
    {
        m_db.reset();
        return failure("The store “" + m_path + "” cannot be read: " + error.message, error.code);
    }

    std::mutex m_mutex;
    std::string m_path;
    std::optional<sql::Database> m_db;
};

Result<std::string> StoredMessage::load(std::uint32_t part) const
{
    return library->source->readBody(*this, part == 1);
}

Result<std::string> StoredAttachment::load(std::uint32_t) const
{
    return m_message->library->source->readAttachment(
        *m_message, m_key, m_hasID ? std::optional(m_id.view()) : std::nullopt);
}

SharedString storedBody(const std::shared_ptr<const StoredMessage> &message, bool html, std::size_t size)
{
    return SharedString::lazy(size, message, html ? 1 : 0);
}

SharedString storedAttachment(const std::shared_ptr<const StoredMessage> &message, std::int64_t key,
    std::optional<std::string_view> id, std::size_t size)
{
    return SharedString::lazy(size, std::make_shared<const StoredAttachment>(message, key, id));
}

std::shared_ptr<const StoredMessage> StoredMessages::operator()(
    std::int64_t key, std::string_view id, std::string_view libraryID)
{
    if (!m_source)
        return nullptr;
    if (!m_last || m_last->id != libraryID) {
        auto it = m_libraries.find(libraryID);
        if (it == m_libraries.end())
            it = m_libraries.emplace(std::string(libraryID), std::make_shared<const StoredLibrary>(m_source, libraryID))
                     .first;
        m_last = it->second;
    }
    return std::make_shared<const StoredMessage>(m_last, key, id);
}

StoredMessages ModelContainer::storedMessagesApart(const QString &path)
{
    return StoredMessages(std::make_shared<AttachmentSource>(QFile::encodeName(path).toStdString()));
}

QString ModelContainer::defaultStorePath()
{
    if (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).isEmpty())
        return {};
    return Paths::dataRoot() + QStringLiteral("/default.store");
}

// The file a store path named when a container first opened it, shared by the containers open at
// that path; the registry below finds it while any of them lives.
struct ModelContainer::FileIdentity {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
};

namespace {

std::optional<std::pair<dev_t, ino_t>> identityOf(const std::string &path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return std::pair(info.st_dev, info.st_ino);
}

Unexpected<Error> storeLost(const std::string &path)
{
    //% "The store file “%@” was removed or replaced while Tavrin was running, so nothing more can be stored in it or read from it. Quit Tavrin and start it again: the libraries are read again from their kept copies."
    //: Alert: the file that holds the messages went away while the application ran (its path)
    auto out = Translations::failed(Failure::of(QT_TRID_NOOP("store_lost"), {path}));
    out.error.code = ModelContainer::lostCode;
    return out;
}

struct OpenStores {
    std::mutex mutex;
    std::unordered_map<std::string, std::weak_ptr<const ModelContainer::FileIdentity>> byPath;
};

OpenStores &openStores()
{
    static OpenStores stores;
    return stores;
}

} // namespace

Result<ModelContainer> ModelContainer::open(const QString &path)
{
    if (path.isEmpty())
        return failure("The data folder is not available.");
    const std::string absolute = QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
    std::shared_ptr<const FileIdentity> known;
    {
        OpenStores &stores = openStores();
        std::lock_guard lock(stores.mutex);
        if (auto found = stores.byPath.find(absolute); found != stores.byPath.end())
            known = found->second.lock();
    }
    if (known) {
        // Another connection to the open store: of that file, or none.
        const auto now = identityOf(absolute);
        if (!now || now->first != known->device || now->second != known->inode)
            return storeLost(absolute);
    } else {
        const QString folder = QFileInfo(path).absolutePath();
        errno = 0;
        if (!QFileInfo(folder).isDir() && !Paths::ensurePrivateFolder(folder)) {
            return Translations::failed(
                Failure::of("folder_not_created", {folder.toStdString()}, errno != 0 ? errno : EIO));
        }
        if (!QFileInfo::exists(path)) {
            auto created = createStoreFile(path);
            if (!created)
                return unexpected(created.error());
        }
    }
    if (auto r = checkStoreHeader(path); !r)
        return unexpected(r.error());
    const std::string name = QFile::encodeName(path).toStdString();
    const auto before = identityOf(absolute);
    auto db = sql::Database::open(name, sql::OpenMode::ReadWrite);
    if (!db)
        return unexpected(db.error());
    const auto after = identityOf(absolute);
    if (!before || before != after || (known && (before->first != known->device || before->second != known->inode)))
        return storeLost(absolute);
    ModelContainer container(std::move(*db), std::make_shared<AttachmentSource>(name));
    if (!known) {
        // A store of an earlier build gets the record of its changes once, at its first open.
        if (auto r = addHistory(container.m_db, path); !r)
            return unexpected(r.error());
        OpenStores &stores = openStores();
        std::lock_guard lock(stores.mutex);
        auto &slot = stores.byPath[absolute];
        known = slot.lock();
        if (!known) {
            known = std::make_shared<const FileIdentity>(FileIdentity {absolute, before->first, before->second});
            slot = known;
        }
    }
    container.m_file = std::move(known);
    return container;
}

Result<void> ModelContainer::checkInPlace() const
{
    if (!m_file)
        return {};
    const auto now = identityOf(m_file->path);
    if (!now || now->first != m_file->device || now->second != m_file->inode)
        return storeLost(m_file->path);
    return {};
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
    // The posted call's mark: the list of keys it carries.
    auto keys = std::make_shared<const std::vector<std::int64_t>>(messageKeys);
    auto tell = [observer = m_observer, keys] {
        takeOver(keys.get());
        ChangeObserver told;
        {
            std::lock_guard lock(observer->mutex);
            told = observer->observer;
        }
        if (told) // removed meanwhile: nobody listens
            told(*keys);
    };
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread())
        tell();
    else {
        handOver(keys.get());
        QMetaObject::invokeMethod(application, std::move(tell), Qt::QueuedConnection);
    }
}

ModelContainer::ModelContainer(sql::Database db, std::shared_ptr<AttachmentSource> attachments)
    : m_db(std::move(db))
    , m_attachments(std::move(attachments))
    , m_observer(std::make_shared<Observer>())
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

} // namespace tavrin
