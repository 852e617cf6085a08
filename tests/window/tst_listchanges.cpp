// Categories set while another change of the window's list is under way (an import, a rename, a
// delete, an adoption, a restore, the start-up load), at several moments: none is lost, and the
// window's list equals the store afterwards.
#include "WindowTestSupport.h"

#include "core/DiscoveredLibrary.h"
#include "platform/Translations.h"
#include "storage/LibraryStore.h"
#include "storage/MessageStore.h"
#include "storage/StoreOwner.h"
#include "window/ImportPipeline.h"
#include "window/LibraryManagement.h"
#include "window/StartupLoad.h"

#include <QDir>
#include <QFile>
#include <QFutureWatcher>

#include <map>
#include <set>
#include <tuple>

using namespace tavrin;
using namespace tavrin::testsupport;

namespace {

// What the window shows of a message and what the store holds of it, by id and library.
using Shown = std::map<std::pair<std::string, std::string>, std::tuple<std::string, std::optional<std::string>>>;

// Keys each shown row by message id and library id and pairs the library name with the category
// the view shows at that row; if two rows share a key, the later row wins.
Shown shownIn(const ContentView &view)
{
    Shown out;
    for (std::size_t i = 0; i < view.messages().size(); ++i) {
        const EmailMessage &m = view.messages()[i];
        out[{m.id, m.sourceLibraryID}] = {m.sourceLibraryName, view.categoryAt(i)};
    }
    return out;
}

// The stored messages of the libraries the window lists or shows messages of.
Shown storedIn(ModelContainer &store, const ContentView &view)
{
    // Collects the libraries the window lists plus those of any shown message, so a library that
    // is still shown while it is deleted or adopted is compared too. The ten "R1" messages stay
    // out of the comparison until that library is listed or its messages are shown.
    std::set<std::string> libraries;
    for (const MBOXLibrary &library : view.libraryState().libraries())
        libraries.insert(library.id);
    for (const EmailMessage &m : view.messages())
        libraries.insert(m.sourceLibraryID);
    Shown out;
    // Reads the whole store; a failed read ends the test run through qFatal instead of comparing
    // against an empty map.
    auto all = MessageStore(store).fetchAllMessages();
    if (!all)
        qFatal("cannot read the store: %s", all.error().message.c_str());
    for (const EmailMessage &m : *all)
        if (libraries.count(m.sourceLibraryID))
            out[{m.id, m.sourceLibraryID}] = {m.sourceLibraryName, m.category};
    return out;
}

// setOne cycles through these five by set % 5: the seventh category set (set 6) is finance.
const IntelligenceService::EmailCategory categories[] = {IntelligenceService::EmailCategory::work,
    IntelligenceService::EmailCategory::finance, IntelligenceService::EmailCategory::travel,
    IntelligenceService::EmailCategory::social, IntelligenceService::EmailCategory::shopping};

} // namespace

class TstListChanges : public QObject {
    Q_OBJECT

    // A window over a store file with two imported libraries, "first" (3,000 messages) and "second"
    // (20), and 10 messages that another device stored for a library this one has not added.
    struct Setup {
        // Declared before fixture and view, so it is destroyed after them and the store file
        // outlives the objects that use it.
        QTemporaryDir folder;
        std::unique_ptr<WindowFixture> fixture;
        std::unique_ptr<ContentView> view;
        std::string first, second;

        QString path(const QString &name) const { return folder.filePath(name); }
        void open()
        {
            // The old view is dropped before the fixture it was built on is replaced. On a second
            // call this reopens the same store path, so the start-up case reads what setup stored.
            view.reset();
            fixture
                = std::make_unique<WindowFixture>(QStringList {}, true, path(QStringLiteral("store/default.store")));
            fixture->environment.libraryFolder = path(QStringLiteral("data"));
            fixture->settings->setValue(QStringLiteral("spotlightIndexingEnabled"), false);
            view = std::make_unique<ContentView>(fixture->environment);
        }
    };

    // Waits up to 30 s for the import's future and requires that it raised no import error.
    static void import(ContentView &view, const QList<QUrl> &urls)
    {
        QFuture<void> done = view.importPipeline().importFiles(urls);
        QTRY_VERIFY_WITH_TIMEOUT(done.isFinished(), 30000);
        QCOMPARE(view.sheets().importErrorMessage(), std::nullopt);
    }

    std::unique_ptr<Setup> setup()
    {
        auto s = std::make_unique<Setup>();
        s->open();
        writeArchive(s->path(QStringLiteral("first.mbox")), 3000, QStringLiteral("first"));
        writeArchive(s->path(QStringLiteral("second.mbox")), 20, QStringLiteral("second"));
        writeArchive(s->path(QStringLiteral("third.mbox")), 30, QStringLiteral("third"));
        import(*s->view,
            {QUrl::fromLocalFile(s->path(QStringLiteral("first.mbox"))),
                QUrl::fromLocalFile(s->path(QStringLiteral("second.mbox")))});
        // Any library not named "first" is taken as the second; with the two imports above, that
        // is "second".
        for (const MBOXLibrary &library : s->view->libraryState().libraries())
            (library.displayName == "first" ? s->first : s->second) = library.id;
        // Ten messages of library "R1", dated 1,000,000 to 1,000,009, written straight to the
        // store so that only remote discovery finds their library.
        std::vector<EmailMessage> remote;
        for (int i = 0; i < 10; ++i)
            remote.push_back(message("remote-" + std::to_string(i), "R1", {"Inbox"}, at(1'000'000 + i)));
        for (EmailMessage &m : remote)
            m.sourceLibraryName = "Remote";
        if (!MessageStore(s->fixture->store()).saveMessages(remote))
            qFatal("cannot store");
        return s;
    }

private slots:
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    void categoriesSetMeanwhileStay_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("turns"); // turns of the event loop between two categories
        // Six operations times three turn counts give eighteen rows.
        for (const char *operation : {"import", "rename", "delete", "adoption", "restore", "start-up"})
            for (int turns : {0, 1, 3})
                QTest::newRow(qPrintable(QStringLiteral("%1, every %2 turns").arg(QLatin1String(operation)).arg(turns)))
                    << QString::fromLatin1(operation) << turns;
    }
    void categoriesSetMeanwhileStay()
    {
        QFETCH(QString, operation);
        QFETCH(int, turns);
        auto s = setup();
        ContentView *view = s->view.get();
        bool done = false;
        if (operation == QLatin1String("import")) {
            QFuture<void> imported
                = view->importPipeline().importFiles({QUrl::fromLocalFile(s->path(QStringLiteral("third.mbox")))});
            done = false;
            // The watcher is parented to the view, so it is deleted with it; done lives until the
            // test function returns.
            auto watcher = new QFutureWatcher<void>(view);
            connect(watcher, &QFutureWatcher<void>::finished, this, [&done] { done = true; });
            watcher->setFuture(imported);
        } else if (operation == QLatin1String("rename")) {
            connect(&view->libraryManagement(), &LibraryManagement::renameFinished, this, [&done] { done = true; });
            view->libraryManagement().beginRename(QString::fromStdString(s->first));
            view->libraryState().setRenameDraft(QStringLiteral("renamed"));
            view->commitRename();
        } else if (operation == QLatin1String("delete")) {
            connect(&view->libraryManagement(), &LibraryManagement::deleteFinished, this, [&done] { done = true; });
            view->libraryManagement().beginDelete(QString::fromStdString(s->second));
            view->confirmDeleteLibrary();
        } else if (operation == QLatin1String("adoption")) {
            view->discoverRemoteLibraries();
            // Exactly one library is expected here, the "R1" one written by setup.
            QTRY_COMPARE(view->discoveredRemoteLibraries().size(), std::size_t(1));
            view->adoptLibrary(view->discoveredRemoteLibraries().front());
            // Connected after adoptLibrary is called; done turns true once no adoption is pending.
            connect(view, &ContentView::adoptingLibraryIDsChanged, this,
                [&done, view] { done = view->adoptingLibraryIDs().isEmpty(); });
        } else if (operation == QLatin1String("restore")) {
            view->refreshAfterRestore();
            connect(view, &ContentView::messagesChanged, this, [&done] { done = true; });
        } else {
            // Start-up builds a fresh fixture and view over the same store file; view must be
            // re-read because the old one is gone.
            s->open();
            view = s->view.get();
            connect(view, &ContentView::isImportingChanged, this, [&done, view] { done = !view->isImporting(); });
            view->runStartupTask();
        }

        // A category on a message of the first library at each moment, as the categoriser sets it.
        std::size_t set = 0;
        // set counts only categories actually applied. When message first-N@test is not shown yet,
        // the lambda returns without counting, and the next round tries the same id again.
        auto setOne = [&] {
            const std::string id = "first-" + std::to_string(set) + "@test";
            if (!view->indexOfMessage(id))
                return; // not shown yet
            view->startupLoad().applyCategory(categories[set % std::size(categories)], id);
            ++set;
        };
        // At most 2,000 rounds. With turns 0, events run only after rounds 7, 15, 23 and so on, so
        // eight categories are set between two turns of the loop; with 1 or 3, events run after
        // every category.
        for (int round = 0; round < 2000 && !done; ++round) {
            setOne();
            for (int turn = 0; turn < turns; ++turn)
                QCoreApplication::processEvents();
            if (turns == 0 && round % 8 == 7)
                QCoreApplication::processEvents();
        }
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        // One more category after done, so a category set after the change is finished is checked
        // too.
        setOne(); // and one once the change is shown
        // Waits for the store's writes to finish before settling, so the comparison reads the
        // stored categories.
        view->store()->waitForDone(); // the categories are stored
        settle();
        // Without at least one category set, the equality below would prove nothing about
        // categories.
        QVERIFY(set > 0);
        // Equal maps mean no message is shown without being stored, none is stored without being
        // shown, and names and categories agree on both sides.
        QVERIFY(shownIn(*view) == storedIn(s->fixture->store(), *view));
    }
};

QTEST_MAIN(TstListChanges)
#include "tst_listchanges.moc"
