#pragma once
// The window's path to the stored messages and search tokens: reads messages and converts their
// records, stores imported messages (replacing stored ones with the same id), renames and deletes
// a library's messages, stores a category, keeps the token table of the full-text index, and
// summarises the libraries present among the stored messages.
//
// Every writing operation is one transaction: it commits all of its changes or, on any failure,
// none. Where several stored records share an id, the record chosen is fixed by insertion order.
//
// The operations are kept in files by duty; MessageStoreRows.h lists them.

#include "core/DiscoveredLibrary.h"
#include "core/EmailMessage.h"
#include "core/FullTextSearchIndex.h"
#include "core/MBOXImporter.h"
#include "foundation/Result.h"
#include "platform/Database.h"
#include "storage/PersistedEmailMessage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrin {

class ModelContainer;

class MessageStore {
public:
    explicit MessageStore(ModelContainer &container)
        : m_container(container)
    {
    }
    // The connection it works through.
    ModelContainer &container() const { return m_container; }

    // Every stored message, newest first (records without a date last), one per record.
    // Attachment bytes, and the bodies of a store kept in a file, are read from the store on first
    // use. One undecodable record fails it all.
    Result<std::vector<EmailMessage>> fetchAllMessages();
    // The first `limit` messages of fetchAllMessages(), read without the rest.
    Result<std::vector<EmailMessage>> fetchNewestMessages(std::size_t limit);
    // The lowest and highest store key of the message records (0 and 0 when there is none).
    Result<std::pair<std::int64_t, std::int64_t>> keyRange();
    // The messages whose store key is above `afterKey` and at most `lastKey`, in key order, read
    // as fetchAllMessages() reads them (so that parts of the store can be read side by side).
    Result<std::vector<EmailMessage>> fetchMessagesByKey(std::int64_t afterKey, std::int64_t lastKey);
    // The same messages read into places the caller gives, so that parts read side by side can go
    // straight into one list: `counted` is told how many there are (in the same read, before any
    // is read) and returns false to read none; `place(i)` is where the i-th in key order goes.
    Result<void> fetchMessagesByKey(std::int64_t afterKey, std::int64_t lastKey,
        const std::function<bool(std::size_t count)> &counted, const std::function<EmailMessage &(std::size_t)> &place);
    // The messages whose sourceLibraryID equals `libraryID` exactly, newest first.
    Result<std::vector<EmailMessage>> fetchMessages(std::string_view libraryID);
    // The first stored record (by insertion) with this id, or none.
    Result<std::optional<PersistedEmailMessage>> fetchMessage(std::string_view id);
    // The number of stored records.
    Result<std::size_t> countMessages();
    // One page of the stored records a search index is made from, in the order of their store
    // keys: at most `limit` records whose key is above `afterKey` (0 for the first page; the next
    // page starts after the last key of this one), each with its attachment records (bytes read on
    // first use). Only what an index item is made of is read: id, sourceLibraryID,
    // sourceLibraryName, subject, fromName, fromAddress, date, snippet, plainBody, labelsData and
    // the attachments; the other
    // fields keep their defaults, so the bodies of other pages are never in memory.
    Result<std::vector<PersistedEmailMessage>> fetchIndexingRecords(std::int64_t afterKey, std::size_t limit);
    // Decodes the list fields (to, cc, labels, references; the first failure ends it) and makes
    // the message.
    static Result<EmailMessage> emailMessage(const PersistedEmailMessage &record);

    // Stores the messages: a message whose id is stored overwrites the last stored record with
    // that id (keeping its category when the message has none); others become new records. A
    // later message of the list with an earlier one's id overwrites the record the earlier made.
    Result<void> saveMessages(const std::vector<EmailMessage> &messages);
    // Stores the messages of consecutive pieces of an archive, in order, as saveMessages does and,
    // in the same transaction, keeps the token table in step: the pairs of the ids that had a
    // record go, and the pieces' index pairs come in (of an id in several pieces, the last
    // piece's). Afterwards the messages' bodies and attachments read their bytes from the store on
    // first use (a store on disk), so the memory they took goes, and the pieces' indexes are cleared. Returns the
    // record keys written; tells no change observer (the caller does, on the observer's thread). `replaced`, when
    // given, is set to the number of ids that had a record (whose token pairs had to be found and removed). With
    // `releaseLater` given, the bodies and attachments are left as they are and it receives the attachments' record
    // keys (one list per message, in order): the caller lets them go with releaseStoredPieces(), on a thread of its
    // choice.
    Result<std::vector<std::int64_t>> saveImportedPieces(std::vector<MBOXImporter::Piece> &pieces,
        std::size_t *replaced = nullptr, std::vector<std::vector<std::int64_t>> *releaseLater = nullptr);
    // What saveImportedPieces() does after storing, for pieces it stored under these record keys
    // (`keys`, and `attachmentKeys` of each message). Reads and writes nothing of the store, so it
    // may run on another thread while the next pieces are stored.
    void releaseStoredPieces(std::vector<MBOXImporter::Piece> &pieces, const std::vector<std::int64_t> &keys,
        const std::vector<std::vector<std::int64_t>> &attachmentKeys) const;
    // Deletes the library's records and their attachments.
    Result<void> deleteMessages(std::string_view libraryID);
    // Deletes the token pairs of these message ids that no record carries any longer.
    Result<void> deleteSearchTokens(const std::vector<std::string> &messageIDs);
    // Deletes the library's records other than `kept` (those an import of the library's whole
    // archive has just written), with the token pairs of their ids when no record carries those
    // ids any longer: what an earlier, unfinished import of the same archive left that the new one
    // did not write again (messages without an id of their own get a new one at every reading).
    Result<void> deleteRecordsOtherThan(std::string_view libraryID, const std::vector<std::int64_t> &kept);
    // Sets sourceLibraryName of the library's records to `newName`, unchanged.
    Result<void> renameLibrary(std::string_view libraryID, std::string_view newName);
    // Sets the category of the first record with this id; nothing when there is none.
    Result<void> updateCategory(std::string_view messageID, std::string_view category);

    // The index held by the token table.
    Result<FullTextSearchIndex> loadSearchIndex();
    // The lowest and highest row number of the token table (0 and 0 when it is empty).
    Result<std::pair<std::int64_t, std::int64_t>> tokenRowRange();
    // The index held by the rows of the token table numbered above `afterRow` and at most
    // `lastRow` (so that parts of the table can be loaded side by side and joined in row order
    // with FullTextSearchIndex::append()).
    Result<FullTextSearchIndex> loadSearchIndex(std::int64_t afterRow, std::int64_t lastRow);
    // Replaces the token table by the pairs of an index built from the messages.
    Result<void> rebuildSearchIndex(const std::vector<EmailMessage> &messages);
    // Replaces the token table by the pairs of `index` (one built from all the messages, for
    // callers that build it elsewhere).
    Result<void> replaceSearchTokens(const FullTextSearchIndex &index);

    // One summary per library present among the stored records whose id is not empty and not in
    // `excluding`, most recent first (a library without dates last).
    Result<std::vector<DiscoveredLibrary>> discoverRemoteLibraries(const std::set<std::string> &excluding);

    // Record-level access for the store's mirror, by store key. The writes run inside the caller's
    // transaction (see sql::Transaction) and tell no change observer.
    // The records with these keys, each with its attachment records (bytes read on first use);
    // keys that no record has are left out.
    Result<std::vector<PersistedEmailMessage>> fetchRecords(const std::vector<std::int64_t> &keys);
    // Stores a new record with every field as given, the category included, and its attachments.
    Result<std::int64_t> insertRecord(const PersistedEmailMessage &record);
    // Overwrites every field of the record with this key, the id and category included, and
    // replaces its attachment records; false (and nothing written) when no record has the key.
    Result<bool> replaceRecord(std::int64_t key, const PersistedEmailMessage &record);
    // Deletes the record with this key and its attachments.
    Result<void> deleteRecord(std::int64_t key);
    // Sets sourceLibraryName and category of the record with this key; the record's digest
    // afterwards, none (and nothing written) when no record has the key.
    Result<std::optional<std::string>> updateRecordFields(
        std::int64_t key, std::string_view libraryName, const std::optional<std::string> &category);
    // A digest of each stored record's fields other than bodies and attachments, by store key: it
    // changes when the record is renamed, categorised or stored again with other headers.
    Result<std::vector<std::pair<std::int64_t, std::string>>> recordDigests();
    // The same through a connection of the store's, outside a container (as it first opens).
    static Result<std::vector<std::pair<std::int64_t, std::string>>> recordDigests(sql::Database &db);
    // The same digest of a record in memory.
    static std::string recordDigest(const PersistedEmailMessage &record);
    // The digest of the stored record with this key; none when no record has the key.
    Result<std::optional<std::string>> storedDigest(std::int64_t key);

private:
    ModelContainer &m_container;
};

} // namespace tavrin
