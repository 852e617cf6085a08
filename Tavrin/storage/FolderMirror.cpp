#include "storage/FolderMirror.h"

#include "platform/FutureWatch.h"

#include "foundation/Log.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <type_traits>

namespace tavrin {

namespace {

// A change file is refused unread beyond this size; the writer stays far below it.
constexpr qint64 kMaxFileSize = qint64(1) << 30;
// A change file holds at most this many changes and, roughly, this many bytes of records.
constexpr std::size_t kMaxChangesPerFile = 500;
constexpr std::size_t kMaxBytesPerFile = std::size_t(32) << 20;
// Compaction joins this many files of fewer changes than kSmallFile into one.
constexpr std::size_t kSmallFilesJoined = 16;
// Compaction moves at most this many files' worth of current records in one step.
constexpr std::size_t kFilesMovedTogether = 4;
constexpr std::int64_t kSmallFile = 64;

const log::Logger &logger()
{
    static const log::Logger instance(std::string(log::kSubsystem), "iCloudSync");
    return instance;
}

QString folderText(const QString &path)
{
    return QStringLiteral("“%1”").arg(QDir::toNativeSeparators(path));
}

constexpr QFileDevice::Permissions kOwnerOnlyFolder
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Makes (or makes private) this device's folder in the sync folder.
bool ensureOwnFolder(const QDir &root, const QString &name)
{
    if (!root.exists(name))
        return root.mkdir(name, kOwnerOnlyFolder);
    return QFile::setPermissions(root.filePath(name), kOwnerOnlyFolder);
}

// Writes a file whole (never half) and owner-only; an error text when it cannot.
std::optional<QString> writePrivateFile(const QString &path, const QByteArray &content)
{
    QSaveFile save(path);
    if (!save.open(QIODevice::WriteOnly) || !save.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || save.write(content) != content.size() || !save.commit())
        return save.errorString();
    return std::nullopt;
}

// The digest of a record without the library name and category: what a partial change keeps.
std::string restDigest(const PersistedEmailMessage &m)
{
    PersistedEmailMessage rest;
    rest.id = m.id;
    rest.sourceLibraryID = m.sourceLibraryID;
    rest.subject = m.subject;
    rest.fromName = m.fromName;
    rest.fromAddress = m.fromAddress;
    rest.date = m.date;
    rest.snippet = m.snippet;
    rest.labelsData = m.labelsData;
    rest.conversationID = m.conversationID;
    rest.inReplyTo = m.inReplyTo;
    return MessageStore::recordDigest(rest);
}

// True when the change (version, writer) is later than (otherVersion, otherWriter): the higher
// version, then the higher device id.
bool later(std::int64_t version, const std::string &writer, std::int64_t otherVersion, const std::string &otherWriter)
{
    return std::tie(version, writer) > std::tie(otherVersion, otherWriter);
}

// Roughly the size a record takes in a change file.
std::size_t approximateSize(const MirrorChange &change)
{
    std::size_t size = 256;
    if (change.fields)
        size += change.fields->sourceLibraryName.size() + (change.fields->category ? change.fields->category->size() : 0);
    if (const auto &m = change.message) {
        size += m->subject.size() + m->snippet.size() + m->toData.size() + m->ccData.size() + m->labelsData.size()
            + m->referencesData.size();
        size += m->plainBody ? m->plainBody->size() : 0;
        size += m->htmlBody ? m->htmlBody->size() : 0;
        for (const PersistedEmailAttachment &a : m->attachments)
            size += a.data.size() * 4 / 3 + a.fileName.size() + 128;
    }
    return size;
}

} // namespace

// A change file of another device not yet taken in.
struct FolderMirror::Candidate {
    QString path;
    FolderMirrorState::FileKey key;
    bool recovering = false; // an earlier apply of it may have been cut short
};

struct FolderMirror::ScanResult {
    std::optional<QString> folderError;
    std::optional<QString> bookkeepingError; // the import's, before the folder was looked at
    std::optional<QString> takeOverError; // noting this device's files of an earlier version failed
    std::vector<Candidate> candidates;
    QStringList deviceFolders;
    std::vector<std::int64_t> ownDamaged; // this device's change files that no longer check out
    // What this device's readable change files hold: sequence -> (record, version) of each change.
    std::map<std::int64_t, std::vector<std::pair<std::string, std::int64_t>>> ownChanges;
    std::map<std::string, std::set<std::int64_t>> present;
    std::map<std::string, Acknowledgement> acknowledgements;
};

struct FolderMirror::ReadResult {
    std::optional<MirrorChangeFile> file;
    QString reason; // why it was refused
    bool newer = false; // of a later format
    qint64 size = 0;
    QDateTime modified;
};

struct FolderMirror::ExportItem {
    std::int64_t storeKey = 0;
    std::int64_t stamp = 0;
    MirrorChange change;
    std::string digest; // of the stored record sent, whole or in part
};

struct FolderMirror::WriteResult {
    std::size_t written = 0; // the first this many items are in files now
    std::vector<std::int64_t> sequences; // the file of each of them
    std::vector<std::pair<std::int64_t, std::int64_t>> files; // sequence, records it holds changes of
    std::int64_t nextSequence = 1;
    std::optional<QString> error;
};

// A change file of another device read and, when it checked out, applied.
struct FolderMirror::Taken {
    bool checkedOut = false;
    ReadResult read; // without the file
    Result<void> applied;
};

// What the end of an import did: the failures to report, in their order, and the acknowledgement
// published.
struct FolderMirror::Upkeep {
    std::vector<std::pair<CloudMirrorEvent::Type, QString>> failures;
    std::optional<Acknowledgement> published;
};

// What a send did; the failure to report, if any.
struct FolderMirror::Sent {
    std::optional<QString> error;
};

template<typename Work, typename Then> void FolderMirror::onWorker(Work work, Then then)
{
    using Out = std::invoke_result_t<Work &>;
    auto job = QtConcurrent::run(&m_worker, [this, work = std::move(work)]() mutable -> Out {
        if (m_halted) { // stopped: nothing more is read or written (and nobody looks at this)
            if constexpr (std::is_default_constructible_v<Out>)
                return Out {};
            else
                return Out(failure("stopped"));
        }
        return work();
    });
    whenFinished(job, this, [this, then = std::move(then)](Out out) mutable {
        if (!m_halted)
            then(std::move(out));
    });
}

Result<ModelContainer *> FolderMirror::storeAside()
{
    if (!m_storeAside) {
        auto opened = ModelContainer::open(m_storePath);
        if (!opened)
            return unexpected(opened.error());
        m_storeAside = std::make_unique<ModelContainer>(std::move(*opened));
    }
    return m_storeAside.get();
}

QString FolderMirror::configuredFolder(const SettingsStore &settings)
{
    const QString variable = qEnvironmentVariable(folderVariable);
    if (!variable.isEmpty())
        return variable;
    return settings.stringValue(folderSettingKey);
}

QString FolderMirror::statePath(const QString &storePath)
{
    return QFileInfo(storePath).absoluteDir().filePath(QStringLiteral("folder-mirror.db"));
}

Result<std::unique_ptr<FolderMirror>> FolderMirror::open(
    NotificationHub &hub, const QString &folder, const QString &statePath)
{
    const QString stateFolder = QFileInfo(statePath).absolutePath();
    if (!QFileInfo(stateFolder).isDir() && !Paths::ensurePrivateFolder(stateFolder))
        return failure("Cannot create the folder " + stateFolder.toStdString() + ".");
    auto state = FolderMirrorState::open(statePath);
    if (!state)
        return unexpected(state.error());
    return std::unique_ptr<FolderMirror>(new FolderMirror(hub, folder, std::move(*state)));
}

FolderMirror::FolderMirror(NotificationHub &hub, QString folder, FolderMirrorState state)
    : CloudMirror(hub)
    , m_folder(QDir::cleanPath(folder))
    , m_state(std::move(state))
{
    m_watchDelay.setSingleShot(true);
    m_watchDelay.setInterval(500);
    connect(&m_watchDelay, &QTimer::timeout, this, &FolderMirror::checkNow);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_watchDelay.start(); });
    m_exportDelay.setSingleShot(true);
    m_exportDelay.setInterval(exportDelay);
    connect(&m_exportDelay, &QTimer::timeout, this, [this] {
        m_wantExport = true;
        pump();
    });
    m_periodicCheck.setInterval(std::chrono::milliseconds(checkInterval));
    connect(&m_periodicCheck, &QTimer::timeout, this, &FolderMirror::checkNow);
    m_worker.setMaxThreadCount(1);
}

FolderMirror::~FolderMirror()
{
    if (m_store)
        m_store->setChangeObserver({});
    // Jobs not begun are dropped (each leaves the bookkeeping and the store whole, as a process
    // that ends there would); the one running ends (a send at its next file) before its state and
    // connection go.
    m_closing = true;
    m_worker.clear();
    m_worker.waitForDone();
}

void FolderMirror::attach(ModelContainer &store)
{
    m_store = &store;
    m_storePath = store.path();
    store.setChangeObserver([this](const std::vector<std::int64_t> &keys) { storeChanged(keys); });
}

void FolderMirror::start()
{
    // Queued, so that observers registered right after the store opened see the setup.
    m_wantSetup = true;
    m_periodicCheck.start();
    schedulePump();
}

void FolderMirror::checkNow()
{
    if (m_setUp) {
        // The send finds out on the worker whether anything waits.
        m_wantImport = true;
        m_wantExport = true;
    } else {
        m_wantSetup = true;
    }
    pump();
}

bool FolderMirror::isBusy() const
{
    if (m_halted)
        return false;
    return m_exportDelay.isActive() || m_busy || m_pumpScheduled || m_wantSetup || m_wantImport || m_wantExport;
}

void FolderMirror::schedulePump()
{
    if (m_pumpScheduled)
        return;
    m_pumpScheduled = true;
    QMetaObject::invokeMethod(this, &FolderMirror::pump, Qt::QueuedConnection);
}

void FolderMirror::pump()
{
    m_pumpScheduled = false;
    if (m_busy || !m_store || m_halted)
        return;
    if (!m_setUp && (m_wantImport || m_wantExport)) {
        // Nothing moves before the folder is usable; a change waits in the bookkeeping.
        m_wantImport = m_wantExport = m_importForced = false;
        m_wantSetup = true;
    }
    if (m_wantSetup) {
        m_wantSetup = false;
        runSetup();
    } else if (m_wantImport) {
        const bool forced = std::exchange(m_importForced, false);
        m_wantImport = false;
        runImport(forced);
    } else if (m_wantExport) {
        m_wantExport = false;
        runExport();
    } else {
        emit settled();
    }
}

QString FolderMirror::folderProblem() const
{
    if (m_folder.isEmpty() || !QDir::isAbsolutePath(m_folder))
        return QStringLiteral("The sync folder %1 is not an absolute path.").arg(folderText(m_folder));
    const QFileInfo info(m_folder);
    if (!info.exists())
        return QStringLiteral("The sync folder %1 is missing.").arg(folderText(m_folder));
    if (!info.isDir())
        return QStringLiteral("The sync folder %1 is not a folder.").arg(folderText(m_folder));
    if (!info.isReadable() || !info.isExecutable())
        return QStringLiteral("The sync folder %1 cannot be read.").arg(folderText(m_folder));
    const QFileInfo own(QDir(m_folder).filePath(deviceID()));
    if (own.exists() ? !(own.isDir() && own.isWritable()) : !info.isWritable())
        return QStringLiteral("The sync folder %1 cannot be written.").arg(folderText(m_folder));
    return {};
}

void FolderMirror::reportRunning(CloudMirrorEvent::Type type)
{
    m_lastFailure.reset();
    report({type, std::nullopt, std::nullopt});
}

void FolderMirror::reportEnded(CloudMirrorEvent::Type type)
{
    m_lastFailure.reset();
    report({type, QDateTime::currentDateTimeUtc(), std::nullopt});
}

void FolderMirror::reportFailure(CloudMirrorEvent::Type type, const QString &description)
{
    if (m_lastFailure && m_lastFailure->first == type && m_lastFailure->second == description)
        return;
    m_lastFailure = std::pair(type, description);
    report({type, QDateTime::currentDateTimeUtc(), description});
}

// ---- setup ----

void FolderMirror::runSetup()
{
    using Type = CloudMirrorEvent::Type;
    m_setUp = false;
    if (const QString problem = folderProblem(); !problem.isEmpty()) {
        reportFailure(Type::Setup, problem);
        schedulePump();
        return;
    }
    reportRunning(Type::Setup);
    QDir root(m_folder);
    if (!ensureOwnFolder(root, deviceID())) {
        reportFailure(
            Type::Setup, QStringLiteral("The folder %1 cannot be made.").arg(folderText(root.filePath(deviceID()))));
        schedulePump();
        return;
    }
    m_busy = true;
    onWorker([this] { return reconcile(); }, [this](Result<void> reconciled) {
        m_busy = false;
        if (!reconciled) {
            reportFailure(CloudMirrorEvent::Type::Setup, QString::fromStdString(reconciled.error().message));
            schedulePump();
            return;
        }
        m_setUp = true;
        reportEnded(CloudMirrorEvent::Type::Setup);
        m_wantImport = m_importForced = true;
        m_wantExport = true;
        schedulePump();
    });
}

// Notes as changed every record whose stored form differs from what was last sent or taken in:
// records made, changed or deleted while nothing mirrored them, and all of them for a new folder.
Result<void> FolderMirror::reconcile()
{
    auto store = storeAside();
    if (!store)
        return unexpected(store.error());
    if (auto r = recoverInterruptedApply(); !r)
        return r;
    auto digests = MessageStore(**store).recordDigests();
    if (!digests)
        return unexpected(digests.error());
    auto live = m_state.liveRecords();
    if (!live)
        return unexpected(live.error());
    auto folder = m_state.folder();
    if (!folder)
        return unexpected(folder.error());
    const bool newFolder = *folder != m_folder.toStdString();

    std::map<std::int64_t, const std::string *> known; // store key -> digest last sent or taken in
    for (const FolderMirrorState::Record &r : *live)
        known.emplace(*r.storeKey, &r.digest);
    std::vector<std::int64_t> changed;
    for (const auto &[key, digest] : *digests) {
        const auto found = known.find(key);
        if (newFolder || found == known.end() || *found->second != digest)
            changed.push_back(key);
        if (found != known.end())
            known.erase(found);
    }
    for (const auto &[key, digest] : known)
        changed.push_back(key); // deleted meanwhile

    sql::Transaction tx(m_state.database());
    if (auto r = tx.begin(); !r)
        return r;
    if (auto r = m_state.markPending(changed); !r)
        return r;
    if (newFolder) {
        if (auto r = m_state.setFolder(m_folder.toStdString()); !r)
            return r;
    }
    return tx.commit();
}

void FolderMirror::storeChanged(const std::vector<std::int64_t> &keys)
{
    if (m_halted)
        return;
    // Noted before any later job of the mirror runs: an apply queued after it sees the records as
    // changed here.
    onWorker([this, keys] { return m_state.markPending(keys); }, [this](Result<void> marked) {
        if (!marked)
            reportFailure(CloudMirrorEvent::Type::Export, QString::fromStdString(marked.error().message));
    });
    // Changes that come one after another (a categorisation, a rename) go out together; a change
    // that fills a file on its own goes at once.
    if (keys.size() >= kMaxChangesPerFile) {
        m_exportDelay.stop();
        m_wantExport = true;
        schedulePump();
    } else if (!m_exportDelay.isActive()) {
        m_exportDelay.start();
    }
}

void FolderMirror::watch(const QStringList &deviceFolders)
{
    QStringList wanted = deviceFolders;
    wanted << m_folder;
    const QStringList watched = m_watcher.directories();
    for (const QString &path : watched) {
        if (!wanted.contains(path))
            m_watcher.removePath(path);
    }
    for (const QString &path : std::as_const(wanted)) {
        if (!watched.contains(path))
            m_watcher.addPath(path);
    }
}

// ---- import ----

namespace {

FolderMirror::ScanResult scanFolder(const QString &folder, const std::string &ownDevice,
    const std::map<FolderMirrorState::FileKey, FolderMirrorState::FileState> &imported,
    const QHash<QString, std::pair<qint64, QDateTime>> &refused, bool checkOwnFiles);

} // namespace

void FolderMirror::runImport(bool forced)
{
    m_busy = true;
    if (forced)
        reportRunning(CloudMirrorEvent::Type::Import);
    QHash<QString, std::pair<qint64, QDateTime>> refused;
    for (auto it = m_refusedFiles.cbegin(); it != m_refusedFiles.cend(); ++it)
        refused.insert(it.key(), {it->size, it->modified});
    // This device's own files are read through once per start: one damaged since is written again.
    const bool checkOwn = !std::exchange(m_ownFilesChecked, true);
    onWorker(
        [this, refused = std::move(refused), checkOwn] {
            auto imported = m_state.importedFiles();
            if (!imported) {
                ScanResult out;
                out.bookkeepingError = QString::fromStdString(imported.error().message);
                return out;
            }
            ScanResult scan = scanFolder(m_folder, m_state.device(), *imported, refused, checkOwn);
            // Files of this device that an earlier version wrote are noted before anything else.
            if (!scan.folderError && !scan.ownChanges.empty()) {
                if (auto r = takeOverOwnFiles(scan.ownChanges); !r)
                    scan.takeOverError = QString::fromStdString(r.error().message);
            }
            return scan;
        },
        [this, forced, checkOwn](ScanResult scan) {
            if (scan.bookkeepingError) {
                m_busy = false;
                m_ownFilesChecked = m_ownFilesChecked && !checkOwn; // they were not read
                reportFailure(CloudMirrorEvent::Type::Import, *scan.bookkeepingError);
                schedulePump();
                return;
            }
            finishScan(forced, std::move(scan));
        });
}

void FolderMirror::finishScan(bool forced, ScanResult scan)
{
    using Type = CloudMirrorEvent::Type;
    if (scan.folderError) {
        // The folder went away: setup runs again at the next check.
        m_setUp = false;
        m_busy = false;
        reportFailure(Type::Import, *scan.folderError);
        schedulePump();
        return;
    }
    watch(scan.deviceFolders);
    m_present = std::move(scan.present);
    m_acknowledgements = std::move(scan.acknowledgements);
    // A refused file that is gone (written again, or removed by its device) no longer counts.
    for (auto it = m_refusedFiles.begin(); it != m_refusedFiles.end();) {
        if (QFileInfo::exists(it.key()))
            ++it;
        else
            it = m_refusedFiles.erase(it);
    }
    auto takeIn = [this, forced, candidates = std::move(scan.candidates)]() mutable {
        if (candidates.empty() && !forced) {
            finishImport(false);
            return;
        }
        if (!forced)
            reportRunning(CloudMirrorEvent::Type::Import);
        m_importQueue = std::move(candidates);
        importNext();
    };
    if (scan.takeOverError)
        reportFailure(Type::Export, *scan.takeOverError);
    if (scan.ownDamaged.empty())
        takeIn();
    else
        rewriteOwnFiles(scan.ownDamaged, std::move(takeIn));
}

namespace {

FolderMirror::ReadResult readChangeFile(const QString &path, const FolderMirrorState::FileKey &key)
{
    FolderMirror::ReadResult out;
    const QFileInfo info(path);
    out.size = info.size();
    out.modified = info.lastModified();
    if (out.size > kMaxFileSize) {
        out.reason = QStringLiteral("it is too large");
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.reason = file.errorString();
        return out;
    }
    auto decoded = MirrorChangeFile::decode(file.readAll());
    if (!decoded) {
        out.reason = QString::fromStdString(decoded.error().message);
        out.newer = decoded.error().code == MirrorChangeFile::newerFormatCode;
        return out;
    }
    if (decoded->device != key.first || decoded->sequence != key.second) {
        out.reason = QStringLiteral("it does not belong where it lies");
        return out;
    }
    out.file = std::move(*decoded);
    return out;
}

} // namespace

std::optional<QString> FolderMirror::refusedFailure()
{
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(
        -std::chrono::duration_cast<std::chrono::seconds>(refusedGrace).count());
    QStringList paths = m_refusedFiles.keys();
    paths.sort();
    for (const QString &path : std::as_const(paths)) {
        const Refused &refused = m_refusedFiles[path];
        if (refused.modified.isValid() && refused.modified > settled)
            continue; // may still be on its way
        return QStringLiteral("The change file %1 cannot be read: %2").arg(folderText(path), refused.reason);
    }
    return std::nullopt;
}

void FolderMirror::finishImport(bool tookIn)
{
    onWorker(
        [this, tookIn, present = m_present, acknowledgements = m_acknowledgements] {
            Upkeep out;
            if (tookIn) {
                if (auto r = restoreFromSnapshots(present); !r)
                    out.failures.emplace_back(CloudMirrorEvent::Type::Import, QString::fromStdString(r.error().message));
            }
            publishAcknowledgement(present, acknowledgements, out);
            compact(present, acknowledgements, out);
            return out;
        },
        [this, tookIn](Upkeep out) {
            for (const auto &[type, description] : out.failures)
                reportFailure(type, description);
            if (out.published)
                m_acknowledgements[m_state.device()] = std::move(*out.published);
            m_busy = false;
            if (const auto failure = refusedFailure())
                reportFailure(CloudMirrorEvent::Type::Import, *failure);
            else if (tookIn || (m_lastFailure && m_lastFailure->first == CloudMirrorEvent::Type::Import))
                reportEnded(CloudMirrorEvent::Type::Import); // without new files: the file it failed on is gone
            schedulePump();
        });
}

void FolderMirror::importNext()
{
    if (m_importQueue.empty()) {
        finishImport(true);
        return;
    }
    Candidate next = std::move(m_importQueue.front());
    m_importQueue.erase(m_importQueue.begin());
    onWorker(
        [this, next] {
            Taken out;
            out.read = readChangeFile(next.path, next.key);
            if (out.read.file) {
                out.checkedOut = true;
                out.applied = applyFile(*out.read.file, next.recovering);
                out.read.file.reset();
            }
            return out;
        },
        [this, next](Taken taken) {
            if (!taken.checkedOut) {
                // Half synced or damaged: skipped, and read again once it has changed; the import
                // fails naming it once it has stayed so for a while.
                const ReadResult &read = taken.read;
                m_refusedFiles.insert(next.path, {read.size, read.modified, read.reason});
                logger().info("Archivo de cambios omitido: %s", {read.reason.toStdString()});
                importNext();
                return;
            }
            m_refusedFiles.remove(next.path);
            if (!taken.applied) {
                m_importQueue.clear();
                m_busy = false;
                reportFailure(CloudMirrorEvent::Type::Import, QString::fromStdString(taken.applied.error().message));
                schedulePump();
                return;
            }
            importNext();
        });
}

Result<void> FolderMirror::applyFile(const MirrorChangeFile &file, bool recovering, int attempt)
{
    using Record = FolderMirrorState::Record;
    using JournalEntry = FolderMirrorState::JournalEntry;
    using Kind = FolderMirrorState::JournalKind;
    const FolderMirrorState::FileKey fileKey {file.device, file.sequence};
    auto aside = storeAside();
    if (!aside)
        return unexpected(aside.error());
    ModelContainer &container = **aside;

    // The last writer wins, so of the changes a file holds for one record only the latest whole
    // change (or deletion) and the latest partial change count.
    struct Latest {
        const MirrorChange *whole = nullptr;
        const MirrorChange *partial = nullptr;
    };
    std::map<std::string, Latest> latestOf;
    std::int64_t latest = 0;
    for (const MirrorChange &change : file.changes) {
        latest = std::max(latest, change.version);
        Latest &slot = latestOf[change.record];
        const MirrorChange *&kept = change.fields ? slot.partial : slot.whole;
        if (!kept || kept->version <= change.version)
            kept = &change;
    }

    // What the file changes, decided against the bookkeeping before anything is written. A whole
    // record and a deletion are weighed against the record's last whole change, the fields of a
    // partial change (and those of a whole record) against the last change of those fields.
    struct Step {
        JournalEntry entry;
        std::optional<PersistedEmailMessage> message; // a whole record to store
        // The digest the stored record has while nothing changed it here since it was last sent or
        // taken in; none when that is not known or the change here is already noted.
        std::optional<std::string> unchanged;
    };
    std::vector<Step> steps;
    std::vector<Record> noted; // changes of the bookkeeping alone
    for (const auto &[identity, changes] : latestOf) {
        auto found = m_state.recordByIdentity(identity);
        if (!found)
            return unexpected(found.error());
        const std::optional<Record> &current = *found;
        Record next;
        if (current)
            next = *current;
        next.identity = identity;
        bool pending = false;
        if (current && current->storeKey) {
            auto isPending = m_state.isPending(*current->storeKey);
            if (!isPending)
                return unexpected(isPending.error());
            pending = *isPending;
        }
        bool note = false;
        std::optional<Kind> kind;
        std::optional<PersistedEmailMessage> message;

        if (const MirrorChange *whole = changes.whole) {
            if (current && whole->version == current->version && file.device == current->writer) {
                // The same change again (its writer compacted its files): the file that holds it now.
                note = note || current->sequence != file.sequence;
                next.sequence = file.sequence;
            } else if (current && !later(whole->version, file.device, current->version, current->writer)) {
                // older than what is here
            } else if (pending) {
                // A change made here and not sent yet is later than anything taken in. It goes out
                // whole, so that every device ends with the same record.
                note = note || next.restDigest.has_value();
                next.restDigest.reset();
            } else {
                next.version = whole->version;
                next.writer = file.device;
                next.sequence = file.sequence;
                if (whole->isDeletion()) {
                    kind = Kind::Deleted;
                    next.digest.clear();
                    next.restDigest.reset();
                    next.fields.reset();
                } else {
                    kind = Kind::Whole;
                    message = *whole->message;
                    // Fields changed later than this record (here, or by a partial change held until
                    // the record came) keep their values.
                    if (next.fields && later(next.fields->version, next.fields->writer, whole->version, file.device)) {
                        message->sourceLibraryName = next.libraryName;
                        message->category = next.category;
                    } else {
                        next.fields.reset();
                        next.libraryName = message->sourceLibraryName;
                        next.category = message->category;
                    }
                    next.restDigest = restDigest(*message);
                }
            }
        }

        if (const MirrorChange *partial = changes.partial) {
            const bool live = kind ? *kind == Kind::Whole : current && current->storeKey.has_value();
            const bool waiting = !live && next.version == 0; // the record has not come yet
            const bool same
                = next.fields && partial->version == next.fields->version && file.device == next.fields->writer;
            if (same) {
                note = note || next.fields->sequence != file.sequence;
                next.fields->sequence = file.sequence;
            } else if (!live && !waiting) {
                // Deleted: a deletion wins over changes of the fields.
            } else if (next.fields ? !later(partial->version, file.device, next.fields->version, next.fields->writer)
                                   : !later(partial->version, file.device, next.version, next.writer)) {
                // older than what is here
            } else if (live && !kind && pending) {
                // The change made here goes out later and wins.
            } else {
                next.fields = FolderMirrorState::Change {partial->version, file.device, file.sequence};
                next.libraryName = partial->fields->sourceLibraryName;
                next.category = partial->fields->category;
                if (message) {
                    message->sourceLibraryName = next.libraryName;
                    message->category = next.category;
                } else if (live) {
                    kind = Kind::Partial;
                } else {
                    note = true; // held until the record comes
                }
            }
        }

        if (kind) {
            JournalEntry entry;
            entry.record = next;
            entry.record.storeKey.reset();
            if (message)
                entry.record.digest = MessageStore::recordDigest(*message);
            entry.previousKey = current ? current->storeKey : std::nullopt;
            entry.kind = *kind;
            std::optional<std::string> unchanged;
            if (current && current->storeKey && !pending && !current->digest.empty())
                unchanged = current->digest;
            steps.push_back({std::move(entry), std::move(message), std::move(unchanged)});
        } else if (note) {
            noted.push_back(std::move(next));
        }
    }

    // The outcome goes into the bookkeeping first: should the process end after the store's
    // commit and before the bookkeeping's, the next open finds it (recoverInterruptedApply).
    {
        std::vector<JournalEntry> entries;
        entries.reserve(steps.size());
        for (const Step &step : steps)
            entries.push_back(step.entry);
        sql::Transaction tx(m_state.database());
        if (auto r = tx.begin(); !r)
            return r;
        if (auto r = m_state.setFileState(fileKey, FolderMirrorState::FileState::Applying); !r)
            return r;
        if (auto r = m_state.setJournal(fileKey, entries); !r)
            return r;
        if (auto r = tx.commit(); !r)
            return r;
    }
    if (interrupted(ApplyStep::JournalWritten))
        return failure("interrupted");

    MessageStore store(container);
    std::multimap<std::string, std::int64_t> unclaimed; // digest -> store key of records with no identity
    if (recovering) {
        auto found = unclaimedRecords();
        if (!found)
            return unexpected(found.error());
        unclaimed = std::move(*found);
    }

    std::vector<Record> applied;
    applied.reserve(steps.size());
    sql::Transaction tx(container.database());
    if (auto r = tx.begin(); !r)
        return r;
    // The window writes through connections of its own, so a record may have been renamed,
    // categorised or deleted here after the weighing above and before this transaction took the
    // write lock. Such a record no longer has the digest it was last sent or taken in with: it
    // counts as changed here (as the store's observer will say too), and the file is weighed again,
    // so that the later change made here is not overwritten.
    std::vector<std::int64_t> changedMeanwhile;
    for (const Step &step : steps) {
        if (!step.unchanged)
            continue;
        auto digest = store.storedDigest(*step.entry.previousKey);
        if (!digest)
            return unexpected(digest.error());
        if (!*digest || **digest != *step.unchanged)
            changedMeanwhile.push_back(*step.entry.previousKey);
    }
    if (!changedMeanwhile.empty()) {
        tx.rollback();
        if (auto r = m_state.markPending(changedMeanwhile); !r)
            return r;
        if (attempt >= 3)
            return failure("The store kept changing while a change file was taken in.");
        return applyFile(file, recovering, attempt + 1);
    }
    for (const Step &step : steps) {
        Record next = step.entry.record;
        const auto &previous = step.entry.previousKey;
        if (step.entry.kind == Kind::Deleted) {
            if (previous) {
                if (auto r = store.deleteRecord(*previous); !r)
                    return r;
            }
        } else if (step.entry.kind == Kind::Partial) {
            auto digest = store.updateRecordFields(*previous, next.libraryName, next.category);
            if (!digest)
                return unexpected(digest.error());
            if (*digest) {
                next.storeKey = previous;
                next.digest = **digest;
            }
        } else {
            const PersistedEmailMessage &message = *step.message;
            if (previous) {
                auto replaced = store.replaceRecord(*previous, message);
                if (!replaced)
                    return unexpected(replaced.error());
                if (*replaced)
                    next.storeKey = previous;
            }
            if (!next.storeKey && recovering) {
                if (auto found = unclaimed.find(next.digest); found != unclaimed.end()) {
                    auto replaced = store.replaceRecord(found->second, message);
                    if (!replaced)
                        return unexpected(replaced.error());
                    if (*replaced)
                        next.storeKey = found->second;
                    unclaimed.erase(found);
                }
            }
            if (!next.storeKey) {
                auto inserted = store.insertRecord(message);
                if (!inserted)
                    return unexpected(inserted.error());
                next.storeKey = *inserted;
            }
        }
        applied.push_back(std::move(next));
    }
    if (interrupted(ApplyStep::StoreWritten))
        return failure("interrupted");
    if (auto r = tx.commit(); !r)
        return r;
    if (interrupted(ApplyStep::StoreCommitted))
        return failure("interrupted");

    sql::Transaction bookkeeping(m_state.database());
    if (auto r = bookkeeping.begin(); !r)
        return r;
    for (const std::vector<Record> *records : {&applied, &noted}) {
        for (const Record &record : *records) {
            if (auto r = m_state.putRecord(record); !r)
                return r;
        }
    }
    m_state.observeVersion(latest);
    if (auto r = m_state.saveClock(); !r)
        return r;
    if (auto r = m_state.setFileState(fileKey, FolderMirrorState::FileState::Applied); !r)
        return r;
    if (auto r = m_state.setJournal(fileKey, {}); !r)
        return r;
    return bookkeeping.commit();
}

// Stored records that the bookkeeping gives no identity and that wait to be sent by nobody, by
// digest: what an apply cut short may have stored.
Result<std::multimap<std::string, std::int64_t>> FolderMirror::unclaimedRecords()
{
    auto store = storeAside();
    if (!store)
        return unexpected(store.error());
    auto digests = MessageStore(**store).recordDigests();
    if (!digests)
        return unexpected(digests.error());
    auto live = m_state.liveRecords();
    if (!live)
        return unexpected(live.error());
    auto pending = m_state.pending();
    if (!pending)
        return unexpected(pending.error());
    std::set<std::int64_t> claimed;
    for (const FolderMirrorState::Record &r : *live)
        claimed.insert(*r.storeKey);
    for (const auto &[key, stamp] : *pending)
        claimed.insert(key);
    std::multimap<std::string, std::int64_t> out;
    for (const auto &[key, digest] : *digests) {
        if (!claimed.count(key))
            out.emplace(digest, key);
    }
    return out;
}

// An apply whose journal is still there was cut short: the store holds either all of its changes
// or none. Each change the store holds is recorded as taken in, before reconcile could take it for
// an edit made here; the file counts as applied once all are, and is applied again otherwise
// (changes recorded here are then skipped as known).
Result<void> FolderMirror::recoverInterruptedApply()
{
    auto journal = m_state.journal();
    if (!journal)
        return unexpected(journal.error());
    auto &[file, entries] = *journal;
    if (!file)
        return {};
    auto store = storeAside();
    if (!store)
        return unexpected(store.error());
    auto digests = MessageStore(**store).recordDigests();
    if (!digests)
        return unexpected(digests.error());
    const std::map<std::int64_t, std::string> stored(digests->begin(), digests->end());
    auto unclaimed = unclaimedRecords();
    if (!unclaimed)
        return unexpected(unclaimed.error());
    // A partial change went in when the row holds its fields.
    using Kind = FolderMirrorState::JournalKind;
    std::vector<std::int64_t> partialKeys;
    for (const FolderMirrorState::JournalEntry &entry : entries) {
        if (entry.kind == Kind::Partial && entry.previousKey)
            partialKeys.push_back(*entry.previousKey);
    }
    auto partialRows = MessageStore(**store).fetchRecords(partialKeys);
    if (!partialRows)
        return unexpected(partialRows.error());
    std::map<std::int64_t, const PersistedEmailMessage *> rowOf;
    for (const PersistedEmailMessage &row : *partialRows)
        rowOf.emplace(row.storeKey, &row);

    sql::Transaction tx(m_state.database());
    if (auto r = tx.begin(); !r)
        return r;
    bool all = true;
    for (FolderMirrorState::JournalEntry &entry : entries) {
        FolderMirrorState::Record &record = entry.record;
        const auto previous = entry.previousKey ? stored.find(*entry.previousKey) : stored.end();
        if (entry.kind == Kind::Deleted) {
            if (previous != stored.end()) {
                all = false;
                continue;
            }
        } else if (entry.kind == Kind::Partial) {
            const auto row = entry.previousKey ? rowOf.find(*entry.previousKey) : rowOf.end();
            if (row == rowOf.end() || previous == stored.end() || row->second->sourceLibraryName != record.libraryName
                || row->second->category != record.category) {
                all = false;
                continue;
            }
            record.storeKey = previous->first;
            record.digest = previous->second;
        } else if (previous != stored.end() && previous->second == record.digest) {
            record.storeKey = previous->first;
        } else if (auto found = unclaimed->find(record.digest); found != unclaimed->end()) {
            record.storeKey = found->second;
            unclaimed->erase(found);
        } else {
            all = false;
            continue;
        }
        if (auto r = m_state.putRecord(record); !r)
            return r;
        m_state.observeVersion(record.version);
    }
    if (auto r = m_state.saveClock(); !r)
        return r;
    if (all) {
        if (auto r = m_state.setFileState(*file, FolderMirrorState::FileState::Applied); !r)
            return r;
    }
    if (auto r = m_state.setJournal(*file, {}); !r)
        return r;
    return tx.commit();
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

namespace {

FolderMirror::WriteResult writeChangeFiles(const QString &folder, const std::string &device, std::int64_t firstSequence,
    const std::vector<FolderMirror::ExportItem> &items, const std::atomic<bool> &stop);

} // namespace

// A change file of this device that no longer checks out is written again: the records whose
// last change it held go, with the same versions, into a file with a new number (another device
// may hold the old number as read), and the damaged one is removed.
void FolderMirror::rewriteOwnFiles(const std::vector<std::int64_t> &sequences, std::function<void()> then)
{
    onWorker(
        [this, sequences]() -> Result<void> {
            // A damaged file an earlier version wrote is not in the bookkeeping: what it held last
            // are the stored records of this device that no file it has read back holds.
            auto unplaced = m_state.unplacedRecords();
            if (!unplaced)
                return unexpected(unplaced.error());
            return moveOwnRecords(sequences, std::move(*unplaced));
        },
        [this, then = std::move(then)](Result<void> moved) {
            if (!moved)
                reportFailure(CloudMirrorEvent::Type::Export, QString::fromStdString(moved.error().message));
            then();
        });
}

// Writes the changes of records that are still the last ones and are in these files of this
// device into a new file, with the same versions, then removes the files.
Result<void> FolderMirror::moveOwnRecords(
    const std::vector<std::int64_t> &sequences, std::vector<FolderMirrorState::Record> records)
{
    const std::set<std::int64_t> moving(sequences.begin(), sequences.end());
    std::set<std::string> seen;
    for (const FolderMirrorState::Record &record : records)
        seen.insert(record.identity);
    for (std::int64_t sequence : sequences) {
        auto in = m_state.recordsInFile(sequence);
        if (!in)
            return unexpected(in.error());
        for (FolderMirrorState::Record &record : *in) {
            if (seen.insert(record.identity).second)
                records.push_back(std::move(record));
        }
    }
    if (records.empty())
        return removeOwnFiles(sequences); // nothing of it is current
    std::vector<std::int64_t> keys;
    for (const FolderMirrorState::Record &r : records) {
        if (r.storeKey)
            keys.push_back(*r.storeKey);
    }
    auto aside = storeAside();
    if (!aside)
        return unexpected(aside.error());
    auto stored = MessageStore(**aside).fetchRecords(keys);
    if (!stored)
        return unexpected(stored.error());
    std::map<std::int64_t, const PersistedEmailMessage *> byKey;
    for (const PersistedEmailMessage &m : *stored)
        byKey.emplace(m.storeKey, &m);
    const auto inMoved = [&](const std::optional<std::int64_t> &sequence) { return sequence && moving.count(*sequence); };
    // Each item: the record it belongs to and whether it is its change of the two fields.
    std::vector<ExportItem> items;
    std::vector<std::pair<std::size_t, bool>> itemOf;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const FolderMirrorState::Record &r = records[i];
        if (r.writer == m_state.device() && (inMoved(r.sequence) || !r.sequence)) {
            if (!r.storeKey) {
                items.push_back({0, 0, {r.identity, r.version, std::nullopt, std::nullopt}, {}});
                itemOf.emplace_back(i, false);
            } else if (const auto found = byKey.find(*r.storeKey); found != byKey.end()) {
                items.push_back({*r.storeKey, 0, {r.identity, r.version, *found->second, std::nullopt}, {}});
                itemOf.emplace_back(i, false);
            }
        }
        if (r.storeKey && r.fields && r.fields->writer == m_state.device() && inMoved(r.fields->sequence)) {
            items.push_back({*r.storeKey, 0,
                {r.identity, r.fields->version, std::nullopt, MirrorFields {r.libraryName, r.category}}, {}});
            itemOf.emplace_back(i, true);
        }
    }
    auto first = m_state.nextSequence();
    if (!first)
        return unexpected(first.error());
    const WriteResult written = writeChangeFiles(m_folder, m_state.device(), *first, items, m_closing);
    return finishMove(sequences, records, itemOf, written);
}

// Files of this device that an earlier version wrote are not in the bookkeeping: once read back,
// they are noted with the records whose last change they hold, and compacted like the others.
Result<void> FolderMirror::takeOverOwnFiles(
    const std::map<std::int64_t, std::vector<std::pair<std::string, std::int64_t>>> &changes)
{
    auto files = m_state.ownFiles();
    if (!files)
        return unexpected(files.error());
    std::set<std::int64_t> noted;
    for (const FolderMirrorState::OwnFile &file : *files)
        noted.insert(file.sequence);
    sql::Transaction tx(m_state.database());
    if (auto r = tx.begin(); !r)
        return r;
    for (const auto &[sequence, held] : changes) {
        if (noted.count(sequence))
            continue;
        std::set<std::string> records;
        for (const auto &[identity, version] : held) {
            records.insert(identity);
            auto record = m_state.recordByIdentity(identity);
            if (!record)
                return unexpected(record.error());
            if (*record && (*record)->writer == m_state.device() && (*record)->version == version
                && !(*record)->sequence) {
                (*record)->sequence = sequence;
                if (auto r = m_state.putRecord(**record); !r)
                    return r;
            }
        }
        if (auto r = m_state.noteOwnFile(sequence, std::int64_t(records.size())); !r)
            return r;
    }
    return tx.commit();
}

// Notes where the moved changes are now and removes the files they came from.
Result<void> FolderMirror::finishMove(const std::vector<std::int64_t> &sequences,
    std::vector<FolderMirrorState::Record> &records, const std::vector<std::pair<std::size_t, bool>> &itemOf,
    const WriteResult &written)
{
    std::set<std::size_t> changed;
    for (std::size_t i = 0; i < written.written; ++i) {
        FolderMirrorState::Record &record = records[itemOf[i].first];
        if (itemOf[i].second)
            record.fields->sequence = written.sequences[i];
        else
            record.sequence = written.sequences[i];
        changed.insert(itemOf[i].first);
    }
    sql::Transaction tx(m_state.database());
    if (auto r = tx.begin(); !r)
        return r;
    for (std::size_t i : changed) {
        if (auto r = m_state.putRecord(records[i]); !r)
            return r;
    }
    for (const auto &[sequence, changes] : written.files) {
        if (auto r = m_state.noteOwnFile(sequence, changes); !r)
            return r;
    }
    if (auto r = m_state.setNextSequence(written.nextSequence); !r)
        return r;
    if (written.error) {
        if (auto r = tx.commit(); !r)
            return r;
        return failure(written.error->toStdString());
    }
    if (auto r = tx.commit(); !r)
        return r;
    return removeOwnFiles(sequences);
}

// Forgets these files of this device, then removes them.
Result<void> FolderMirror::removeOwnFiles(const std::vector<std::int64_t> &sequences)
{
    if (sequences.empty())
        return {};
    sql::Transaction tx(m_state.database());
    if (auto r = tx.begin(); !r)
        return r;
    for (std::int64_t sequence : sequences) {
        if (auto r = m_state.forgetOwnFile(sequence); !r)
            return r;
    }
    if (auto r = tx.commit(); !r)
        return r;
    const QDir own(QDir(m_folder).filePath(deviceID()));
    for (std::int64_t sequence : sequences)
        QFile::remove(own.filePath(MirrorChangeFile::fileName(sequence)));
    return {};
}

// ---- acknowledgements and compaction ----

namespace {

QByteArray encodeAcknowledgement(const std::string &device, const FolderMirror::Acknowledgement &ack)
{
    QJsonObject read;
    for (const auto &[other, sequence] : ack.read)
        read.insert(QString::fromStdString(other), double(sequence));
    return QJsonDocument(QJsonObject {{QStringLiteral("device"), QString::fromStdString(device)},
                             {QStringLiteral("seen"), double(ack.seen)}, {QStringLiteral("read"), read}})
        .toJson(QJsonDocument::Compact);
}

std::optional<FolderMirror::Acknowledgement> decodeAcknowledgement(const QByteArray &content, const QString &device)
{
    const QJsonDocument document = QJsonDocument::fromJson(content);
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("device")).toString() != device
        || !root.value(QStringLiteral("seen")).isDouble() || !root.value(QStringLiteral("read")).isObject())
        return std::nullopt;
    FolderMirror::Acknowledgement ack;
    ack.seen = std::int64_t(root.value(QStringLiteral("seen")).toDouble());
    const QJsonObject read = root.value(QStringLiteral("read")).toObject();
    for (auto it = read.begin(); it != read.end(); ++it) {
        if (!MirrorChangeFile::isIdentity(it.key()) || !it.value().isDouble())
            return std::nullopt;
        ack.read[it.key().toStdString()] = std::int64_t(it.value().toDouble());
    }
    return ack;
}

} // namespace

// A device that was away while another compacted has missed files that no longer exist: the
// deletions in them among others. Once every present file of that device is read, a record that
// device wrote last and whose file is gone was deleted there (what it still holds is in its
// present files), and is deleted here too, without being sent.
Result<void> FolderMirror::restoreFromSnapshots(const std::map<std::string, std::set<std::int64_t>> &presentFiles)
{
    auto imported = m_state.importedFiles();
    if (!imported)
        return unexpected(imported.error());
    std::vector<FolderMirrorState::Record> gone;
    for (const auto &[device, present] : presentFiles) {
        if (present.empty())
            continue;
        const std::int64_t last = *present.rbegin();
        std::int64_t accounted = 0;
        bool allRead = true;
        for (auto it = imported->lower_bound({device, 1}); it != imported->end() && it->first.first == device; ++it) {
            if (it->first.second <= last && it->second == FolderMirrorState::FileState::Applied)
                ++accounted;
        }
        for (std::int64_t sequence : present) {
            const auto state = imported->find({device, sequence});
            if (state == imported->end() || state->second != FolderMirrorState::FileState::Applied) {
                allRead = false;
                break;
            }
        }
        // Sequences run from 1 without gaps: any not read and not present was missed.
        if (!allRead || accounted >= last)
            continue;
        auto records = m_state.storedRecordsOf(device);
        if (!records)
            return unexpected(records.error());
        for (const FolderMirrorState::Record &record : *records) {
            if (record.sequence && present.count(*record.sequence))
                continue;
            auto pending = m_state.isPending(*record.storeKey);
            if (!pending)
                return unexpected(pending.error());
            if (!*pending)
                gone.push_back(record);
        }
    }
    if (gone.empty())
        return {};
    auto aside = storeAside();
    if (!aside)
        return unexpected(aside.error());
    MessageStore store(**aside);
    sql::Transaction tx((*aside)->database());
    if (auto r = tx.begin(); !r)
        return r;
    for (const FolderMirrorState::Record &record : gone) {
        if (auto r = store.deleteRecord(*record.storeKey); !r)
            return r;
    }
    if (auto r = tx.commit(); !r)
        return r;
    sql::Transaction bookkeeping(m_state.database());
    if (auto r = bookkeeping.begin(); !r)
        return r;
    for (FolderMirrorState::Record record : gone) {
        record.storeKey.reset();
        record.digest.clear();
        record.sequence.reset();
        if (auto r = m_state.putRecord(record); !r)
            return r;
    }
    logger().info("Registros eliminados en otro dispositivo durante la ausencia: %s", {std::to_string(gone.size())});
    return bookkeeping.commit();
}

void FolderMirror::publishAcknowledgement(const std::map<std::string, std::set<std::int64_t>> &present,
    const std::map<std::string, Acknowledgement> &acknowledgements, Upkeep &out)
{
    auto imported = m_state.importedFiles();
    if (!imported)
        return;
    const Acknowledgement *previous = nullptr;
    if (const auto found = acknowledgements.find(m_state.device()); found != acknowledgements.end())
        previous = &found->second;
    Acknowledgement ack;
    for (const auto &[device, sequences] : present) {
        std::int64_t read = 0;
        if (previous) {
            if (const auto known = previous->read.find(device); known != previous->read.end())
                read = known->second;
        }
        // Up to the first file present and not taken in: every earlier one has been read.
        for (std::int64_t sequence : sequences) {
            const auto state = imported->find({device, sequence});
            if (state == imported->end() || state->second != FolderMirrorState::FileState::Applied)
                break;
            read = std::max(read, sequence);
        }
        ack.read[device] = read;
    }
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    constexpr std::int64_t day = 24 * 3600 * 1000;
    if (previous && previous->read == ack.read && now - previous->seen < day)
        return; // unchanged, and recent enough
    ack.seen = now;
    const QString path = QDir(QDir(m_folder).filePath(deviceID())).filePath(acknowledgementFile);
    if (const auto error = writePrivateFile(path, encodeAcknowledgement(m_state.device(), ack))) {
        out.failures.emplace_back(CloudMirrorEvent::Type::Import,
            QStringLiteral("The file %1 cannot be written: %2").arg(folderText(path), *error));
        return;
    }
    out.published = std::move(ack);
}

void FolderMirror::compact(const std::map<std::string, std::set<std::int64_t>> &present,
    const std::map<std::string, Acknowledgement> &acknowledgements, Upkeep &out)
{
    // How far every known device has read this one's files. A device that says nothing holds
    // everything back; one unseen for long holds nothing back.
    const std::int64_t staleBefore = QDateTime::currentMSecsSinceEpoch()
        - std::chrono::duration_cast<std::chrono::milliseconds>(staleAfter).count();
    std::int64_t readByAll = std::numeric_limits<std::int64_t>::max();
    for (const auto &[device, sequences] : present) {
        const auto ack = acknowledgements.find(device);
        if (ack == acknowledgements.end()) {
            readByAll = 0;
            break;
        }
        if (ack->second.seen < staleBefore)
            continue;
        const auto read = ack->second.read.find(m_state.device());
        readByAll = std::min(readByAll, read == ack->second.read.end() ? std::int64_t(0) : read->second);
    }
    auto files = m_state.ownFiles();
    if (!files)
        return;
    std::vector<std::int64_t> emptied;
    std::vector<std::int64_t> wasteful;
    for (const FolderMirrorState::OwnFile &file : *files) {
        if (file.sequence > readByAll)
            break;
        if (file.live == 0)
            emptied.push_back(file.sequence); // every change in it replaced, or a deletion all have
        else if (file.live < file.changes)
            wasteful.push_back(file.sequence);
    }
    // Several files with little left are joined; one alone is left as it is unless most of it is
    // gone.
    std::int64_t live = 0;
    std::int64_t changes = 0;
    for (const FolderMirrorState::OwnFile &file : *files) {
        if (std::find(wasteful.begin(), wasteful.end(), file.sequence) != wasteful.end()) {
            live += file.live;
            changes += file.changes;
        }
    }
    if (wasteful.size() == 1 && live * 2 > changes)
        wasteful.clear();
    // Many small files read by all (changes sent one burst at a time) are joined as well.
    std::vector<std::int64_t> small;
    for (const FolderMirrorState::OwnFile &file : *files) {
        if (file.sequence <= readByAll && file.live == file.changes && file.changes < kSmallFile)
            small.push_back(file.sequence);
    }
    if (small.size() >= kSmallFilesJoined)
        wasteful.insert(wasteful.end(), small.begin(), small.end());
    // Files with nothing current left go once the new one is written. The files are moved a few
    // files' worth of current records at a time, so that compacting a large store holds no more
    // than that while the new files still come out full.
    std::map<std::int64_t, std::int64_t> liveIn;
    for (const FolderMirrorState::OwnFile &file : *files)
        liveIn.emplace(file.sequence, file.live);
    for (std::size_t start = 0; start < wasteful.size() && !m_closing;) {
        std::size_t end = start;
        std::int64_t held = 0;
        while (end < wasteful.size() && (end == start || held + liveIn[wasteful[end]] <= std::int64_t(kFilesMovedTogether * kMaxChangesPerFile)))
            held += liveIn[wasteful[end++]];
        if (auto moved = moveOwnRecords({wasteful.begin() + std::ptrdiff_t(start), wasteful.begin() + std::ptrdiff_t(end)}, {});
            !moved) {
            out.failures.emplace_back(CloudMirrorEvent::Type::Export, QString::fromStdString(moved.error().message));
            return;
        }
        start = end;
    }
    if (auto r = removeOwnFiles(emptied); !r)
        out.failures.emplace_back(CloudMirrorEvent::Type::Export, QString::fromStdString(r.error().message));
}

// ---- export ----

void FolderMirror::runExport()
{
    m_busy = true;
    onWorker([this] { return m_state.pending(); },
        [this](Result<std::vector<std::pair<std::int64_t, std::int64_t>>> pending) {
            if (!pending || pending->empty()) {
                m_busy = false;
                if (!pending)
                    reportFailure(CloudMirrorEvent::Type::Export, QString::fromStdString(pending.error().message));
                schedulePump();
                return;
            }
            reportRunning(CloudMirrorEvent::Type::Export);
            onWorker([this, pending = std::move(*pending)] { return exportInPieces(pending); }, [this](Sent sent) {
                m_busy = false;
                if (sent.error)
                    reportFailure(CloudMirrorEvent::Type::Export, *sent.error);
                else
                    reportEnded(CloudMirrorEvent::Type::Export);
                schedulePump();
            });
        });
}

// Sends the records marked as changed one file's worth at a time, so that a first send of a large
// store holds a few hundred records in memory rather than every message with its attachments.
// Each piece is noted as sent before the next is read, so a send cut short (or stopped for a quit,
// which then waits for one piece at most) goes on from there.
FolderMirror::Sent FolderMirror::exportInPieces(const std::vector<std::pair<std::int64_t, std::int64_t>> &pending)
{
    for (std::size_t start = 0; start < pending.size(); start += kMaxChangesPerFile) {
        if (start > 0 && m_closing)
            return {QStringLiteral("The send was stopped.")};
        const std::size_t end = std::min(pending.size(), start + kMaxChangesPerFile);
        Sent sent = exportPending({pending.begin() + std::ptrdiff_t(start), pending.begin() + std::ptrdiff_t(end)});
        if (sent.error)
            return sent;
    }
    return {};
}

// Sends the records marked as changed (store key, stamp) in change files of this device.
FolderMirror::Sent FolderMirror::exportPending(const std::vector<std::pair<std::int64_t, std::int64_t>> &pending)
{
    auto fail = [](const Error &error) { return Sent {QString::fromStdString(error.message)}; };
    auto aside = storeAside();
    if (!aside)
        return fail(aside.error());
    std::vector<std::int64_t> keys;
    for (const auto &[key, stamp] : pending)
        keys.push_back(key);
    auto records = MessageStore(**aside).fetchRecords(keys);
    if (!records)
        return fail(records.error());
    std::map<std::int64_t, PersistedEmailMessage *> byKey;
    for (PersistedEmailMessage &record : *records)
        byKey.emplace(record.storeKey, &record);

    // Identities and versions are settled before any file is written, so that a send cut short
    // and made again names the same records, with later versions.
    std::vector<ExportItem> items;
    std::vector<std::pair<std::int64_t, std::int64_t>> nothingToSend;
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    {
        sql::Transaction tx(m_state.database());
        if (auto r = tx.begin(); !r)
            return fail(r.error());
        for (const auto &[key, stamp] : pending) {
            auto known = m_state.recordByKey(key);
            if (!known)
                return fail(known.error());
            const auto row = byKey.find(key);
            if (row != byKey.end()) {
                std::string identity = *known ? (*known)->identity : MirrorChangeFile::newIdentity();
                if (!*known) {
                    if (auto r = m_state.putRecord({identity, key, 0, m_state.device(), {}, {}, {}, {}, {}, {}}); !r)
                        return fail(r.error());
                }
                const PersistedEmailMessage &stored = *row->second;
                ExportItem item {key, stamp, {std::move(identity), m_state.nextVersion(now), std::nullopt, std::nullopt},
                    MessageStore::recordDigest(stored)};
                // When nothing but the library name and the category changed since the record was
                // last sent or taken in, those go alone.
                if (*known && (*known)->version > 0 && (*known)->restDigest == restDigest(stored))
                    item.change.fields = MirrorFields {stored.sourceLibraryName, stored.category};
                else
                    item.change.message = stored;
                items.push_back(std::move(item));
            } else if (*known && (*known)->version == 0) {
                // Deleted before it was ever sent: nobody else knows it.
                if (auto r = m_state.removeRecord((*known)->identity); !r)
                    return fail(r.error());
                nothingToSend.emplace_back(key, stamp);
            } else if (*known) {
                items.push_back(
                    {key, stamp, {(*known)->identity, m_state.nextVersion(now), std::nullopt, std::nullopt}, {}});
            } else {
                nothingToSend.emplace_back(key, stamp);
            }
        }
        if (auto r = m_state.saveClock(); !r)
            return fail(r.error());
        for (const auto &[key, stamp] : nothingToSend) {
            if (auto r = m_state.clearPending(key, stamp); !r)
                return fail(r.error());
        }
        if (auto r = tx.commit(); !r)
            return fail(r.error());
    }
    records->clear(); // the items hold what is sent
    auto sequence = m_state.nextSequence();
    if (!sequence)
        return fail(sequence.error());
    const WriteResult written = writeChangeFiles(m_folder, m_state.device(), *sequence, items, m_closing);

    // What went out is noted, and unmarked unless it changed again meanwhile.
    sql::Transaction tx(m_state.database());
    if (auto r = tx.begin(); !r)
        return fail(r.error());
    for (std::size_t i = 0; i < written.written && i < items.size(); ++i) {
        const ExportItem &item = items[i];
        const auto &message = item.change.message;
        FolderMirrorState::Record record {item.change.record, message ? std::optional(item.storeKey) : std::nullopt,
            item.change.version, m_state.device(), item.digest, written.sequences[i], {}, {}, {}, {}};
        if (const auto &fields = item.change.fields) {
            auto known = m_state.recordByIdentity(item.change.record);
            if (!known)
                return fail(known.error());
            if (!*known)
                continue;
            record = **known;
            record.digest = item.digest;
            record.fields = FolderMirrorState::Change {item.change.version, m_state.device(), written.sequences[i]};
            record.libraryName = fields->sourceLibraryName;
            record.category = fields->category;
        } else if (message) {
            record.restDigest = restDigest(*message);
            record.libraryName = message->sourceLibraryName;
            record.category = message->category;
        }
        if (auto r = m_state.putRecord(record); !r)
            return fail(r.error());
        if (auto r = m_state.clearPending(item.storeKey, item.stamp); !r)
            return fail(r.error());
    }
    for (const auto &[sequence, changes] : written.files) {
        if (auto r = m_state.noteOwnFile(sequence, changes); !r)
            return fail(r.error());
    }
    if (auto r = m_state.setNextSequence(written.nextSequence); !r)
        return fail(r.error());
    if (auto r = tx.commit(); !r)
        return fail(r.error());
    return Sent {written.error};
}

namespace {

FolderMirror::ScanResult scanFolder(const QString &folder, const std::string &ownDevice,
    const std::map<FolderMirrorState::FileKey, FolderMirrorState::FileState> &imported,
    const QHash<QString, std::pair<qint64, QDateTime>> &refused, bool checkOwnFiles)
{
    FolderMirror::ScanResult out;
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        out.folderError = info.exists() ? QStringLiteral("The sync folder %1 cannot be read.").arg(folderText(folder))
                                        : QStringLiteral("The sync folder %1 is missing.").arg(folderText(folder));
        return out;
    }
    const QDir root(folder);
    const QStringList devices = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (checkOwnFiles && devices.contains(QString::fromStdString(ownDevice))) {
        const QDir own(root.filePath(QString::fromStdString(ownDevice)));
        for (const QFileInfo &file : own.entryInfoList(QDir::Files, QDir::Name)) {
            const auto sequence = MirrorChangeFile::sequenceOf(file.fileName());
            if (!sequence)
                continue;
            const FolderMirror::ReadResult read = readChangeFile(file.filePath(), {ownDevice, *sequence});
            if (read.file) {
                auto &changes = out.ownChanges[*sequence];
                for (const MirrorChange &change : read.file->changes)
                    changes.emplace_back(change.record, change.version);
            } else if (!read.newer) {
                out.ownDamaged.push_back(*sequence);
            }
        }
    }
    for (const QString &device : devices) {
        if (!MirrorChangeFile::isIdentity(device))
            continue;
        const QDir deviceFolder(root.filePath(device));
        QFile ackFile(deviceFolder.filePath(FolderMirror::acknowledgementFile));
        if (ackFile.open(QIODevice::ReadOnly) && ackFile.size() < (qint64(1) << 24)) {
            if (auto ack = decodeAcknowledgement(ackFile.readAll(), device))
                out.acknowledgements[device.toStdString()] = std::move(*ack);
        }
        if (device.toStdString() == ownDevice)
            continue;
        out.present[device.toStdString()];
        out.deviceFolders << deviceFolder.path();
        const QFileInfoList files = deviceFolder.entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo &file : files) {
            const auto sequence = MirrorChangeFile::sequenceOf(file.fileName());
            if (!sequence)
                continue; // a sync tool's temporary file, or something else
            const FolderMirrorState::FileKey key {device.toStdString(), *sequence};
            out.present[key.first].insert(*sequence);
            const auto state = imported.find(key);
            if (state != imported.end() && state->second == FolderMirrorState::FileState::Applied)
                continue;
            const QString path = file.filePath();
            if (const auto bad = refused.constFind(path);
                bad != refused.constEnd() && bad->first == file.size() && bad->second == file.lastModified())
                continue; // still the file that did not check out
            out.candidates.push_back({path, key, state != imported.end()});
        }
    }
    return out;
}

// Stops between two files once `stop` is set; what was not written yet is written next time.
FolderMirror::WriteResult writeChangeFiles(const QString &folder, const std::string &device, std::int64_t firstSequence,
    const std::vector<FolderMirror::ExportItem> &items, const std::atomic<bool> &stop)
{
    FolderMirror::WriteResult out;
    const QDir own(QDir(folder).filePath(QString::fromStdString(device)));
    if (!QFileInfo(folder).isDir()) {
        out.nextSequence = firstSequence;
        out.error = QStringLiteral("The sync folder %1 is missing.").arg(folderText(folder));
        return out;
    }
    if (!own.exists() && !ensureOwnFolder(QDir(folder), QString::fromStdString(device))) {
        out.nextSequence = firstSequence;
        out.error = QStringLiteral("The folder %1 cannot be made.").arg(folderText(own.path()));
        return out;
    }
    // Never a number already used: another device may have taken that file in already.
    std::int64_t sequence = firstSequence;
    for (const QString &name : own.entryList(QDir::Files)) {
        if (const auto used = MirrorChangeFile::sequenceOf(name))
            sequence = std::max(sequence, *used + 1);
    }

    std::size_t start = 0;
    while (start < items.size()) {
        if (stop) {
            out.error = QStringLiteral("The send was stopped.");
            break;
        }
        MirrorChangeFile file {device, sequence, {}};
        std::size_t bytes = 0;
        std::size_t end = start;
        while (end < items.size() && file.changes.size() < kMaxChangesPerFile
            && (file.changes.empty() || bytes + approximateSize(items[end].change) <= kMaxBytesPerFile)) {
            bytes += approximateSize(items[end].change);
            file.changes.push_back(items[end].change);
            ++end;
        }
        const QString path = own.filePath(MirrorChangeFile::fileName(sequence));
        const auto encoded = file.encode();
        if (!encoded) {
            out.error = QString::fromStdString(encoded.error().message);
            break;
        }
        if (const auto error = writePrivateFile(path, *encoded)) {
            out.error = QStringLiteral("The change file %1 cannot be written: %2").arg(folderText(path), *error);
            break;
        }
        std::set<std::string_view> records; // a record counts once, whatever it holds of it
        for (const MirrorChange &change : file.changes)
            records.insert(change.record);
        out.files.emplace_back(sequence, std::int64_t(records.size()));
        out.written = end;
        out.sequences.resize(end, sequence);
        start = end;
        ++sequence;
    }
    out.nextSequence = sequence;
    return out;
}

} // namespace

} // namespace tavrin
