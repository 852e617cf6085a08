/*
 * Tests for the SQLite-backed full-text index. Each test works in its own QTemporaryDir. `item()`
 * builds the entries, and `await()` and `find()` turn the index's callbacks into plain return
 * values by spinning the event loop. The tests cover indexing, replacement, deletion by identifier
 * and by domain, persistence across reopening, file modes, query sanitising, batching order,
 * limits and expiry, recovery of a leftover write-ahead log, and failure on a file that is not a
 * database.
 */
#include "platform/LocalSearchableIndex.h"

#include "platform/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <numeric>

#include <sys/stat.h>

using namespace tavrin;

namespace {

// Every item gets the keyword "Inbox", so a search for "inbox" finds each item made here; the
// domain and title can be overridden.
SearchableItem item(
    std::string id, std::string body, std::string domain = "com.orrely.messages", std::string title = "Subject")
{
    SearchableItem it;
    it.uniqueIdentifier = std::move(id);
    it.domainIdentifier = std::move(domain);
    it.attributeSet.title = std::move(title);
    it.attributeSet.textContent = SharedString(std::move(body));
    it.attributeSet.keywords = std::vector<std::string> {"Inbox"};
    return it;
}

// Runs the event loop until the operation has completed; returns its error, if any.
template <typename Start> std::optional<Error> await(Start start)
{
    bool done = false;
    std::optional<Error> result;
    // The handler stores the error before setting `done`, so `result` is final once `qWaitFor`
    // sees `done` turn true.
    start([&](std::optional<Error> error) {
        result = std::move(error);
        done = true;
    });
    // A timeout becomes an Error, so `QVERIFY(!await(...))` fails instead of blocking the test.
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return Error {"timed out"};
    return result;
}

std::vector<std::string> find(LocalSearchableIndex &index, const std::string &query, int limit = 10)
{
    bool done = false;
    std::vector<std::string> ids;
    // On success the ids keep the index's ranking order, which some comparisons rely on. On
    // failure the result is a single "error: " entry, which the unusable-file test checks for.
    index.search(query, limit, [&](Result<std::vector<std::string>> r) {
        if (r)
            ids = *r;
        else
            ids = {"error: " + r.error().message};
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return {"timed out"};
    return ids;
}

using Ids = std::vector<std::string>;

} // namespace

class TstLocalSearchableIndex : public QObject {
    Q_OBJECT
private slots:
    void indexReplaceDeleteAndReopen()
    {
        QTemporaryDir dir;
        // The "private" subfolder does not exist yet; the index has to create it, and its mode is
        // checked later.
        const QString path = dir.filePath(QStringLiteral("private/index.sqlite"));
        {
            LocalSearchableIndex index(path);
            QVERIFY(!await([&](auto c) {
                index.indexItems({item("m1", "the quarterly budget review"), item("m2", "holiday photos from Lisboa"),
                                     item("m3", "budget draft", "other.domain")},
                    c);
            }));
            QCOMPARE(find(index, "budget"), (Ids {"m3", "m1"})); // the shorter text matches better
            QCOMPARE(find(index, "lisboa"), Ids {"m2"});

            // Indexing an identifier again replaces its item.
            QVERIFY(!await([&](auto c) { index.indexItems({item("m1", "a new body about lunch")}, c); }));
            // "quarterly" appeared only in m1's old body, so an empty result shows the old text
            // was removed, not merely added to.
            QCOMPARE(find(index, "quarterly"), Ids {});
            QCOMPARE(find(index, "lunch"), Ids {"m1"});
            // m1 no longer matches "budget", but m3 in the other domain still does.
            QCOMPARE(find(index, "budget"), Ids {"m3"});
        }
        // The file is private and keeps its items.
        struct stat st { };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // Masking with 0777 drops the file-type bits, leaving 0600: read and write for the owner
        // only.
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        QCOMPARE(::stat(QFile::encodeName(dir.filePath(QStringLiteral("private"))).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0700));

        // The first index was destroyed at the end of the block above, so this opens the same file
        // afresh.
        LocalSearchableIndex reopened(path);
        QCOMPARE(find(reopened, "lunch"), Ids {"m1"});

        // Deleting by identifier: unknown ones are ignored.
        QVERIFY(!await([&](auto c) { reopened.deleteItems({"m1", "unknown"}, c); }));
        QCOMPARE(find(reopened, "lunch"), Ids {});
        QCOMPARE(find(reopened, "lisboa"), Ids {"m2"});

        // Deleting a domain leaves the other domains.
        QVERIFY(!await([&](auto c) { reopened.deleteDomains({"com.orrely.messages"}, c); }));
        // m2 belonged to "com.orrely.messages" and goes with it; m3 survives because it is in
        // "other.domain".
        QCOMPARE(find(reopened, "lisboa"), Ids {});
        QCOMPARE(find(reopened, "budget"), Ids {"m3"});
    }

    // Quitting right after a library was deleted: the index goes while deletions, a domain's
    // removal and a search are still queued. Its worker runs them before it ends.
    void destroyedWithWorkQueued()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("index.sqlite"));
        std::vector<SearchableItem> items;
        // Ids m0 to m59 go in the default domain, then x1 and y1 go in two other domains.
        for (int i = 0; i < 60; ++i)
            items.push_back(item("m" + std::to_string(i), "letter number " + std::to_string(i)));
        items.push_back(item("x1", "kept letter", "other.domain"));
        items.push_back(item("y1", "gone letter", "gone.domain"));
        {
            LocalSearchableIndex index(path);
            QVERIFY(!await([&](auto c) { index.indexItems(items, c); }));
            // These fifty deletions, the domain removal and the search are all handed in without
            // waiting, so they are still queued when the index is destroyed at the closing brace.
            for (int i = 0; i < 50; ++i)
                index.deleteItems({"m" + std::to_string(i)}, [](std::optional<Error>) {});
            index.deleteDomains({"gone.domain"}, [](std::optional<Error>) {});
            index.search("letter", 100, [](Result<std::vector<std::string>>) {});
        }
        LocalSearchableIndex reopened(path);
        Ids left = find(reopened, "letter", 100);
        std::sort(left.begin(), left.end());
        // m0 to m49 were deleted and y1 went with its domain, which leaves 11 ids. The list is
        // sorted because only membership is checked, and the limit of 100 is well above 11.
        QCOMPARE(left, (Ids {"m50", "m51", "m52", "m53", "m54", "m55", "m56", "m57", "m58", "m59", "x1"}));
    }

    void search_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        // Item a has only "budget" and b has only "lunch", so requiring every word leaves nothing.
        QTest::newRow("every word must match") << "budget lunch" << QStringList {};
        QTest::newRow("case and accents ignored") << "BUDGÉT" << QStringList {"a"};
        QTest::newRow("word of the title") << "invoice" << QStringList {"b"};
        QTest::newRow("keyword") << "inbox" << QStringList {"a", "b"};
        QTest::newRow("blank query") << " \t " << QStringList {};
        // The full-text query language stays out of reach: operators and column filters are plain words.
        QTest::newRow("operator words") << "budget OR lunch" << QStringList {};
        // The filter syntax finds nothing, while a stray quote or parenthesis still finds a by its
        // word "budget". "bud*" finds nothing, so no prefix matching happens.
        QTest::newRow("column filter") << "textContent:budget" << QStringList {};
        QTest::newRow("stray quote") << "\"budget" << QStringList {"a"};
        QTest::newRow("prefix star") << "bud*" << QStringList {};
        QTest::newRow("parentheses") << "(budget" << QStringList {"a"};
        QTest::newRow("near") << "NEAR(budget lunch)" << QStringList {};
    }
    void search()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        // Item a has the body "the budget" and the title "Subject"; b has the body "lunch menu"
        // and the title "Invoice". Both carry the keyword "Inbox".
        LocalSearchableIndex index(dir.filePath(QStringLiteral("index.sqlite")));
        QVERIFY(!await([&](auto c) {
            index.indexItems({item("a", "the budget"), item("b", "lunch menu", "com.orrely.messages", "Invoice")}, c);
        }));
        Ids want;
        for (const QString &s : expected)
            want.push_back(s.toStdString());
        auto got = find(index, query.toStdString());
        // Results are sorted, so only which items match is compared, not their ranking.
        std::sort(got.begin(), got.end());
        QCOMPARE(got, want);
    }

    // Batches handed in one behind the other are written together; each still completes once, in
    // the order given, and work queued behind them sees all of them.
    void batchesHandedInTogether()
    {
        QTemporaryDir dir;
        LocalSearchableIndex index(dir.filePath(QStringLiteral("index.sqlite")));
        std::vector<int> completed;
        // Batch b holds ids m(b*100) to m(b*100+99) with bodies "word" followed by the number; for
        // example, b = 25 gives m2500 to m2599.
        for (int b = 0; b < 30; ++b) {
            std::vector<SearchableItem> batch;
            for (int i = 0; i < 100; ++i)
                batch.push_back(item("m" + std::to_string(b * 100 + i), "word" + std::to_string(b * 100 + i)));
            index.indexItems(
                std::move(batch), [&completed, b](std::optional<Error> error) { completed.push_back(error ? -1 : b); });
        }
        // Waiting for a deletion queued behind all 30 batches means every batch has completed by
        // the time it returns. It removes the very first item and the very last.
        QVERIFY(!await([&](auto c) { index.deleteItems({"m0", "m2999"}, c); }));
        std::vector<int> inOrder(30);
        std::iota(inOrder.begin(), inOrder.end(), 0);
        // Exactly 0 to 29 means that each batch completed once, in order, and without error.
        QCOMPARE(completed, inOrder);
        QCOMPARE(find(index, "word0"), Ids {});
        // "word1" returns only m1 even though "word10" and others exist, so terms match whole
        // words.
        QCOMPARE(find(index, "word1"), Ids {"m1"});
        QCOMPARE(find(index, "word2500"), Ids {"m2500"});
        QCOMPARE(find(index, "word2999"), Ids {});
    }

    void limitAndExpiry()
    {
        QTemporaryDir dir;
        LocalSearchableIndex index(dir.filePath(QStringLiteral("index.sqlite")));
        std::vector<SearchableItem> items;
        for (int i = 0; i < 5; ++i)
            items.push_back(item("m" + std::to_string(i), "common word"));
        // Item m4 expired a second ago, so searches leave it out.
        items[4].expirationDate = date::now() - std::chrono::seconds(1);
        QVERIFY(!await([&](auto c) { index.indexItems(items, c); }));
        // A limit of 3 caps the five matches. A limit of 10 returns 4, because the expired item is
        // excluded.
        QCOMPARE(find(index, "common", 3).size(), std::size_t(3));
        QCOMPARE(find(index, "common", 10).size(), std::size_t(4));
    }

    // A write-ahead log left beside the index by a process that ended without closing it (here:
    // copied while a connection held it) is folded back when the index opens.
    void leftoverLogIsFoldedBackAtOpen()
    {
        QTemporaryDir dir;
        const QString original = dir.filePath(QStringLiteral("original.db"));
        const QString copy = dir.filePath(QStringLiteral("copy.db"));
        {
            LocalSearchableIndex index(original);
            QVERIFY(!await([&](auto c) { index.indexItems({item("m1", "quarterly budget")}, c); }));
        }
        {
            // Opens the closed index file directly. Turning off the automatic checkpoint keeps the
            // filler writes in the -wal file.
            auto db = sql::Database::open(QFile::encodeName(original).toStdString());
            QVERIFY(db);
            // Inserts 200 rows of 4096 random bytes, 819,200 bytes of data in total.
            QVERIFY(db->execute("PRAGMA wal_autocheckpoint = 0; CREATE TABLE filler (x BLOB);"
                                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                                "INSERT INTO filler SELECT randomblob(4096) FROM n"));
            // Copying the main file and its log while this connection still holds them leaves the
            // copy with an unmerged log.
            for (const char *suffix : {"", "-wal"})
                QVERIFY(QFile::copy(original + QLatin1String(suffix), copy + QLatin1String(suffix)));
        }
        // 800 KiB is exactly 819,200 bytes; with frame headers and table pages added, the log only
        // goes above that if nothing was checkpointed.
        QVERIFY(QFileInfo(copy + QStringLiteral("-wal")).size() > 800 * 1024);
        LocalSearchableIndex index(copy);
        QCOMPARE(find(index, "budget"), Ids {"m1"});
        // Opening the copy still finds m1, and the log is emptied to zero bytes once it has been
        // folded in.
        QCOMPARE(QFileInfo(copy + QStringLiteral("-wal")).size(), qint64(0));
    }

    void unusableFileFailsEveryOperation()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("index.sqlite"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' do not start with a SQLite header, so opening the file fails.
        f.write(QByteArray(4096, 'x')); // no SQLite database
        f.close();
        LocalSearchableIndex index(path);
        // `await` returns the error here, so these checks pass only when each operation reports a
        // failure.
        QVERIFY(await([&](auto c) { index.indexItems({item("a", "x")}, c); }));
        QVERIFY(await([&](auto c) { index.deleteItems({"a"}, c); }));
        QVERIFY(await([&](auto c) { index.deleteDomains({"d"}, c); }));
        // A failed search comes back from `find` as its single "error: " entry.
        QCOMPARE(find(index, "x").size(), std::size_t(1));
        QVERIFY(find(index, "x").front().starts_with("error: "));
    }
};

// Creates a QCoreApplication, without a GUI, and runs every private slot as a test.
QTEST_GUILESS_MAIN(TstLocalSearchableIndex)
#include "tst_localsearchableindex.moc"
