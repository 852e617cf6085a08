#pragma once
// How a message record and its attachment records are read from and bound to the rows of the
// message and attachment tables, and the statement helpers the message store's files share.
// Private to the message store's files (MessageStore*.cpp).
//
// The store's operations are split by duty:
//   MessageStore.cpp           reading messages: the listing, pages by store key, one message,
//                              the pages a search index is made from
//   MessageStoreWrites.cpp     storing messages; deleting and renaming a library; a category
//   MessageStoreImport.cpp     storing an import's pieces with their token pairs, letting go of
//                              what they hold afterwards
//   MessageStoreTokens.cpp     the token table of the full-text index
//   MessageStoreSummaries.cpp  the summaries of the libraries present among the records
//   MessageStoreMirror.cpp     record-level access, digests and the stamp, for the folder mirror

#include "foundation/Result.h"
#include "platform/Database.h"
#include "storage/ModelContainer.h"
#include "storage/PersistedEmailMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrin::messagerows {

// The message columns in the order every reading statement selects them; bodies last, so that a
// statement that stops before them never reads their pages.
#define MESSAGE_COLUMNS                                                                                                \
    "pk, id, sourceLibraryID, sourceLibraryName, subject, fromName, fromAddress, toData, ccData, date, "               \
    "snippet, labelsData, conversationID, inReplyTo, referencesData, category, plainBody, htmlBody"

inline constexpr const char *kInsertMessage
    = "INSERT INTO message (id, sourceLibraryID, sourceLibraryName, subject, fromName, fromAddress, toData, ccData, "
      "date, snippet, labelsData, conversationID, inReplyTo, referencesData, category, plainBody, htmlBody) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)";

// The rows a reading statement covers. Page: the rows with keys above ?1, at most ?2 of them (the
// indexing columns only); its attachments are those of the message keys above ?1 up to ?2, the
// page's last key.
enum class Scope { All, Library, Message, Page };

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
    ModelContainer &container, Scope scope, std::string_view key, std::int64_t messageKey, std::int64_t lastKey = 0);
// The listed attachments of the message stored as `stored` (none: a store in memory, whose bytes
// were read with them), their bytes read from the store on first use.
std::vector<PersistedEmailAttachment> placedAttachments(
    std::vector<ListedAttachment> &listed, const std::shared_ptr<const StoredMessage> &stored);
// The attachments of the record stored under `key` with this id and library, taken from `attachments`.
std::vector<PersistedEmailAttachment> attachmentsOf(AttachmentMap &attachments, StoredMessages &stored,
    std::int64_t key, std::string_view id, std::string_view libraryID);
// The record with its attachment records taken from `attachments`.
PersistedEmailMessage withAttachments(PersistedEmailMessage record, AttachmentMap &attachments, StoredMessages &stored);

// The record of the current row (columns as MESSAGE_COLUMNS); a NULL reads as the default.
PersistedEmailMessage readMessage(const sql::Statement &s);

// The record's values are bound without copies: they outlive the statement's step.
void bindOptionalView(sql::Statement &s, int index, const std::optional<std::string> &value);
// A record whose bodies or attachment bytes cannot be read (read from the store on first use) is
// not stored: an empty text would take the place of the message's.
std::optional<Unexpected<Error>> unstorable(const PersistedEmailMessage &record);
// Binds ?2..?17 of kInsertMessage and of the statements that overwrite a record.
void bindMessageFields(sql::Statement &s, const PersistedEmailMessage &m);
// Stores the attachment records of the message with this key; with `keys`, their record keys.
Result<void> insertAttachments(sql::Database &db, std::int64_t messageKey,
    const std::vector<PersistedEmailAttachment> &attachments, std::vector<std::int64_t> *keys = nullptr);

// Decodes the stored list fields into the message; the first failure ends it.
Result<void> decodeListFields(
    EmailMessage &m, std::string_view to, std::string_view cc, std::string_view labels, std::string_view references);
// Moves the attachment records into the message's attachments.
void takeAttachments(EmailMessage &m, std::vector<PersistedEmailAttachment> &attachments);
Result<EmailMessage> toEmailMessage(PersistedEmailMessage &&record);

// What writeMessages stored: the record key of each message, in order, and the keys of each
// message's attachment records; the ids that had a record before the write.
struct Written {
    std::vector<std::int64_t> keys;
    std::vector<std::vector<std::int64_t>> attachmentKeys;
    std::vector<std::string> storedBefore;
};
// The write of saveMessages and saveImportedPieces, inside the caller's transaction.
Result<void> writeMessages(sql::Database &db, const std::vector<const EmailMessage *> &messages, Written &written);

// Runs one statement with a text (and optionally a second text) bound, to completion.
Result<void> runWith(sql::Database &db, const char *sqlText, std::string_view first,
    std::optional<std::string_view> second = std::nullopt);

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
Result<std::pair<std::int64_t, std::int64_t>> keyBounds(ModelContainer &container, const char *sqlText);

// Deletes the token pairs of the ids in the temporary table gone_id that no record carries any
// longer, in one pass over the token table, and empties gone_id. The table is made (empty) by
// startGoneIDs() inside the caller's transaction.
Result<void> startGoneIDs(sql::Database &db);
Result<void> deleteTokensOfGoneIDs(sql::Database &db);

} // namespace tavrin::messagerows
