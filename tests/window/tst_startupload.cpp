// The start-up load (stored data, its failures, the demonstration data), categories found in the
// background, merging messages, opening messages and searches handed over from the system search,
// and the background builds of the in-memory index.
#include "WindowTestSupport.h"

#include "../common/FakeLanguageModel.h"
#include "core/DemoData.h"
#include "core/FullTextSearchIndex.h"
#include "core/NewestFirst.h"
#include "core/SearchFilters.h"
#include "foundation/Log.h"
#include "platform/Translations.h"
#include "settings/SettingsContext.h"
#include "storage/LibraryStore.h"
#include "storage/MessageStore.h"
#include "storage/StoreOwner.h"
#include "window/MessageFiltering.h"
#include "window/SearchIndexBuilds.h"
#include "window/StartupLoad.h"
#include "window/WindowSettingsContext.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using namespace tavrin;
using namespace tavrin::testsupport;

namespace {

// Records the calls that reach beyond the window.
struct RecordingView : ContentView {
    using ContentView::ContentView;
    // Each outward call is appended in order, so a check can find "observe" and confirm that
    // "discover" comes directly before it.
    QStringList calls;
    void discoverRemoteLibraries() override { calls << "discover"; }
    void startObservingDiscoveredLibraries() override { calls << "observe"; }
};

// Stored in this order; newest first they are new, mid, old.
std::vector<EmailMessage> stored()
{
    // Saved in the order old, new, mid with dates 100, 300 and 200, so sorting newest first gives
    // new, mid, old. The subjects supply the tokens the searches use: "budget" appears only in
    // old, and "meeting" only in new.
    std::vector<EmailMessage> m;
    m.push_back(message("old", "L1", {"Inbox"}, at(100), "Older budget"));
    m.push_back(message("new", "L1", {"Inbox"}, at(300), "Newest meeting"));
    m.push_back(message("mid", "L2", {"Work"}, at(200), "Middle report"));
    return m;
}

// Takes its argument by value, so the caller's vector stays in stored order while the sorted copy
// is returned.
std::vector<EmailMessage> newestFirst(std::vector<EmailMessage> messages)
{
    sortNewestFirst(messages);
    return messages;
}

// A window whose index is built only when the test asks for it.
struct BuildsView : ContentView {
    using ContentView::ContentView;
    // Both overrides are empty, so setting messages starts no index build and no cache work;
    // builds run only through SearchIndexBuilds::schedule.
    void scheduleSearchIndexRebuild() override { }
    void recomputeCaches() override { }
};

// QVERIFY returns from this void helper on failure, so a failed save makes the calling test fail.
// The token table is written only when withTokens is set.
void save(ModelContainer &store, const std::vector<EmailMessage> &messages, bool withTokens)
{
    QVERIFY(MessageStore(store).saveMessages(messages));
    if (withTokens)
        QVERIFY(MessageStore(store).rebuildSearchIndex(messages));
}

// The rows of the token table, read through the window's owner of the store.
std::int64_t tokenRows(ContentView &view)
{
    // The query runs through the window's store owner rather than the fixture's store, so it sees
    // what the window wrote. It gives -1 when the statement cannot be prepared or stepped, which
    // fails both the "> 0" check and the "== 0" check.
    return throughStore(view, [](MessageStore &stored) -> Result<std::int64_t> {
        auto statement = stored.container().database().prepare("SELECT count(*) FROM search_token");
        if (!statement || !statement->step())
            return std::int64_t(-1);
        return statement->columnInt64(0);
    }).value();
}

// Overwrites the libraries.json that saveLibraries wrote, so the next load reads exactly these
// bytes. The QFile closes when it leaves scope, before the view is made.
void writeManifest(const QString &folder, const QByteArray &content)
{
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/libraries.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Turns each recorded status into one word: nullopt becomes "none", a loading step becomes its
// number and an error becomes "error". Other alternatives add nothing. For example, steps 1, 2 and
// 3 followed by a cleared status give {"1", "2", "3", "none"}.
QStringList steps(const QList<std::optional<ImportStatus>> &statuses)
{
    QStringList out;
    for (const auto &status : statuses) {
        if (!status)
            out << "none";
        else if (auto *load = std::get_if<ImportStatus::LoadingDatabase>(&status->value))
            out << QString::number(int(load->step));
        else if (std::holds_alternative<ImportStatus::Error>(status->value))
            out << "error";
    }
    return out;
}

// Gives the ids joined by single spaces, so a whole ordering can be compared as one string, for
// example "new mid old".
QString ids(const std::vector<EmailMessage> &messages)
{
    QStringList out;
    for (const auto &m : messages)
        out << QString::fromStdString(m.id);
    return out.join(' ');
}

} // namespace

// Log output goes to m_log for the whole run, so a test can check that an exact message was
// written.
class TstStartupLoad : public QObject {
    Q_OBJECT
    std::shared_ptr<log::CaptureSink> m_log = std::make_shared<log::CaptureSink>();

    // Matches whole messages only; a message that merely contains the text does not count.
    bool logged(const std::string &text) const
    {
        const auto messages = m_log->messages();
        return std::find(messages.begin(), messages.end(), text) != messages.end();
    }

private slots:
    // The capture sink is installed once here, and init clears it before each test, so logged()
    // sees only the current test's messages.
    void initTestCase()
    {
        log::setSink(m_log);
        Translations::install(*QCoreApplication::instance(), {});
    }
    void init() { m_log->clear(); }

    // withTokens saves a token table; storeFile backs the store with a file in a temporary folder
    // instead of an empty path; tableCoversAll says whether that table still has rows for every
    // message. It is false whenever no table is saved.
    void loadsTheStore_data()
    {
        QTest::addColumn<bool>("withTokens");
        QTest::addColumn<bool>("storeFile");
        QTest::addColumn<bool>("tableCoversAll");
        QTest::newRow("tokens stored") << true << false << true;
        QTest::newRow("no tokens stored: the table is made again") << false << false << false;
        QTest::newRow("a store file: messages and tokens read side by side") << true << true << true;
        QTest::newRow("a store file without tokens") << false << true << false;
        QTest::newRow("a table that misses a message: the index is built again") << true << true << false;
    }
    void loadsTheStore()
    {
        QFETCH(bool, withTokens);
        QFETCH(bool, storeFile);
        QFETCH(bool, tableCoversAll);
        QTemporaryDir folder;
        WindowFixture fixture({}, true, storeFile ? folder.filePath(QStringLiteral("default.store")) : QString());
        save(fixture.store(), stored(), withTokens);
        if (withTokens) // a marker only the stored table knows
            QVERIFY(fixture.store().database().execute(
                "INSERT INTO search_token (token, messageID) VALUES ('zzmarker', 'mid')"));
        // Dropping old's rows leaves the table short of one message, which is the case where the
        // load has to build the index from the messages.
        if (withTokens && !tableCoversAll)
            QVERIFY(fixture.store().database().execute("DELETE FROM search_token WHERE messageID = 'old'"));
        // L2 is saved before L1, yet the loaded list starts with L1, so the load does not keep the
        // saved order.
        LibraryStore libraries(fixture.environment.libraryFolder);
        QVERIFY(libraries.ensureDirectories());
        QVERIFY(libraries.saveLibraries({library("L2", "Second", 10), library("L1", "First", 20)}));

        RecordingView view(fixture.environment);
        // Every status change is collected so the whole sequence of steps can be compared after
        // the load, not just the final state.
        QList<std::optional<ImportStatus>> statuses;
        connect(&view.sheets(), &WindowSheets::importStatusChanged, this,
            [&] { statuses << view.sheets().importStatus(); });
        // Counts both showing and hiding the sheet. A load that succeeds gives exactly two
        // changes: shown, then hidden.
        QSignalSpy sheet(&view.sheets(), &WindowSheets::showImportStatusSheetChanged);
        // The index as the load leaves it (a background build replaces it soon after).
        bool loadedIndexHasMarker = false;
        // The last importing change comes when the load ends, so the flag reflects the index the
        // load produced, before any background build replaces it.
        connect(&view, &ContentView::isImportingChanged, this,
            [&] { loadedIndexHasMarker = view.searchIndex().containsToken("zzmarker"); });
        view.runStartupTask();
        QVERIFY(view.isImporting() && view.sheets().showImportStatusSheet()); // the list, not the welcome screen
        QVERIFY(!view.showsWelcome());
        // QTRY_VERIFY keeps running the event loop, which lets the background load finish and post
        // its results.
        QTRY_VERIFY(!view.isImporting());

        // Three loading steps, then a cleared status; no error status appears.
        QCOMPARE(steps(statuses), (QStringList {"1", "2", "3", "none"}));
        QCOMPARE(sheet.count(), 2);
        QCOMPARE(ids(view.messages()), QStringLiteral("new mid old"));
        QCOMPARE(view.libraryState().libraries().front().id, std::string("L1"));
        // With no earlier selection, the newest message is selected.
        QCOMPARE(view.selectedMessageID(), std::optional<QString>(QStringLiteral("new")));
        QCOMPARE(view.sheets().importErrorMessage(), std::nullopt);
        // The discovery follows the load (the observation with it), and list changes repeat it.
        const qsizetype observed = view.calls.indexOf(QStringLiteral("observe"));
        // observed >= 1 guarantees that index observed - 1 exists and that a call came before the
        // observation.
        QVERIFY(observed >= 1);
        QCOMPARE(view.calls[observed - 1], QStringLiteral("discover"));
        // "zzmarker" belongs to no message, so finding it in the loaded index shows that the
        // stored table was read rather than rebuilt. This holds even when a message's rows are
        // missing.
        if (withTokens) {
            QVERIFY(loadedIndexHasMarker); // the stored table, as it was
            QVERIFY(tokenRows(view) > 0);
        } else {
            QVERIFY(tokenRows(view) > 0); // made again from the messages
        }
        // A stored table that covers every message is used as it is; one that misses a message
        // is replaced by an index built from the messages in the background.
        settle();
        // Waits for both the running build and any build waiting behind it, so the index checked
        // next is the final one.
        QTRY_VERIFY(!view.searchIndexBuilds().isBuilding() && !view.searchIndexBuilds().hasWaitingBuild());
        QVERIFY(view.searchIndex().containsToken("meeting"));
        // The marker survives only when the stored table was used as it is. A rebuild from the
        // messages cannot contain it.
        QCOMPARE(view.searchIndex().containsToken("zzmarker"), withTokens && tableCoversAll);
        // "budget" appears only in old's subject, so this also shows that old is searchable when
        // its token rows were deleted before the load.
        view.setSearchText(QStringLiteral("budget"));
        settle();
        QCOMPARE(filteredIDs(view), QStringLiteral("old"));

        // Shown again: nothing is loaded and nothing is observed a second time.
        view.calls.clear();
        // A second call finds the load already done and starts neither a load nor discovery.
        view.runStartupTask();
        settle();
        QCOMPARE(view.calls, QStringList());
    }

    void aStoreFileLoadsInTheStoresOrder()
    {
        // Read in parts side by side, the messages come in the store's order: newest first, one
        // date's records highest key first, undated ones last; bodies and attachments as stored.
        QTemporaryDir folder;
        WindowFixture fixture({}, true, folder.filePath(QStringLiteral("default.store")));
        std::vector<EmailMessage> messages;
        // With keys in insertion order, the dates are m0 5, m1 none, m2 9, m3 5, m4 1, m5 none, m6
        // 9, m7 5 and m8 7. The store's order is therefore m6 m2 (date 9, higher key first), m8,
        // m7 m3 m0, m4, and the undated m5 m1 last.
        const std::optional<Date> dates[]
            = {at(5), std::nullopt, at(9), at(5), at(1), std::nullopt, at(9), at(5), at(7)};
        for (int i = 0; i < 9; ++i) {
            // Odd indices go to L1 and even ones to L2, so the messages of both libraries are
            // mixed across the key ranges.
            EmailMessage m = message("m" + std::to_string(i), i % 2 ? "L1" : "L2", {}, dates[i]);
            m.plainBody = SharedString("plain " + std::to_string(i));
            // Only m4 carries an HTML body and an attachment, to check that every part of one
            // record comes back intact from a parallel read.
            if (i == 4) {
                m.htmlBody = SharedString("<p>html</p>");
                EmailAttachment a;
                a.id = "00000000-0000-4000-8000-000000000004";
                a.fileName = "a.pdf";
                a.data = SharedString("bytes");
                m.attachments.push_back(a);
            }
            messages.push_back(std::move(m));
        }
        save(fixture.store(), messages, true);
        // A plain single read of the store gives the reference order that the parallel load must
        // match.
        auto expected = MessageStore(fixture.store()).fetchAllMessages();
        QVERIFY(expected);

        RecordingView view(fixture.environment);
        view.runStartupTask();
        QTRY_VERIFY(!view.isImporting());
        QCOMPARE(ids(view.messages()), ids(*expected));
        QCOMPARE(ids(view.messages()), QStringLiteral("m6 m2 m8 m7 m3 m0 m4 m5 m1"));
        // Index 6 in the order m6 m2 m8 m7 m3 m0 m4 … is m4, the one record with extra parts.
        const EmailMessage &withParts = view.messages()[6];
        // The bodies are read when first asked for; their size is known before.
        QVERIFY(!withParts.plainBody->isLoaded());
        // "plain 4" is 7 bytes. The size is answered without loading the body, as the check after
        // it confirms.
        QCOMPARE(withParts.plainBody->size(), std::size_t(7));
        QVERIFY(!withParts.plainBody->isLoaded());
        QCOMPARE(withParts.plainBody->view(), std::string_view("plain 4"));
        QCOMPARE(withParts.htmlBody->view(), std::string_view("<p>html</p>"));
        QCOMPARE(withParts.attachments.size(), std::size_t(1));
        QCOMPARE(withParts.attachments[0].data.view(), std::string_view("bytes"));
        // messages[0] is m6, saved without HTML, so its htmlBody stays empty.
        QVERIFY(!view.messages()[0].htmlBody);
    }

    void partsJoinInTheStoresOrder_data()
    {
        // Twelve records, stored in this order with these dates (-1: none); those marked "x" are
        // deleted before the load, leaving some of the four key ranges read side by side empty.
        QTest::addColumn<QList<int>>("dates");
        QTest::addColumn<QString>("deleted");
        // Keys and dates rise together, so the ranges joined newest first come out in reverse key
        // order.
        QTest::newRow("dates follow the keys") << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << QString();
        QTest::newRow("dates against the keys") << QList<int> {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1} << QString();
        QTest::newRow("each range in date order, the last older than the first")
            << QList<int> {10, 11, 12, 4, 5, 6, 7, 8, 9, 1, 2, 3} << QString();
        QTest::newRow("empty ranges between, the last older than the first")
            << QList<int> {10, 11, 12, 4, 5, 6, 7, 8, 9, 1, 2, 3} << QStringLiteral("...xxxxxx...");
        QTest::newRow("empty ranges between, in date order")
            << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << QStringLiteral("...xxxxxx...");
        // With every date equal, the order depends only on the keys: highest key first across all
        // the ranges.
        QTest::newRow("one date across the ranges") << QList<int> {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5} << QString();
        QTest::newRow("undated records among dated ones")
            << QList<int> {1, -1, 3, 4, -1, 6, 7, 8, -1, 10, 11, -1} << QStringLiteral("....x.......");
    }

    void partsJoinInTheStoresOrder()
    {
        QFETCH(QList<int>, dates);
        QFETCH(QString, deleted);
        QTemporaryDir folder;
        WindowFixture fixture({}, true, folder.filePath(QStringLiteral("default.store")));
        std::vector<EmailMessage> messages;
        for (int i = 0; i < dates.size(); ++i) {
            // A row shorter than the pattern deletes nothing past its end, and an empty pattern
            // deletes nothing at all.
            const bool gone = i < deleted.size() && deleted[i] == 'x';
            // Marked records are saved under the library "gone" so that one deleteMessages call
            // removes them all.
            messages.push_back(message("m" + std::to_string(i), gone ? "gone" : "L1", {},
                dates[i] < 0 ? std::nullopt : std::optional<Date>(at(dates[i]))));
        }
        save(fixture.store(), messages, true);
        QVERIFY(MessageStore(fixture.store()).deleteMessages("gone"));
        // The token table is rebuilt from what remains, so it covers every remaining message and
        // the load reads it instead of building a new one.
        QVERIFY(MessageStore(fixture.store()).rebuildSearchIndex(*MessageStore(fixture.store()).fetchAllMessages()));
        auto expected = MessageStore(fixture.store()).fetchAllMessages();
        QVERIFY(expected);

        RecordingView view(fixture.environment);
        view.runStartupTask();
        QTRY_VERIFY(!view.isImporting());
        QVERIFY(!view.sheets().importErrorMessage());
        // The parallel load has to reproduce the single read exactly, including the gaps left by
        // deleted or undated records.
        QCOMPARE(ids(view.messages()), ids(*expected));
    }

    void anUnreadableRecordFailsTheLoad()
    {
        // One record of the second of the key ranges read side by side cannot be decoded: the load
        // ends in the error status, the other ranges' reads ending as well.
        QTemporaryDir folder;
        WindowFixture fixture({}, true, folder.filePath(QStringLiteral("default.store")));
        std::vector<EmailMessage> messages;
        // Twelve records dated 0 to 11 fill all four ranges, so the other ranges still have reads
        // under way when the bad record is met.
        for (int i = 0; i < 12; ++i)
            messages.push_back(message("m" + std::to_string(i), "L1", {}, at(i)));
        save(fixture.store(), messages, true);
        // Only m4's labels are replaced, with a single byte that does not decode, so every other
        // record stays readable.
        QVERIFY(fixture.store().database().execute("UPDATE message SET labelsData = x'7b' WHERE id = 'm4'"));

        RecordingView view(fixture.environment);
        view.runStartupTask();
        QTRY_VERIFY(!view.isImporting());
        QVERIFY(view.sheets().importStatus());
        QVERIFY(std::holds_alternative<ImportStatus::Error>(view.sheets().importStatus()->value));
        QVERIFY(view.sheets().importErrorMessage());
        // No partially read messages are kept after the failure.
        QVERIFY(view.messages().empty());
    }

    void emptyStoreShowsTheWelcomeScreen()
    {
        WindowFixture fixture;
        RecordingView view(fixture.environment);
        view.setSelectedMessageID(QStringLiteral("kept")); // an existing selection stays
        view.runStartupTask();
        QTRY_VERIFY(!view.isImporting());
        QVERIFY(view.libraryState().libraries().empty() && view.messages().empty());
        QVERIFY(!view.sheets().showImportStatusSheet() && !view.sheets().importStatus());
        // Zero rather than -1 shows that the token table exists but is empty.
        QCOMPARE(tokenRows(view), 0);
        QVERIFY(view.showsWelcome());
        QCOMPARE(view.selectedMessageID(), std::optional<QString>(QStringLiteral("kept")));
    }

    void loadFailures_data()
    {
        // failure picks which part of the store is broken; dataSet says whether the messages and
        // libraries still reach the window.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("dataSet");
        QTest::newRow("manifest not valid JSON") << "manifest" << false;
        QTest::newRow("messages cannot be fetched") << "fetch" << false;
        QTest::newRow("tokens cannot be read") << "tokens" << false;
        // Only a failed rebuild of the token table keeps the data: the three messages and one
        // library are shown along with the error.
        QTest::newRow("token table cannot be made again") << "rebuild" << true;
    }
    void loadFailures()
    {
        QFETCH(QString, failure);
        QFETCH(bool, dataSet);
        // With a model installed, a load that reached its end would start categorising, so the
        // not-categorising check shows that each failure stops it.
        auto model = test::FakeLanguageModel::install(); // categorisation would be allowed
        WindowFixture fixture;
        // Tokens are left out only for "rebuild", which forces the load to write the table and hit
        // the trigger. In every other case the stored table is read.
        save(fixture.store(), stored(), failure != QLatin1String("rebuild"));
        LibraryStore libraries(fixture.environment.libraryFolder);
        QVERIFY(libraries.ensureDirectories());
        QVERIFY(libraries.saveLibraries({library("L1", "First", 20)}));
        // The libraries saved just above are replaced by text that is not JSON, so reading the
        // libraries fails.
        if (failure == QLatin1String("manifest"))
            writeManifest(fixture.environment.libraryFolder, "{ not json");
        else if (failure == QLatin1String("fetch"))
            QVERIFY(fixture.store().database().execute("DROP TABLE attachment; DROP TABLE message"));
        else if (failure == QLatin1String("tokens"))
            QVERIFY(fixture.store().database().execute("DROP TABLE search_token"));
        else
            QVERIFY(fixture.store().database().execute("CREATE TRIGGER refuse BEFORE INSERT ON search_token "
                                                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));

        // The view is made only after the store is broken, so its load meets the failure.
        RecordingView view(fixture.environment);
        view.runStartupTask();
        QTRY_VERIFY(!view.isImporting());
        QVERIFY(view.sheets().importStatus());
        const auto *error = std::get_if<ImportStatus::Error>(&view.sheets().importStatus()->value);
        QVERIFY(error && !error->text.isEmpty());
        // The error message shown equals the text carried by the error status.
        QCOMPARE(view.sheets().importErrorMessage(), std::optional<QString>(error->text));
        QVERIFY(view.sheets().showImportStatusSheet()); // open on the error until confirmed
        QCOMPARE(view.messages().size(), dataSet ? std::size_t(3) : std::size_t(0));
        QCOMPARE(view.libraryState().libraries().size(), dataSet ? std::size_t(1) : std::size_t(0));
        QVERIFY(!view.categorizer().isCategorizing());
        // The discovery follows anyway (one made for the messages shown may come first).
        const qsizetype observed = view.calls.indexOf(QStringLiteral("observe"));
        // Here the position must be above zero, because the loop below has to skip an earlier
        // discovery for the messages shown.
        QVERIFY(observed > 0);
        QCOMPARE(view.calls[observed - 1], QStringLiteral("discover"));
        // Clears the shared model so that later tests do not find the fake installed.
        LanguageModel::setShared(nullptr);
    }

    void demonstrationData_data()
    {
        // discovers says whether the window starts observing discovered libraries.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("discovers");
        QTest::newRow("demo data") << QStringList {"--demo-data"} << true;
        QTest::newRow("screenshots") << QStringList {"--screenshots"} << false;
        QTest::newRow("both: as screenshots") << QStringList {"--demo-data", "--screenshots"} << false;
        // "--demo-data=1" is not the demo flag, so a plain, empty load results while discovery
        // still runs.
        QTest::newRow("an argument counts only whole") << QStringList {"--demo-data=1"} << true;
    }
    void demonstrationData()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, discovers);
        WindowFixture fixture(arguments);
        RecordingView view(fixture.environment);
        QSignalSpy sheet(&view.sheets(), &WindowSheets::showImportStatusSheetChanged);
        view.runStartupTask();
        // Waits for the library flag as well, because the demo data may arrive without an import
        // ever running.
        QTRY_VERIFY(view.hasLoadedPersistedLibraries() && !view.isImporting());
        settle();
        // Every row but the last contains a whole demo flag: "--demo-data" or "--screenshots".
        const bool demo = !arguments.contains(QStringLiteral("--demo-data=1"));
        QCOMPARE(view.messages().size(), demo ? DemoData::messages().size() : std::size_t(0));
        if (demo) {
            QCOMPARE(view.libraryState().libraries(), DemoData::libraries());
            QCOMPARE(sheet.count(), 0); // no sheet for the built-in data
            QVERIFY(view.selectedMessageID());
            QCOMPARE(view.selectedMessageID()->toStdString(), view.messages().front().id);
            QTRY_VERIFY(!view.searchIndex().isEmpty());
            // The demo messages stay in memory only; none are written to the store.
            QCOMPARE(throughStore(view, [](MessageStore &stored) { return stored.countMessages(); }).value(),
                std::size_t(0));
        }
        QCOMPARE(view.calls.contains(QStringLiteral("observe")), discovers);
    }

    // Copies of one environment made before any asked for the store's owner, and the window and
    // the settings made from them, share one owner of the store: a second would be a second writer.
    void oneOwnerPerStore()
    {
        WindowFixture fixture;
        // Both copies are taken before store() is asked for, so neither copy holds an owner yet.
        const WindowEnvironment first = fixture.environment;
        const WindowEnvironment second = fixture.environment;
        ContentView view(fixture.environment);
        // The settings are made from the second copy, so sharing holds across copies and not only
        // within one object.
        std::unique_ptr<SettingsContext> settings(WindowSettingsContext::make(second, nullptr));
        QVERIFY(first.store());
        // The same pointer from each copy shows that one owner is made and shared, not one per
        // copy.
        QCOMPARE(second.store(), first.store());
        QCOMPARE(view.store(), first.store());
        QCOMPARE(settings->store().get(), first.store());
    }

    void categoriesFoundInTheBackground()
    {
        auto model = test::FakeLanguageModel::install();
        // Every prompt is answered "Finance", so each message that gets categorised ends up with
        // that category.
        model->answer = [](const QString &) { return Result<QString>(QStringLiteral("Finance")); };
        WindowFixture fixture;
        save(fixture.store(), stored(), true);
        auto view = std::make_unique<RecordingView>(fixture.environment);
        // store() is asked for before storeOwner is read. The shared pointer copied next keeps the
        // owner alive after the window is destroyed.
        view->store();
        const std::shared_ptr<StoreOwner> store = view->environment().storeOwner;
        view->runStartupTask();
        QTRY_VERIFY(view->categorizer().isCategorizing());
        // A category found for a loaded message is set in memory and stored.
        QTRY_COMPARE(view->categoryAt(0), std::optional<std::string>("Finance"));
        // It is stored by the store's writer, after it is set in memory.
        QTRY_COMPARE(
            throughStore(*view, [](MessageStore &stored) { return stored.fetchMessage("new"); }).value()->category,
            std::optional<std::string>("Finance"));
        // One for a message no longer loaded is stored all the same.
        view->startupLoad().applyCategory(IntelligenceService::EmailCategory::travel, "gone");
        // The window goes while the runner still works: the rest is stored without it.
        view.reset();
        // The read goes straight through the kept owner, because the window no longer exists. old
        // is the last of the three messages in newest-first order.
        QTRY_COMPARE(
            store->read([](MessageStore &stored) { return stored.fetchMessage("old"); }).result().value()->category,
            std::optional<std::string>("Finance"));
        // Clears the shared fake so that later tests start without a model.
        LanguageModel::setShared(nullptr);
    }

    void categorisationNeedsSettingsAndModel_data()
    {
        QTest::addColumn<bool>("intelligence");
        QTest::addColumn<bool>("detection");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("runs");
        // Categorisation runs only when all three conditions hold; each other row turns off
        // exactly one of them.
        QTest::newRow("all on") << true << true << true << true;
        QTest::newRow("intelligence off") << false << true << true << false;
        QTest::newRow("detection off") << true << false << true << false;
        QTest::newRow("model unavailable") << true << true << false << false;
    }
    void categorisationNeedsSettingsAndModel()
    {
        QFETCH(bool, intelligence);
        QFETCH(bool, detection);
        QFETCH(bool, available);
        QFETCH(bool, runs);
        auto model = test::FakeLanguageModel::install();
        if (!available)
            model->current = LanguageModelAvailability::unavailable(QStringLiteral("not here"));
        WindowFixture fixture;
        RecordingView view(fixture.environment);
        view.setIntelligenceEnabled(intelligence);
        view.setEnableCategoryDetection(detection);
        // Messages are set directly, without a load, so only the settings and the model decide
        // whether categorisation starts.
        view.setMessages(stored());
        view.startCategorizationIfNeeded();
        QCOMPARE(view.categorizer().isCategorizing(), runs);
        LanguageModel::setShared(nullptr);
    }

    void mergeMessages_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("given");
        // Each row is "id:date:subject".
        QTest::addColumn<QString>("expected"); // id:subject, in order
        QTest::newRow("a new message goes in by date")
            << QStringList {"a:1:A", "c:3:C"} << QStringList {"b:2:B"} << "c:C b:B a:A";
        QTest::newRow("an id already listed is replaced")
            << QStringList {"a:1:A", "b:2:B"} << QStringList {"a:1:A2"} << "b:B a:A2";
        QTest::newRow("the later of two listed with one id stays")
            << QStringList {"a:1:first", "a:1:second"} << QStringList {} << "a:second";
        QTest::newRow("the later of two given wins") << QStringList {} << QStringList {"x:5:one", "x:5:two"} << "x:two";
    }
    // Rows are split on ':', so a subject cannot contain one. Message dates come from toLongLong
    // on the middle field.
    void mergeMessages()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, given);
        QFETCH(QString, expected);
        const auto make = [](const QStringList &rows) {
            std::vector<EmailMessage> out;
            for (const QString &row : rows) {
                const QStringList p = row.split(':');
                out.push_back(message(p[0].toStdString(), "L", {}, at(p[1].toLongLong()), p[2].toStdString()));
            }
            return out;
        };
        WindowFixture fixture;
        RecordingView view(fixture.environment);
        view.setMessages(make(listed));
        view.mergeMessages(make(given));
        QStringList actual;
        for (const auto &m : view.messages())
            actual << QString::fromStdString(m.id + ":" + m.subject);
        QCOMPARE(actual.join(' '), expected);
    }

    void openingFromTheSystemSearch_data()
    {
        // "selected" is the expected selection, "reset" says whether search, filters and sidebar
        // return to their defaults, and "log" is an exact message that must have been written.
        QTest::addColumn<QString>("activation"); // an option as the command line gives it
        QTest::addColumn<QString>("selected"); // "" for none
        QTest::addColumn<bool>("reset"); // search, filters and sidebar reset
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("log");
        QTest::newRow("message in memory") << "--open-message=mid"
                                           << "mid" << true << "new mid old"
                                           << "";
        // stored (date 150) is fetched from the store and merged between mid (200) and old (100).
        QTest::newRow("message only in the store") << "--open-message=stored"
                                                   << "stored" << true << "new mid stored old"
                                                   << "";
        // An unknown id keeps the earlier selection of old, but the view is still reset.
        QTest::newRow("unknown message") << "--open-message=nobody"
                                         << "old" << true << "new mid old"
                                         << "Spotlight pidió abrir <private> pero no existe en el store";
        // Without a value nothing is opened or reset, and only a log message is written.
        QTest::newRow("option without value") << "--open-message"
                                              << "old" << false << "new mid old"
                                              << "Spotlight activity sin identifier";
        // An empty id is handled like an unknown one: reset, logged, and the selection kept.
        QTest::newRow("empty id") << "--open-message="
                                  << "old" << true << "new mid old"
                                  << "Spotlight pidió abrir <private> pero no existe en el store";
        // All libraries (a new sidebar selection) with a search the index, not built here, does not
        // hold: an empty list, so nothing is selected.
        QTest::newRow("a search continued") << "--search=budget report"
                                            << "" << false << "new mid old"
                                            << "";
        // A search option without text changes nothing, so the earlier search and selection
        // remain.
        QTest::newRow("a search without text") << "--search"
                                               << "old" << false << "new mid old"
                                               << "";
    }
    void openingFromTheSystemSearch()
    {
        QFETCH(QString, activation);
        QFETCH(QString, selected);
        QFETCH(bool, reset);
        QFETCH(QString, messages);
        QFETCH(QString, log);
        WindowFixture fixture;
        // This message exists only in the store, dated between mid and old, and is saved without
        // tokens.
        EmailMessage only = message("stored", "L1", {}, at(150), "Only stored");
        save(fixture.store(), {only}, false);
        RecordingView view(fixture.environment);
        view.setMessages(newestFirst(stored()));
        settle();
        // A search, filters and another library, with a message chosen there.
        view.setSidebarSelection(SidebarSelection::library(QStringLiteral("L2")));
        SearchFilters filters;
        filters.subjectQuery = "e";
        view.setAdvancedFilters(filters);
        view.setSearchText(QStringLiteral("older"));
        settle();
        view.setSelectedMessageID(QStringLiteral("old"));

        // The first argument stands for the program name. takePending then gives each option that
        // was parsed as an activation.
        fixture.router.feed({QStringLiteral("tavrin"), activation});
        // OpenItem activations go to the open handler; all others are handled as search
        // continuations.
        for (const Activation &a : fixture.router.takePending()) {
            if (a.kind == Activation::Kind::OpenItem)
                view.handleSpotlightActivity(a);
            else
                view.handleSpotlightSearchContinuation(a);
        }
        // A message not in memory is read on the store's own thread, so the test waits for that
        // read before checking the merge.
        view.store()->waitForDone(); // a message not loaded is read from the store
        settle();
        QCOMPARE(view.selectedMessageID(), selected.isEmpty() ? std::nullopt : std::optional<QString>(selected));
        QCOMPARE(ids(view.messages()), messages);
        if (reset) {
            QCOMPARE(view.searchText(), QString());
            QVERIFY(!view.advancedFilters().isActive());
            QCOMPARE(view.sidebarSelection(), std::optional(SidebarSelection::allLibraries()));
        }
        // "--search=" is nine characters, so mid(9) gives exactly the search text, for example
        // "budget report".
        if (activation.startsWith(QLatin1String("--search="))) {
            QCOMPARE(view.searchText(), activation.mid(9));
            QCOMPARE(view.sidebarSelection(), std::optional(SidebarSelection::allLibraries()));
            // The filters set earlier stay active after a continued search; only the sidebar is
            // reset.
            QVERIFY(view.advancedFilters().isActive());
        }
        // The rows with no value, no text or no reset keep the earlier search text "older".
        if (!reset && !activation.startsWith(QLatin1String("--search=")))
            QCOMPARE(view.searchText(), QStringLiteral("older"));
        if (!log.isEmpty())
            QVERIFY2(logged(log.toStdString()), qPrintable(log));
        // Opened twice, a stored message is merged once.
        if (selected == QLatin1String("stored")) {
            // A second open of the same id leaves the list unchanged, because the merge goes by
            // id.
            view.startupLoad().openMessageFromSpotlight(QStringLiteral("stored"));
            QCOMPARE(ids(view.messages()), messages);
        }
    }

    void openingOnTheFirstLaunch_data()
    {
        QTest::addColumn<bool>("storeFile");
        QTest::newRow("in memory") << false;
        QTest::newRow("a store file, read on workers") << true;
    }
    void openingOnTheFirstLaunch()
    {
        // The command line of the first launch names a stored message; the window takes it once
        // the load is done, and the message stays selected.
        QFETCH(bool, storeFile);
        QTemporaryDir folder;
        // The same stored messages are loaded either from memory or from a store file read on
        // worker threads.
        WindowFixture fixture({}, true, storeFile ? folder.filePath(QStringLiteral("default.store")) : QString());
        save(fixture.store(), stored(), true);
        // The request is queued before the window exists, so it has to wait until the load is
        // done.
        fixture.router.feed({QStringLiteral("tavrin"), QStringLiteral("--open-message=mid")});
        RecordingView view(fixture.environment);
        // Appearing starts the load here rather than runStartupTask. The open request is applied
        // once the load ends.
        view.windowAppeared();
        QTRY_VERIFY(view.hasLoadedPersistedLibraries() && !view.isImporting());
        settle();
        QCOMPARE(ids(view.messages()), QStringLiteral("new mid old"));
        // The request overrides the default choice of the newest message.
        QCOMPARE(view.selectedMessageID(), std::optional<QString>(QStringLiteral("mid")));
    }

    void indexBuildsAreNumbered()
    {
        WindowFixture fixture;
        // BuildsView starts no build on its own, so every build here comes from schedule().
        BuildsView view(fixture.environment);
        SearchIndexBuilds &builds = view.searchIndexBuilds();
        QSignalSpy replaced(&view, &ContentView::searchIndexChanged);
        // Each schedule captures the messages as they are at that moment, so the first build
        // indexes alpha even though the list changes right after.
        view.setMessages({message("a", "L", {}, at(1), "alpha")});
        builds.schedule();
        view.setMessages({message("b", "L", {}, at(1), "bravo")});
        builds.schedule();
        view.setMessages({message("c", "L", {}, at(1), "charlie")});
        builds.schedule();
        // One runs; of the two asked for meanwhile only the newer waits.
        QVERIFY(builds.isBuilding() && builds.hasWaitingBuild());
        QTRY_VERIFY(!builds.isBuilding() && !builds.hasWaitingBuild());
        settle();
        // Waits again after settle in case the waiting build began only as the first one finished.
        QTRY_VERIFY(!builds.isBuilding());
        // Two replacements: one when alpha finished and one when charlie finished.
        QCOMPARE(replaced.count(), 2); // alpha, then charlie; bravo never built
        QVERIFY(view.searchIndex().containsToken("charlie") && !view.searchIndex().containsToken("bravo"));

        // An index set meanwhile by other means is newer than a build asked for before it.
        view.setMessages({message("d", "L", {}, at(1), "delta")});
        builds.schedule();
        FullTextSearchIndex loaded;
        loaded.build({message("e", "L", {}, at(1), "echo")});
        // The index set here is newer than the delta build asked for before it, so that build's
        // result is dropped when it ends.
        view.setSearchIndex(std::move(loaded));
        QTRY_VERIFY(!builds.isBuilding());
        QVERIFY(view.searchIndex().containsToken("echo") && !view.searchIndex().containsToken("delta"));
        // A build asked for afterwards is used.
        builds.schedule();
        QTRY_VERIFY(view.searchIndex().containsToken("delta"));
    }
};

QTEST_MAIN(TstStartupLoad)
#include "tst_startupload.moc"
