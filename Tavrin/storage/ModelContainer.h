#pragma once
// The store container: one SQLite database holding the message, attachment and search-token
// records, either the file "default.store" (with its "-wal" and "-shm" companions) in the data
// root or, for the demonstration configuration, a database in memory.
//
// Tables (schema version 1.0.0, kept in PRAGMA user_version):
//   message       one row per PersistedEmailMessage; the list fields are compact JSON arrays,
//                 `date` is seconds since 1970 (NULL: none); the bodies come last in the row
//   attachment    one row per PersistedEmailAttachment; `message` refers to its message row and
//                 is deleted with it; attachments keep their order by row
//   search_token  one row per PersistedSearchToken; `id` is computed from the two other fields
// Indexes message_summary and attachment_listing hold every field of the two tables but the
// bodies and the bytes (their byte counts instead), so that the list is read without them; a store
// made before them gets them from addListingIndexes().
// No column is unique: ids may repeat (records synced from another device).

#include "core/SharedString.h"
#include "foundation/Result.h"
#include "platform/Database.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

class AttachmentSource;
class StoredLibrary;
class StoredMessage;

// A stored message's plain (or, with `html`, HTML) body of `size` bytes, read on first use.
SharedString storedBody(const std::shared_ptr<const StoredMessage> &message, bool html, std::size_t size);
// The bytes (`size` of them) of the message's attachment stored under `key` with `id` (none: stored
// without one), read on first use: from that record while the message holds it, else from the
// message's attachment with that id.
SharedString storedAttachment(const std::shared_ptr<const StoredMessage> &message, std::int64_t key,
    std::optional<std::string_view> id, std::size_t size);

// Makes what stored messages read their bodies and attachment bytes from (see
// ModelContainer::storedMessages()); the messages of a library made by one share what they have in
// common.
class StoredMessages {
public:
    // The message stored under `key` with this id and library: the record with that key while
    // that record holds it (the same id and library), else the last record with its id and
    // library. When none does, or the store cannot be read, a read fails and says so, and the next
    // use reads again. Null for a store in memory.
    std::shared_ptr<const StoredMessage> operator()(std::int64_t key, std::string_view id, std::string_view libraryID);

private:
    friend class ModelContainer;
    explicit StoredMessages(std::shared_ptr<AttachmentSource> source)
        : m_source(std::move(source))
    {
    }

    std::shared_ptr<AttachmentSource> m_source;
    std::map<std::string, std::shared_ptr<const StoredLibrary>, std::less<>> m_libraries;
    std::shared_ptr<const StoredLibrary> m_last; // messages mostly come a library at a time
};

class ModelContainer {
public:
    // 1.0.0 as major << 16 | minor << 8 | patch.
    static constexpr std::int32_t SchemaVersion = 1 << 16;
    // Marks the file as ours in its header ("Tavr").
    static constexpr std::int32_t ApplicationId = 0x54617672;

    // Paths::dataRoot() + "/default.store".
    static QString defaultStorePath();

    // Opens the store file at `path`, creating it (and a private parent folder) when missing.
    // A file that is not a store of this schema version is refused without being opened, so it
    // and its "-wal" and "-shm" files stay byte-identical.
    // While a container of this process has the file open, every further open at that path is of
    // that very file: one that was removed or replaced meanwhile is neither made again nor opened,
    // and the open fails with `lostCode` (the store is gone behind the process's back).
    static Result<ModelContainer> open(const QString &path);
    static constexpr int lostCode = 0x4c6f7374; // "Lost"
    // Whether the store file is still the one this container opened (`lostCode` when it is not).
    // Nothing for a store in memory.
    Result<void> checkInPlace() const;
    // The file a container opened (defined in the source file).
    struct FileIdentity;
    // A store kept in memory only (the demonstration configuration).
    static Result<ModelContainer> openInMemory();

    ModelContainer(ModelContainer &&) noexcept;
    ModelContainer &operator=(ModelContainer &&) noexcept;
    ~ModelContainer();

    // The main connection (the main context): used on the main thread only.
    sql::Database &database() { return m_db; }
    bool isStoredInMemoryOnly() const { return !m_attachments; }
    // Writes the log back into the store file and empties it, so that the next open has nothing
    // to replay; it waits for readers that still need the log. Nothing for a store in memory.
    Result<void> checkpoint();
    QString path() const;
    // True when the store has both listing indexes.
    Result<bool> hasListingIndexes();
    // Adds the listing indexes a store made without them lacks, in one transaction, and writes
    // the log back: true when they were added now. It reads every message and attachment record
    // once (a long task for a large store: never on the main thread).
    Result<bool> addListingIndexes();

    // What messages read from or written to this store read their bodies and attachment bytes
    // from on first use, from any thread and through a connection of their own, so that messages
    // need not hold them in memory: one for the messages read or stored together.
    StoredMessages storedMessages() const { return StoredMessages(m_attachments); }
    // The same for the store file at `path`, with a connection of their own apart from those of
    // any container: what they read goes with them alone.
    static StoredMessages storedMessagesApart(const QString &path);

    // Told, on the main thread, the store keys of the message records that a write of the message
    // store stored, overwrote or deleted, once the write has committed (a write on another thread
    // is told on a later turn of the main thread's event loop). The store's mirror listens here;
    // the mirror's own writes tell nobody. One observer at a time, set on the main thread; an empty
    // one removes it.
    using ChangeObserver = std::function<void(const std::vector<std::int64_t> &messageKeys)>;
    void setChangeObserver(ChangeObserver observer);
    // What this connection writes is told to `main`'s observer, whichever is set there.
    void tellChangesTo(const ModelContainer &main) { m_observer = main.m_observer; }
    bool hasChangeObserver() const;
    void messagesChanged(const std::vector<std::int64_t> &messageKeys) const;

private:
    explicit ModelContainer(sql::Database db, std::shared_ptr<AttachmentSource> attachments);
    sql::Database m_db;
    std::shared_ptr<const FileIdentity> m_file; // none in memory
    std::shared_ptr<AttachmentSource> m_attachments;
    struct Observer;
    std::shared_ptr<Observer> m_observer;
};

} // namespace tavrin
