#include "window/StartupLoad.h"

#include "core/DemoData.h"
#include "core/FullTextSearchIndex.h"
#include "core/MBOXLibrary.h"
#include "core/SearchFilters.h"
#include "foundation/Parallel.h"
#include "message/MessageRowStyle.h"
#include "platform/ActivationRouter.h"
#include "services/CategorizationService.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "window/ContentView.h"
#include "window/MessageFiltering.h"
#include "window/SearchIndexBuilds.h"
#include "window/Sidebar.h"

#include "platform/EventTurns.h"
#include "platform/FutureWatch.h"
#include "platform/OwnThread.h"
#include "platform/ThreadPriority.h"

#include <QFuture>
#include <QMetaObject>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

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
#include <mutex>
#include <iterator>
#include <memory>
#include <unordered_map>

namespace tavrin {

namespace {

const QString screenshotsArgument = QStringLiteral("--screenshots");
const QString demoDataArgument = QStringLiteral("--demo-data");

// How many of the newest messages are read first, so that the list can be used at once.
constexpr std::size_t firstPageSize = 400;
// How many ranges of the message table are read side by side.
constexpr int messageReadParts = 4;
// How many ranges of the token table are read side by side.
constexpr int tokenReadParts = 4;

// Called first on each thread that reads a part of the store: it yields the processors to the
// window's thread when both want one, so that the window goes on drawing while the store is read.
void asReadingThread()
{
    constexpr int readingNiceness = 5;
    runBelowTheWindow(readingNiceness);
}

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
        asReadingThread();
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
        (void)madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE); // a hint: failing costs nothing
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
    auto newer = [](const EmailMessage &a, const EmailMessage &b) { return MessageFiltering::messageDateDescending(a, b); };
    // Each part reads on a thread of its own, while this one makes the list and places the parts in
    // it: they wait for each other.
    std::vector<std::optional<Result<bool>>> reads(ranges.size());
    auto readPart = [&](std::size_t p) -> Result<bool> {
        asReadingThread();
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
        auto read = container ? MessageStore(*container).fetchMessagesByKey(ranges[p].first, ranges[p].second, counted, place)
                              : Result<void>(unexpected(container.error()));
        if (!read) {
            std::lock_guard lock(gate.mutex);
            gate.failed = true;
            gate.changed.notify_all();
            return unexpected(read.error());
        }
        // Whether the part's places, from its first to its last, are newest first.
        return std::is_sorted(messages.begin() + std::ptrdiff_t(end - own), messages.begin() + std::ptrdiff_t(end), newer);
    };
    auto makeList = [&] {
        // The list is made while the parts count (the store's count taken apart from them: what
        // they count decides the size).
        auto count = MessageStore(*opened).countMessages();
        messages = emptyMessages(count ? *count : 0);
        std::unique_lock lock(gate.mutex);
        gate.changed.wait(lock, [&] {
            return gate.failed || std::all_of(gate.counts.begin(), gate.counts.end(), [](auto &c) { return c.has_value(); });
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

} // namespace

// The newest messages, read first, with the filtering's first work on them done.
struct StartupLoad::FirstPage {
    std::shared_ptr<std::vector<EmailMessage>> messages;
    std::shared_ptr<MessageFiltering::Prepared> prepared;
    // The texts of the first rows, laid out ahead.
    std::vector<MessageRowStyle::Text> rowTexts;
};

// What the read of a store file hands to the window.
struct StartupLoad::StoredData {
    std::vector<EmailMessage> messages;
    FullTextSearchIndex index;
    bool indexMadeFromMessages = false;
    // The token table could not be made again: the messages are shown, then the load fails.
    std::optional<std::string> tokenTableError;
    // The messages in the holder the window keeps, with the filtering's first work on them done
    // (on the worker, so that the window does not wait for it).
    std::shared_ptr<std::vector<EmailMessage>> held;
    std::shared_ptr<MessageFiltering::Prepared> prepared;
};

StartupLoad::StartupLoad(ContentView &view)
    : QObject(&view)
    , m_view(view)
{
}

StartupLoad::~StartupLoad() = default;

void StartupLoad::run()
{
    if (m_view.hasLoadedPersistedLibraries())
        return;
    m_view.setHasLoadedPersistedLibraries(true);
    loadPersistedData([this] {
        if (m_view.environment().hasArgument(screenshotsArgument))
            return;
        m_view.discoverRemoteLibraries();
        m_view.startObservingDiscoveredLibraries();
    });
}

void StartupLoad::loadPersistedData(std::function<void()> done)
{
    const WindowEnvironment &env = m_view.environment();
    if (env.hasArgument(screenshotsArgument) || env.hasArgument(demoDataArgument)) {
        loadDemoData();
        if (done)
            done();
        return;
    }
    m_loading = true;
    m_basis = m_view.messagesBasis();
    m_view.setIsImporting(true);
    m_view.setShowImportStatusSheet(true);
    m_view.setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingLibraries}});
    // The manifest is read as a task of its own, once the window has drawn the sheet.
    QMetaObject::invokeMethod(
        this,
        [this, done = std::move(done)]() mutable {
            continueLoad(m_view.environment().libraryStore().loadLibraries(), std::move(done));
        },
        Qt::QueuedConnection);
}

void StartupLoad::continueLoad(Result<std::vector<MBOXLibrary>> manifest, std::function<void()> done)
{
    if (!manifest) {
        failLoad(manifest.error().message);
        return finishLoad(std::move(done));
    }
    m_view.setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingMessages}});
    ModelContainer *container = m_view.modelContext();
    if (!container || container->isStoredInMemoryOnly()) {
        // An in-memory store has one connection only: it is read here.
        StoredData data;
        if (container) {
            auto fetched = MessageStore(*container).fetchAllMessages();
            if (!fetched) {
                failLoad(fetched.error().message);
                return finishLoad(std::move(done));
            }
            m_view.setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingIndex}});
            auto loaded = MessageStore(*container).loadSearchIndex();
            if (!loaded) {
                failLoad(loaded.error().message);
                return finishLoad(std::move(done));
            }
            data.messages = std::move(*fetched);
            data.index = std::move(*loaded);
            MessageFiltering::sortNewestFirst(data.messages);
            if (!data.messages.empty() && data.index.isEmpty()) {
                // No stored tokens (a store restored from the cloud, say): made again from the messages.
                data.index.build(data.messages);
                if (auto r = MessageStore(*container).replaceSearchTokens(data.index); !r)
                    data.tokenTableError = r.error().message;
                data.indexMadeFromMessages = true;
            } else {
                data.indexMadeFromMessages = indexCovers(data.index, data.messages);
            }
        } else {
            m_view.setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingIndex}});
        }
        showStoredData(std::move(*manifest), std::move(data));
        return finishLoad(std::move(done));
    }

    // A store file is read on workers, each with a connection of its own: first the newest
    // messages, so that the list is there at once, then all messages beside the token table.
    // The window keeps drawing meanwhile.
    const QString path = container->path();
    auto libraries = std::make_shared<std::vector<MBOXLibrary>>(std::move(*manifest));
    m_fullDataShown = false;
    whenFinished(QtConcurrent::run([path]() -> Result<FirstPage> {
        auto opened = ModelContainer::open(path);
        if (!opened)
            return unexpected(opened.error());
        auto newest = MessageStore(*opened).fetchNewestMessages(firstPageSize);
        if (!newest)
            return unexpected(newest.error());
        FirstPage page {std::make_shared<std::vector<EmailMessage>>(std::move(*newest)), {}, {}};
        page.prepared = MessageFiltering::prepare(page.messages);
        page.rowTexts = MessageRowStyle::rowTexts(*page.messages, 0, MessageRowStyle::rowsAhead);
        for (const MessageRowStyle::Text &text : page.rowTexts)
            MessageRowStyle::layOut(text);
        // The newest message is the one selected first: its bodies are read here, not when the
        // window shows it.
        if (!page.messages->empty()) {
            const EmailMessage &newest = page.messages->front();
            for (const auto *body : {&newest.plainBody, &newest.htmlBody})
                if (*body)
                    (void)(*body)->view();
        }
        return page;
    }),
        this, [this, libraries](Result<FirstPage> page) {
            if (!page)
                return;
            // The rows' fonts are opened on this thread too (each thread keeps its own): only the
            // texts that open fonts here are laid out, a few a turn, before the list makes the rows.
            page->rowTexts = MessageRowStyle::unusedOnThisThread(std::move(page->rowTexts));
            afterDueTimers(this, [this, libraries, page = std::make_shared<FirstPage>(std::move(*page))] {
                if (m_fullDataShown)
                    return;
                MessageRowStyle::layOutInTurns(this, std::move(page->rowTexts),
                    [this, libraries, page] { showFirstPage(*libraries, std::move(*page)); });
            });
        });
    // The read waits for the parts it reads side by side: on a thread of its own, as they are.
    whenFinished(runOnOwnThread([path]() -> Result<StoredData> {
        // A store made before the listing indexes gets them first, once: the list is read through
        // them without the bodies and bytes. Without them (a store that cannot be written) the
        // messages are read all the same, from the tables.
        if (auto opened = ModelContainer::open(path))
            (void)opened->addListingIndexes();
        // The tokens are read beside the messages, and the filtering's first work on the messages
        // goes on while the tokens are still being read.
        std::optional<Result<FullTextSearchIndex>> loaded;
        Result<StoredData> out = StoredData {};
        inParallel(2, [&](std::size_t part) {
            if (part == 1) {
                asReadingThread();
                loaded = readTokens(path, tokenReadParts);
                return;
            }
            auto fetched = readAllMessages(path, messageReadParts);
            if (!fetched) {
                out = unexpected(fetched.error());
                return;
            }
            out->held = std::make_shared<std::vector<EmailMessage>>(std::move(*fetched));
            out->prepared = MessageFiltering::prepare(out->held);
        });
        if (!out)
            return out;
        if (!*loaded)
            return unexpected(loaded->error());
        StoredData &data = *out;
        data.index = std::move(**loaded);
        const std::vector<EmailMessage> &messages = *data.held;
        if (!messages.empty() && data.index.isEmpty()) {
            // No stored tokens (a store restored from the cloud, say): made again from the messages.
            data.index.build(messages);
            auto opened = ModelContainer::open(path);
            if (!opened)
                data.tokenTableError = opened.error().message;
            else if (auto r = MessageStore(*opened).replaceSearchTokens(data.index); !r)
                data.tokenTableError = r.error().message;
            data.indexMadeFromMessages = true;
        } else {
            data.indexMadeFromMessages = indexCovers(data.index, messages);
        }
#ifdef __GLIBC__
        // The parts and their merges leave much freed memory in the reading threads' heaps: it
        // goes back to the system rather than staying with the window.
        malloc_trim(0);
#endif
        return out;
    }),
        this, [this, libraries, done = std::move(done)](Result<StoredData> data) mutable {
            if (!data) {
                failLoad(data.error().message);
                return finishLoad(std::move(done));
            }
            prepareSearchAndShow(libraries, std::move(*data), std::move(done));
        });
}

void StartupLoad::showFirstPage(std::vector<MBOXLibrary> libraries, FirstPage page)
{
    if (m_fullDataShown || page.messages->empty())
        return;
    m_view.setLibraries(std::move(libraries));
    m_view.takeMessages({m_basis, std::move(page.messages), std::move(page.prepared), {}});
    // The list makes its rows in this turn, and the sidebar takes its rows now, so that the window
    // asks for the frame that makes them before the next step is due. The first selection (with
    // the message the detail shows) and the closing of the status sheet follow in the next turn:
    // the sidebar's views and the detail's are made in frames apart, each turn stays short and the
    // window draws in between.
    const bool selectFirst = !m_view.selectedMessageID();
    if (selectFirst)
        m_view.recomputeCaches();
    m_view.sidebar().refresh();
    afterDueTimers(this, [this, selectFirst] { finishFirstPage(selectFirst); });
}

void StartupLoad::finishFirstPage(bool selectFirst)
{
    // The whole list may have come in between: it makes its own selection and closes the sheet.
    if (m_fullDataShown)
        return;
    if (selectFirst && !m_view.selectedMessageID())
        m_view.selectFirstFilteredMessage();
    // The list can be used; the status goes on saying that the rest is loading.
    m_view.setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingIndex}});
    m_view.setShowImportStatusSheet(false);
}

void StartupLoad::prepareSearchAndShow(
    std::shared_ptr<std::vector<MBOXLibrary>> libraries, StoredData data, std::function<void()> done)
{
    if (data.tokenTableError || !data.held || !data.prepared || data.index.isEmpty()) {
        showStoredData(std::move(*libraries), std::move(data));
        return finishLoad(std::move(done));
    }
    auto held = std::make_shared<StoredData>(std::move(data));
    whenFinished(QtConcurrent::run([held] { return MessageFiltering::prepareSearch(*held->prepared, held->index); }),
        this, [this, libraries, held, done = std::move(done)](std::shared_ptr<MessageFiltering::PreparedSearch> search) {
            showStoredData(std::move(*libraries), std::move(*held), std::move(search));
            finishLoad(done);
        });
}

void StartupLoad::showStoredData(
    std::vector<MBOXLibrary> libraries, StoredData data, std::shared_ptr<MessageFiltering::PreparedSearch> search)
{
    m_fullDataShown = true;
    if (data.tokenTableError) {
        m_view.setLibraries(std::move(libraries));
        takeStoredMessages(data);
        m_view.setSearchIndex(std::move(data.index));
        return failLoad(*data.tokenTableError);
    }
    m_view.setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingIndex}});
    m_view.setLibraries(std::move(libraries));
    const bool rebuild = (data.held ? !data.held->empty() : !data.messages.empty()) && !data.indexMadeFromMessages;
    const bool carried = takeStoredMessages(data);
    showIndex(std::move(data.index), rebuild || carried);
    if (search && !carried)
        m_view.filtering().adoptSearch(std::move(search));
    // The lists and counts are those of all the messages from here on, the sidebar's too.
    m_view.recomputeCaches();
    if (!m_view.selectedMessageID())
        m_view.selectFirstFilteredMessage();
    m_view.setShowImportStatusSheet(false);
    m_view.setImportStatus(std::nullopt);
    m_view.sidebar().refresh();
    m_view.startCategorizationIfNeeded();
}

bool StartupLoad::takeStoredMessages(StoredData &data)
{
    auto list = data.held ? std::move(data.held) : std::make_shared<std::vector<EmailMessage>>(std::move(data.messages));
    const auto carried = m_view.takeMessages({std::exchange(m_basis, {}), std::move(list), std::move(data.prepared), {}});
    return carried.listChanged;
}

void StartupLoad::showIndex(FullTextSearchIndex index, bool rebuild)
{
    m_view.setSearchIndex(std::move(index));
    // An index made from exactly these messages needs no build in the background; any other is
    // built again from them.
    if (rebuild)
        m_view.scheduleSearchIndexRebuild();
    else
        m_view.searchIndexBuilds().indexMadeFrom(m_view.messagesSnapshot());
}

void StartupLoad::finishLoad(std::function<void()> done)
{
    m_loading = false;
    m_view.setIsImporting(false);
    if (done)
        done();
    // Activations that came during the load are taken now.
    emit loadFinished();
}

void StartupLoad::failLoad(const std::string &description)
{
    const QString text = QString::fromStdString(description);
    m_view.setImportStatus(ImportStatus {ImportStatus::Error {text}});
    m_view.setImportErrorMessage(text);
}

void StartupLoad::loadDemoData()
{
    m_view.setLibraries(DemoData::libraries());
    std::vector<EmailMessage> messages = DemoData::messages();
    MessageFiltering::sortNewestFirst(messages);
    m_view.setMessages(std::move(messages));
    m_view.scheduleSearchIndexRebuild();
    m_view.recomputeCaches();
    m_view.selectFirstFilteredMessage();
    m_view.setImportStatus(std::nullopt);
    m_view.setShowImportStatusSheet(false);
    m_view.setIsImporting(false);
}

void StartupLoad::startCategorizationIfNeeded()
{
    if (!m_view.intelligenceEnabled() || !m_view.enableCategoryDetection())
        return;
    if (!IntelligenceService::checkAvailability().isAvailable())
        return;
    // The store outlives the window when the runner is still going: a category found after the
    // window has gone is stored all the same.
    std::shared_ptr<ModelContainer> store = m_view.environment().modelContainer;
    m_view.categorizer().categorize(m_view.messages(), &m_view,
        [store](QObject *window, const std::string &messageID, IntelligenceService::EmailCategory category) {
            if (auto *view = qobject_cast<ContentView *>(window)) {
                view->startupLoad().applyCategory(category, messageID);
                return;
            }
            if (store) // a failed write is dropped without a word
                (void)MessageStore(*store).updateCategory(messageID, IntelligenceService::rawValue(category));
        },
        [this](std::size_t index) -> const std::optional<std::string> & { return m_view.categoryAt(index); });
}

void StartupLoad::applyCategory(IntelligenceService::EmailCategory category, const std::string &messageID)
{
    const std::string raw(IntelligenceService::rawValue(category));
    if (const auto index = m_view.indexOfMessage(messageID))
        m_view.setMessageCategory(*index, raw);
    if (ModelContainer *store = m_view.modelContext()) // a failed write is dropped without a word
        (void)MessageStore(*store).updateCategory(messageID, raw);
}

void StartupLoad::mergeMessages(std::vector<EmailMessage> messages)
{
    auto incoming = std::make_shared<const std::vector<EmailMessage>>(std::move(messages));
    m_view.setMessages(mergedMessages(m_view.messages(), *incoming), mergingIn(incoming));
}

MessageEdits::ListEdit StartupLoad::mergingIn(std::shared_ptr<const std::vector<EmailMessage>> incoming)
{
    return [incoming = std::move(incoming)](std::vector<EmailMessage> &list) { list = mergedMessages(list, *incoming); };
}

std::vector<EmailMessage> StartupLoad::mergedMessages(
    const std::vector<EmailMessage> &current, std::vector<EmailMessage> incoming)
{
    // Which message stands for each id: the later one, the incoming ones after the current ones.
    std::vector<char> keepCurrent(current.size(), 0), keepIncoming(incoming.size(), 0);
    {
        std::unordered_map<std::string_view, std::pair<bool, std::size_t>> winner;
        winner.reserve(current.size() + incoming.size());
        for (std::size_t i = 0; i < current.size(); ++i)
            winner.insert_or_assign(std::string_view(current[i].id), std::pair(false, i));
        for (std::size_t i = 0; i < incoming.size(); ++i)
            winner.insert_or_assign(std::string_view(incoming[i].id), std::pair(true, i));
        for (const auto &[id, where] : winner)
            (where.first ? keepIncoming : keepCurrent)[where.second] = 1;
    }
    std::vector<EmailMessage> merged;
    merged.reserve(current.size() + incoming.size());
    for (std::size_t i = 0; i < current.size(); ++i) {
        if (keepCurrent[i])
            merged.push_back(current[i]);
    }
    for (std::size_t i = 0; i < incoming.size(); ++i) {
        if (keepIncoming[i])
            merged.push_back(std::move(incoming[i]));
    }
    MessageFiltering::sortNewestFirst(merged);
    return merged;
}

void StartupLoad::handleSpotlightActivity(const Activation &activity)
{
    if (!activity.value) {
        m_view.logger().debug("Spotlight activity sin identifier");
        return;
    }
    openMessageFromSpotlight(*activity.value);
}

void StartupLoad::handleSpotlightSearchContinuation(const Activation &activity)
{
    if (!activity.value)
        return;
    m_view.setSearchText(*activity.value);
    m_view.setSidebarSelection(SidebarSelection::allLibraries());
}

void StartupLoad::openMessageFromSpotlight(const QString &id)
{
    const std::optional<QString> previous = m_view.selectedMessageID();
    // When the message cannot be had, the window shows all libraries with the selection it had.
    auto keepSelection = [this, &previous] {
        m_view.runChangeHandlers();
        m_view.setSelectedMessageID(previous);
    };
    m_view.setSearchText(QString());
    m_view.setAdvancedFilters(SearchFilters());
    m_view.setSidebarSelection(SidebarSelection::allLibraries());
    const std::string key = id.toStdString();
    // The change handlers run before the message is selected: a new sidebar selection selects
    // the first message of its list, which would replace the requested one.
    if (m_view.indexOfMessage(key)) {
        m_view.runChangeHandlers();
        m_view.setSelectedMessageID(id);
        return;
    }
    ModelContainer *store = m_view.modelContext();
    if (!store) {
        m_view.logger().info("Spotlight pidió abrir %s pero no existe en el store", {key});
        return keepSelection();
    }
    auto record = MessageStore(*store).fetchMessage(key);
    if (!record) {
        m_view.logger().error("Error cargando mensaje desde Spotlight: %s", {record.error().message});
        return keepSelection();
    }
    if (!*record) {
        m_view.logger().info("Spotlight pidió abrir %s pero no existe en el store", {key});
        return keepSelection();
    }
    auto message = MessageStore::emailMessage(**record);
    if (!message) {
        m_view.logger().error("Error cargando mensaje desde Spotlight: %s", {message.error().message});
        return keepSelection();
    }
    mergeMessages({std::move(*message)});
    m_view.runChangeHandlers();
    m_view.setSelectedMessageID(id);
}

} // namespace tavrin
