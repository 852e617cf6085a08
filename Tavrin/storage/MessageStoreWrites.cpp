/*
 * Writes message records and changes whole libraries' records inside write transactions.
 * writeMessages looks up which of a batch's ids already have records, overwrites those in place
 * (replacing their attachment rows) and inserts the rest, then records both key lists with
 * MirrorHistory in the same transaction. The public methods wrap their work in inTransaction and,
 * only after it commits, pass the changed message keys to the container's messagesChanged.
 * Removing some of a library's records also fills gone_id so deleteTokensOfGoneIDs can drop token
 * pairs for ids no record carries any longer.
 */
#include "storage/MessageStore.h"

#include "foundation/Json.h"
#include "storage/MessageStoreRows.h"
#include "storage/MirrorHistory.h"
#include "storage/ModelContainer.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

// Storing messages (a message whose id is stored overwrites that record); deleting and renaming a
// library's records; a message's category.

namespace tavrin {

using sql::Statement;
using namespace messagerows;

namespace {

// Every field but the id; the stored category stays when the message has none.
constexpr const char *kUpdateMessage
    = "UPDATE message SET sourceLibraryID = ?2, sourceLibraryName = ?3, subject = ?4, fromName = ?5, "
      "fromAddress = ?6, toData = ?7, ccData = ?8, date = ?9, snippet = ?10, labelsData = ?11, "
      "conversationID = ?12, inReplyTo = ?13, referencesData = ?14, category = coalesce(?15, category), "
      "plainBody = ?16, htmlBody = ?17 WHERE pk = ?1";

// The store keys of a library's records, read only while a change observer listens.
Result<void> libraryKeys(ModelContainer &container, std::string_view libraryID, std::vector<std::int64_t> &keys)
{
    // Without an observer the keys are not needed, and `keys` stays empty.
    if (!container.hasChangeObserver())
        return {};
    auto select = container.database().cachedStatement("SELECT pk FROM message WHERE sourceLibraryID = ?1");
    if (!select)
        return unexpected(select.error());
    select->bindText(1, libraryID);
    return select->forEachRow([&](const Statement &row) { keys.push_back(row.columnInt64(0)); });
}

} // namespace

namespace messagerows {

// Expects the caller's transaction to be open; a failure returns at once and leaves the rollback
// of earlier writes to that transaction.
Result<void> writeMessages(sql::Database &db, const std::vector<const EmailMessage *> &messages, Written &written)
{
    // The stored records with the batch's ids, in one query: the ids travel as one JSON array
    // parameter, so a batch of any size stays within the parameter limit.
    // SQLite's JSON functions cut a text at a NUL character, so an id holding one is looked
    // up on its own, bound as it is.
    std::string ids;
    // Views into the messages' ids; valid only while `messages` is.
    std::vector<std::string_view> idsWithNul;
    {
        json::Writer writer(ids);
        writer.beginArray();
        for (const EmailMessage *m : messages) {
            if (m->id.find('\0') == std::string::npos)
                writer.string(m->id);
            else
                idsWithNul.push_back(m->id);
        }
        writer.endArray();
    }
    // Maps id to record key, and later also takes keys inserted by this batch, so a second message
    // with the same id overwrites the record the first one just inserted; e.g. a batch [A, A] with
    // A not stored inserts key 7, then updates 7 and replaces its attachments.
    std::unordered_map<std::string, std::int64_t> recordByID;
    // Ascending rows: the record fetched last (inserted last) is the one kept.
    auto keep = [&](const Statement &row) { recordByID[row.columnString(0)] = row.columnInt64(1); };
    {
        // Ordered by pk so that, when several records share an id, `keep` leaves the highest key
        // in the map.
        auto select = db.cachedStatement("SELECT id, pk FROM message WHERE id IN (SELECT value FROM json_each(?1)) "
                                         "ORDER BY pk");
        if (!select)
            return unexpected(select.error());
        select->bindTextView(1, std::string_view(ids));
        if (auto r = select->forEachRow(keep); !r)
            return r;
    }
    for (std::string_view id : idsWithNul) {
        auto select = db.cachedStatement("SELECT id, pk FROM message WHERE id = ?1 ORDER BY pk");
        if (!select)
            return unexpected(select.error());
        select->bindText(1, id);
        if (auto r = select->forEachRow(keep); !r)
            return r;
    }
    // Filled before the loop, so ids first stored by this batch are not listed; the order follows
    // the map, not the batch.
    written.storedBefore.reserve(recordByID.size());
    for (const auto &[id, key] : recordByID)
        written.storedBefore.push_back(id);

    auto insert = db.cachedStatement(kInsertMessage);
    if (!insert)
        return unexpected(insert.error());
    auto update = db.cachedStatement(kUpdateMessage);
    if (!update)
        return unexpected(update.error());
    // Run on each overwrite so the message's attachment rows are replaced rather than added to.
    auto deleteAttachments = db.cachedStatement("DELETE FROM attachment WHERE message = ?1");
    if (!deleteAttachments)
        return unexpected(deleteAttachments.error());

    written.keys.reserve(messages.size());
    written.attachmentKeys.reserve(messages.size());
    std::vector<std::int64_t> inserted;
    std::vector<std::int64_t> overwritten;
    for (const EmailMessage *each : messages) {
        const EmailMessage &message = *each;
        const PersistedEmailMessage record = PersistedEmailMessage::from(message);
        // Checked before anything of this message is written.
        if (auto error = unstorable(record))
            return *error;
        std::int64_t key;
        if (auto it = recordByID.find(message.id); it != recordByID.end()) {
            key = it->second;
            // ?1 of the update is the record key; bindMessageFields binds ?2..?17.
            update->bindInt64(1, key);
            bindMessageFields(*update, record);
            auto r = update->run();
            // Reset whether or not run succeeded, so the cached statement can be reused by the
            // next message.
            update->reset();
            if (!r)
                return r;
            deleteAttachments->bindInt64(1, key);
            r = deleteAttachments->run();
            deleteAttachments->reset();
            if (!r)
                return r;
            overwritten.push_back(key);
        } else {
            insert->bindTextView(1, record.id);
            bindMessageFields(*insert, record);
            auto r = insert->run();
            insert->reset();
            if (!r)
                return r;
            // The new row's key, read right after this insert.
            key = db.lastInsertRowId();
            recordByID.emplace(message.id, key);
            inserted.push_back(key);
        }
        // An entry is added before the attachments are stored so the inner list's index matches
        // the message's position in `written.keys`.
        written.attachmentKeys.emplace_back();
        if (auto r = insertAttachments(db, key, record.attachments, &written.attachmentKeys.back()); !r)
            return r;
        written.keys.push_back(key);
    }
    // Recorded with the records, in the same transaction: a new version of each.
    return MirrorHistory(db).saved(inserted, overwritten);
}

} // namespace messagerows

// An empty batch returns without opening a transaction; the pointers in `list` refer into
// `messages` and live only for this call.
Result<void> MessageStore::saveMessages(const std::vector<EmailMessage> &messages)
{
    if (messages.empty())
        return {};
    sql::Database &db = m_container.database();
    std::vector<const EmailMessage *> list;
    list.reserve(messages.size());
    for (const EmailMessage &m : messages)
        list.push_back(&m);
    Written written;
    auto saved = inTransaction(db, [&]() -> Result<void> { return writeMessages(db, list, written); });
    if (saved)
        m_container.messagesChanged(written.keys);
    return saved;
}

// The keys are read and the history recorded before the DELETE, all in one transaction, so a
// failure at any step undoes the others.
Result<void> MessageStore::deleteMessages(std::string_view libraryID)
{
    sql::Database &db = m_container.database();
    std::vector<std::int64_t> changed;
    // The attachment rows go with their messages (foreign key, ON DELETE CASCADE).
    auto deleted = inTransaction(db, [&]() -> Result<void> {
        if (auto r = libraryKeys(m_container, libraryID, changed); !r)
            return r;
        if (auto r = MirrorHistory(db).libraryDeleting(libraryID); !r)
            return r;
        return runWith(db, "DELETE FROM message WHERE sourceLibraryID = ?1", libraryID);
    });
    if (deleted)
        m_container.messagesChanged(changed);
    return deleted;
}

// Deletes the library's records whose keys are not in `kept`, recording them in the history first
// and queuing their ids in gone_id for token removal.
Result<void> MessageStore::deleteRecordsOtherThan(std::string_view libraryID, const std::vector<std::int64_t> &kept)
{
    sql::Database &db = m_container.database();
    const std::unordered_set<std::int64_t> keep(kept.begin(), kept.end());
    std::vector<std::int64_t> changed;
    auto deleted = inTransaction(db, [&]() -> Result<void> {
        std::vector<std::pair<std::int64_t, std::string>> others;
        {
            auto select = db.cachedStatement("SELECT pk, id FROM message WHERE sourceLibraryID = ?1");
            if (!select)
                return unexpected(select.error());
            select->bindText(1, libraryID);
            // The id is copied to a std::string because the text view does not outlive the row.
            if (auto r = select->forEachRow([&](const Statement &row) {
                    if (!keep.count(row.columnInt64(0)))
                        others.emplace_back(row.columnInt64(0), std::string(row.columnText(1)));
                });
                !r)
                return r;
        }
        // Nothing to delete: the transaction commits with no change and no keys are reported.
        if (others.empty())
            return {};
        if (auto r = startGoneIDs(db); !r)
            return r;
        std::vector<std::int64_t> keys;
        keys.reserve(others.size());
        for (const auto &[key, id] : others)
            keys.push_back(key);
        // The history gets the whole key list before any record is deleted.
        if (auto r = MirrorHistory(db).deleting(keys); !r)
            return r;
        for (const auto &[key, id] : others) {
            if (auto r = deleteRecord(key); !r)
                return r;
            if (auto r = runWith(db, "INSERT OR IGNORE INTO gone_id (id) VALUES (?1)", id); !r)
                return r;
            changed.push_back(key);
        }
        return deleteTokensOfGoneIDs(db);
    });
    if (deleted)
        m_container.messagesChanged(changed);
    return deleted;
}

// Only sourceLibraryName changes; the keys and history follow the same order and transaction as
// deleteMessages.
Result<void> MessageStore::renameLibrary(std::string_view libraryID, std::string_view newName)
{
    sql::Database &db = m_container.database();
    std::vector<std::int64_t> changed;
    auto renamed = inTransaction(db, [&]() -> Result<void> {
        if (auto r = libraryKeys(m_container, libraryID, changed); !r)
            return r;
        if (auto r = MirrorHistory(db).libraryRenaming(libraryID, newName); !r)
            return r;
        return runWith(db, "UPDATE message SET sourceLibraryName = ?2 WHERE sourceLibraryID = ?1", libraryID, newName);
    });
    if (renamed)
        m_container.messagesChanged(changed);
    return renamed;
}

// Changes the category of the lowest-keyed record with this id; no record with the id, or the same
// category already stored, returns success without a write or a notification.
Result<void> MessageStore::updateCategory(std::string_view messageID, std::string_view category)
{
    sql::Database &db = m_container.database();
    std::int64_t key = 0;
    bool same = false;
    {
        // `IS` compares NULL-safely, so a stored NULL category is simply unequal to the given
        // text.
        auto select = db.cachedStatement("SELECT pk, category IS ?2 FROM message WHERE id = ?1 ORDER BY pk LIMIT 1");
        if (!select)
            return unexpected(select.error());
        select->bindText(1, messageID);
        select->bindText(2, category);
        auto step = select->step();
        if (!step)
            return unexpected(step.error());
        if (*step == Statement::Step::Done)
            return {};
        key = select->columnInt64(0);
        same = select->columnBool(1);
    }
    if (same)
        return {}; // nothing changes
    auto updated = inTransaction(db, [&]() -> Result<void> {
        auto update = db.cachedStatement("UPDATE message SET category = ?2 WHERE pk = ?1");
        if (!update)
            return unexpected(update.error());
        update->bindInt64(1, key);
        update->bindText(2, category);
        if (auto r = update->run(); !r)
            return r;
        // Recorded in the same transaction as the update, so both commit or neither does.
        return MirrorHistory(db).fieldsChanged({key});
    });
    if (updated)
        m_container.messagesChanged({key});
    return updated;
}

} // namespace tavrin
