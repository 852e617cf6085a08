#include "window/ContentView.h"

#include "message/MessageRowStyle.h"
#include "platform/FileDialogs.h"

#include "platform/FreedOnWorker.h"
#include "platform/SettingsStore.h"
#include "platform/Workers.h"
#include "storage/StoreOwner.h"
#include "window/CloudLibraries.h"
#include "window/FilteredMessageList.h"
#include "window/ImportPipeline.h"
#include "window/LibraryManagement.h"
#include "window/MessageFiltering.h"
#include "window/SearchAndExportSheets.h"
#include "window/SearchIndexBuilds.h"
#include "window/Sidebar.h"
#include "window/StartupLoad.h"
#include "window/WindowSettingsContext.h"

#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace tavrin {

// Setter of a plain field: stores and signals only a different value.
#define TAVRIN_SETTER(Name, member, signal)                                                                            \
    void ContentView::Name(decltype(member) value)                                                                     \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = std::move(value);                                                                                     \
        emit signal();                                                                                                 \
    }

namespace {
// How long after a step through the list by key the next one counts as following it closely.
constexpr int kDetailRestMs = 150;
} // namespace

ContentView::ContentView(QObject *parent)
    : ContentView(WindowEnvironment::current(), parent)
{
}

ContentView::ContentView(WindowEnvironment environment, QObject *parent)
    : QObject(parent)
    , m_env(std::move(environment))
    , m_logger(std::string(log::kSubsystem), "ContentView")
    , m_categorizer(new CategorizationService(this))
    , m_settingsContext(WindowSettingsContext::make(m_env, this))
    , m_discoveredLibrariesModel(new DiscoveredLibrariesModel(this))
    , m_sidebar(new Sidebar(*this))
    , m_filtering(new MessageFiltering(*this))
    , m_importPipeline(new ImportPipeline(*this))
    , m_libraryManagement(new LibraryManagement(*this))
    , m_startupLoad(new StartupLoad(*this))
    , m_cloudLibraries(new CloudLibraries(*this))
    , m_searchIndexBuilds(new SearchIndexBuilds(*this))
    , m_searchAndExportSheets(new SearchAndExportSheets(*this))
    , m_messageDetail(new MessageDetailController(m_env.settingsStore(), m_env.clockService(), this))
    , m_importStatusPresenter(new ImportStatusPresenter(this))
    , m_toastModifier(new ToastModifier(m_env.clockService(), this))
    , m_messageList(new FilteredMessageList(*this))
{
    // The detail view shows the selected message, or is discarded when there is none. A step by
    // key that comes close after the one before (a key held down in the list) shows once the
    // steps pause, the last of them only: the list moves a row for every key while the bodies on
    // the way are not laid out and loaded. Until it shows, it counts as pending work.
    auto *detailRest = new QTimer(this);
    detailRest->setSingleShot(true);
    detailRest->setInterval(kDetailRestMs);
    auto detailDue = std::make_shared<std::unique_ptr<PendingWork>>();
    const auto showSelected = [this] {
        const EmailMessage *selected = selectedMessage();
        m_messageDetail->setMessage(selected ? std::optional<EmailMessage>(shownMessage(*selected)) : std::nullopt);
    };
    connect(this, &ContentView::selectedMessageChanged, this, [this, detailRest, detailDue, showSelected] {
        if (m_stepping && detailRest->isActive()) {
            if (!*detailDue)
                *detailDue = std::make_unique<PendingWork>();
        } else {
            detailDue->reset();
            showSelected();
        }
        if (m_stepping)
            detailRest->start();
    });
    connect(detailRest, &QTimer::timeout, this, [detailDue, showSelected] {
        if (std::exchange(*detailDue, nullptr))
            showSelected();
    });
    // Activations wait for the messages: those that came during the start-up load are taken once
    // it is done.
    connect(
        m_startupLoad, &StartupLoad::loadFinished, this,
        [this] {
            if (m_hasAppeared)
                takeActivations();
        },
        Qt::QueuedConnection);
    // The store file removed or replaced while the window is open: nothing more is stored, and the
    // user is told what happened and that Tavrin has to be started again.
    if (StoreOwner *owner = m_env.store()) {
        connect(owner, &StoreOwner::storeLost, this, [this](const QString &description) {
            setImportStatus(ImportStatus {ImportStatus::Error {description}});
            setShowImportStatusSheet(true);
            setImportErrorMessage(description);
        });
    }
    connect(this, &ContentView::importStatusChanged, m_importStatusPresenter,
        [this] { m_importStatusPresenter->setStatus(m_importStatus); });
    connect(this, &ContentView::currentToastChanged, m_toastModifier,
        [this] { m_toastModifier->setToast(m_currentToast); });
    connect(m_toastModifier, &ToastModifier::dismissRequested, this, &ContentView::clearToast);
    connect(&settings(), &SettingsStore::changed, this, [this](const QString &key) {
        if (key == intelligenceEnabledKey)
            emit intelligenceEnabledChanged();
        else if (key == enableCategoryDetectionKey)
            emit enableCategoryDetectionChanged();
        else if (key == iCloudSyncEnabledKey)
            emit iCloudSyncEnabledChanged();
    });
    connect(this, &ContentView::discoveredRemoteLibrariesChanged, m_discoveredLibrariesModel,
        [this] { m_discoveredLibrariesModel->setLibraries(m_discoveredRemoteLibraries); });
    connect(this, &ContentView::adoptingLibraryIDsChanged, m_discoveredLibrariesModel,
        [this] { m_discoveredLibrariesModel->setAdopting(m_adoptingLibraryIDs); });
    connect(m_discoveredLibrariesModel, &DiscoveredLibrariesModel::adoptionRequested, this,
        &ContentView::adoptLibraryWithID);
}

ContentView::~ContentView() = default;

AdvancedSearchController *ContentView::advancedSearchController() const
{
    return &m_searchAndExportSheets->advancedSearch();
}

ExportController *ContentView::exportController() const
{
    return &m_searchAndExportSheets->exporter();
}

bool ContentView::intelligenceEnabled() const
{
    return settings().boolValue(intelligenceEnabledKey, true);
}
void ContentView::setIntelligenceEnabled(bool on)
{
    settings().setValue(intelligenceEnabledKey, on);
}
bool ContentView::enableCategoryDetection() const
{
    return settings().boolValue(enableCategoryDetectionKey, true);
}
void ContentView::setEnableCategoryDetection(bool on)
{
    settings().setValue(enableCategoryDetectionKey, on);
}
bool ContentView::iCloudSyncEnabled() const
{
    return settings().boolValue(iCloudSyncEnabledKey, true);
}
void ContentView::setICloudSyncEnabled(bool on)
{
    settings().setValue(iCloudSyncEnabledKey, on);
}

namespace {

bool sameContent(const std::optional<SharedString> &a, const std::optional<SharedString> &b)
{
    return a.has_value() == b.has_value() && (!a || a->isSameObject(*b));
}

// Field by field, but bodies and attachment bytes by identity: comparing their content would read
// every attachment that the store hands over unread.
bool sameMessage(const EmailMessage &a, const EmailMessage &b)
{
    if (a.id != b.id || a.sourceLibraryID != b.sourceLibraryID || a.sourceLibraryName != b.sourceLibraryName
        || a.subject != b.subject || a.from != b.from || a.to != b.to || a.cc != b.cc || a.date != b.date
        || a.snippet != b.snippet || a.labels != b.labels || a.conversationID != b.conversationID
        || a.inReplyTo != b.inReplyTo || a.references != b.references || a.category != b.category
        || !sameContent(a.plainBody, b.plainBody) || !sameContent(a.htmlBody, b.htmlBody)
        || a.attachments.size() != b.attachments.size())
        return false;
    for (std::size_t i = 0; i < a.attachments.size(); ++i) {
        const EmailAttachment &x = a.attachments[i];
        const EmailAttachment &y = b.attachments[i];
        if (x.id != y.id || x.fileName != y.fileName || x.mimeType != y.mimeType || x.contentID != y.contentID
            || x.isInline != y.isInline || !x.data.isSameObject(y.data))
            return false;
    }
    return true;
}

} // namespace

void ContentView::setMessages(std::vector<EmailMessage> messages, MessageEdits::ListEdit edit)
{
    takeMessages(
        {messagesBasis(), std::make_shared<std::vector<EmailMessage>>(std::move(messages)), nullptr, std::move(edit)});
}

MessageEdits::CarriedOver ContentView::takeMessages(NewMessages update)
{
    if (!update.list)
        return {};
    std::function<std::optional<std::size_t>(std::string_view)> find;
    if (update.prepared)
        find = [prepared = update.prepared.get()](
                   std::string_view id) { return MessageFiltering::firstIndexOf(*prepared, id); };
    MessageEdits::CarriedOver carried = m_edits.carryOver(*update.list, update.basis.change, find);
    if (update.prepared && carried.listChanged)
        update.prepared.reset();
    else if (update.prepared && !carried.categories.empty())
        MessageFiltering::categoriesChanged(*update.prepared, carried.categories);
    if (update.edit)
        m_edits.record(std::move(update.edit));
    const std::vector<EmailMessage> &messages = *update.list;
    if (std::equal(messages.begin(), messages.end(), m_messages->begin(), m_messages->end(), sameMessage)) {
        // The list shown holds the same messages: it stays, and so does what was worked out about it.
        freeOnWorker(std::move(update));
        return carried;
    }
    if (update.prepared)
        m_filtering->adopt(std::move(update.prepared));
    const bool welcome = showsWelcome();
    const bool hadSelected = hasSelectedMessage();
    // Whoever lets the list go last (a cache, a view, a worker) has it freed off this thread.
    m_messages = freedOnWorker(std::shared_ptr<const std::vector<EmailMessage>>(std::move(update.list)));
    m_edits.shown();
    emit messagesChanged();
    if (hadSelected || hasSelectedMessage())
        emit selectedMessageChanged();
    updateWelcome(welcome);
    markChanged(MessagesWatch);
    return carried;
}

const std::optional<std::string> &ContentView::categoryAt(std::size_t index) const
{
    if (const auto *set = m_edits.categoryAt(index))
        return *set;
    return (*m_messages)[index].category;
}

EmailMessage ContentView::shownMessage(const EmailMessage &message) const
{
    EmailMessage copy = message;
    const std::vector<EmailMessage> &shown = *m_messages;
    if (!shown.empty() && &message >= shown.data() && &message < shown.data() + shown.size())
        copy.category = categoryAt(std::size_t(&message - shown.data()));
    return copy;
}

void ContentView::setMessageCategory(std::size_t index, std::optional<std::string> category)
{
    if (index >= m_messages->size() || categoryAt(index) == category)
        return;
    m_edits.setCategory(index, (*m_messages)[index].id, std::move(category));
    m_filtering->messageCategoryChanged(index);
    emit messageChanged(int(index));
    if (selectedMessage() == &(*m_messages)[index])
        emit selectedMessageChanged();
    markChanged(CategoryWatch);
}

int ContentView::libraryMessageCount(const QString &libraryID) const
{
    return m_filtering->libraryMessageCount(libraryID.toStdString());
}

std::optional<std::size_t> ContentView::indexOfMessage(std::string_view id) const
{
    return m_filtering->indexOfMessage(id);
}

void ContentView::setLibraries(std::vector<MBOXLibrary> libraries)
{
    if (libraries == m_libraries)
        return;
    const bool welcome = showsWelcome();
    const QString title = activeLibraryTitle();
    m_libraries = std::move(libraries);
    emit librariesChanged();
    if (title != activeLibraryTitle())
        emit activeLibraryTitleChanged();
    updateWelcome(welcome);
    markChanged(LibrariesWatch);
}

void ContentView::setSelectedMessageID(std::optional<QString> id)
{
    if (id == m_selectedMessageID)
        return;
    m_selectedMessageID = std::move(id);
    emit selectedMessageIDChanged();
    emit selectedMessageChanged();
}

void ContentView::stepSelectedMessageID(const QString &id)
{
    m_stepping = true;
    setSelectedMessageIDText(id);
    m_stepping = false;
}

const EmailMessage *ContentView::selectedMessage() const
{
    if (!m_selectedMessageID)
        return nullptr;
    const auto index = indexOfMessage(m_selectedMessageID->toStdString());
    return index ? &(*m_messages)[*index] : nullptr;
}

void ContentView::setSidebarSelection(std::optional<SidebarSelection> selection)
{
    if (selection == m_sidebarSelection)
        return;
    const QString title = activeLibraryTitle();
    m_sidebarSelection = std::move(selection);
    emit sidebarSelectionChanged();
    if (title != activeLibraryTitle())
        emit activeLibraryTitleChanged();
    markChanged(SidebarWatch);
}

void ContentView::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    markChanged(SearchWatch);
}

void ContentView::setIsImporting(bool on)
{
    if (on == m_isImporting)
        return;
    const bool welcome = showsWelcome();
    m_isImporting = on;
    emit isImportingChanged();
    updateWelcome(welcome);
}

TAVRIN_SETTER(setUnfinishedImports, m_unfinishedImports, unfinishedImportsChanged)
TAVRIN_SETTER(setImportErrorMessage, m_importErrorMessage, importErrorMessageChanged)
TAVRIN_SETTER(setHasLoadedPersistedLibraries, m_hasLoadedPersistedLibraries, hasLoadedPersistedLibrariesChanged)
TAVRIN_SETTER(setLibraryPendingDeletion, m_libraryPendingDeletion, libraryPendingDeletionChanged)
TAVRIN_SETTER(setLibraryPendingRename, m_libraryPendingRename, libraryPendingRenameChanged)
// A confirmation or an outcome left on the delete card goes with the sheet (a running delete
// keeps the sheet open).
void ContentView::setIsShowingManageLibrariesSheet(bool on)
{
    if (m_isShowingManageLibrariesSheet == on)
        return;
    m_isShowingManageLibrariesSheet = on;
    emit isShowingManageLibrariesSheetChanged();
    if (on || m_isDeletingLibrary || !m_libraryManagement->showsDeleteCard())
        return;
    if (m_libraryManagement->deleteCardShowsStatus())
        m_libraryManagement->dismissDeleteStatus();
    else
        m_libraryManagement->cancelDeleteLibrary();
}
TAVRIN_SETTER(setIsShowingAdvancedSearch, m_isShowingAdvancedSearch, isShowingAdvancedSearchChanged)
TAVRIN_SETTER(setIsShowingExport, m_isShowingExport, isShowingExportChanged)
TAVRIN_SETTER(setIsShowingSettings, m_isShowingSettings, isShowingSettingsChanged)
TAVRIN_SETTER(setImportStatus, m_importStatus, importStatusChanged)
TAVRIN_SETTER(setShowImportStatusSheet, m_showImportStatusSheet, showImportStatusSheetChanged)
TAVRIN_SETTER(setCurrentToast, m_currentToast, currentToastChanged)
TAVRIN_SETTER(setIsDeletingLibrary, m_isDeletingLibrary, isDeletingLibraryChanged)
TAVRIN_SETTER(setShowDeleteConfirmation, m_showDeleteConfirmation, showDeleteConfirmationChanged)

// The file picker is up while `isPresentingImporter` is true: the desktop's dialog, which takes
// several files, starting in the home folder; what the user picks is imported in one run.
void ContentView::setIsPresentingImporter(bool on)
{
    if (m_isPresentingImporter == on)
        return;
    m_isPresentingImporter = on;
    emit isPresentingImporterChanged();
    if (!on) {
        FileDialogs::shared().dismiss(this);
        return;
    }
    FileDialogs::Request request;
    request.mode = FileDialogs::Mode::OpenFiles;
    request.folder = FileDialogs::startFolder(QStandardPaths::HomeLocation);
    request.nameFilters = importContentTypes();
    FileDialogs::shared().present(request, this, [this](const QStringList &paths) {
        m_isPresentingImporter = false;
        emit isPresentingImporterChanged();
        if (paths.isEmpty())
            return;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        handleImportSelection(urls);
    });
}
TAVRIN_SETTER(setCachedFilteredMessages, m_cachedFilteredMessages, cachedFilteredMessagesChanged)
TAVRIN_SETTER(setCachedConversationCounts, m_cachedConversationCounts, cachedConversationCountsChanged)
TAVRIN_SETTER(setCachedLabelClassification, m_cachedLabelClassification, cachedLabelClassificationChanged)
TAVRIN_SETTER(setIsRestoringFromiCloud, m_isRestoringFromiCloud, isRestoringFromiCloudChanged)
TAVRIN_SETTER(setDiscoveredRemoteLibraries, m_discoveredRemoteLibraries, discoveredRemoteLibrariesChanged)
TAVRIN_SETTER(setAdoptingLibraryIDs, m_adoptingLibraryIDs, adoptingLibraryIDsChanged)
TAVRIN_SETTER(setIsShowingDiscoveredLibraries, m_isShowingDiscoveredLibraries, isShowingDiscoveredLibrariesChanged)

void ContentView::setSearchIndex(FullTextSearchIndex index)
{
    // Not compared: comparing two large indexes costs as much as building one. The index it
    // replaces is freed on a worker thread, as the message list is.
    m_searchIndex = freedOnWorker(std::make_shared<const FullTextSearchIndex>(std::move(index)));
    m_searchIndexBuilds->indexReplaced();
    emit searchIndexChanged();
}

void ContentView::setAdvancedFilters(SearchFilters filters)
{
    if (filters == m_advancedFilters)
        return;
    m_advancedFilters = std::move(filters);
    emit advancedFiltersChanged();
    markChanged(FiltersWatch);
}

void ContentView::setRenameDraft(const QString &text)
{
    if (text == m_renameDraft)
        return;
    m_renameDraft = text;
    emit renameDraftChanged();
}

void ContentView::dismissImportStatus()
{
    setShowImportStatusSheet(false);
    setImportStatus(std::nullopt);
}

void ContentView::adoptLibrary(const DiscoveredLibrary &library)
{
    const QString id = QString::fromStdString(library.id);
    if (m_adoptingLibraryIDs.contains(id))
        return;
    m_adoptingLibraryIDs.insert(id);
    emit adoptingLibraryIDsChanged();
    // The adoption runs as its own task on the main thread, after this call has returned.
    QMetaObject::invokeMethod(
        this, [this, library] { performAdoption(library); }, Qt::QueuedConnection);
}

void ContentView::adoptLibraryWithID(const QString &libraryID)
{
    const std::string id = libraryID.toStdString();
    for (const DiscoveredLibrary &library : m_discoveredRemoteLibraries) {
        if (library.id == id) {
            adoptLibrary(library);
            return;
        }
    }
}

void ContentView::windowAppeared()
{
    runStartupTask();
    if (!m_hasAppeared) {
        m_hasAppeared = true;
        // Activations wait for the window: those of the first launch, then any later ones, each
        // taken after the start-up task has begun.
        connect(&m_env.activationRouter(), &ActivationRouter::activationsPending, this, &ContentView::takeActivations,
            Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, &ContentView::takeActivations, Qt::QueuedConnection);
    }
}

void ContentView::windowDisappeared()
{
    stopObservingDiscoveredLibraries();
}

void ContentView::takeActivations()
{
    if (m_startupLoad->isLoading())
        return;
    for (const Activation &activation : m_env.activationRouter().takePending()) {
        if (activation.kind == Activation::Kind::OpenItem)
            handleSpotlightActivity(activation);
        else
            handleSpotlightSearchContinuation(activation);
    }
}

QString ContentView::activeLibraryTitle() const
{
    return m_filtering->activeLibraryTitle();
}
std::vector<IntelligenceService::EmailCategory> ContentView::availableSmartCategories() const
{
    return m_filtering->availableSmartCategories();
}
SidebarModel *ContentView::sidebarModel() const
{
    return &m_sidebar->model();
}

void ContentView::recomputeCaches()
{
    m_filtering->recomputeCaches();
}
void ContentView::selectFirstFilteredMessage()
{
    m_filtering->selectFirstFilteredMessage();
}
void ContentView::startCategorizationIfNeeded()
{
    m_startupLoad->startCategorizationIfNeeded();
}
void ContentView::scheduleSearchIndexRebuild()
{
    m_searchIndexBuilds->schedule();
}
QStringList ContentView::importContentTypes()
{
    return ImportPipeline::importContentTypes();
}
void ContentView::handleImportSelection(const QList<QUrl> &urls)
{
    m_importPipeline->handleImportSelection(urls);
}
void ContentView::finishUnfinishedImports()
{
    m_importPipeline->finishUnfinishedImports();
}
void ContentView::mergeMessages(std::vector<EmailMessage> messages)
{
    m_startupLoad->mergeMessages(std::move(messages));
}
void ContentView::commitRename()
{
    m_libraryManagement->commitRename();
}
void ContentView::cancelRename()
{
    m_libraryManagement->cancelRename();
}
void ContentView::confirmDeleteLibrary()
{
    m_libraryManagement->confirmDeleteLibrary();
}
void ContentView::cancelDeleteLibrary()
{
    m_libraryManagement->cancelDeleteLibrary();
}
void ContentView::dismissDeleteStatus()
{
    m_libraryManagement->dismissDeleteStatus();
}
MessageListModel *ContentView::messageList() const
{
    return m_messageList->model();
}
void ContentView::runStartupTask()
{
    m_startupLoad->run();
}
void ContentView::handleSpotlightActivity(const Activation &activity)
{
    m_startupLoad->handleSpotlightActivity(activity);
}
void ContentView::handleSpotlightSearchContinuation(const Activation &activity)
{
    m_startupLoad->handleSpotlightSearchContinuation(activity);
}
void ContentView::restoreFromICloud()
{
    m_cloudLibraries->restoreFromICloud();
}
void ContentView::refreshAfterRestore()
{
    m_cloudLibraries->refreshAfterRestore();
}
void ContentView::finishRestore(bool success)
{
    m_cloudLibraries->finishRestore(success);
}
void ContentView::discoverRemoteLibraries()
{
    m_cloudLibraries->discoverRemoteLibraries();
}
void ContentView::startObservingDiscoveredLibraries()
{
    m_cloudLibraries->startObservingDiscoveredLibraries();
}
void ContentView::stopObservingDiscoveredLibraries()
{
    m_cloudLibraries->stopObservingDiscoveredLibraries();
}
void ContentView::performAdoption(const DiscoveredLibrary &library)
{
    m_cloudLibraries->performAdoption(library);
}
void ContentView::completeAdoption(const MBOXLibrary &library, const std::vector<EmailMessage> &messages)
{
    m_cloudLibraries->completeAdoption(library, messages);
}
void ContentView::showAdoptionError(const QString &description)
{
    m_cloudLibraries->showAdoptionError(description);
}
void ContentView::finishAdoption(const QString &libraryID)
{
    m_cloudLibraries->finishAdoption(libraryID);
}

void ContentView::markChanged(Watched field)
{
    const bool scheduled = m_pendingChanges != 0;
    m_pendingChanges |= field;
    if (!scheduled)
        QMetaObject::invokeMethod(this, &ContentView::runScheduledChangeHandlers, Qt::QueuedConnection);
}

void ContentView::runScheduledChangeHandlers()
{
    if (m_layingOutRows)
        return; // the handlers run once the texts are laid out
    // Only a window that has appeared makes rows.
    if ((m_pendingChanges & MessagesWatch) && m_hasAppeared) {
        auto texts = MessageRowStyle::unusedOnThisThread(
            MessageRowStyle::rowTexts(*m_messages, 0, MessageRowStyle::rowsAhead));
        if (!texts.empty()) {
            m_layingOutRows = true;
            MessageRowStyle::layOutAhead(this, std::move(texts), [this] {
                m_layingOutRows = false;
                runChangeHandlers();
            });
            return;
        }
    }
    runChangeHandlers();
}

void ContentView::runChangeHandlers()
{
    // Handlers may change watched fields again; those changes run on a later turn.
    const unsigned changed = std::exchange(m_pendingChanges, 0u);
    if (changed & SidebarWatch) {
        recomputeCaches();
        selectFirstFilteredMessage();
    }
    if (changed & MessagesWatch) {
        recomputeCaches();
        scheduleSearchIndexRebuild();
        discoverRemoteLibraries();
    }
    if (changed & LibrariesWatch)
        discoverRemoteLibraries();
    if (changed & SearchWatch)
        recomputeCaches();
    if (changed & FiltersWatch)
        recomputeCaches();
    if ((changed & CategoryWatch) && !(changed & MessagesWatch))
        recomputeCaches();
    if (rowsLaidOut())
        for (auto &work : std::exchange(m_afterRowsLaidOut, {}))
            work();
}

void ContentView::afterRowsLaidOut(std::function<void()> work)
{
    if (rowsLaidOut())
        work();
    else
        m_afterRowsLaidOut.push_back(std::move(work));
}

void ContentView::updateWelcome(bool before)
{
    if (before != showsWelcome())
        emit showsWelcomeChanged();
}

} // namespace tavrin
