#pragma once
// The main window: it holds the window's state (WindowState, with the sheets in WindowSheets) and
// makes the classes that carry out its operations (the sidebar, filtering, the import, rename and
// delete, the start-up load, restore and adoption, background index builds, the search and export
// sheets, the message list's model), each given the state; every operation WindowState names is
// forwarded to the class that owns it. QML reaches the state's fields through this object, and the
// operation classes' models through the properties below.

#include "message/MessageListModel.h"
#include "sheets/AdvancedSearchController.h"
#include "sheets/ExportController.h"
#include "window/WindowState.h"

#include <QtQml/qqmlregistration.h>

namespace tavrin {

class CloudLibraries;
class FilteredMessageList;
class ImportPipeline;
class SearchAndExportSheets;
class SidebarModel;
class StartupLoad;

// The base is named with its namespace: QML's type registry finds it only so.
class ContentView : public tavrin::WindowState {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("window/SidebarModel.h")
    Q_MOC_INCLUDE("window/LibraryManagement.h")

    // The controllers of the advanced-search and export sheets.
    Q_PROPERTY(tavrin::AdvancedSearchController *advancedSearch READ advancedSearchController CONSTANT)
    Q_PROPERTY(tavrin::ExportController *exporter READ exportController CONSTANT)
    // The file picker's name filters.
    Q_PROPERTY(QStringList importContentTypes READ importContentTypes CONSTANT)
    // The message list over the filtered messages, following the selected message.
    Q_PROPERTY(tavrin::MessageListModel *messageList READ messageList CONSTANT)
    // Renaming and deleting libraries: the Manage Libraries sheet's list and delete card.
    Q_PROPERTY(tavrin::LibraryManagement *libraryManager READ libraryManagementObject CONSTANT)
    // The sidebar's rows.
    Q_PROPERTY(tavrin::SidebarModel *sidebarModel READ sidebarModel CONSTANT)

public:
    // In the current environment (the one the application installed).
    explicit ContentView(QObject *parent = nullptr);
    explicit ContentView(WindowEnvironment environment, QObject *parent = nullptr);
    ~ContentView() override;

    static QStringList importContentTypes();
    MessageListModel *messageList() const;
    SidebarModel *sidebarModel() const;
    AdvancedSearchController *advancedSearchController() const;
    ExportController *exportController() const;

    // The window's lifecycle: it appeared on screen (runs the start-up task, then the activations
    // waiting for it) and went away.
    Q_INVOKABLE void windowAppeared();
    Q_INVOKABLE void windowDisappeared();

    int libraryMessageCount(const QString &libraryID) const override;
    std::optional<std::size_t> indexOfMessage(std::string_view id) const override;
    QString activeLibraryTitle() const override;
    std::vector<IntelligenceService::EmailCategory> availableSmartCategories() const override;

    void recomputeCaches() override;
    void selectFirstFilteredMessage() override;
    void scheduleSearchIndexRebuild() override;
    void handleImportSelection(const QList<QUrl> &urls) override;
    void finishUnfinishedImports() override;
    void mergeMessages(std::vector<EmailMessage> messages) override;
    void commitRename() override;
    void cancelRename() override;
    void confirmDeleteLibrary() override;
    void cancelDeleteLibrary() override;
    void dismissDeleteStatus() override;
    void runStartupTask() override;
    void handleSpotlightActivity(const Activation &activity) override;
    void handleSpotlightSearchContinuation(const Activation &activity) override;
    void startCategorizationIfNeeded() override;
    void restoreFromICloud() override;
    void refreshAfterRestore() override;
    void finishRestore(bool success) override;
    void discoverRemoteLibraries() override;
    void startObservingDiscoveredLibraries() override;
    void stopObservingDiscoveredLibraries() override;
    void performAdoption(const DiscoveredLibrary &library) override;
    void completeAdoption(const MBOXLibrary &library, const std::vector<EmailMessage> &messages) override;
    void showAdoptionError(const QString &description) override;
    void finishAdoption(const QString &libraryID) override;

    // The classes that carry out the operations.
    Sidebar &sidebar() const override { return *m_sidebar; }
    MessageFiltering &filtering() const override { return *m_filtering; }
    ImportPipeline &importPipeline() const { return *m_importPipeline; }
    LibraryManagement &libraryManagement() const override { return *m_libraryManagement; }
    LibraryManagement *libraryManagementObject() const { return m_libraryManagement; }
    StartupLoad &startupLoad() const { return *m_startupLoad; }
    CloudLibraries &cloudLibraries() const { return *m_cloudLibraries; }
    SearchIndexBuilds &searchIndexBuilds() const override { return *m_searchIndexBuilds; }
    SearchAndExportSheets &searchAndExportSheets() const { return *m_searchAndExportSheets; }

protected:
    void adoptPrepared(std::shared_ptr<PreparedFiltering> prepared) override;
    void categoryChanged(std::size_t index) override;
    void searchIndexReplaced() override;

private:
    void takeActivations();

    Sidebar *m_sidebar;
    MessageFiltering *m_filtering;
    ImportPipeline *m_importPipeline;
    LibraryManagement *m_libraryManagement;
    StartupLoad *m_startupLoad;
    CloudLibraries *m_cloudLibraries;
    SearchIndexBuilds *m_searchIndexBuilds;
    SearchAndExportSheets *m_searchAndExportSheets;
    FilteredMessageList *m_messageList;
};

} // namespace tavrin
