// Restore from the cloud, discovery and adoption of cloud libraries: with the manual mirror
// driving the sync monitor, and end to end with two devices sharing a folder mirror.
#include "common/Quiet.h"
#include "common/SyncDevice.h"
#include "platform/Clock.h"
#include "platform/Translations.h"
#include "storage/StoreOwner.h"
#include "storage/StoreTestSupport.h"
#include "window/CloudLibraries.h"
#include "window/ContentView.h"
#include "window/LibraryFileQueue.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using namespace tavrin::testsupport;
using namespace std::chrono_literals;

namespace {

// Counts the operations the window asks for, and carries them out.
class CountingView : public ContentView {
public:
    using ContentView::ContentView;
    int discoveries = 0;
    int adoptions = 0;
    int refreshes = 0;
    void discoverRemoteLibraries() override
    {
        ++discoveries;
        ContentView::discoverRemoteLibraries();
    }
    void performAdoption(const DiscoveredLibrary &library) override
    {
        ++adoptions;
        ContentView::performAdoption(library);
    }
    void refreshAfterRestore() override
    {
        ++refreshes;
        ContentView::refreshAfterRestore();
    }
};

EmailMessage named(std::string id, std::string library, std::string libraryName, std::int64_t seconds)
{
    EmailMessage m = message(std::move(id), std::move(library), "Subject", at(seconds));
    m.sourceLibraryName = std::move(libraryName);
    return m;
}

const QString restoreEmpty = QStringLiteral(
    "No messages were found in iCloud. Make sure iCloud sync is enabled here and on the device that has the "
    "data, then try again later.");

// One window over an in-memory store, a fake clock and a hub with the manual mirror and the sync
// monitor on it.
struct Window {
    QTemporaryDir dir;
    SettingsStore settings {dir.filePath("settings.conf")};
    NotificationHub hub;
    FakeClock clock;
    ActivationRouter router;
    ManualCloudMirror mirror {hub};
    iCloudSyncMonitor monitor {settings, hub};
    std::shared_ptr<ModelContainer> store = [] {
        auto opened = ModelContainer::openInMemory();
        return std::make_shared<ModelContainer>(std::move(*opened));
    }();
    std::unique_ptr<CountingView> view;

    explicit Window(QStringList arguments = {QStringLiteral("tavrin")})
    {
        monitor.start();
        WindowEnvironment env;
        env.modelContainer = store;
        env.libraryFolder = dir.filePath("data");
        env.arguments = std::move(arguments);
        env.settings = &settings;
        env.clock = &clock;
        env.activations = &router;
        env.notifications = &hub;
        view = std::make_unique<CountingView>(env);
    }
    // Stored as another device's messages arrive: through the store's owner, beside the window.
    void save(const std::vector<EmailMessage> &messages)
    {
        QVERIFY(
            view->store()->write([messages](MessageStore &stored) { return stored.saveMessages(messages); }).result());
    }
    // The cloud finished an import.
    void importEnded() { mirror.send({CloudMirrorEvent::Type::Import, clock.now(), std::nullopt, 0, std::nullopt}); }
    // Lets the window's work run to its end, the store's owner's and the library files' included.
    void settle()
    {
        if (!testsupport::waitUntilQuiet())
            QTest::qFail("The window's work did not end", __FILE__, __LINE__);
    }
};

std::optional<ImportStatus> restoring(int count)
{
    return ImportStatus {ImportStatus::RestoringFromiCloud {count}};
}
std::optional<ImportStatus> restored(int count)
{
    return ImportStatus {ImportStatus::RestoreSuccess {count}};
}

} // namespace

Q_DECLARE_METATYPE(std::optional<tavrin::ImportStatus>)

class TstCloudLibraries : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    void restore_data()
    {
        // Messages in the store: stored by the import that ends, else before the restore began.
        QTest::addColumn<int>("arriving");
        QTest::addColumn<bool>("importEnds"); // a cloud import ends
        QTest::addColumn<int>("waitedSeconds"); // on the continuous clock
        QTest::addColumn<bool>("stillRunning");
        QTest::addColumn<std::optional<ImportStatus>>("status");
        QTest::addColumn<bool>("sheetShown");
        QTest::addColumn<bool>("emptyAlert");
        QTest::newRow("import ends with messages") << 3 << true << 0 << false << restored(3) << true << false;
        QTest::newRow("import ends without messages")
            << 0 << true << 0 << false << std::optional<ImportStatus>() << false << true;
        QTest::newRow("time-out with messages") << 2 << false << 60 << false << restored(2) << true << false;
        QTest::newRow("time-out without messages")
            << 0 << false << 60 << false << std::optional<ImportStatus>() << false << true;
        QTest::newRow("still waiting after 59 s") << 2 << false << 59 << true << restoring(2) << true << false;
    }
    void restore()
    {
        QFETCH(int, arriving);
        QFETCH(bool, importEnds);
        QFETCH(int, waitedSeconds);
        QFETCH(bool, stillRunning);
        QFETCH(std::optional<ImportStatus>, status);
        QFETCH(bool, sheetShown);
        QFETCH(bool, emptyAlert);
        Window w;
        std::vector<EmailMessage> batch;
        for (int i = 0; i < arriving; ++i)
            batch.push_back(named("m" + std::to_string(i), i % 2 ? "L2" : "L1", i % 2 ? "Two" : "", 100 + i));
        if (arriving && !importEnds)
            w.save(batch);
        w.view->restoreFromICloud();
        QVERIFY(w.view->isRestoringFromiCloud() && w.view->sheets().showImportStatusSheet());
        QCOMPARE(w.view->sheets().importStatus(), restoring(0));
        w.settle();
        QCOMPARE(w.view->sheets().importStatus(), restoring(importEnds ? 0 : arriving));

        if (importEnds) {
            if (arriving)
                w.save(batch);
            w.importEnded();
        }
        if (waitedSeconds)
            w.clock.advance(std::chrono::seconds(waitedSeconds));
        w.settle();

        QCOMPARE(w.view->isRestoringFromiCloud(), stillRunning);
        QCOMPARE(w.view->sheets().importStatus(), status);
        QCOMPARE(w.view->sheets().showImportStatusSheet(), sheetShown);
        QCOMPARE(w.view->sheets().importErrorMessage(), emptyAlert ? std::optional(restoreEmpty) : std::nullopt);
        if (!stillRunning) {
            QVERIFY(!w.view->restoreObserverToken() && !w.view->restoreTimeoutTask());
            QCOMPARE(w.clock.pendingCount(), 0);
        }
        if (arriving && (importEnds || waitedSeconds >= 60)) {
            // One in-memory library per library id, named by its newest message (the id when
            // that name is empty), newest first; the manifest is not written.
            QCOMPARE(w.view->messageCount(), arriving);
            const auto &libraries = w.view->libraryState().libraries();
            QCOMPARE(libraries.size(), std::size_t(2));
            QVERIFY(libraries[0].importedAt > libraries[1].importedAt);
            const auto l1 = std::find_if(libraries.begin(), libraries.end(), [](auto &l) { return l.id == "L1"; });
            QVERIFY(l1 != libraries.end() && l1->displayName == "L1" && !l1->isCloudDerived && l1->fileName.empty());
            QVERIFY(!QFile::exists(w.dir.filePath("data/libraries.json")));
            QVERIFY(!w.view->store()
                         ->read([](MessageStore &stored) { return stored.loadSearchIndex(); })
                         .result()
                         ->isEmpty()); // the token table was rebuilt
            QTRY_VERIFY(!w.view->searchIndex().isEmpty());
        }
    }

    // Work that belongs to a restore and comes after it ended changes nothing: a second
    // notification, a finish, the time-out; a second call while running does nothing either.
    void lateWorkOfARestoreIsIgnored()
    {
        Window w;
        w.save({named("m1", "L1", "One", 100)});
        w.view->restoreFromICloud();
        w.view->restoreFromICloud(); // running: nothing
        QCOMPARE(w.clock.pendingCount(), 1);
        w.settle();
        QCOMPARE(w.view->sheets().importStatus(), restoring(1)); // what was there before the restore
        QCOMPARE(w.view->refreshes, 1);

        // Two imports end before their tasks run: the first ends the restore, the second is late.
        w.importEnded();
        w.importEnded();
        w.settle();
        QCOMPARE(w.view->sheets().importStatus(), restored(1));
        QCOMPARE(w.view->refreshes, 2);
        w.view->sheets().dismissImportStatus();
        w.importEnded();
        w.view->finishRestore(false);
        w.clock.advance(61s);
        w.settle();
        QVERIFY(!w.view->sheets().importStatus() && !w.view->sheets().showImportStatusSheet());
        QCOMPARE(w.view->sheets().importErrorMessage(), std::nullopt);
        QCOMPARE(w.view->refreshes, 2);

        // An empty restore's alert is not raised again by a late notification.
        Window empty;
        empty.view->restoreFromICloud();
        empty.clock.advance(60s);
        empty.settle();
        QCOMPARE(empty.view->sheets().importErrorMessage(), std::optional(restoreEmpty));
        empty.view->sheets().dismissImportError();
        empty.importEnded();
        empty.settle();
        QCOMPARE(empty.view->sheets().importErrorMessage(), std::nullopt);
    }

    void discoveryObserver()
    {
        Window w;
        w.save({named("m1", "L1", "One", 100), named("m2", "L2", "Two", 200)});
        w.view->libraryState().setLibraries({MBOXLibrary {"L2", "Two", "", {}, false}});
        w.settle();
        w.view->discoveries = 0;
        w.view->startObservingDiscoveredLibraries();
        w.view->startObservingDiscoveredLibraries(); // once
        w.importEnded();
        w.settle();
        QCOMPARE(w.view->discoveries, 1);
        QCOMPARE(w.view->discoveredCount(), 1);
        QCOMPARE(w.view->discoveredRemoteLibraries().front().id, std::string("L1")); // not the listed one

        w.view->windowDisappeared();
        QVERIFY(!w.view->discoveredObserverToken());
        w.importEnded();
        w.settle();
        QCOMPARE(w.view->discoveries, 1);

        Window screenshots({QStringLiteral("tavrin"), QStringLiteral("--screenshots")});
        screenshots.view->startObservingDiscoveredLibraries();
        QVERIFY(!screenshots.view->discoveredObserverToken());
    }

    void adoption_data()
    {
        QTest::addColumn<int>("available"); // discovered libraries before the adoption
        QTest::addColumn<bool>("sheetStaysOpen");
        QTest::newRow("one of two: the sheet stays with the other") << 2 << true;
        QTest::newRow("the last one: the sheet closes") << 1 << false;
    }
    void adoption()
    {
        QFETCH(int, available);
        QFETCH(bool, sheetStaysOpen);
        Window w;
        w.save({named("a1", "LA", "Archive", 300), named("a2", "LA", "Archive", 200)});
        if (available > 1)
            w.save({named("b1", "LB", "Other", 100)});
        w.view->discoverRemoteLibraries();
        w.view->sheets().showDiscoveredLibraries();
        w.settle();
        QCOMPARE(w.view->discoveredCount(), available);
        const DiscoveredLibrary archive = w.view->discoveredRemoteLibraries().front();
        QCOMPARE(archive.id, std::string("LA"));

        w.view->adoptLibrary(archive);
        w.view->adoptLibrary(archive); // already being adopted
        QCOMPARE(w.view->adoptingLibraryIDs(), QSet<QString> {"LA"});
        w.settle();
        QCOMPARE(w.view->adoptions, 1);
        QVERIFY(w.view->adoptingLibraryIDs().isEmpty());

        QCOMPARE(w.view->libraryState().libraryCount(), 1);
        const MBOXLibrary &adopted = w.view->libraryState().libraries().front();
        QVERIFY(adopted.isCloudDerived && adopted.fileName.empty() && adopted.displayName == "Archive");
        auto manifest = w.view->environment().libraryStore().loadLibraries();
        QVERIFY(manifest && manifest->size() == 1 && manifest->front() == adopted);
        QCOMPARE(w.view->messageCount(), 2);
        QCOMPARE(w.view->messages().front().id, std::string("a1")); // newest first
        QCOMPARE(w.view->sheets().currentToast(),
            std::optional(Toast {QStringLiteral(u"\"\u2068Archive\u2069\" added from iCloud"), ToastType::Success, 3}));
        QCOMPARE(w.view->discoveredCount(), available - 1);
        QCOMPARE(w.view->sheets().isShowingDiscoveredLibraries(), sheetStaysOpen);
        QCOMPARE(w.view->sheets().importErrorMessage(), std::nullopt);
    }

    // A manifest that cannot be written: toast and alert, and the library can be adopted again.
    void failedAdoptionCanBeRetried()
    {
        Window w;
        w.save({named("a1", "LA", "Archive", 300)});
        QVERIFY(QFile(w.dir.filePath("data")).open(QIODevice::WriteOnly)); // a file where the folder goes
        w.view->discoverRemoteLibraries();
        w.settle();
        QCOMPARE(w.view->discoveredCount(), 1);
        const DiscoveredLibrary archive = w.view->discoveredRemoteLibraries().front();
        w.view->adoptLibrary(archive);
        w.settle();
        QCOMPARE(w.view->sheets().currentToast(),
            std::optional(Toast {"Failed to add library from iCloud", ToastType::Error, 4}));
        QVERIFY(w.view->sheets().importErrorMessage() && !w.view->sheets().importErrorMessage()->isEmpty());
        QVERIFY(w.view->adoptingLibraryIDs().isEmpty() && w.view->libraryState().libraries().empty());

        QVERIFY(QFile::remove(w.dir.filePath("data")));
        w.view->sheets().dismissImportError();
        w.view->adoptLibrary(archive);
        w.settle();
        QCOMPARE(w.view->adoptions, 2);
        QCOMPARE(w.view->libraryState().libraryCount(), 1);
        QCOMPARE(w.view->sheets().importErrorMessage(), std::nullopt);
    }

    // Two devices over one sync folder: a library imported on A is offered on B, adopted there
    // with its messages; an empty device restores what A has.
    void throughTheFolderMirror()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice a(dir.filePath("a"), folder);
        QVERIFY(a.settle());
        EmailMessage withBody = named("a1", "LA", "Holidays", 300);
        withBody.plainBody = SharedString(std::string("See you at the station."));
        QVERIFY(a.messages().saveMessages({withBody, named("a2", "LA", "Holidays", 200)}));
        QVERIFY(a.settle());

        SyncDevice b(dir.filePath("b"), folder);
        FakeClock clock;
        SettingsStore settings(dir.filePath("b-window.conf"));
        auto makeEnv = [&](SyncDevice &device) {
            WindowEnvironment env;
            env.modelContainer = device.store;
            env.libraryFolder = device.root;
            env.arguments = {QStringLiteral("tavrin")};
            env.settings = &settings;
            env.clock = &clock;
            env.notifications = &device.hub;
            return env;
        };
        ContentView onB(makeEnv(b));
        onB.startObservingDiscoveredLibraries();
        QVERIFY(b.settle());
        QTRY_COMPARE(onB.discoveredCount(), 1);
        const DiscoveredLibrary offered = onB.discoveredRemoteLibraries().front();
        QCOMPARE(offered.id, std::string("LA"));
        QCOMPARE(offered.displayName, std::string("Holidays"));
        QCOMPARE(offered.messageCount, 2);

        onB.adoptLibrary(offered);
        QTRY_VERIFY(onB.adoptingLibraryIDs().isEmpty());
        QCOMPARE(onB.libraryState().libraryCount(), 1);
        QVERIFY(onB.libraryState().libraries().front().isCloudDerived);
        QCOMPARE(onB.messageCount(), 2);
        QCOMPARE(onB.messages().front(), withBody);
        QCOMPARE(onB.discoveredCount(), 0);

        // A device with nothing yet restores: its first import ends the restore.
        SyncDevice c(dir.filePath("c"), folder);
        ContentView onC(makeEnv(c));
        onC.restoreFromICloud();
        QVERIFY(c.settle());
        QTRY_VERIFY(!onC.isRestoringFromiCloud());
        QCOMPARE(onC.sheets().importStatus(), restored(2));
        QCOMPARE(onC.libraryState().libraryCount(), 1);
        QCOMPARE(onC.libraryState().libraries().front().displayName, std::string("Holidays"));
    }
};

QTEST_MAIN(TstCloudLibraries)
#include "tst_cloudlibraries.moc"
