#include "window/StartupLoad.h"

#include "core/DemoData.h"
#include "core/FullTextSearchIndex.h"
#include "core/MBOXLibrary.h"
#include "core/SearchFilters.h"
#include "platform/ActivationRouter.h"
#include "services/CategorizationService.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "window/ContentView.h"
#include "window/MessageFiltering.h"
#include "window/SearchIndexBuilds.h"
#include "window/Sidebar.h"

#include "platform/FutureWatch.h"

#include <QFuture>
#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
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

// The token table read through a connection of its own, so that it can run beside the read of
// the messages.
QFuture<Result<FullTextSearchIndex>> loadTokensAside(const QString &storePath)
{
    return QtConcurrent::run([storePath]() -> Result<FullTextSearchIndex> {
        auto container = ModelContainer::open(storePath);
        if (!container)
            return unexpected(container.error());
        return MessageStore(*container).loadSearchIndex();
    });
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
    const auto [low, high] = *range;
    const std::int64_t span = (high - low + parts) / parts;
    std::vector<QFuture<Result<std::vector<EmailMessage>>>> reads;
    for (int part = 0; part < parts; ++part) {
        const std::int64_t after = low - 1 + span * part;
        const std::int64_t last = part + 1 == parts ? high : std::min(high, after + span);
        reads.push_back(QtConcurrent::run([storePath, after, last]() -> Result<std::vector<EmailMessage>> {
            auto container = ModelContainer::open(storePath);
            if (!container)
                return unexpected(container.error());
            return MessageStore(*container).fetchMessagesByKey(after, last);
        }));
    }
    std::vector<std::vector<EmailMessage>> pieces;
    std::size_t total = 0;
    for (auto &read : reads) {
        auto piece = read.takeResult();
        if (!piece)
            return unexpected(piece.error());
        total += piece->size();
        pieces.push_back(std::move(*piece));
    }
    // Highest key first, then newest first: records of one date stay in descending key order, as
    // the store's own order has them.
    std::vector<EmailMessage> messages;
    messages.reserve(total);
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        std::move(piece->rbegin(), piece->rend(), std::back_inserter(messages));
        std::vector<EmailMessage>().swap(*piece);
    }
    if (std::is_sorted(messages.begin(), messages.end(), MessageFiltering::messageDateDescending))
        return messages;
    std::vector<std::uint32_t> order(messages.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return MessageFiltering::messageDateDescending(messages[a], messages[b]);
    });
    std::vector<EmailMessage> sorted;
    sorted.reserve(messages.size());
    for (const std::uint32_t i : order)
        sorted.push_back(std::move(messages[i]));
    return sorted;
}

// True when every message's id is in the index: the table was made from these messages.
bool indexCovers(const FullTextSearchIndex &index, const std::vector<EmailMessage> &messages)
{
    return std::all_of(
        messages.begin(), messages.end(), [&](const EmailMessage &m) { return index.idNumber(m.id).has_value(); });
}

} // namespace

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
    whenFinished(QtConcurrent::run([path]() -> Result<std::vector<EmailMessage>> {
        auto opened = ModelContainer::open(path);
        if (!opened)
            return unexpected(opened.error());
        return MessageStore(*opened).fetchNewestMessages(firstPageSize);
    }),
        this, [this, libraries](Result<std::vector<EmailMessage>> page) {
            if (page)
                showFirstPage(*libraries, std::move(*page));
        });
    whenFinished(QtConcurrent::run([path]() -> Result<StoredData> {
        QFuture<Result<FullTextSearchIndex>> tokens = loadTokensAside(path);
        auto fetched = readAllMessages(path, messageReadParts);
        if (!fetched)
            return unexpected(fetched.error());
        auto opened = ModelContainer::open(path);
        if (!opened)
            return unexpected(opened.error());
        MessageStore store(*opened);
        auto loaded = tokens.result();
        if (!loaded)
            return unexpected(loaded.error());
        StoredData data {std::move(*fetched), std::move(*loaded)};
        if (!data.messages.empty() && data.index.isEmpty()) {
            // No stored tokens (a store restored from the cloud, say): made again from the messages.
            data.index.build(data.messages);
            if (auto r = store.replaceSearchTokens(data.index); !r)
                data.tokenTableError = r.error().message;
            data.indexMadeFromMessages = true;
        } else {
            data.indexMadeFromMessages = indexCovers(data.index, data.messages);
        }
        data.held = std::make_shared<std::vector<EmailMessage>>(std::move(data.messages));
        data.prepared = MessageFiltering::prepare(data.held);
        return data;
    }),
        this, [this, libraries, done = std::move(done)](Result<StoredData> data) mutable {
            if (!data)
                failLoad(data.error().message);
            else
                showStoredData(std::move(*libraries), std::move(*data));
            finishLoad(std::move(done));
        });
}

void StartupLoad::showFirstPage(std::vector<MBOXLibrary> libraries, std::vector<EmailMessage> page)
{
    if (m_fullDataShown || page.empty())
        return;
    m_view.setLibraries(std::move(libraries));
    m_view.setMessages(std::move(page));
    if (!m_view.selectedMessageID()) {
        m_view.recomputeCaches();
        m_view.selectFirstFilteredMessage();
    }
    // The sidebar is filled in the same turn as the list, so that both appear together.
    m_view.sidebar().refresh();
    // The list can be used; the status goes on saying that the rest is loading.
    m_view.setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingIndex}});
    m_view.setShowImportStatusSheet(false);
}

void StartupLoad::showStoredData(std::vector<MBOXLibrary> libraries, StoredData data)
{
    m_fullDataShown = true;
    if (data.tokenTableError) {
        m_view.setLibraries(std::move(libraries));
        if (data.held)
            m_view.setMessages(std::move(data.held));
        else
            m_view.setMessages(std::move(data.messages));
        m_view.setSearchIndex(std::move(data.index));
        return failLoad(*data.tokenTableError);
    }
    m_view.setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingIndex}});
    m_view.setLibraries(std::move(libraries));
    if (data.held) {
        const bool rebuild = !data.held->empty() && !data.indexMadeFromMessages;
        m_view.filtering().adopt(std::move(data.prepared));
        m_view.setMessages(std::move(data.held));
        showIndex(std::move(data.index), rebuild);
    } else {
        const bool rebuild = !data.messages.empty() && !data.indexMadeFromMessages;
        m_view.setMessages(std::move(data.messages));
        showIndex(std::move(data.index), rebuild);
    }
    // The lists and counts are those of all the messages from here on, the sidebar's too.
    m_view.recomputeCaches();
    if (!m_view.selectedMessageID())
        m_view.selectFirstFilteredMessage();
    m_view.setShowImportStatusSheet(false);
    m_view.setImportStatus(std::nullopt);
    m_view.sidebar().refresh();
    m_view.startCategorizationIfNeeded();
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
        });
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
    m_view.setMessages(mergedMessages(m_view.messages(), std::move(messages)));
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
