#include "storage/FolderMirrorParts.h"

#include "platform/Translations.h"

#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

namespace tavrin {

using namespace mirror;

namespace mirror {

namespace {

// Roughly the size a record takes in a change file.
std::size_t approximateSize(const MirrorChange &change)
{
    std::size_t size = 256;
    if (change.fields)
        size += change.fields->sourceLibraryName.size()
            + (change.fields->category ? change.fields->category->size() : 0);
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

QByteArray encodeAcknowledgement(const std::string &device, const FolderMirror::Acknowledgement &ack)
{
    QJsonObject read;
    for (const auto &[other, sequence] : ack.read)
        read.insert(QString::fromStdString(other), double(sequence));
    return QJsonDocument(QJsonObject {{QStringLiteral("device"), QString::fromStdString(device)},
                             {QStringLiteral("seen"), double(ack.seen)}, {QStringLiteral("read"), read}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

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

// Stops between two files once `stop` is set; what was not written yet is written next time.
FolderMirror::WriteResult writeChangeFiles(const QString &folder, const std::string &device, std::int64_t firstSequence,
    const std::vector<FolderMirror::ExportItem> &items, const std::atomic<bool> &stop)
{
    FolderMirror::WriteResult out;
    const QDir own(QDir(folder).filePath(QString::fromStdString(device)));
    if (!QFileInfo(folder).isDir()) {
        out.nextSequence = firstSequence;
        out.error = syncFolderMissing(folder);
        return out;
    }
    if (!own.exists() && !ensureOwnFolder(QDir(folder), QString::fromStdString(device))) {
        out.nextSequence = firstSequence;
        out.error = folderNotMade(own.path());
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
            out.error = sendStopped();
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
            out.error = failureOf(encoded.error());
            break;
        }
        if (const auto error = writePrivateFile(path, *encoded)) {
            //% "The change file “%@” cannot be written: %@"
            //: Sync failure: a change file of this device could not be written in the sync folder (its path, then the system's reason)
            out.error = Failure::of(QT_TRID_NOOP("sync_change_file_unwritable"), {folderText(path)}, *error);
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

} // namespace mirror

// Writes the changes of records that are still the last ones and are in these files of this
// device into a new file, with the same versions (deletions only with `keepDeletions`), then
// removes the files.
Result<void> FolderMirror::moveOwnRecords(
    const std::vector<std::int64_t> &sequences, std::vector<FolderMirrorState::Record> records, bool keepDeletions)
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
    const auto inMoved
        = [&](const std::optional<std::int64_t> &sequence) { return sequence && moving.count(*sequence); };
    // Each item: the record it belongs to and whether it is its change of the two fields.
    std::vector<ExportItem> items;
    std::vector<std::pair<std::size_t, bool>> itemOf;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const FolderMirrorState::Record &r = records[i];
        if (r.writer == m_state.device() && (inMoved(r.sequence) || !r.sequence)) {
            if (!r.storeKey) {
                if (!keepDeletions)
                    continue;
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

// Moves the current records of these files of this device (and `records`, with the first step) a
// few files' worth at a time, so that moving the files of a large store holds no more than that
// while the new files still come out full.
Result<void> FolderMirror::moveOwnFilesInSteps(
    const std::vector<std::int64_t> &sequences, std::vector<FolderMirrorState::Record> records, bool keepDeletions)
{
    if (sequences.empty() && records.empty())
        return {}; // nothing to move (the usual case at the end of an import)
    auto files = m_state.ownFiles();
    if (!files)
        return unexpected(files.error());
    std::map<std::int64_t, std::int64_t> liveIn;
    for (const FolderMirrorState::OwnFile &file : *files)
        liveIn.emplace(file.sequence, file.live + (keepDeletions ? file.deletions : 0));
    constexpr auto most = std::int64_t(kFilesMovedTogether * kMaxChangesPerFile);
    for (std::size_t start = 0; start < sequences.size() || !records.empty();) {
        if (m_closing)
            return failure("The send was stopped.");
        std::size_t end = start;
        std::int64_t held = std::int64_t(records.size());
        while (end < sequences.size() && (end == start || held + liveIn[sequences[end]] <= most))
            held += liveIn[sequences[end++]];
        const std::vector<std::int64_t> step(
            sequences.begin() + std::ptrdiff_t(start), sequences.begin() + std::ptrdiff_t(end));
        if (auto moved = moveOwnRecords(step, std::exchange(records, {}), keepDeletions); !moved)
            return moved;
        start = end;
    }
    return {};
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
        return Translations::failed(*written.error);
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
    // The folder may have been emptied since the setup made this device's folder.
    const QString path = QDir(QDir(m_folder).filePath(deviceID())).filePath(acknowledgementFile);
    if (!QFileInfo::exists(QFileInfo(path).path()) && !ensureOwnFolder(QDir(m_folder), deviceID())) {
        out.failures.emplace_back(CloudMirrorEvent::Type::Import, folderNotMade(QFileInfo(path).path()));
        return;
    }
    if (const auto error = writePrivateFile(path, encodeAcknowledgement(m_state.device(), ack))) {
        out.failures.emplace_back(CloudMirrorEvent::Type::Import, fileNotWritten(path, *error));
        return;
    }
    out.published = std::move(ack);
}

void FolderMirror::compact(const std::map<std::string, std::set<std::int64_t>> &present,
    const std::map<std::string, Acknowledgement> &acknowledgements, Upkeep &out)
{
    // How far every known device has read this one's files. A device that says nothing holds
    // everything back; one unseen for long holds nothing back, except its deletions: those stay
    // until every device that ever said how far it read has read them, so that one that comes
    // back late learns of them (a file that is merely missing tells it nothing).
    const std::int64_t staleBefore = QDateTime::currentMSecsSinceEpoch()
        - std::chrono::duration_cast<std::chrono::milliseconds>(staleAfter).count();
    std::int64_t readByAll = std::numeric_limits<std::int64_t>::max();
    std::int64_t readByEvery = readByAll;
    for (const auto &[device, sequences] : present) {
        const auto ack = acknowledgements.find(device);
        if (ack == acknowledgements.end()) {
            readByAll = readByEvery = 0;
            break;
        }
        const auto read = ack->second.read.find(m_state.device());
        const std::int64_t upTo = read == ack->second.read.end() ? std::int64_t(0) : read->second;
        readByEvery = std::min(readByEvery, upTo);
        if (ack->second.seen >= staleBefore)
            readByAll = std::min(readByAll, upTo);
    }
    auto files = m_state.ownFiles();
    if (!files)
        return;
    // What of a file has to stay: its current records, and its deletions until all have read them.
    const auto kept = [&](const FolderMirrorState::OwnFile &file) {
        return file.live + (file.sequence <= readByEvery ? 0 : file.deletions);
    };
    std::vector<std::int64_t> emptied;
    std::vector<std::int64_t> wasteful;
    for (const FolderMirrorState::OwnFile &file : *files) {
        if (file.sequence > readByAll)
            break;
        if (kept(file) == 0)
            emptied.push_back(file.sequence); // every change in it replaced, or a deletion all have
        else if (kept(file) < file.changes)
            wasteful.push_back(file.sequence);
    }
    // Several files with little left are joined; one alone is left as it is unless most of it is
    // gone.
    std::int64_t live = 0;
    std::int64_t changes = 0;
    for (const FolderMirrorState::OwnFile &file : *files) {
        if (std::find(wasteful.begin(), wasteful.end(), file.sequence) != wasteful.end()) {
            live += kept(file);
            changes += file.changes;
        }
    }
    if (wasteful.size() == 1 && live * 2 > changes)
        wasteful.clear();
    // Many small files read by all (changes sent one burst at a time) are joined as well.
    std::vector<std::int64_t> small;
    for (const FolderMirrorState::OwnFile &file : *files) {
        if (file.sequence <= readByAll && kept(file) == file.changes && file.changes < kSmallFile)
            small.push_back(file.sequence);
    }
    if (small.size() >= kSmallFilesJoined)
        wasteful.insert(wasteful.end(), small.begin(), small.end());
    // Files with nothing current left go once the new one is written; the deletions that all have
    // read are left behind.
    std::vector<std::int64_t> read;
    std::vector<std::int64_t> unread;
    for (std::int64_t sequence : wasteful)
        (sequence <= readByEvery ? read : unread).push_back(sequence);
    for (const auto &[sequences, keepDeletions] : {std::pair(&read, false), std::pair(&unread, true)}) {
        if (auto moved = moveOwnFilesInSteps(*sequences, {}, keepDeletions); !moved) {
            out.failures.emplace_back(CloudMirrorEvent::Type::Export, failureOf(moved.error()));
            return;
        }
    }
    if (auto r = removeOwnFiles(emptied); !r)
        out.failures.emplace_back(CloudMirrorEvent::Type::Export, failureOf(r.error()));
}

// ---- export ----

// Sends the records marked as changed one file's worth at a time, so that a first send of a large
// store holds a few hundred records in memory rather than every message with its attachments.
// Each piece is noted as sent before the next is read, so a send cut short (or stopped for a quit,
// which then waits for one piece at most) goes on from there.
FolderMirror::Sent FolderMirror::exportInPieces(const std::vector<std::pair<std::int64_t, std::int64_t>> &pending)
{
    for (std::size_t start = 0; start < pending.size(); start += kMaxChangesPerFile) {
        if (start > 0 && m_closing)
            return {sendStopped()};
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
    auto fail = [](const Error &error) { return Sent {failureOf(error)}; };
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
                ExportItem item {key, stamp,
                    {std::move(identity), m_state.nextVersion(now), std::nullopt, std::nullopt},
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
    // The records about to be noted as sent are this store's rows: an older copy of the store,
    // without them, shows as older from now on.
    const std::optional<MessageStore::Stamp> stamp = items.empty() ? std::nullopt : nextStamp();
    if (stamp) {
        sql::Transaction storeTx((*aside)->database());
        if (auto r = storeTx.begin(); !r)
            return fail(r.error());
        if (auto r = MessageStore(**aside).writeStamp(*stamp); !r)
            return fail(r.error());
        if (auto r = storeTx.commit(); !r)
            return fail(r.error());
    }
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
    if (stamp) {
        if (auto r = m_state.setStoreStamp(stamp->identity, stamp->generation); !r)
            return fail(r.error());
    }
    if (auto r = tx.commit(); !r)
        return fail(r.error());
    if (stamp)
        m_stamp = stamp;
    return Sent {written.error};
}

} // namespace tavrin
