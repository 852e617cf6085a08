/*
 * Reads and writes message rows by store key for a caller that holds its own transaction, and
 * computes digests that show when a record's header fields change. fetchRecords reads each key's
 * row, then that message's attachment records, so the bytes are read from the store on first use.
 * insertRecord and replaceRecord refuse records with unreadable parts, then bind through the
 * shared binders of MessageStoreRows. A digest is a SHA-1 over the fields of kDigestQuery. Each
 * text is prefixed by its length and each optional by a presence flag, so a stored row and an
 * equal record in memory give the same digest.
 */
#include "storage/MessageStore.h"

#include "storage/MessageStoreRows.h"
#include "storage/ModelContainer.h"

#include <QCryptographicHash>

// Record-level access for the folder mirror, by store key: reading, storing, overwriting and
// deleting records inside the caller's transaction; the digests that tell a changed record; the
// stamp that tells which store this is.

namespace tavrin {

using sql::Statement;
using namespace messagerows;

namespace {

// Every field but the attachments, the id and category included, of the record with key ?1.
constexpr const char *kReplaceMessage
    = "UPDATE message SET id = ?18, sourceLibraryID = ?2, sourceLibraryName = ?3, subject = ?4, fromName = ?5, "
      "fromAddress = ?6, toData = ?7, ccData = ?8, date = ?9, snippet = ?10, labelsData = ?11, "
      "conversationID = ?12, inReplyTo = ?13, referencesData = ?14, category = ?15, plainBody = ?16, "
      "htmlBody = ?17 WHERE pk = ?1";

// The fields the digest covers, in the order of this query.
constexpr const char *kDigestQuery
    = "SELECT pk, id, sourceLibraryID, sourceLibraryName, subject, fromName, fromAddress, date, snippet, "
      "labelsData, conversationID, inReplyTo, category FROM message";

// Feeds fields into one SHA-1 in call order, so both sides must add the same fields in the same
// order.
class Digest {
public:
    void text(std::string_view value)
    {
        // The length goes first so that field boundaries count: "ab" then "c" hashes differently
        // from "a" then "bc". The size is hashed as its 8 raw bytes in the machine's byte order.
        const quint64 size = value.size();
        m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size));
        m_hash.addData(QByteArrayView(value.data(), qsizetype(value.size())));
    }
    void optionalText(const std::optional<std::string_view> &value)
    {
        // The flag keeps none apart from an empty text: none adds only "0", while an empty text
        // adds "1" and a zero length.
        m_hash.addData(QByteArrayView(value ? "1" : "0", 1));
        if (value)
            text(*value);
    }
    // Twenty hash bytes become 40 hex characters.
    std::string result() const { return m_hash.result().toHex().toStdString(); }

private:
    QCryptographicHash m_hash {QCryptographicHash::Sha1};
};

// Borrows the text without copying, so the view is valid only while `value` lives.
std::optional<std::string_view> view(const std::optional<std::string> &value)
{
    return value ? std::optional<std::string_view>(*value) : std::nullopt;
}

// The digest of a row of kDigestQuery.
std::string digestOfRow(const Statement &row)
{
    // Only the fields the digest covers are set; the others keep defaults the digest ignores.
    // Column 0, the pk, is left to the callers.
    PersistedEmailMessage m;
    m.id = row.columnString(1);
    m.sourceLibraryID = row.columnString(2);
    m.sourceLibraryName = row.columnString(3);
    m.subject = row.columnString(4);
    m.fromName = row.columnOptionalText(5);
    m.fromAddress = row.columnString(6);
    // A NULL date stays none, so its flag differs from a date of zero seconds.
    if (auto seconds = row.columnOptionalInt64(7))
        m.date = Date(std::chrono::seconds(*seconds));
    m.snippet = row.columnString(8);
    m.labelsData = std::string(row.columnBlob(9));
    m.conversationID = row.columnString(10);
    m.inReplyTo = row.columnOptionalText(11);
    m.category = row.columnOptionalText(12);
    return MessageStore::recordDigest(m);
}

} // namespace

Result<std::vector<PersistedEmailMessage>> MessageStore::fetchRecords(const std::vector<std::int64_t> &keys)
{
    sql::Database &db = m_container.database();
    // One snapshot for all of them (the caller's, when it has one).
    sql::Transaction tx(db);
    // Begins a deferred transaction only when none is open; otherwise the reads share the caller's
    // snapshot.
    if (!db.inTransaction()) {
        if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
            return unexpected(r.error());
    }
    std::vector<PersistedEmailMessage> out;
    out.reserve(keys.size());
    StoredMessages stored = m_container.storedMessages();
    for (std::int64_t key : keys) {
        {
            auto statement = db.cachedStatement("SELECT " MESSAGE_COLUMNS " FROM message WHERE pk = ?1");
            if (!statement)
                return unexpected(statement.error());
            statement->bindInt64(1, key);
            auto step = statement->step();
            if (!step)
                return unexpected(step.error());
            // A key with no row is skipped, so the result can be shorter than `keys` and is
            // matched by storeKey, not by position.
            if (*step == Statement::Step::Done)
                continue;
            out.push_back(readMessage(*statement));
        }
        // The key string is empty because Scope::Message binds only the message key.
        auto attachments = readAttachments(m_container, Scope::Message, {}, key);
        if (!attachments)
            return unexpected(attachments.error());
        // This is the record pushed above, since a missing row already continued.
        PersistedEmailMessage &record = out.back();
        record.attachments = attachmentsOf(*attachments, stored, key, record.id, record.sourceLibraryID);
    }
    return out;
}

Result<std::int64_t> MessageStore::insertRecord(const PersistedEmailMessage &record)
{
    // Refused before any row is written.
    if (auto error = unstorable(record))
        return *error;
    sql::Database &db = m_container.database();
    auto insert = db.cachedStatement(kInsertMessage);
    if (!insert)
        return unexpected(insert.error());
    insert->bindTextView(1, record.id);
    bindMessageFields(*insert, record);
    if (auto r = insert->run(); !r)
        return unexpected(r.error());
    // Read before the attachment inserts, which change lastInsertRowId.
    const std::int64_t key = db.lastInsertRowId();
    if (auto r = insertAttachments(db, key, record.attachments); !r)
        return unexpected(r.error());
    return key;
}

Result<bool> MessageStore::replaceRecord(std::int64_t key, const PersistedEmailMessage &record)
{
    if (auto error = unstorable(record))
        return *error;
    sql::Database &db = m_container.database();
    {
        auto update = db.cachedStatement(kReplaceMessage);
        if (!update)
            return unexpected(update.error());
        // kReplaceMessage uses ?1 for the WHERE clause, so the id goes to ?18, while
        // bindMessageFields fills ?2 to ?17.
        update->bindInt64(1, key);
        bindMessageFields(*update, record);
        update->bindTextView(18, record.id);
        if (auto r = update->run(); !r)
            return unexpected(r.error());
        // SQLite counts a matched row even when its values are equal, so zero means no record has
        // the key; the attachments are left untouched.
        if (db.changes() == 0)
            return false;
    }
    // The attachments are replaced wholesale: the old rows go, then the record's list is inserted
    // in its order.
    auto deleteAttachments = db.cachedStatement("DELETE FROM attachment WHERE message = ?1");
    if (!deleteAttachments)
        return unexpected(deleteAttachments.error());
    deleteAttachments->bindInt64(1, key);
    if (auto r = deleteAttachments->run(); !r)
        return unexpected(r.error());
    if (auto r = insertAttachments(db, key, record.attachments); !r)
        return unexpected(r.error());
    return true;
}

Result<void> MessageStore::deleteRecord(std::int64_t key)
{
    auto statement = m_container.database().cachedStatement("DELETE FROM message WHERE pk = ?1");
    if (!statement)
        return unexpected(statement.error());
    // A key with no row is not an error: the statement simply changes nothing.
    statement->bindInt64(1, key);
    return statement->run();
}

Result<std::optional<std::string>> MessageStore::updateRecordFields(
    std::int64_t key, std::string_view libraryName, const std::optional<std::string> &category)
{
    sql::Database &db = m_container.database();
    auto update = db.cachedStatement("UPDATE message SET sourceLibraryName = ?2, category = ?3 WHERE pk = ?1");
    if (!update)
        return unexpected(update.error());
    update->bindInt64(1, key);
    update->bindText(2, libraryName);
    update->bindText(3, category);
    if (auto r = update->run(); !r)
        return unexpected(r.error());
    // No row matched, so the result is none and no digest is read.
    if (db.changes() == 0)
        return std::optional<std::string>();
    // Read back from the stored row, so it equals what recordDigests() reports for this key.
    return storedDigest(key);
}

Result<std::optional<std::string>> MessageStore::storedDigest(std::int64_t key)
{
    // kDigestQuery narrowed to one key, so the row digests exactly as it does in the full listing.
    auto select = m_container.database().cachedStatement((std::string(kDigestQuery) + " WHERE pk = ?1").c_str());
    if (!select)
        return unexpected(select.error());
    select->bindInt64(1, key);
    auto step = select->step();
    if (!step)
        return unexpected(step.error());
    if (*step != Statement::Step::Row)
        return std::optional<std::string>();
    return std::optional<std::string>(digestOfRow(*select));
}

Result<std::vector<std::pair<std::int64_t, std::string>>> MessageStore::recordDigests()
{
    return recordDigests(m_container.database());
}

Result<std::vector<std::pair<std::int64_t, std::string>>> MessageStore::recordDigests(sql::Database &db)
{
    // One snapshot for all of them (the caller's, when it has one).
    sql::Transaction tx(db);
    if (!db.inTransaction()) {
        if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
            return unexpected(r.error());
    }
    auto select = db.prepare(kDigestQuery);
    if (!select)
        return unexpected(select.error());
    std::vector<std::pair<std::int64_t, std::string>> out;
    // There is no ORDER BY, so the pairs come in the order the table yields them.
    auto read
        = select->forEachRow([&](const Statement &row) { out.emplace_back(row.columnInt64(0), digestOfRow(row)); });
    if (!read)
        return unexpected(read.error());
    return out;
}

std::string MessageStore::recordDigest(const PersistedEmailMessage &m)
{
    Digest d;
    // The field order must match kDigestQuery and digestOfRow. The to and cc lists, references,
    // bodies and attachments are left out, so changing only those keeps the digest.
    d.text(m.id);
    d.text(m.sourceLibraryID);
    d.text(m.sourceLibraryName);
    d.text(m.subject);
    d.optionalText(view(m.fromName));
    d.text(m.fromAddress);
    // The date is hashed as the decimal text of the same count bindMessageFields stores, so a
    // stored record and one in memory agree.
    const std::string seconds = m.date ? std::to_string(m.date->time_since_epoch().count()) : std::string();
    d.optionalText(m.date ? std::optional<std::string_view>(seconds) : std::nullopt);
    d.text(m.snippet);
    d.text(m.labelsData);
    d.text(m.conversationID);
    d.optionalText(view(m.inReplyTo));
    d.optionalText(view(m.category));
    return d.result();
}

} // namespace tavrin
