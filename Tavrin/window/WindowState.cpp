#include "window/WindowState.h"

#include "message/MessageRowStyle.h"

#include "platform/FreedOnWorker.h"
#include "platform/SettingsStore.h"
#include "platform/Workers.h"
#include "storage/StoreOwner.h"
#include "window/WindowSettingsContext.h"

#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace tavrin {

// Setter of a plain field: stores and signals only a different value.
#define TAVRIN_SETTER(Name, member, signal)                                                                            \
    void WindowState::Name(decltype(member) value)                                                                     \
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

WindowState::WindowState(WindowEnvironment environment, QStringList importNameFilters, QObject *parent)
    : QObject(parent)
    , m_env(std::move(environment))
    , m_logger(std::string(log::kSubsystem), "ContentView")
    , m_categorizer(new CategorizationService(this))
    , m_settingsContext(WindowSettingsContext::make(m_env, this))
    , m_discoveredLibrariesModel(new DiscoveredLibrariesModel(this))
    , m_sheets(new WindowSheets(m_env.clockService(), std::move(importNameFilters), this))
    , m_libraries(new WindowLibraries(this))
    , m_messageDetail(new MessageDetailController(m_env.settingsStore(), m_env.clockService(), this))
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
    connect(this, &WindowState::selectedMessageChanged, this, [this, detailRest, detailDue, showSelected] {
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
    // The store file removed or replaced while the window is open: nothing more is stored, and the
    // user is told what happened and that Tavrin has to be started again.
    if (StoreOwner *owner = m_env.store()) {
        connect(owner, &StoreOwner::storeLost, this, [this](const QString &description) {
            // Said once: on the status card when an operation shows its progress there (it ends
            // on this failure), else in the alert.
            const auto &status = m_sheets->importStatus();
            const bool onCard = m_sheets->showImportStatusSheet() && status && status->isRunning();
            m_sheets->sayFailure(FailureKind::Store, description, onCard);
        });
    }
    connect(m_sheets, &WindowSheets::importSelected, this, &WindowState::handleImportSelection);
    // A new library list: what the window shows of it follows, once everyone else has seen it, and
    // the change handlers of the libraries run on the next turn.
    connect(m_libraries, &WindowLibraries::librariesAboutToChange, this, [this] {
        m_beforeLibraries = {showsWelcome(), manageLibrariesDisabled(), activeLibraryTitle()};
    });
    connect(m_libraries, &WindowLibraries::librariesReplaced, this, [this] {
        if (m_beforeLibraries.manageDisabled != manageLibrariesDisabled())
            emit manageLibrariesDisabledChanged();
        if (m_beforeLibraries.title != activeLibraryTitle())
            emit activeLibraryTitleChanged();
        updateWelcome(m_beforeLibraries.welcome);
        markChanged(LibrariesWatch);
    });
    connect(&settings(), &SettingsStore::changed, this, [this](const QString &key) {
        if (key == intelligenceEnabledKey)
            emit intelligenceEnabledChanged();
        else if (key == enableCategoryDetectionKey)
            emit enableCategoryDetectionChanged();
        else if (key == iCloudSyncEnabledKey)
            emit iCloudSyncEnabledChanged();
    });
    connect(this, &WindowState::discoveredRemoteLibrariesChanged, m_discoveredLibrariesModel,
        [this] { m_discoveredLibrariesModel->setLibraries(m_discoveredRemoteLibraries); });
    connect(this, &WindowState::adoptingLibraryIDsChanged, m_discoveredLibrariesModel,
        [this] { m_discoveredLibrariesModel->setAdopting(m_adoptingLibraryIDs); });
    connect(m_discoveredLibrariesModel, &DiscoveredLibrariesModel::adoptionRequested, this,
        &WindowState::adoptLibraryWithID);
}

WindowState::~WindowState() = default;

bool WindowState::intelligenceEnabled() const
{
    return settings().boolValue(intelligenceEnabledKey, true);
}
void WindowState::setIntelligenceEnabled(bool on)
{
    settings().setValue(intelligenceEnabledKey, on);
}
bool WindowState::enableCategoryDetection() const
{
    return settings().boolValue(enableCategoryDetectionKey, true);
}
void WindowState::setEnableCategoryDetection(bool on)
{
    settings().setValue(enableCategoryDetectionKey, on);
}
bool WindowState::iCloudSyncEnabled() const
{
    return settings().boolValue(iCloudSyncEnabledKey, true);
}
void WindowState::setICloudSyncEnabled(bool on)
{
    settings().setValue(iCloudSyncEnabledKey, on);
}

void WindowState::setMessages(std::vector<EmailMessage> messages, MessageEdits::ListEdit edit)
{
    takeMessages(
        {messagesBasis(), std::make_shared<std::vector<EmailMessage>>(std::move(messages)), nullptr, std::move(edit), std::nullopt});
}

MessageEdits::CarriedOver WindowState::takeMessages(NewMessages update)
{
    if (!update.list)
        return {};
    std::function<std::optional<std::size_t>(std::string_view)> find;
    if (update.prepared)
        find = [prepared = update.prepared.get()](std::string_view id) { return prepared->firstIndexOf(id); };
    MessageEdits::CarriedOver carried = m_edits.carryOver(*update.list, update.basis.change, find);
    if (update.prepared && carried.listChanged)
        update.prepared.reset();
    else if (update.prepared && !carried.categories.empty())
        update.prepared->categoriesChanged(carried.categories);
    if (update.edit)
        m_edits.record(std::move(update.edit));
    // Whether it holds the messages shown: as worked out where it was made, from the list shown,
    // when nothing was carried over to it since; compared here otherwise.
    const bool same = update.sameAsBasis && update.basis.list == m_messages && !carried.listChanged
            && carried.categories.empty()
        ? *update.sameAsBasis
        : MessageEdits::sameMessages(*update.list, *m_messages);
    if (same) {
        // The list shown holds the same messages: it stays, and so does what was worked out about it.
        freeOnWorker(std::move(update));
        return carried;
    }
    if (update.prepared)
        adoptPrepared(std::move(update.prepared));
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

void WindowState::setMessageCategory(std::size_t index, std::optional<std::string> category)
{
    if (index >= m_messages->size() || categoryAt(index) == category)
        return;
    m_edits.setCategory(index, (*m_messages)[index].id, std::move(category));
    categoryChanged(index);
    emit messageChanged(int(index));
    if (selectedMessage() == &(*m_messages)[index])
        emit selectedMessageChanged();
    markChanged(CategoryWatch);
}

void WindowState::setSearchIndex(FullTextSearchIndex index)
{
    // Not compared: comparing two large indexes costs as much as building one. The index it
    // replaces is freed on a worker thread, as the message list is.
    m_searchIndex = freedOnWorker(std::make_shared<const FullTextSearchIndex>(std::move(index)));
    searchIndexReplaced();
    emit searchIndexChanged();
}

const std::optional<std::string> &WindowState::categoryAt(std::size_t index) const
{
    if (const auto *set = m_edits.categoryAt(index))
        return *set;
    return (*m_messages)[index].category;
}

EmailMessage WindowState::shownMessage(const EmailMessage &message) const
{
    EmailMessage copy = message;
    const std::vector<EmailMessage> &shown = *m_messages;
    if (!shown.empty() && &message >= shown.data() && &message < shown.data() + shown.size())
        copy.category = categoryAt(std::size_t(&message - shown.data()));
    return copy;
}

void WindowState::setSelectedMessageID(std::optional<QString> id)
{
    if (id == m_selectedMessageID)
        return;
    m_selectedMessageID = std::move(id);
    emit selectedMessageIDChanged();
    emit selectedMessageChanged();
}

void WindowState::stepSelectedMessageID(const QString &id)
{
    m_stepping = true;
    setSelectedMessageIDText(id);
    m_stepping = false;
}

const EmailMessage *WindowState::selectedMessage() const
{
    if (!m_selectedMessageID)
        return nullptr;
    const auto index = indexOfMessage(m_selectedMessageID->toStdString());
    return index ? &(*m_messages)[*index] : nullptr;
}

void WindowState::setSidebarSelection(std::optional<SidebarSelection> selection)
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

void WindowState::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    markChanged(SearchWatch);
}

void WindowState::setIsImporting(bool on)
{
    if (on == m_isImporting)
        return;
    const bool welcome = showsWelcome();
    m_isImporting = on;
    emit isImportingChanged();
    updateWelcome(welcome);
}

TAVRIN_SETTER(setHasLoadedPersistedLibraries, m_hasLoadedPersistedLibraries, hasLoadedPersistedLibrariesChanged)

TAVRIN_SETTER(setCachedFilteredMessages, m_cachedFilteredMessages, cachedFilteredMessagesChanged)
TAVRIN_SETTER(setCachedConversationCounts, m_cachedConversationCounts, cachedConversationCountsChanged)
TAVRIN_SETTER(setCachedLabelClassification, m_cachedLabelClassification, cachedLabelClassificationChanged)
TAVRIN_SETTER(setIsRestoringFromiCloud, m_isRestoringFromiCloud, isRestoringFromiCloudChanged)
TAVRIN_SETTER(setDiscoveredRemoteLibraries, m_discoveredRemoteLibraries, discoveredRemoteLibrariesChanged)
TAVRIN_SETTER(setAdoptingLibraryIDs, m_adoptingLibraryIDs, adoptingLibraryIDsChanged)

void WindowState::setAdvancedFilters(SearchFilters filters)
{
    if (filters == m_advancedFilters)
        return;
    m_advancedFilters = std::move(filters);
    emit advancedFiltersChanged();
    markChanged(FiltersWatch);
}

void WindowState::adoptLibrary(const DiscoveredLibrary &library)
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

void WindowState::adoptLibraryWithID(const QString &libraryID)
{
    const std::string id = libraryID.toStdString();
    for (const DiscoveredLibrary &library : m_discoveredRemoteLibraries) {
        if (library.id == id) {
            adoptLibrary(library);
            return;
        }
    }
}

void WindowState::markChanged(Watched field)
{
    const bool scheduled = m_pendingChanges != 0;
    m_pendingChanges |= field;
    if (!scheduled)
        QMetaObject::invokeMethod(this, &WindowState::runScheduledChangeHandlers, Qt::QueuedConnection);
}

void WindowState::runScheduledChangeHandlers()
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

void WindowState::runChangeHandlers()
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

void WindowState::afterRowsLaidOut(std::function<void()> work)
{
    if (rowsLaidOut())
        work();
    else
        m_afterRowsLaidOut.push_back(std::move(work));
}

void WindowState::updateWelcome(bool before)
{
    if (before != showsWelcome())
        emit showsWelcomeChanged();
}

} // namespace tavrin
