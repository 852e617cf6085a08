// The import, driven headless over a temporary library folder, a store file and a fake
// system-search index: the statuses it goes through, its failures, its outcome in the window
// state and the store; and the same through the main window as the file dialog drives it.
#include "WindowTestSupport.h"

#include "app/StaticQmlPlugins.h"
#include "core/FullTextSearchIndex.h"
#include "foundation/Log.h"
#include "platform/ActivationRouter.h"
#include "platform/Clock.h"
#include "platform/FakeSearchableIndex.h"
#include "platform/QmlViews.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"
#include "services/SpotlightIndexService.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "storage/StoreOwner.h"
#include "window/ContentView.h"
#include "window/ImportPipeline.h"
#include "window/LibraryFileQueue.h"
#include "window/Sidebar.h"
#include "window/SidebarModel.h"
#include "window/StartupLoad.h"
#include "window/WindowEnvironment.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace tavrin;
using tavrin::testsupport::writeArchive;
using namespace std::chrono_literals;

namespace {

// The import's statuses as short texts.
QString describe(const ImportStatus &status)
{
    if (const auto *s = std::get_if<ImportStatus::Importing>(&status.value)) {
        static const char *steps[] = {"preparing", "copying", "parsing", "saving", "index", "spotlight"};
        QString file = s->fileName.value_or(QStringLiteral("-"));
        // Stored names begin with a fresh UUID.
        if (file.size() > 37 && file.at(36) == QLatin1Char('-'))
            file = QStringLiteral("<uuid>") + file.mid(36);
        return QStringLiteral("%1 %2 %3/%4 L%5 M%6")
            .arg(QLatin1String(steps[int(s->step)]), file)
            .arg(s->completedFiles)
            .arg(s->totalFiles)
            .arg(s->librariesCount)
            .arg(s->messagesCount);
    }
    if (const auto *s = std::get_if<ImportStatus::Success>(&status.value))
        return QStringLiteral("success L%1 M%2").arg(s->librariesCount).arg(s->messagesCount);
    if (const auto *s = std::get_if<ImportStatus::Error>(&status.value))
        return QStringLiteral("error ") + s->text;
    return QStringLiteral("other");
}

// A window whose filtering shows the selected library's messages (or all of them), recording the
// statuses, toasts and categorisation starts.
class ImportingView : public ContentView {
public:
    explicit ImportingView(WindowEnvironment env)
        : ContentView(std::move(env))
    {
        connect(&sheets(), &WindowSheets::importStatusChanged, this, [this] {
            if (sheets().importStatus())
                statuses << describe(*sheets().importStatus());
        });
        connect(&sheets(), &WindowSheets::currentToastChanged, this, [this] {
            if (sheets().currentToast())
                toasts << QStringLiteral("%1 %2 %3")
                              .arg(int(sheets().currentToast()->type))
                              .arg(sheets().currentToast()->duration)
                              .arg(sheets().currentToast()->message);
        });
    }
    void startCategorizationIfNeeded() override { ++categorizationStarts; }

    QStringList statuses;
    QStringList toasts;
    int categorizationStarts = 0;
};

} // namespace

class TstImportPipeline : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_round = 0;
    // One window's surroundings: a library folder, a store file, settings, a system-search
    // index that answers at once, a fake clock.
    struct Setup {
        QString folder;
        std::shared_ptr<ModelContainer> store;
        std::unique_ptr<SettingsStore> settings;
        std::shared_ptr<FakeSearchableIndex> index = std::make_shared<FakeSearchableIndex>();
        std::unique_ptr<SpotlightIndexService> spotlight;
        FakeClock clock;
        ActivationRouter router;
        WindowEnvironment env;
    };
    std::unique_ptr<Setup> setup(bool spotlightOn)
    {
        auto s = std::make_unique<Setup>();
        const QString root = m_dir.filePath(QString::number(++m_round));
        QDir().mkpath(root);
        s->folder = root + QStringLiteral("/data");
        // A store on disk: the import writes it through a connection of its own.
        auto opened = ModelContainer::open(root + QStringLiteral("/store/default.store"));
        if (!opened)
            qFatal("no store");
        s->store = std::make_shared<ModelContainer>(std::move(*opened));
        s->settings = std::make_unique<SettingsStore>(root + QStringLiteral("/settings.conf"));
        s->settings->setValue(QStringLiteral("spotlightIndexingEnabled"), spotlightOn);
        s->spotlight = std::make_unique<SpotlightIndexService>(s->index, *s->settings);
        s->spotlight->setPauseDuration(0ms);
        s->env.modelContainer = s->store;
        s->env.libraryFolder = s->folder;
        s->env.arguments = {QStringLiteral("tavrin")};
        s->env.settings = s->settings.get();
        s->env.spotlight = s->spotlight.get();
        s->env.clock = &s->clock;
        s->env.activations = &s->router;
        return s;
    }
    QUrl archive(const QString &name, int count)
    {
        const QString folder = m_dir.filePath(QStringLiteral("picked%1").arg(m_round));
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        writeArchive(path, count, QFileInfo(name).baseName());
        return QUrl::fromLocalFile(path);
    }
    static void run(ImportingView &view, const QList<QUrl> &urls)
    {
        QFuture<void> done = view.importPipeline().importFiles(urls);
        QVERIFY(view.isImporting());
        QTRY_VERIFY_WITH_TIMEOUT(done.isFinished(), 20000);
        QVERIFY(!view.isImporting());
        QVERIFY(view.sheets().showImportStatusSheet()); // the sheet stays until confirmed
    }
    static std::vector<MBOXLibrary> manifest(const Setup &s)
    {
        auto loaded = LibraryStore(s.folder).loadLibraries();
        return loaded ? *loaded : std::vector<MBOXLibrary>();
    }
    static QStringList ids(const std::vector<MBOXLibrary> &libraries)
    {
        QStringList out;
        for (const MBOXLibrary &l : libraries)
            out << QString::fromStdString(l.id);
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Translations::install(*QCoreApplication::instance(), {});
    }

    void oneFileWithSystemSearch()
    {
        auto s = setup(true);
        ImportingView view(s->env);
        const QUrl picked = archive(QStringLiteral("Personal.mbox"), 5);
        view.handleImportSelection({picked});
        QCOMPARE(view.toasts, QStringList {"2 3 Starting import…"});
        QVERIFY(!view.isImporting()); // the import starts in a task of its own
        QTRY_VERIFY(view.isImporting());
        QTRY_VERIFY_WITH_TIMEOUT(!view.isImporting(), 20000);

        QCOMPARE(view.libraryState().libraries().size(), size_t(1));
        const MBOXLibrary library = view.libraryState().libraries().front();
        QCOMPARE(view.statuses,
            (QStringList {"preparing - 0/1 L0 M0", "copying Personal.mbox 0/1 L0 M0", "parsing Personal.mbox 0/1 L1 M0",
                "saving - 1/1 L1 M5", "index - 1/1 L1 M5", "spotlight - 1/1 L1 M5", "success L1 M5"}));
        QCOMPARE(view.toasts.last(), QStringLiteral("0 3 5 messages indexed in Spotlight"));
        QCOMPARE(library.displayName, std::string("Personal"));
        QCOMPARE(ids(manifest(*s)), ids(view.libraryState().libraries()));
        QVERIFY(view.sheets().showImportStatusSheet());
        QVERIFY(!view.sheets().importErrorMessage());

        // The messages: in the window newest first, in the store, in the token table, in the index.
        QCOMPARE(view.messages().size(), size_t(5));
        QCOMPARE(view.messages().front().id, std::string("Personal-4@test"));
        for (const EmailMessage &m : view.messages())
            QCOMPARE(m.sourceLibraryID, library.id);
        // System search read every body, while the window's messages (but the one selected and
        // shown) still read theirs from the store on first use: what an import indexes does not
        // stay in memory.
        const auto item = s->index->items().find("Personal-3@test");
        QVERIFY(item != s->index->items().end() && item->second.attributeSet.textContent);
        QVERIFY(item->second.attributeSet.textContent->view().starts_with("Hello zebraPersonal item3x."));
        for (const EmailMessage &m : view.messages())
            QVERIFY2(m.id == "Personal-4@test" || (m.plainBody && !m.plainBody->isLoaded()), m.id.c_str());
        MessageStore store(*s->store);
        QCOMPARE(*store.countMessages(), size_t(5));
        FullTextSearchIndex built;
        built.build(view.messages());
        QVERIFY(*store.loadSearchIndex() == built);
        QTRY_VERIFY(!view.searchIndex().isEmpty());
        QCOMPARE(view.searchIndex().match(FullTextSearchIndex::tokenize("ZEBRApersonal item3x")).size(), size_t(1));
        QCOMPARE(s->index->items().size(), size_t(5));

        // The selection: the new library, its newest message; categorisation started.
        QCOMPARE(view.sidebarSelection(), std::optional(SidebarSelection::library(QString::fromStdString(library.id))));
        QCOMPARE(view.selectedMessageID(), std::optional<QString>(QStringLiteral("Personal-4@test")));
        QCOMPARE(view.categorizationStarts, 1);

        // The start toast ended after its 3 seconds; the Spotlight toast replaced it.
        QVERIFY(view.sheets().currentToast());
        s->clock.advance(3s);
        QVERIFY(!view.sheets().currentToast());

        view.sheets().dismissImportStatus();
        QVERIFY(!view.sheets().showImportStatusSheet() && !view.sheets().importStatus());
    }

    void threeFilesWithoutSystemSearch()
    {
        auto s = setup(false);
        ImportingView view(s->env);
        // An older library is listed already.
        const QUrl first = archive(QStringLiteral("a.mbox"), 2);
        const QUrl second = archive(QStringLiteral("b.mbox"), 3);
        const QUrl third = archive(QStringLiteral("c.mbox"), 4);
        run(view, {first, second, third});
        QCOMPARE(view.statuses,
            (QStringList {"preparing - 0/3 L0 M0", "copying a.mbox 0/3 L0 M0", "copying b.mbox 1/3 L1 M0",
                "copying c.mbox 2/3 L2 M0", "parsing a.mbox 0/3 L3 M0", "parsing b.mbox 1/3 L3 M2",
                "parsing c.mbox 2/3 L3 M5", "saving - 3/3 L3 M9", "index - 3/3 L3 M9", "success L3 M9"}));
        QCOMPARE(view.toasts, QStringList {}); // no Spotlight toast
        QCOMPARE(s->index->calls().size(), size_t(0));

        // The last picked on top, now and after a reload; the first picked selected.
        QStringList names;
        for (const MBOXLibrary &l : view.libraryState().libraries())
            names << QString::fromStdString(l.displayName);
        QCOMPARE(names, (QStringList {"c", "b", "a"}));
        QCOMPARE(ids(manifest(*s)), ids(view.libraryState().libraries()));
        QCOMPARE(view.sidebarSelection(),
            std::optional(
                SidebarSelection::library(QString::fromStdString(view.libraryState().libraries().back().id))));
        QCOMPARE(view.selectedMessageID(), std::optional<QString>(QStringLiteral("a-1@test")));
        QCOMPARE(*MessageStore(*s->store).countMessages(), size_t(9));

        // A second import lists its library above all of these, also after a reload.
        view.statuses.clear();
        run(view, {archive(QStringLiteral("d.mbox"), 1)});
        QCOMPARE(view.libraryState().libraries().front().displayName, std::string("d"));
        QCOMPARE(ids(manifest(*s)), ids(view.libraryState().libraries()));
        // The sidebar showed a library: it stays; a message was selected: it stays.
        QCOMPARE(view.selectedMessageID(), std::optional<QString>(QStringLiteral("a-1@test")));
        QCOMPARE(view.sidebarSelection(),
            std::optional(
                SidebarSelection::library(QString::fromStdString(view.libraryState().libraries().back().id))));
    }

    void copyFailureOnTheSecondOfThree()
    {
        auto s = setup(true);
        ImportingView view(s->env);
        const QUrl first = archive(QStringLiteral("a.mbox"), 2);
        const QUrl missing = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("nowhere/missing.mbox")));
        const QUrl third = archive(QStringLiteral("c.mbox"), 2);
        run(view, {first, missing, third});
        QCOMPARE(view.statuses.size(), 4);
        QCOMPARE(view.statuses.at(2), QStringLiteral("copying missing.mbox 1/3 L1 M0"));
        QVERIFY2(view.statuses.last().startsWith(
                     QStringLiteral(u"error The file “\u2068missing.mbox\u2069” could not be copied")),
            qPrintable(view.statuses.last()));
        QCOMPARE(
            QStringLiteral("error ") + view.sheets().importErrorMessage().value_or(QString()), view.statuses.last());
        // The first file's library is in the manifest, not in the window; the third was not copied.
        QCOMPARE(manifest(*s).size(), size_t(1));
        QVERIFY(view.libraryState().libraries().empty() && view.messages().empty());
        QCOMPARE(QDir(s->folder + QStringLiteral("/Libraries")).entryList(QDir::Files).size(), 1);
        QCOMPARE(view.sidebarSelection(), std::optional(SidebarSelection::allLibraries()));
        QCOMPARE(view.categorizationStarts, 0);
    }

    void systemSearchFailure()
    {
        auto s = setup(true);
        s->index->failCall(FakeSearchableIndex::Operation::IndexItems, 1, Error {"The index is full."});
        ImportingView view(s->env);
        run(view, {archive(QStringLiteral("a.mbox"), 3)});
        // The import worked: the system search's trouble goes to the log, not to the user.
        QCOMPARE(view.statuses.mid(view.statuses.size() - 2), (QStringList {"spotlight - 1/1 L1 M3", "success L1 M3"}));
        QCOMPARE(view.sheets().importErrorMessage(), std::nullopt);
        QVERIFY(view.toasts.isEmpty() || !view.toasts.last().contains(QStringLiteral("Spotlight")));
        // Stored, merged and indexed in the window, selected as after any import.
        QCOMPARE(view.libraryState().libraries().size(), size_t(1));
        QCOMPARE(view.messages().size(), size_t(3));
        QCOMPARE(*MessageStore(*s->store).countMessages(), size_t(3));
        QTRY_VERIFY(!view.searchIndex().isEmpty());
        QCOMPARE(view.sidebarSelection(),
            std::optional(SidebarSelection::library(QString::fromStdString(view.libraryState().libraries()[0].id))));
        QVERIFY(view.selectedMessageID());
        QCOMPARE(view.categorizationStarts, 1);
    }

    void emptyArchiveAndReimport()
    {
        auto s = setup(false);
        ImportingView view(s->env);
        const QUrl empty = archive(QStringLiteral("empty.mbox"), 0);
        run(view, {empty});
        QCOMPARE(view.statuses.last(), QStringLiteral("success L1 M0"));
        QCOMPARE(view.libraryState().libraries().size(), size_t(1));
        QVERIFY(!view.selectedMessageID());

        // The same archive twice: a library each; every id once, tagged with the newer library.
        const QUrl twice = archive(QStringLiteral("twice.mbox"), 3);
        run(view, {twice});
        const std::string olderID = view.libraryState().libraries().front().id;
        run(view, {twice});
        QCOMPARE(view.libraryState().libraries().size(), size_t(3));
        const std::string newerID = view.libraryState().libraries().front().id;
        QVERIFY(newerID != olderID);
        QCOMPARE(view.messages().size(), size_t(3));
        for (const EmailMessage &m : view.messages())
            QCOMPARE(m.sourceLibraryID, newerID);
        QCOMPARE(*MessageStore(*s->store).countMessages(), size_t(3));
        QCOMPARE(view.statuses.last(), QStringLiteral("success L1 M3"));
    }

    // The picker offers every file; a picked file that is not an MBOX archive is read as the
    // reader reads any file (one message), and a warning names it once the import is done.
    void filesThatAreNotArchives_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("archive");
        QTest::newRow("archive") << QByteArray("From a@b Mon Jan  1 00:00:00 2024\nSubject: x\n\nbody\n") << true;
        QTest::newRow("archive after blank lines") << QByteArray("\r\n\nFrom a@b\nSubject: x\n\nbody\n") << true;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("a document") << QByteArray("%PDF-1.7\nFrom here on\n") << false;
        QTest::newRow("one mail without separator") << QByteArray("Subject: x\n\nbody\n") << false;
        QTest::newRow("indented separator") << QByteArray(" From a@b\nSubject: x\n") << false;
        QTest::newRow("lower case") << QByteArray("from a@b\nSubject: x\n") << false;
    }
    void filesThatAreNotArchives()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, archive);
        auto s = setup(false);
        ImportingView view(s->env);
        const QString folder = m_dir.filePath(QStringLiteral("picked%1").arg(m_round));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/Rechnung.pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QCOMPARE(ImportPipeline::looksLikeArchive(path), archive);
        run(view, {QUrl::fromLocalFile(path)});
        QVERIFY(view.statuses.last().startsWith(QStringLiteral("success L1")));
        const QString warning
            = QStringLiteral("%1 6 Not an MBOX archive, read as a single message: \u2068Rechnung.pdf\u2069")
                  .arg(int(ToastType::Warning));
        QCOMPARE(view.toasts.contains(warning), !archive);
    }

    void aFailedSaveIsReported()
    {
        // System search on: messages that were not stored must not reach it either.
        auto s = setup(true);
        QVERIFY(s->store->database().execute(
            "CREATE TRIGGER refuse BEFORE INSERT ON message BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        auto log = std::make_shared<log::CaptureSink>();
        auto previous = log::setSink(log);
        ImportingView view(s->env);
        run(view, {archive(QStringLiteral("a.mbox"), 2)});
        // Let anything queued after the import run (a late toast or status would show here).
        QTest::qWait(50);
        log::setSink(previous);
        // The import ends in the error status naming the failure, and nothing claims success.
        QVERIFY2(view.statuses.last().startsWith(QStringLiteral("error ")), qPrintable(view.statuses.last()));
        QVERIFY2(view.statuses.last().contains(QStringLiteral("disk full")), qPrintable(view.statuses.last()));
        QCOMPARE(view.sheets().importErrorMessage(), std::optional<QString>(view.statuses.last().mid(6)));
        for (const QString &status : view.statuses)
            QVERIFY2(!status.startsWith(QStringLiteral("success")) && !status.startsWith(QStringLiteral("spotlight")),
                qPrintable(status));
        QCOMPARE(view.toasts, QStringList {});
        QVERIFY(s->index->items().empty());
        QCOMPARE(s->index->callCount(FakeSearchableIndex::Operation::IndexItems), 0);
        // Nothing is shown that the next start would not find; no selection, no categorisation.
        QCOMPARE(*MessageStore(*s->store).countMessages(), size_t(0));
        QCOMPARE(view.messages().size(), size_t(0));
        QVERIFY(!view.selectedMessageID());
        QCOMPARE(view.categorizationStarts, 0);
        bool logged = false;
        for (const log::Record &r : log->records())
            logged = logged || (r.level == log::Level::Error && r.category == "ContentView");
        QVERIFY(logged);
        // The library's import stays unfinished, to be finished at the next start.
        const std::string id = view.libraryState().libraries().front().id;
        QCOMPARE(view.libraryState().unfinishedImports(), std::set<std::string> {id});
        LibraryFileQueue::shared().waitForDone();
        QCOMPARE(LibraryStore(s->folder).unfinishedImports().value(), std::set<std::string> {id});
    }

    // The store file removed while the window is open: the window says so (the error status and
    // the alert: what happened, and that Tavrin has to be started again) without being asked, the
    // store is not made again, and an import afterwards ends with that error, showing no count or
    // success for messages it could not store.
    void aLostStoreIsSaidAndNothingMoreIsStored()
    {
        auto s = setup(false);
        ImportingView view(s->env);
        run(view, {archive(QStringLiteral("a.mbox"), 2)});
        QCOMPARE(view.statuses.last(), QStringLiteral("success L1 M2"));
        view.sheets().dismissImportStatus();
        const QString path = s->store->path();
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));

        QTRY_VERIFY_WITH_TIMEOUT(view.sheets().importErrorMessage().has_value(), 10000);
        const QString said = *view.sheets().importErrorMessage();
        QVERIFY2(said.contains(QStringLiteral("was removed or replaced while Tavrin was running")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Quit Tavrin and start it again")), qPrintable(said));
        // Said once, in the alert, titled for the store: no card of an import that did not run.
        QVERIFY(view.sheets().isShowingImportError());
        QCOMPARE(view.sheets().importErrorTitle(), QStringLiteral("Message Store Unavailable"));
        QVERIFY(!view.sheets().showImportStatusSheet());

        view.sheets().dismissImportError();
        view.statuses.clear();
        run(view, {archive(QStringLiteral("b.mbox"), 3)});
        QVERIFY2(view.statuses.last().startsWith(QStringLiteral("error ")), qPrintable(view.statuses.last()));
        QVERIFY2(view.statuses.last().contains(QStringLiteral("start it again")), qPrintable(view.statuses.last()));
        // The import's card says it, titled for the store, and no alert beside it.
        QCOMPARE(view.sheets().importStatus()->title(), QStringLiteral("Message Store Unavailable"));
        QVERIFY(!view.sheets().isShowingImportError());
        for (const QString &status : view.statuses)
            QVERIFY2(!status.startsWith(QStringLiteral("success")) && !status.startsWith(QStringLiteral("saving")),
                qPrintable(status));
        QCOMPARE(view.messages().size(), size_t(2));
        QVERIFY(!QFileInfo::exists(path));
    }

    // An import cut short (the application ended while it stored): the next start finishes it
    // from the library's copy, the status card saying so and the library's row saying that it is
    // unfinished until then; every message is stored once. When what the cut-short import stored
    // and the new reading did not write again cannot be removed, the import ends with the error and
    // stays unfinished.
    void anImportCutShortIsFinishedAtTheNextStart_data()
    {
        QTest::addColumn<bool>("removalFails");
        QTest::newRow("finished") << false;
        QTest::newRow("leftovers cannot be removed") << true;
    }
    void anImportCutShortIsFinishedAtTheNextStart()
    {
        QFETCH(bool, removalFails);
        auto s = setup(false);
        // Three messages without an id of their own, which get a new one at every reading.
        const QUrl cut = archive(QStringLiteral("cut.mbox"), 40);
        {
            QFile file(cut.toLocalFile());
            QVERIFY(file.open(QIODevice::Append));
            for (int i = 0; i < 3; ++i)
                file.write(
                    QStringLiteral("From x@example.com Sat Mar 02 09:00:00 2024\nDate: Sat, 2 Mar 2024 09:00:%1 +0000\n"
                                   "From: x@example.com\nSubject: no id %1\n\nNo id here.\n\n")
                        .arg(i, 2, 10, QLatin1Char('0'))
                        .toUtf8());
        }
        std::string id;
        {
            ImportingView first(s->env);
            run(first, {cut});
            id = first.libraryState().libraries().front().id;
            QVERIFY(first.libraryState().unfinishedImports().empty());
            LibraryFileQueue::shared().waitForDone();
            QVERIFY(LibraryStore(s->folder).unfinishedImports().value().empty());
        }
        // What a process ended while storing leaves: the mark, and some of the messages stored.
        QVERIFY(LibraryStore(s->folder).markImports({id}, true));
        QVERIFY(s->store->database().execute("DELETE FROM message WHERE pk % 3 = 0"));
        QVERIFY(*MessageStore(*s->store).countMessages() < 43);
        if (removalFails)
            QVERIFY(s->store->database().execute(
                "CREATE TRIGGER keep BEFORE DELETE ON message BEGIN SELECT RAISE(ABORT, 'kept'); END"));

        ImportingView view(s->env);
        bool resuming = false, rowSaysSo = false;
        connect(&view.sheets(), &WindowSheets::importStatusChanged, this, [&] {
            const auto *importing = view.sheets().importStatus()
                ? std::get_if<ImportStatus::Importing>(&view.sheets().importStatus()->value)
                : nullptr;
            if (!importing || !importing->resuming)
                return;
            resuming = view.sheets().importStatus()->title() == QStringLiteral("Finishing an Interrupted Import…");
            view.sidebar().refresh();
            SidebarModel &rows = view.sidebar().model();
            const int titleRole = rows.roleNames().key("title");
            for (int row = 0; row < rows.rowCount(); ++row)
                rowSaysSo = rowSaysSo
                    || rows.data(rows.index(row), titleRole).toString()
                        == QStringLiteral(u"\u2068cut\u2069 (import not finished)");
        });
        view.runStartupTask();
        if (removalFails) {
            QTRY_VERIFY_WITH_TIMEOUT(!view.statuses.filter(QStringLiteral("error ")).isEmpty(), 20000);
            QTRY_VERIFY(!view.isImporting());
            QVERIFY(resuming);
            QCOMPARE(view.libraryState().unfinishedImports(), std::set<std::string> {id});
            LibraryFileQueue::shared().waitForDone();
            QCOMPARE(LibraryStore(s->folder).unfinishedImports().value(), std::set<std::string> {id});
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(view.statuses.contains(QStringLiteral("success L1 M43")), 20000);
        QTRY_VERIFY(!view.isImporting());
        QVERIFY(resuming);
        QVERIFY(rowSaysSo);
        QVERIFY(view.libraryState().unfinishedImports().empty());
        view.store()->waitForDone();
        QCOMPARE(*MessageStore(*s->store).countMessages(), size_t(43));
        QCOMPARE(view.messages().size(), size_t(43));
        LibraryFileQueue::shared().waitForDone();
        QVERIFY(LibraryStore(s->folder).unfinishedImports().value().empty());
    }

    // A store that is new while the library folder lists libraries is a lost store: at the start
    // every listed library is read again from its kept copy, the status card saying so, and the
    // system search holds the messages that are back and no other. Messages that sync brought
    // back first are not stored twice.
    void aLostStoreIsFilledAgainFromTheKeptCopies_data()
    {
        QTest::addColumn<bool>("someBroughtBackFirst");
        QTest::newRow("empty store") << false;
        QTest::newRow("sync brought some back first") << true;
    }
    void aLostStoreIsFilledAgainFromTheKeptCopies()
    {
        QFETCH(bool, someBroughtBackFirst);
        auto s = setup(true);
        std::vector<EmailMessage> some;
        {
            ImportingView first(s->env);
            run(first, {archive(QStringLiteral("a.mbox"), 30), archive(QStringLiteral("b.mbox"), 20)});
            QCOMPARE(first.statuses.last(), QStringLiteral("success L2 M50"));
            some.assign(first.messages().begin(), first.messages().begin() + 7);
            for (EmailMessage &m : some)
                m.subject = "as sync brought it";
            first.store()->waitForDone();
        }
        LibraryFileQueue::shared().waitForDone();
        // An item of a message that will not come back (its store went).
        QFuture<Result<void>> indexed = s->spotlight->indexMessages({testsupport::message("gone@test", "L-GONE")});
        QTRY_VERIFY(indexed.isFinished());
        QVERIFY(indexed.result());
        QCOMPARE(s->index->items().size(), size_t(51));

        // The store is gone; the next start makes a new one.
        auto fresh = ModelContainer::open(m_dir.filePath(QStringLiteral("%1/store2/default.store").arg(m_round)));
        QVERIFY(fresh);
        s->store = std::make_shared<ModelContainer>(std::move(*fresh));
        if (someBroughtBackFirst)
            QVERIFY(MessageStore(*s->store).saveMessages(some));
        s->env.modelContainer = s->store;
        s->env.storeOwner.reset();
        s->env.storeIsNew = true;

        ImportingView view(s->env);
        bool saidSo = false;
        connect(&view.sheets(), &WindowSheets::importStatusChanged, this, [&] {
            if (view.sheets().importStatus()
                && std::holds_alternative<ImportStatus::Importing>(view.sheets().importStatus()->value))
                saidSo = saidSo
                    || view.sheets().importStatus()->title()
                        == QStringLiteral("Reading Libraries Again from Their Kept Copies…");
        });
        view.runStartupTask();
        QTRY_VERIFY_WITH_TIMEOUT(view.statuses.contains(QStringLiteral("success L2 M50")), 20000);
        QTRY_VERIFY(!view.isImporting());
        QVERIFY(saidSo);
        QVERIFY(!view.sheets().importErrorMessage());
        view.store()->waitForDone();
        QCOMPARE(*MessageStore(*s->store).countMessages(), size_t(50));
        auto twice = s->store->database().prepare("SELECT count(*) - count(DISTINCT id) FROM message");
        QVERIFY(twice && *twice->step() == sql::Statement::Step::Row);
        QCOMPARE(twice->columnInt64(0), std::int64_t(0));
        QCOMPARE(view.messages().size(), size_t(50));
        for (const EmailMessage &m : view.messages())
            QVERIFY(m.subject != "as sync brought it"); // read again from the kept copy
        QTRY_COMPARE(s->index->items().size(), size_t(50));
        QVERIFY(!s->index->items().count("gone@test"));
        LibraryFileQueue::shared().waitForDone();
        QVERIFY(LibraryStore(s->folder).unfinishedImports().value().empty());
    }

    // An import cut short whose kept copy is then gone cannot be finished: the messages it stored
    // stay, and the card says which library and which copy, never a success.
    void anImportWhoseKeptCopyIsGoneKeepsWhatItStored()
    {
        auto s = setup(false);
        std::string id;
        QString copy;
        {
            ImportingView first(s->env);
            run(first, {archive(QStringLiteral("cut.mbox"), 40)});
            id = first.libraryState().libraries().front().id;
            copy = s->folder + QStringLiteral("/Libraries/")
                + QString::fromStdString(first.libraryState().libraries().front().fileName);
            first.store()->waitForDone();
        }
        LibraryFileQueue::shared().waitForDone();
        // Cut short while storing, then the kept copy removed.
        QVERIFY(LibraryStore(s->folder).markImports({id}, true));
        QVERIFY(s->store->database().execute("DELETE FROM message WHERE pk % 3 = 0"));
        const std::size_t stored = *MessageStore(*s->store).countMessages();
        QVERIFY(stored > 20 && stored < 40);
        QVERIFY(QFile::remove(copy));

        ImportingView view(s->env);
        view.runStartupTask();
        QTRY_VERIFY_WITH_TIMEOUT(!view.statuses.filter(QStringLiteral("error ")).isEmpty(), 20000);
        QTRY_VERIFY(!view.isImporting());
        for (const QString &status : view.statuses)
            QVERIFY2(!status.startsWith(QStringLiteral("success")), qPrintable(status));
        const QString error = view.statuses.filter(QStringLiteral("error ")).last();
        QVERIFY2(error.contains(QStringLiteral("cut")) && error.contains(copy)
                && error.contains(QStringLiteral("kept copy")),
            qPrintable(error));
        QVERIFY(view.sheets().showImportStatusSheet());
        QVERIFY(!view.sheets().isShowingImportError()); // said on the card alone
        view.store()->waitForDone();
        QCOMPARE(*MessageStore(*s->store).countMessages(), stored);
        QCOMPARE(view.messages().size(), stored);
        LibraryFileQueue::shared().waitForDone();
        QVERIFY(LibraryStore(s->folder).unfinishedImports().value().empty());
    }

    // Quitting stops an import before its next batch, without a status of success or error; the
    // import stays unfinished and the next start finishes it.
    void anImportStoppedByQuittingIsFinishedAtTheNextStart()
    {
        auto s = setup(false);
        const QUrl picked = archive(QStringLiteral("quit.mbox"), 30);
        std::string id;
        {
            ImportingView first(s->env);
            QFuture<void> done = first.importPipeline().importFiles({picked});
            first.store()->stopLongWork(); // before the archive is read: the copy is still queued
            QTRY_VERIFY_WITH_TIMEOUT(done.isFinished(), 20000);
            for (const QString &status : first.statuses)
                QVERIFY2(!status.startsWith(QStringLiteral("success")) && !status.startsWith(QStringLiteral("error")),
                    qPrintable(status));
            id = first.libraryState().libraries().front().id;
            QCOMPARE(first.libraryState().unfinishedImports(), std::set<std::string> {id});
            first.store()->waitForDone();
        }
        QCOMPARE(*MessageStore(*s->store).countMessages(), size_t(0));
        LibraryFileQueue::shared().waitForDone();
        QCOMPARE(LibraryStore(s->folder).unfinishedImports().value(), std::set<std::string> {id});

        ImportingView view(s->env);
        view.runStartupTask();
        QTRY_VERIFY_WITH_TIMEOUT(view.statuses.contains(QStringLiteral("success L1 M30")), 20000);
        QTRY_VERIFY(!view.isImporting());
        view.store()->waitForDone();
        QCOMPARE(*MessageStore(*s->store).countMessages(), size_t(30));
        LibraryFileQueue::shared().waitForDone();
        QVERIFY(LibraryStore(s->folder).unfinishedImports().value().empty());
    }

    // A copy cut short (the application ended while it copied the picked file) leaves no partial
    // copy: the next start makes it again from the picked file and imports it, or, when that file
    // is gone, says so on the status card and in the alert. Nothing of it stays noted.
    void aCopyCutShortIsMadeAgainAtTheNextStart_data()
    {
        QTest::addColumn<bool>("pickedFileThere");
        QTest::newRow("picked file there") << true;
        QTest::newRow("picked file gone") << false;
    }
    void aCopyCutShortIsMadeAgainAtTheNextStart()
    {
        QFETCH(bool, pickedFileThere);
        auto s = setup(false);
        const QUrl picked = archive(QStringLiteral("copied.mbox"), 12);
        const LibraryStore files(s->folder);
        // What a process ended while copying leaves: the copy noted, and part of it.
        LibraryStore::Change change;
        change.kind = LibraryStore::Change::Kind::Copy;
        change.library
            = MBOXLibrary {"CUT-COPY", "copied", LibraryStore::storedFileName("copied.mbox"), date::now(), false};
        change.source = QFile::encodeName(picked.toLocalFile()).toStdString();
        QVERIFY(files.noteChange(change));
        QFile partial(s->folder + QStringLiteral("/Libraries/")
            + QString::fromStdString(LibraryStore::temporaryCopyName(change.library.fileName)));
        QVERIFY(partial.open(QIODevice::WriteOnly));
        partial.write("From a@example.com Mon Mar 04 09:00:00 2024\nSubject: part");
        partial.close();
        if (!pickedFileThere)
            QVERIFY(QFile::remove(picked.toLocalFile()));

        ImportingView view(s->env);
        view.runStartupTask();
        if (pickedFileThere) {
            QTRY_VERIFY_WITH_TIMEOUT(view.statuses.contains(QStringLiteral("success L1 M12")), 20000);
            QTRY_VERIFY(!view.isImporting());
            QCOMPARE(ids(view.libraryState().libraries()), QStringList {QStringLiteral("CUT-COPY")});
            QCOMPARE(ids(manifest(*s)), QStringList {QStringLiteral("CUT-COPY")});
            view.store()->waitForDone();
            QCOMPARE(*MessageStore(*s->store).countMessages(), size_t(12));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!view.statuses.filter(QStringLiteral("error ")).isEmpty(), 20000);
            const QString error = view.statuses.filter(QStringLiteral("error ")).last();
            QVERIFY2(
                error.contains(picked.toLocalFile()) && error.contains(QStringLiteral("copied")), qPrintable(error));
            QCOMPARE(view.sheets().importErrorMessage(), std::optional<QString>(error.mid(6)));
            QVERIFY(view.libraryState().libraries().empty());
            QVERIFY(manifest(*s).empty());
        }
        const QStringList left = QDir(s->folder + QStringLiteral("/Libraries")).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(
            left, pickedFileThere ? QStringList {QString::fromStdString(change.library.fileName)} : QStringList {});
        LibraryFileQueue::shared().waitForDone();
        QVERIFY(files.unfinishedChanges().value().empty());
        QVERIFY(files.unfinishedImports().value().empty());
    }

    // The token table follows the stored messages across imports: a message imported again with
    // other words, an id twice in one archive (the later copy stands for it), and an archive
    // larger than one stored batch.
    void storedTokensFollowTheMessages()
    {
        auto s = setup(false);
        ImportingView view(s->env);
        auto write = [&](const QString &name, const QList<QPair<QString, QString>> &messages, int padding) {
            const QString path = m_dir.filePath(QStringLiteral("picked%1/").arg(m_round) + name);
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return QUrl();
            int n = 0;
            for (const auto &[id, words] : messages) {
                file.write(QStringLiteral("From a@example.com Mon Mar 04 09:00:00 2024\n"
                                          "Message-ID: <%1@test>\nDate: Mon, 4 Mar 2024 09:%2:00 +0000\n"
                                          "From: a@example.com\nSubject: s\n\n%3\n")
                               .arg(id)
                               .arg(n++ % 60, 2, 10, QLatin1Char('0'))
                               .arg(words)
                               .toUtf8());
                file.write(QByteArray(padding, 'x') + "\n\n");
            }
            return QUrl::fromLocalFile(path);
        };
        run(view, {write(QStringLiteral("first.mbox"), {{"a", "alpha common"}, {"b", "bravo common"}}, 0)});
        // About 40 MB: more than one stored batch, with "a" early and late.
        QList<QPair<QString, QString>> second {{"a", "again early"}};
        for (int i = 0; i < 40; ++i)
            second.append(qMakePair(QStringLiteral("big%1").arg(i), QStringLiteral("filler")));
        second.append(qMakePair(QStringLiteral("a"), QStringLiteral("again late")));
        run(view, {write(QStringLiteral("second.mbox"), second, 1 << 20)});
        QCOMPARE(view.statuses.last(), QStringLiteral("success L1 M42"));
        QCOMPARE(view.messages().size(), size_t(42));
        QCOMPARE(*MessageStore(*s->store).countMessages(), size_t(42));
        // The messages of the import hold no bodies (nothing read them back either): they read
        // them from the store on first use.
        const std::string secondLibrary = view.libraryState().libraries().front().id;
        for (const EmailMessage &m : view.messages()) {
            if (m.sourceLibraryID == secondLibrary)
                QVERIFY2(m.plainBody && !m.plainBody->isLoaded(), m.id.c_str());
        }
        const auto again = std::find_if(
            view.messages().begin(), view.messages().end(), [](const EmailMessage &m) { return m.id == "a@test"; });
        QVERIFY(again != view.messages().end());
        QVERIFY(again->plainBody->view().starts_with("again late\nxxx"));

        // The stored token table and the window's index both hold the pairs of the listed messages.
        FullTextSearchIndex expected;
        expected.build(view.messages());
        QVERIFY(view.searchIndex() == expected);
        auto stored = MessageStore(*s->store).loadSearchIndex();
        QVERIFY(stored);
        QVERIFY(*stored == expected);
        QCOMPARE(stored->messageIDs("alpha"), std::vector<std::string> {});
        QCOMPARE(stored->messageIDs("early"), std::vector<std::string> {});
        QCOMPARE(stored->messageIDs("late"), std::vector<std::string> {"a@test"});
        QCOMPARE(stored->messageIDs("bravo"), std::vector<std::string> {"b@test"});
    }

    void mergeMessages_data()
    {
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QStringList>("incoming");
        QTest::addColumn<QStringList>("merged");
        // "id@day:library"; a day of 0 means undated.
        QTest::newRow("new ones join, newest first")
            << QStringList {"a@3:x", "b@1:x"} << QStringList {"c@2:y"} << QStringList {"a@3:x", "c@2:y", "b@1:x"};
        QTest::newRow("a new one replaces a listed one")
            << QStringList {"a@3:x", "b@1:x"} << QStringList {"b@1:y"} << QStringList {"a@3:x", "b@1:y"};
        QTest::newRow("the later of two listed stays, even for an empty batch")
            << QStringList {"a@3:x", "a@2:y", "b@1:x"} << QStringList {} << QStringList {"a@2:y", "b@1:x"};
        QTest::newRow("the later of two new wins")
            << QStringList {} << QStringList {"a@1:x", "a@5:y"} << QStringList {"a@5:y"};
        QTest::newRow("undated last") << QStringList {"u@0:x", "a@1:x"} << QStringList {"b@2:y", "v@0:y"}
                                      << QStringList {"b@2:y", "a@1:x", "u@0:x", "v@0:y"};
    }
    void mergeMessages()
    {
        QFETCH(QStringList, current);
        QFETCH(QStringList, incoming);
        QFETCH(QStringList, merged);
        const auto make = [](const QStringList &list) {
            std::vector<EmailMessage> out;
            for (const QString &entry : list) {
                EmailMessage m;
                m.id = entry.section(QLatin1Char('@'), 0, 0).toStdString();
                const int day = entry.section(QLatin1Char('@'), 1).section(QLatin1Char(':'), 0, 0).toInt();
                if (day > 0)
                    m.date = Date(std::chrono::sys_days(std::chrono::year(2024) / 1 / day));
                m.sourceLibraryID = entry.section(QLatin1Char(':'), 1).toStdString();
                out.push_back(m);
            }
            return out;
        };
        QStringList actual;
        for (const EmailMessage &m : MessageEdits::merged(make(current), make(incoming))) {
            const int day = m.date
                ? int(unsigned(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(*m.date)).day()))
                : 0;
            actual << QStringLiteral("%1@%2:%3")
                          .arg(QString::fromStdString(m.id))
                          .arg(day)
                          .arg(QString::fromStdString(m.sourceLibraryID));
        }
        QCOMPARE(actual, merged);
    }

    void contentTypes()
    {
        // The MBOX type covers the extension; an unknown type leaves the extension on its own.
        const QStringList known = ImportPipeline::importContentTypes();
        QCOMPARE(known.size(), 2);
        QVERIFY2(known.first().contains(QStringLiteral("*.mbox")), qPrintable(known.first()));
        QCOMPARE(known.last(), QStringLiteral("All files (*)"));
        QCOMPARE(ImportPipeline::importContentTypes(QStringLiteral("application/x-no-such-type")),
            (QStringList {"MBOX files (*.mbox)", "All files (*)"}));
        QCOMPARE(ContentView::importContentTypes(), known);
    }

    void libraryFileJobsRunOneAtATimeInOrder()
    {
        LibraryFileQueue queue;
        std::atomic<int> running {0}, most {0};
        QList<int> order;
        QList<QFuture<bool>> futures;
        QThread *gui = QThread::currentThread();
        for (int i = 0; i < 12; ++i) {
            futures << queue.enqueue([&, i] {
                const int now = ++running;
                most = std::max(most.load(), now);
                QThread::msleep(2);
                order << i; // only one job at a time writes
                --running;
                return QThread::currentThread() != gui;
            });
        }
        queue.waitForDone();
        QCOMPARE(most.load(), 1);
        QCOMPARE(order, (QList<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        for (auto &f : futures)
            QVERIFY(f.result());
    }

    void throughTheMainWindow()
    {
        auto s = setup(false);
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("xdg")).toUtf8());
        WindowEnvironment::install(s->env);
        ViewEngine engine;
        QStringList warnings;
        connect(&engine, &QQmlApplicationEngine::warnings, this, [&](const QList<QQmlError> &list) {
            for (const auto &e : list)
                warnings << e.toString();
        });
        engine.load(qmlView(QStringLiteral("Tavrin.Window"), QStringLiteral("MainWindow")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        auto *view = window->property("view").value<ContentView *>();
        QVERIFY(view);
        const auto shown = [&](const char *name) {
            auto *o = window->findChild<QObject *>(QLatin1String(name));
            return o && o->property("visible").toBool();
        };
        // The start-up load of the empty store ends with the welcome screen.
        QTRY_VERIFY(shown("welcome.root"));
        QVERIFY(window->findChild<QObject *>(QStringLiteral("welcome.importButton")));

        // As the file dialog hands over its picked files.
        const QUrl picked = archive(QStringLiteral("Archive.mbox"), 40);
        QVERIFY(QMetaObject::invokeMethod(view, "handleImportSelection", Q_ARG(QList<QUrl>, QList<QUrl> {picked})));
        QTRY_VERIFY(shown("toast"));
        QCOMPARE(window->findChild<QObject *>(QStringLiteral("toast.message"))->property("text").toString(),
            QStringLiteral("Starting import…"));
        QTRY_VERIFY_WITH_TIMEOUT(
            view->sheets().importStatus() && view->sheets().importStatus()->isFinished() && !view->isImporting(),
            20000);

        // The status card in the sheet: success, with OK.
        QObject *sheet = window->findChild<QObject *>(QStringLiteral("sheet.importStatus"));
        QTRY_VERIFY(sheet->property("opened").toBool());
        QCOMPARE(sheet->findChild<QObject *>(QStringLiteral("importStatus.title"))->property("text").toString(),
            QStringLiteral("Import Successful"));
        QCOMPARE(sheet->findChild<QObject *>(QStringLiteral("importStatus.message"))->property("text").toString(),
            QStringLiteral(u"Imported 40 message(s) from \u20681 library(ies)\u2069"));
        QObject *ok = sheet->findChild<QObject *>(QStringLiteral("importStatus.ok"));
        QVERIFY(ok->property("visible").toBool());

        // The library and its messages are in the window; the list replaced the welcome screen;
        // the stored tokens and the in-memory index both find a message by a word of its body.
        QCOMPARE(view->libraryState().libraryCount(), 1);
        QCOMPARE(view->messageCount(), 40);
        QVERIFY(!shown("welcome.root"));
        const auto query = FullTextSearchIndex::tokenize("zebraarchive item17x");
        QTRY_VERIFY(!view->searchIndex().isEmpty());
        const auto found = view->searchIndex().match(query);
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(view->searchIndex().messageID(found.front()), std::string("Archive-17@test"));
        QCOMPARE(MessageStore(*s->store).loadSearchIndex()->match(query).size(), size_t(1));

        // The sidebar lists the new library and shows it; a message is selected; a search
        // typed into the list narrows it through the index.
        SidebarModel *sidebar = view->sidebarModel();
        bool listed = false;
        for (int row = 0; row < sidebar->rowCount(); ++row)
            listed = listed
                || sidebar->index(row).data(SidebarModel::TitleRole).toString()
                    == QStringLiteral(u"\u2068Archive\u2069");
        QVERIFY(listed);
        QCOMPARE(view->sidebarSelection()->kind(), SidebarSelection::Library);
        QTRY_VERIFY(view->hasSelectedMessage());
        view->setSearchText(QStringLiteral("zebraarchive item17x"));
        QTRY_COMPARE(view->filteredMessageCount(), 1);
        QCOMPARE(view->filteredMessage(0).id, std::string("Archive-17@test"));

        // OK has the focus: Return presses it, which closes the sheet and clears the status.
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY(ok->property("activeFocus").toBool());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(!sheet->property("opened").toBool());
        QVERIFY(!view->sheets().hasImportStatus());
        QCOMPARE(warnings, QStringList());
        WindowEnvironment::install(WindowEnvironment::standard());
    }
};

QTEST_MAIN(TstImportPipeline)
#include "tst_importpipeline.moc"
