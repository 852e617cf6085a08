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

#include <QFuture>
#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <unordered_map>

namespace tavrin {

namespace {

const QString screenshotsArgument = QStringLiteral("--screenshots");
const QString demoDataArgument = QStringLiteral("--demo-data");

// The token table read through a connection of its own, so that it can run beside the read of
// the messages on the main connection.
QFuture<Result<FullTextSearchIndex>> loadTokensAside(const QString &storePath)
{
    return QtConcurrent::run([storePath]() -> Result<FullTextSearchIndex> {
        auto container = ModelContainer::open(storePath);
        if (!container)
            return unexpected(container.error());
        return MessageStore(*container).loadSearchIndex();
    });
}

} // namespace

StartupLoad::StartupLoad(ContentView &view)
    : QObject(&view)
    , m_view(view)
{
}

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
    m_view.setIsImporting(true);
    m_view.setShowImportStatusSheet(true);
    m_view.setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingLibraries}});
    // The manifest is read as a task of its own, once the window has drawn the sheet; the rest of
    // the load follows it without yielding.
    QMetaObject::invokeMethod(
        this,
        [this, done = std::move(done)] {
            continueLoad(m_view.environment().libraryStore().loadLibraries());
            if (done)
                done();
        },
        Qt::QueuedConnection);
}

void StartupLoad::continueLoad(Result<std::vector<MBOXLibrary>> manifest)
{
    if (!manifest)
        return failLoad(manifest.error().message);
    m_view.setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingMessages}});

    std::vector<EmailMessage> messages;
    FullTextSearchIndex index;
    if (ModelContainer *container = m_view.modelContext()) {
        // The token table is read beside the messages when the store is a file (an in-memory
        // store has one connection only).
        QFuture<Result<FullTextSearchIndex>> tokens;
        if (!container->isStoredInMemoryOnly())
            tokens = loadTokensAside(container->path());
        auto fetched = MessageStore(*container).fetchAllMessages();
        if (!fetched)
            return failLoad(fetched.error().message);
        m_view.setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingIndex}});
        auto loaded = tokens.isValid() ? tokens.result() : MessageStore(*container).loadSearchIndex();
        if (!loaded)
            return failLoad(loaded.error().message);
        messages = std::move(*fetched);
        index = std::move(*loaded);
    } else {
        m_view.setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingIndex}});
    }

    m_view.setLibraries(std::move(*manifest));
    MessageFiltering::sortNewestFirst(messages);
    m_view.setMessages(std::move(messages));
    m_view.setSearchIndex(std::move(index));

    if (!m_view.messages().empty() && m_view.searchIndex().isEmpty()) {
        // No stored tokens (a store restored from the cloud, say): made again from the messages.
        if (auto rebuilt = MessageStore(*m_view.modelContext()).rebuildSearchIndex(m_view.messages()); !rebuilt)
            return failLoad(rebuilt.error().message);
        m_view.scheduleSearchIndexRebuild();
    }
    if (!m_view.selectedMessageID()) {
        m_view.recomputeCaches();
        m_view.selectFirstFilteredMessage();
    }
    m_view.setShowImportStatusSheet(false);
    m_view.setImportStatus(std::nullopt);
    m_view.startCategorizationIfNeeded();
    m_view.setIsImporting(false);
}

void StartupLoad::failLoad(const std::string &description)
{
    const QString text = QString::fromStdString(description);
    m_view.setImportStatus(ImportStatus {ImportStatus::Error {text}});
    m_view.setImportErrorMessage(text);
    m_view.setIsImporting(false);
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
