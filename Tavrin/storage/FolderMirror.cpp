#include "storage/FolderMirror.h"

#include "platform/FutureWatch.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"
#include "platform/Workers.h"
#include "storage/FolderMirrorParts.h"
#include "storage/ModelContainer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

namespace tavrin {

using namespace mirror;

namespace mirror {

const log::Logger &logger()
{
    static const log::Logger instance(std::string(log::kSubsystem), "iCloudSync");
    return instance;
}

std::string folderText(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdString();
}

Failure syncFolderMissing(const QString &folder)
{
    //% "The sync folder “%@” is missing."
    //: Sync failure: the configured sync folder is not there (its path)
    return Failure::of(QT_TRID_NOOP("sync_folder_missing"), {folderText(folder)});
}

Failure syncFolderUnreadable(const QString &folder)
{
    //% "The sync folder “%@” cannot be read."
    //: Sync failure: this device may not read the configured sync folder (its path)
    return Failure::of(QT_TRID_NOOP("sync_folder_unreadable"), {folderText(folder)});
}

Failure folderNotMade(const QString &folder)
{
    //% "The folder “%@” cannot be made."
    //: Sync failure: this device's folder inside the sync folder could not be created (its path)
    return Failure::of(QT_TRID_NOOP("sync_own_folder_not_made"), {folderText(folder)});
}

Failure fileNotWritten(const QString &path, int error)
{
    //% "The file “%@” cannot be written: %@"
    //: Sync failure: a file of this device in the sync folder could not be written (its path, then the system's reason)
    return Failure::of(QT_TRID_NOOP("sync_file_unwritable"), {folderText(path)}, error);
}

Failure sendStopped()
{
    //% "The send was stopped."
    //: Sync failure: sending this device's changes was cut short because the application is quitting
    return Failure::of(QT_TRID_NOOP("sync_send_stopped"));
}

constexpr QFileDevice::Permissions kOwnerOnlyFolder
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Makes (or makes private) this device's folder in the sync folder.
bool ensureOwnFolder(const QDir &root, const QString &name)
{
    if (!root.exists(name))
        return root.mkdir(name, kOwnerOnlyFolder);
    // Changed only when it has to be: the change is an event of the folder, which the watcher
    // takes for a reason to look again.
    const QString path = root.filePath(name);
    constexpr QFileDevice::Permissions modeBits = kOwnerOnlyFolder | QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (QFileInfo(path).permissions() & modeBits) == kOwnerOnlyFolder
        || QFile::setPermissions(path, kOwnerOnlyFolder);
}

// Writes a file whole (never half) and owner-only; the error number when it cannot. Written with
// the system's calls rather than QSaveFile, which (Qt 6.4) puts a file in place that a full disk
// cut short when the cut came at its final flush, and reports a short write as "Unknown error".
std::optional<int> writePrivateFile(const QString &path, const QByteArray &content)
{
    const QByteArray name = QFile::encodeName(path);
    // Not a change file's name: the other devices pass it over while it is being written.
    const QByteArray temporary = name + ".part-" + QByteArray::fromStdString(MirrorChangeFile::newIdentity());
    int error = 0;
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        error = errno;
    } else {
        const char *next = content.constData();
        qsizetype left = content.size();
        while (left > 0) {
            const ssize_t written = ::write(fd, next, std::size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                error = written < 0 ? errno : EIO;
                break;
            }
            next += written;
            left -= written;
        }
        if (error == 0 && ::fsync(fd) != 0)
            error = errno;
        if (::close(fd) != 0 && error == 0)
            error = errno;
        if (error == 0 && ::rename(temporary.constData(), name.constData()) != 0)
            error = errno;
        if (error != 0)
            ::unlink(temporary.constData());
    }
    if (error == 0)
        return std::nullopt;
    return error;
}

} // namespace mirror

template <typename Work, typename Then> void FolderMirror::onWorker(Work work, Then then)
{
    using Out = std::invoke_result_t<Work &>;
    auto job = runOnPool(&m_worker, Priority::Window, [this, work = std::move(work)]() mutable -> Out {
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
    connect(&m_exportDelay, &QTimer::timeout, this, [this] {
        m_gathered = 0;
        m_wantExport = true;
        pump();
    });
    m_periodicCheck.setInterval(std::chrono::milliseconds(checkInterval));
    connect(&m_periodicCheck, &QTimer::timeout, this, &FolderMirror::checkNow);
    m_worker.setMaxThreadCount(1);
    // The worker keeps its thread, which holds the bookkeeping's connection and the store's (a
    // pool's idle thread would otherwise end after a while and another take its place).
    m_worker.setExpiryTimeout(-1);
    if (const auto &aside = m_state.setAside()) {
        //% "The sync bookkeeping was damaged. It was set aside as “%@” and made anew; nothing was lost."
        //: Sync status note: the file beside the store that the sync keeps for itself could not be read and was rebuilt (the path of the damaged copy)
        m_notice = Failure::of(QT_TRID_NOOP("sync_bookkeeping_rebuilt"), {folderText(*aside)});
        logger().error("%s", {Translations::english(*m_notice)});
    }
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
    // Which device this is: the store's. A store made anew beside this device's bookkeeping (the
    // old one removed or lost) goes on as the device the bookkeeping names, and so reads back what
    // it wrote before like any other device's changes.
    MirrorHistory history(store.database());
    auto settled = [&]() -> Result<std::string> {
        auto me = history.self();
        if (!me)
            return unexpected(me.error());
        if (me->adopt) {
            const std::string device = m_state.device().value_or(me->device);
            sql::Transaction tx(store.database());
            if (auto r = tx.begin(); !r)
                return unexpected(r.error());
            if (auto r = history.setDevice(device); !r)
                return unexpected(r.error());
            if (auto r = tx.commit(); !r)
                return unexpected(r.error());
            return device;
        }
        return me->device;
    }();
    if (settled) {
        m_device = *settled;
        if (auto r = m_state.setDevice(m_device); !r)
            m_attachFailure = failureOf(r.error());
    } else {
        m_attachFailure = failureOf(settled.error());
    }
    // From its first job on, the bookkeeping's connection is the worker's.
    m_state.database().detachFromThread();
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
        // The send finds out on the worker whether anything waits; changes that are gathering
        // wait for their time (another device that has read a file looks like a reason to check).
        m_wantImport = true;
        m_wantExport = m_wantExport || !m_exportDelay.isActive();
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

std::optional<Failure> FolderMirror::folderProblem() const
{
    const std::vector<std::string> folder {folderText(m_folder)};
    if (m_folder.isEmpty() || !QDir::isAbsolutePath(m_folder)) {
        //% "The sync folder “%@” is not an absolute path."
        //: Sync failure: the configured sync folder (its path)
        return Failure::of(QT_TRID_NOOP("sync_folder_not_absolute"), folder);
    }
    const QFileInfo info(m_folder);
    if (!info.exists())
        return syncFolderMissing(m_folder);
    if (!info.isDir()) {
        //% "The sync folder “%@” is not a folder."
        //: Sync failure: the configured sync folder is a file (its path)
        return Failure::of(QT_TRID_NOOP("sync_folder_not_a_folder"), folder);
    }
    if (!info.isReadable() || !info.isExecutable())
        return syncFolderUnreadable(m_folder);
    const QFileInfo own(QDir(m_folder).filePath(deviceID()));
    if (own.exists() ? !(own.isDir() && own.isWritable()) : !info.isWritable()) {
        //% "The sync folder “%@” cannot be written."
        //: Sync failure: this device may not write in the configured sync folder (its path)
        return Failure::of(QT_TRID_NOOP("sync_folder_unwritable"), folder);
    }
    return std::nullopt;
}

void FolderMirror::reportRunning(CloudMirrorEvent::Type type)
{
    m_lastFailure.reset();
    report({type, std::nullopt, std::nullopt, 0, std::nullopt});
}

void FolderMirror::reportEnded(CloudMirrorEvent::Type type)
{
    m_lastFailure.reset();
    report({type, QDateTime::currentDateTimeUtc(), std::nullopt, 0, std::nullopt});
}

void FolderMirror::reportFailure(CloudMirrorEvent::Type type, const Failure &failure)
{
    if (m_lastFailure && m_lastFailure->first == type && m_lastFailure->second == failure)
        return;
    m_lastFailure = std::pair(type, failure);
    report({type, QDateTime::currentDateTimeUtc(), failure, 0, std::nullopt});
}

// ---- setup ----

void FolderMirror::runSetup()
{
    using Type = CloudMirrorEvent::Type;
    m_setUp = false;
    if (m_attachFailure) {
        reportFailure(Type::Setup, *m_attachFailure);
        return;
    }
    if (const auto problem = folderProblem()) {
        reportFailure(Type::Setup, *problem);
        schedulePump();
        return;
    }
    reportRunning(Type::Setup);
    QDir root(m_folder);
    if (!ensureOwnFolder(root, deviceID())) {
        reportFailure(Type::Setup, folderNotMade(root.filePath(deviceID())));
        schedulePump();
        return;
    }
    m_busy = true;
    onWorker(
        [this]() -> Result<void> {
            if (auto aside = storeAside(); !aside)
                return unexpected(aside.error());
            return {};
        },
        [this](Result<void> opened) {
            m_busy = false;
            if (!opened) {
                reportFailure(CloudMirrorEvent::Type::Setup, failureOf(opened.error()));
                schedulePump();
                return;
            }
            m_setUp = true;
            report({CloudMirrorEvent::Type::Setup, QDateTime::currentDateTimeUtc(), std::nullopt, 0, m_notice});
            m_lastFailure.reset();
            // What the folder holds comes in before anything is sent: a record stored here that
            // another device's copy names is then one record, not two.
            m_wantImport = m_importForced = true;
            m_wantExport = true;
            schedulePump();
        });
}

void FolderMirror::storeChanged(const std::vector<std::int64_t> &keys)
{
    if (m_halted)
        return;
    // The store recorded the changes already; this only says when to send them. Changes that come
    // one after another (a categorisation, a rename) go out together: a moment after the first,
    // or, while they keep coming, a while after the last send. A file's worth goes at once.
    m_gathered += keys.size();
    if (m_gathered >= kMaxChangesPerFile) {
        m_exportDelay.stop();
        m_gathered = 0;
        m_wantExport = true;
        schedulePump();
    } else if (!m_exportDelay.isActive()) {
        auto wait = m_quietDelay;
        if (m_sinceSend.isValid())
            wait = std::max(wait, m_longestGathering - std::chrono::milliseconds(m_sinceSend.elapsed()));
        m_exportDelay.start(wait);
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

void FolderMirror::runImport(bool forced)
{
    m_busy = true;
    if (forced)
        reportRunning(CloudMirrorEvent::Type::Import);
    QHash<QString, std::pair<qint64, QDateTime>> refused;
    for (auto it = m_refusedFiles.cbegin(); it != m_refusedFiles.cend(); ++it)
        refused.insert(it.key(), {it->size, it->modified});
    // This device's own files are looked at once per start: one damaged since is written again.
    const bool checkOwn = !std::exchange(m_ownFilesChecked, true);
    onWorker(
        [this, refused = std::move(refused), checkOwn] {
            ScanResult out;
            auto aside = storeAside();
            auto held = aside ? MirrorHistory((*aside)->database()).files()
                              : Result<std::map<std::string, std::set<std::int64_t>>>(unexpected(aside.error()));
            if (!held) {
                out.bookkeepingError = failureOf(held.error());
                return out;
            }
            return scanFolder(m_folder, m_device, *held, refused, checkOwn);
        },
        [this, forced, checkOwn](ScanResult scan) {
            if (scan.bookkeepingError) {
                m_busy = false;
                m_ownFilesChecked = m_ownFilesChecked && !checkOwn; // they were not looked at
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
        if (const QFileInfo file(it.key()); file.exists() || file.isSymLink())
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
    if (scan.ownLost.empty()) {
        takeIn();
        return;
    }
    // This device's files that vanished from the folder (emptied, restored from an older copy, a
    // sync tool that lost them) or no longer check out: what they held goes out again, with the
    // versions it has, so that the folder holds again every record whose last change this device
    // made, for the devices that come later.
    onWorker([this, lost = std::move(scan.ownLost)] { return resendLostFiles(lost); },
        [this, takeIn = std::move(takeIn)](Result<void> resent) mutable {
            if (!resent) {
                // Reported once the import ends, and tried again at the next check.
                m_upkeepFailures.emplace_back(CloudMirrorEvent::Type::Export, failureOf(resent.error()));
                m_ownFilesChecked = false;
            }
            m_wantExport = true;
            takeIn();
        });
}

std::optional<Failure> FolderMirror::refusedFailure()
{
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(
        -std::chrono::duration_cast<std::chrono::seconds>(refusedGrace).count());
    QStringList paths = m_refusedFiles.keys();
    paths.sort();
    QString first;
    int count = 0;
    for (const QString &path : std::as_const(paths)) {
        const Refused &refused = m_refusedFiles[path];
        if (refused.modified.isValid() && refused.modified > settled)
            continue; // may still be on its way
        if (count++ == 0)
            first = path;
    }
    if (count == 0)
        return std::nullopt;
    const Failure &reason = m_refusedFiles[first].reason;
    if (count == 1) {
        //% "The change file “%@” cannot be read: %@"
        //: Sync failure: a change file of another device stayed unreadable (its path, then why)
        return Failure::of(QT_TRID_NOOP("sync_change_file_unreadable"), {folderText(first)}).because(reason);
    }
    //% "%1$@ change files cannot be read. The first, “%2$@”: %3$@"
    //: Sync failure: how many change files of other devices stayed unreadable, the first one's path and why
    return Failure::of(QT_TRID_NOOP("sync_change_files_refused"),
        {Translations::number(qint64(count)).toStdString(), folderText(first)})
        .because(reason);
}

int FolderMirror::waitingFiles() const
{
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(
        -std::chrono::duration_cast<std::chrono::seconds>(refusedGrace).count());
    int count = 0;
    for (const Refused &refused : m_refusedFiles)
        count += refused.modified.isValid() && refused.modified > settled;
    return count;
}

void FolderMirror::reportWaiting()
{
    if (const int count = waitingFiles(); count > 0)
        report({CloudMirrorEvent::Type::Import, std::nullopt, std::nullopt, count, std::nullopt});
}

void FolderMirror::finishImport(bool tookIn)
{
    onWorker(
        [this, present = m_present, acknowledgements = m_acknowledgements]() mutable {
            Upkeep out;
            publishAcknowledgement(present, acknowledgements, out);
            if (out.published)
                acknowledgements[m_device] = *out.published;
            // Compaction and the tombstones' end look again only when something changed.
            std::map<std::string, std::pair<std::int64_t, std::map<std::string, std::int64_t>>> reads;
            for (const auto &[device, ack] : acknowledgements)
                reads[device] = {ack.seen, ack.read};
            if (m_changedSinceUpkeep || reads != m_upkeepReads) {
                m_changedSinceUpkeep = false;
                m_upkeepReads = std::move(reads);
                forgetReadTombstones(present, acknowledgements, out);
                compact(present, acknowledgements, out);
            }
            return out;
        },
        [this, tookIn](Upkeep out) {
            auto failures = std::exchange(m_upkeepFailures, {});
            failures.insert(failures.end(), out.failures.begin(), out.failures.end());
            if (out.published)
                m_acknowledgements[m_device] = std::move(*out.published);
            m_busy = false;
            if (const auto failure = refusedFailure()) {
                reportFailure(CloudMirrorEvent::Type::Import, *failure);
            } else {
                // Without new files too when the import's last failure is gone: the file it failed
                // on, or the trouble with this device's own files.
                if (tookIn || (m_lastFailure && m_lastFailure->first == CloudMirrorEvent::Type::Import)
                    || (m_upkeepFailing && failures.empty()))
                    reportEnded(CloudMirrorEvent::Type::Import);
                // Files still arriving: the import goes on until they are whole (or the grace ends).
                reportWaiting();
            }
            // After the import's end, so that the status keeps showing them.
            for (const auto &[type, description] : failures)
                reportFailure(type, description);
            m_upkeepFailing = !failures.empty();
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
                out.applied = applyFile(*out.read.file);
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
                logger().info("Archivo de cambios omitido: %s", {Translations::english(read.reason)});
                importNext();
                return;
            }
            m_refusedFiles.remove(next.path);
            if (!taken.applied) {
                m_importQueue.clear();
                m_busy = false;
                for (const auto &[type, description] : std::exchange(m_upkeepFailures, {}))
                    reportFailure(type, description);
                reportFailure(CloudMirrorEvent::Type::Import, failureOf(taken.applied.error()));
                schedulePump();
                return;
            }
            importNext();
        });
}

// ---- export ----

void FolderMirror::runExport()
{
    m_busy = true;
    // One job: with nothing to send it ends at once, and nothing is said. Once it has found
    // something, it says here that the send runs (posted before its result, so seen first).
    onWorker(
        [this, acknowledged = acknowledgedOwn(m_acknowledgements)] {
            bool found = false;
            Sent sent = sendUnsent(acknowledged, [this, &found] {
                found = true;
                auto mark = std::make_shared<const char>(); // a hand-over of its own
                handOver(mark.get());
                QMetaObject::invokeMethod(
                    this,
                    [this, mark] {
                        takeOver(mark.get());
                        if (m_halted)
                            return;
                        reportRunning(CloudMirrorEvent::Type::Export);
                        m_sinceSend.start();
                    },
                    Qt::QueuedConnection);
            });
            sent.found = found;
            return sent;
        },
        [this](Sent sent) {
            m_busy = false;
            if (sent.error) {
                reportFailure(CloudMirrorEvent::Type::Export, *sent.error);
            } else if (sent.found) {
                reportEnded(CloudMirrorEvent::Type::Export);
                reportWaiting();
            }
            schedulePump();
        });
}

} // namespace tavrin
