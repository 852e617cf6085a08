#include "storage/FolderMirrorParts.h"

#include "platform/Translations.h"

#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {

using namespace mirror;

namespace mirror {

namespace {

QDateTime modifiedAt(const struct stat &info)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000);
}

Failure tooLarge()
{
    //% "it is too large"
    //: Why a change file of another device was not read (after "The change file … cannot be read:")
    return Failure::of(QT_TRID_NOOP("sync_refused_too_large"));
}

Failure systemReason(int error)
{
    //% "%@"
    //: Why a change file of another device was not read: the system's reason alone (after "The change file … cannot be read:")
    return Failure::of(QT_TRID_NOOP("sync_refused_system"), {}, error);
}

Failure damaged()
{
    return Failure::of("sync_refused_damaged");
}

// The size and time of the file at `path` itself (a link is not followed); none when it is not a
// regular file, with why.
std::optional<std::pair<qint64, QDateTime>> regularFile(const QByteArray &name, Failure *why)
{
    struct stat info { };
    if (::lstat(name.constData(), &info) != 0) {
        *why = systemReason(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        //% "it is not a regular file"
        //: Why a file in the sync folder was not read: it is a link, a device or a pipe (after "The change file … cannot be read:")
        *why = Failure::of(QT_TRID_NOOP("sync_refused_not_regular"));
        return std::nullopt;
    }
    return std::pair(qint64(info.st_size), modifiedAt(info));
}

// Reads exactly `count` bytes from the start of `fd` (fewer when the file is shorter); none, with
// the error number, when a read fails.
std::optional<QByteArray> readStart(int fd, qint64 count, int *error)
{
    QByteArray out(count, Qt::Uninitialized);
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd, out.data() + done, std::size_t(count - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *error = errno;
            return std::nullopt;
        }
        if (got == 0)
            break;
        done += got;
    }
    out.truncate(done);
    return out;
}

} // namespace

ReadFile readBounded(const QString &path, qint64 limit, bool announced)
{
    ReadFile out;
    const QByteArray name = QFile::encodeName(path);
    const auto regular = regularFile(name, &out.reason);
    if (!regular) {
        out.size = -1; // refused for what it is, whatever its size
        return out;
    }
    out.size = regular->first;
    out.modified = regular->second;
    if (out.size > limit) {
        out.reason = tooLarge();
        return out;
    }
    // Not followed, and never waited on: what is opened is the regular file looked at.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        out.reason = systemReason(errno);
        return out;
    }
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        regularFile(name, &out.reason);
        return out;
    }
    out.size = qint64(info.st_size);
    out.modified = modifiedAt(info);
    qint64 length = std::min(out.size, limit);
    int error = 0;
    if (announced) {
        const auto start = readStart(fd, std::min<qint64>(out.size, 256), &error);
        const auto expected = start ? MirrorChangeFile::announcedLength(*start) : std::nullopt;
        if (!start) {
            out.reason = systemReason(error);
            ::close(fd);
            return out;
        }
        if (!expected || *expected != out.size) {
            // Cut short, still growing, or no change file: nothing more of it is read.
            out.reason = expected && *expected > limit ? tooLarge() : damaged();
            ::close(fd);
            return out;
        }
        length = *expected;
    }
    auto content = readStart(fd, length, &error);
    ::close(fd);
    if (!content) {
        out.reason = systemReason(error);
        return out;
    }
    out.content = std::move(*content);
    return out;
}

FolderMirror::ReadResult readChangeFile(const QString &path, const std::pair<std::string, std::int64_t> &key)
{
    FolderMirror::ReadResult out;
    ReadFile read = readBounded(path, kMaxFileSize, true);
    out.size = read.size;
    out.modified = read.modified;
    if (!read.content) {
        out.reason = read.reason;
        return out;
    }
    auto decoded = MirrorChangeFile::decode(*read.content);
    read.content.reset();
    if (!decoded) {
        out.reason = failureOf(decoded.error());
        out.newer = decoded.error().code == MirrorChangeFile::newerFormatCode;
        return out;
    }
    if (decoded->device != key.first || decoded->sequence != key.second) {
        //% "it does not belong where it lies"
        //: Why a change file of another device was not read: its content names another device or number than its place
        out.reason = Failure::of(QT_TRID_NOOP("sync_refused_misplaced"));
        return out;
    }
    out.file = std::move(*decoded);
    return out;
}

namespace {

// True when this device's change file at `path` still looks whole: a regular file of the size its
// header announces (read no further than the header).
bool looksWhole(const QString &path)
{
    Failure why;
    const QByteArray name = QFile::encodeName(path);
    const auto regular = regularFile(name, &why);
    if (!regular)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // unreadable now: not known to be damaged
    const auto expected = MirrorChangeFile::announcedLength(file.read(256));
    return expected && *expected == regular->first;
}

} // namespace

FolderMirror::ScanResult scanFolder(const QString &folder, const std::string &ownDevice,
    const std::map<std::string, std::set<std::int64_t>> &held, const QHash<QString, std::pair<qint64, QDateTime>> &refused,
    bool checkOwnFiles)
{
    FolderMirror::ScanResult out;
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        out.folderError = info.exists() ? syncFolderUnreadable(folder) : syncFolderMissing(folder);
        return out;
    }
    static const std::set<std::int64_t> none;
    const auto heldOf = [&](const std::string &device) -> const std::set<std::int64_t> & {
        const auto found = held.find(device);
        return found == held.end() ? none : found->second;
    };
    // A file that did not check out is looked at again only once it has changed.
    const auto stillRefused = [&](const QString &path) {
        const auto bad = refused.constFind(path);
        if (bad == refused.constEnd())
            return false;
        Failure why;
        const auto now = regularFile(QFile::encodeName(path), &why);
        return now ? bad->first == now->first && bad->second == now->second : bad->first < 0;
    };
    const QDir root(folder);
    const QStringList devices = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    const QFileInfo ownInfo(root.filePath(QString::fromStdString(ownDevice)));
    out.ownListed = !ownInfo.exists() || (ownInfo.isDir() && ownInfo.isReadable() && ownInfo.isExecutable());
    const std::set<std::int64_t> &ownHeld = heldOf(ownDevice);
    std::set<std::int64_t> ownPresent;
    if (ownInfo.isDir()) {
        const QDir own(ownInfo.filePath());
        for (const QString &fileName : own.entryList(QDir::Files | QDir::System, QDir::Name)) {
            const auto sequence = MirrorChangeFile::sequenceOf(fileName);
            if (!sequence)
                continue;
            const QString path = own.filePath(fileName);
            ownPresent.insert(*sequence);
            if (!ownHeld.count(*sequence)) {
                // Written by this device but not remembered by the store (a store put back from an
                // older copy, or made anew): read back like another device's.
                if (!stillRefused(path))
                    out.candidates.push_back({path, {ownDevice, *sequence}});
            } else if (checkOwnFiles && !looksWhole(path)) {
                out.ownLost.push_back(*sequence);
            }
        }
    }
    if (out.ownListed) {
        for (std::int64_t sequence : ownHeld) {
            if (!ownPresent.count(sequence))
                out.ownLost.push_back(sequence);
        }
    }
    for (const QString &device : devices) {
        if (!MirrorChangeFile::isIdentity(device))
            continue;
        const QDir deviceFolder(root.filePath(device));
        const ReadFile ack = readBounded(deviceFolder.filePath(FolderMirror::acknowledgementFile),
            kMaxAcknowledgementSize, false);
        if (ack.content) {
            if (auto decoded = decodeAcknowledgement(*ack.content, device))
                out.acknowledgements[device.toStdString()] = std::move(*decoded);
        }
        if (device.toStdString() == ownDevice)
            continue;
        out.present[device.toStdString()];
        out.deviceFolders << deviceFolder.path();
        const std::set<std::int64_t> &taken = heldOf(device.toStdString());
        for (const QString &fileName : deviceFolder.entryList(QDir::Files | QDir::System, QDir::Name)) {
            const auto sequence = MirrorChangeFile::sequenceOf(fileName);
            if (!sequence)
                continue; // a sync tool's temporary file, or something else
            out.present[device.toStdString()].insert(*sequence);
            if (taken.count(*sequence))
                continue;
            const QString path = deviceFolder.filePath(fileName);
            if (stillRefused(path))
                continue;
            out.candidates.push_back({path, {device.toStdString(), *sequence}});
        }
    }
    return out;
}

} // namespace mirror

Result<ModelContainer *> FolderMirror::storeAside()
{
    if (!m_storeAside) {
        auto opened = ModelContainer::open(m_storePath);
        if (!opened)
            return unexpected(opened.error());
        m_storeAside = std::make_unique<ModelContainer>(std::move(*opened));
    } else if (auto here = m_storeAside->checkInPlace(); !here) {
        return unexpected(here.error());
    }
    return m_storeAside.get();
}

namespace {

// What the store holds of the record `identity` that `changes` change.
Result<FolderMirror::Held> heldOf(
    MirrorHistory &history, MessageStore &store, const MirrorHistory::Identity &identity, const Latest &changes)
{
    FolderMirror::Held held;
    auto record = history.record(identity);
    if (!record)
        return unexpected(record.error());
    held.record = std::move(*record);
    if (held.record) {
        if (held.record->fields) {
            auto rows = store.fetchRecords({held.record->pk});
            if (!rows)
                return unexpected(rows.error());
            if (!rows->empty())
                held.storedFields = MirrorFields {rows->front().sourceLibraryName, rows->front().category};
        }
        return held;
    }
    auto tombstone = history.tombstone(identity);
    if (!tombstone)
        return unexpected(tombstone.error());
    held.tombstone = std::move(*tombstone);
    if (held.tombstone)
        return held;
    auto waiting = history.waiting(identity);
    if (!waiting)
        return unexpected(waiting.error());
    held.waiting = std::move(*waiting);
    if (changes.whole && changes.whole->message) {
        const PersistedEmailMessage &message = *changes.whole->message;
        auto candidate = history.unsharedRecord(message.id, message.sourceLibraryID);
        if (!candidate)
            return unexpected(candidate.error());
        if (*candidate) {
            auto candidateRecord = history.recordOf(**candidate);
            if (!candidateRecord)
                return unexpected(candidateRecord.error());
            held.candidate = std::move(*candidateRecord);
            auto digest = store.storedDigest(**candidate);
            if (!digest)
                return unexpected(digest.error());
            held.candidateSame = *digest && **digest == MessageStore::recordDigest(message);
        }
    }
    return held;
}

// Writes one step into the store, inside the caller's transaction.
Result<void> write(MirrorHistory &history, MessageStore &store, FolderMirror::Step &step)
{
    using Step = FolderMirror::Step;
    switch (step.kind) {
    case Step::None:
        return {};
    case Step::Insert: {
        auto key = store.insertRecord(*step.message);
        if (!key)
            return unexpected(key.error());
        step.record.pk = *key;
        break;
    }
    case Step::Replace: {
        auto replaced = store.replaceRecord(step.pk, *step.message);
        if (!replaced)
            return unexpected(replaced.error());
        if (!*replaced)
            return failure("A record taken in is no longer in the store.");
        break;
    }
    case Step::Note:
        break;
    case Step::Fields: {
        auto digest = store.updateRecordFields(step.pk, step.fields->sourceLibraryName, step.fields->category);
        if (!digest)
            return unexpected(digest.error());
        break;
    }
    case Step::Delete:
        if (auto r = store.deleteRecord(step.pk); !r)
            return r;
        if (auto r = history.removeRecord(step.pk); !r)
            return r;
        [[fallthrough]];
    case Step::Tombstone:
        if (auto r = history.putTombstone(step.identity, step.change); !r)
            return r;
        break;
    case Step::Wait:
        return history.putWaiting(step.identity, {step.change, *step.fields});
    }
    if (step.kind == Step::Insert || step.kind == Step::Replace || step.kind == Step::Note
        || step.kind == Step::Fields) {
        if (auto r = history.putRecord(step.record); !r)
            return r;
    }
    if (step.clearsTombstone) {
        if (auto r = history.removeTombstone(step.identity); !r)
            return r;
    }
    if (step.clearsWaiting) {
        if (auto r = history.removeWaiting(step.identity); !r)
            return r;
    }
    return {};
}

} // namespace

Result<void> FolderMirror::applyFile(const MirrorChangeFile &file)
{
    auto aside = storeAside();
    if (!aside)
        return unexpected(aside.error());
    sql::Database &db = (*aside)->database();
    MessageStore store(**aside);
    MirrorHistory history(db);
    // Weighed and written in one transaction of the store, which holds the write lock from its
    // start: a change the window makes to one of these records lands before (and is weighed) or
    // after (and is later).
    sql::Transaction tx(db);
    if (auto r = tx.begin(); !r)
        return r;
    std::int64_t latest = 0;
    for (const MirrorChange &change : file.changes)
        latest = std::max(latest, change.version);
    const std::map<std::string, Latest> changes = latestChanges(file);
    for (const auto &[text, latestOfRecord] : changes) {
        const auto identity = MirrorHistory::parse(text);
        if (!identity)
            continue; // the file's check refuses such a file before it comes here
        auto held = heldOf(history, store, *identity, latestOfRecord);
        if (!held)
            return unexpected(held.error());
        Step step = decide(*identity, latestOfRecord, file.device, file.sequence, *held);
        if (auto r = write(history, store, step); !r)
            return r;
    }
    if (auto r = history.observe(latest); !r)
        return r;
    if (auto r = history.noteFile(file.device, file.sequence, std::int64_t(changes.size())); !r)
        return r;
    if (interrupted(ApplyStep::StoreWritten))
        return failure("interrupted");
    if (auto r = tx.commit(); !r)
        return r;
    m_changedSinceUpkeep = true;
    if (interrupted(ApplyStep::StoreCommitted))
        return failure("interrupted");
    return {};
}

Result<void> FolderMirror::resendLostFiles(const std::vector<std::int64_t> &sequences)
{
    auto aside = storeAside();
    if (!aside)
        return unexpected(aside.error());
    MirrorHistory history((*aside)->database());
    {
        sql::Transaction tx((*aside)->database());
        if (auto r = tx.begin(); !r)
            return r;
        if (auto r = history.resend(sequences); !r)
            return r;
        for (std::int64_t sequence : sequences) {
            if (auto r = history.forgetFile(m_device, sequence); !r)
                return r;
        }
        if (auto r = tx.commit(); !r)
            return r;
    }
    // A damaged file goes once what it held is to be sent again.
    const QDir own(QDir(m_folder).filePath(deviceID()));
    for (std::int64_t sequence : sequences)
        QFile::remove(own.filePath(MirrorChangeFile::fileName(sequence)));
    m_changedSinceUpkeep = true;
    return {};
}

bool FolderMirror::interrupted(ApplyStep step)
{
    if (!m_interruption || !m_interruption(step))
        return false;
    m_halted = true;
    return true;
}

void FolderMirror::interruptApplyForTesting(std::function<bool(ApplyStep)> interruption)
{
    m_interruption = std::move(interruption);
}

} // namespace tavrin
