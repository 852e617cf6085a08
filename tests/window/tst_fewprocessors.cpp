// The start-up load, an import and a sync on a machine with one or two processors: with the global
// thread pool limited to one thread, to two, and to many, each ends, with the same result. The
// threads made while a row runs are also held to that many processors.
#include "WindowTestSupport.h"

#include "common/SyncDevice.h"
#include "core/FullTextSearchIndex.h"
#include "platform/FakeSearchableIndex.h"
#include "platform/Translations.h"
#include "services/SpotlightIndexService.h"
#include "storage/LibraryStore.h"
#include "storage/MessageStore.h"
#include "window/ImportPipeline.h"

#include <QDir>
#include <QFile>
#include <QThreadPool>

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>

using namespace tavrin;
using namespace tavrin::testsupport;
using namespace std::chrono_literals;

namespace {

// The global pool, and the processors of the threads made from now on (they take the window's
// thread's), limited to `threads` while it lives.
class FewProcessors {
public:
    // Saves the pool's maximum thread count for restoring, then applies the limit. On Linux, it
    // keeps the first threads CPUs the process may use; for example, allowed {0,2,3,5} with
    // threads 2 gives {0,2}. With fewer allowed CPUs than threads, all of them are kept.
    explicit FewProcessors(int threads)
        : m_poolThreads(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
#ifdef __linux__
        if (sched_getaffinity(0, sizeof m_processors, &m_processors) == 0) {
            cpu_set_t fewer;
            CPU_ZERO(&fewer);
            for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < threads; ++cpu)
                if (CPU_ISSET(cpu, &m_processors)) {
                    CPU_SET(cpu, &fewer);
                    ++taken;
                }
            // Applies to the calling thread (pid 0). The flag records success, so the destructor
            // restores only an affinity that was actually changed.
            m_limited = sched_setaffinity(0, sizeof fewer, &fewer) == 0;
        }
#endif
    }
    // Restores the saved affinity, then the pool's saved thread count.
    ~FewProcessors()
    {
#ifdef __linux__
        if (m_limited)
            (void)sched_setaffinity(0, sizeof m_processors, &m_processors);
#endif
        QThreadPool::globalInstance()->setMaxThreadCount(m_poolThreads);
    }

private:
    int m_poolThreads;
#ifdef __linux__
    cpu_set_t m_processors {};
    bool m_limited = false;
#endif
};

// `count` messages of three libraries, one an hour, each with words of its own in its body.
std::vector<EmailMessage> manyMessages(int count)
{
    // Library ids cycle L0, L1, L2 by i % 3. Dates rise by an hour per index, so a higher index is
    // newer. The body token "item<i>x" is unique, because the x ends the number.
    std::vector<EmailMessage> out;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        EmailMessage m = message(
            "m" + n + "@test", "L" + std::to_string(i % 3), {"Inbox"}, at(1'700'000'000 + 3600 * i), "Subject " + n);
        m.plainBody = SharedString("Body of item" + n + "x about zebra.");
        out.push_back(std::move(m));
    }
    return out;
}

// Converts each message's ID to a QString, keeping the list order.
QStringList idsOf(const std::vector<EmailMessage> &messages)
{
    QStringList out;
    for (const EmailMessage &m : messages)
        out << QString::fromStdString(m.id);
    return out;
}

// Three rows: one, two and eight threads.
void threadRows()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one processor") << 1;
    QTest::newRow("two processors") << 2;
    QTest::newRow("many processors") << 8;
}

} // namespace

class TstFewProcessors : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    void startupLoad_data() { threadRows(); }
    void startupLoad()
    {
        QFETCH(int, threads);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("default.store"));
        const std::vector<EmailMessage> messages = manyMessages(3000);
        {
            auto store = ModelContainer::open(path);
            QVERIFY(store);
            QVERIFY(MessageStore(*store).saveMessages(messages));
            QVERIFY(MessageStore(*store).rebuildSearchIndex(messages));
        }
        FewProcessors few(threads);
        WindowFixture fixture({}, true, path);
        LibraryStore libraries(fixture.environment.libraryFolder);
        QVERIFY(libraries.ensureDirectories());
        QVERIFY(
            libraries.saveLibraries({library("L0", "Zero", 10), library("L1", "One", 20), library("L2", "Two", 30)}));
        ContentView view(fixture.environment);
        view.runStartupTask();
        QTRY_VERIFY_WITH_TIMEOUT(!view.isImporting(), 30000);

        QCOMPARE(view.sheets().importErrorMessage(), std::nullopt);
        QStringList expected = idsOf(messages);
        // Higher indices are newer, so the view's newest-first order is the reverse of creation
        // order.
        std::reverse(expected.begin(), expected.end()); // newest first
        QCOMPARE(idsOf(view.messages()), expected);
        FullTextSearchIndex built;
        built.build(messages);
        // The view's loaded search index must equal one built directly from the same messages.
        QVERIFY(view.searchIndex() == built);
        view.setSearchText(QStringLiteral("item1234x"));
        settle();
        // "item1234x" occurs only in the body of message 1234.
        QTRY_COMPARE(filteredIDs(view), QStringLiteral("m1234@test"));
    }

    void import_data() { threadRows(); }
    void import()
    {
        QFETCH(int, threads);
        QTemporaryDir folder;
        const QString picked = folder.filePath(QStringLiteral("Archive.mbox"));
        writeArchive(picked, 2000, QStringLiteral("Archive"));
        FewProcessors few(threads);
        WindowFixture fixture({}, true, folder.filePath(QStringLiteral("store/default.store")));
        auto index = std::make_shared<FakeSearchableIndex>();
        SpotlightIndexService spotlight(index, *fixture.settings);
        // With no pause, indexing follows the import without delay.
        spotlight.setPauseDuration(0ms);
        fixture.environment.spotlight = &spotlight;
        ContentView view(fixture.environment);
        QFuture<void> done = view.importPipeline().importFiles({QUrl::fromLocalFile(picked)});
        QTRY_VERIFY_WITH_TIMEOUT(done.isFinished(), 60000);

        QCOMPARE(view.sheets().importErrorMessage(), std::nullopt);
        QCOMPARE(view.messages().size(), std::size_t(2000));
        // The newest message, the last in the archive, comes first.
        QCOMPARE(view.messages().front().id, std::string("Archive-1999@test"));
        QCOMPARE(*MessageStore(fixture.store()).countMessages(), std::size_t(2000));
        QCOMPARE(index->items().size(), std::size_t(2000));
        QTRY_VERIFY_WITH_TIMEOUT(!view.searchIndex().isEmpty(), 30000);
        QCOMPARE(view.searchIndex().match(FullTextSearchIndex::tokenize("item1234x")).size(), std::size_t(1));
    }

    void syncApply_data() { threadRows(); }
    void syncApply()
    {
        QFETCH(int, threads);
        QTemporaryDir folder;
        const QString shared = folder.filePath(QStringLiteral("sync"));
        QVERIFY(QDir().mkpath(shared));
        FewProcessors few(threads);
        // Two devices share one sync folder.
        SyncDevice a(folder.filePath(QStringLiteral("a")), shared);
        SyncDevice b(folder.filePath(QStringLiteral("b")), shared);
        QVERIFY(a.settle() && b.settle());
        const std::vector<EmailMessage> messages = manyMessages(500);
        QVERIFY(a.messages().saveMessages(messages));
        // After device a settles, device b's sync must pull all 500 messages.
        QVERIFY(a.settle() && b.sync());

        auto received = b.messages().fetchAllMessages();
        QVERIFY(received);
        QStringList got = idsOf(*received);
        QStringList sent = idsOf(messages);
        // Both lists are sorted, so the check ignores the order in which they were fetched.
        got.sort();
        sent.sort();
        QCOMPARE(got, sent);
    }
};

QTEST_MAIN(TstFewProcessors)
#include "tst_fewprocessors.moc"
