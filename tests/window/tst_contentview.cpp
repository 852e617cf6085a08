/*
 * Tests ContentView, the window's state object, both directly and through the QML main window it
 * backs. Each test builds a view over a fresh SettingsStore file in a temporary directory and an
 * ActivationRouter. RecordingView replaces the side-effect hooks with entries in a log, so a test
 * can see which handlers a change queues; a test calls processEvents to let the queued handlers
 * run. Data-driven rows cover the derived toolbar flags, command-line activation parsing and
 * sidebar selection equality. The last tests load MainWindow through ViewEngine and check object
 * names, visibility, sheets and the sync indicator, and check that every symbol name in the QML
 * sources resolves.
 */
#include "app/StaticQmlPlugins.h"
#include "platform/ActivationRouter.h"
#include "platform/QmlViews.h"
#include "platform/SettingsStore.h"
#include "platform/Symbols.h"
#include "platform/Translations.h"
#include "window/ApplicationSetup.h"
#include "window/ContentView.h"
#include "platform/CloudMirror.h"
#include "platform/NotificationHub.h"
#include "settings/SyncStatus.h"
#include "storage/iCloudSyncMonitor.h"

#include <QDirIterator>
#include <QScopeGuard>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

using namespace tavrin;

namespace {

// Records which window operations the change handlers call.
class RecordingView : public ContentView {
public:
    using ContentView::ContentView;
    // Hook invocations in the order they ran; tests compare the whole list, so both order and
    // repeats matter.
    QStringList calls;
    // Kept apart from calls because performAdoption receives a whole DiscoveredLibrary rather than
    // a string.
    QList<DiscoveredLibrary> adopted;

    // Each override only logs, so the real recompute, index rebuild, discovery and start-up work
    // never runs in tests that use this class.
    void recomputeCaches() override { calls << "recompute"; }
    void selectFirstFilteredMessage() override { calls << "selectFirst"; }
    void scheduleSearchIndexRebuild() override { calls << "rebuildIndex"; }
    void discoverRemoteLibraries() override { calls << "discover"; }
    void performAdoption(const DiscoveredLibrary &library) override { adopted << library; }
    void runStartupTask() override { calls << "startup"; }
    void stopObservingDiscoveredLibraries() override { calls << "stopObserving"; }
    void handleSpotlightActivity(const Activation &a) override { calls << "open:" + a.value.value_or("<none>"); }
    void handleSpotlightSearchContinuation(const Activation &a) override
    {
        calls << "search:" + a.value.value_or("<none>");
    }
};

// A minimal message: only the id and a fixed subject are set. Two calls with the same id therefore
// give equal messages, which the no-change checks rely on.
EmailMessage message(const char *id)
{
    EmailMessage m;
    m.id = id;
    m.subject = "Subject";
    return m;
}
// A minimal library with the given id and a fixed display name.
MBOXLibrary library(const char *id)
{
    MBOXLibrary l;
    l.id = id;
    l.displayName = "Library";
    return l;
}
// A discovered library that carries only an id.
DiscoveredLibrary discovered(const char *id)
{
    DiscoveredLibrary d;
    d.id = id;
    return d;
}
// Setting only the subject query is enough to make isActive() true, which the clear-filters checks
// rely on.
SearchFilters activeFilters()
{
    SearchFilters f;
    f.subjectQuery = "invoice";
    return f;
}

} // namespace

class TstContentView : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Each call uses a new file (s1.conf, s2.conf, …) in the shared temporary directory, so no
    // test or data row sees values written by another. The counter is static, so it keeps counting
    // across all calls in the process.
    std::unique_ptr<SettingsStore> settings()
    {
        static int n = 0;
        return std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("s%1.conf").arg(++n)));
    }
    // A window without a store, over the given settings and a router of its own.
    WindowEnvironment env(SettingsStore &s, ActivationRouter *router = nullptr)
    {
        WindowEnvironment e;
        e.settings = &s;
        // Every view built by this object shares this folder under the temporary directory.
        e.libraryFolder = m_dir.filePath(QStringLiteral("data"));
        e.arguments = {QStringLiteral("tavrin")};
        // Falls back to the member router when a test does not supply its own.
        e.activations = router ? router : &m_router;
        return e;
    }
    // Declared after m_dir and owned by the test object, so it outlives every view built in a test
    // slot.
    ActivationRouter m_router;

public:
    // The application object is set up as the executable sets it up.
    static void initMain() { ApplicationSetup::prepare(); }

private slots:
    // Qt Test calls initMain before it constructs the application object, and calls this slot
    // afterwards. The application is therefore prepared and then configured, in that order, before
    // any test runs.
    void initTestCase() { ApplicationSetup::configure(*QCoreApplication::instance()); }

    // Checks every default of a freshly built window that has no store and an empty settings file.
    void initialState()
    {
        auto s = settings();
        RecordingView view(env(*s));
        // Runs any queued handlers first, so the empty log proves that setting the initial values
        // queues nothing.
        QCoreApplication::processEvents();
        QVERIFY(view.calls.isEmpty()); // no handler for the initial values
        // All three toggles read as true when the settings file holds no values.
        QVERIFY(view.intelligenceEnabled() && view.enableCategoryDetection() && view.iCloudSyncEnabled());
        QVERIFY(view.messages().empty() && view.libraryState().libraries().empty()
            && view.cachedFilteredMessages().empty());
        QCOMPARE(view.selectedMessageID(), std::nullopt);
        QCOMPARE(view.sidebarSelection(), std::optional(SidebarSelection::allLibraries()));
        QCOMPARE(view.searchText(), QString());
        QVERIFY(!view.isImporting() && !view.hasLoadedPersistedLibraries() && !view.libraryState().isDeletingLibrary());
        QCOMPARE(view.sheets().importErrorMessage(), std::nullopt);
        QVERIFY(!view.libraryState().libraryPendingDeletion() && !view.libraryState().libraryPendingRename()
            && view.libraryState().renameDraft().isEmpty());
        QVERIFY(!view.sheets().isShowingManageLibrariesSheet() && !view.sheets().isShowingAdvancedSearch()
            && !view.sheets().isShowingExport() && !view.sheets().isShowingSettings()
            && !view.sheets().isShowingDiscoveredLibraries() && !view.sheets().showImportStatusSheet()
            && !view.libraryState().showDeleteConfirmation() && !view.sheets().isPresentingImporter()
            && !view.isRestoringFromiCloud());
        QVERIFY(!view.sheets().importStatus() && !view.sheets().currentToast());
        QVERIFY(view.cachedConversationCounts().isEmpty() && view.discoveredRemoteLibraries().empty()
            && view.adoptingLibraryIDs().isEmpty());
        QVERIFY(!view.restoreObserverToken() && !view.discoveredObserverToken() && !view.restoreTimeoutTask());
        QVERIFY(view.showsWelcome());
        QVERIFY(!view.categorizer().isCategorizing() && view.categorizer().totalToProcess() == 0
            && view.categorizer().processedCount() == 0);
        // The categorizer property exposes the same object as the accessor, so QML and C++ work on
        // one instance.
        QCOMPARE(view.property("categorizer").value<QObject *>(), &view.categorizer());
        QVERIFY(view.searchIndex().isEmpty());
        QVERIFY(!view.advancedFilters().isActive());
        QCOMPARE(view.cachedLabelClassification(), LabelClassification::empty());
        QVERIFY(!view.store()); // no store supplied here

        // The key is written to the store, not through the view, and the view's getter and the
        // cloud indicator follow it at once.
        s->setValue(ContentView::iCloudSyncEnabledKey, false);
        QVERIFY(!view.iCloudSyncEnabled());
        QVERIFY(!view.property("cloudIndicatorShown").toBool());
    }

    // The detail controller follows the selected message ID and any new value of that message in
    // the list.
    void detailShowsTheSelectedMessage()
    {
        auto s = settings();
        RecordingView view(env(*s));
        // The QML property and the C++ accessor return the same controller pointer.
        MessageDetailController *detail = view.property("messageDetail").value<MessageDetailController *>();
        QCOMPARE(detail, view.messageDetail());
        EmailMessage a = message("a");
        a.plainBody = std::string("body a");
        view.setMessages({a, message("b")});
        view.setSelectedMessageIDText(QStringLiteral("a"));
        QCOMPARE(detail->messageID(), QStringLiteral("a"));
        QCOMPARE(detail->plainTextBody(), QStringLiteral("body a"));
        // Expansion is set while message a is selected. The checks below show that it survives a
        // switch to b and is reset when nothing is selected.
        detail->setIsAttachmentsExpanded(true);
        // A new value of the selected message reaches the detail too.
        a.subject = "Edited";
        view.setMessages({a, message("b")});
        QCOMPARE(detail->subject(), QStringLiteral("Edited"));
        view.setSelectedMessageIDText(QStringLiteral("b"));
        QCOMPARE(detail->messageID(), QStringLiteral("b"));
        QVERIFY(detail->isAttachmentsExpanded());
        // No selection (or a selection that is not loaded) discards the detail's state.
        view.setSelectedMessageIDText(QStringLiteral("missing"));
        QVERIFY(!detail->hasMessage());
        QVERIFY(!detail->isAttachmentsExpanded());
    }

    // Each character of expected is one flag, in this order: manage, advanced search, export and
    // import (D disabled, E enabled); then progress (P), cloud (C), discovered (A), clear filters
    // (F) and welcome (W), with '.' when hidden. Shorter strings are padded with '.' to nine
    // characters.
    void derivedToolbarStates_data()
    {
        QTest::addColumn<int>("libraries");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("filtered");
        QTest::addColumn<bool>("importing");
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<int>("discovered");
        QTest::addColumn<bool>("filtersActive");
        // manage, advanced, export, import disabled; progress, cloud, discovered, clear filters shown; welcome
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("badge");
        // Nothing is loaded, so the first three buttons are disabled while import stays enabled.
        // Cloud sync is on, so C is shown, and the welcome screen appears.
        QTest::newRow("empty window") << 0 << 0 << 0 << false << true << 0 << false << "DDDE.C..W"
                                      << "0";
        // "DDDDPC.." is padded to "DDDDPC...". While importing, the import button is disabled,
        // progress is shown and the welcome screen is hidden, even with no libraries.
        QTest::newRow("start-up load running") << 0 << 0 << 0 << true << true << 0 << false << "DDDDPC.."
                                               << "0";
        // Libraries enable Manage, but with no messages, advanced search and export stay disabled.
        // Once libraries exist the welcome screen is hidden. Cloud is off, so it shows '.'.
        QTest::newRow("libraries without messages") << 2 << 0 << 0 << false << false << 0 << false << "EDDE....."
                                                    << "0";
        // Export is disabled because the filtered list is empty, although five messages exist.
        // Active filters show F.
        QTest::newRow("messages all filtered out") << 1 << 5 << 0 << false << true << 0 << true << "EEDE.C.F."
                                                   << "0";
        // Three discovered libraries show the button (A), and the badge reads "3".
        QTest::newRow("messages shown, three in the cloud") << 1 << 5 << 3 << false << true << 3 << false << "EEEE.CA.."
                                                            << "3";
        // Import is disabled and progress is shown. One discovered library gives the badge "1".
        QTest::newRow("import running") << 1 << 5 << 5 << true << false << 1 << true << "EEEDP.AF."
                                        << "1";
    }
    // Uses a plain ContentView and never processes events, so the queued handlers do not run
    // before the checks. The flags therefore reflect exactly what the setters put in place,
    // including the filtered list set by hand.
    void derivedToolbarStates()
    {
        QFETCH(int, libraries);
        QFETCH(int, messages);
        QFETCH(int, filtered);
        QFETCH(bool, importing);
        QFETCH(bool, cloud);
        QFETCH(int, discovered);
        QFETCH(bool, filtersActive);
        QFETCH(QString, expected);
        QFETCH(QString, badge);
        auto s = settings();
        // Written before the view is built, so the view starts with this setting.
        s->setValue(ContentView::iCloudSyncEnabledKey, cloud);
        ContentView view(env(*s));
        std::vector<MBOXLibrary> libs;
        for (int i = 0; i < libraries; ++i)
            libs.push_back(library(qPrintable(QString::number(i))));
        std::vector<EmailMessage> all;
        for (int i = 0; i < messages; ++i)
            all.push_back(message(qPrintable(QString::number(i))));
        std::vector<DiscoveredLibrary> found;
        // The leading :: reaches the helper in the anonymous namespace, because the local int
        // named discovered hides it.
        for (int i = 0; i < discovered; ++i)
            found.push_back(::discovered(qPrintable(QString::number(i))));
        view.libraryState().setLibraries(libs);
        view.setMessages(all);
        // Row indices 0 … filtered-1 into the message snapshot. For example, filtered = 3 gives
        // {0, 1, 2}.
        std::vector<std::uint32_t> rows(static_cast<std::size_t>(filtered));
        std::iota(rows.begin(), rows.end(), 0u);
        view.setCachedFilteredMessages(FilteredList(view.messagesSnapshot(), rows));
        view.setIsImporting(importing);
        view.setDiscoveredRemoteLibraries(found);
        if (filtersActive)
            view.setAdvancedFilters(activeFilters());

        QString actual;
        // Appends on or off for each boolean property, in call order, to build the same
        // nine-character code as expected.
        const auto flag
            = [&](const char *property, QChar on, QChar off) { actual += view.property(property).toBool() ? on : off; };
        flag("manageLibrariesDisabled", 'D', 'E');
        flag("advancedSearchDisabled", 'D', 'E');
        flag("exportDisabled", 'D', 'E');
        flag("importDisabled", 'D', 'E');
        flag("progressShown", 'P', '.');
        flag("cloudIndicatorShown", 'C', '.');
        flag("discoveredButtonShown", 'A', '.');
        flag("clearFiltersShown", 'F', '.');
        flag("showsWelcome", 'W', '.');
        QCOMPARE(actual, expected.leftJustified(9, '.'));
        QCOMPARE(view.discoveredBadge(), badge);
    }

    // Change handlers run only for values that really change, and only later, on the event loop.
    void changeHandlersRunAfterRealChanges()
    {
        auto s = settings();
        RecordingView view(env(*s));
        // The default selection is already allLibraries, so setting it again, or setting the
        // search text to empty, queues nothing.
        view.setSidebarSelection(SidebarSelection::allLibraries()); // equal: nothing
        view.setSearchText(QString());
        QCoreApplication::processEvents();
        QCOMPARE(view.calls, QStringList());

        view.setSidebarSelection(SidebarSelection::library(QStringLiteral("L1")));
        // The setter only queues the handlers; the log stays empty until the event loop runs.
        QCOMPARE(view.calls, QStringList()); // after the change, not during it
        QCoreApplication::processEvents();
        QCOMPARE(view.calls, (QStringList {"recompute", "selectFirst"}));

        view.calls.clear();
        view.setMessages({message("a")});
        view.libraryState().setLibraries({library("L1")});
        view.setSearchText(QStringLiteral("hello"));
        QCoreApplication::processEvents();
        // One turn of the event loop runs the handlers queued by all three setters, in setter
        // order. A message change adds recompute, rebuildIndex and discover; repeated entries are
        // not merged, so "discover" appears twice.
        QCOMPARE(view.calls, (QStringList {"recompute", "rebuildIndex", "discover", "discover", "recompute"}));

        view.calls.clear();
        // An element-by-element equal list counts as no change, even though it is a new vector.
        view.setMessages({message("a")}); // element by element equal
        QCoreApplication::processEvents();
        QCOMPARE(view.calls, QStringList());
        EmailMessage changed = message("a");
        changed.category = "Work"; // one field of one message counts as a change
        view.setMessages({changed});
        QCoreApplication::processEvents();
        QCOMPARE(view.calls, (QStringList {"recompute", "rebuildIndex", "discover"}));

        // Applying filters, applying the same ones again, then Clear Filters.
        view.calls.clear();
        QSignalSpy filtersChanged(&view, &ContentView::advancedFiltersChanged);
        view.setAdvancedFilters(activeFilters());
        // Setting the filters to their current value neither emits a signal nor queues a
        // recompute.
        view.setAdvancedFilters(view.advancedFilters());
        QCoreApplication::processEvents();
        QCOMPARE(view.calls, QStringList {"recompute"});
        view.clearAdvancedFilters();
        QVERIFY(!view.advancedFilters().isActive());
        QCoreApplication::processEvents();
        QCOMPARE(view.calls, (QStringList {"recompute", "recompute"}));
        // The spy counts two emissions: one when the filters were applied and one when they were
        // cleared.
        QCOMPARE(filtersChanged.count(), 2);

        view.calls.clear();
        // std::nullopt differs from allLibraries, so moving to no selection runs the handlers.
        view.setSidebarSelection(std::nullopt); // none is a value of its own
        QCoreApplication::processEvents();
        QCOMPARE(view.calls, (QStringList {"recompute", "selectFirst"}));
    }

    // A list made on a worker brings along whether it holds the messages of the list it was made
    // from (comparing a million messages would hold the window up); that answer counts only while
    // that list is the one shown, else the window compares.
    void listMadeElsewhereSaysWhetherItChanged()
    {
        auto s = settings();
        RecordingView view(env(*s));
        view.setMessages({message("a"), message("b")});
        QCoreApplication::processEvents();
        QSignalSpy changed(&view, &ContentView::messagesChanged);
        const auto made = [](std::vector<EmailMessage> list) {
            return std::make_shared<std::vector<EmailMessage>>(std::move(list));
        };
        // The list comes with the current basis and says it holds the same messages (true). It is
        // accepted without comparison, and messagesChanged is not emitted.
        view.takeMessages({view.messagesBasis(), made(view.messages()), nullptr, {}, true});
        QCOMPARE(changed.count(), 0);
        EmailMessage categorised = message("b");
        categorised.category = "Work";
        // Same basis, flagged as changed, so the list is taken and messagesChanged is emitted.
        view.takeMessages({view.messagesBasis(), made({message("a"), categorised}), nullptr, {}, false});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(view.messages()[1].category, std::optional<std::string>("Work"));
        // Made from a list that is no longer shown: what it says of that list is not taken.
        const auto earlier = view.messagesBasis();
        view.setMessages({message("c")});
        QCOMPARE(changed.count(), 2);
        // The basis is stale, so the flag is not trusted and the window compares for itself. The
        // list {c} equals the one shown, so nothing is emitted.
        view.takeMessages({earlier, made({message("c")}), nullptr, {}, false});
        QCOMPARE(changed.count(), 2);
    }

    // The selected message is looked up in all messages, not in the filtered list.
    void selectedMessageComesFromAllMessages()
    {
        auto s = settings();
        ContentView view(env(*s));
        QSignalSpy selected(&view, &ContentView::selectedMessageChanged);
        view.setMessages({message("a"), message("b")});
        // The filtered list holds only row 0 (message a).
        view.setCachedFilteredMessages(FilteredList(view.messagesSnapshot(), {0}));
        view.setSelectedMessageID(QStringLiteral("b")); // hidden by the filters, still shown
        QVERIFY(view.selectedMessage() && view.selectedMessage()->id == "b");
        // An ID that no loaded message has leaves no selected message.
        view.setSelectedMessageID(QStringLiteral("zzz"));
        QVERIFY(!view.hasSelectedMessage());
        // At least one emission for each of the two selection changes; the exact total is not
        // fixed.
        QVERIFY(selected.count() >= 2);
    }

    void dismissalsClearTheirState()
    {
        auto s = settings();
        ContentView view(env(*s));
        view.sheets().setImportStatus(ImportStatus {ImportStatus::Error {QStringLiteral("boom")}});
        view.sheets().setShowImportStatusSheet(true);
        QStringList order;
        // These connections record the order in which the two signals arrive.
        connect(&view.sheets(), &WindowSheets::showImportStatusSheetChanged, this, [&] { order << "sheet"; });
        connect(&view.sheets(), &WindowSheets::importStatusChanged, this, [&] { order << "status"; });
        view.sheets().dismissImportStatus();
        // The sheet is hidden before its status is cleared.
        QCOMPARE(order, (QStringList {"sheet", "status"}));
        QVERIFY(!view.sheets().importStatus() && !view.sheets().showImportStatusSheet());

        // After one error is dismissed, a new error can be set and read back through the QML
        // property.
        view.sheets().setImportErrorMessage(QStringLiteral("first"));
        QVERIFY(view.sheets().isShowingImportError());
        view.sheets().dismissImportError();
        QCOMPARE(view.sheets().importErrorMessage(), std::nullopt);
        view.sheets().setImportErrorMessage(QStringLiteral("second"));
        QCOMPARE(view.sheets().property("importErrorMessage").toString(), QStringLiteral("second"));

        // Setting a library pending rename is what shows the rename sheet; closing the sheet
        // clears it.
        view.libraryState().setLibraryPendingRename(library("L"));
        QVERIFY(view.libraryState().isShowingRenameSheet());
        view.libraryState().closeRenameSheet();
        QVERIFY(!view.libraryState().libraryPendingRename());
    }

    // adoptLibrary records the ID at once and ignores an ID already being adopted. It queues
    // performAdoption, which runs later on the event loop.
    void adoptionStartsOncePerLibrary()
    {
        auto s = settings();
        RecordingView view(env(*s));
        view.adoptLibrary(discovered("X"));
        view.adoptLibrary(discovered("X")); // already being adopted: ignored
        view.adoptLibrary(discovered("Y"));
        QCOMPARE(view.adoptingLibraryIDs(), (QSet<QString> {"X", "Y"}));
        QVERIFY(view.adopted.isEmpty()); // the task runs after the call
        QCoreApplication::processEvents();
        // Two adoptions ran: X once despite the duplicate call, and Y.
        QCOMPARE(view.adopted.size(), 2);
    }

    // Rows for ActivationRouter::parse, which recognises --open-message and --search.
    void activationOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        // Options the parser does not know are skipped, including ones that take a separate value.
        QTest::newRow("none of ours") << QStringList {"tavrin", "--demo-data", "-platform", "xcb"} << QStringList {};
        QTest::newRow("open an item") << QStringList {"tavrin", "--open-message=<a@b>"} << QStringList {"open:<a@b>"};
        QTest::newRow("option without value")
            << QStringList {"tavrin", "--open-message"} << QStringList {"open:<none>"};
        // "--open-message=" gives an empty value, while the bare option gives no value at all.
        QTest::newRow("empty id") << QStringList {"tavrin", "--open-message="} << QStringList {"open:"};
        // Everything after the first '=' is the value, spaces and later '=' signs included.
        QTest::newRow("query with spaces and an equals sign")
            << QStringList {"tavrin", "--search=a = b  c"} << QStringList {"search:a = b  c"};
        QTest::newRow("both, in order") << QStringList {"tavrin", "--search=x", "--open-message=1"}
                                        << QStringList {"search:x", "open:1"};
        // Option names must match exactly; longer names are not prefix-matched.
        QTest::newRow("a longer option is not ours")
            << QStringList {"tavrin", "--open-messages=1", "--searching"} << QStringList {};
        // The first argument is always skipped as the program path, even when it looks like an
        // option.
        QTest::newRow("program name is never an option") << QStringList {"--search=x"} << QStringList {};
    }
    void activationOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        QStringList actual;
        // Formats each activation the way RecordingView logs it, so both use the same notation.
        for (const Activation &a : ActivationRouter::parse(arguments))
            actual << (a.kind == Activation::Kind::OpenItem ? "open:" : "search:") + a.value.value_or("<none>");
        QCOMPARE(actual, expected);
    }

    // Activations fed to the router reach the view only after windowAppeared, and each is
    // delivered exactly once.
    void activationsReachTheWindow()
    {
        auto s = settings();
        ActivationRouter router;
        QSignalSpy announced(&router, &ActivationRouter::activationsPending);
        // The first launch's command line arrives before the window exists.
        router.feed({"tavrin", "--open-message=first"});
        RecordingView view(env(*s, &router));
        QCoreApplication::processEvents();
        QCOMPARE(view.calls, QStringList()); // nothing until the window appears
        // windowAppeared starts the start-up task synchronously; the pending activations follow on
        // the next event turn.
        view.windowAppeared();
        QCOMPARE(view.calls, QStringList {"startup"}); // the start-up task begins first
        QCoreApplication::processEvents();
        QCOMPARE(view.calls, (QStringList {"startup", "open:first"}));

        // A second launch hands its command line over.
        view.calls.clear();
        // The program path is ignored, and the two activations arrive in argument order.
        router.feed({"/usr/bin/tavrin", "--search=invoice", "--open-message=second"});
        QCoreApplication::processEvents();
        QCOMPARE(view.calls, (QStringList {"search:invoice", "open:second"}));
        QVERIFY(!router.hasPending());

        // Shown again: the task runs again (and guards itself); activations still come once.
        view.calls.clear();
        // windowDisappeared stops observing discovered libraries, and the next appearance runs the
        // start-up task again without replaying earlier activations.
        view.windowDisappeared();
        view.windowAppeared();
        router.feed({"tavrin", "--search=again"});
        QCoreApplication::processEvents();
        QCOMPARE(view.calls, (QStringList {"stopObserving", "startup", "search:again"}));
        // activationsPending was emitted once for each of the three feed calls.
        QCOMPARE(announced.count(), 3);
    }

    void sidebarSelectionIdentity_data()
    {
        QTest::addColumn<SidebarSelection>("a");
        QTest::addColumn<SidebarSelection>("b");
        QTest::addColumn<bool>("equal");
        using S = SidebarSelection;
        // A default-constructed selection equals allLibraries.
        QTest::newRow("all libraries") << S::allLibraries() << S() << true;
        QTest::newRow("same library") << S::library("x") << S::library("x") << true;
        QTest::newRow("other library") << S::library("x") << S::library("y") << false;
        // The same payload under a different case is still a different selection.
        QTest::newRow("same payload, other case") << S::category("Work") << S::label("Work") << false;
        QTest::newRow("mailbox vs category tab") << S::mailbox("inbox") << S::gmailCategory("inbox") << false;
    }
    void sidebarSelectionIdentity()
    {
        QFETCH(SidebarSelection, a);
        QFETCH(SidebarSelection, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        // Equal selections must hash alike; with seed 7 the seeds match, so only the values
        // differ.
        if (equal)
            QCOMPARE(qHash(a, 7), qHash(b, 7));
        // A set holds one element when equality and hashing agree on equal values, and two
        // otherwise.
        QSet<SidebarSelection> set {a, b};
        QCOMPARE(set.size(), equal ? 1 : 2);
    }

    void mainWindowFrame()
    {
        // Points the XDG directories into the temporary directory, so paths resolved from them
        // during the load fall under it.
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("xdg")).toUtf8());
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("xdg-data")).toUtf8());
        Translations::install(*QCoreApplication::instance(), {});
        ViewEngine engine;
        QStringList warnings;
        // Collects every QML warning, so any warning at load fails the check below.
        connect(&engine, &QQmlApplicationEngine::warnings, this, [&](const QList<QQmlError> &list) {
            for (const auto &e : list)
                warnings << e.toString();
        });
        engine.load(qmlView(QStringLiteral("Tavrin.Window"), QStringLiteral("MainWindow")));
        QCOMPARE(engine.rootObjects().size(), 1);
        QCOMPARE(warnings, QStringList());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QCOMPARE(window->minimumSize(), QSize(980, 620));
        QCOMPARE(window->size(), QSize(1200, 750));
        auto *view = window->property("view").value<ContentView *>();
        QVERIFY(view);
        // The start-up load (no store here) has run once the window shows its first state.
        QTRY_VERIFY(view->hasLoadedPersistedLibraries() && !view->isImporting());

        struct Item {
            const char *name;
            const char *text;
            bool visible;
            bool enabled;
        };
        // Expected state with no store and nothing loaded: Manage, Advanced Search and Export are
        // disabled, and the cloud indicator is visible only when sync is enabled.
        const Item items[] = {
            {"toolbar.manageLibraries", "Manage Libraries", true, false},
            {"toolbar.advancedSearch", "Advanced Search", true, false},
            {"toolbar.export", "Export", true, false},
            {"toolbar.import", "Import MBOX…", true, true},
            {"toolbar.progress", nullptr, false, true},
            {"toolbar.clearFilters", "Clear Filters", false, true},
            {"toolbar.cloudIndicator", nullptr, view->iCloudSyncEnabled(), true},
            {"toolbar.discoveredLibraries", "Available in iCloud", false, true},
            {"toolbar.settings", "Settings", true, true},
        };
        for (const Item &item : items) {
            QObject *o = window->findChild<QObject *>(QLatin1String(item.name));
            QVERIFY2(o, item.name);
            QCOMPARE(o->property("visible").toBool(), item.visible);
            QCOMPARE(o->property("enabled").toBool(), item.enabled);
            if (item.text)
                QCOMPARE(o->property("text").toString(), QString::fromUtf8(item.text));
        }
        // Each view sits in its place; the content column shows the welcome screen or the list.
        const auto shown = [&](const char *name) {
            QObject *o = window->findChild<QObject *>(QLatin1String(name));
            return o ? o->property("visible").toBool() : false;
        };
        for (const char *name : {"sidebarView", "welcome.root", "messagesListView", "messageDetailView"})
            QVERIFY2(window->findChild<QObject *>(QLatin1String(name)), name);
        QVERIFY(shown("welcome.root") && !shown("messagesListView"));
        QVERIFY(!shown("messageDetailView") && shown("noMessageSelected"));
        // Each pair names a sheet and an object that must exist inside it. The settings sheet is
        // listed four times, once per tab.
        const std::pair<const char *, const char *> sheets[] = {
            {"sheet.rename", "renameLibraryForm"},
            {"sheet.manageLibraries", "manageLibrariesSheet"},
            {"sheet.advancedSearch", "advancedSearchView"},
            {"sheet.export", "exportView"},
            {"sheet.settings", "settings.general"},
            {"sheet.settings", "settings.sync"},
            {"sheet.settings", "settings.spotlight"},
            {"sheet.settings", "settings.intelligence"},
            {"sheet.discoveredLibraries", "discoveredLibrariesView"},
            {"sheet.importStatus", "importStatusView"},
        };
        // The sheets' views are made once the window is on screen, without any being presented.
        for (const auto &[sheet, content] : sheets) {
            QObject *slot = window->findChild<QObject *>(QLatin1String(sheet));
            // QTRY waits because the sheets' contents are created after the window is shown.
            QTRY_VERIFY2(slot && slot->findChild<QObject *>(QLatin1String(content)), content);
            QVERIFY(!slot->property("opened").toBool());
        }

        // Importing alone disables Import and switches the content column from the welcome screen
        // to the list.
        view->setIsImporting(true);
        QVERIFY(!window->findChild<QObject *>("toolbar.import")->property("enabled").toBool());
        QVERIFY(!shown("welcome.root") && shown("messagesListView"));
        view->setDiscoveredRemoteLibraries({discovered("a"), discovered("b"), discovered("c")});
        QVERIFY(window->findChild<QObject *>("toolbar.discoveredLibraries")->property("visible").toBool());
        // The badge's first child holds the count, "3" here, for three discovered libraries.
        QCOMPARE(window->findChild<QObject *>("toolbar.discoveredBadge")->findChild<QObject *>()->property("text"),
            QVariant(QStringLiteral("3")));

        // Clear Filters appears with active filters and restores the default ones.
        QObject *clear = window->findChild<QObject *>("toolbar.clearFilters");
        view->setAdvancedFilters(activeFilters());
        QVERIFY(clear->property("visible").toBool());
        // Invoking the clicked signal acts like a press of the button.
        QVERIFY(QMetaObject::invokeMethod(clear, "clicked"));
        QVERIFY(!view->advancedFilters().isActive());
        QVERIFY(!clear->property("visible").toBool());

        // A sheet opened by its value, then closed by the system, resets the value.
        view->sheets().showSettings();
        QObject *sheet = window->findChild<QObject *>("sheet.settings");
        QTRY_VERIFY(sheet->property("opened").toBool());
        QObject *panel = sheet->findChild<QObject *>("settings.root");
        QVERIFY(panel);
        QCOMPARE(panel->property("showsCloseButton"), QVariant(true));
        panel->setProperty("selectedTab", 2);
        // Closing the popup from its side, as the system would, must reset the sheet's flag in the
        // view.
        QMetaObject::invokeMethod(sheet, "close");
        QTRY_VERIFY(!view->sheets().isShowingSettings());
        // Shown again, the panel is back on its General tab.
        view->sheets().showSettings();
        QTRY_VERIFY(sheet->property("opened").toBool());
        // The tab moved to 2 before closing is back at 0 after the sheet is reopened.
        QCOMPARE(panel->property("selectedTab"), QVariant(0));
    }

    // The toolbar's cloud indicator says the sync failed whenever the Sync tab does, with the
    // same words, and goes back once it works again.
    void cloudIndicatorSaysWhenSyncFails()
    {
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("xdg")).toUtf8());
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("xdg-data")).toUtf8());
        Translations::install(*QCoreApplication::instance(), {});
        // Uses a settings file of its own for the monitor.
        SettingsStore settings(m_dir.filePath(QStringLiteral("sync-monitor.conf")));
        NotificationHub hub;
        iCloudSyncMonitor monitor(settings, hub);
        // Makes this monitor the one SyncStatus uses. The scope guard clears it on every exit,
        // including an early return from a failed QVERIFY.
        SyncStatus::setDefaultMonitor(&monitor);
        const auto restore = qScopeGuard([] { SyncStatus::setDefaultMonitor(nullptr); });
        ViewEngine engine;
        engine.load(qmlView(QStringLiteral("Tavrin.Window"), QStringLiteral("MainWindow")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QObject *indicator = window->findChild<QObject *>(QStringLiteral("toolbar.cloudIndicator"));
        QVERIFY(indicator);
        // Sends the monitor one import event stamped with the current time, with or without a
        // failure.
        const auto event = [&](std::optional<Failure> failure) {
            monitor.handleEvent({{CloudMirror::eventKey,
                QVariant::fromValue(CloudMirrorEvent {CloudMirrorEvent::Type::Import,
                    QDateTime::currentDateTimeUtc(), std::move(failure), 0, std::nullopt})}});
        };
        QCOMPARE(indicator->property("symbol").toString(), QStringLiteral("icloud.fill"));
        event(Failure::of("sync_change_files_refused", {"3", "/sync/a/0000000001.change"})
                  .because(Failure::of("sync_refused_damaged")));
        QCOMPARE(indicator->property("symbol").toString(), QStringLiteral("exclamationmark.icloud.fill"));
        // The indicator's help text is the same title SyncStatus::look gives for the monitor's
        // phase.
        QCOMPARE(indicator->property("helpText").toString(), SyncStatus::look(monitor.phase()).title);
        // Those two characters are removed before the search, so the check matches the plain
        // words.
        QVERIFY(indicator->property("helpText").toString().remove(QChar(0x2068)).remove(QChar(0x2069)).contains(
            QStringLiteral("3 change files cannot be read")));
        // An event without a failure returns the indicator to its normal symbol and text.
        event(std::nullopt);
        QCOMPARE(indicator->property("symbol").toString(), QStringLiteral("icloud.fill"));
        QCOMPARE(indicator->property("helpText").toString(), QStringLiteral("iCloud sync is active"));
    }


    // Scans every QML file under the source folder for symbol names and checks that each one
    // resolves.
    void everySymbolTheViewsUseResolves()
    {
        QDirIterator files(
            QStringLiteral(TAVRIN_SOURCE_DIR "/Tavrin"), {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
        int checked = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            // Symbol names appear as `symbol: "name"`, as `Symbols.source("name")` and as ["Label", "name"] pairs.
            QStringList markers {QStringLiteral("symbol: \""), QStringLiteral("Symbols.source(\"")};
            // The pair marker is also used, but only in files that contain TabButton.
            if (text.contains(QLatin1String("TabButton")))
                markers << QStringLiteral("\", \"");
            for (const QString &marker : markers) {
                for (qsizetype at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at + 1)) {
                    const qsizetype start = at + marker.size();
                    // The name runs from the end of the marker up to the next double quote.
                    const QString name = text.mid(start, text.indexOf(QLatin1Char('"'), start) - start);
                    QVERIFY2(!Symbols::source(name).isEmpty(), qPrintable(name + " in " + file.fileName()));
                    ++checked;
                }
            }
        }
        // At least 13 names must have been checked, which shows the scan really found files and
        // markers.
        QVERIFY(checked >= 13);
    }
};

QTEST_MAIN(TstContentView)
#include "tst_contentview.moc"
