/*
 * Tests the Spotlight index service against a fake searchable index. It covers batched indexing
 * and the two counters kept in a settings file, rebuilds from record lists or from the message
 * store with progress and pauses, cancellation, failed batches, deletion, clearing, and how a
 * message or a stored record becomes a searchable item. Each test builds a Fixture, which wires
 * the service to the fake index and a temporary settings file, replaces real pauses with a sleeper
 * that records each one and finishes it at once, and captures the log. Tests then inspect the fake
 * index's recorded calls and items, the counters and the captured log lines by level.
 */
#include "services/SpotlightIndexService.h"

#include "platform/FakeSearchableIndex.h"
#include "platform/SettingsStore.h"
#include "foundation/Text.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "storage/PersistedEmailMessage.h"

#include <QDateTime>
#include <QPromise>
#include <QTemporaryDir>
#include <QMutex>
#include <QTest>
#include <QThread>

#include <numeric>

using namespace tavrin;
using Operation = FakeSearchableIndex::Operation;
using Strings = std::vector<std::string>;
using namespace std::chrono_literals;

namespace {

// Builds an in-memory message whose id "m<i>", subject and plain body carry i, so items can be
// told apart by id. Each message's date is one second later than the one before it, one recipient
// has no name and one has, and the only label is Inbox.
EmailMessage message(int i)
{
    EmailMessage m;
    m.id = "m" + std::to_string(i);
    m.sourceLibraryName = "Work";
    m.subject = "Subject " + std::to_string(i);
    m.from = {std::string("Ana"), "ana@example.com"};
    m.to = {{std::nullopt, "bo@example.com"}, {std::string("Cy"), "cy@example.com"}};
    m.date = Date(std::chrono::seconds(1700000000 + i));
    m.snippet = "snippet";
    m.plainBody = SharedString("body " + std::to_string(i));
    m.labels = {"Inbox"};
    return m;
}

// Returns messages 0 to n-1 in order; n of 0 gives an empty list, which indexing treats as nothing
// to do.
std::vector<EmailMessage> messages(int n)
{
    std::vector<EmailMessage> list;
    for (int i = 0; i < n; ++i)
        list.push_back(message(i));
    return list;
}

// Builds a stored record with id "r<i>", labels held as JSON text that a test can replace to try
// undecodable labels, recipients only as JSON in toData, and one attachment named plan.pdf, which
// the tests expect among its keywords.
PersistedEmailMessage record(int i, std::string labelsData = R"(["Inbox","Work"])")
{
    PersistedEmailMessage r;
    r.id = "r" + std::to_string(i);
    r.sourceLibraryName = "Archive";
    r.subject = "Stored " + std::to_string(i);
    r.fromName = "Ana";
    r.fromAddress = "ana@example.com";
    r.toData = R"([{"address":"bo@example.com"}])";
    r.plainBody = SharedString("stored body");
    r.labelsData = std::move(labelsData);
    PersistedEmailAttachment a;
    a.fileName = "plan.pdf";
    r.attachments.push_back(a);
    return r;
}

// Wraps n records in a StoredMessageList, the batch source rebuildIndex takes; n of 0 gives a
// rebuild with nothing to index.
std::unique_ptr<StoredMessageBatches> records(int n)
{
    std::vector<PersistedEmailMessage> list;
    for (int i = 0; i < n; ++i)
        list.push_back(record(i));
    return std::make_unique<StoredMessageList>(std::move(list));
}

// Spins the event loop until the future has finished, giving up after ten seconds, so a run that
// hangs fails its QVERIFY instead of blocking the test.
template <typename T> bool finish(const QFuture<T> &future)
{
    return QTest::qWaitFor([&] { return future.isFinished(); }, 10000);
}

double nowSeconds()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

// Lists the size of every IndexItems call in the order the fake index received them and skips
// delete calls, so 120 messages in batches of 50 read as 50, 50, 20.
std::vector<std::size_t> batchSizes(const FakeSearchableIndex &index)
{
    std::vector<std::size_t> sizes;
    for (const auto &call : index.calls()) {
        if (call.operation == Operation::IndexItems)
            sizes.push_back(call.items.size());
    }
    return sizes;
}

// A service over the fake index, with settings in a temporary file, pauses that are recorded and
// then end at once, and the log captured.
struct Fixture {
    QTemporaryDir dir;
    // Declared after dir because members are built in declaration order: the temporary directory
    // must exist before the settings path is taken from it.
    SettingsStore settings {dir.filePath(QStringLiteral("settings.conf"))};
    std::shared_ptr<FakeSearchableIndex> index = std::make_shared<FakeSearchableIndex>();
    // Takes the index and the settings, so both must be declared above it.
    SpotlightIndexService service {index, settings};
    std::shared_ptr<log::CaptureSink> log = std::make_shared<log::CaptureSink>();
    // The sink that was in place before the fixture's; the destructor puts it back so later tests
    // log where they did before.
    std::shared_ptr<log::Sink> previousSink;
    // Each duration the service asked the sleeper to wait, in order; tests count these to see how
    // many pauses a run made.
    std::vector<std::chrono::milliseconds> pauses;
    std::function<bool()> cancelPause; // true: this pause is cancelled

    Fixture()
    {
        previousSink = log::setSink(log);
        // Replaces real waiting. Each pause is recorded and returns a future that has already
        // finished, and is cancelled first when cancelPause returns true. A rebuild's pauses
        // therefore cost no time, and a test can make one of them stop the run.
        service.setSleeper([this](std::chrono::milliseconds d) {
            pauses.push_back(d);
            QPromise<void> promise;
            promise.start();
            // cancelPause runs inside the pause, which lets a test change the store or cancel the
            // caller's future at exactly that point of the run.
            if (cancelPause && cancelPause())
                promise.future().cancel();
            promise.finish();
            return promise.future();
        });
    }
    ~Fixture() { log::setSink(previousSink); }

    // Seeds both counters the service keeps in settings, so a test can tell whether a run kept,
    // raised or cleared them.
    void setCounters(qint64 count, double lastUpdate)
    {
        settings.setValue(QStringLiteral("spotlightIndexedCount"), count);
        settings.setValue(QStringLiteral("lastIndexUpdate"), lastUpdate);
    }
    // Reads -1 when the key is missing, which no test expects, so a counter that was never written
    // shows up as a mismatch.
    qint64 count() const { return settings.intValue(QStringLiteral("spotlightIndexedCount"), -1); }
    double lastUpdate() const { return settings.doubleValue(QStringLiteral("lastIndexUpdate"), -1); }
    void set(const char *key, bool on) { settings.setValue(QString::fromLatin1(key), on); }
    // Messages of the captured records at one level, in the order they were logged.
    Strings lines(log::Level level) const
    {
        Strings out;
        for (const auto &r : log->records()) {
            if (r.level == level)
                out.push_back(r.message);
        }
        return out;
    }
};

} // namespace

// Each slot builds its own Fixture, so no test shares an index, settings file or log with another.
class TstSpotlightIndexService : public QObject {
    Q_OBJECT
private slots:
    // 120 messages in batches of 50 give three index calls, the third starting at m100. The count
    // goes from the seeded 5 up by 120 to 125, and lastUpdate becomes the current time in seconds.
    void indexesInBatchesAndRaisesTheCount()
    {
        Fixture f;
        f.setCounters(5, 1000.5);
        const double before = nowSeconds();
        auto future = f.service.indexMessages(messages(120), 50);
        QVERIFY(finish(future));
        QVERIFY(future.result().ok());

        QCOMPARE(batchSizes(*f.index), (std::vector<std::size_t> {50, 50, 20}));
        QCOMPARE(f.index->calls()[2].items.front().uniqueIdentifier, std::string("m100"));
        QCOMPARE(f.index->items().size(), std::size_t(120));
        QVERIFY(f.pauses.empty()); // the batches go one behind the other
        QCOMPARE(f.lines(log::Level::Debug),
            (Strings {
                "Lote 1 indexado (50 mensajes)", "Lote 2 indexado (50 mensajes)", "Lote 3 indexado (20 mensajes)"}));
        QCOMPARE(f.lines(log::Level::Info),
            (Strings {"Iniciando indexación de 120 mensajes en Spotlight", "Indexación completada: 120 mensajes"}));
        QCOMPARE(f.log->records().front().category, std::string("Spotlight"));
        QCOMPARE(f.count(), 125);
        // The 0.001 margin allows for nowSeconds being rounded to whole milliseconds.
        QVERIFY(f.lastUpdate() >= before - 0.001 && f.lastUpdate() <= nowSeconds() + 0.001);

        // Messages indexed again are counted again.
        QVERIFY(finish(f.service.indexMessages(messages(2), 50)));
        // The count rises by the 2 sent even though m0 and m1 were already indexed; the index size
        // stays 120 because the fake index holds items by id.
        QCOMPARE(f.count(), 127);
        QCOMPARE(f.index->items().size(), std::size_t(120));
    }

    // A body that is read from the store on first use is read by a worker thread, not the
    // window's, and indexed as read.
    void bodiesAreReadOffTheWindowsThread()
    {
        Fixture f;
        std::vector<EmailMessage> list = messages(3);
        QList<QThread *> readers;
        QMutex mutex;
        for (EmailMessage &m : list) {
            // With no snippet the description falls back to the body, so the body that was read
            // shows up in contentDescription.
            m.snippet.clear();
            // Each body is lazy: the closure runs only when the service reads it and records the
            // reading thread, under the mutex because the reads happen away from the test's
            // thread.
            m.plainBody = SharedString::lazy([&, id = m.id] {
                QMutexLocker lock(&mutex);
                readers << QThread::currentThread();
                return "stored body of " + id;
            });
        }
        QVERIFY(finish(f.service.indexMessages(std::move(list), 50)));
        QCOMPARE(readers.size(), 3);
        // None of the three reads ran on the test's own thread.
        QVERIFY(!readers.contains(QThread::currentThread()));
        QCOMPARE(f.index->calls().front().items.front().attributeSet.contentDescription,
            std::optional<std::string>("stored body of m0"));
    }

    // A body that cannot be read (its message is no longer in the store) ends the run with the
    // reason: the batch is not indexed, least of all with the message's text as empty.
    void unreadableBodyEndsTheRun()
    {
        Fixture f;
        std::vector<EmailMessage> list = messages(3);
        // Only m1's body fails to load, in the middle of a batch that also holds m0 and m2.
        list[1].plainBody = SharedString::lazy(
            9, [] { return Result<std::string>(failure("The message is no longer in the store.")); });
        auto future = f.service.indexMessages(std::move(list), 50);
        QVERIFY(finish(future));
        const Result<void> outcome = future.result();
        QVERIFY(!outcome);
        // The error names the id of the message whose body failed, followed by the store's reason.
        QCOMPARE(outcome.error().message,
            std::string("The text of message “m1” could not be read: The message is no longer in the store."));
        // Nothing at all is indexed, not even m0, which came before m1 in the same batch.
        QVERIFY(f.index->items().empty());
    }

    void indexingDoesNothing_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("messageCount");
        QTest::newRow("indexing switched off") << false << 3;
        QTest::newRow("empty list") << true << 0;
    }
    // Both rows, indexing switched off and an empty list, must finish the future before
    // indexMessages returns, with no index call, no log line and counters left as seeded.
    void indexingDoesNothing()
    {
        QFETCH(bool, enabled);
        QFETCH(int, messageCount);
        Fixture f;
        f.setCounters(4, 1000.5);
        f.set(SpotlightIndexService::kIndexingEnabledKey, enabled);
        auto future = f.service.indexMessages(messages(messageCount), 50);
        // Checked without waiting: the result must already be there.
        QVERIFY(future.isFinished());
        QVERIFY(future.result().ok());
        QVERIFY(f.index->calls().empty());
        QVERIFY(f.log->records().empty());
        QCOMPARE(f.count(), 4);
        QCOMPARE(f.lastUpdate(), 1000.5);
    }

    // A rejected batch stops the run: what was indexed stays, no batch is sent after the failure,
    // and the counters keep their values (a rebuild has already cleared the count). Indexing hands
    // the batches over without waiting for each: the third was sent before the second failed.
    void failedBatchStopsTheRun_data()
    {
        QTest::addColumn<bool>("rebuild");
        QTest::addColumn<qint64>("countAfter");
        QTest::addColumn<std::vector<std::size_t>>("batches");
        QTest::addColumn<std::size_t>("itemsIndexed");
        QTest::addColumn<std::size_t>("pauses");
        // Indexing row: the second IndexItems call fails, but the third had already been handed
        // over, so 50 + 20 = 70 items are in. Only batch 1 logs its debug line, and the count
        // stays at 7.
        QTest::newRow("indexing") << false << qint64(7) << std::vector<std::size_t> {50, 50, 20} << std::size_t(70)
                                  << std::size_t(0);
        // Rebuild row: one pause follows batch 1, then batch 2 fails and no third is sent, so 50
        // items stay. The count is 0 because the rebuild cleared it before indexing.
        QTest::newRow("rebuild") << true << qint64(0) << std::vector<std::size_t> {50, 50} << std::size_t(50)
                                 << std::size_t(1);
    }
    void failedBatchStopsTheRun()
    {
        QFETCH(bool, rebuild);
        QFETCH(qint64, countAfter);
        QFETCH(std::vector<std::size_t>, batches);
        QFETCH(std::size_t, itemsIndexed);
        QFETCH(std::size_t, pauses);
        Fixture f;
        f.setCounters(7, 1000.5);
        // The second IndexItems call fails with "disk full", which becomes the run's error
        // message.
        f.index->failCall(Operation::IndexItems, 2, Error {"disk full"});
        std::vector<double> progress;
        auto future = rebuild ? f.service.rebuildIndex(records(120), [&](double p) { progress.push_back(p); })
                              : f.service.indexMessages(messages(120), 50);
        QVERIFY(finish(future));
        QVERIFY(!future.result().ok());
        QCOMPARE(future.result().error().message, std::string("disk full"));

        QCOMPARE(batchSizes(*f.index), batches);
        QCOMPARE(f.index->items().size(), itemsIndexed);
        QCOMPARE(f.pauses.size(), pauses);
        // The logged error hides the failure's text as <private>.
        QCOMPARE(f.lines(log::Level::Error), Strings {"Error indexando lote: <private>"});
        QCOMPARE(f.lines(log::Level::Debug).size(), std::size_t(rebuild ? 0 : 1));
        for (const std::string &line : f.lines(log::Level::Info)) {
            QVERIFY(line.find("completada") == std::string::npos);
            QVERIFY(line.find("reconstruido") == std::string::npos);
        }
        // Only the rebuild reports progress, once after its first batch: 50 of 120.
        QCOMPARE(progress, rebuild ? std::vector<double> {50.0 / 120} : std::vector<double> {});
        QCOMPARE(f.count(), countAfter);
        QCOMPARE(f.lastUpdate(), 1000.5);
    }

    // A rebuild stops in a pause, by a cancelled pause or by the caller cancelling the run.
    void cancelledRebuildStops_data()
    {
        QTest::addColumn<bool>("byCaller");
        QTest::newRow("pause cancelled") << false;
        QTest::newRow("caller cancels") << true;
    }
    void cancelledRebuildStops()
    {
        QFETCH(bool, byCaller);
        Fixture f;
        f.setCounters(7, 1000.5);
        QFuture<Result<void>> future;
        // Called from inside the first pause. In one row the pause itself is cancelled; in the
        // other the caller's future is cancelled and the pause finishes normally.
        f.cancelPause = [&] {
            if (byCaller)
                future.cancel();
            return !byCaller;
        };
        // Assigned before any pause runs, so the closure above, which holds future by reference,
        // cancels the run's own future.
        future = f.service.rebuildIndex(records(120));
        QVERIFY(finish(future));
        QVERIFY(future.isCanceled());
        // Only the batch before the first pause was sent. The count of 0 shows the rebuild cleared
        // it before indexing, and lastUpdate keeps its seeded value.
        QCOMPARE(batchSizes(*f.index), std::vector<std::size_t> {50});
        QCOMPARE(f.count(), 0);
        QCOMPARE(f.lastUpdate(), 1000.5);
        // A cancelled run is not an error, so nothing is logged at Error level.
        QVERIFY(f.lines(log::Level::Error).empty());
    }

    // Indexing cancelled by the caller while the index works stops at the next batch the index
    // takes in: what is in stays, the rest is never sent, and no counter changes.
    void cancelledIndexingStops()
    {
        Fixture f;
        f.setCounters(7, 1000.5);
        // Each index call takes 20 ms, so most of the 100 batches that 5000 messages make are
        // still to come when the test cancels.
        f.index->setDelay(20ms);
        auto future = f.service.indexMessages(messages(5000), 50);
        // Waits until the first batch has reached the index before cancelling.
        QVERIFY(QTest::qWaitFor([&] { return f.index->callCount(Operation::IndexItems) > 0; }, 10000));
        future.cancel();
        QVERIFY(finish(future));
        QVERIFY(future.isCanceled());
        const std::size_t sent = batchSizes(*f.index).size();
        QTest::qWait(100); // the answers still on their way
        // No batch arrived after the cancellation, even with 100 ms more to let any in flight
        // land.
        QCOMPARE(batchSizes(*f.index).size(), sent);
        // Fewer than the 100 batches 5000 messages would make, so the cancellation cut the run
        // short.
        QVERIFY(sent < 100);
        QCOMPARE(f.count(), 7);
        QCOMPARE(f.lastUpdate(), 1000.5);
        QVERIFY(f.lines(log::Level::Error).empty());
    }

    void rebuildClearsThenIndexesEveryRecord()
    {
        Fixture f;
        f.setCounters(3, 1000.5);
        f.set(SpotlightIndexService::kIndexingEnabledKey, false); // not the rebuild's concern
        std::vector<double> progress;
        const double before = nowSeconds();
        auto future = f.service.rebuildIndex(records(75), [&](double p) { progress.push_back(p); });
        QVERIFY(finish(future));
        QVERIFY(future.result().ok());

        // Progress is the share of records indexed after each batch: 50 of 75, then 75 of 75.
        QCOMPARE(progress, (std::vector<double> {50.0 / 75.0, 1.0}));
        // The first call deletes the service's whole domain before any item is sent.
        QCOMPARE(f.index->calls().front().operation, Operation::DeleteDomains);
        QCOMPARE(f.index->calls().front().identifiers, Strings {"com.orrely.messages"});
        QCOMPARE(batchSizes(*f.index), (std::vector<std::size_t> {50, 25}));
        // One pause follows each batch that succeeded: two batches, two pauses.
        QCOMPARE(f.pauses.size(), std::size_t(2));
        // The count is set to the rebuild's total, not added to the seeded 3.
        QCOMPARE(f.count(), 75);
        QVERIFY(f.lastUpdate() >= before - 0.001);
        QCOMPARE(f.lines(log::Level::Info),
            (Strings {"Índice de Spotlight limpiado", "Índice de Spotlight reconstruido: 75 mensajes"}));
    }

    // A rebuild over the message store reads it a batch at a time and indexes every record once,
    // also when the store changes between two batches.
    void rebuildFromTheStore_data()
    {
        QTest::addColumn<QString>("change"); // made at the first pause
        QTest::addColumn<std::vector<std::size_t>>("batches");
        QTest::addColumn<double>("lastProgress");
        QTest::newRow("store unchanged") << "" << std::vector<std::size_t> {50, 50, 20} << 1.0;
        QTest::newRow("a library deleted") << "delete" << std::vector<std::size_t> {50, 35} << 85.0 / 120;
        QTest::newRow("messages stored and stored again") << "store" << std::vector<std::size_t> {50, 50, 30} << 1.0;
    }
    void rebuildFromTheStore()
    {
        QFETCH(QString, change);
        QFETCH(std::vector<std::size_t>, batches);
        QFETCH(double, lastProgress);
        Fixture f;
        // A real store on disk in the fixture's temporary directory, so the rebuild reads records
        // the way it would in use.
        auto container = ModelContainer::open(f.dir.filePath(QStringLiteral("default.store")));
        QVERIFY(container);
        MessageStore store(*container);
        // Stored messages get id "s<i>", alternate between library A for even i and B for odd i,
        // and every third has a PDF attachment, so records differ in library and attachments.
        auto stored = [](int i, std::string subject) {
            EmailMessage m = message(i);
            m.id = "s" + std::to_string(i);
            m.sourceLibraryID = i % 2 ? "B" : "A";
            m.sourceLibraryName = "Library " + m.sourceLibraryID;
            m.subject = std::move(subject);
            m.htmlBody = SharedString("<p>html</p>");
            if (i % 3 == 0)
                m.attachments = {EmailAttachment {"", "f" + std::to_string(i) + ".pdf", "application/pdf",
                    SharedString("%PDF"), std::nullopt, false}};
            return m;
        };
        std::vector<EmailMessage> list;
        for (int i = 0; i < 120; ++i)
            list.push_back(stored(i, "first"));
        QVERIFY(store.saveMessages(list));

        // Changes the store only at the first pause, after the first batch of 50 was read and
        // indexed. A change that fails returns true and cancels the pause, so the run stops and
        // the test fails.
        f.cancelPause = [&, pause = 0]() mutable {
            if (++pause != 1)
                return false;
            if (change == "delete")
                return !store.deleteMessages("B").ok();
            if (change == "store") {
                // Two stored again (one already indexed, one not yet) and ten new ones.
                std::vector<EmailMessage> more {stored(0, "again"), stored(60, "again")};
                for (int i = 120; i < 130; ++i)
                    more.push_back(stored(i, "new"));
                return !store.saveMessages(more).ok();
            }
            return false;
        };
        auto batchesOfStore = MessageStoreBatches::make(store);
        QVERIFY(batchesOfStore);
        std::vector<double> progress;
        auto future = f.service.rebuildIndex(std::move(*batchesOfStore), [&](double p) { progress.push_back(p); });
        QVERIFY(finish(future));
        QVERIFY(future.result().ok());

        QCOMPARE(batchSizes(*f.index), batches);
        // Total number of items sent across all batches of the row.
        const std::size_t sent = std::accumulate(batches.begin(), batches.end(), std::size_t(0));
        QCOMPARE(f.index->items().size(), sent); // no record was sent twice
        QCOMPARE(f.count(), qint64(sent));
        // Progress keeps the count at the start as its whole, which is why the delete row ends
        // below 1.
        QCOMPARE(progress.back(), lastProgress);

        // Each item is the one its whole stored record makes, as the record was when its batch was read.
        for (const char *id : {"s3", "s60", "s62", "s129"}) {
            auto record = store.fetchMessage(id);
            QVERIFY(record);
            // In the delete row s3 is gone, so there is nothing to compare for it.
            if (!*record)
                continue;
            auto item = f.index->items().find(id);
            QVERIFY(item != f.index->items().end());
            // The indexed item must equal one built now from the current record, so s60's second
            // version must be the one that was read.
            QVERIFY(item->second == *f.service.makeSearchableItem(**record));
        }
        // s0 was indexed before it was stored again, so its item keeps the first subject.
        QCOMPARE(f.index->items().at("s0").attributeSet.title, std::optional<std::string>("first"));
        // s61 has an odd number and so is in library B, which the delete row removes.
        QCOMPARE(f.index->items().count("s61"), std::size_t(change == "delete" ? 0 : 1));
    }

    void rebuildOfNothing()
    {
        Fixture f;
        f.setCounters(3, 1000.5);
        bool progressCalled = false;
        const double before = nowSeconds();
        auto future = f.service.rebuildIndex(records(0), [&](double) { progressCalled = true; });
        QVERIFY(finish(future));
        QVERIFY(future.result().ok());
        // No batch was indexed, so progress is never reported, not even a final 1.0.
        QVERIFY(!progressCalled);
        // The single call is the domain delete; an empty source makes no IndexItems call, yet the
        // count is still set to 0 and lastUpdate is refreshed.
        QCOMPARE(f.index->calls().size(), std::size_t(1));
        QCOMPARE(f.count(), 0);
        QVERIFY(f.lastUpdate() >= before - 0.001);
        QCOMPARE(f.lines(log::Level::Info), Strings {"Índice de Spotlight limpiado"});
    }

    void deleteMessages_data()
    {
        QTest::addColumn<qint64>("countBefore");
        QTest::addColumn<int>("ids");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<qint64>("countAfter");
        QTest::newRow("lowers the count") << qint64(10) << 4 << false << qint64(6);
        // 3 minus 5 stops at 0 instead of going negative.
        QTest::newRow("never below zero") << qint64(3) << 5 << false << qint64(0);
        QTest::newRow("failure keeps the count") << qint64(10) << 4 << true << qint64(10);
        QTest::newRow("empty list") << qint64(10) << 0 << false << qint64(10);
    }
    void deleteMessages()
    {
        QFETCH(qint64, countBefore);
        QFETCH(int, ids);
        QFETCH(bool, fails);
        QFETCH(qint64, countAfter);
        Fixture f;
        f.setCounters(countBefore, 1000.5);
        // Puts m0 to m5 in the index, then seeds the counters again because indexing raised the
        // count.
        QVERIFY(finish(f.service.indexMessages(messages(6), 50)));
        f.setCounters(countBefore, 1000.5);
        // Drops the log lines from indexing so only the deletion's lines are compared.
        f.log->clear();
        if (fails)
            f.index->failCall(Operation::DeleteItems, 1, Error {"locked"});
        Strings list;
        for (int i = 0; i < ids; ++i)
            list.push_back("m" + std::to_string(i));
        auto future = f.service.deleteMessages(list);
        QVERIFY(finish(future));
        QCOMPARE(future.result().ok(), !fails);
        QCOMPARE(f.count(), countAfter);
        // Deleting never touches lastUpdate.
        QCOMPARE(f.lastUpdate(), 1000.5);
        // Ids beyond the six indexed name nothing, so at most six items go; a failed delete
        // removes none.
        QCOMPARE(f.index->items().size(), std::size_t(fails ? 6 : 6 - std::min(ids, 6)));
        // All ids go in one delete call, and an empty list makes no call at all.
        QCOMPARE(f.index->callCount(Operation::DeleteItems), ids ? 1 : 0);
        QCOMPARE(
            f.lines(log::Level::Error), fails ? Strings {"Error eliminando lote de Spotlight: <private>"} : Strings {});
    }

    void clearAll_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("line");
        QTest::newRow("cleared") << false << "Índice de Spotlight limpiado";
        QTest::newRow("failure is only logged") << true << "Error limpiando índice de Spotlight: <private>";
    }
    void clearAll()
    {
        QFETCH(bool, fails);
        QFETCH(QString, line);
        Fixture f;
        QVERIFY(finish(f.service.indexMessages(messages(3), 50)));
        f.setCounters(42, 1000.5);
        f.log->clear();
        if (fails)
            f.index->failCall(Operation::DeleteDomains, 1, Error {"locked"});
        // Only completion is awaited, not the result: a failure is only logged, and the count
        // still goes to 0.
        QVERIFY(finish(f.service.clearAllIndexedMessages()));
        QCOMPARE(f.count(), 0);
        QCOMPARE(f.lastUpdate(), 1000.5);
        // The three items indexed above stay when the domain delete fails.
        QCOMPARE(f.index->items().size(), std::size_t(fails ? 3 : 0));
        QCOMPARE(f.log->messages(), Strings {line.toStdString()});
    }

    void itemText_data()
    {
        const std::string e = "e\xCC\x81"; // one character of two code points
        auto times = [](const std::string &s, int n) {
            std::string out;
            for (int i = 0; i < n; ++i)
                out += s;
            return out;
        };
        QTest::addColumn<QByteArray>("snippet");
        QTest::addColumn<bool>("hasBody");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("indexBodies");
        QTest::addColumn<QByteArray>("description"); // "-" for none
        QTest::addColumn<int>("textCharacters"); // -1 for none
        // The snippet wins as description, and the whole 500-character body becomes the text
        // content.
        QTest::newRow("snippet first") << QByteArray("Hi") << true << QByteArray(500, 'a') << true << QByteArray("Hi")
                                       << 500;
        // Lengths count characters, so the description holds 200 of the two-code-point characters,
        // 400 code points in all.
        QTest::newRow("else the body's first 200 characters")
            << QByteArray() << true << QByteArray::fromStdString(times(e, 500)) << true
            << QByteArray::fromStdString(times(e, 200)) << 500;
        QTest::newRow("no snippet, no body") << QByteArray() << false << QByteArray() << true << QByteArray("-") << -1;
        // An empty body gives empty text content but no description; no body at all gives neither.
        QTest::newRow("no snippet, empty body") << QByteArray() << true << QByteArray() << true << QByteArray("-") << 0;
        // The text content is capped at 200000 characters; a body one over is cut back to that
        // many.
        QTest::newRow("body of exactly the limit")
            << QByteArray("s") << true << QByteArray::fromStdString(times(e, 200000)) << true << QByteArray("s")
            << 200000;
        QTest::newRow("body one over the limit")
            << QByteArray("s") << true << QByteArray::fromStdString(times(e, 200001)) << true << QByteArray("s")
            << 200000;
        // With bodies switched off there is no text content, yet the body still fills the
        // description when there is no snippet.
        QTest::newRow("bodies not indexed")
            << QByteArray() << true << QByteArray("abc") << false << QByteArray("abc") << -1;
    }
    void itemText()
    {
        QFETCH(QByteArray, snippet);
        QFETCH(bool, hasBody);
        QFETCH(QByteArray, body);
        QFETCH(bool, indexBodies);
        QFETCH(QByteArray, description);
        QFETCH(int, textCharacters);
        Fixture f;
        f.set(SpotlightIndexService::kIndexMessageBodiesKey, indexBodies);
        EmailMessage m = message(1);
        m.snippet = snippet.toStdString();
        m.plainBody = hasBody ? std::optional<SharedString>(body.toStdString()) : std::nullopt;
        PersistedEmailMessage r = record(1);
        r.snippet = m.snippet;
        r.plainBody = m.plainBody;

        // A message and a stored record with the same snippet and body must give the same
        // description and text.
        for (const SearchableItem &item : {*f.service.makeSearchableItem(m), *f.service.makeSearchableItem(r)}) {
            const auto &a = item.attributeSet;
            QCOMPARE(a.contentDescription.value_or("-"), description.toStdString());
            // graphemeCount counts characters, not bytes, matching how the limits are measured.
            QCOMPARE(a.textContent ? int(text::graphemeCount(a.textContent->view())) : -1, textCharacters);
            if (a.textContent)
                QVERIFY(body.toStdString().starts_with(a.textContent->view()));
        }
    }

    void itemAttributes()
    {
        Fixture f;
        EmailMessage m = message(3);
        m.from.name = std::string(); // an empty name shows the address alone
        m.labels = {"Inbox", " Travel\n", "Work"};
        m.attachments.resize(2);
        m.attachments[0].fileName = "plan.pdf";
        m.attachments[1].fileName = "Inbox";
        SearchableItem item = *f.service.makeSearchableItem(m);
        QCOMPARE(item.uniqueIdentifier, std::string("m3"));
        QCOMPARE(item.domainIdentifier, std::string("com.orrely.messages"));
        QCOMPARE(item.expirationDate, SearchableItem::distantFuture());
        const auto &a = item.attributeSet;
        QCOMPARE(a.title, std::optional<std::string>("Subject 3"));
        // With an empty name, the author, address and display name are all the address alone.
        QCOMPARE(a.authorNames, std::optional<Strings>({"ana@example.com"}));
        QCOMPARE(a.emailAddresses, std::optional<Strings>({"ana@example.com"}));
        QCOMPARE(a.displayName, std::optional<std::string>("ana@example.com"));
        // A recipient with a name reads "Name <address>"; one without reads as the address alone.
        QCOMPARE(a.recipientNames, std::optional<Strings>({"bo@example.com", "Cy <cy@example.com>"}));
        QCOMPARE(a.recipientEmailAddresses, std::optional<Strings>({"bo@example.com", "cy@example.com"}));
        QCOMPARE(a.contentCreationDate, m.date);
        QCOMPARE(a.contentModificationDate, m.date);
        // Labels are trimmed, and attachment names join the keywords; the attachment called Inbox
        // matches a label and appears only once.
        QCOMPARE(a.keywords, std::optional<Strings>({"Inbox", "Travel", "Work", "plan.pdf"}));
        QCOMPARE(a.comment, std::optional<std::string>("Biblioteca: Work"));

        m.to.clear();
        m.date.reset();
        // Switching attachments off takes plan.pdf out of the keywords.
        f.set(SpotlightIndexService::kIndexAttachmentsKey, false);
        const SearchableItem bare = *f.service.makeSearchableItem(m);
        const auto &b = bare.attributeSet;
        // No recipients and no date leave those attributes unset rather than empty.
        QVERIFY(!b.recipientNames && !b.recipientEmailAddresses);
        QVERIFY(!b.contentCreationDate && !b.contentModificationDate);
        QCOMPARE(b.keywords, std::optional<Strings>({"Inbox", "Travel", "Work"}));
    }

    void itemFromStoredRecord()
    {
        Fixture f;
        SearchableItem item = *f.service.makeSearchableItem(record(4));
        const auto &a = item.attributeSet;
        QCOMPARE(item.uniqueIdentifier, std::string("r4"));
        // A stored record's sender with a name reads "Name <address>" in author and display name.
        QCOMPARE(a.authorNames, std::optional<Strings>({"Ana <ana@example.com>"}));
        QCOMPARE(a.displayName, std::optional<std::string>("Ana <ana@example.com>"));
        QVERIFY(!a.recipientNames && !a.recipientEmailAddresses); // stored recipients are not read
        QVERIFY(!a.contentCreationDate);
        // Here the library name Archive follows the labels and the attachment name.
        QCOMPARE(a.keywords, std::optional<Strings>({"Inbox", "Work", "plan.pdf", "Archive"}));
        QCOMPARE(a.comment, std::optional<std::string>("Biblioteca: Archive"));

        // Labels that cannot be decoded are left out, without failing.
        for (const char *broken : {"", "{\"a\":1}", "[1,2]", "[\"x\""}) {
            const auto keywords = f.service.makeSearchableItem(record(4, broken))->attributeSet.keywords;
            QCOMPARE(keywords, std::optional<Strings>({"plan.pdf", "Archive"}));
        }
    }

    void uniqueKeywords_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("expected");
        // Trimming and removing duplicates are case-sensitive and keep the first spelling seen.
        QTest::newRow("trimmed, blank dropped, case kept")
            << QStringList {"Inbox", " Inbox ", "", "inbox", "Inbox"} << QStringList {"Inbox", "inbox"};
        QTest::newRow("newlines and tabs trimmed") << QStringList {"\tA\n", "A", " \n "} << QStringList {"A"};
        QTest::newRow("canonically equivalent texts are one") << QStringList {QString::fromUtf8("Caf\xC3\xA9"),
            QString::fromUtf8("Cafe\xCC\x81"), "Cafe"} << QStringList {QString::fromUtf8("Caf\xC3\xA9"), "Cafe"};
        QTest::newRow("order of first appearance")
            << QStringList {"b", "a", "b", "c", "a"} << QStringList {"b", "a", "c"};
    }
    void uniqueKeywords()
    {
        QFETCH(QStringList, input);
        QFETCH(QStringList, expected);
        Strings in;
        for (const QString &s : input)
            in.push_back(s.toStdString());
        Strings want;
        for (const QString &s : expected)
            want.push_back(s.toStdString());
        // Rows are turned into standard UTF-8 strings first, since uniqueKeywords takes and
        // returns those.
        QCOMPARE(SpotlightIndexService::uniqueKeywords(in), want);
    }
};

// Runs the tests with a non-GUI application object, whose event loop qWaitFor and the futures rely
// on.
QTEST_GUILESS_MAIN(TstSpotlightIndexService)
#include "tst_spotlightindexservice.moc"
