#include "storage/MessageStoreRows.h"

#include "core/ModelJson.h"
#include "foundation/Uuid.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tavrin::messagerows {

using sql::Statement;

namespace {

constexpr const char *kInsertAttachment
    = "INSERT INTO attachment (message, id, fileName, mimeType, contentID, isInline, data) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";

// Attachment metadata; the last column is the size of the bytes (read from the record header,
// without reading the bytes) or, with `withData`, the bytes themselves. `listed`: the metadata and
// sizes through the listing index, without the pages of the bytes.
const char *attachmentQuery(Scope scope, bool withData, bool listed)
{
    // Indexed by Scope, then by what is read: the bytes, their sizes, their sizes from the index.
    static const std::array<std::array<std::string, 3>, 4> queries = [] {
        const char *const where[] = {
            "WHERE message IS NOT NULL ORDER BY message, pk",
            "WHERE message IN (SELECT pk FROM message WHERE sourceLibraryID = ?1) ORDER BY message, pk",
            "WHERE message = ?1 ORDER BY pk",
            "WHERE message > ?1 AND message <= ?2 ORDER BY message, pk",
        };
        const char *const read[] = {"data FROM attachment ", "length(data) FROM attachment ",
            "length(data) FROM attachment INDEXED BY attachment_listing "};
        std::array<std::array<std::string, 3>, 4> q;
        for (std::size_t i = 0; i < q.size(); ++i) {
            for (std::size_t kind = 0; kind < 3; ++kind)
                q[i][kind] = std::string("SELECT pk, message, id, fileName, mimeType, contentID, isInline, ")
                    + read[kind] + where[i];
        }
        return q;
    }();
    return queries[std::size_t(scope)][withData ? 0 : listed ? 2 : 1].c_str();
}

std::optional<SharedString> optionalBody(const Statement &s, int column)
{
    if (s.columnIsNull(column))
        return std::nullopt;
    return SharedString(s.columnText(column));
}

// The fields of the current row but the bodies (columns 0-15 of MESSAGE_COLUMNS); a NULL reads as
// the default.
PersistedEmailMessage readHeaderFields(const Statement &s)
{
    PersistedEmailMessage m;
    m.storeKey = s.columnInt64(0);
    m.id = s.columnString(1);
    m.sourceLibraryID = s.columnString(2);
    m.sourceLibraryName = s.columnString(3);
    m.subject = s.columnString(4);
    m.fromName = s.columnOptionalText(5);
    m.fromAddress = s.columnString(6);
    m.toData = std::string(s.columnBlob(7));
    m.ccData = std::string(s.columnBlob(8));
    if (auto seconds = s.columnOptionalInt64(9))
        m.date = Date(std::chrono::seconds(*seconds));
    m.snippet = s.columnString(10);
    m.labelsData = std::string(s.columnBlob(11));
    m.conversationID = s.columnString(12);
    m.inReplyTo = s.columnOptionalText(13);
    m.referencesData = std::string(s.columnBlob(14));
    m.category = s.columnOptionalText(15);
    return m;
}

} // namespace

// Reads the attachment records of the scope in one query, grouped by message row. `messageKey`
// is the message of Scope::Message, or the key a page starts after (with `lastKey`, its last).
Result<AttachmentMap> readAttachments(
    ModelContainer &container, Scope scope, std::string_view key, std::int64_t messageKey, std::int64_t lastKey)
{
    const bool withData = container.isStoredInMemoryOnly();
    bool listed = false;
    if (!withData) {
        auto present = container.hasListingIndexes();
        if (!present)
            return unexpected(present.error());
        listed = *present;
    }
    auto statement = container.database().cachedStatement(attachmentQuery(scope, withData, listed));
    if (!statement)
        return unexpected(statement.error());
    if (scope == Scope::Library)
        statement->bindText(1, key);
    else if (scope == Scope::Message || scope == Scope::Page)
        statement->bindInt64(1, messageKey);
    if (scope == Scope::Page)
        statement->bindInt64(2, lastKey);
    AttachmentMap out;
    for (;;) {
        auto step = statement->step();
        if (!step)
            return unexpected(step.error());
        if (*step == Statement::Step::Done)
            break;
        ListedAttachment listed;
        listed.storedWithoutID = statement->columnIsNull(2);
        PersistedEmailAttachment &a = listed.record;
        a = PersistedEmailAttachment(listed.storedWithoutID ? uuid::create() : statement->columnString(2),
            statement->columnString(3), statement->columnString(4), SharedString(), statement->columnOptionalText(5),
            statement->columnBool(6));
        a.storeKey = statement->columnInt64(0);
        a.messageKey = statement->columnInt64(1);
        if (withData)
            a.data = SharedString(statement->columnBlob(7));
        else
            listed.size = std::size_t(std::max<std::int64_t>(statement->columnInt64(7), 0));
        const std::int64_t owner = a.messageKey;
        out[owner].push_back(std::move(listed));
    }
    return out;
}

// The listed attachments of the message stored as `stored` (none: a store in memory, whose bytes
// were read with them), their bytes read from the store on first use.
std::vector<PersistedEmailAttachment> placedAttachments(
    std::vector<ListedAttachment> &listed, const std::shared_ptr<const StoredMessage> &stored)
{
    std::vector<PersistedEmailAttachment> out;
    out.reserve(listed.size());
    for (ListedAttachment &each : listed) {
        PersistedEmailAttachment &a = each.record;
        if (stored && each.size > 0)
            a.data = storedAttachment(stored, a.storeKey,
                each.storedWithoutID ? std::nullopt : std::optional<std::string_view>(a.id), each.size);
        out.push_back(std::move(a));
    }
    return out;
}

// The attachments of the record stored under `key` with this id and library, taken from `attachments`.
std::vector<PersistedEmailAttachment> attachmentsOf(AttachmentMap &attachments, StoredMessages &stored,
    std::int64_t key, std::string_view id, std::string_view libraryID)
{
    const auto it = attachments.find(key);
    if (it == attachments.end())
        return {};
    return placedAttachments(it->second, stored(key, id, libraryID));
}

// The record with its attachment records taken from `attachments`.
PersistedEmailMessage withAttachments(PersistedEmailMessage record, AttachmentMap &attachments, StoredMessages &stored)
{
    record.attachments = attachmentsOf(attachments, stored, record.storeKey, record.id, record.sourceLibraryID);
    return record;
}

// The record of the current row (columns as MESSAGE_COLUMNS).
PersistedEmailMessage readMessage(const Statement &s)
{
    PersistedEmailMessage m = readHeaderFields(s);
    m.plainBody = optionalBody(s, 16);
    m.htmlBody = optionalBody(s, 17);
    return m;
}

// The record's values are bound without copies: they outlive the statement's step.
void bindOptionalView(Statement &s, int index, const std::optional<std::string> &value)
{
    if (value)
        s.bindTextView(index, *value);
    else
        s.bindNull(index);
}

// A record whose bodies or attachment bytes cannot be read (read from the store on first use) is
// not stored: an empty text would take the place of the message's.
std::optional<Unexpected<Error>> unstorable(const PersistedEmailMessage &record)
{
    if (auto error = unreadablePart(record))
        return failure("The message “" + record.id + "” cannot be stored: " + error->message, error->code);
    return std::nullopt;
}

// Binds ?2..?17 of kInsertMessage / kUpdateMessage.
void bindMessageFields(Statement &s, const PersistedEmailMessage &m)
{
    s.bindTextView(2, std::string_view(m.sourceLibraryID));
    s.bindTextView(3, std::string_view(m.sourceLibraryName));
    s.bindTextView(4, std::string_view(m.subject));
    bindOptionalView(s, 5, m.fromName);
    s.bindTextView(6, std::string_view(m.fromAddress));
    s.bindBlobView(7, m.toData);
    s.bindBlobView(8, m.ccData);
    if (m.date)
        s.bindInt64(9, std::int64_t(m.date->time_since_epoch().count()));
    else
        s.bindNull(9);
    s.bindTextView(10, std::string_view(m.snippet));
    s.bindBlobView(11, m.labelsData);
    s.bindTextView(12, std::string_view(m.conversationID));
    bindOptionalView(s, 13, m.inReplyTo);
    s.bindBlobView(14, m.referencesData);
    bindOptionalView(s, 15, m.category);
    if (m.plainBody)
        s.bindTextView(16, m.plainBody->view());
    else
        s.bindNull(16);
    if (m.htmlBody)
        s.bindTextView(17, m.htmlBody->view());
    else
        s.bindNull(17);
}

Result<void> insertAttachments(sql::Database &db, std::int64_t messageKey,
    const std::vector<PersistedEmailAttachment> &attachments, std::vector<std::int64_t> *keys)
{
    if (attachments.empty())
        return {};
    auto insert = db.cachedStatement(kInsertAttachment);
    if (!insert)
        return unexpected(insert.error());
    for (const PersistedEmailAttachment &a : attachments) {
        insert->bindInt64(1, messageKey);
        insert->bindTextView(2, std::string_view(a.id));
        insert->bindTextView(3, std::string_view(a.fileName));
        insert->bindTextView(4, std::string_view(a.mimeType));
        bindOptionalView(*insert, 5, a.contentID);
        insert->bindBool(6, a.isInline);
        insert->bindBlobView(7, a.data.view()); // a lazy payload is read here, before any row goes
        if (auto r = insert->run(); !r)
            return r;
        insert->reset();
        if (keys)
            keys->push_back(db.lastInsertRowId());
    }
    return {};
}

// Decodes the stored list fields into the message; the first failure ends it.
Result<void> decodeListFields(
    EmailMessage &m, std::string_view to, std::string_view cc, std::string_view labels, std::string_view references)
{
    auto toList = modeljson::addressesFromJson(to);
    if (!toList)
        return unexpected(toList.error());
    auto ccList = modeljson::addressesFromJson(cc);
    if (!ccList)
        return unexpected(ccList.error());
    auto labelList = modeljson::stringsFromJson(labels);
    if (!labelList)
        return unexpected(labelList.error());
    auto referenceList = modeljson::stringsFromJson(references);
    if (!referenceList)
        return unexpected(referenceList.error());
    m.to = std::move(*toList);
    m.cc = std::move(*ccList);
    m.labels = std::move(*labelList);
    m.references = std::move(*referenceList);
    return {};
}

void takeAttachments(EmailMessage &m, std::vector<PersistedEmailAttachment> &attachments)
{
    m.attachments.reserve(attachments.size());
    for (PersistedEmailAttachment &a : attachments)
        m.attachments.push_back(EmailAttachment {std::move(a.id), std::move(a.fileName), std::move(a.mimeType),
            std::move(a.data), std::move(a.contentID), a.isInline});
}

Result<EmailMessage> toEmailMessage(PersistedEmailMessage &&record)
{
    EmailMessage m;
    if (auto r = decodeListFields(m, record.toData, record.ccData, record.labelsData, record.referencesData); !r)
        return unexpected(r.error());
    m.id = std::move(record.id);
    m.sourceLibraryID = std::move(record.sourceLibraryID);
    m.sourceLibraryName = std::move(record.sourceLibraryName);
    m.subject = std::move(record.subject);
    m.from = EmailAddress {std::move(record.fromName), std::move(record.fromAddress)};
    m.date = record.date;
    m.snippet = std::move(record.snippet);
    m.plainBody = std::move(record.plainBody);
    m.htmlBody = std::move(record.htmlBody);
    takeAttachments(m, record.attachments);
    m.conversationID = std::move(record.conversationID);
    m.inReplyTo = std::move(record.inReplyTo);
    m.category = std::move(record.category);
    return m;
}

// Runs one statement with a text (and optionally a second text) bound, to completion.
Result<void> runWith(
    sql::Database &db, const char *sqlText, std::string_view first, std::optional<std::string_view> second)
{
    auto statement = db.cachedStatement(sqlText);
    if (!statement)
        return unexpected(statement.error());
    statement->bindText(1, first);
    if (second)
        statement->bindText(2, *second);
    return statement->run();
}

// The two keys of a query of fixed text selecting a lowest and a highest key. Each bound is a
// subquery of its own: min() or max() alone is one seek, both in one query a scan of the table.
Result<std::pair<std::int64_t, std::int64_t>> keyBounds(ModelContainer &container, const char *sqlText)
{
    auto statement = container.database().cachedStatement(sqlText);
    if (!statement)
        return unexpected(statement.error());
    auto step = statement->step();
    if (!step)
        return unexpected(step.error());
    const std::pair bounds(statement->columnInt64(0), statement->columnInt64(1));
    statement->reset();
    return bounds;
}

Result<void> startGoneIDs(sql::Database &db)
{
    return db.execute("CREATE TEMP TABLE IF NOT EXISTS gone_id (id TEXT PRIMARY KEY); DELETE FROM gone_id");
}

Result<void> deleteTokensOfGoneIDs(sql::Database &db)
{
    // One pass over the token table for all of them.
    if (auto r = db.execute("DELETE FROM search_token WHERE messageID IN "
                            "(SELECT id FROM gone_id WHERE id NOT IN (SELECT id FROM message))");
        !r)
        return r;
    return db.execute("DELETE FROM gone_id");
}

} // namespace tavrin::messagerows
