/*
 * Opens the folder mirror's bookkeeping database and keeps the device id it names. openAt()
 * creates the file owner-only, gives an empty database its one-table schema and version, and
 * rejects a file whose version differs or that already holds other tables. open() reads a file of
 * versions 1 to 3 read-only to keep its device id, moves it and its log files aside, and then
 * calls openAt(). If openAt() fails, open() moves the file aside as damaged and tries once more.
 * setDevice() writes the id with an upsert and updates the cached copy in m_device.
 */
#include "storage/FolderMirrorState.h"

#include "storage/MirrorChangeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {

using sql::Statement;

namespace {

// Only a file at exactly this version opens in place; 1 to 3 count as earlier in open(), and any
// other nonzero value makes openAt() fail.
constexpr std::int32_t kVersion = 4;
constexpr const char *kSchema = "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);";

QString sibling(const QString &path, const char *name)
{
    return QFileInfo(path).absoluteDir().filePath(QString::fromLatin1(name));
}

// Moves the database at `from` (with its log files) to `to`, replacing what was there.
bool moveDatabase(const QString &from, const QString &to)
{
    // The target's files are removed first because QFile::rename does not replace an existing
    // file.
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(to + QLatin1String(suffix));
    bool moved = true;
    // Each present file is still renamed after an earlier rename fails, and any failure makes the
    // result false; a missing -wal or -shm counts as moved.
    for (const char *suffix : {"", "-wal", "-shm"}) {
        const QString source = from + QLatin1String(suffix);
        if (QFileInfo::exists(source))
            moved = QFile::rename(source, to + QLatin1String(suffix)) && moved;
    }
    return moved;
}

Result<std::optional<std::string>> deviceOf(sql::Database &db)
{
    auto select = db.prepare("SELECT value FROM meta WHERE key = 'device'");
    if (!select)
        return unexpected(select.error());
    auto step = select->step();
    if (!step)
        return unexpected(step.error());
    // No row means no device has been set yet, which is not an error.
    if (*step == Statement::Step::Done)
        return std::optional<std::string>();
    const std::string device = select->columnString(0);
    // A stored value that is not an identity fails the open, so open() sets the file aside and
    // makes it anew.
    if (!MirrorChangeFile::isIdentity(QString::fromStdString(device)))
        return failure("The sync bookkeeping names no device.");
    return std::optional<std::string>(device);
}

} // namespace

Result<FolderMirrorState> FolderMirrorState::openAt(const std::string &name)
{
    // Owner-only, also when an earlier version made it readable by others; SQLite gives its log
    // files the mode of the database file.
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        const int error = errno;
        //% "The sync bookkeeping “%@” cannot be made: %@"
        //: Sync failure: the file beside the store that the sync keeps for itself cannot be created (its path, then the system's reason)
        Failure said = Failure::of(QT_TRID_NOOP("sync_bookkeeping_unusable"), {name}, error);
        return unexpected(Error {"The sync bookkeeping " + name + " cannot be made.", error, std::move(said)});
    }
    // fchmod also narrows a file that already existed, since O_CREAT's mode applies only to a new
    // file.
    const bool privateMode = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    if (!privateMode)
        return failure("The sync bookkeeping " + name + " cannot be made private.");
    // Log files may be absent, so a failed chmod here is ignored.
    for (const char *suffix : {"-wal", "-shm"})
        ::chmod((name + suffix).c_str(), S_IRUSR | S_IWUSR);
    auto db = sql::Database::open(name, sql::OpenMode::ReadWriteCreate);
    if (!db)
        return unexpected(db.error());
    auto version = db->userVersion();
    if (!version)
        return unexpected(version.error());
    FolderMirrorState state(std::move(*db));
    // Version 0 is either a new file or someone else's; only a database with no entries in
    // sqlite_master gets the schema, in one transaction with the version.
    if (*version == 0) {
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
        if (auto r = state.m_db.setUserVersion(kVersion); !r)
            return unexpected(r.error());
        if (auto r = tx.commit(); !r)
            return unexpected(r.error());
    } else if (*version != kVersion) {
        return failure("The sync bookkeeping " + name + " has version " + std::to_string(*version) + ".");
    }
    auto device = deviceOf(state.m_db);
    if (!device)
        return unexpected(device.error());
    state.m_device = *device;
    return state;
}

Result<FolderMirrorState> FolderMirrorState::open(const QString &path)
{
    const std::string name = QFile::encodeName(path).toStdString();
    // The previous build's bookkeeping: the store takes over what it knew; this one keeps its
    // device id.
    std::optional<std::string> earlierDevice;
    bool earlierVersion = false;
    if (QFileInfo::exists(path)) {
        auto earlier = sql::Database::open(name, sql::OpenMode::ReadOnly);
        if (earlier) {
            auto version = earlier->userVersion();
            // For example, a file at version 2 is moved aside, while one at version 4 opens in
            // place and one at version 7 fails in openAt().
            earlierVersion = version && *version >= 1 && *version <= 3;
            if (earlierVersion) {
                // If the device cannot be read, the earlier file is still moved, and no id is
                // carried over.
                if (auto device = deviceOf(*earlier))
                    earlierDevice = *device;
            }
        }
    }
    // The move comes before openAt() so that it finds no file and makes a fresh one.
    if (earlierVersion && !moveDatabase(path, sibling(path, "folder-mirror-earlier.db")))
        return failure("The sync bookkeeping " + name + " of an earlier version cannot be moved.");
    auto state = openAt(name);
    if (!state) {
        // Damaged (or not ours): set aside, and made anew. Nothing in it is needed to sync right.
        const QString aside = sibling(path, "folder-mirror-damaged.db");
        // If the damaged file cannot be moved, the first open's error is returned.
        if (!moveDatabase(path, aside))
            return unexpected(state.error());
        state = openAt(name);
        if (!state)
            return unexpected(state.error());
        state->m_setAside = aside;
    }
    // The earlier id is used only when the new file names none, which covers a file remade after
    // damage.
    if (earlierDevice && !state->m_device) {
        if (auto r = state->setDevice(*earlierDevice); !r)
            return unexpected(r.error());
    }
    return state;
}

Result<void> FolderMirrorState::setDevice(const std::string &device)
{
    // An empty m_device never equals a string, so the first call always writes.
    if (m_device == device)
        return {};
    auto upsert = m_db.cachedStatement("INSERT INTO meta (key, value) VALUES ('device', ?1) "
                                       "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    if (!upsert)
        return unexpected(upsert.error());
    upsert->bindText(1, std::string_view(device));
    if (auto r = upsert->run(); !r)
        return r;
    m_device = device;
    return {};
}

} // namespace tavrin
