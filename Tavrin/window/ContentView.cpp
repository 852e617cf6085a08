/*
 * Builds the window from its operation classes, each given this state, and forwards every
 * operation WindowState names to the class that carries it out; the forwarding methods keep no
 * state of their own. Activations (opening an item, continuing a search) are taken only after the
 * window has appeared and while the start-up load is not running. windowAppeared registers for new
 * activations once and queues a first take. The load's finish queues another take, so activations
 * that arrived during the load are handled after it. The window going away stops the repeated
 * discovery of cloud libraries.
 */
#include "window/ContentView.h"

#include "window/CloudLibraries.h"
#include "window/FilteredMessageList.h"
#include "window/ImportPipeline.h"
#include "window/LibraryManagement.h"
#include "window/MessageFiltering.h"
#include "window/SearchAndExportSheets.h"
#include "window/SearchIndexBuilds.h"
#include "window/Sidebar.h"
#include "window/SidebarModel.h"
#include "window/StartupLoad.h"

namespace tavrin {

ContentView::ContentView(QObject *parent)
    : ContentView(WindowEnvironment::current(), parent)
{
}

// The base is given the import content types before any operation class exists, and every
// operation class is made after the base, so each gets a fully built WindowState.
ContentView::ContentView(WindowEnvironment environment, QObject *parent)
    : WindowState(std::move(environment), ImportPipeline::importContentTypes(), parent)
    , m_sidebar(new Sidebar(*this))
    , m_filtering(new MessageFiltering(*this))
    , m_importPipeline(new ImportPipeline(*this))
    , m_libraryManagement(new LibraryManagement(*this))
    , m_startupLoad(new StartupLoad(*this))
    , m_cloudLibraries(new CloudLibraries(*this))
    , m_searchIndexBuilds(new SearchIndexBuilds(*this))
    , m_searchAndExportSheets(new SearchAndExportSheets(*this))
    , m_messageList(new FilteredMessageList(*this))
{
    // Activations wait for the messages: those that came during the start-up load are taken once
    // it is done.
    connect(
        m_startupLoad, &StartupLoad::loadFinished, this,
        [this] {
            // A load that finishes before the window appears takes nothing here; the take queued
            // by windowAppeared handles those activations instead.
            if (hasAppeared())
                takeActivations();
        },
        Qt::QueuedConnection);
}

ContentView::~ContentView() = default;

void ContentView::adoptPrepared(std::shared_ptr<PreparedFiltering> prepared)
{
    m_filtering->adopt(std::move(prepared));
}

void ContentView::categoryChanged(std::size_t index)
{
    m_filtering->messageCategoryChanged(index);
}

void ContentView::searchIndexReplaced()
{
    m_searchIndexBuilds->indexReplaced();
}

AdvancedSearchController *ContentView::advancedSearchController() const
{
    // QML reads this as a CONSTANT property, so the returned address is the sheet controller held
    // by SearchAndExportSheets.
    return &m_searchAndExportSheets->advancedSearch();
}

ExportController *ContentView::exportController() const
{
    return &m_searchAndExportSheets->exporter();
}

int ContentView::libraryMessageCount(const QString &libraryID) const
{
    // The filtering looks libraries up by std::string, so the QString id is converted on each
    // call.
    return m_filtering->libraryMessageCount(libraryID.toStdString());
}

std::optional<std::size_t> ContentView::indexOfMessage(std::string_view id) const
{
    return m_filtering->indexOfMessage(id);
}

void ContentView::windowAppeared()
{
    // The start-up task runs on every appearance, before the first-appearance check, so the queued
    // take below finds the load already begun and returns early while it runs.
    runStartupTask();
    // Only the first appearance connects; connecting again would run takeActivations once more for
    // each activationsPending signal.
    if (!hasAppeared()) {
        setAppeared();
        // Activations wait for the window: those of the first launch, then any later ones, each
        // taken after the start-up task has begun.
        connect(&environment().activationRouter(), &ActivationRouter::activationsPending, this,
            &ContentView::takeActivations, Qt::QueuedConnection);
        // Being queued, this first take runs after windowAppeared returns, picking up activations
        // that were pending before the connection above existed.
        QMetaObject::invokeMethod(this, &ContentView::takeActivations, Qt::QueuedConnection);
    }
}

void ContentView::windowDisappeared()
{
    // Disappearing only stops the observing; a restore or adoption in progress is left running.
    stopObservingDiscoveredLibraries();
}

void ContentView::takeActivations()
{
    // While the load runs, pending activations are left in the router; loadFinished brings the
    // window back here once the load is done.
    if (m_startupLoad->isLoading())
        return;
    for (const Activation &activation : environment().activationRouter().takePending()) {
        // Every kind other than OpenItem is handled as a search continuation.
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
    // The store counts as new when the environment already says so; because || short-circuits,
    // takeStoreIsNew is called only when storeIsNew is false.
    m_importPipeline->finishUnfinishedImports(environment().storeIsNew || WindowEnvironment::takeStoreIsNew());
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

} // namespace tavrin
