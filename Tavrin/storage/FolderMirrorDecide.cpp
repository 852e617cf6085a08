#include "storage/FolderMirrorParts.h"

#include "storage/MessageStore.h"

#include <algorithm>
#include <tuple>

// Deciding what taking in another device's change file does: the last writer wins, weighed
// against what the bookkeeping knows of each record. Reads and writes nothing.

namespace tavrin::mirror {

using ApplyPlan = FolderMirror::ApplyPlan;
using KnownRecord = FolderMirror::KnownRecord;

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

namespace {

// Of the changes a file holds for one record only the latest whole change (or deletion) and the
// latest partial change count.
struct Latest {
    const MirrorChange *whole = nullptr;
    const MirrorChange *partial = nullptr;
};

std::map<std::string, Latest> latestChanges(const MirrorChangeFile &file)
{
    std::map<std::string, Latest> latestOf;
    for (const MirrorChange &change : file.changes) {
        Latest &slot = latestOf[change.record];
        const MirrorChange *&kept = change.fields ? slot.partial : slot.whole;
        if (!kept || kept->version <= change.version)
            kept = &change;
    }
    return latestOf;
}

} // namespace

std::vector<std::string> changedRecords(const MirrorChangeFile &file)
{
    std::vector<std::string> out;
    for (const auto &[identity, changes] : latestChanges(file))
        out.push_back(identity);
    return out;
}

ApplyPlan decideApply(const MirrorChangeFile &file, const std::map<std::string, KnownRecord> &known)
{
    using Record = FolderMirrorState::Record;
    using JournalEntry = FolderMirrorState::JournalEntry;
    using Kind = FolderMirrorState::JournalKind;
    static const KnownRecord unknown;
    ApplyPlan plan;
    for (const MirrorChange &change : file.changes)
        plan.latest = std::max(plan.latest, change.version);

    // A whole record and a deletion are weighed against the record's last whole change, the fields
    // of a partial change (and those of a whole record) against the last change of those fields.
    for (const auto &[identity, changes] : latestChanges(file)) {
        const auto found = known.find(identity);
        const KnownRecord &record = found != known.end() ? found->second : unknown;
        const std::optional<Record> &current = record.current;
        const bool pending = record.pending;
        Record next;
        if (current)
            next = *current;
        next.identity = identity;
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
            plan.steps.push_back({std::move(entry), std::move(message), std::move(unchanged)});
        } else if (note) {
            plan.noted.push_back(std::move(next));
        }
    }
    return plan;
}

} // namespace tavrin::mirror
