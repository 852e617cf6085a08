/*
 * Every read opens a deferred read transaction, reads the attachments of the range it needs into a
 * map keyed by store key (pk), then steps through the message rows and joins each row with its
 * attachments, so rows and attachments come from one snapshot. When the container is not
 * memory-only, rows are read with LIST_COLUMNS and the bodies are left as sizes for the stored
 * message to supply on first use; otherwise the full MESSAGE_COLUMNS row is read. Listings are
 * ordered by date then pk; pages and index pages walk pk upward, each page starting after the last
 * key of the one before.
 */
#include "storage/MessageStore.h"

#include "storage/MessageStoreRows.h"
#include "storage/ModelContainer.h"

#include <algorithm>
#include <optional>
#include <utility>

// Reading messages: the listing (all, a library's, the newest), pages by store key read side by
// side, one message, and the pages a search index is made from. The store's other duties are in
// the files MessageStoreRows.h lists.

namespace tavrin {

using sql::Statement;
using namespace messagerows;

namespace {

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

// The newest messages first; without bodies (LIST_COLUMNS) when they are read on first use.
const char *listQuery(Scope scope, bool lazyBodies)
{
    // pk DESC breaks ties between equal dates, so the order is the same on every read; SQLite
    // sorts NULL dates last in descending order. Only the Library form has the ?1 that fetchList
    // binds to the library id.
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
    // INDEXED BY makes SQLite refuse the statement when message_summary does not exist, so it is
    // used only when the caller has found the listing indexes present.
    if (lazyBodies && listed)
        return "SELECT " LIST_COLUMNS " FROM message INDEXED BY message_summary WHERE pk > ?1 AND pk <= ?2 ORDER BY pk";
    return lazyBodies ? "SELECT " LIST_COLUMNS " FROM message WHERE pk > ?1 AND pk <= ?2 ORDER BY pk"
                      : "SELECT " MESSAGE_COLUMNS " FROM message WHERE pk > ?1 AND pk <= ?2 ORDER BY pk";
}

const char *newestQuery(bool lazyBodies)
{
    // ?1 is bound by fetchList to the caller's limit, already clamped to INT64_MAX.
    return lazyBodies ? "SELECT " LIST_COLUMNS " FROM message ORDER BY date DESC, pk DESC LIMIT ?1"
                      : "SELECT " MESSAGE_COLUMNS " FROM message ORDER BY date DESC, pk DESC LIMIT ?1";
}

const char *messageQuery(Scope scope)
{
    // For Message, ORDER BY pk LIMIT 1 picks the earliest stored row when an id occurs more than
    // once. For Page, ?1 is the key after which the page starts and ?2 its size. Any other value
    // yields nullptr.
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

// A body listed with its size, read from the stored message on first use.
std::optional<SharedString> listedBody(
    const Statement &s, int column, const std::shared_ptr<const StoredMessage> &stored)
{
    // NULL means the message has no such body. A length of 0 gives an empty body without touching
    // the stored message. A negative value is treated as 0. Any other length, for example 1200 in
    // column 16, becomes a plain body of 1200 bytes read later; column 17 is the HTML body's
    // length.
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
    // Columns 7, 8, 11 and 14 are toData, ccData, labelsData and referencesData. `m` can be a slot
    // the caller reuses (see fetchMessagesByKey), so every field below is assigned, reset or
    // cleared rather than left from an earlier message.
    if (auto r = decodeListFields(m, s.columnBlob(7), s.columnBlob(8), s.columnBlob(11), s.columnBlob(14)); !r)
        return r;
    const std::int64_t key = s.columnInt64(0);
    m.id = s.columnString(1);
    m.sourceLibraryID = s.columnString(2);
    m.sourceLibraryName = s.columnString(3);
    m.subject = s.columnString(4);
    m.from = EmailAddress {s.columnOptionalText(5), s.columnString(6)};
    // The date is stored as whole seconds. Without the reset, a NULL date would keep the slot's
    // previous date.
    m.date.reset();
    if (auto seconds = s.columnOptionalInt64(9))
        m.date = Date(std::chrono::seconds(*seconds));
    m.snippet = s.columnString(10);
    m.conversationID = s.columnString(12);
    m.inReplyTo = s.columnOptionalText(13);
    m.category = s.columnOptionalText(15);
    const auto listed = attachments.find(key);
    // The stored message is looked up only when a body length is present or the row has
    // attachments; otherwise it stays null.
    std::shared_ptr<const StoredMessage> stored;
    if (!s.columnIsNull(16) || !s.columnIsNull(17) || listed != attachments.end())
        stored = storedMessages(key, m.id, m.sourceLibraryID);
    m.plainBody = listedBody(s, 16, stored);
    m.htmlBody = listedBody(s, 17, stored);
    // Cleared first so that a message without attachments does not keep those of the message the
    // slot held before.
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
    // Bodies are left for later only when the store has files behind it; a memory-only store reads
    // them in the row.
    sql::Database &db = container.database();
    const bool lazyBodies = !container.isStoredInMemoryOnly();
    // One read transaction, so that the attachments and the messages are one snapshot.
    sql::Transaction tx(db);
    if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
        return unexpected(r.error());
    std::vector<EmailMessage> out;
    AttachmentMap attachments;
    StoredMessages stored = container.storedMessages();
    // Without a limit, the attachments of the whole scope are read once, with start key 0. The
    // count only reserves space for Scope::All; if it fails, the reserve is skipped and the read
    // goes on.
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
    // Only the Library listing has a ?1 to bind. The newest query binds the limit instead.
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
        // For the newest listing, each row reads only its own attachments and replaces the map.
        // That makes at most `limit` small reads, instead of reading the attachments of every
        // message.
        if (limit) {
            auto own = readAttachments(container, Scope::Message, {}, statement->columnInt64(0));
            if (!own)
                return unexpected(own.error());
            attachments = std::move(*own);
        }
        // Both paths give an EmailMessage. The memory-only path reads the whole row and converts
        // it.
        auto message = lazyBodies ? listedEmailMessage(*statement, attachments, stored)
                                  : toEmailMessage(withAttachments(readMessage(*statement), attachments, stored));
        if (!message)
            return unexpected(message.error());
        out.push_back(std::move(*message));
    }
    return out;
}

} // namespace

Result<std::vector<EmailMessage>> MessageStore::fetchAllMessages()
{
    return fetchList(m_container, Scope::All, {});
}

// coalesce turns the NULL min and max of an empty table into (0, 0).
Result<std::pair<std::int64_t, std::int64_t>> MessageStore::keyRange()
{
    return keyBounds(
        m_container, "SELECT coalesce((SELECT min(pk) FROM message), 0), coalesce((SELECT max(pk) FROM message), 0)");
}

Result<std::vector<EmailMessage>> MessageStore::fetchMessagesByKey(std::int64_t afterKey, std::int64_t lastKey)
{
    // The slots are sized to the count, and reading always continues.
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

// The rows in (afterKey, lastKey] are counted first and their attachments read. Then `counted` is
// given the count; if it returns false, the call ends with success and no row is read. Each row,
// in pk order, is written into `place(i)`.
Result<void> MessageStore::fetchMessagesByKey(std::int64_t afterKey, std::int64_t lastKey,
    const std::function<bool(std::size_t count)> &counted, const std::function<EmailMessage &(std::size_t)> &place)
{
    sql::Database &db = m_container.database();
    const bool lazyBodies = !m_container.isStoredInMemoryOnly();
    sql::Transaction tx(db);
    if (auto r = tx.begin(sql::Transaction::Kind::Deferred); !r)
        return unexpected(r.error());
    // A memory-only store never uses the listing index.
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
        // The cached count statement is reset so that it can be stepped again on its next use.
        count = std::size_t(statement->columnInt64(0));
        statement->reset();
    }
    // The attachments of exactly the key span being read. For example, afterKey 0 and lastKey 500
    // cover keys 1 through 500.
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
        // A row beyond the counted number fails rather than asking `place` for a slot the caller
        // did not make. Fewer rows leave the last slots as the caller prepared them.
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
    // size_t can exceed the bound integer's range. For example, SIZE_MAX becomes INT64_MAX,
    // meaning no practical limit.
    return fetchList(m_container, Scope::All, {}, std::int64_t(std::min<std::size_t>(limit, INT64_MAX)));
}

Result<std::vector<EmailMessage>> MessageStore::fetchMessages(std::string_view libraryID)
{
    return fetchList(m_container, Scope::Library, libraryID);
}

// The full row with its bodies in place, or an empty optional when no message has this id.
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
    // A single statement, so no transaction is opened.
    auto statement = m_container.database().cachedStatement("SELECT count(*) FROM message");
    if (!statement)
        return unexpected(statement.error());
    auto step = statement->step();
    if (!step)
        return unexpected(step.error());
    return std::size_t(statement->columnInt64(0));
}

// The next page is fetched by passing the last record's storeKey as afterKey. A page shorter than
// `limit` means the table has been walked to its end.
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
    // An empty page ends here, before any attachment read, because it has no last key to bound the
    // range.
    if (page.empty())
        return page;
    // The range runs to this page's last key, so the attachments read are exactly those of the
    // records in the page.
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
    // The record is copied because the conversion consumes the value it is given.
    return toEmailMessage(PersistedEmailMessage(record));
}

} // namespace tavrin
