#pragma once
// The main window's state: everything the window shows and every flag that drives its sheets,
// alert, file picker and toolbar, with a change signal per field. Each of the window's operations
// is a class of its own (the sidebar, filtering, the import, rename and delete, the start-up load,
// restore and adoption, background index builds) that works on this state; the window forwards
// to them. What the window needs from outside comes in one WindowEnvironment.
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
#include "message/MessageListModel.h"
#include "platform/ActivationRouter.h"
#include "platform/Clock.h"
#include "services/CategorizationService.h"
#include "settings/SettingsContext.h"
#include "sheets/AdvancedSearchController.h"
#include "sheets/DiscoveredLibrariesModel.h"
#include "sheets/ExportController.h"
#include "sheets/ImportStatus.h"
#include "sheets/ImportStatusPresenter.h"
#include "sheets/Toast.h"
#include "sheets/ToastModifier.h"
#include "window/ConversationCounts.h"
#include "window/FilteredList.h"
#include "window/LibraryManagement.h"
#include "window/MessageEdits.h"
#include "window/MessageFiltering.h"
#include "window/SidebarSelection.h"
#include "window/WindowEnvironment.h"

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

class CloudLibraries;
class FilteredMessageList;
class ImportPipeline;
class SearchAndExportSheets;
class SearchIndexBuilds;
class SettingsStore;
class Sidebar;
class StoreOwner;
class SidebarModel;
class StartupLoad;

class ContentView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("window/SidebarModel.h")

    // Settings (the standard settings, default true).
    Q_PROPERTY(bool intelligenceEnabled READ intelligenceEnabled WRITE setIntelligenceEnabled NOTIFY
            intelligenceEnabledChanged)
    Q_PROPERTY(bool enableCategoryDetection READ enableCategoryDetection WRITE setEnableCategoryDetection NOTIFY
            enableCategoryDetectionChanged)
    Q_PROPERTY(bool iCloudSyncEnabled READ iCloudSyncEnabled WRITE setICloudSyncEnabled NOTIFY iCloudSyncEnabledChanged)

    Q_PROPERTY(int messageCount READ messageCount NOTIFY messagesChanged)
    Q_PROPERTY(int libraryCount READ libraryCount NOTIFY librariesChanged)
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
    Q_PROPERTY(QString importErrorMessage READ importErrorText NOTIFY importErrorMessageChanged)
    Q_PROPERTY(bool isShowingImportError READ isShowingImportError NOTIFY importErrorMessageChanged)
    Q_PROPERTY(
        bool hasLoadedPersistedLibraries READ hasLoadedPersistedLibraries NOTIFY hasLoadedPersistedLibrariesChanged)
    Q_PROPERTY(bool isShowingRenameSheet READ isShowingRenameSheet NOTIFY libraryPendingRenameChanged)
    Q_PROPERTY(QString renameDraft READ renameDraft WRITE setRenameDraft NOTIFY renameDraftChanged)
    Q_PROPERTY(bool isShowingManageLibrariesSheet READ isShowingManageLibrariesSheet WRITE
            setIsShowingManageLibrariesSheet NOTIFY isShowingManageLibrariesSheetChanged)
    Q_PROPERTY(bool isShowingAdvancedSearch READ isShowingAdvancedSearch WRITE setIsShowingAdvancedSearch NOTIFY
            isShowingAdvancedSearchChanged)
    Q_PROPERTY(bool isShowingExport READ isShowingExport WRITE setIsShowingExport NOTIFY isShowingExportChanged)
    // The controllers of the advanced-search and export sheets.
    Q_PROPERTY(tavrin::AdvancedSearchController *advancedSearch READ advancedSearchController CONSTANT)
    Q_PROPERTY(tavrin::ExportController *exporter READ exportController CONSTANT)
    Q_PROPERTY(bool isShowingSettings READ isShowingSettings WRITE setIsShowingSettings NOTIFY isShowingSettingsChanged)
    Q_PROPERTY(bool hasImportStatus READ hasImportStatus NOTIFY importStatusChanged)
    Q_PROPERTY(bool showImportStatusSheet READ showImportStatusSheet WRITE setShowImportStatusSheet NOTIFY
            showImportStatusSheetChanged)
    Q_PROPERTY(bool hasToast READ hasToast NOTIFY currentToastChanged)
    // What the status card shows of `importStatus`, and the toast overlay's state.
    Q_PROPERTY(tavrin::ImportStatusPresenter *importStatusPresenter READ importStatusPresenter CONSTANT)
    Q_PROPERTY(tavrin::ToastModifier *toastModifier READ toastModifier CONSTANT)
    // The file picker's name filters.
    Q_PROPERTY(QStringList importContentTypes READ importContentTypes CONSTANT)
    Q_PROPERTY(QString toastMessage READ toastMessage NOTIFY currentToastChanged)
    Q_PROPERTY(double toastDuration READ toastDuration NOTIFY currentToastChanged)
    Q_PROPERTY(bool isDeletingLibrary READ isDeletingLibrary WRITE setIsDeletingLibrary NOTIFY isDeletingLibraryChanged)
    Q_PROPERTY(bool showDeleteConfirmation READ showDeleteConfirmation WRITE setShowDeleteConfirmation NOTIFY
            showDeleteConfirmationChanged)
    Q_PROPERTY(bool isPresentingImporter READ isPresentingImporter WRITE setIsPresentingImporter NOTIFY
            isPresentingImporterChanged)
    Q_PROPERTY(int filteredMessageCount READ filteredMessageCount NOTIFY cachedFilteredMessagesChanged)
    // The message list over the filtered messages, following the selected message.
    Q_PROPERTY(tavrin::MessageListModel *messageList READ messageList CONSTANT)
    // Renaming and deleting libraries: the Manage Libraries sheet's list and delete card.
    Q_PROPERTY(tavrin::LibraryManagement *libraryManager READ libraryManagementObject CONSTANT)
    // The title of the active sidebar selection, shown under the message list's title.
    Q_PROPERTY(QString activeLibraryTitle READ activeLibraryTitle NOTIFY activeLibraryTitleChanged)
    // The sidebar's rows.
    Q_PROPERTY(tavrin::SidebarModel *sidebarModel READ sidebarModel CONSTANT)
    Q_PROPERTY(bool isRestoringFromiCloud READ isRestoringFromiCloud WRITE setIsRestoringFromiCloud NOTIFY
            isRestoringFromiCloudChanged)
    Q_PROPERTY(int discoveredCount READ discoveredCount NOTIFY discoveredRemoteLibrariesChanged)
    Q_PROPERTY(bool isShowingDiscoveredLibraries READ isShowingDiscoveredLibraries WRITE setIsShowingDiscoveredLibraries
            NOTIFY isShowingDiscoveredLibrariesChanged)
    Q_PROPERTY(tavrin::DiscoveredLibrariesModel *discoveredLibrariesModel READ discoveredLibrariesModel CONSTANT)

    // Derived: what the content column and the toolbar show.
    Q_PROPERTY(bool showsWelcome READ showsWelcome NOTIFY showsWelcomeChanged)
    Q_PROPERTY(bool manageLibrariesDisabled READ manageLibrariesDisabled NOTIFY librariesChanged)
    Q_PROPERTY(bool advancedSearchDisabled READ advancedSearchDisabled NOTIFY messagesChanged)
    Q_PROPERTY(bool exportDisabled READ exportDisabled NOTIFY cachedFilteredMessagesChanged)
    Q_PROPERTY(bool importDisabled READ isImporting NOTIFY isImportingChanged)
    Q_PROPERTY(bool progressShown READ isImporting NOTIFY isImportingChanged)
    Q_PROPERTY(bool clearFiltersShown READ clearFiltersShown NOTIFY advancedFiltersChanged)
    Q_PROPERTY(bool cloudIndicatorShown READ iCloudSyncEnabled NOTIFY iCloudSyncEnabledChanged)
    Q_PROPERTY(bool discoveredButtonShown READ discoveredButtonShown NOTIFY discoveredRemoteLibrariesChanged)
    Q_PROPERTY(QString discoveredBadge READ discoveredBadge NOTIFY discoveredRemoteLibrariesChanged)

public:
    // In the current environment (the one the application installed).
    explicit ContentView(QObject *parent = nullptr);
    explicit ContentView(WindowEnvironment environment, QObject *parent = nullptr);
    ~ContentView() override;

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
    // the filtering worked out about it, if anything, and the change it makes to a list, if it can
    // be made again on another (see MessageEdits).
    struct NewMessages {
        MessageEdits::Basis basis;
        std::shared_ptr<std::vector<EmailMessage>> list;
        std::shared_ptr<MessageFiltering::Prepared> prepared;
        MessageEdits::ListEdit edit;
    };
    // The one way the list is replaced: every change made since the basis is carried over to the
    // new list, then it is shown (what was worked out about it goes, when more than categories
    // had to be carried over). It counts as unchanged when every message has equal fields and the
    // very same bodies and attachment contents (bodies and attachment bytes are never read to
    // compare).
    MessageEdits::CarriedOver takeMessages(NewMessages messages);
    // Replaces the list with one made from the list shown, on this thread.
    void setMessages(std::vector<EmailMessage> messages, MessageEdits::ListEdit edit = {});
    int messageCount() const { return int(m_messages->size()); }
    // Sets the category of the message at `index`: the caches are recomputed, the index is not
    // rebuilt and the discovery not repeated (neither depends on categories).
    void setMessageCategory(std::size_t index, std::optional<std::string> category);
    // Messages of all loaded ones whose sourceLibraryID is `libraryID`.
    Q_INVOKABLE int libraryMessageCount(const QString &libraryID) const;
    const std::vector<MBOXLibrary> &libraries() const { return m_libraries; }
    // The libraries whose import began and has not ended (see LibraryStore::unfinishedImports()).
    const std::set<std::string> &unfinishedImports() const { return m_unfinishedImports; }
    void setUnfinishedImports(std::set<std::string> ids);
    void setLibraries(std::vector<MBOXLibrary> libraries);
    int libraryCount() const { return int(m_libraries.size()); }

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
    std::optional<std::size_t> indexOfMessage(std::string_view id) const;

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

    const std::optional<QString> &importErrorMessage() const { return m_importErrorMessage; }
    void setImportErrorMessage(std::optional<QString> message);
    QString importErrorText() const { return m_importErrorMessage.value_or(QString()); }
    bool isShowingImportError() const { return m_importErrorMessage.has_value(); }
    // The alert's OK button, or the alert closed by the system.
    Q_INVOKABLE void dismissImportError() { setImportErrorMessage(std::nullopt); }

    bool hasLoadedPersistedLibraries() const { return m_hasLoadedPersistedLibraries; }
    void setHasLoadedPersistedLibraries(bool on);

    const std::optional<MBOXLibrary> &libraryPendingDeletion() const { return m_libraryPendingDeletion; }
    void setLibraryPendingDeletion(std::optional<MBOXLibrary> library);
    const std::optional<MBOXLibrary> &libraryPendingRename() const { return m_libraryPendingRename; }
    void setLibraryPendingRename(std::optional<MBOXLibrary> library);
    bool isShowingRenameSheet() const { return m_libraryPendingRename.has_value(); }
    // The rename sheet closed (by the system or its own buttons).
    Q_INVOKABLE void closeRenameSheet() { setLibraryPendingRename(std::nullopt); }
    const QString &renameDraft() const { return m_renameDraft; }
    void setRenameDraft(const QString &text);

    bool isShowingManageLibrariesSheet() const { return m_isShowingManageLibrariesSheet; }
    void setIsShowingManageLibrariesSheet(bool on);

    // The in-memory full-text index (starts with no tokens). Every assignment counts as a change.
    const FullTextSearchIndex &searchIndex() const { return *m_searchIndex; }
    // The same index, shared: an index once set never changes, so a worker thread may read it
    // while the window goes on (and takes another).
    std::shared_ptr<const FullTextSearchIndex> sharedSearchIndex() const { return m_searchIndex; }
    void setSearchIndex(FullTextSearchIndex index);

    bool isShowingAdvancedSearch() const { return m_isShowingAdvancedSearch; }
    void setIsShowingAdvancedSearch(bool on);

    // The applied advanced filters (start as the default, inactive filters).
    const SearchFilters &advancedFilters() const { return m_advancedFilters; }
    void setAdvancedFilters(SearchFilters filters);
    bool isShowingExport() const { return m_isShowingExport; }
    void setIsShowingExport(bool on);
    bool isShowingSettings() const { return m_isShowingSettings; }
    void setIsShowingSettings(bool on);

    const std::optional<ImportStatus> &importStatus() const { return m_importStatus; }
    void setImportStatus(std::optional<ImportStatus> status);
    bool hasImportStatus() const { return m_importStatus.has_value(); }
    bool showImportStatusSheet() const { return m_showImportStatusSheet; }
    void setShowImportStatusSheet(bool on);
    // The status sheet's OK: closes the sheet, then clears the status.
    Q_INVOKABLE void dismissImportStatus();

    const std::optional<Toast> &currentToast() const { return m_currentToast; }
    void setCurrentToast(std::optional<Toast> toast);
    bool hasToast() const { return m_currentToast.has_value(); }
    QString toastMessage() const { return m_currentToast ? m_currentToast->message : QString(); }
    double toastDuration() const { return m_currentToast ? m_currentToast->duration : 0; }
    Q_INVOKABLE void clearToast() { setCurrentToast(std::nullopt); }
    ImportStatusPresenter *importStatusPresenter() const { return m_importStatusPresenter; }
    ToastModifier *toastModifier() const { return m_toastModifier; }

    bool isDeletingLibrary() const { return m_isDeletingLibrary; }
    void setIsDeletingLibrary(bool on);
    bool showDeleteConfirmation() const { return m_showDeleteConfirmation; }
    void setShowDeleteConfirmation(bool on);
    bool isPresentingImporter() const { return m_isPresentingImporter; }
    void setIsPresentingImporter(bool on);

    // The filtered list: positions in the message list it was computed from (which it keeps), so
    // it describes that list until the next recompute replaces it.
    const FilteredList &cachedFilteredMessages() const { return m_cachedFilteredMessages; }
    // Signals once when the list differs.
    void setCachedFilteredMessages(FilteredList list);
    int filteredMessageCount() const { return m_cachedFilteredMessages.size(); }
    // Row `row` (0 <= row < filteredMessageCount()) of the filtered list, without copying it. Views
    // and the export read the filtered list through these two, whatever form the cache takes.
    MessageListModel *messageList() const;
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
    bool isShowingDiscoveredLibraries() const { return m_isShowingDiscoveredLibraries; }
    void setIsShowingDiscoveredLibraries(bool on);

    // The discovered-libraries sheet's Add: starts adopting `library` unless it is already being adopted.
    void adoptLibrary(const DiscoveredLibrary &library);
    // The same for the discovered library with this id: the sheet's Add, through the model.
    Q_INVOKABLE void adoptLibraryWithID(const QString &libraryID);
    // The discovered libraries and the adopting state, as the discovered-libraries sheet shows them.
    DiscoveredLibrariesModel *discoveredLibrariesModel() const { return m_discoveredLibrariesModel; }

    bool showsWelcome() const { return m_libraries.empty() && m_messages->empty() && !m_isImporting; }
    bool manageLibrariesDisabled() const { return m_libraries.empty(); }
    bool advancedSearchDisabled() const { return m_messages->empty(); }
    bool exportDisabled() const { return m_cachedFilteredMessages.empty(); }
    QString activeLibraryTitle() const;
    // The smart categories present in the library scope, in their declaration order.
    std::vector<IntelligenceService::EmailCategory> availableSmartCategories() const;
    SidebarModel *sidebarModel() const;
    bool clearFiltersShown() const { return m_advancedFilters.isActive(); }
    bool discoveredButtonShown() const { return !m_discoveredRemoteLibraries.empty(); }
    QString discoveredBadge() const { return QString::number(qlonglong(m_discoveredRemoteLibraries.size())); }

    // Toolbar actions.
    Q_INVOKABLE void showManageLibraries() { setIsShowingManageLibrariesSheet(true); }
    Q_INVOKABLE void showAdvancedSearch() { setIsShowingAdvancedSearch(true); }
    Q_INVOKABLE void clearAdvancedFilters() { setAdvancedFilters(SearchFilters()); }
    Q_INVOKABLE void showExport() { setIsShowingExport(true); }
    Q_INVOKABLE void presentImporter() { setIsPresentingImporter(true); }
    Q_INVOKABLE void showDiscoveredLibraries() { setIsShowingDiscoveredLibraries(true); }
    Q_INVOKABLE void showSettings() { setIsShowingSettings(true); }

    // The window's lifecycle: it appeared on screen (runs the start-up task, then the activations
    // waiting for it) and went away.
    Q_INVOKABLE void windowAppeared();
    Q_INVOKABLE void windowDisappeared();

    // The window's operations. Each forwards to the class that owns it; the change handlers, the
    // views and the operations call one another through these.
    // Filtering and the derived caches.
    virtual void recomputeCaches();
    virtual void selectFirstFilteredMessage();
    // Background builds of the in-memory index.
    virtual void scheduleSearchIndexRebuild();
    // The import: the file picker's content types and its completion.
    static QStringList importContentTypes();
    Q_INVOKABLE virtual void handleImportSelection(const QList<QUrl> &urls);
    // Finishes the imports an earlier run began and did not end.
    virtual void finishUnfinishedImports();
    // Merges messages into the list by id (a later one replaces an earlier), newest first.
    virtual void mergeMessages(std::vector<EmailMessage> messages);
    // Renaming a library: the rename form's two buttons.
    Q_INVOKABLE void commitRename();
    Q_INVOKABLE void cancelRename();
    // Deleting a library: the confirmation's Delete and Cancel, and the status card's OK.
    Q_INVOKABLE void confirmDeleteLibrary();
    Q_INVOKABLE void cancelDeleteLibrary();
    Q_INVOKABLE void dismissDeleteStatus();
    // The start-up task, and the two activations from the system search.
    virtual void runStartupTask();
    virtual void handleSpotlightActivity(const Activation &activity);
    virtual void handleSpotlightSearchContinuation(const Activation &activity);
    // Starts the background categorisation when the settings allow it and the model is there.
    virtual void startCategorizationIfNeeded();
    // Restore from the cloud, discovery and adoption of cloud libraries.
    Q_INVOKABLE virtual void restoreFromICloud();
    virtual void refreshAfterRestore();
    virtual void finishRestore(bool success);
    virtual void discoverRemoteLibraries();
    virtual void startObservingDiscoveredLibraries();
    virtual void stopObservingDiscoveredLibraries();
    virtual void performAdoption(const DiscoveredLibrary &library);
    virtual void completeAdoption(const MBOXLibrary &library, const std::vector<EmailMessage> &messages);
    virtual void showAdoptionError(const QString &description);
    virtual void finishAdoption(const QString &libraryID);

    // The classes that carry out the operations.
    Sidebar &sidebar() const { return *m_sidebar; }
    MessageFiltering &filtering() const { return *m_filtering; }
    ImportPipeline &importPipeline() const { return *m_importPipeline; }
    LibraryManagement &libraryManagement() const { return *m_libraryManagement; }
    LibraryManagement *libraryManagementObject() const { return m_libraryManagement; }
    StartupLoad &startupLoad() const { return *m_startupLoad; }
    CloudLibraries &cloudLibraries() const { return *m_cloudLibraries; }
    SearchIndexBuilds &searchIndexBuilds() const { return *m_searchIndexBuilds; }
    SearchAndExportSheets &searchAndExportSheets() const { return *m_searchAndExportSheets; }
    AdvancedSearchController *advancedSearchController() const;
    ExportController *exportController() const;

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
    void librariesChanged();
    void unfinishedImportsChanged();
    void selectedMessageIDChanged();
    void selectedMessageChanged();
    void sidebarSelectionChanged();
    void searchTextChanged();
    void isImportingChanged();
    void importErrorMessageChanged();
    void hasLoadedPersistedLibrariesChanged();
    void libraryPendingDeletionChanged();
    void libraryPendingRenameChanged();
    void renameDraftChanged();
    void isShowingManageLibrariesSheetChanged();
    void searchIndexChanged();
    void isShowingAdvancedSearchChanged();
    void advancedFiltersChanged();
    void isShowingExportChanged();
    void isShowingSettingsChanged();
    void importStatusChanged();
    void showImportStatusSheetChanged();
    void currentToastChanged();
    void isDeletingLibraryChanged();
    void showDeleteConfirmationChanged();
    void isPresentingImporterChanged();
    void cachedFilteredMessagesChanged();
    void cachedConversationCountsChanged();
    void cachedLabelClassificationChanged();
    void availableSmartCategoriesChanged();
    void activeLibraryTitleChanged();
    void isRestoringFromiCloudChanged();
    void discoveredRemoteLibrariesChanged();
    void adoptingLibraryIDsChanged();
    void isShowingDiscoveredLibrariesChanged();
    void showsWelcomeChanged();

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
    void takeActivations();

    WindowEnvironment m_env;
    log::Logger m_logger;
    std::shared_ptr<const std::vector<EmailMessage>> m_messages = std::make_shared<const std::vector<EmailMessage>>();
    MessageEdits m_edits;
    std::vector<MBOXLibrary> m_libraries;
    std::set<std::string> m_unfinishedImports;
    std::optional<QString> m_selectedMessageID;
    std::optional<SidebarSelection> m_sidebarSelection = SidebarSelection::allLibraries();
    CategorizationService *m_categorizer; // a child of the window
    SettingsContext *m_settingsContext; // a child of the window
    QString m_searchText;
    bool m_isImporting = false;
    std::optional<QString> m_importErrorMessage;
    bool m_hasLoadedPersistedLibraries = false;
    std::optional<MBOXLibrary> m_libraryPendingDeletion;
    std::optional<MBOXLibrary> m_libraryPendingRename;
    QString m_renameDraft;
    bool m_isShowingManageLibrariesSheet = false;
    std::shared_ptr<const FullTextSearchIndex> m_searchIndex = std::make_shared<const FullTextSearchIndex>();
    bool m_isShowingAdvancedSearch = false;
    SearchFilters m_advancedFilters;
    bool m_isShowingExport = false;
    bool m_isShowingSettings = false;
    std::optional<ImportStatus> m_importStatus;
    bool m_showImportStatusSheet = false;
    std::optional<Toast> m_currentToast;
    bool m_isDeletingLibrary = false;
    bool m_showDeleteConfirmation = false;
    bool m_isPresentingImporter = false;
    FilteredList m_cachedFilteredMessages;
    ConversationCounts m_cachedConversationCounts;
    LabelClassification m_cachedLabelClassification = LabelClassification::empty();
    bool m_isRestoringFromiCloud = false;
    std::optional<QMetaObject::Connection> m_restoreObserverToken;
    std::optional<QMetaObject::Connection> m_discoveredObserverToken;
    QPointer<ScheduledCall> m_restoreTimeoutTask;
    std::vector<DiscoveredLibrary> m_discoveredRemoteLibraries;
    QSet<QString> m_adoptingLibraryIDs;
    bool m_isShowingDiscoveredLibraries = false;
    DiscoveredLibrariesModel *m_discoveredLibrariesModel; // a child of the window

    unsigned m_pendingChanges = 0;
    // Row texts are being laid out ahead: the change handlers run when that is done.
    bool m_layingOutRows = false;
    // Work waiting for the list's rows: none are being laid out and no new list waits for its handlers.
    std::vector<std::function<void()>> m_afterRowsLaidOut;
    bool rowsLaidOut() const { return !m_layingOutRows && !(m_pendingChanges & MessagesWatch); }
    bool m_hasAppeared = false;
    bool m_stepping = false; // the selection changes by a step of stepSelectedMessageID

    Sidebar *m_sidebar;
    MessageFiltering *m_filtering;
    ImportPipeline *m_importPipeline;
    LibraryManagement *m_libraryManagement;
    StartupLoad *m_startupLoad;
    CloudLibraries *m_cloudLibraries;
    SearchIndexBuilds *m_searchIndexBuilds;
    SearchAndExportSheets *m_searchAndExportSheets;
    MessageDetailController *m_messageDetail;
    ImportStatusPresenter *m_importStatusPresenter;
    ToastModifier *m_toastModifier;
    FilteredMessageList *m_messageList;
};

} // namespace tavrin
