#include "storage/MessageStore.h"

#include "core/ModelJson.h"
#include "foundation/BoundedQueue.h"
#include "foundation/Json.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"
#include "platform/Database.h"
#include "storage/ModelContainer.h"

#include <QCryptographicHash>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace tavrin {

using sql::Statement;

namespace {

// The message columns in the order every reading statement selects them; bodies last, so that a
// statement that stops before them never reads their pages.
#define MESSAGE_COLUMNS                                                                                                \
    "pk, id, sourceLibraryID, sourceLibraryName, subject, fromName, fromAddress, toData, ccData, date, "               \
    "snippet, labelsData, conversationID, inReplyTo, referencesData, category, plainBody, htmlBody"

// MESSAGE_COLUMNS with only what an index item is made of read; the other places hold their
// fields' defaults, so that one row reader serves both and no other body is read.
#define INDEXING_COLUMNS                                                                                               \
    "pk, id, sourceLibraryID, sourceLibraryName, subject, fromName, fromAddress, x'', x'', date, snippet, "            \
    "labelsData, '', "                                                                                                 \
    "NULL, x'', NULL, plainBody, NULL"

// MESSAGE_COLUMNS with the length of each body (NULL when it has none) instead of the bodies, which
// are read on first use. The length is the body's byte count: the size it has once read.
#define LIST_COLUMNS                                                                                                   \
    "pk, id, sourceLibraryID, sourceLibraryName, subject, fromName, fromAddress, toData, ccData, date, "               \
    "snippet, labelsData, conversationID, inReplyTo, referencesData, category, "                                       \
    "length(CAST(plainBody AS BLOB)), length(CAST(htmlBody AS BLOB))"

constexpr const char *kInsertMessage
    = "INSERT INTO message (id, sourceLibraryID, sourceLibraryName, subject, fromName, fromAddress, toData, ccData, "
      "date, snippet, labelsData, conversationID, inReplyTo, referencesData, category, plainBody, htmlBody) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)";
// Every field but the id; the stored category stays when the message has none.
constexpr const char *kUpdateMessage
    = "UPDATE message SET sourceLibraryID = ?2, sourceLibraryName = ?3, subject = ?4, fromName = ?5, "
      "fromAddress = ?6, toData = ?7, ccData = ?8, date = ?9, snippet = ?10, labelsData = ?11, "
      "conversationID = ?12, inReplyTo = ?13, referencesData = ?14, category = coalesce(?15, category), "
      "plainBody = ?16, htmlBody = ?17 WHERE pk = ?1";
constexpr const char *kInsertAttachment
    = "INSERT INTO attachment (message, id, fileName, mimeType, contentID, isInline, data) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";

// The rows a reading statement covers. Page: the rows with keys above ?1, at most ?2 of them (the
// indexing columns only); its attachments are those of the message keys above ?1 up to ?2, the
// page's last key.
enum class Scope { All, Library, Message, Page };

// The newest messages first; without bodies (LIST_COLUMNS) when they are read on first use.
const char *listQuery(Scope scope, bool lazyBodies)
{
    if (scope == Scope::All)
        return lazyBodies ? "SELECT " LIST_COLUMNS " FROM message ORDER BY date DESC, pk DESC"
                          : "SELECT " MESSAGE_COLUMNS " FROM message ORDER BY date DESC, pk DESC";
    return lazyBodies ? "SELECT " LIST_COLUMNS " FROM message WHERE sourceLibraryID = ?1 ORDER BY date DESC, pk DESC"
                      : "SELECT " MESSAGE_COLUMNS
                        " FROM message WHERE sourceLibraryID = ?1 ORDER BY date DESC, pk DESC";
}

// `listed`: through the listing index, which holds LIST_COLUMNS without the bodies beside them.
const char *keyRangeQuery(bool lazyBodies, bool listed)
{
    if (lazyBodies && listed)
        return "SELECT " LIST_COLUMNS " FROM message INDEXED BY message_summary WHERE pk > ?1 AND pk <= ?2 ORDER BY pk";
    return lazyBodies ? "SELECT " LIST_COLUMNS " FROM message WHERE pk > ?1 AND pk <= ?2 ORDER BY pk"
                      : "SELECT " MESSAGE_COLUMNS " FROM message WHERE pk > ?1 AND pk <= ?2 ORDER BY pk";
}

const char *newestQuery(bool lazyBodies)
{
    return lazyBodies ? "SELECT " LIST_COLUMNS " FROM message ORDER BY date DESC, pk DESC LIMIT ?1"
                      : "SELECT " MESSAGE_COLUMNS " FROM message ORDER BY date DESC, pk DESC LIMIT ?1";
}

const char *messageQuery(Scope scope)
{
    switch (scope) {
    case Scope::All:
        return "SELECT " MESSAGE_COLUMNS " FROM message ORDER BY date DESC, pk DESC";
    case Scope::Library:
        return "SELECT " MESSAGE_COLUMNS " FROM message WHERE sourceLibraryID = ?1 ORDER BY date DESC, pk DESC";
    case Scope::Message:
        return "SELECT " MESSAGE_COLUMNS " FROM message WHERE id = ?1 ORDER BY pk LIMIT 1";
    case Scope::Page:
        return "SELECT " INDEXING_COLUMNS " FROM message WHERE pk > ?1 ORDER BY pk LIMIT ?2";
    }
    return nullptr;
}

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

// An attachment record as it is listed: with its bytes (a store in memory) or the size they have
// once read, and whether it was stored without an id (it is given a new one here).
struct ListedAttachment {
    PersistedEmailAttachment record;
    std::size_t size = 0;
    bool storedWithoutID = false;
};
using AttachmentMap = std::unordered_map<std::int64_t, std::vector<ListedAttachment>>;

// Reads the attachment records of the scope in one query, grouped by message row. `messageKey`
// is the message of Scope::Message, or the key a page starts after (with `lastKey`, its last).
Result<AttachmentMap> readAttachments(
    ModelContainer &container, Scope scope, std::string_view key, std::int64_t messageKey, std::int64_t lastKey = 0)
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
    const std::vector<PersistedEmailAttachment> &attachments, std::vector<std::int64_t> *keys = nullptr)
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

// The record with its attachment records taken from `attachments`.
PersistedEmailMessage withAttachments(PersistedEmailMessage record, AttachmentMap &attachments, StoredMessages &stored)
{
    record.attachments = attachmentsOf(attachments, stored, record.storeKey, record.id, record.sourceLibraryID);
    return record;
}

// A body listed with its size, read from the stored message on first use.
std::optional<SharedString> listedBody(
    const Statement &s, int column, const std::shared_ptr<const StoredMessage> &stored)
{
    if (s.columnIsNull(column))
        return std::nullopt;
    const auto size = std::size_t(std::max<std::int64_t>(s.columnInt64(column), 0));
    if (size == 0)
        return SharedString();
    return storedBody(stored, column == 17, size);
}

// Reads the message of the current row (columns as LIST_COLUMNS) into `m`, its bodies read on
// first use and its attachments taken from `attachments`: made straight from the row, without a
// record and copies of its list fields in between (a start reads a million of them).
Result<void> readListedMessage(
    const Statement &s, AttachmentMap &attachments, StoredMessages &storedMessages, EmailMessage &m)
{
    if (auto r = decodeListFields(m, s.columnBlob(7), s.columnBlob(8), s.columnBlob(11), s.columnBlob(14)); !r)
        return r;
    const std::int64_t key = s.columnInt64(0);
    m.id = s.columnString(1);
    m.sourceLibraryID = s.columnString(2);
    m.sourceLibraryName = s.columnString(3);
    m.subject = s.columnString(4);
    m.from = EmailAddress {s.columnOptionalText(5), s.columnString(6)};
    m.date.reset();
    if (auto seconds = s.columnOptionalInt64(9))
        m.date = Date(std::chrono::seconds(*seconds));
    m.snippet = s.columnString(10);
    m.conversationID = s.columnString(12);
    m.inReplyTo = s.columnOptionalText(13);
    m.category = s.columnOptionalText(15);
    const auto listed = attachments.find(key);
    std::shared_ptr<const StoredMessage> stored;
    if (!s.columnIsNull(16) || !s.columnIsNull(17) || listed != attachments.end())
        stored = storedMessages(key, m.id, m.sourceLibraryID);
    m.plainBody = listedBody(s, 16, stored);
    m.htmlBody = listedBody(s, 17, stored);
    m.attachments.clear();
    if (listed != attachments.end()) {
        std::vector<PersistedEmailAttachment> placed = placedAttachments(listed->second, stored);
        takeAttachments(m, placed);
    }
    return {};
}

Result<EmailMessage> listedEmailMessage(const Statement &s, AttachmentMap &attachments, StoredMessages &stored)
{
    EmailMessage m;
    if (auto r = readListedMessage(s, attachments, stored, m); !r)
        return unexpected(r.error());
    return m;
}

// The messages of the scope (All or Library), or with `limit` the newest of all; a file store's
// bodies are read on first use.
Result<std::vector<EmailMessage>> fetchList(
    ModelContainer &container, Scope scope, std::string_view libraryID, std::optional<std::int64_t> limit = {})
{
    sql::Database &db = container.database();
    const bool lazyBodies = !container.isStoredInMemoryOnly();
    // One read transaction, so that the attachments and the messages are one snapshot.
    sql::Transaction tx(db);
    if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
        return unexpected(r.error());
    std::vector<EmailMessage> out;
    AttachmentMap attachments;
    StoredMessages stored = container.storedMessages();
    if (!limit) {
        auto read = readAttachments(container, scope, libraryID, 0);
        if (!read)
            return unexpected(read.error());
        attachments = std::move(*read);
        if (scope == Scope::All) {
            auto count = db.cachedStatement("SELECT count(*) FROM message");
            if (count && count->step())
                out.reserve(std::size_t(count->columnInt64(0)));
        }
    }
    auto statement = db.cachedStatement(limit ? newestQuery(lazyBodies) : listQuery(scope, lazyBodies));
    if (!statement)
        return unexpected(statement.error());
    if (limit)
        statement->bindInt64(1, *limit);
    else if (scope == Scope::Library)
        statement->bindText(1, libraryID);
    for (;;) {
        auto step = statement->step();
        if (!step)
            return unexpected(step.error());
        if (*step == Statement::Step::Done)
            break;
        if (limit) {
            auto own = readAttachments(container, Scope::Message, {}, statement->columnInt64(0));
            if (!own)
                return unexpected(own.error());
            attachments = std::move(*own);
        }
        auto message = lazyBodies ? listedEmailMessage(*statement, attachments, stored)
                                  : toEmailMessage(withAttachments(readMessage(*statement), attachments, stored));
        if (!message)
            return unexpected(message.error());
        out.push_back(std::move(*message));
    }
    return out;
}

// Runs one statement with a text (and optionally a second text) bound, to completion.
Result<void> runWith(sql::Database &db, const char *sqlText, std::string_view first,
    std::optional<std::string_view> second = std::nullopt)
{
    auto statement = db.cachedStatement(sqlText);
    if (!statement)
        return unexpected(statement.error());
    statement->bindText(1, first);
    if (second)
        statement->bindText(2, *second);
    return statement->run();
}

// Runs `work` in one write transaction that commits only when it succeeded.
template <typename Work> Result<void> inTransaction(sql::Database &db, Work &&work)
{
    sql::Transaction tx(db);
    if (auto r = tx.begin(); !r)
        return r;
    if (auto r = work(); !r)
        return r; // rolled back by tx
    return tx.commit();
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

// The store keys of a library's records, read only while a change observer listens.
Result<void> libraryKeys(ModelContainer &container, std::string_view libraryID, std::vector<std::int64_t> &keys)
{
    if (!container.hasChangeObserver())
        return {};
    auto select = container.database().cachedStatement("SELECT pk FROM message WHERE sourceLibraryID = ?1");
    if (!select)
        return unexpected(select.error());
    select->bindText(1, libraryID);
    return select->forEachRow([&](const Statement &row) { keys.push_back(row.columnInt64(0)); });
}

} // namespace

Result<std::vector<EmailMessage>> MessageStore::fetchAllMessages()
{
    return fetchList(m_container, Scope::All, {});
}

Result<std::pair<std::int64_t, std::int64_t>> MessageStore::keyRange()
{
    return keyBounds(
        m_container, "SELECT coalesce((SELECT min(pk) FROM message), 0), coalesce((SELECT max(pk) FROM message), 0)");
}

Result<std::vector<EmailMessage>> MessageStore::fetchMessagesByKey(std::int64_t afterKey, std::int64_t lastKey)
{
    std::vector<EmailMessage> out;
    auto read = fetchMessagesByKey(
        afterKey, lastKey,
        [&](std::size_t count) {
            out.resize(count);
            return true;
        },
        [&](std::size_t i) -> EmailMessage & { return out[i]; });
    if (!read)
        return unexpected(read.error());
    return out;
}

Result<void> MessageStore::fetchMessagesByKey(std::int64_t afterKey, std::int64_t lastKey,
    const std::function<bool(std::size_t count)> &counted, const std::function<EmailMessage &(std::size_t)> &place)
{
    sql::Database &db = m_container.database();
    const bool lazyBodies = !m_container.isStoredInMemoryOnly();
    sql::Transaction tx(db);
    if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
        return unexpected(r.error());
    auto listed = lazyBodies ? m_container.hasListingIndexes() : Result<bool>(false);
    if (!listed)
        return unexpected(listed.error());
    std::size_t count = 0;
    {
        // Counted through the index about to be read (the table's rows hold the bodies).
        auto statement = db.cachedStatement(*listed
                ? "SELECT count(*) FROM message INDEXED BY message_summary WHERE pk > ?1 AND pk <= ?2"
                : "SELECT count(*) FROM message WHERE pk > ?1 AND pk <= ?2");
        if (!statement)
            return unexpected(statement.error());
        statement->bindInt64(1, afterKey);
        statement->bindInt64(2, lastKey);
        auto step = statement->step();
        if (!step)
            return unexpected(step.error());
        count = std::size_t(statement->columnInt64(0));
        statement->reset();
    }
    auto attachments = readAttachments(m_container, Scope::Page, {}, afterKey, lastKey);
    if (!attachments)
        return unexpected(attachments.error());
    if (!counted(count))
        return {};
    auto statement = db.cachedStatement(keyRangeQuery(lazyBodies, *listed));
    if (!statement)
        return unexpected(statement.error());
    statement->bindInt64(1, afterKey);
    statement->bindInt64(2, lastKey);
    StoredMessages stored = m_container.storedMessages();
    for (std::size_t i = 0;; ++i) {
        auto step = statement->step();
        if (!step)
            return unexpected(step.error());
        if (*step == Statement::Step::Done)
            break;
        if (i == count)
            return failure("The store changed while its messages were read.");
        if (lazyBodies) {
            if (auto r = readListedMessage(*statement, *attachments, stored, place(i)); !r)
                return unexpected(r.error());
        } else {
            auto message = toEmailMessage(withAttachments(readMessage(*statement), *attachments, stored));
            if (!message)
                return unexpected(message.error());
            place(i) = std::move(*message);
        }
    }
    return {};
}

Result<std::vector<EmailMessage>> MessageStore::fetchNewestMessages(std::size_t limit)
{
    return fetchList(m_container, Scope::All, {}, std::int64_t(std::min<std::size_t>(limit, INT64_MAX)));
}

Result<std::vector<EmailMessage>> MessageStore::fetchMessages(std::string_view libraryID)
{
    return fetchList(m_container, Scope::Library, libraryID);
}

Result<std::optional<PersistedEmailMessage>> MessageStore::fetchMessage(std::string_view id)
{
    sql::Database &db = m_container.database();
    sql::Transaction tx(db);
    if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
        return unexpected(r.error());
    auto statement = db.cachedStatement(messageQuery(Scope::Message));
    if (!statement)
        return unexpected(statement.error());
    statement->bindText(1, id);
    auto step = statement->step();
    if (!step)
        return unexpected(step.error());
    if (*step == Statement::Step::Done)
        return std::optional<PersistedEmailMessage>();
    PersistedEmailMessage record = readMessage(*statement);
    auto attachments = readAttachments(m_container, Scope::Message, {}, record.storeKey);
    if (!attachments)
        return unexpected(attachments.error());
    StoredMessages stored = m_container.storedMessages();
    return std::optional<PersistedEmailMessage>(withAttachments(std::move(record), *attachments, stored));
}

Result<std::size_t> MessageStore::countMessages()
{
    auto statement = m_container.database().cachedStatement("SELECT count(*) FROM message");
    if (!statement)
        return unexpected(statement.error());
    auto step = statement->step();
    if (!step)
        return unexpected(step.error());
    return std::size_t(statement->columnInt64(0));
}

Result<std::vector<PersistedEmailMessage>> MessageStore::fetchIndexingRecords(std::int64_t afterKey, std::size_t limit)
{
    sql::Database &db = m_container.database();
    // One read transaction, so that the page's records and attachments are one snapshot.
    sql::Transaction tx(db);
    if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
        return unexpected(r.error());
    std::vector<PersistedEmailMessage> page;
    {
        auto statement = db.cachedStatement(messageQuery(Scope::Page));
        if (!statement)
            return unexpected(statement.error());
        statement->bindInt64(1, afterKey);
        statement->bindInt64(2, std::int64_t(std::min<std::size_t>(limit, INT64_MAX)));
        for (;;) {
            auto step = statement->step();
            if (!step)
                return unexpected(step.error());
            if (*step == Statement::Step::Done)
                break;
            page.push_back(readMessage(*statement));
        }
    }
    if (page.empty())
        return page;
    auto attachments = readAttachments(m_container, Scope::Page, {}, afterKey, page.back().storeKey);
    if (!attachments)
        return unexpected(attachments.error());
    StoredMessages stored = m_container.storedMessages();
    for (PersistedEmailMessage &record : page)
        record.attachments = attachmentsOf(*attachments, stored, record.storeKey, record.id, record.sourceLibraryID);
    return page;
}

Result<EmailMessage> MessageStore::emailMessage(const PersistedEmailMessage &record)
{
    return toEmailMessage(PersistedEmailMessage(record));
}

namespace {

// What writeMessages stored: the record key of each message, in order, and the keys of each
// message's attachment records; the ids that had a record before the write.
struct Written {
    std::vector<std::int64_t> keys;
    std::vector<std::vector<std::int64_t>> attachmentKeys;
    std::vector<std::string> storedBefore;
};

// The write of saveMessages, inside the caller's transaction.
Result<void> writeMessages(sql::Database &db, const std::vector<const EmailMessage *> &messages, Written &written)
{
    // The stored records with the batch's ids, in one query: the ids travel as one JSON array
    // parameter, so a batch of any size stays within the parameter limit.
    // SQLite's JSON functions cut a text at a NUL character, so an id holding one is looked
    // up on its own, bound as it is.
    std::string ids;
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
    std::unordered_map<std::string, std::int64_t> recordByID;
    // Ascending rows: the record fetched last (inserted last) is the one kept.
    auto keep = [&](const Statement &row) { recordByID[row.columnString(0)] = row.columnInt64(1); };
    {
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
    written.storedBefore.reserve(recordByID.size());
    for (const auto &[id, key] : recordByID)
        written.storedBefore.push_back(id);

    auto insert = db.cachedStatement(kInsertMessage);
    if (!insert)
        return unexpected(insert.error());
    auto update = db.cachedStatement(kUpdateMessage);
    if (!update)
        return unexpected(update.error());
    auto deleteAttachments = db.cachedStatement("DELETE FROM attachment WHERE message = ?1");
    if (!deleteAttachments)
        return unexpected(deleteAttachments.error());

    written.keys.reserve(messages.size());
    written.attachmentKeys.reserve(messages.size());
    for (const EmailMessage *each : messages) {
        const EmailMessage &message = *each;
        const PersistedEmailMessage record = PersistedEmailMessage::from(message);
        if (auto error = unstorable(record))
            return *error;
        std::int64_t key;
        if (auto it = recordByID.find(message.id); it != recordByID.end()) {
            key = it->second;
            update->bindInt64(1, key);
            bindMessageFields(*update, record);
            auto r = update->run();
            update->reset();
            if (!r)
                return r;
            deleteAttachments->bindInt64(1, key);
            r = deleteAttachments->run();
            deleteAttachments->reset();
            if (!r)
                return r;
        } else {
            insert->bindTextView(1, record.id);
            bindMessageFields(*insert, record);
            auto r = insert->run();
            insert->reset();
            if (!r)
                return r;
            key = db.lastInsertRowId();
            recordByID.emplace(message.id, key);
        }
        written.attachmentKeys.emplace_back();
        if (auto r = insertAttachments(db, key, record.attachments, &written.attachmentKeys.back()); !r)
            return r;
        written.keys.push_back(key);
    }
    return {};
}

// Token pairs inserted many rows to a statement: running one statement is most of the cost of a
// pair. The texts are bound without copies, so they must stay valid until finish().
class TokenRows {
public:
    explicit TokenRows(sql::Database &db)
        : m_db(db)
    {
        m_pairs.reserve(kRows);
    }

    bool ok() const { return m_outcome.ok(); }

    // Adds a pair; false once a statement has failed.
    bool add(std::string_view token, std::string_view messageID)
    {
        m_pairs.emplace_back(token, messageID);
        if (m_pairs.size() == kRows)
            flush();
        return ok();
    }

    // Inserts what is left; the first failure, if any.
    Result<void> finish()
    {
        if (ok())
            flush();
        return m_outcome;
    }

private:
    static constexpr std::size_t kRows = 256;

    static const std::string &sqlFor(std::size_t rows)
    {
        static const std::string full = [] {
            std::string text = "INSERT INTO search_token (token, messageID) VALUES (?, ?)";
            for (std::size_t r = 1; r < kRows; ++r)
                text += ", (?, ?)";
            return text;
        }();
        static const std::string one = "INSERT INTO search_token (token, messageID) VALUES (?, ?)";
        return rows == kRows ? full : one;
    }

    void flush()
    {
        if (m_pairs.empty())
            return;
        const std::size_t step = m_pairs.size() == kRows ? kRows : 1;
        auto insert = m_db.cachedStatement(sqlFor(step));
        if (!insert) {
            m_outcome = unexpected(insert.error());
            return;
        }
        for (std::size_t start = 0; start < m_pairs.size() && ok(); start += step) {
            for (std::size_t r = 0; r < step; ++r) {
                insert->bindTextView(int(2 * r + 1), m_pairs[start + r].first);
                insert->bindTextView(int(2 * r + 2), m_pairs[start + r].second);
            }
            m_outcome = insert->run();
            insert->reset();
        }
        m_pairs.clear();
    }

    sql::Database &m_db;
    std::vector<std::pair<std::string_view, std::string_view>> m_pairs;
    Result<void> m_outcome;
};

// Replaces a stored body by one read from the stored message on first use.
void releaseBody(std::optional<SharedString> &body, const std::shared_ptr<const StoredMessage> &stored, bool html)
{
    if (body && !body->empty())
        body = storedBody(stored, html, body->size());
}

} // namespace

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

Result<std::vector<std::int64_t>> MessageStore::saveImportedPieces(std::vector<MBOXImporter::Piece> &pieces,
    std::size_t *replaced, std::vector<std::vector<std::int64_t>> *releaseLater)
{
    if (replaced)
        *replaced = 0;
    sql::Database &db = m_container.database();
    std::vector<const EmailMessage *> list;
    // For each message of the list, whether its piece's token pairs stand for its id: a later
    // piece with the same id stands for it instead, as the later message does in the store.
    std::unordered_map<std::string_view, std::size_t> lastPiece;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        for (const EmailMessage &m : pieces[p].messages) {
            list.push_back(&m);
            lastPiece.insert_or_assign(std::string_view(m.id), p);
        }
    }
    if (list.empty())
        return std::vector<std::int64_t>();
    // The ids whose pairs a piece leaves to a later one: usually none, and then no pair is looked
    // up (a batch has hundreds of thousands of them).
    std::vector<std::unordered_set<std::string_view>> leftToLater(pieces.size());
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        for (const EmailMessage &m : pieces[p].messages) {
            if (lastPiece.find(m.id)->second != p)
                leftToLater[p].insert(m.id);
        }
    }
    Written written;
    auto saved = inTransaction(db, [&]() -> Result<void> {
        if (auto r = writeMessages(db, list, written); !r)
            return r;
        // The token pairs of the ids stored before go: the messages now stored stand for them.
        if (!written.storedBefore.empty()) {
            std::string ids;
            {
                json::Writer writer(ids);
                writer.beginArray();
                for (const std::string &id : written.storedBefore) {
                    if (id.find('\0') == std::string::npos)
                        writer.string(id);
                    else if (auto r = runWith(db, "DELETE FROM search_token WHERE messageID = ?1", id); !r)
                        return r;
                }
                writer.endArray();
            }
            if (auto r
                = runWith(db, "DELETE FROM search_token WHERE messageID IN (SELECT value FROM json_each(?1))", ids);
                !r)
                return r;
        }
        TokenRows rows(db);
        for (std::size_t p = 0; p < pieces.size() && rows.ok(); ++p) {
            const std::unordered_set<std::string_view> &skipped = leftToLater[p];
            if (skipped.empty()) {
                pieces[p].index.forEachEntry(
                    [&](std::string_view token, std::string_view messageID) { return rows.add(token, messageID); });
                continue;
            }
            pieces[p].index.forEachEntry([&](std::string_view token, std::string_view messageID) {
                if (skipped.count(messageID) != 0)
                    return true;
                return rows.add(token, messageID);
            });
        }
        return rows.finish();
    });
    if (!saved)
        return unexpected(saved.error());
    if (replaced)
        *replaced = written.storedBefore.size();
    if (releaseLater)
        *releaseLater = std::move(written.attachmentKeys);
    else
        releaseStoredPieces(pieces, written.keys, written.attachmentKeys);
    return std::move(written.keys);
}

void MessageStore::releaseStoredPieces(std::vector<MBOXImporter::Piece> &pieces, const std::vector<std::int64_t> &keys,
    const std::vector<std::vector<std::int64_t>> &attachmentKeys) const
{
    // The bodies and attachment bytes are in the store now; the messages let go of them and read
    // them from there on first use, as messages read from the store do.
    if (m_container.isStoredInMemoryOnly())
        return; // nothing can be read back
    StoredMessages storedMessages = m_container.storedMessages();
    std::size_t i = 0;
    for (auto &piece : pieces) {
        for (EmailMessage &m : piece.messages) {
            if (i >= keys.size() || i >= attachmentKeys.size())
                return;
            const std::int64_t key = keys[i];
            const std::vector<std::int64_t> &attachmentRecords = attachmentKeys[i++];
            const auto stored = storedMessages(key, m.id, m.sourceLibraryID);
            for (std::size_t a = 0; a < m.attachments.size() && a < attachmentRecords.size(); ++a) {
                EmailAttachment &attachment = m.attachments[a];
                if (!attachment.data.empty())
                    attachment.data
                        = storedAttachment(stored, attachmentRecords[a], attachment.id, attachment.data.size());
            }
            releaseBody(m.plainBody, stored, false);
            releaseBody(m.htmlBody, stored, true);
        }
        piece.index = FullTextSearchIndex();
    }
}

Result<void> MessageStore::deleteMessages(std::string_view libraryID)
{
    sql::Database &db = m_container.database();
    std::vector<std::int64_t> changed;
    // The attachment rows go with their messages (foreign key, ON DELETE CASCADE).
    auto deleted = inTransaction(db, [&]() -> Result<void> {
        if (auto r = libraryKeys(m_container, libraryID, changed); !r)
            return r;
        return runWith(db, "DELETE FROM message WHERE sourceLibraryID = ?1", libraryID);
    });
    if (deleted)
        m_container.messagesChanged(changed);
    return deleted;
}

Result<void> MessageStore::deleteSearchTokens(const std::vector<std::string> &messageIDs)
{
    if (messageIDs.empty())
        return {};
    sql::Database &db = m_container.database();
    return inTransaction(db, [&]() -> Result<void> {
        if (auto r = db.execute("CREATE TEMP TABLE IF NOT EXISTS gone_id (id TEXT PRIMARY KEY); DELETE FROM gone_id");
            !r)
            return r;
        for (const std::string &id : messageIDs)
            if (auto r = runWith(db, "INSERT OR IGNORE INTO gone_id (id) VALUES (?1)", id); !r)
                return r;
        // One pass over the token table for all of them.
        if (auto r = db.execute("DELETE FROM search_token WHERE messageID IN "
                                "(SELECT id FROM gone_id WHERE id NOT IN (SELECT id FROM message))");
            !r)
            return r;
        return db.execute("DELETE FROM gone_id");
    });
}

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
            if (auto r = select->forEachRow([&](const Statement &row) {
                    if (!keep.count(row.columnInt64(0)))
                        others.emplace_back(row.columnInt64(0), std::string(row.columnText(1)));
                });
                !r)
                return r;
        }
        if (others.empty())
            return {};
        if (auto r = db.execute("CREATE TEMP TABLE IF NOT EXISTS gone_id (id TEXT PRIMARY KEY); DELETE FROM gone_id");
            !r)
            return r;
        for (const auto &[key, id] : others) {
            if (auto r = deleteRecord(key); !r)
                return r;
            if (auto r = runWith(db, "INSERT OR IGNORE INTO gone_id (id) VALUES (?1)", id); !r)
                return r;
            changed.push_back(key);
        }
        // One pass over the token table for all of them.
        if (auto r = db.execute("DELETE FROM search_token WHERE messageID IN "
                                "(SELECT id FROM gone_id WHERE id NOT IN (SELECT id FROM message))");
            !r)
            return r;
        return db.execute("DELETE FROM gone_id");
    });
    if (deleted)
        m_container.messagesChanged(changed);
    return deleted;
}

Result<void> MessageStore::renameLibrary(std::string_view libraryID, std::string_view newName)
{
    sql::Database &db = m_container.database();
    std::vector<std::int64_t> changed;
    auto renamed = inTransaction(db, [&]() -> Result<void> {
        if (auto r = libraryKeys(m_container, libraryID, changed); !r)
            return r;
        return runWith(db, "UPDATE message SET sourceLibraryName = ?2 WHERE sourceLibraryID = ?1", libraryID, newName);
    });
    if (renamed)
        m_container.messagesChanged(changed);
    return renamed;
}

Result<void> MessageStore::updateCategory(std::string_view messageID, std::string_view category)
{
    sql::Database &db = m_container.database();
    std::int64_t key = 0;
    {
        auto select = db.cachedStatement("SELECT pk FROM message WHERE id = ?1 ORDER BY pk LIMIT 1");
        if (!select)
            return unexpected(select.error());
        select->bindText(1, messageID);
        auto step = select->step();
        if (!step)
            return unexpected(step.error());
        if (*step == Statement::Step::Done)
            return {};
        key = select->columnInt64(0);
    }
    auto updated = inTransaction(db, [&]() -> Result<void> {
        auto update = db.cachedStatement("UPDATE message SET category = ?2 WHERE pk = ?1");
        if (!update)
            return unexpected(update.error());
        update->bindInt64(1, key);
        update->bindText(2, category);
        return update->run();
    });
    if (updated)
        m_container.messagesChanged({key});
    return updated;
}

namespace {

// Pairs read from the token table, handed from the reading thread to the one that builds the
// index: texts back to back in one buffer, each pair as (token length, id length).
struct TokenChunk {
    std::string text;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> lengths;
};

} // namespace

Result<FullTextSearchIndex> MessageStore::loadSearchIndex()
{
    sql::Database &db = m_container.database();
    sql::Transaction tx(db);
    if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
        return unexpected(r.error());
    auto select = db.cachedStatement("SELECT token, messageID FROM search_token");
    if (!select)
        return unexpected(select.error());
    // The rows are read here while a thread of its own puts them into the index, so reading the
    // table and building the index overlap; no list of all the pairs is made.
    // At most a few chunks wait between the reader and the builder.
    BoundedQueue<TokenChunk> chunks(8);
    FullTextSearchIndex index;
    std::thread builder([&] {
        std::optional<TokenChunk> chunk;
        std::size_t pair = 0, offset = 0;
        index.loadFrom([&](std::string_view &token, std::string_view &messageID) {
            while (!chunk || pair == chunk->lengths.size()) {
                chunk = chunks.pop();
                if (!chunk)
                    return false;
                pair = 0;
                offset = 0;
            }
            const auto [tokenLength, idLength] = chunk->lengths[pair++];
            token = std::string_view(chunk->text).substr(offset, tokenLength);
            messageID = std::string_view(chunk->text).substr(offset + tokenLength, idLength);
            offset += tokenLength + idLength;
            return true;
        });
        // Whatever the reader still sends after an early end is drained, so it never waits.
        while (chunks.pop()) { }
    });
    Result<void> outcome;
    TokenChunk chunk;
    for (;;) {
        auto step = select->step();
        if (!step) {
            outcome = unexpected(step.error());
            break;
        }
        if (*step == Statement::Step::Done)
            break;
        const std::string_view token = select->columnText(0);
        const std::string_view messageID = select->columnText(1);
        chunk.text.append(token).append(messageID);
        chunk.lengths.emplace_back(std::uint32_t(token.size()), std::uint32_t(messageID.size()));
        if (chunk.lengths.size() == 16384) {
            chunks.push(std::move(chunk));
            chunk = TokenChunk();
        }
    }
    if (!chunk.lengths.empty())
        chunks.push(std::move(chunk));
    chunks.close();
    builder.join();
    if (!outcome)
        return unexpected(outcome.error());
    return index;
}

Result<std::pair<std::int64_t, std::int64_t>> MessageStore::tokenRowRange()
{
    return keyBounds(m_container,
        "SELECT coalesce((SELECT min(rowid) FROM search_token), 0), "
        "coalesce((SELECT max(rowid) FROM search_token), 0)");
}

Result<FullTextSearchIndex> MessageStore::loadSearchIndex(std::int64_t afterRow, std::int64_t lastRow)
{
    sql::Database &db = m_container.database();
    sql::Transaction tx(db);
    if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
        return unexpected(r.error());
    auto select = db.cachedStatement("SELECT token, messageID FROM search_token WHERE rowid > ?1 AND rowid <= ?2");
    if (!select)
        return unexpected(select.error());
    select->bindInt64(1, afterRow);
    select->bindInt64(2, lastRow);
    Result<void> outcome;
    FullTextSearchIndex index;
    index.loadFrom([&](std::string_view &token, std::string_view &messageID) {
        auto step = select->step();
        if (!step)
            outcome = unexpected(step.error());
        if (!step || *step == Statement::Step::Done)
            return false;
        token = select->columnText(0);
        messageID = select->columnText(1);
        return true;
    });
    select->reset();
    if (!outcome)
        return unexpected(outcome.error());
    return index;
}

Result<void> MessageStore::rebuildSearchIndex(const std::vector<EmailMessage> &messages)
{
    FullTextSearchIndex index;
    index.build(messages);
    return replaceSearchTokens(index);
}

Result<void> MessageStore::replaceSearchTokens(const FullTextSearchIndex &index)
{
    sql::Database &db = m_container.database();
    return inTransaction(db, [&]() -> Result<void> {
        if (auto r = db.execute("DELETE FROM search_token"); !r)
            return r;
        auto insert = db.cachedStatement("INSERT INTO search_token (token, messageID) VALUES (?1, ?2)");
        if (!insert)
            return unexpected(insert.error());
        // The pairs go from the index to the table without a list of copies in between.
        Result<void> outcome;
        index.forEachEntry([&](std::string_view token, std::string_view messageID) {
            insert->bindTextView(1, token);
            insert->bindTextView(2, messageID);
            outcome = insert->run();
            insert->reset();
            return outcome.ok();
        });
        return outcome;
    });
}

namespace {

struct SummaryRow {
    std::int64_t key;
    std::string sourceLibraryID;
    std::string sourceLibraryName;
    std::optional<std::int64_t> date;
    std::string fromAddress;
    std::string conversationID;
    std::string labelsData;
    std::optional<std::string> category;
};

// Distinct non-empty texts by their composed form, in ascending order of that form.
void insertComposed(std::set<std::string> &set, std::string_view text)
{
    if (!text.empty())
        set.insert(text::nfc(text));
}

// One library's summary from its records (in any order; the first by insertion names it).
std::optional<DiscoveredLibrary> summarizeLibrary(std::vector<SummaryRow> &rows, int attachmentCount)
{
    if (rows.empty())
        return std::nullopt;
    std::sort(rows.begin(), rows.end(), [](const SummaryRow &a, const SummaryRow &b) { return a.key < b.key; });
    const std::string &libraryID = rows.front().sourceLibraryID;
    if (libraryID.empty())
        return std::nullopt;
    DiscoveredLibrary summary;
    summary.id = libraryID;
    summary.displayName = rows.front().sourceLibraryName.empty() ? libraryID : rows.front().sourceLibraryName;
    summary.messageCount = int(rows.size());
    std::set<std::string> senders, conversations, labels, categories;
    for (const SummaryRow &row : rows) {
        if (row.date) {
            Date d {std::chrono::seconds(*row.date)};
            if (!summary.earliestDate || d < *summary.earliestDate)
                summary.earliestDate = d;
            if (!summary.latestDate || d > *summary.latestDate)
                summary.latestDate = d;
        }
        insertComposed(senders, row.fromAddress);
        insertComposed(conversations, row.conversationID);
        if (row.category)
            insertComposed(categories, *row.category);
        // Labels that cannot be decoded are left out; the summary goes on.
        if (auto decoded = modeljson::stringsFromJson(row.labelsData)) {
            for (const std::string &label : *decoded)
                labels.insert(text::nfc(label)); // an empty label counts as well
        }
    }
    summary.uniqueSendersCount = int(senders.size());
    summary.uniqueConversationsCount = int(conversations.size());
    summary.attachmentCount = attachmentCount;
    summary.labels.assign(labels.begin(), labels.end());
    summary.categories.assign(categories.begin(), categories.end());
    return summary;
}

} // namespace

Result<std::vector<DiscoveredLibrary>> MessageStore::discoverRemoteLibraries(const std::set<std::string> &excluding)
{
    sql::Database &db = m_container.database();
    sql::Transaction tx(db);
    if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
        return unexpected(r.error());

    // The distinct non-empty library ids, one index seek each, grouped by their composed form.
    std::set<std::string> excludedForms;
    for (const std::string &id : excluding)
        excludedForms.insert(text::nfc(id));
    std::map<std::string, std::vector<std::string>> groups; // composed form -> stored spellings
    {
        auto next = db.cachedStatement(
            "SELECT sourceLibraryID FROM message WHERE sourceLibraryID > ?1 ORDER BY sourceLibraryID LIMIT 1");
        if (!next)
            return unexpected(next.error());
        std::string last;
        for (;;) {
            next->bindText(1, std::string_view(last));
            auto step = next->step();
            if (!step)
                return unexpected(step.error());
            if (*step == Statement::Step::Done)
                break;
            last = next->columnString(0);
            next->reset();
            std::string form = text::nfc(last);
            if (!excludedForms.count(form))
                groups[std::move(form)].push_back(last);
        }
    }

    std::vector<DiscoveredLibrary> out;
    for (auto &[form, spellings] : groups) {
        std::vector<SummaryRow> rows;
        int attachmentCount = 0;
        for (const std::string &spelling : spellings) {
            auto select = db.cachedStatement("SELECT pk, sourceLibraryID, sourceLibraryName, date, fromAddress, "
                                             "conversationID, labelsData, category FROM message "
                                             "WHERE sourceLibraryID = ?1");
            if (!select)
                return unexpected(select.error());
            select->bindText(1, std::string_view(spelling));
            auto read = select->forEachRow([&](const Statement &row) {
                rows.push_back(SummaryRow {row.columnInt64(0), row.columnString(1), row.columnString(2),
                    row.columnOptionalInt64(3), row.columnString(4), row.columnString(5),
                    std::string(row.columnBlob(6)), row.columnOptionalText(7)});
            });
            if (!read)
                return unexpected(read.error());
            auto count = db.cachedStatement("SELECT count(*) FROM attachment WHERE message IN "
                                            "(SELECT pk FROM message WHERE sourceLibraryID = ?1)");
            if (!count)
                return unexpected(count.error());
            count->bindText(1, std::string_view(spelling));
            auto step = count->step();
            if (!step)
                return unexpected(step.error());
            attachmentCount += count->columnInt(0);
        }
        if (auto summary = summarizeLibrary(rows, attachmentCount))
            out.push_back(std::move(*summary));
    }
    std::stable_sort(out.begin(), out.end(), [](const DiscoveredLibrary &a, const DiscoveredLibrary &b) {
        if (!a.latestDate || !b.latestDate)
            return a.latestDate.has_value() && !b.latestDate.has_value();
        return *a.latestDate > *b.latestDate;
    });
    return out;
}

} // namespace tavrin

namespace tavrin {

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

class Digest {
public:
    void text(std::string_view value)
    {
        const quint64 size = value.size();
        m_hash.addData(QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size));
        m_hash.addData(QByteArrayView(value.data(), qsizetype(value.size())));
    }
    void optionalText(const std::optional<std::string_view> &value)
    {
        m_hash.addData(QByteArrayView(value ? "1" : "0", 1));
        if (value)
            text(*value);
    }
    std::string result() const { return m_hash.result().toHex().toStdString(); }

private:
    QCryptographicHash m_hash {QCryptographicHash::Sha1};
};

std::optional<std::string_view> view(const std::optional<std::string> &value)
{
    return value ? std::optional<std::string_view>(*value) : std::nullopt;
}

// The digest of a row of kDigestQuery.
std::string digestOfRow(const Statement &row)
{
    PersistedEmailMessage m;
    m.id = row.columnString(1);
    m.sourceLibraryID = row.columnString(2);
    m.sourceLibraryName = row.columnString(3);
    m.subject = row.columnString(4);
    m.fromName = row.columnOptionalText(5);
    m.fromAddress = row.columnString(6);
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
    sql::Transaction tx(db);
    if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
        return unexpected(r.error());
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
            if (*step == Statement::Step::Done)
                continue;
            out.push_back(readMessage(*statement));
        }
        auto attachments = readAttachments(m_container, Scope::Message, {}, key);
        if (!attachments)
            return unexpected(attachments.error());
        PersistedEmailMessage &record = out.back();
        record.attachments = attachmentsOf(*attachments, stored, key, record.id, record.sourceLibraryID);
    }
    return out;
}

Result<std::int64_t> MessageStore::insertRecord(const PersistedEmailMessage &record)
{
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
        update->bindInt64(1, key);
        bindMessageFields(*update, record);
        update->bindTextView(18, record.id);
        if (auto r = update->run(); !r)
            return unexpected(r.error());
        if (db.changes() == 0)
            return false;
    }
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
    if (db.changes() == 0)
        return std::optional<std::string>();
    return storedDigest(key);
}

Result<std::optional<std::string>> MessageStore::storedDigest(std::int64_t key)
{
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
    sql::Database &db = m_container.database();
    sql::Transaction tx(db);
    if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
        return unexpected(r.error());
    auto select = db.prepare(kDigestQuery);
    if (!select)
        return unexpected(select.error());
    std::vector<std::pair<std::int64_t, std::string>> out;
    auto read
        = select->forEachRow([&](const Statement &row) { out.emplace_back(row.columnInt64(0), digestOfRow(row)); });
    if (!read)
        return unexpected(read.error());
    return out;
}

std::string MessageStore::recordDigest(const PersistedEmailMessage &m)
{
    Digest d;
    d.text(m.id);
    d.text(m.sourceLibraryID);
    d.text(m.sourceLibraryName);
    d.text(m.subject);
    d.optionalText(view(m.fromName));
    d.text(m.fromAddress);
    const std::string seconds = m.date ? std::to_string(m.date->time_since_epoch().count()) : std::string();
    d.optionalText(m.date ? std::optional<std::string_view>(seconds) : std::nullopt);
    d.text(m.snippet);
    d.text(m.labelsData);
    d.text(m.conversationID);
    d.optionalText(view(m.inReplyTo));
    d.optionalText(view(m.category));
    return d.result();
}

Result<std::optional<MessageStore::Stamp>> MessageStore::readStamp()
{
    sql::Database &db = m_container.database();
    auto table
        = db.cachedStatement("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'mirror_stamp'");
    if (!table)
        return unexpected(table.error());
    auto present = table->step();
    if (!present)
        return unexpected(present.error());
    if (table->columnInt(0) == 0)
        return std::optional<Stamp>();
    auto select = db.cachedStatement("SELECT identity, generation FROM mirror_stamp LIMIT 1");
    if (!select)
        return unexpected(select.error());
    auto step = select->step();
    if (!step)
        return unexpected(step.error());
    if (*step != Statement::Step::Row)
        return std::optional<Stamp>();
    return std::optional<Stamp>(Stamp {select->columnString(0), select->columnInt64(1)});
}

Result<void> MessageStore::writeStamp(const Stamp &stamp)
{
    sql::Database &db = m_container.database();
    if (auto r = db.execute("CREATE TABLE IF NOT EXISTS mirror_stamp (identity TEXT NOT NULL, generation INTEGER NOT "
                            "NULL); DELETE FROM mirror_stamp");
        !r)
        return r;
    auto insert = db.cachedStatement("INSERT INTO mirror_stamp (identity, generation) VALUES (?1, ?2)");
    if (!insert)
        return unexpected(insert.error());
    insert->bindText(1, std::string_view(stamp.identity));
    insert->bindInt64(2, stamp.generation);
    return insert->run();
}

} // namespace tavrin
