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
    for (const QString &name : own.entryList(QDir::Files | QDir::System)) {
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
        out.written = end;
        out.sequences.resize(end, sequence);
        start = end;
        ++sequence;
    }
    out.nextSequence = sequence;
    return out;
}

} // namespace mirror

std::int64_t FolderMirror::acknowledgedOwn(const std::map<std::string, Acknowledgement> &acknowledgements) const
{
    std::int64_t highest = 0;
    for (const auto &[device, ack] : acknowledgements) {
        if (const auto read = ack.read.find(m_device); read != ack.read.end())
            highest = std::max(highest, read->second);
    }
    return highest;
}

// ---- sending ----

// Sends a file's worth of changes at a time, each noted as sent before the next is read, so that a
// first send of a large store holds a few hundred records in memory rather than every message with
// its attachments, and a send cut short (or stopped for a quit, which then waits for one file at
// most) goes on from there. The changes go with the versions the store gave them.
FolderMirror::Sent FolderMirror::sendUnsent(std::int64_t acknowledged, const std::function<void()> &found)
{
    auto fail = [](const Error &error) { return Sent {failureOf(error)}; };
    auto aside = storeAside();
    if (!aside)
        return fail(aside.error());
    sql::Database &db = (*aside)->database();
    MirrorHistory history(db);
    MessageStore store(**aside);
    for (bool first = true;; first = false) {
        if (!first && m_closing)
            return {sendStopped()};
        std::vector<ExportItem> items;
        std::int64_t firstSequence = acknowledged + 1;
        {
            // The changes and the records they send, read in one snapshot.
            sql::Transaction snapshot(db);
            if (auto r = snapshot.begin(sql::Transaction::Kind::Deferred); !r)
                return fail(r.error());
            auto unsent = history.unsent(kMaxChangesPerFile);
            if (!unsent)
                return fail(unsent.error());
            if (unsent->empty())
                return {};
            if (first && found)
                found();
            std::vector<std::int64_t> keys;
            for (const MirrorHistory::Outgoing &change : *unsent) {
                if (change.kind != MirrorHistory::Outgoing::Deletion)
                    keys.push_back(change.pk);
            }
            auto records = store.fetchRecords(keys);
            if (!records)
                return fail(records.error());
            std::map<std::int64_t, const PersistedEmailMessage *> byKey;
            for (const PersistedEmailMessage &record : *records)
                byKey.emplace(record.storeKey, &record);
            for (const MirrorHistory::Outgoing &change : *unsent) {
                MirrorChange item {MirrorHistory::text(change.identity), change.version, std::nullopt, std::nullopt};
                if (change.kind != MirrorHistory::Outgoing::Deletion) {
                    const auto row = byKey.find(change.pk);
                    if (row == byKey.end())
                        continue; // not in this snapshot: cannot be
                    if (change.kind == MirrorHistory::Outgoing::Whole)
                        item.message = *row->second;
                    else
                        item.fields = MirrorFields {row->second->sourceLibraryName, row->second->category};
                }
                items.push_back({change, std::move(item)});
            }
            auto used = history.lastOwnSequence();
            if (!used)
                return fail(used.error());
            firstSequence = std::max(firstSequence, *used + 1);
        }
        const WriteResult written = writeChangeFiles(m_folder, m_device, firstSequence, items, m_closing);
        if (written.written > 0) {
            sql::Transaction tx(db);
            if (auto r = tx.begin(); !r)
                return fail(r.error());
            std::int64_t noted = 0;
            for (std::size_t start = 0; start < written.written;) {
                std::size_t end = start;
                std::vector<MirrorHistory::Outgoing> inFile;
                while (end < written.written && written.sequences[end] == written.sequences[start])
                    inFile.push_back(items[end++].outgoing);
                auto count = history.noteSent(inFile, written.sequences[start]);
                if (!count)
                    return fail(count.error());
                noted += *count;
                start = end;
            }
            if (auto r = tx.commit(); !r)
                return fail(r.error());
            m_changedSinceUpkeep = true;
            if (noted == 0 && !written.error)
                return {}; // every one changed again meanwhile: sent at the next send
        }
        if (written.error)
            return {written.error};
        if (written.written == 0)
            return {};
    }
}

// ---- acknowledgements, compaction and the tombstones' end ----

void FolderMirror::publishAcknowledgement(const std::map<std::string, std::set<std::int64_t>> &present,
    const std::map<std::string, Acknowledgement> &acknowledgements, Upkeep &out)
{
    auto aside = storeAside();
    if (!aside)
        return;
    auto held = MirrorHistory((*aside)->database()).files();
    if (!held)
        return;
    const Acknowledgement *previous = nullptr;
    if (const auto found = acknowledgements.find(m_device); found != acknowledgements.end())
        previous = &found->second;
    Acknowledgement ack;
    for (const auto &[device, sequences] : present) {
        std::int64_t read = 0;
        if (previous) {
            if (const auto known = previous->read.find(device); known != previous->read.end())
                read = known->second;
        }
        // Up to the first file present and not taken in: every earlier one has been read.
        const auto taken = held->find(device);
        for (std::int64_t sequence : sequences) {
            if (taken == held->end() || !taken->second.count(sequence))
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
    if (const auto error = writePrivateFile(path, encodeAcknowledgement(m_device, ack))) {
        out.failures.emplace_back(CloudMirrorEvent::Type::Import, fileNotWritten(path, *error));
        return;
    }
    out.published = std::move(ack);
}

void FolderMirror::compact(const std::map<std::string, std::set<std::int64_t>> &present,
    const std::map<std::string, Acknowledgement> &acknowledgements, Upkeep &out)
{
    // How far every known device has read this one's files. A device that says nothing holds
    // everything back; one unseen for long holds nothing back. Deletions stay in the folder as long
    // as the store keeps their tombstones (see forgetReadTombstones): a device that comes back late,
    // or a store put back from an older copy, learns of them there (a file that is merely missing
    // tells it nothing).
    const std::int64_t staleBefore = QDateTime::currentMSecsSinceEpoch()
        - std::chrono::duration_cast<std::chrono::milliseconds>(staleAfter).count();
    std::int64_t readByAll = std::numeric_limits<std::int64_t>::max();
    for (const auto &[device, sequences] : present) {
        const auto ack = acknowledgements.find(device);
        if (ack == acknowledgements.end()) {
            readByAll = 0;
            break;
        }
        const auto read = ack->second.read.find(m_device);
        const std::int64_t upTo = read == ack->second.read.end() ? std::int64_t(0) : read->second;
        if (ack->second.seen >= staleBefore)
            readByAll = std::min(readByAll, upTo);
    }
    auto aside = storeAside();
    if (!aside) {
        out.failures.emplace_back(CloudMirrorEvent::Type::Export, failureOf(aside.error()));
        return;
    }
    sql::Database &db = (*aside)->database();
    MirrorHistory history(db);
    auto files = history.ownFiles();
    if (!files) {
        out.failures.emplace_back(CloudMirrorEvent::Type::Export, failureOf(files.error()));
        return;
    }
    // What of a file has to stay: its current records, and its deletions the store still keeps.
    const auto kept = [](const MirrorHistory::OwnFile &file) { return file.live + file.deletions; };
    std::vector<std::int64_t> emptied;
    std::vector<std::int64_t> wasteful;
    for (const MirrorHistory::OwnFile &file : *files) {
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
    for (const MirrorHistory::OwnFile &file : *files) {
        if (std::find(wasteful.begin(), wasteful.end(), file.sequence) != wasteful.end()) {
            live += kept(file);
            changes += file.changes;
        }
    }
    if (wasteful.size() == 1 && live * 2 > changes)
        wasteful.clear();
    // Many small files read by all (changes sent one burst at a time) are joined as well.
    std::vector<std::int64_t> small;
    for (const MirrorHistory::OwnFile &file : *files) {
        if (file.sequence <= readByAll && kept(file) == file.changes && file.changes < kSmallFile)
            small.push_back(file.sequence);
    }
    if (small.size() >= kSmallFilesJoined)
        wasteful.insert(wasteful.end(), small.begin(), small.end());
    std::sort(wasteful.begin(), wasteful.end());
    wasteful.erase(std::unique(wasteful.begin(), wasteful.end()), wasteful.end());

    // What the wasteful files still hold last is sent again (with the versions it has) a few
    // files' worth at a time.
    std::map<std::int64_t, std::int64_t> liveIn;
    for (const MirrorHistory::OwnFile &file : *files)
        liveIn[file.sequence] = kept(file);
    const std::int64_t acknowledged = acknowledgedOwn(acknowledgements);
    constexpr auto most = std::int64_t(kFilesMovedTogether * kMaxChangesPerFile);
    for (std::size_t start = 0; start < wasteful.size();) {
        if (m_closing)
            return;
        std::size_t end = start;
        std::int64_t held = 0;
        while (end < wasteful.size() && (end == start || held + liveIn[wasteful[end]] <= most))
            held += liveIn[wasteful[end++]];
        const std::vector<std::int64_t> step(
            wasteful.begin() + std::ptrdiff_t(start), wasteful.begin() + std::ptrdiff_t(end));
        {
            sql::Transaction tx(db);
            if (auto r = tx.begin(); !r) {
                out.failures.emplace_back(CloudMirrorEvent::Type::Export, failureOf(r.error()));
                return;
            }
            if (auto r = history.resend(step); !r) {
                out.failures.emplace_back(CloudMirrorEvent::Type::Export, failureOf(r.error()));
                return;
            }
            if (auto r = tx.commit(); !r) {
                out.failures.emplace_back(CloudMirrorEvent::Type::Export, failureOf(r.error()));
                return;
            }
        }
        const Sent sent = sendUnsent(acknowledged);
        if (sent.error) {
            out.failures.emplace_back(CloudMirrorEvent::Type::Export, *sent.error);
            return;
        }
        start = end;
    }

    // Files with nothing current left go.
    auto after = history.ownFiles();
    if (!after) {
        out.failures.emplace_back(CloudMirrorEvent::Type::Export, failureOf(after.error()));
        return;
    }
    std::set<std::int64_t> candidates(emptied.begin(), emptied.end());
    candidates.insert(wasteful.begin(), wasteful.end());
    std::vector<std::int64_t> gone;
    for (const MirrorHistory::OwnFile &file : *after) {
        if (candidates.count(file.sequence) && kept(file) == 0)
            gone.push_back(file.sequence);
    }
    if (gone.empty())
        return;
    sql::Transaction tx(db);
    if (auto r = tx.begin(); !r) {
        out.failures.emplace_back(CloudMirrorEvent::Type::Export, failureOf(r.error()));
        return;
    }
    for (std::int64_t sequence : gone) {
        if (auto r = history.forgetFile(m_device, sequence); !r) {
            out.failures.emplace_back(CloudMirrorEvent::Type::Export, failureOf(r.error()));
            return;
        }
    }
    if (auto r = tx.commit(); !r) {
        out.failures.emplace_back(CloudMirrorEvent::Type::Export, failureOf(r.error()));
        return;
    }
    const QDir own(QDir(m_folder).filePath(deviceID()));
    for (std::int64_t sequence : gone)
        QFile::remove(own.filePath(MirrorChangeFile::fileName(sequence)));
}

// A tombstone says a record was deleted, so that an older form of it that comes later is not taken
// in again. It is kept until every device known in the folder (each with a folder of its own
// there) has read past the file that holds it, and for `tombstonesKept` after it was made, since
// a sync tool may bring an older file late and a store may be put back from an older copy; then it
// goes (and with it, at the next compaction, the deletion from this device's files).
void FolderMirror::forgetReadTombstones(const std::map<std::string, std::set<std::int64_t>> &present,
    const std::map<std::string, Acknowledgement> &acknowledgements, Upkeep &out)
{
    std::set<std::string> devices {m_device};
    for (const auto &[device, sequences] : present)
        devices.insert(device);
    std::map<std::string, std::int64_t> readUpTo;
    for (const std::string &writer : devices) {
        std::int64_t upTo = std::numeric_limits<std::int64_t>::max();
        for (const std::string &reader : devices) {
            if (reader == writer)
                continue;
            const auto ack = acknowledgements.find(reader);
            std::int64_t read = 0;
            if (ack != acknowledgements.end()) {
                if (const auto found = ack->second.read.find(writer); found != ack->second.read.end())
                    read = found->second;
            }
            upTo = std::min(upTo, read);
        }
        // With no other device, every device there is has read them.
        if (upTo > 0)
            readUpTo[writer] = upTo;
    }
    if (readUpTo.empty())
        return;
    auto aside = storeAside();
    if (!aside)
        return;
    const std::int64_t before = QDateTime::currentMSecsSinceEpoch() - m_tombstonesKept.count();
    sql::Transaction tx((*aside)->database());
    if (auto r = tx.begin(); !r) {
        out.failures.emplace_back(CloudMirrorEvent::Type::Import, failureOf(r.error()));
        return;
    }
    auto dropped = MirrorHistory((*aside)->database()).dropTombstones(readUpTo, before);
    if (!dropped) {
        out.failures.emplace_back(CloudMirrorEvent::Type::Import, failureOf(dropped.error()));
        return;
    }
    if (auto r = tx.commit(); !r)
        out.failures.emplace_back(CloudMirrorEvent::Type::Import, failureOf(r.error()));
}

} // namespace tavrin
