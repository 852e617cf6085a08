#include "window/StartupLoad.h"

#include "core/DemoData.h"
#include "core/FullTextSearchIndex.h"
#include "core/MBOXLibrary.h"
#include "core/NewestFirst.h"
#include "core/SearchFilters.h"
#include "message/MessageRowStyle.h"
#include "platform/ActivationRouter.h"
#include "platform/Translations.h"
#include "platform/Workers.h"
#include "services/CategorizationService.h"
#include "storage/MessageStore.h"
#include "storage/StoreOwner.h"
#include "window/LibraryFileQueue.h"
#include "window/LibraryManagement.h"
#include "window/MessageFiltering.h"
#include "window/SearchIndexBuilds.h"
#include "window/Sidebar.h"
#include "window/WindowState.h"

#include "platform/EventTurns.h"
#include "platform/FutureWatch.h"

#include <QFuture>
#include <QMetaObject>

#include <memory>

namespace tavrin {

namespace {

const QString screenshotsArgument = QStringLiteral("--screenshots");
const QString demoDataArgument = QStringLiteral("--demo-data");

// How many of the newest messages are read first, so that the list can be used at once.
constexpr std::size_t firstPageSize = 400;

} // namespace

// The newest messages, read first, with the filtering's first work on them done.
struct StartupLoad::FirstPage {
    std::shared_ptr<std::vector<EmailMessage>> messages;
    std::shared_ptr<MessageFiltering::Prepared> prepared;
    // The texts of the first rows, laid out ahead.
    std::vector<MessageRowStyle::Text> rowTexts;
};

// What the read of the store hands to the window.
struct StartupLoad::StoredData {
    // The messages, newest first, with the filtering's first work on them done (on the reading
    // thread, so that the window does not wait for it).
    std::shared_ptr<std::vector<EmailMessage>> held = std::make_shared<std::vector<EmailMessage>>();
    std::shared_ptr<MessageFiltering::Prepared> prepared;
    FullTextSearchIndex index;
    bool indexMadeFromMessages = false;
    // The token table could not be made again: the messages are shown, then the load fails.
    std::optional<std::string> tokenTableError;
};

StartupLoad::StartupLoad(WindowState &view)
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
        // An import that an earlier run began and did not end is finished now.
        if (!m_view.environment().hasArgument(demoDataArgument))
            m_view.finishUnfinishedImports();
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
    m_view.sheets().setShowImportStatusSheet(true);
    m_view.sheets().setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingLibraries}});
    // What an earlier run left unfinished in the library folder is finished first: copies cut short
    // are removed or listed, and renames and deletes are done, so that the load shows no library
    // half deleted. The manifest is then read as a task of its own, once the window has drawn the
    // sheet.
    const LibraryStore files = env.libraryStore();
    struct Left {
        Result<std::vector<LibraryStore::Change>> changes;
        std::size_t unreadable = 0; // entries of a later build, kept and skipped
    };
    whenFinished(LibraryFileQueue::shared().enqueue([files] {
        if (auto copies = files.finishCopiesCutShort(); !copies)
            return Left {unexpected(copies.error())};
        const auto unreadable = files.unreadableChangeCount();
        return Left {files.unfinishedChanges(), unreadable ? *unreadable : 0};
    }),
        this, [this, done = std::move(done)](Left left) mutable {
            Result<std::vector<LibraryStore::Change>> &changes = left.changes;
            if (!changes)
                m_view.logger().error(
                    "No se pudieron leer los cambios de biblioteca interrumpidos: %@", {changes.error().message});
            if (left.unreadable > 0) {
                //% "%Ln unfinished library change(s) noted by a newer version of Tavrin are kept and left as they are."
                //: Toast at start: the list of unfinished library changes holds entries this version cannot read
                m_view.sheets().setCurrentToast(
                    Toast {qtTrId("library_changes_unreadable_toast", int(left.unreadable)), ToastType::Warning, 6});
            }
            m_view.libraryManagement().finishChangesCutShort(
                changes ? std::move(*changes) : std::vector<LibraryStore::Change>(),
                [this, done = std::move(done)]() mutable {
                    QMetaObject::invokeMethod(
                        this,
                        [this, done = std::move(done)]() mutable {
                            continueLoad(m_view.environment().libraryStore().loadLibraries(), std::move(done));
                        },
                        Qt::QueuedConnection);
                });
        });
}

void StartupLoad::continueLoad(Result<std::vector<MBOXLibrary>> manifest, std::function<void()> done)
{
    if (!manifest) {
        failLoad(Translations::said(manifest.error()).toStdString());
        return finishLoad(std::move(done));
    }
    m_view.sheets().setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingMessages}});
    StoreOwner *store = m_view.store();
    if (!store) {
        // No store: nothing to show.
        m_view.sheets().setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingIndex}});
        showStoredData(std::move(*manifest), StoredData {});
        return finishLoad(std::move(done));
    }

    // The store is read by its owner: first the newest messages, so that the list is there at
    // once, then all messages beside the token table. The window keeps drawing meanwhile.
    auto libraries = std::make_shared<std::vector<MBOXLibrary>>(std::move(*manifest));
    m_fullDataShown = false;
    m_firstPageShown = false;
    whenFinished(store->read([](MessageStore &stored) -> Result<FirstPage> {
        auto newest = stored.fetchNewestMessages(firstPageSize);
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
    // The filtering's first work on the messages goes on while the tokens are still being read.
    auto prepared = std::make_shared<std::shared_ptr<MessageFiltering::Prepared>>();
    whenFinished(store->readEverything([prepared](const std::shared_ptr<const std::vector<EmailMessage>> &messages) {
        *prepared = MessageFiltering::prepare(messages);
    }),
        this, [this, libraries, prepared, done = std::move(done)](Result<StoreOwner::Everything> read) mutable {
            if (!read) {
                // The first page, if shown, goes with the load: what shows is the error.
                m_fullDataShown = true;
                if (m_firstPageShown) {
                    m_view.libraryState().setLibraries({});
                    m_view.setMessages({});
                }
                failLoad(Translations::said(read.error()).toStdString());
                return finishLoad(std::move(done));
            }
            StoredData data;
            data.held = std::move(read->messages);
            data.prepared = std::move(*prepared);
            data.index = std::move(read->index);
            data.indexMadeFromMessages = read->indexCoversMessages;
            data.tokenTableError = std::move(read->tokenTableError);
            prepareSearchAndShow(libraries, std::move(data), std::move(done));
        });
}

void StartupLoad::showFirstPage(std::vector<MBOXLibrary> libraries, FirstPage page)
{
    if (m_fullDataShown || page.messages->empty())
        return;
    m_firstPageShown = true;
    m_view.libraryState().setLibraries(std::move(libraries));
    m_view.takeMessages({m_basis, std::move(page.messages), std::move(page.prepared), {}, std::nullopt});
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
    m_view.sheets().setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingIndex}});
    m_view.sheets().setShowImportStatusSheet(false);
}

void StartupLoad::prepareSearchAndShow(
    std::shared_ptr<std::vector<MBOXLibrary>> libraries, StoredData data, std::function<void()> done)
{
    if (data.tokenTableError || !data.held || !data.prepared || data.index.isEmpty()) {
        showStoredData(std::move(*libraries), std::move(data));
        return finishLoad(std::move(done));
    }
    auto held = std::make_shared<StoredData>(std::move(data));
    whenFinished(runOnWorker([held] { return MessageFiltering::prepareSearch(*held->prepared, held->index); }), this,
        [this, libraries, held, done = std::move(done)](std::shared_ptr<MessageFiltering::PreparedSearch> search) {
            showStoredData(std::move(*libraries), std::move(*held), std::move(search));
            finishLoad(done);
        });
}

void StartupLoad::showStoredData(
    std::vector<MBOXLibrary> libraries, StoredData data, std::shared_ptr<MessageFiltering::PreparedSearch> search)
{
    m_fullDataShown = true;
    if (data.tokenTableError) {
        m_view.libraryState().setLibraries(std::move(libraries));
        takeStoredMessages(data);
        m_view.setSearchIndex(std::move(data.index));
        return failLoad(*data.tokenTableError);
    }
    m_view.sheets().setImportStatus(ImportStatus {ImportStatus::LoadingDatabase {DatabaseLoadStep::LoadingIndex}});
    m_view.libraryState().setLibraries(std::move(libraries));
    const bool rebuild = !data.held->empty() && !data.indexMadeFromMessages;
    const bool carried = takeStoredMessages(data);
    showIndex(std::move(data.index), rebuild || carried);
    if (search && !carried)
        m_view.filtering().adoptSearch(std::move(search));
    // The lists and counts are those of all the messages from here on, the sidebar's too.
    m_view.recomputeCaches();
    if (!m_view.selectedMessageID())
        m_view.selectFirstFilteredMessage();
    m_view.sheets().setShowImportStatusSheet(false);
    m_view.sheets().setImportStatus(std::nullopt);
    m_view.sidebar().refresh();
    m_view.startCategorizationIfNeeded();
}

bool StartupLoad::takeStoredMessages(StoredData &data)
{
    const auto carried
        = m_view.takeMessages({std::exchange(m_basis, {}), std::move(data.held), std::move(data.prepared), {}, std::nullopt});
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
    // The sheet stays open on the error until confirmed: opened again when the first page of the
    // list had closed it before the rest of the load failed.
    m_view.sheets().sayFailure(FailureKind::Load, QString::fromStdString(description), true);
}

void StartupLoad::loadDemoData()
{
    m_view.libraryState().setLibraries(DemoData::libraries());
    std::vector<EmailMessage> messages = DemoData::messages();
    sortNewestFirst(messages);
    m_view.setMessages(std::move(messages));
    m_view.scheduleSearchIndexRebuild();
    m_view.recomputeCaches();
    m_view.selectFirstFilteredMessage();
    m_view.sheets().setImportStatus(std::nullopt);
    m_view.sheets().setShowImportStatusSheet(false);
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
    m_view.store();
    std::shared_ptr<StoreOwner> store = m_view.environment().storeOwner;
    m_view.categorizer().categorize(
        m_view.messages(), this,
        [store](QObject *window, const std::string &messageID, IntelligenceService::EmailCategory category) {
            if (auto *load = qobject_cast<StartupLoad *>(window)) {
                load->applyCategory(category, messageID);
                return;
            }
            if (store)
                storeCategory(*store, messageID, std::string(IntelligenceService::rawValue(category)));
        },
        [this](std::size_t index) -> const std::optional<std::string> & { return m_view.categoryAt(index); });
}

void StartupLoad::applyCategory(IntelligenceService::EmailCategory category, const std::string &messageID)
{
    const std::string raw(IntelligenceService::rawValue(category));
    if (const auto index = m_view.indexOfMessage(messageID))
        m_view.setMessageCategory(*index, raw);
    if (StoreOwner *store = m_view.store())
        storeCategory(*store, messageID, raw);
}

void StartupLoad::storeCategory(StoreOwner &store, const std::string &messageID, const std::string &category)
{
    // A failed write is dropped without a word.
    (void)store.write(
        [messageID, category](MessageStore &stored) { return stored.updateCategory(messageID, category); });
}

void StartupLoad::mergeMessages(std::vector<EmailMessage> messages)
{
    auto incoming = std::make_shared<const std::vector<EmailMessage>>(std::move(messages));
    m_view.setMessages(MessageEdits::merged(m_view.messages(), *incoming), MessageEdits::mergingIn(incoming));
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
    auto keepSelection = [this, previous] {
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
    StoreOwner *store = m_view.store();
    if (!store) {
        m_view.logger().info("Spotlight pidió abrir %s pero no existe en el store", {key});
        return keepSelection();
    }
    whenFinished(store->read([key](MessageStore &stored) -> Result<std::optional<EmailMessage>> {
        auto record = stored.fetchMessage(key);
        if (!record)
            return unexpected(record.error());
        if (!*record)
            return std::optional<EmailMessage>();
        auto message = MessageStore::emailMessage(**record);
        if (!message)
            return unexpected(message.error());
        return std::optional<EmailMessage>(std::move(*message));
    }),
        this, [this, id, key, keepSelection](Result<std::optional<EmailMessage>> message) {
            if (!message) {
                m_view.logger().error("Error cargando mensaje desde Spotlight: %s", {message.error().message});
                return keepSelection();
            }
            if (!*message) {
                m_view.logger().info("Spotlight pidió abrir %s pero no existe en el store", {key});
                return keepSelection();
            }
            mergeMessages({std::move(**message)});
            m_view.runChangeHandlers();
            m_view.setSelectedMessageID(id);
        });
}

} // namespace tavrin
