#include "storage/StoreOwner.h"

#include "platform/Translations.h"

#include "core/NewestFirst.h"
#include "foundation/Parallel.h"
#include "platform/Workers.h"

#include <QFileInfo>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <condition_variable>
#include <map>
#include <mutex>

namespace tavrin {

namespace {

// How many ranges of the message table are read side by side at start.
constexpr int messageReadParts = 4;
// How many ranges of the token table are read side by side at start.
constexpr int tokenReadParts = 4;
// How many threads read the store (each with a connection of its own).
constexpr int readerThreads = 3;

// The keys from `low` to `high` in `parts` ranges, each as the key it starts after and its last.
std::vector<std::pair<std::int64_t, std::int64_t>> keyParts(std::int64_t low, std::int64_t high, int parts)
{
    const std::int64_t span = (high - low + parts) / parts;
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    for (int part = 0; part < parts; ++part) {
        const std::int64_t after = low - 1 + span * part;
        out.emplace_back(after, part + 1 == parts ? high : std::min(high, after + span));
    }
    return out;
}

// The token table in `parts` ranges of rows read side by side, each through a connection of its
// own on a thread of its own, and joined in row order.
Result<FullTextSearchIndex> readTokens(const QString &storePath, int parts)
{
    auto opened = ModelContainer::open(storePath);
    if (!opened)
        return unexpected(opened.error());
    auto range = MessageStore(*opened).tokenRowRange();
    if (!range)
        return unexpected(range.error());
    const auto ranges = keyParts(range->first, range->second, parts);
    std::vector<std::optional<Result<FullTextSearchIndex>>> pieces(ranges.size());
    inParallel(ranges.size(), [&](std::size_t part) {
        auto container = ModelContainer::open(storePath);
        pieces[part] = container ? MessageStore(*container).loadSearchIndex(ranges[part].first, ranges[part].second)
                                 : Result<FullTextSearchIndex>(unexpected(container.error()));
    });
    std::vector<FullTextSearchIndex> read;
    for (auto &piece : pieces) {
        if (!*piece)
            return unexpected(piece->error());
        read.push_back(std::move(**piece));
    }
    FullTextSearchIndex index;
    index.append(std::move(read));
    return index;
}

// A list of `count` messages. Its memory is mapped in one call first, rather than page by page as
// the places are made: a million messages take half a gigabyte.
std::vector<EmailMessage> emptyMessages(std::size_t count)
{
    std::vector<EmailMessage> messages;
    messages.reserve(count);
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const std::uintptr_t pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(messages.data()) + pageSize - 1) & ~(pageSize - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(messages.data() + count) & ~(pageSize - 1);
    if (count > 0 && end > first)
        (void)madvise(
            reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE); // a hint: failing costs nothing
#endif
    messages.resize(count);
    return messages;
}

// Every stored message, newest first as MessageStore::fetchAllMessages() gives them, read in
// `parts` ranges of store keys side by side, each through a connection of its own.
Result<std::vector<EmailMessage>> readAllMessages(const QString &storePath, int parts)
{
    auto opened = ModelContainer::open(storePath);
    if (!opened)
        return unexpected(opened.error());
    auto range = MessageStore(*opened).keyRange();
    if (!range)
        return unexpected(range.error());
    const auto ranges = keyParts(range->first, range->second, parts);
    // The parts count their messages first; once every part has, each is read straight into its
    // own places in one list: newest first is the key order reversed when the store was filled in
    // date order (checked afterwards; the list is sorted when it was not).
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::optional<std::size_t>> counts;
        bool failed = false;
        bool open = false;
        std::vector<std::size_t> ends; // where each part's places end, newest first
    } gate;
    gate.counts.resize(ranges.size());
    std::vector<EmailMessage> messages;
    auto newer = [](const EmailMessage &a, const EmailMessage &b) { return isNewer(a, b); };
    // Each part reads on a thread of its own, while this one makes the list and places the parts in
    // it: they wait for each other.
    std::vector<std::optional<Result<bool>>> reads(ranges.size());
    auto readPart = [&](std::size_t p) -> Result<bool> {
        std::size_t end = 0;
        std::size_t own = 0;
        auto counted = [&](std::size_t n) {
            std::unique_lock lock(gate.mutex);
            gate.counts[p] = n;
            gate.changed.notify_all();
            gate.changed.wait(lock, [&] { return gate.open || gate.failed; });
            if (gate.open) {
                end = gate.ends[p];
                own = n;
            }
            return gate.open;
        };
        auto place = [&](std::size_t i) -> EmailMessage & { return messages[end - 1 - i]; };
        auto container = ModelContainer::open(storePath);
        auto read = container
            ? MessageStore(*container).fetchMessagesByKey(ranges[p].first, ranges[p].second, counted, place)
            : Result<void>(unexpected(container.error()));
        if (!read) {
            std::lock_guard lock(gate.mutex);
            gate.failed = true;
            gate.changed.notify_all();
            return unexpected(read.error());
        }
        // Whether the part's places, from its first to its last, are newest first.
        return std::is_sorted(
            messages.begin() + std::ptrdiff_t(end - own), messages.begin() + std::ptrdiff_t(end), newer);
    };
    auto makeList = [&] {
        // The list is made while the parts count (the store's count taken apart from them: what
        // they count decides the size).
        auto count = MessageStore(*opened).countMessages();
        messages = emptyMessages(count ? *count : 0);
        std::unique_lock lock(gate.mutex);
        gate.changed.wait(lock, [&] {
            return gate.failed
                || std::all_of(gate.counts.begin(), gate.counts.end(), [](auto &c) { return c.has_value(); });
        });
        if (!gate.failed) {
            std::size_t total = 0;
            for (const auto &c : gate.counts)
                total += *c;
            messages.resize(total);
            gate.ends.resize(ranges.size());
            for (std::size_t p = 0, end = total; p < ranges.size(); ++p) {
                gate.ends[p] = end;
                end -= *gate.counts[p];
            }
            gate.open = true;
        }
        gate.changed.notify_all();
    };
    inParallel(ranges.size() + 1, [&](std::size_t i) {
        if (i == 0)
            makeList();
        else
            reads[i - 1] = readPart(i - 1);
    });
    bool newestFirst = true;
    std::optional<Error> error;
    for (auto &read : reads) {
        if (!*read)
            error = error ? *error : read->error();
        else
            newestFirst = newestFirst && **read;
    }
    if (error)
        return unexpected(*error);
    // Where one part's places meet the next, the dates go on in order as well.
    for (std::size_t p = 0; p + 1 < ranges.size(); ++p) {
        const std::size_t at = gate.ends[p + 1];
        if (at > 0 && at < messages.size())
            newestFirst = newestFirst && !newer(messages[at], messages[at - 1]);
    }
    if (newestFirst)
        return messages;
    // Newest first, then highest key first: records of one date stay in descending key order, as
    // the store's own order has them (the list holds the key order reversed). The order is found on
    // the dates alone, then each message is moved once, the list in parts side by side.
    std::vector<std::pair<std::int64_t, std::uint32_t>> order;
    order.reserve(messages.size());
    for (std::size_t i = 0; i < messages.size(); ++i)
        order.emplace_back(messages[i].date.value_or(Date::min()).time_since_epoch().count(), std::uint32_t(i));
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<EmailMessage> sorted = emptyMessages(messages.size());
    const std::size_t slices = std::size_t(std::max(1, parts));
    inParallel(slices, [&](std::size_t slice) {
        for (std::size_t i = sorted.size() * slice / slices, end = sorted.size() * (slice + 1) / slices; i < end; ++i)
            sorted[i] = std::move(messages[order[i].second]);
    });
    return sorted;
}

// True when every message's id is in the index: the table was made from these messages. The
// messages are looked up in parts side by side.
bool indexCovers(const FullTextSearchIndex &index, const std::vector<EmailMessage> &messages)
{
    constexpr std::size_t parts = 4;
    auto covers = [&index, &messages](std::size_t part) {
        const std::size_t size = messages.size();
        return std::all_of(messages.begin() + std::ptrdiff_t(size * part / parts),
            messages.begin() + std::ptrdiff_t(size * (part + 1) / parts),
            [&](const EmailMessage &m) { return index.idNumber(m.id).has_value(); });
    };
    std::array<bool, parts> covered {};
    inParallel(parts, [&](std::size_t part) { covered[part] = covers(part); });
    return std::all_of(covered.begin(), covered.end(), [](bool c) { return c; });
}

// Made again from the messages when no tokens were stored (a store restored from the cloud, say),
// and stored through `storeTokens`: the messages are shown even when that fails. Otherwise whether
// the stored tokens cover the messages.
template <typename StoreTokens> void completeIndex(StoreOwner::Everything &data, const StoreTokens &storeTokens)
{
    const std::vector<EmailMessage> &messages = *data.messages;
    if (!messages.empty() && data.index.isEmpty()) {
        data.index.build(messages);
        if (Result<void> stored = storeTokens(data.index); !stored)
            data.tokenTableError = stored.error().message;
        data.indexCoversMessages = true;
    } else {
        data.indexCoversMessages = indexCovers(data.index, messages);
    }
}

} // namespace

StoreOwner::StoreOwner(std::shared_ptr<ModelContainer> container, QObject *parent)
    : QObject(parent)
    , m_container(std::move(container))
    , m_inMemory(m_container->isStoredInMemoryOnly())
    , m_path(m_inMemory ? QString() : m_container->path())
    , m_writer(QStringLiteral("StoreWriter"), Priority::Background)
{
    // A store kept in memory has one connection, which the writer holds from now on: whoever
    // opened it (and filled it, maybe) hands it over here.
    if (m_inMemory)
        m_container->database().detachFromThread();
    m_readers.setObjectName(QStringLiteral("StoreReaders"));
    m_readers.setMaxThreadCount(readerThreads);
    if (!m_inMemory) {
        // The store file removed or replaced (a user's clean-up, a restored backup) shows as a
        // change of its folder.
        m_folderWatcher = new QFileSystemWatcher(this);
        m_folderWatcher->addPath(QFileInfo(m_path).absolutePath());
        connect(m_folderWatcher, &QFileSystemWatcher::directoryChanged, this, &StoreOwner::lookForLoss);
    }
}

std::shared_ptr<StoreOwner> StoreOwner::of(const std::shared_ptr<ModelContainer> &container)
{
    // The living owners by their store; an owner holds its container, so an address names one
    // container for as long as its owner lives.
    static std::mutex mutex;
    static std::map<const ModelContainer *, std::weak_ptr<StoreOwner>> owners;
    std::lock_guard lock(mutex);
    std::erase_if(owners, [](const auto &entry) { return entry.second.expired(); });
    std::weak_ptr<StoreOwner> &slot = owners[container.get()];
    std::shared_ptr<StoreOwner> owner = slot.lock();
    if (!owner) {
        owner = std::make_shared<StoreOwner>(container);
        slot = owner;
    }
    return owner;
}

void StoreOwner::lookForLoss()
{
    if (auto here = m_container->checkInPlace(); !here)
        noteFailure(here.error());
}

void StoreOwner::noteFailure(const Error &error)
{
    if (error.code != ModelContainer::lostCode || m_lost.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this, error] {
            if (m_folderWatcher)
                m_folderWatcher->removePaths(m_folderWatcher->directories());
            // Said in the interface's language, on the thread that shows it.
            emit storeLost(Translations::said(error));
        },
        Qt::QueuedConnection);
}

StoreOwner::~StoreOwner()
{
    stopLongWork();
    // A store kept in memory outlives its owner when others hold it: its one connection is let go
    // for whoever uses it next.
    if (m_inMemory)
        (void)m_writer.enqueue([container = m_container] { container->database().detachFromThread(); });
    waitForDone();
}

void StoreOwner::stopLongWork()
{
    m_stopping = true;
}

void StoreOwner::waitForDone()
{
    {
        // What runs aside may still ask the writer and the readers.
        std::unique_lock lock(m_asideMutex);
        m_asideEnded.wait(lock, [this] { return m_asideRunning == 0; });
    }
    m_readers.waitForDone();
    m_writer.waitForDone();
}

Result<ModelContainer *> StoreOwner::writerContainer()
{
    if (m_inMemory)
        return m_container.get();
    if (!m_writerContainer) {
        auto opened = ModelContainer::open(m_path);
        if (!opened)
            return unexpected(opened.error());
        m_writerContainer = std::make_unique<ModelContainer>(std::move(*opened));
        // What this connection writes is told to the main context's observer (on the main thread).
        m_writerContainer->tellChangesTo(*m_container);
    }
    return m_writerContainer.get();
}

Result<std::unique_ptr<ModelContainer>> StoreOwner::leaseReader()
{
    {
        std::lock_guard lock(m_readersMutex);
        if (!m_idleReaders.empty()) {
            auto reader = std::move(m_idleReaders.back());
            m_idleReaders.pop_back();
            return reader;
        }
    }
    auto opened = ModelContainer::open(m_path);
    if (!opened)
        return unexpected(opened.error());
    return std::make_unique<ModelContainer>(std::move(*opened));
}

void StoreOwner::giveBack(std::unique_ptr<ModelContainer> reader)
{
    reader->database().detachFromThread(); // the next job may run on another reader thread
    std::lock_guard lock(m_readersMutex);
    if (m_idleReaders.size() < std::size_t(readerThreads))
        m_idleReaders.push_back(std::move(reader));
}

QFuture<Result<StoreOwner::Everything>> StoreOwner::readEverything(Alongside alongside)
{
    if (m_inMemory) {
        // One connection: read through it, in the writer's turn.
        return write([alongside = std::move(alongside)](MessageStore &store) -> Result<Everything> {
            auto fetched = store.fetchAllMessages();
            if (!fetched)
                return unexpected(fetched.error());
            auto loaded = store.loadSearchIndex();
            if (!loaded)
                return unexpected(loaded.error());
            Everything out;
            out.messages = std::make_shared<std::vector<EmailMessage>>(std::move(*fetched));
            sortNewestFirst(*out.messages);
            if (alongside)
                alongside(out.messages);
            out.index = std::move(*loaded);
            completeIndex(out, [&store](const FullTextSearchIndex &index) { return store.replaceSearchTokens(index); });
            return out;
        });
    }
    // The read waits for the parts it reads side by side: on a thread of its own, as they are.
    return aside([this, alongside = std::move(alongside)]() -> Result<Everything> {
        // A store made before the listing indexes gets them first, once, through the writer: the
        // list is read through them without the bodies and bytes. Without them (a store that
        // cannot be written) the messages are read all the same, from the tables.
        (void)m_writer
            .enqueue([this]() -> Result<bool> {
                auto container = writerContainer();
                if (!container)
                    return unexpected(container.error());
                return (*container)->addListingIndexes();
            })
            .result();
        // The tokens are read beside the messages, and what `alongside` does with the messages
        // goes on while the tokens are still being read.
        std::optional<Result<FullTextSearchIndex>> loaded;
        Result<Everything> out = Everything {};
        inParallel(2, [&](std::size_t part) {
            if (part == 1) {
                loaded = readTokens(m_path, tokenReadParts);
                return;
            }
            auto fetched = readAllMessages(m_path, messageReadParts);
            if (!fetched) {
                out = unexpected(fetched.error());
                return;
            }
            out->messages = std::make_shared<std::vector<EmailMessage>>(std::move(*fetched));
            if (alongside)
                alongside(out->messages);
        });
        if (!out)
            return out;
        if (!*loaded)
            return unexpected(loaded->error());
        out->index = std::move(**loaded);
        completeIndex(*out, [this](const FullTextSearchIndex &index) {
            return write([&index](MessageStore &store) { return store.replaceSearchTokens(index); }).result();
        });
#ifdef __GLIBC__
        // The parts and their merges leave much freed memory in the reading threads' heaps: it
        // goes back to the system rather than staying with the window.
        malloc_trim(0);
#endif
        return out;
    });
}

QFuture<void> StoreOwner::writeLogBack()
{
    if (m_inMemory)
        return write([](MessageStore &) {});
    return runOnPool(&m_readers, Priority::Background, [this] {
        // Through a connection of its own, beside the writer: a log left behind is replayed at the
        // next start instead.
        if (auto lease = leaseReader()) {
            (void)(*lease)->checkpoint();
            giveBack(std::move(*lease));
        }
    });
}

StoreOwner::BodiesApart StoreOwner::bodiesApart() const
{
    if (m_inMemory)
        return [](std::vector<EmailMessage> &, const std::vector<std::int64_t> &) {};
    return [path = m_path](std::vector<EmailMessage> &messages, const std::vector<std::int64_t> &keys) {
        if (keys.size() != messages.size())
            return;
        StoredMessages storedMessages = ModelContainer::storedMessagesApart(path);
        for (std::size_t i = 0; i < messages.size(); ++i) {
            EmailMessage &m = messages[i];
            const bool plain = m.plainBody && !m.plainBody->isLoaded();
            const bool html = m.htmlBody && !m.htmlBody->isLoaded();
            if (!plain && !html)
                continue;
            const auto stored = storedMessages(keys[i], m.id, m.sourceLibraryID);
            if (!stored)
                return;
            if (plain)
                m.plainBody = storedBody(stored, false, m.plainBody->size());
            if (html)
                m.htmlBody = storedBody(stored, true, m.htmlBody->size());
        }
    };
}

} // namespace tavrin
