#pragma once
// Keeps the system-search index in step with the messages: one item per message, all in the
// application's messages domain. Indexes the messages of an import in batches, removes the items of
// a deleted library, rebuilds the domain from the stored records and clears it, and keeps the two
// counters the Spotlight settings show ("spotlightIndexedCount", "lastIndexUpdate").
//
// Every operation runs on the main thread; the asynchronous ones give the thread back while the
// index works (and a rebuild during the pause after each batch), and finish their future on the
// main thread. Cancelling a returned future, or a cancelled pause of a rebuild, stops the operation
// at its next batch: its future ends cancelled and no counter changes.

#include "core/EmailMessage.h"
#include "foundation/Log.h"
#include "foundation/Result.h"
#include "platform/SearchableIndex.h"
#include "storage/MessageStore.h"
#include "storage/PersistedEmailMessage.h"

#include <QFuture>
#include <QObject>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

class SettingsStore;

// The stored records a rebuild indexes, handed out a batch at a time so that the bodies of a large
// store never sit in memory at once. Asked for on the main thread; a batch may be read on another.
class StoredMessageBatches {
public:
    using Batch = Result<std::vector<PersistedEmailMessage>>;
    virtual ~StoredMessageBatches() = default;
    // How many records the batches hold in all (known before the first batch).
    virtual std::size_t count() const = 0;
    // The next records in the store's order, at most `max`; empty once every record was handed out.
    // The next batch is asked for once this one has come.
    virtual QFuture<Batch> next(std::size_t max) = 0;
};

// Batches out of records already in memory.
class StoredMessageList : public StoredMessageBatches {
public:
    explicit StoredMessageList(std::vector<PersistedEmailMessage> records)
        : m_records(std::move(records))
    {
    }
    std::size_t count() const override { return m_records.size(); }
    QFuture<Batch> next(std::size_t max) override;

private:
    std::vector<PersistedEmailMessage> m_records;
    std::size_t m_next = 0;
};

// Batches read from the message store a page at a time, in the order of the records' store keys,
// so that only one batch of bodies is in memory. The count is taken when the batches are made;
// records deleted while they are read are not handed out, records stored meanwhile are when their
// page comes, and no record is handed out twice. Each page is read when asked for, through the
// store's own connection on the calling thread.
class MessageStoreBatches : public StoredMessageBatches {
public:
    // The container behind `store` must outlive the batches.
    static Result<std::unique_ptr<MessageStoreBatches>> make(MessageStore store);
    std::size_t count() const override { return m_count; }
    QFuture<Batch> next(std::size_t max) override;
    // The page that follows the records handed out so far (read through `store`), and the key of
    // its last record in `lastKey`.
    static Batch page(MessageStore &store, std::int64_t &lastKey, std::size_t max);

private:
    MessageStoreBatches(MessageStore store, std::size_t count)
        : m_store(store)
        , m_count(count)
    {
    }
    MessageStore m_store;
    std::size_t m_count;
    std::int64_t m_lastKey = 0;
};

class SpotlightIndexService : public QObject {
    Q_OBJECT
public:
    using Progress = std::function<void(double fraction)>;
    // A pause that finishes after the given time, or is cancelled (the default waits on a timer).
    using Sleeper = std::function<QFuture<void>(std::chrono::milliseconds)>;

    static constexpr std::string_view kDomainIdentifier = "com.orrely.messages";
    static constexpr std::size_t kRebuildBatchSize = 50;
    static constexpr std::size_t kDescriptionLimit = 200; // characters of the body
    static constexpr std::size_t kTextContentLimit = 200'000; // characters of the body

    // Setting keys.
    static constexpr char kIndexingEnabledKey[] = "spotlightIndexingEnabled";
    static constexpr char kIndexMessageBodiesKey[] = "indexMessageBodies";
    static constexpr char kIndexAttachmentsKey[] = "indexAttachments";
    static constexpr char kIndexedCountKey[] = "spotlightIndexedCount";
    static constexpr char kLastIndexUpdateKey[] = "lastIndexUpdate";

    // `settings` must outlive the service.
    SpotlightIndexService(std::shared_ptr<SearchableIndex> index, SettingsStore &settings, QObject *parent = nullptr);
    ~SpotlightIndexService() override;

    // The one instance of the application, made on first use over the local index in the data
    // root and the default settings file, unless the application installed another one before.
    static SpotlightIndexService &shared();
    static void installShared(std::unique_ptr<SpotlightIndexService> service);

    SearchableIndex &searchableIndex() const { return *m_index; }
    const std::string &domainIdentifier() const { return m_domainIdentifier; }
    SettingsStore &settings() const { return m_settings; }

    // The pause after each batch of a rebuild (50 ms), which reads its records on the main thread,
    // and how it is waited for (a timer on the monotonic clock).
    void setPauseDuration(std::chrono::milliseconds duration) { m_pause = duration; }
    void setSleeper(Sleeper sleeper);

    // Indexes the messages in batches of `batchSize` (at least 1), each handed to the index once the
    // one before is in, and then raises the count by the number of messages. The items are made on
    // a worker thread, ahead of the index. Does nothing while "spotlightIndexingEnabled" is off.
    QFuture<Result<void>> indexMessages(std::vector<EmailMessage> messages, std::size_t batchSize = 50);
    // Removes the items of these message ids and lowers the count by their number.
    QFuture<Result<void>> deleteMessages(std::vector<std::string> messageIDs);
    // Clears the domain, then indexes every stored record in batches of 50, calling `progress` with
    // the fraction done after each batch; sets the count to the number of records.
    QFuture<Result<void>> rebuildIndex(std::unique_ptr<StoredMessageBatches> records, Progress progress = {});
    // Removes every item of the domain and sets the count to 0; a failure is only logged.
    QFuture<void> clearAllIndexedMessages();
    // Hands one batch of items to the index.
    QFuture<Result<void>> indexBatch(std::vector<SearchableItem> items);

    // The item of a message or record; fails when its text cannot be read (a message no longer in
    // the store): indexing it without would make it look as if it had none.
    Result<SearchableItem> makeSearchableItem(const EmailMessage &message) const;
    Result<SearchableItem> makeSearchableItem(const PersistedEmailMessage &record) const;

    static std::vector<std::span<const EmailMessage>> chunked(std::span<const EmailMessage> messages, std::size_t size);
    // Trimmed, without empty ones and without repeats (exact, case-sensitive; canonically
    // equivalent texts count as one), in their first order.
    static std::vector<std::string> uniqueKeywords(const std::vector<std::string> &keywords);
    // Adds `delta` to "spotlightIndexedCount", never going below 0.
    void adjustIndexedCount(long long delta);

private:
    struct Run;
    struct IndexRun;
    struct RebuildRun;

    bool readFlag(const char *key) const;
    void setLastIndexUpdateToNow();
    void setIndexedCount(long long count);
    void indexBatch(std::vector<SearchableItem> items, std::function<void(std::optional<Error>)> done);
    void clearAll(std::function<void()> done);
    void sendBatch(std::shared_ptr<Run> run, std::vector<SearchableItem> items,
        std::function<void(std::size_t itemCount)> indexed, std::function<void()> next);
    void indexNextBatch(std::shared_ptr<IndexRun> run);
    void buildAhead(std::shared_ptr<IndexRun> run);
    void rebuildNextBatch(std::shared_ptr<RebuildRun> run);
    void indexRebuildBatch(std::shared_ptr<RebuildRun> run, StoredMessageBatches::Batch batch);

    std::shared_ptr<SearchableIndex> m_index;
    SettingsStore &m_settings;
    std::string m_domainIdentifier {kDomainIdentifier};
    log::Logger m_log;
    std::chrono::milliseconds m_pause {50};
    Sleeper m_sleeper;
};

} // namespace tavrin
