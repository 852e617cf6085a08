#pragma once
// The main window's state: the message list and its edits, the selection, the search and the
// filters with the caches made from them, the cloud libraries found and being adopted, with a
// change signal per field; the sheets (WindowSheets) and the libraries with their pending imports,
// renames and deletes (WindowLibraries) are parts of their own. It also names the window's operations, which the window
// (ContentView) carries out through the classes that own them: each operation class is given this
// state and calls the others through it, so none of them depends on the window that makes them.
// What the window needs from outside comes in one WindowEnvironment.
//
// Watched fields (sidebar selection, messages, libraries, search text, advanced filters) run their
// change handlers after the change, on the next turn of the event loop, once per changed field and
// only when the new value differs from the old one. A category set on one message only recomputes
// the derived caches.
//
// The message list never changes once shown: worker threads read it while they make the next one.
// A category set on a message shows through an overlay (categoryAt()); every other change comes as
// a new list through takeMessages(), which carries over every change made since the list it was
// made from (MessageEdits). Once the window has appeared, when new messages would show row
// texts in fonts or scripts the list has not drawn yet, those texts are laid out first, a few each
// turn, and the handlers run after them: the list then makes its first rows without opening fonts.

#include "core/DiscoveredLibrary.h"
#include "core/EmailMessage.h"
#include "core/FullTextSearchIndex.h"
#include "core/LabelClassification.h"
#include "core/MBOXLibrary.h"
#include "core/SearchFilters.h"
#include "foundation/Log.h"
#include "message/MessageDetailController.h"
#include "platform/ActivationRouter.h"
#include "platform/Clock.h"
#include "platform/Translations.h"
#include "services/CategorizationService.h"
#include "settings/SettingsContext.h"
#include "sheets/DiscoveredLibrariesModel.h"
#include "window/ConversationCounts.h"
#include "window/FilteredList.h"
#include "window/MessageEdits.h"
#include "window/PreparedFiltering.h"
#include "window/SidebarSelection.h"
#include "window/WindowEnvironment.h"
#include "window/WindowLibraries.h"
#include "window/WindowSheets.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tavrin {

class LibraryManagement;
class MessageFiltering;
class SearchIndexBuilds;
class SettingsStore;
class Sidebar;
class StoreOwner;

class WindowState : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    // Settings (the standard settings, default true).
    Q_PROPERTY(bool intelligenceEnabled READ intelligenceEnabled WRITE setIntelligenceEnabled NOTIFY
            intelligenceEnabledChanged)
    Q_PROPERTY(bool enableCategoryDetection READ enableCategoryDetection WRITE setEnableCategoryDetection NOTIFY
            enableCategoryDetectionChanged)
    Q_PROPERTY(bool iCloudSyncEnabled READ iCloudSyncEnabled WRITE setICloudSyncEnabled NOTIFY iCloudSyncEnabledChanged)

    Q_PROPERTY(int messageCount READ messageCount NOTIFY messagesChanged)
    // The selected message's id ("" for none), bound two-way by the message list.
    Q_PROPERTY(QString selectedMessageID READ selectedMessageIDText WRITE setSelectedMessageIDText NOTIFY
            selectedMessageIDChanged)
    Q_PROPERTY(bool hasSelectedMessage READ hasSelectedMessage NOTIFY selectedMessageChanged)
    Q_PROPERTY(tavrin::CategorizationService *categorizer READ categorizerObject CONSTANT)
    // What the settings sheet and the settings window reach: this window's store and services.
    Q_PROPERTY(tavrin::SettingsContext *settingsContext READ settingsContext CONSTANT)
    // The detail view's state; the window hands it the selected message.
    Q_PROPERTY(tavrin::MessageDetailController *messageDetail READ messageDetail CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool isImporting READ isImporting WRITE setIsImporting NOTIFY isImportingChanged)
    Q_PROPERTY(
        bool hasLoadedPersistedLibraries READ hasLoadedPersistedLibraries NOTIFY hasLoadedPersistedLibrariesChanged)
    // Which sheet is up, the status sheet, the import alert and the toast.
    Q_PROPERTY(tavrin::WindowSheets *sheets READ sheetsObject CONSTANT)
    // The libraries, the rename under way and the deletion asked for or running.
    Q_PROPERTY(tavrin::WindowLibraries *libraryState READ libraryStateObject CONSTANT)
    Q_PROPERTY(int filteredMessageCount READ filteredMessageCount NOTIFY cachedFilteredMessagesChanged)
    // The title of the active sidebar selection, shown under the message list's title.
    Q_PROPERTY(QString activeLibraryTitle READ activeLibraryTitle NOTIFY activeLibraryTitleChanged)
    Q_PROPERTY(bool isRestoringFromiCloud READ isRestoringFromiCloud WRITE setIsRestoringFromiCloud NOTIFY
            isRestoringFromiCloudChanged)
    Q_PROPERTY(int discoveredCount READ discoveredCount NOTIFY discoveredRemoteLibrariesChanged)
    Q_PROPERTY(tavrin::DiscoveredLibrariesModel *discoveredLibrariesModel READ discoveredLibrariesModel CONSTANT)

    // Derived: what the content column and the toolbar show.
    Q_PROPERTY(bool showsWelcome READ showsWelcome NOTIFY showsWelcomeChanged)
    Q_PROPERTY(bool manageLibrariesDisabled READ manageLibrariesDisabled NOTIFY manageLibrariesDisabledChanged)
    Q_PROPERTY(bool advancedSearchDisabled READ advancedSearchDisabled NOTIFY messagesChanged)
    Q_PROPERTY(bool exportDisabled READ exportDisabled NOTIFY cachedFilteredMessagesChanged)
    Q_PROPERTY(bool importDisabled READ isImporting NOTIFY isImportingChanged)
    Q_PROPERTY(bool progressShown READ isImporting NOTIFY isImportingChanged)
    Q_PROPERTY(bool clearFiltersShown READ clearFiltersShown NOTIFY advancedFiltersChanged)
    Q_PROPERTY(bool cloudIndicatorShown READ iCloudSyncEnabled NOTIFY iCloudSyncEnabledChanged)
    Q_PROPERTY(bool discoveredButtonShown READ discoveredButtonShown NOTIFY discoveredRemoteLibrariesChanged)
    Q_PROPERTY(QString discoveredBadge READ discoveredBadge NOTIFY discoveredRemoteLibrariesChanged)

public:
    // `importNameFilters`: the file picker's name filters.
    WindowState(WindowEnvironment environment, QStringList importNameFilters, QObject *parent);
    ~WindowState() override;

    static inline const QString intelligenceEnabledKey = QStringLiteral("intelligenceEnabled");
    static inline const QString enableCategoryDetectionKey = QStringLiteral("enableCategoryDetection");
    static inline const QString iCloudSyncEnabledKey = QStringLiteral("iCloudSyncEnabled");

    const WindowEnvironment &environment() const { return m_env; }
    // The store's owner, through which the window reads and writes it; null when there is no store.
    StoreOwner *store() const { return m_env.store(); }
    SettingsStore &settings() const { return m_env.settingsStore(); }

    const log::Logger &logger() const { return m_logger; }

    bool intelligenceEnabled() const;
    void setIntelligenceEnabled(bool on);
    bool enableCategoryDetection() const;
    void setEnableCategoryDetection(bool on);
    bool iCloudSyncEnabled() const;
    void setICloudSyncEnabled(bool on);

    // The list shown. The categories set since it was shown are not in it: categoryAt() and
    // shownMessage() give them.
    const std::vector<EmailMessage> &messages() const { return *m_messages; }
    // The same list, shared: it never changes, so background work and the caches can hold it
    // without a copy.
    std::shared_ptr<const std::vector<EmailMessage>> messagesSnapshot() const { return m_messages; }
    // The category of the message at `index` of the list shown, as shown.
    const std::optional<std::string> &categoryAt(std::size_t index) const;
    // A copy of `message`, a message of the list shown, as shown.
    EmailMessage shownMessage(const EmailMessage &message) const;
    // What a new list is made from: the list shown and the changes it holds. Work that makes a
    // new list keeps it until the window takes that list.
    MessageEdits::Basis messagesBasis() { return m_edits.basis(m_messages); }
    // A new list, made from `basis` (on a worker thread, usually, and not shared since), with what
    // the filtering worked out about it, if anything, the change it makes to a list, if it can be
    // made again on another (see MessageEdits), and whether it holds the same messages as the
    // basis's list, when that was worked out where it was made (MessageEdits::sameMessages).
    struct NewMessages {
        MessageEdits::Basis basis;
        std::shared_ptr<std::vector<EmailMessage>> list;
        std::shared_ptr<PreparedFiltering> prepared;
        MessageEdits::ListEdit edit;
        std::optional<bool> sameAsBasis;
    };
    // The one way the list is replaced: every change made since the basis is carried over to the
    // new list, then it is shown (what was worked out about it goes, when more than categories
    // had to be carried over). It counts as unchanged when it holds the same messages
    // (MessageEdits::sameMessages), which a list made on a worker brings along: compared here, two
    // lists of a million messages would hold the window for most of a second.
    MessageEdits::CarriedOver takeMessages(NewMessages messages);
    // Replaces the list with one made from the list shown, on this thread.
    void setMessages(std::vector<EmailMessage> messages, MessageEdits::ListEdit edit = {});
    int messageCount() const { return int(m_messages->size()); }
    // Sets the category of the message at `index`: the caches are recomputed, the index is not
    // rebuilt and the discovery not repeated (neither depends on categories).
    void setMessageCategory(std::size_t index, std::optional<std::string> category);
    // Messages of all loaded ones whose sourceLibraryID is `libraryID`.
    Q_INVOKABLE virtual int libraryMessageCount(const QString &libraryID) const = 0;

    const std::optional<QString> &selectedMessageID() const { return m_selectedMessageID; }
    void setSelectedMessageID(std::optional<QString> id);
    QString selectedMessageIDText() const { return m_selectedMessageID.value_or(QString()); }
    void setSelectedMessageIDText(const QString &id)
    {
        setSelectedMessageID(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
    }
    // A step through the list by key to `id`: selected as above, the detail following once the
    // steps pause when they come close together (a key held down).
    Q_INVOKABLE void stepSelectedMessageID(const QString &id);
    // The first loaded message (of all, not only the filtered ones) whose id is the selected id.
    const EmailMessage *selectedMessage() const;
    bool hasSelectedMessage() const { return selectedMessage() != nullptr; }
    MessageDetailController *messageDetail() const { return m_messageDetail; }
    // The position in messages() of the first message with this id.
    virtual std::optional<std::size_t> indexOfMessage(std::string_view id) const = 0;

    const std::optional<SidebarSelection> &sidebarSelection() const { return m_sidebarSelection; }
    void setSidebarSelection(std::optional<SidebarSelection> selection);

    // The window's own categorisation runner.
    CategorizationService &categorizer() const { return *m_categorizer; }
    CategorizationService *categorizerObject() const { return m_categorizer; }
    SettingsContext *settingsContext() const { return m_settingsContext; }

    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool isImporting() const { return m_isImporting; }
    void setIsImporting(bool on);

    bool hasLoadedPersistedLibraries() const { return m_hasLoadedPersistedLibraries; }
    void setHasLoadedPersistedLibraries(bool on);

    // The in-memory full-text index (starts with no tokens). Every assignment counts as a change.
    const FullTextSearchIndex &searchIndex() const { return *m_searchIndex; }
    // The same index, shared: an index once set never changes, so a worker thread may read it
    // while the window goes on (and takes another).
    std::shared_ptr<const FullTextSearchIndex> sharedSearchIndex() const { return m_searchIndex; }
    void setSearchIndex(FullTextSearchIndex index);

    // The applied advanced filters (start as the default, inactive filters).
    const SearchFilters &advancedFilters() const { return m_advancedFilters; }
    void setAdvancedFilters(SearchFilters filters);

    // The filtered list: positions in the message list it was computed from (which it keeps), so
    // it describes that list until the next recompute replaces it.
    const FilteredList &cachedFilteredMessages() const { return m_cachedFilteredMessages; }
    // Signals once when the list differs.
    void setCachedFilteredMessages(FilteredList list);
    int filteredMessageCount() const { return m_cachedFilteredMessages.size(); }
    // Row `row` (0 <= row < filteredMessageCount()) of the filtered list, without copying it. Views
    // and the export read the filtered list through these two, whatever form the cache takes.
    const EmailMessage &filteredMessage(int row) const { return m_cachedFilteredMessages.at(row); }
    const ConversationCounts &cachedConversationCounts() const { return m_cachedConversationCounts; }
    void setCachedConversationCounts(ConversationCounts counts);
    const LabelClassification &cachedLabelClassification() const { return m_cachedLabelClassification; }
    void setCachedLabelClassification(LabelClassification classification);

    bool isRestoringFromiCloud() const { return m_isRestoringFromiCloud; }
    void setIsRestoringFromiCloud(bool on);
    std::optional<QMetaObject::Connection> &restoreObserverToken() { return m_restoreObserverToken; }
    std::optional<QMetaObject::Connection> &discoveredObserverToken() { return m_discoveredObserverToken; }
    QPointer<ScheduledCall> &restoreTimeoutTask() { return m_restoreTimeoutTask; }

    const std::vector<DiscoveredLibrary> &discoveredRemoteLibraries() const { return m_discoveredRemoteLibraries; }
    void setDiscoveredRemoteLibraries(std::vector<DiscoveredLibrary> libraries);
    int discoveredCount() const { return int(m_discoveredRemoteLibraries.size()); }
    const QSet<QString> &adoptingLibraryIDs() const { return m_adoptingLibraryIDs; }
    void setAdoptingLibraryIDs(QSet<QString> ids);

    // The discovered-libraries sheet's Add: starts adopting `library` unless it is already being adopted.
    void adoptLibrary(const DiscoveredLibrary &library);
    // The same for the discovered library with this id: the sheet's Add, through the model.
    Q_INVOKABLE void adoptLibraryWithID(const QString &libraryID);
    // The discovered libraries and the adopting state, as the discovered-libraries sheet shows them.
    DiscoveredLibrariesModel *discoveredLibrariesModel() const { return m_discoveredLibrariesModel; }

    bool showsWelcome() const { return m_libraries->libraries().empty() && m_messages->empty() && !m_isImporting; }
    bool manageLibrariesDisabled() const { return m_libraries->libraries().empty(); }
    bool advancedSearchDisabled() const { return m_messages->empty(); }
    bool exportDisabled() const { return m_cachedFilteredMessages.empty(); }
    virtual QString activeLibraryTitle() const = 0;
    // The smart categories present in the library scope, in their declaration order.
    virtual std::vector<IntelligenceService::EmailCategory> availableSmartCategories() const = 0;
    bool clearFiltersShown() const { return m_advancedFilters.isActive(); }
    bool discoveredButtonShown() const { return !m_discoveredRemoteLibraries.empty(); }
    // In the interface language's digits, as the button under it counts.
    QString discoveredBadge() const { return Translations::digits(qint64(m_discoveredRemoteLibraries.size())); }

    // The toolbar's Clear Filters.
    Q_INVOKABLE void clearAdvancedFilters() { setAdvancedFilters(SearchFilters()); }

    // The window's operations, carried out by the window through the class that owns each; the
    // change handlers, the views and the operations call one another through these.
    // Filtering and the derived caches.
    virtual void recomputeCaches() = 0;
    virtual void selectFirstFilteredMessage() = 0;
    // Background builds of the in-memory index.
    virtual void scheduleSearchIndexRebuild() = 0;
    // The import of the files picked.
    Q_INVOKABLE virtual void handleImportSelection(const QList<QUrl> &urls) = 0;
    // Finishes the imports an earlier run began and did not end.
    virtual void finishUnfinishedImports() = 0;
    // Merges messages into the list by id (a later one replaces an earlier), newest first.
    virtual void mergeMessages(std::vector<EmailMessage> messages) = 0;
    // Renaming a library: the rename form's two buttons.
    Q_INVOKABLE virtual void commitRename() = 0;
    Q_INVOKABLE virtual void cancelRename() = 0;
    // Deleting a library: the confirmation's Delete and Cancel, and the status card's OK.
    Q_INVOKABLE virtual void confirmDeleteLibrary() = 0;
    Q_INVOKABLE virtual void cancelDeleteLibrary() = 0;
    Q_INVOKABLE virtual void dismissDeleteStatus() = 0;
    // The start-up task, and the two activations from the system search.
    virtual void runStartupTask() = 0;
    virtual void handleSpotlightActivity(const Activation &activity) = 0;
    virtual void handleSpotlightSearchContinuation(const Activation &activity) = 0;
    // Starts the background categorisation when the settings allow it and the model is there.
    virtual void startCategorizationIfNeeded() = 0;
    // Restore from the cloud, discovery and adoption of cloud libraries.
    Q_INVOKABLE virtual void restoreFromICloud() = 0;
    virtual void refreshAfterRestore() = 0;
    virtual void finishRestore(bool success) = 0;
    virtual void discoverRemoteLibraries() = 0;
    virtual void startObservingDiscoveredLibraries() = 0;
    virtual void stopObservingDiscoveredLibraries() = 0;
    virtual void performAdoption(const DiscoveredLibrary &library) = 0;
    virtual void completeAdoption(const MBOXLibrary &library, const std::vector<EmailMessage> &messages) = 0;
    virtual void showAdoptionError(const QString &description) = 0;
    virtual void finishAdoption(const QString &libraryID) = 0;

    WindowSheets &sheets() const { return *m_sheets; }
    WindowSheets *sheetsObject() const { return m_sheets; }
    // The libraries: replacing the list there runs the change handlers of the libraries here.
    WindowLibraries &libraryState() const { return *m_libraries; }
    WindowLibraries *libraryStateObject() const { return m_libraries; }

    // The classes that carry out the operations and that other operations use.
    virtual Sidebar &sidebar() const = 0;
    virtual MessageFiltering &filtering() const = 0;
    virtual LibraryManagement &libraryManagement() const = 0;
    virtual SearchIndexBuilds &searchIndexBuilds() const = 0;

    // Runs the change handlers of the fields that changed since the last run (normally done on
    // the next turn of the event loop).
    void runChangeHandlers();
    // Runs `work` once the list's first rows are laid out ahead and the change handlers of a new
    // message list have run (now, when none is waiting): work that fills the list meanwhile would
    // open the rows' fonts in one turn.
    void afterRowsLaidOut(std::function<void()> work);

signals:
    void intelligenceEnabledChanged();
    void enableCategoryDetectionChanged();
    void iCloudSyncEnabledChanged();
    void messagesChanged();
    // The message at `index` changed in place (its category).
    void messageChanged(int index);
    void manageLibrariesDisabledChanged();
    void selectedMessageIDChanged();
    void selectedMessageChanged();
    void sidebarSelectionChanged();
    void searchTextChanged();
    void isImportingChanged();
    void hasLoadedPersistedLibrariesChanged();
    void searchIndexChanged();
    void advancedFiltersChanged();
    void cachedFilteredMessagesChanged();
    void cachedConversationCountsChanged();
    void cachedLabelClassificationChanged();
    void availableSmartCategoriesChanged();
    void activeLibraryTitleChanged();
    void isRestoringFromiCloudChanged();
    void discoveredRemoteLibrariesChanged();
    void adoptingLibraryIDsChanged();
    void showsWelcomeChanged();

protected:
    // What the window does when the list takes what the filtering worked out about it, when a
    // message's category changed in place, and when the in-memory index was replaced (before
    // searchIndexChanged()).
    virtual void adoptPrepared(std::shared_ptr<PreparedFiltering> prepared) = 0;
    virtual void categoryChanged(std::size_t index) = 0;
    virtual void searchIndexReplaced() = 0;
    bool hasAppeared() const { return m_hasAppeared; }
    void setAppeared() { m_hasAppeared = true; }

private:
    enum Watched : unsigned {
        SidebarWatch = 1,
        MessagesWatch = 2,
        LibrariesWatch = 4,
        SearchWatch = 8,
        FiltersWatch = 16,
        CategoryWatch = 32
    };
    void markChanged(Watched field);
    void runScheduledChangeHandlers();
    void updateWelcome(bool before);

    WindowEnvironment m_env;
    log::Logger m_logger;
    std::shared_ptr<const std::vector<EmailMessage>> m_messages = std::make_shared<const std::vector<EmailMessage>>();
    MessageEdits m_edits;
    std::optional<QString> m_selectedMessageID;
    std::optional<SidebarSelection> m_sidebarSelection = SidebarSelection::allLibraries();
    CategorizationService *m_categorizer; // a child of the window
    SettingsContext *m_settingsContext; // a child of the window
    QString m_searchText;
    bool m_isImporting = false;
    bool m_hasLoadedPersistedLibraries = false;
    std::shared_ptr<const FullTextSearchIndex> m_searchIndex = std::make_shared<const FullTextSearchIndex>();
    SearchFilters m_advancedFilters;
    FilteredList m_cachedFilteredMessages;
    ConversationCounts m_cachedConversationCounts;
    LabelClassification m_cachedLabelClassification = LabelClassification::empty();
    bool m_isRestoringFromiCloud = false;
    std::optional<QMetaObject::Connection> m_restoreObserverToken;
    std::optional<QMetaObject::Connection> m_discoveredObserverToken;
    QPointer<ScheduledCall> m_restoreTimeoutTask;
    std::vector<DiscoveredLibrary> m_discoveredRemoteLibraries;
    QSet<QString> m_adoptingLibraryIDs;
    DiscoveredLibrariesModel *m_discoveredLibrariesModel; // a child of the window
    WindowSheets *m_sheets; // a child of the window
    WindowLibraries *m_libraries; // a child of the window
    // Taken before the libraries are replaced, to tell what their replacement changed.
    struct BeforeLibraries {
        bool welcome = false;
        bool manageDisabled = false;
        QString title;
    } m_beforeLibraries;
    MessageDetailController *m_messageDetail; // a child of the window

    unsigned m_pendingChanges = 0;
    // Row texts are being laid out ahead: the change handlers run when that is done.
    bool m_layingOutRows = false;
    // Work waiting for the list's rows: none are being laid out and no new list waits for its handlers.
    std::vector<std::function<void()>> m_afterRowsLaidOut;
    bool rowsLaidOut() const { return !m_layingOutRows && !(m_pendingChanges & MessagesWatch); }
    bool m_hasAppeared = false;
    bool m_stepping = false; // the selection changes by a step of stepSelectedMessageID
};

} // namespace tavrin
