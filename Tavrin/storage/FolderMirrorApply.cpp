#include "storage/FolderMirrorParts.h"

#include "platform/FileErrors.h"
#include "platform/Translations.h"

#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <tuple>

namespace tavrin {

using namespace mirror;

namespace mirror {

FolderMirror::ReadResult readChangeFile(const QString &path, const FolderMirrorState::FileKey &key)
{
    FolderMirror::ReadResult out;
    const QFileInfo info(path);
    out.size = info.size();
    out.modified = info.lastModified();
    if (out.size > kMaxFileSize) {
        //% "it is too large"
        //: Why a change file of another device was not read (after "The change file … cannot be read:")
        out.reason = Failure::of(QT_TRID_NOOP("sync_refused_too_large"));
        return out;
    }
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        //% "%@"
        //: Why a change file of another device was not read: the system's reason alone (after "The change file … cannot be read:")
        out.reason = Failure::of(QT_TRID_NOOP("sync_refused_system"), {}, fileErrorNumber(file.error(), errno));
        return out;
    }
    auto decoded = MirrorChangeFile::decode(file.readAll());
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

FolderMirror::ScanResult scanFolder(const QString &folder, const std::string &ownDevice,
    const std::map<FolderMirrorState::FileKey, FolderMirrorState::FileState> &imported,
    const QHash<QString, std::pair<qint64, QDateTime>> &refused, bool checkOwnFiles)
{
    FolderMirror::ScanResult out;
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        out.folderError = info.exists() ? syncFolderUnreadable(folder) : syncFolderMissing(folder);
        return out;
    }
    const QDir root(folder);
    const QStringList devices = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    const QFileInfo ownInfo(root.filePath(QString::fromStdString(ownDevice)));
    out.ownListed = !ownInfo.exists() || (ownInfo.isDir() && ownInfo.isReadable() && ownInfo.isExecutable());
    if (ownInfo.isDir()) {
        const QDir own(ownInfo.filePath());
        for (const QFileInfo &file : own.entryInfoList(QDir::Files, QDir::Name)) {
            const auto sequence = MirrorChangeFile::sequenceOf(file.fileName());
            if (!sequence)
                continue;
            out.ownPresent.insert(*sequence);
            if (!checkOwnFiles)
                continue;
            const FolderMirror::ReadResult read = readChangeFile(file.filePath(), {ownDevice, *sequence});
            if (read.file) {
                auto &changes = out.ownChanges[*sequence];
                for (const MirrorChange &change : read.file->changes)
                    changes.emplace_back(change.record, change.version);
            } else if (!read.newer) {
                out.ownLost.push_back(*sequence);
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

std::optional<MessageStore::Stamp> FolderMirror::nextStamp()
{
    if (!m_stamp)
        return std::nullopt;
    return MessageStore::Stamp {m_stamp->identity, m_stamp->generation + 1};
}

// Notes as changed every record whose stored form differs from what was last sent or taken in:
// records made or changed while nothing mirrored them, and all of them for a new folder.
//
// A record missing from the store is never taken for a deletion: only the store's delete path says
// that, through the marks it left (or could not leave, `m_unmarked`). The store's stamp tells
// whether the records still name its rows: a store that is new, was replaced or is an older copy
// than the bookkeeping is matched to the records again by content, and what it no longer holds is
// taken in again from the folder (the files holding those records count as unread, this device's
// own are applied again at once); nothing is deleted anywhere.
Result<void> FolderMirror::reconcile()
{
    using Record = FolderMirrorState::Record;
    auto store = storeAside();
    if (!store)
        return unexpected(store.error());
    MessageStore messages(**store);
    auto stamp = messages.readStamp();
    if (!stamp)
        return unexpected(stamp.error());
    auto known = m_state.storeStamp();
    if (!known)
        return unexpected(known.error());
    // A bookkeeping without a stamp is new, or was made by an earlier version beside this store.
    const bool sameStore
        = !*known || (*stamp && (*stamp)->identity == (*known)->first && (*stamp)->generation >= (*known)->second);
    std::optional<FolderMirrorState::FileKey> cutShort; // an apply whose store changes are gone
    if (sameStore) {
        if (auto r = recoverInterruptedApply(); !r)
            return r;
    } else {
        auto journal = m_state.journal();
        if (!journal)
            return unexpected(journal.error());
        cutShort = journal->first;
    }
    auto digests = messages.recordDigests();
    if (!digests)
        return unexpected(digests.error());
    auto live = m_state.liveRecords();
    if (!live)
        return unexpected(live.error());
    auto folder = m_state.folder();
    if (!folder)
        return unexpected(folder.error());
    const bool newFolder = *folder != m_folder.toStdString();

    std::vector<std::int64_t> changed;
    std::vector<Record> rebound; // records named by another row of this store
    std::vector<const Record *> lost; // records the store no longer holds
    std::vector<FolderMirrorState::FileKey> retaken; // files to take in again
    if (sameStore) {
        std::map<std::int64_t, const Record *> byKey;
        for (const Record &r : *live)
            byKey.emplace(*r.storeKey, &r);
        for (const auto &[key, digest] : *digests) {
            const auto found = byKey.find(key);
            if (newFolder || found == byKey.end() || found->second->digest != digest)
                changed.push_back(key);
            if (found != byKey.end())
                byKey.erase(found);
        }
        for (const auto &[key, record] : byKey) {
            auto pending = m_state.isPending(key);
            if (!pending)
                return unexpected(pending.error());
            if (m_unmarked.count(key))
                changed.push_back(key); // deleted here, and the store said so
            else if (!*pending)
                lost.push_back(record);
        }
    } else {
        std::multimap<std::string, const Record *> byDigest;
        for (const Record &r : *live)
            byDigest.emplace(r.digest, &r);
        std::vector<std::int64_t> unmatched;
        for (const auto &[key, digest] : *digests) {
            if (const auto found = byDigest.find(digest); found != byDigest.end()) {
                Record record = *found->second;
                record.storeKey = key;
                rebound.push_back(std::move(record));
                byDigest.erase(found);
                if (newFolder)
                    changed.push_back(key);
            } else {
                unmatched.push_back(key);
            }
        }
        // A row that differs from its record only in the library name and category is an older form
        // of it: it is that record again, and the later change of the two fields is taken in again.
        std::multimap<std::string, std::multimap<std::string, const Record *>::iterator> byRest;
        for (auto it = byDigest.begin(); it != byDigest.end(); ++it) {
            if (it->second->restDigest)
                byRest.emplace(*it->second->restDigest, it);
        }
        auto rows = byRest.empty() ? Result<std::vector<PersistedEmailMessage>>(std::vector<PersistedEmailMessage>())
                                   : messages.fetchRecords(unmatched);
        if (!rows)
            return unexpected(rows.error());
        std::set<std::int64_t> matched;
        for (const PersistedEmailMessage &row : *rows) {
            const auto found = byRest.find(restDigest(row));
            if (found == byRest.end())
                continue;
            Record record = *found->second->second;
            record.storeKey = row.storeKey;
            record.digest = MessageStore::recordDigest(row);
            record.libraryName = row.sourceLibraryName;
            record.category = row.category;
            if (record.fields && record.fields->sequence)
                retaken.emplace_back(record.fields->writer, *record.fields->sequence);
            record.fields.reset();
            rebound.push_back(std::move(record));
            matched.insert(row.storeKey);
            byDigest.erase(found->second);
            byRest.erase(found);
            if (newFolder)
                changed.push_back(row.storeKey);
        }
        for (std::int64_t key : unmatched) {
            if (!matched.count(key))
                changed.push_back(key); // made here
        }
        for (const auto &[digest, record] : byDigest)
            lost.push_back(record);
    }

    // The store's stamp first: until the bookkeeping notes it, a store that was not the same stays
    // so (a new identity), and one that was stays so (a later generation).
    const MessageStore::Stamp next {sameStore && *stamp ? (*stamp)->identity : MirrorChangeFile::newIdentity(),
        std::max(*stamp ? (*stamp)->generation : 0, *known ? (*known)->second : 0) + 1};
    {
        sql::Transaction tx((*store)->database());
        if (auto r = tx.begin(); !r)
            return r;
        if (auto r = messages.writeStamp(next); !r)
            return r;
        if (auto r = tx.commit(); !r)
            return r;
    }

    std::set<std::int64_t> ownFiles; // this device's files that hold what the store lost
    sql::Transaction tx(m_state.database());
    if (auto r = tx.begin(); !r)
        return r;
    if (!sameStore) {
        if (cutShort) {
            if (auto r = m_state.forgetFile(*cutShort); !r)
                return r;
        }
        if (auto r = m_state.setJournal({}, {}); !r)
            return r;
        if (auto r = m_state.releaseStore(); !r)
            return r;
        for (const Record &record : rebound) {
            if (auto r = m_state.putRecord(record); !r)
                return r;
        }
    }
    for (const Record *record : lost) {
        if (auto r = m_state.removeRecord(record->identity); !r)
            return r;
        if (record->sequence)
            retaken.emplace_back(record->writer, *record->sequence);
        if (record->fields && record->fields->sequence)
            retaken.emplace_back(record->fields->writer, *record->fields->sequence);
    }
    for (const auto &file : retaken) {
        if (file.first == m_state.device())
            ownFiles.insert(file.second);
        else if (auto r = m_state.forgetFile(file); !r)
            return r;
    }
    if (auto r = m_state.markPending(changed); !r)
        return r;
    if (newFolder) {
        if (auto r = m_state.setFolder(m_folder.toStdString()); !r)
            return r;
    }
    if (auto r = m_state.setStoreStamp(next.identity, next.generation); !r)
        return r;
    if (auto r = tx.commit(); !r)
        return r;
    m_stamp = next;
    m_unmarked.clear();
    if (!lost.empty())
        mirror::logger().info("The store no longer holds %d records it held; they are taken in again from the folder.",
            {static_cast<long long>(lost.size())});
    return retakeOwnFiles(ownFiles);
}

Result<void> FolderMirror::retakeOwnFiles(const std::set<std::int64_t> &sequences)
{
    const QDir own(QDir(m_folder).filePath(deviceID()));
    for (std::int64_t sequence : sequences) {
        const ReadResult read
            = readChangeFile(own.filePath(MirrorChangeFile::fileName(sequence)), {m_state.device(), sequence});
        if (!read.file)
            continue; // gone or damaged: what it held is kept by the devices that took it in
        if (auto r = applyFile(*read.file, false); !r)
            return r;
    }
    return {};
}

Result<std::map<std::string, FolderMirror::KnownRecord>> FolderMirror::knownRecords(const MirrorChangeFile &file)
{
    std::map<std::string, KnownRecord> out;
    for (const std::string &identity : changedRecords(file)) {
        auto found = m_state.recordByIdentity(identity);
        if (!found)
            return unexpected(found.error());
        KnownRecord &known = out[identity];
        known.current = std::move(*found);
        if (known.current && known.current->storeKey) {
            auto isPending = m_state.isPending(*known.current->storeKey);
            if (!isPending)
                return unexpected(isPending.error());
            known.pending = *isPending;
        }
    }
    return out;
}

Result<void> FolderMirror::applyFile(const MirrorChangeFile &file, bool recovering, int attempt)
{
    const FolderMirrorState::FileKey fileKey {file.device, file.sequence};
    auto aside = storeAside();
    if (!aside)
        return unexpected(aside.error());
    // What the file changes, decided against the bookkeeping before anything is written.
    auto known = knownRecords(file);
    if (!known)
        return unexpected(known.error());
    const ApplyPlan plan = decideApply(file, *known);

    // The outcome goes into the bookkeeping first: should the process end after the store's
    // commit and before the bookkeeping's, the next open finds it (recoverInterruptedApply).
    if (auto r = writeJournal(fileKey, plan); !r)
        return r;
    if (interrupted(ApplyStep::JournalWritten))
        return failure("interrupted");

    auto written = writeToStore(**aside, plan, recovering);
    if (!written)
        return unexpected(written.error());
    if (!written->changedMeanwhile.empty()) {
        if (auto r = m_state.markPending(written->changedMeanwhile); !r)
            return r;
        if (attempt >= 3)
            return failure("The store kept changing while a change file was taken in.");
        return applyFile(file, recovering, attempt + 1);
    }
    return noteApplied(fileKey, plan, *written);
}

Result<void> FolderMirror::writeJournal(const FolderMirrorState::FileKey &fileKey, const ApplyPlan &plan)
{
    std::vector<FolderMirrorState::JournalEntry> entries;
    entries.reserve(plan.steps.size());
    for (const ApplyPlan::Step &step : plan.steps)
        entries.push_back(step.entry);
    sql::Transaction tx(m_state.database());
    if (auto r = tx.begin(); !r)
        return r;
    if (auto r = m_state.setFileState(fileKey, FolderMirrorState::FileState::Applying); !r)
        return r;
    if (auto r = m_state.setJournal(fileKey, entries); !r)
        return r;
    return tx.commit();
}

Result<FolderMirror::StoreWrite> FolderMirror::writeToStore(
    ModelContainer &container, const ApplyPlan &plan, bool recovering)
{
    using Record = FolderMirrorState::Record;
    using Kind = FolderMirrorState::JournalKind;
    MessageStore store(container);
    std::multimap<std::string, std::int64_t> unclaimed; // digest -> store key of records with no identity
    if (recovering) {
        auto digests = store.recordDigests();
        if (!digests)
            return unexpected(digests.error());
        auto found = unclaimedRecords(*digests);
        if (!found)
            return unexpected(found.error());
        unclaimed = std::move(*found);
    }

    StoreWrite out;
    out.applied.reserve(plan.steps.size());
    sql::Transaction tx(container.database());
    if (auto r = tx.begin(); !r)
        return unexpected(r.error());
    // The window writes through connections of its own, so a record may have been renamed,
    // categorised or deleted here after the weighing and before this transaction took the write
    // lock. Such a record no longer has the digest it was last sent or taken in with: it counts as
    // changed here (as the store's observer will say too), nothing is written, and the file is
    // weighed again, so that the later change made here is not overwritten.
    for (const ApplyPlan::Step &step : plan.steps) {
        if (!step.unchanged)
            continue;
        auto digest = store.storedDigest(*step.entry.previousKey);
        if (!digest)
            return unexpected(digest.error());
        if (!*digest || **digest != *step.unchanged)
            out.changedMeanwhile.push_back(*step.entry.previousKey);
    }
    if (!out.changedMeanwhile.empty()) {
        tx.rollback();
        return out;
    }
    for (const ApplyPlan::Step &step : plan.steps) {
        Record next = step.entry.record;
        const auto &previous = step.entry.previousKey;
        if (step.entry.kind == Kind::Deleted) {
            if (previous) {
                if (auto r = store.deleteRecord(*previous); !r)
                    return unexpected(r.error());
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
        out.applied.push_back(std::move(next));
    }
    // The store holds more than the bookkeeping noted so far: an older copy of it shows as older.
    out.stamp = nextStamp();
    if (out.stamp) {
        if (auto r = store.writeStamp(*out.stamp); !r)
            return unexpected(r.error());
    }
    if (interrupted(ApplyStep::StoreWritten))
        return failure("interrupted");
    if (auto r = tx.commit(); !r)
        return unexpected(r.error());
    if (interrupted(ApplyStep::StoreCommitted))
        return failure("interrupted");
    return out;
}

Result<void> FolderMirror::noteApplied(
    const FolderMirrorState::FileKey &fileKey, const ApplyPlan &plan, const StoreWrite &written)
{
    sql::Transaction bookkeeping(m_state.database());
    if (auto r = bookkeeping.begin(); !r)
        return r;
    for (const std::vector<FolderMirrorState::Record> *records : {&written.applied, &plan.noted}) {
        for (const FolderMirrorState::Record &record : *records) {
            if (auto r = m_state.putRecord(record); !r)
                return r;
        }
    }
    m_state.observeVersion(plan.latest);
    if (auto r = m_state.saveClock(); !r)
        return r;
    if (auto r = m_state.setFileState(fileKey, FolderMirrorState::FileState::Applied); !r)
        return r;
    if (auto r = m_state.setJournal(fileKey, {}); !r)
        return r;
    if (written.stamp) {
        if (auto r = m_state.setStoreStamp(written.stamp->identity, written.stamp->generation); !r)
            return r;
    }
    if (auto r = bookkeeping.commit(); !r)
        return r;
    if (written.stamp)
        m_stamp = written.stamp;
    return {};
}

// Of the stored records (store key, digest), those that the bookkeeping gives no identity and that
// wait to be sent by nobody, by digest: what an apply cut short may have stored.
Result<std::multimap<std::string, std::int64_t>> FolderMirror::unclaimedRecords(
    const std::vector<std::pair<std::int64_t, std::string>> &digests)
{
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
    for (const auto &[key, digest] : digests) {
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
    auto unclaimed = unclaimedRecords(*digests);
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

} // namespace tavrin
