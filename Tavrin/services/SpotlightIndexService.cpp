#include "services/SpotlightIndexService.h"

#include "platform/FreedOnWorker.h"
#include "platform/FutureWatch.h"
#include "platform/Workers.h"

#include "foundation/Json.h"
#include "foundation/Text.h"
#include "platform/LocalSearchableIndex.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "storage/PersistedEmailMessage.h"

#include <QDateTime>
#include <QPromise>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <optional>
#include <unordered_set>

namespace tavrin {

namespace {

// The fields an item is made of, taken from a message or from a stored record.
struct ItemFields {
    std::string_view id;
    std::string_view subject;
    std::string_view snippet;
    const std::optional<SharedString> *plainBody = nullptr;
    const std::optional<std::string> *fromName = nullptr;
    std::string_view fromAddress;
    const std::vector<EmailAddress> *to = nullptr; // none for a stored record
    std::optional<Date> date;
    std::vector<std::string> keywords; // before de-duplication
    std::string_view sourceLibraryName;
};

std::string displayString(const std::optional<std::string> &name, std::string_view address)
{
    return EmailAddress {name, std::string(address)}.displayString();
}

// The item, or why the message's text could not be read (a message no longer in the store): an
// item without it would stand in the index as if the message had none.
Result<SearchableItem> buildItem(ItemFields &&f, const std::string &domain, bool indexBodies)
{
    SearchableItem item;
    item.uniqueIdentifier = std::string(f.id);
    item.domainIdentifier = domain;
    item.expirationDate = SearchableItem::distantFuture();

    SearchableItemAttributeSet &a = item.attributeSet;
    a.title = std::string(f.subject);

    const std::optional<SharedString> &body = *f.plainBody;
    std::string_view text;
    if (body && (indexBodies || (f.snippet.empty() && !body->empty()))) {
        auto read = body->read();
        if (!read)
            return failure(
                "The text of message “" + std::string(f.id) + "” could not be read: " + read.error().message);
        text = *read;
    }
    if (!f.snippet.empty())
        a.contentDescription = std::string(f.snippet);
    else if (!text.empty())
        a.contentDescription = std::string(text::graphemePrefix(text, SpotlightIndexService::kDescriptionLimit));

    std::string sender = displayString(*f.fromName, f.fromAddress);
    a.authorNames = std::vector<std::string> {sender};
    a.emailAddresses = std::vector<std::string> {std::string(f.fromAddress)};
    a.displayName = std::move(sender);

    if (f.to && !f.to->empty()) {
        std::vector<std::string> names;
        std::vector<std::string> addresses;
        names.reserve(f.to->size());
        addresses.reserve(f.to->size());
        for (const EmailAddress &address : *f.to) {
            names.push_back(address.displayString());
            addresses.push_back(address.address);
        }
        a.recipientNames = std::move(names);
        a.recipientEmailAddresses = std::move(addresses);
    }

    a.contentCreationDate = f.date;
    a.contentModificationDate = f.date;

    if (indexBodies && body) {
        // A body of at most the limit in bytes cannot hold more characters than that.
        const std::string_view whole = text;
        if (whole.size() <= SpotlightIndexService::kTextContentLimit)
            a.textContent = *body;
        else {
            const std::string_view cut = text::graphemePrefix(whole, SpotlightIndexService::kTextContentLimit);
            a.textContent = cut.size() == whole.size() ? *body : SharedString(cut);
        }
    }

    f.keywords.emplace_back(f.sourceLibraryName);
    a.keywords = SpotlightIndexService::uniqueKeywords(f.keywords);
    a.comment = "Biblioteca: " + std::string(f.sourceLibraryName);
    return item;
}

// The labels of a stored record: its JSON array of texts, or none when it is not one.
std::vector<std::string> decodeLabels(std::string_view labelsData)
{
    std::vector<std::string> labels;
    auto parsed = json::parse(labelsData);
    if (!parsed || !parsed->isArray())
        return labels;
    for (const json::Value &v : parsed->asArray()) {
        if (!v.isString())
            return {};
        labels.push_back(v.asString());
    }
    return labels;
}

// The application's instance, with the default settings when it made them itself. Members end in
// reverse order: the service before the settings it reads.
struct SharedInstance {
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<SpotlightIndexService> service;
};

SharedInstance &sharedInstance()
{
    static SharedInstance instance;
    return instance;
}

// Ends an operation that was cancelled: its future ends cancelled, without a result.
void cancel(QPromise<Result<void>> &promise)
{
    promise.future().cancel();
    promise.finish();
}

// Ends an operation with its outcome.
void finish(QPromise<Result<void>> &promise, Result<void> outcome = {})
{
    promise.addResult(std::move(outcome));
    promise.finish();
}

} // namespace

QFuture<StoredMessageBatches::Batch> StoredMessageList::next(std::size_t max)
{
    const std::size_t n = std::min(max, m_records.size() - m_next);
    std::vector<PersistedEmailMessage> batch;
    batch.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        batch.push_back(std::move(m_records[m_next + i]));
    m_next += n;
    return QtFuture::makeReadyFuture(Batch(std::move(batch)));
}

Result<std::unique_ptr<MessageStoreBatches>> MessageStoreBatches::make(MessageStore store)
{
    auto count = store.countMessages();
    if (!count)
        return unexpected(count.error());
    return std::unique_ptr<MessageStoreBatches>(new MessageStoreBatches(store, *count));
}

StoredMessageBatches::Batch MessageStoreBatches::page(MessageStore &store, std::int64_t &lastKey, std::size_t max)
{
    auto page = store.fetchIndexingRecords(lastKey, max);
    if (page && !page->empty())
        lastKey = page->back().storeKey;
    return page;
}

QFuture<StoredMessageBatches::Batch> MessageStoreBatches::next(std::size_t max)
{
    return QtFuture::makeReadyFuture(page(m_store, m_lastKey, max));
}

// One indexing operation in progress; it lives as long as a step of it is pending.
struct SpotlightIndexService::Run {
    QPromise<Result<void>> promise;
};

struct SpotlightIndexService::IndexRun : Run {
    std::vector<EmailMessage> messages;
    std::vector<std::span<const EmailMessage>> batches;
    std::size_t sent = 0; // batches handed to the index
    std::size_t indexed = 0; // batches the index has taken in
    std::size_t built = 0; // batches whose items are made, or being made
    std::deque<std::vector<SearchableItem>> ready; // the items of batches sent, sent + 1, ...
    bool building = false; // a worker makes items
    bool ended = false;
};

struct SpotlightIndexService::RebuildRun : Run {
    std::unique_ptr<StoredMessageBatches> records;
    Progress progress;
    std::size_t total = 0;
    std::size_t processed = 0;
};

SpotlightIndexService::SpotlightIndexService(
    std::shared_ptr<SearchableIndex> index, SettingsStore &settings, QObject *parent)
    : QObject(parent)
    , m_index(std::move(index))
    , m_settings(settings)
    , m_log(std::string(log::kSubsystem), "Spotlight")
{
    setSleeper({});
}

SpotlightIndexService::~SpotlightIndexService() = default;

SpotlightIndexService &SpotlightIndexService::shared()
{
    SharedInstance &shared = sharedInstance();
    if (!shared.service) {
        shared.settings = std::make_unique<SettingsStore>();
        shared.service = std::make_unique<SpotlightIndexService>(
            std::make_shared<LocalSearchableIndex>(LocalSearchableIndex::defaultPath()), *shared.settings);
    }
    return *shared.service;
}

void SpotlightIndexService::installShared(std::unique_ptr<SpotlightIndexService> service)
{
    SharedInstance &shared = sharedInstance();
    shared.service = std::move(service);
    shared.settings.reset();
}

void SpotlightIndexService::setSleeper(Sleeper sleeper)
{
    if (sleeper) {
        m_sleeper = std::move(sleeper);
        return;
    }
    m_sleeper = [](std::chrono::milliseconds duration) {
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        QFuture<void> future = promise->future();
        QTimer::singleShot(duration, Qt::PreciseTimer, [promise] { promise->finish(); });
        return future;
    };
}

bool SpotlightIndexService::readFlag(const char *key) const
{
    // The application stores true for these at start; until then they read as on.
    return m_settings.boolValue(QString::fromLatin1(key), true);
}

void SpotlightIndexService::setLastIndexUpdateToNow()
{
    m_settings.setValue(QString::fromLatin1(kLastIndexUpdateKey), double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
}

void SpotlightIndexService::setIndexedCount(long long count)
{
    m_settings.setValue(QString::fromLatin1(kIndexedCountKey), qint64(std::max(count, 0LL)));
}

void SpotlightIndexService::adjustIndexedCount(long long delta)
{
    setIndexedCount(m_settings.intValue(QString::fromLatin1(kIndexedCountKey), 0) + delta);
}

// Hands a batch of the run to the index; once it is in, reports it to `indexed` and pauses, then
// goes on with `next`. A rejected batch ends the run with its error; a cancel, during the pause or
// of the run's future, ends it cancelled.
void SpotlightIndexService::sendBatch(std::shared_ptr<Run> run, std::vector<SearchableItem> items,
    std::function<void(std::size_t itemCount)> indexed, std::function<void()> next)
{
    const std::size_t itemCount = items.size();
    indexBatch(std::move(items),
        [this, run, itemCount, indexed = std::move(indexed), next = std::move(next)](
            std::optional<Error> error) mutable {
            if (error) {
                finish(run->promise, unexpected(std::move(*error)));
                return;
            }
            indexed(itemCount);
            if (run->promise.isCanceled()) {
                cancel(run->promise);
                return;
            }
            whenFinished(m_sleeper(m_pause), this, std::move(next), [run] { cancel(run->promise); });
        });
}

// --- items ---

namespace {

// The item of a message, with the settings read beforehand (so that any thread can make it).
Result<SearchableItem> itemOf(const EmailMessage &message, const std::string &domain, bool attachments, bool bodies)
{
    ItemFields f;
    f.id = message.id;
    f.subject = message.subject;
    f.snippet = message.snippet;
    f.plainBody = &message.plainBody;
    f.fromName = &message.from.name;
    f.fromAddress = message.from.address;
    f.to = &message.to;
    f.date = message.date;
    f.keywords = message.labels;
    if (attachments) {
        for (const EmailAttachment &attachment : message.attachments)
            f.keywords.push_back(attachment.fileName);
    }
    f.sourceLibraryName = message.sourceLibraryName;
    return buildItem(std::move(f), domain, bodies);
}

} // namespace

Result<SearchableItem> SpotlightIndexService::makeSearchableItem(const EmailMessage &message) const
{
    return itemOf(message, m_domainIdentifier, readFlag(kIndexAttachmentsKey), readFlag(kIndexMessageBodiesKey));
}

Result<SearchableItem> SpotlightIndexService::makeSearchableItem(const PersistedEmailMessage &record) const
{
    ItemFields f;
    f.id = record.id;
    f.subject = record.subject;
    f.snippet = record.snippet;
    f.plainBody = &record.plainBody;
    f.fromName = &record.fromName;
    f.fromAddress = record.fromAddress;
    f.date = record.date;
    f.keywords = decodeLabels(record.labelsData);
    if (readFlag(kIndexAttachmentsKey)) {
        for (const auto &attachment : record.attachments)
            f.keywords.push_back(attachment.fileName);
    }
    f.sourceLibraryName = record.sourceLibraryName;
    return buildItem(std::move(f), m_domainIdentifier, readFlag(kIndexMessageBodiesKey));
}

std::vector<std::span<const EmailMessage>> SpotlightIndexService::chunked(
    std::span<const EmailMessage> messages, std::size_t size)
{
    assert(size >= 1);
    std::vector<std::span<const EmailMessage>> slices;
    for (std::size_t start = 0; start < messages.size(); start += size)
        slices.push_back(messages.subspan(start, std::min(size, messages.size() - start)));
    return slices;
}

std::vector<std::string> SpotlightIndexService::uniqueKeywords(const std::vector<std::string> &keywords)
{
    std::vector<std::string> result;
    std::unordered_set<std::string> seen;
    for (const std::string &keyword : keywords) {
        const std::string_view trimmed = text::trimmed(keyword);
        if (trimmed.empty())
            continue;
        std::string key = text::isNfc(trimmed) ? std::string(trimmed) : text::nfc(trimmed);
        if (seen.insert(std::move(key)).second)
            result.emplace_back(trimmed);
    }
    return result;
}

// --- batches ---

void SpotlightIndexService::indexBatch(
    std::vector<SearchableItem> items, std::function<void(std::optional<Error>)> done)
{
    m_index->indexItems(std::move(items), [this, done = std::move(done)](std::optional<Error> error) {
        if (error)
            m_log.error("Error indexando lote: %s", {error->message});
        done(std::move(error));
    });
}

QFuture<Result<void>> SpotlightIndexService::indexBatch(std::vector<SearchableItem> items)
{
    auto promise = std::make_shared<QPromise<Result<void>>>();
    promise->start();
    QFuture<Result<void>> future = promise->future();
    indexBatch(std::move(items), [promise](std::optional<Error> error) {
        finish(*promise, error ? Result<void>(unexpected(std::move(*error))) : Result<void>());
    });
    return future;
}

// --- indexing a list of messages ---

QFuture<Result<void>> SpotlightIndexService::indexMessages(std::vector<EmailMessage> messages, std::size_t batchSize)
{
    assert(batchSize >= 1);
    auto run = std::make_shared<IndexRun>();
    run->promise.start();
    QFuture<Result<void>> future = run->promise.future();
    if (!readFlag(kIndexingEnabledKey) || messages.empty()) {
        finish(run->promise);
        return future;
    }
    m_log.info("Iniciando indexación de %ld mensajes en Spotlight", {messages.size()});
    run->messages = std::move(messages);
    run->batches = chunked(run->messages, batchSize);
    indexNextBatch(run);
    return future;
}

// The batches go to the index one behind the other, without waiting for each to be taken in (the
// index writes the ones that wait in one transaction) and without pauses: the window's thread only
// hands items on. At most kBatchesInFlight are with the index at once, so that other work on the
// index waits for little. Meanwhile a worker makes the items of the batches ahead (a message's body
// may have to be read from the store, and a batch of them would hold up the window).
void SpotlightIndexService::indexNextBatch(std::shared_ptr<IndexRun> run)
{
    constexpr std::size_t kBatchesInFlight = 40;
    if (run->ended)
        return;
    if (run->promise.isCanceled()) {
        run->ended = true;
        cancel(run->promise);
        return;
    }
    if (run->indexed == run->batches.size()) {
        run->ended = true;
        const std::size_t count = run->messages.size();
        // What is left of the messages (their bodies went with their batches) goes on a worker.
        freeOnWorker(std::exchange(run->messages, {}));
        run->batches.clear();
        adjustIndexedCount((long long)count);
        setLastIndexUpdateToNow();
        m_log.info("Indexación completada: %ld mensajes", {count});
        finish(run->promise);
        return;
    }
    while (!run->ready.empty() && run->sent - run->indexed < kBatchesInFlight) {
        std::vector<SearchableItem> items = std::move(run->ready.front());
        run->ready.pop_front();
        const std::size_t number = ++run->sent;
        const std::size_t itemCount = items.size();
        indexBatch(std::move(items), [this, run, number, itemCount](std::optional<Error> error) {
            if (run->ended)
                return;
            if (error) {
                // Batches handed over after this one may be in the index too; none is counted.
                run->ended = true;
                finish(run->promise, unexpected(std::move(*error)));
                return;
            }
            ++run->indexed;
            m_log.debug("Lote %ld indexado (%ld mensajes)", {number, itemCount});
            indexNextBatch(run);
        });
    }
    buildAhead(run);
}

// Makes the items of the next batches on a worker, a few batches at a time, while no more than that
// waits to be sent. The run holds the messages the batches view; only this step uses them, so it
// frees them once their items are made: the run's memory falls as it goes, and its end does not
// free every message's body at once on the window's thread.
void SpotlightIndexService::buildAhead(std::shared_ptr<IndexRun> run)
{
    constexpr std::size_t kBatchesAhead = 20;
    if (run->ended || run->building || run->built == run->batches.size() || run->ready.size() >= kBatchesAhead)
        return;
    const std::size_t first = run->built;
    const std::size_t last = std::min(first + kBatchesAhead, run->batches.size());
    run->built = last;
    run->building = true;
    std::vector<std::span<EmailMessage>> batches;
    for (std::size_t b = first; b < last; ++b) {
        const std::span<const EmailMessage> slice = run->batches[b];
        batches.emplace_back(run->messages.data() + (slice.data() - run->messages.data()), slice.size());
    }
    using Built = Result<std::vector<std::vector<SearchableItem>>>;
    // Holds the run: the batches point into its messages.
    auto build
        = [run, batches = std::move(batches), domain = m_domainIdentifier, attachments = readFlag(kIndexAttachmentsKey),
              bodies = readFlag(kIndexMessageBodiesKey)]() -> Built {
        std::vector<std::vector<SearchableItem>> made;
        made.reserve(batches.size());
        std::optional<Error> unreadable;
        for (const std::span<EmailMessage> batch : batches) {
            std::vector<SearchableItem> &items = made.emplace_back();
            items.reserve(batch.size());
            for (EmailMessage &message : batch) {
                if (!unreadable) {
                    auto item = itemOf(message, domain, attachments, bodies);
                    if (item)
                        items.push_back(std::move(*item));
                    else
                        unreadable = item.error();
                }
                message = EmailMessage();
            }
        }
        if (unreadable)
            return unexpected(std::move(*unreadable));
        return made;
    };
    whenFinished(runLongWork(std::move(build)), this, [this, run](Built made) {
        run->building = false;
        if (!made) {
            // A body that cannot be read ends the run with the reason, and nothing is indexed
            // for it as if it were empty; what is left of the messages goes on a worker.
            if (run->ended)
                return;
            run->ended = true;
            m_log.error("Error indexando lote: %s", {made.error().message});
            freeOnWorker(std::exchange(run->messages, {}));
            finish(run->promise, unexpected(made.error()));
            return;
        }
        for (std::vector<SearchableItem> &items : *made)
            run->ready.push_back(std::move(items));
        indexNextBatch(run);
    });
}

// --- removing ---

QFuture<Result<void>> SpotlightIndexService::deleteMessages(std::vector<std::string> messageIDs)
{
    auto promise = std::make_shared<QPromise<Result<void>>>();
    promise->start();
    QFuture<Result<void>> future = promise->future();
    if (messageIDs.empty()) {
        finish(*promise);
        return future;
    }
    const long long count = (long long)messageIDs.size();
    m_index->deleteItems(std::move(messageIDs), [this, promise, count](std::optional<Error> error) {
        if (error) {
            m_log.error("Error eliminando lote de Spotlight: %s", {error->message});
            finish(*promise, unexpected(std::move(*error)));
            return;
        }
        adjustIndexedCount(-count);
        finish(*promise);
    });
    return future;
}

void SpotlightIndexService::clearAll(std::function<void()> done)
{
    m_index->deleteDomains({m_domainIdentifier}, [this, done = std::move(done)](std::optional<Error> error) {
        if (error)
            m_log.error("Error limpiando índice de Spotlight: %s", {error->message});
        else
            m_log.info("Índice de Spotlight limpiado");
        setIndexedCount(0);
        done();
    });
}

QFuture<void> SpotlightIndexService::clearAllIndexedMessages()
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    clearAll([promise] { promise->finish(); });
    return future;
}

// --- rebuilding from the store ---

QFuture<Result<void>> SpotlightIndexService::rebuildIndex(
    std::unique_ptr<StoredMessageBatches> records, Progress progress)
{
    auto run = std::make_shared<RebuildRun>();
    run->promise.start();
    QFuture<Result<void>> future = run->promise.future();
    run->records = std::move(records);
    run->progress = std::move(progress);
    clearAll([this, run] {
        run->total = run->records->count();
        if (run->total == 0) {
            setIndexedCount(0);
            setLastIndexUpdateToNow();
            finish(run->promise);
            return;
        }
        rebuildNextBatch(run);
    });
    return future;
}

void SpotlightIndexService::rebuildNextBatch(std::shared_ptr<RebuildRun> run)
{
    if (run->promise.isCanceled()) {
        cancel(run->promise);
        return;
    }
    // A batch that is not read (the application ends) ends the rebuild as a stop does.
    whenFinished(
        run->records->next(kRebuildBatchSize), this,
        [this, run](StoredMessageBatches::Batch batch) { indexRebuildBatch(run, std::move(batch)); },
        [run] { cancel(run->promise); });
}

void SpotlightIndexService::indexRebuildBatch(std::shared_ptr<RebuildRun> run, StoredMessageBatches::Batch batch)
{
    if (run->promise.isCanceled()) {
        cancel(run->promise);
        return;
    }
    if (!batch) {
        finish(run->promise, unexpected(batch.error()));
        return;
    }
    if (batch->empty()) {
        // Every record is indexed (the count is what was indexed, should the store have changed).
        setIndexedCount((long long)run->processed);
        setLastIndexUpdateToNow();
        m_log.info("Índice de Spotlight reconstruido: %ld mensajes", {run->processed});
        finish(run->promise);
        return;
    }
    std::vector<SearchableItem> items;
    items.reserve(batch->size());
    for (const PersistedEmailMessage &record : *batch) {
        auto item = makeSearchableItem(record);
        if (!item) {
            finish(run->promise, unexpected(item.error()));
            return;
        }
        items.push_back(std::move(*item));
    }
    batch->clear();
    sendBatch(
        run, std::move(items),
        [run](std::size_t itemCount) {
            run->processed += itemCount;
            if (run->progress)
                run->progress(std::min(1.0, double(run->processed) / double(run->total)));
        },
        [this, run] { rebuildNextBatch(run); });
}

} // namespace tavrin
