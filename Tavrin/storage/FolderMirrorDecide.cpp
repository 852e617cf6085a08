#include "storage/FolderMirrorParts.h"

// Deciding what taking in one record's changes from a change file does: a record or tombstone is
// taken in only when its version is later than what the store holds of that record (its last
// change, or its tombstone); a change of the library name and category is weighed against the last
// change of those two fields. Reads and writes nothing.

namespace tavrin::mirror {

using Change = MirrorHistory::Change;
using Step = FolderMirror::Step;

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

namespace {

void setFields(PersistedEmailMessage &message, const MirrorFields &fields)
{
    message.sourceLibraryName = fields.sourceLibraryName;
    message.category = fields.category;
}

} // namespace

FolderMirror::Step decide(const MirrorHistory::Identity &identity, const Latest &changes, const std::string &device,
    std::int64_t sequence, const FolderMirror::Held &held)
{
    Step step;
    step.identity = identity;
    // What the store holds of the record once the whole change (if any) is weighed.
    std::optional<MirrorHistory::Record> live = held.record;
    bool deleted = !held.record && held.tombstone;

    if (const MirrorChange *whole = changes.whole) {
        const Change incoming {whole->version, device, sequence};
        if (held.record) {
            const MirrorHistory::Record &record = *held.record;
            if (MirrorHistory::later(incoming, record.whole)) {
                if (whole->isDeletion()) {
                    step.kind = Step::Delete;
                    step.pk = record.pk;
                    step.change = incoming;
                    live.reset();
                    deleted = true;
                } else {
                    step.kind = Step::Replace;
                    step.pk = record.pk;
                    step.message = *whole->message;
                    step.record = {record.pk, identity, incoming, std::nullopt, true};
                    // The two fields changed later than this record keep their values.
                    if (record.fields && MirrorHistory::later(*record.fields, incoming) && held.storedFields) {
                        setFields(*step.message, *held.storedFields);
                        step.record.fields = record.fields;
                    }
                    live = step.record;
                }
            } else if (incoming == record.whole && (record.whole.sentIn != sequence || !record.shared)) {
                // The same change again (its writer compacted its files, or this device reads back
                // what it wrote): the file that holds it now.
                step.kind = Step::Note;
                step.pk = record.pk;
                step.record = record;
                step.record.whole.sentIn = sequence;
                step.record.shared = true;
                live = step.record;
            }
        } else if (held.tombstone) {
            if (MirrorHistory::later(incoming, *held.tombstone)) {
                if (whole->isDeletion()) {
                    step.kind = Step::Tombstone;
                    step.change = incoming;
                } else {
                    step.kind = Step::Insert;
                    step.message = *whole->message;
                    step.record = {0, identity, incoming, std::nullopt, true};
                    step.clearsTombstone = true;
                    live = step.record;
                    deleted = false;
                }
            } else if (incoming == *held.tombstone && held.tombstone->sentIn != sequence) {
                step.kind = Step::Tombstone;
                step.change = incoming;
            }
        } else if (whole->isDeletion()) {
            // A deletion before its record: kept, so that the record coming later stays out.
            step.kind = Step::Tombstone;
            step.change = incoming;
            step.clearsWaiting = held.waiting.has_value();
            deleted = true;
        } else {
            PersistedEmailMessage message = *whole->message;
            std::optional<Change> fields;
            if (held.waiting && MirrorHistory::later(held.waiting->change, incoming)) {
                setFields(message, held.waiting->fields);
                fields = held.waiting->change;
            }
            step.clearsWaiting = held.waiting.has_value();
            if (const auto &candidate = held.candidate) {
                // The same message stored here, not sent yet: one record, under the other device's
                // identity, never two.
                step.pk = candidate->pk;
                if (held.candidateSame && !fields) {
                    step.kind = Step::Note;
                    step.record = {candidate->pk, identity, incoming, std::nullopt, true};
                } else if (MirrorHistory::later(incoming, candidate->whole) || fields) {
                    step.kind = Step::Replace;
                    step.message = std::move(message);
                    step.record = {candidate->pk, identity, incoming, fields, true};
                } else {
                    // What is stored here is later: it goes out as the record's next version.
                    step.kind = Step::Note;
                    step.record = {candidate->pk, identity, candidate->whole, candidate->fields, true};
                }
            } else {
                step.kind = Step::Insert;
                step.message = std::move(message);
                step.record = {0, identity, incoming, fields, true};
            }
            live = step.record;
        }
    }

    if (const MirrorChange *partial = changes.partial) {
        const Change incoming {partial->version, device, sequence};
        if (live) {
            const Change &current = live->fields ? *live->fields : live->whole;
            if (MirrorHistory::later(incoming, current)) {
                if (step.message) {
                    setFields(*step.message, *partial->fields);
                    step.record.fields = incoming;
                } else {
                    // Nothing else of the record changes.
                    if (step.kind == Step::None)
                        step.record = *live;
                    step.kind = Step::Fields;
                    step.pk = live->pk;
                    step.fields = partial->fields;
                    step.record.fields = incoming;
                }
            } else if (live->fields && incoming == *live->fields && live->fields->sentIn != sequence) {
                if (step.kind == Step::None) {
                    step.kind = Step::Note;
                    step.pk = live->pk;
                    step.record = *live;
                }
                step.record.fields->sentIn = sequence;
            }
        } else if (!deleted && step.kind == Step::None) {
            // Before its record: held until it comes (a deletion wins over changes of the fields).
            if (!held.waiting || MirrorHistory::later(incoming, held.waiting->change)) {
                step.kind = Step::Wait;
                step.change = incoming;
                step.fields = partial->fields;
            }
        }
    }
    return step;
}

} // namespace tavrin::mirror
