/*
 * Qt Test cases that drive MessageStore over a ModelContainer, usually a fresh TemporaryStore and
 * sometimes an in-memory store, and check the store's contract: which record a repeated id
 * resolves to, whether a failed save leaves anything behind, how cascades and renames match, fetch
 * order and filters, paged and key-range reads, library discovery summaries, search-token
 * persistence, imported pieces, and lazy payload reads. Each test builds messages with the helpers
 * in the anonymous namespace and saves them through MessageStore. It then reads them back through
 * MessageStore, or reads the raw tables through scalar and database().execute to check the stored
 * form. No state is shared between tests because each one opens its own store.
 */
#include "StoreTestSupport.h"

#include "core/FullTextSearchIndex.h"
#include "core/MBOXImporter.h"
#include "storage/MessageStore.h"

#include <QTest>

#include <algorithm>

using namespace tavrin;
using namespace tavrin::testsupport;

// Lets QTest::addColumn and QFETCH carry a whole vector of messages as one data-table cell.
Q_DECLARE_METATYPE(std::vector<tavrin::EmailMessage>)

namespace {

// Keeps the order of the input, so one vector comparison checks both which messages came back and
// their order.
std::vector<std::string> ids(const std::vector<EmailMessage> &messages)
{
    std::vector<std::string> out;
    for (const EmailMessage &m : messages)
        out.push_back(m.id);
    return out;
}

// Takes the message by value and returns the copy with its category replaced; passing std::nullopt
// clears it.
EmailMessage withCategory(EmailMessage m, std::optional<std::string> category)
{
    m.category = std::move(category);
    return m;
}

// Sets every field away from its default, including shapes that are easy to lose: a sender with no
// name, one recipient named with an empty string beside one named, an empty but present HTML body,
// binary attachment bytes, an inline attachment and an empty inReplyTo. The round-trip test
// compares the fetched message with ==, so each of these distinctions must survive storage.
EmailMessage fullMessage()
{
    EmailMessage m = message("<full@x>", "LIB", "Réunión", at(1700000000));
    m.from = EmailAddress{std::nullopt, "noreply@shop.example"};
    m.to = {EmailAddress{std::string("Zoë"), "zoe@example.de"}, EmailAddress{std::string(), "bare@example.com"}};
    m.cc = {EmailAddress{std::nullopt, "cc@example.com"}};
    m.plainBody = SharedString("plain body");
    m.htmlBody = SharedString("");  // present but empty, not absent
    // The explicit length of 6 keeps the embedded NUL and the following byte; the round-trip test
    // checks for exactly 6 bytes.
    m.attachments = {attachment("8B7A0A52-3F3C-4E59-9B1D-5B5E7E0C1A01", "a.pdf", std::string("%PDF\0\xff", 6)),
                     attachment("8B7A0A52-3F3C-4E59-9B1D-5B5E7E0C1A02", "b.png", "png")};
    m.attachments[1].contentID = "img1@x";
    m.attachments[1].isInline = true;
    m.labels = {"Inbox", "Work/Projects"};
    // An empty string, not std::nullopt, so the store must keep "present but empty" apart from
    // "absent".
    m.inReplyTo = std::string();
    m.references = {"<a@x>", "<b@x>"};
    m.category = "work";
    return m;
}

// A message with both bodies and an attachment, its texts marked with `tag`.
EmailMessage bodied(std::string id, std::string library, const std::string &tag)
{
    // The third argument becomes the subject, which is how other tests check which duplicate won.
    EmailMessage m = message(std::move(id), std::move(library), tag);
    m.plainBody = SharedString("plain " + tag);
    m.htmlBody = SharedString("<p>html " + tag + "</p>");
    // The attachment id is "att-" plus the tag; the key-reuse case later finds "att-stranger" by
    // this id.
    m.attachments = {attachment("att-" + tag, tag + ".bin", "bytes " + tag)};
    return m;
}

// The three payloads a stored message lets go of, each read, or "failed" when its read fails.
QStringList readPayloads(const EmailMessage &m)
{
    QStringList out;
    // Dereferences both body optionals and the first attachment, so the message must have both
    // bodies and at least one attachment, as bodied provides.
    for (const SharedString *payload : {&*m.plainBody, &*m.htmlBody, &m.attachments.front().data}) {
        auto read = payload->read();
        // A failed read turns into the literal "failed", so one list comparison covers both the
        // all-readable and the all-failed outcome.
        out << (read ? QString::fromUtf8(read->data(), qsizetype(read->size())) : QStringLiteral("failed"));
    }
    return out;
}

} // namespace

// Each private slot is one test; a slot ending in _data fills the rows that QFETCH reads in the
// slot of the same name.
class tst_MessageStore : public QObject {
    Q_OBJECT

private slots:
    void roundTripKeepsEveryField_data()
    {
        QTest::addColumn<bool>("inMemory");
        QTest::newRow("file store, lazy attachment bytes") << false;
        QTest::newRow("memory store") << true;
    }
    // Runs once per data row; only the store picked by inMemory is used, but both are opened so
    // that either row can be chosen.
    void roundTripKeepsEveryField()
    {
        QFETCH(bool, inMemory);
        TemporaryStore file;
        auto memory = ModelContainer::openInMemory();
        QVERIFY(memory);
        ModelContainer &store = inMemory ? *memory : *file;

        const EmailMessage original = fullMessage();
        EmailMessage bare = message("<bare@x>", "LIB");
        // A sender whose name and address are both empty strings, to check that empty values come
        // back as empty values.
        bare.from = EmailAddress{std::string(""), ""};
        QVERIFY(MessageStore(store).saveMessages({original, bare}));

        auto fetched = MessageStore(store).fetchAllMessages();
        QVERIFY(fetched);
        QCOMPARE(fetched->size(), std::size_t(2));
        const EmailMessage &full = fetched->at(0);  // dated before undated
        QCOMPARE(full.attachments.size(), std::size_t(2));
        QCOMPARE(full.attachments[0].data.size(), std::size_t(6));
        // A file store hands back attachment bytes unread until they are asked for; the memory
        // store returns them loaded.
        QCOMPARE(full.attachments[0].data.isLoaded(), inMemory);
        // The comparison with == covers the lazy bytes too, so the 6 binary bytes must read back
        // exactly.
        QVERIFY(full == original);
        QVERIFY(fetched->at(1) == bare);

        // The four lists are stored as JSON arrays; empty lists as "[]".
        QCOMPARE(scalar(store, "SELECT count(*) FROM message WHERE id = '<bare@x>' AND toData = CAST('[]' AS BLOB) "
                               "AND ccData = CAST('[]' AS BLOB) AND labelsData = CAST('[]' AS BLOB) "
                               "AND referencesData = CAST('[]' AS BLOB)"),
                 1);
    }

    // Each row saves `stored`, then saves `batch`, and expects a single record. The later
    // message's subject always wins, but the category is replaced only by a message that has one.
    void saveResolvesIdsByInsertionOrder_data()
    {
        QTest::addColumn<std::vector<EmailMessage>>("stored");
        QTest::addColumn<std::vector<EmailMessage>>("batch");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("category");

        const EmailMessage a = message("<m@x>", "L", "first");
        const EmailMessage b = message("<m@x>", "L", "second");
        QTest::newRow("same id twice, second has a category")
            << std::vector<EmailMessage>{} << std::vector{withCategory(a, "work"), withCategory(b, "social")}
            << "second" << "social";
        QTest::newRow("same id twice, only the first has a category")
            << std::vector<EmailMessage>{} << std::vector{withCategory(a, "work"), b} << "second" << "work";
        QTest::newRow("stored again without a category keeps it")
            << std::vector{withCategory(a, "work")} << std::vector{b} << "second" << "work";
        QTest::newRow("stored again with a category replaces it")
            << std::vector{withCategory(a, "work")} << std::vector{withCategory(b, "travel")} << "second" << "travel";
        // A NUL inside an id (a damaged Message-ID header) must not hide the stored record.
        const EmailMessage nulFirst = message(std::string("<m\0@x>", 7), "L", "first");
        const EmailMessage nulSecond = message(std::string("<m\0@x>", 7), "L", "second");
        QTest::newRow("id holding a NUL stored again")
            << std::vector{withCategory(nulFirst, "work")} << std::vector{nulSecond} << "second" << "work";
    }
    void saveResolvesIdsByInsertionOrder()
    {
        QFETCH(std::vector<EmailMessage>, stored);
        QFETCH(std::vector<EmailMessage>, batch);
        QFETCH(QString, subject);
        QFETCH(QString, category);
        TemporaryStore store;
        MessageStore messages(*store);
        // An empty `stored` vector must save successfully and store nothing.
        QVERIFY(messages.saveMessages(stored));
        QVERIFY(messages.saveMessages(batch));
        auto all = messages.fetchAllMessages();
        QVERIFY(all);
        // Every row ends with exactly one record, so repeats both inside a batch and across saves
        // resolve to one row.
        QCOMPARE(all->size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(all->front().subject), subject);
        QCOMPARE(QString::fromStdString(all->front().category.value_or("")), category);
    }

    // Rows are inserted directly with SQL, so two records share an id the way no save through
    // MessageStore would leave them.
    void duplicateStoredRecordsAreChosenDeterministically()
    {
        TemporaryStore store;
        // Two records with one id, as cloud sync can leave them.
        QVERIFY(store->database().execute(
            "INSERT INTO message (id, subject, toData, ccData, labelsData, referencesData) VALUES "
            "('<d@x>', 'older', '[]', '[]', '[]', '[]'), ('<d@x>', 'newer', '[]', '[]', '[]', '[]')"));
        MessageStore messages(*store);
        // A save overwrites the record inserted last and leaves the other.
        QVERIFY(messages.saveMessages({message("<d@x>", "L", "saved")}));
        // Both rows remain: the save updates one record and does not collapse the duplicates.
        QCOMPARE(scalar(*store, "SELECT count(*) FROM message WHERE id = '<d@x>'"), 2);
        // pk 2 is the row inserted second, so a batch save resolves an id to its highest key.
        QCOMPARE(scalar(*store, "SELECT pk FROM message WHERE subject = 'saved'"), 2);
        // Single-record operations act on the record inserted first.
        auto first = messages.fetchMessage("<d@x>");
        QVERIFY(first && *first);
        QCOMPARE((*first)->subject, std::string("older"));
        QVERIFY(messages.updateCategory("<d@x>", "work"));
        // The category lands on pk 1, so fetchMessage and updateCategory resolve an id to its
        // lowest key.
        QCOMPARE(scalar(*store, "SELECT pk FROM message WHERE category = 'work'"), 1);
        // Lists carry one message per record.
        auto all = messages.fetchAllMessages();
        QVERIFY(all);
        QCOMPARE(all->size(), std::size_t(2));
        // Records stand for their rows: two rows are two unequal records.
        auto again = messages.fetchMessage("<d@x>");
        QVERIFY(again && *again);
        // Two fetches of the same row compare equal; equality includes storeKey, which the next
        // lines change to show that rows with equal contents still differ.
        QVERIFY(**again == **first);
        PersistedEmailMessage other = **first;
        other.storeKey = 2;
        QVERIFY(!(other == **first));
    }

    void savingAgainReplacesAttachmentRecords()
    {
        TemporaryStore store;
        MessageStore messages(*store);
        const EmailMessage m = fullMessage();
        EmailMessage other = message("<other@x>", "LIB", "other", at(1));
        other.attachments = {attachment("8B7A0A52-3F3C-4E59-9B1D-5B5E7E0C1A09", "o.txt", "other")};
        QVERIFY(messages.saveMessages({m, other}));  // attachment rows 1 and 2, then 3
        // Marks every existing attachment row so that the checks below can tell surviving old rows
        // from newly written ones.
        QVERIFY(store->database().execute("UPDATE attachment SET mimeType = 'old'"));
        auto fetched = messages.fetchMessages("LIB");
        QVERIFY(fetched);
        QCOMPARE(fetched->front().id, m.id);
        auto untouched = messages.fetchMessages("LIB");  // payloads of its own, never read below
        QVERIFY(untouched);

        // Saved again with its bytes still lazy: new rows with the same ids and contents.
        EmailMessage again = fetched->front();
        // Changes only the MIME type; the bytes stay lazy, so the save must read them from the old
        // rows before those rows are replaced.
        for (EmailAttachment &a : again.attachments)
            a.mimeType = "application/octet-stream";
        QVERIFY(messages.saveMessages({again}));
        // The count stays at 3: m's two rows were replaced by two new rows and the other message's
        // single row remains.
        QCOMPARE(scalar(*store, "SELECT count(*) FROM attachment"), 3);
        // No marked row keeps a key below 3, so m's old rows 1 and 2 were deleted rather than
        // updated.
        QCOMPARE(scalar(*store, "SELECT count(*) FROM attachment WHERE mimeType = 'old' AND pk < 3"), 0);
        // m is message record 1, and its rows now start at key 4, after the other message's row 3:
        // the save replaced the rows instead of rewriting them in place.
        QCOMPARE(scalar(*store, "SELECT min(pk) FROM attachment WHERE message = 1"), 4);
        auto refetched = messages.fetchMessages("LIB");
        QVERIFY(refetched);
        // Equal to m again, so the lazy bytes written out by the re-save are the original bytes.
        QVERIFY(refetched->front() == m);
        // A value fetched before the replacement still reads its bytes (its rows are gone).
        const SharedString &old = untouched->front().attachments[1].data;
        QVERIFY(!old.isLoaded());
        // The bytes are still unloaded here, yet they read back correctly even though the rows
        // they were fetched from no longer exist.
        QCOMPARE(old.view(), m.attachments[1].data.view());
    }

    void failedSaveCommitsNothing()
    {
        TemporaryStore store;
        MessageStore messages(*store);
        QVERIFY(messages.saveMessages({message("<kept@x>", "L", "kept")}));
        // A temporary trigger aborts any attachment insert named "boom". The third message of the
        // next save therefore fails after the first two messages of the same call have been
        // written.
        QVERIFY(store->database().execute("CREATE TEMP TRIGGER fail_insert BEFORE INSERT ON attachment "
                                          "WHEN NEW.fileName = 'boom' BEGIN SELECT RAISE(ABORT, 'boom'); END"));
        EmailMessage failing = message("<b@x>", "L", "second");
        failing.attachments = {attachment("8B7A0A52-3F3C-4E59-9B1D-5B5E7E0C1A03", "boom", "x")};
        auto saved = messages.saveMessages(
            {message("<a@x>", "L", "first"), message("<kept@x>", "L", "changed"), failing});
        // The whole call fails, and neither <a@x> nor the changed subject of <kept@x> may be kept.
        QVERIFY(!saved);
        // A later write commits only its own change.
        QVERIFY(messages.updateCategory("<kept@x>", "work"));
        auto all = messages.fetchAllMessages();
        QVERIFY(all);
        QCOMPARE(ids(*all), std::vector<std::string>{"<kept@x>"});
        QCOMPARE(all->front().subject, std::string("kept"));
        QCOMPARE(all->front().category, std::optional<std::string>("work"));
    }

    void deleteCascadesAndRenameIsExact()
    {
        TemporaryStore store;
        MessageStore messages(*store);
        EmailMessage a = fullMessage();
        // The two library ids differ only in case, so renaming "lib" and deleting "LIB" must each
        // match exactly one library.
        a.sourceLibraryID = "LIB";
        EmailMessage b = message("<b@x>", "lib");
        b.attachments = {attachment("8B7A0A52-3F3C-4E59-9B1D-5B5E7E0C1A04", "c.txt", "c")};
        QVERIFY(messages.saveMessages({a, b}));
        // Three attachment rows: two from fullMessage and one from b.
        QCOMPARE(scalar(*store, "SELECT count(*) FROM attachment"), 3);

        // The new name keeps its leading and trailing spaces, as the check on sourceLibraryName
        // confirms.
        QVERIFY(messages.renameLibrary("lib", "  New name "));
        // Renaming or deleting a library with no records succeeds and changes nothing.
        QVERIFY(messages.renameLibrary("nothing here", "x"));
        QVERIFY(messages.deleteMessages("LIB"));
        QVERIFY(messages.deleteMessages("nothing here"));
        auto all = messages.fetchAllMessages();
        QVERIFY(all);
        QCOMPARE(ids(*all), std::vector<std::string>{"<b@x>"});
        QCOMPARE(all->front().sourceLibraryName, std::string("  New name "));
        // Deleting library "LIB" also removed its message's two attachment rows, leaving only b's.
        QCOMPARE(scalar(*store, "SELECT count(*) FROM attachment"), 1);
    }

    void fetchOrderAndFilter()
    {
        TemporaryStore store;
        MessageStore messages(*store);
        // Four messages in two libraries that differ only in case, three with different dates and
        // one with no date.
        QVERIFY(messages.saveMessages({message("old", "A", {}, at(100)), message("undated", "A"),
                                       message("new", "A", {}, at(300)), message("other", "a", {}, at(200))}));
        auto all = messages.fetchAllMessages();
        QVERIFY(all);
        // Dated messages come newest first and undated ones come last, across libraries.
        QCOMPARE(ids(*all), (std::vector<std::string>{"new", "other", "old", "undated"}));
        auto library = messages.fetchMessages("A");
        QVERIFY(library);
        // The filter is case-sensitive, so "other" in library "a" is left out.
        QCOMPARE(ids(*library), (std::vector<std::string>{"new", "old", "undated"}));
        auto none = messages.fetchMessages("missing");
        QVERIFY(none && none->empty());
        auto absent = messages.fetchMessage("missing");
        // A missing id is a success that holds an empty optional, not a failure.
        QVERIFY(absent && !*absent);
        // Updating a missing id also succeeds, and the count below shows that it wrote nothing.
        QVERIFY(messages.updateCategory("missing", "work"));
        QCOMPARE(scalar(*store, "SELECT count(*) FROM message WHERE category IS NOT NULL"), 0);
    }

    // The indexing read pages through the records by key: each record once, with its own
    // attachments (also across a page boundary), the item fields read and the others left out.
    void indexingPagesReadEachRecordOnce_data()
    {
        QTest::addColumn<bool>("inMemory");
        QTest::newRow("file store, lazy attachment bytes") << false;
        QTest::newRow("memory store") << true;
    }
    // Uses a page size of 2 over 5 records, so a page boundary falls between m1 and m2, the two
    // messages that have attachments.
    void indexingPagesReadEachRecordOnce()
    {
        QFETCH(bool, inMemory);
        TemporaryStore file;
        auto memory = ModelContainer::openInMemory();
        QVERIFY(memory);
        MessageStore messages(inMemory ? *memory : *file);

        std::vector<EmailMessage> saved;
        for (int i = 0; i < 5; ++i) {
            EmailMessage m = fullMessage();
            m.id = "m" + std::to_string(i);
            // All five start without attachments; only m1 and m2 get some below, which checks that
            // attachments stay with their own record.
            m.attachments.clear();
            saved.push_back(std::move(m));
        }
        saved[1].attachments = fullMessage().attachments; // the last record of the first page
        saved[2].attachments = {attachment("8B7A0A52-3F3C-4E59-9B1D-5B5E7E0C1A03", "c.txt", "third")};
        QVERIFY(messages.saveMessages(saved));
        auto count = messages.countMessages();
        QVERIFY(count);
        QCOMPARE(*count, std::size_t(5));

        std::vector<PersistedEmailMessage> read;
        std::vector<std::size_t> pageSizes;
        // Paging starts after key 0 and reaches the first record.
        std::int64_t after = 0;
        for (;;) {
            auto page = messages.fetchIndexingRecords(after, 2);
            QVERIFY(page);
            pageSizes.push_back(page->size());
            if (page->empty())
                break;
            // Each page begins after the last key of the page before it; this is how every record
            // is read once across pages.
            after = page->back().storeKey;
            for (PersistedEmailMessage &r : *page)
                read.push_back(std::move(r));
        }
        // With 5 records and pages of 2, the pages hold 2, 2 and 1 records, and the empty fourth
        // page ends the loop.
        QCOMPARE(pageSizes, (std::vector<std::size_t> {2, 2, 1, 0}));
        QCOMPARE(read.size(), std::size_t(5));
        for (std::size_t i = 0; i < read.size(); ++i) {
            const PersistedEmailMessage &r = read[i];
            // PersistedEmailMessage::from gives the stored form of the saved message, which the
            // record read back is compared against field by field.
            const PersistedEmailMessage expected = PersistedEmailMessage::from(saved[i]);
            QCOMPARE(r.id, expected.id);
            QCOMPARE(r.sourceLibraryName, expected.sourceLibraryName);
            QCOMPARE(r.subject, expected.subject);
            QCOMPARE(r.fromName, expected.fromName);
            QCOMPARE(r.fromAddress, expected.fromAddress);
            QCOMPARE(r.date, expected.date);
            QCOMPARE(r.snippet, expected.snippet);
            QCOMPARE(r.plainBody->view(), expected.plainBody->view());
            QCOMPARE(r.labelsData, expected.labelsData);
            QCOMPARE(r.attachments.size(), expected.attachments.size());
            for (std::size_t a = 0; a < r.attachments.size(); ++a) {
                QCOMPARE(r.attachments[a].fileName, expected.attachments[a].fileName);
                QCOMPARE(r.attachments[a].data.view(), expected.attachments[a].data.view());
            }
            // What no index item is made of is not read.
            QVERIFY(!r.htmlBody && !r.category);
            QVERIFY(r.toData.empty() && r.referencesData.empty());
        }
    }

    // Each row damages a different one of the four list columns that are stored as JSON arrays.
    void undecodableListFailsFetchButNotDiscovery_data()
    {
        QTest::addColumn<QString>("column");
        QTest::newRow("toData empty") << "toData";
        QTest::newRow("ccData empty") << "ccData";
        QTest::newRow("labelsData empty") << "labelsData";
        QTest::newRow("referencesData empty") << "referencesData";
    }
    void undecodableListFailsFetchButNotDiscovery()
    {
        QFETCH(QString, column);
        TemporaryStore store;
        MessageStore messages(*store);
        EmailMessage m = message("<m@x>", "LIB", "s", at(100));
        m.labels = {"Inbox"};
        QVERIFY(messages.saveMessages({m}));
        // A record no writer of ours made: one list field holds zero bytes.
        const std::string sql = "UPDATE message SET " + column.toStdString() + " = x''";
        QVERIFY(store->database().execute(sql));
        // Both list fetches fail as a whole when any one record cannot be decoded.
        QVERIFY(!messages.fetchAllMessages());
        QVERIFY(!messages.fetchMessages("LIB"));
        auto record = messages.fetchMessage("<m@x>");
        QVERIFY(record && *record);
        // The raw record still loads, but turning it into an EmailMessage fails.
        QVERIFY(!MessageStore::emailMessage(**record));

        // Discovery still counts the damaged record, because it does not need the fields that
        // failed to decode.
        auto found = messages.discoverRemoteLibraries({});
        QVERIFY(found);
        QCOMPARE(found->size(), std::size_t(1));
        QCOMPARE(found->front().messageCount, 1);
        // When the labels column is damaged, the library reports no labels; otherwise "Inbox" is
        // still found.
        const auto expectedLabels = column == "labelsData" ? std::vector<std::string>{} : std::vector<std::string>{"Inbox"};
        QCOMPARE(found->front().labels, expectedLabels);
    }

    void discoverySummarisesAndSorts()
    {
        TemporaryStore store;
        MessageStore messages(*store);
        // LIB-A's three messages set the cases under test: empty library name, sender case, shared
        // and empty conversation ids, repeated, empty and differently normalised labels, and empty
        // category.
        EmailMessage a1 = message("a1", "LIB-A", {}, at(200));
        a1.sourceLibraryName = "";  // the first record's empty name: the id names the library
        a1.from.address = "Ana@example.com";
        a1.labels = {"inbox", "Inbox", ""};
        a1.category = "work";
        a1.attachments = {attachment("8B7A0A52-3F3C-4E59-9B1D-5B5E7E0C1A05", "x", "x"),
                          attachment("8B7A0A52-3F3C-4E59-9B1D-5B5E7E0C1A06", "y", "y")};
        EmailMessage a2 = message("a2", "LIB-A", {}, at(500));
        a2.from.address = "ana@example.com";  // differs in case: another sender
        a2.conversationID = a1.conversationID;
        a2.labels = {"Caf\u00e9"};
        a2.category = "";
        EmailMessage a3 = message("a3", "LIB-A", {}, at(100));
        a3.from.address = "";
        // An empty conversation id is not counted as a conversation.
        a3.conversationID = "";
        a3.labels = {"Cafe\u0301"};  // the same label, decomposed
        EmailMessage b1 = message("b1", "LIB-B");  // no dates at all
        EmailMessage c1 = message("c1", "LIB-C", {}, at(900));
        EmailMessage none = message("n1", "", {}, at(1000));  // no library id: never summarised
        QVERIFY(messages.saveMessages({a1, a2, a3, b1, c1, none}));

        // Excludes LIB-C and an id that no record has; n1 has no library id. That leaves LIB-A and
        // LIB-B, sorted by id.
        auto found = messages.discoverRemoteLibraries({"LIB-C", "elsewhere"});
        QVERIFY(found);
        QCOMPARE(found->size(), std::size_t(2));
        const DiscoveredLibrary &a = found->at(0);
        QCOMPARE(a.id, std::string("LIB-A"));
        // With the first record's library name empty, the id itself is used as the display name.
        QCOMPARE(a.displayName, std::string("LIB-A"));
        QCOMPARE(a.messageCount, 3);
        QCOMPARE(a.earliestDate, std::optional<Date>(at(100)));
        QCOMPARE(a.latestDate, std::optional<Date>(at(500)));
        // Sender addresses are counted case-sensitively and the empty address is not counted:
        // "Ana…" and "ana…" make 2.
        QCOMPARE(a.uniqueSendersCount, 2);
        QCOMPARE(a.uniqueConversationsCount, 1);  // one shared, one empty
        QCOMPARE(a.attachmentCount, 2);
        // "inbox", "Inbox" and "" stay distinct, while the precomposed and decomposed "Café" merge
        // into the precomposed form; the result is in byte order, so "" sorts before "C", "I" and
        // "i".
        QCOMPARE(a.labels, (std::vector<std::string>{"", "Caf\u00e9", "Inbox", "inbox"}));
        // The empty category is dropped and a3 has none, so only "work" remains.
        QCOMPARE(a.categories, std::vector<std::string>{"work"});
        const DiscoveredLibrary &b = found->at(1);
        QCOMPARE(b.id, std::string("LIB-B"));
        QCOMPARE(b.displayName, std::string("Library LIB-B"));
        // A library whose messages have no dates has no earliest or latest date.
        QVERIFY(!b.earliestDate && !b.latestDate);

        auto nothing = messages.discoverRemoteLibraries({"LIB-A", "LIB-B", "LIB-C"});
        // Excluding every library that has records gives a successful empty list.
        QVERIFY(nothing && nothing->empty());
    }

    // Row 0 keeps the listing indexes, row 1 drops them, and row 2 drops them and then adds them
    // back through addListingIndexes.
    void listingReadMatchesTheTables_data()
    {
        QTest::addColumn<int>("indexes");
        QTest::newRow("new store, read through the listing indexes") << 0;
        QTest::newRow("store made before them, read from the tables") << 1;
        QTest::newRow("store made before them, indexes added") << 2;
    }
    // The list read in ranges of store keys (as at start) holds every field, the bodies' and bytes'
    // sizes before they are read and the bodies and bytes after, whether or not the store has the
    // listing indexes; a store made without them gets them once.
    void listingReadMatchesTheTables()
    {
        QFETCH(int, indexes);
        TemporaryStore store;
        MessageStore messages(*store);
        if (indexes > 0)
            QVERIFY(store->database().execute("DROP INDEX message_summary; DROP INDEX attachment_listing"));
        EmailMessage full = fullMessage();
        full.plainBody = SharedString("añadido al texto");  // 16 characters, 17 bytes: the size is the bytes
        EmailMessage noBodies = message("<none@x>", "LIB", "nothing", at(1600000000));
        std::vector<EmailMessage> list {full, noBodies};
        for (int i = 0; i < 5; ++i) {
            // The five extra messages alternate between libraries "B" and "A", so the key-range
            // read must not depend on the library.
            list.push_back(message("<m" + std::to_string(i) + "@x>", i % 2 ? "A" : "B", "s", at(1500000000 + i)));
            list.back().htmlBody = SharedString("<p>" + std::to_string(i) + "</p>");
            // Attachment sizes are 0, 70000, 140000, 210000 and 280000 bytes; the zero-length one
            // is the case that comes back already loaded.
            list.back().attachments = {attachment("A-" + std::to_string(i), "f.bin", std::string(std::size_t(70000 * i), 'x'))};
        }
        QVERIFY(messages.saveMessages(list));
        if (indexes == 2) {
            auto added = store->addListingIndexes();
            // The first call adds the indexes and reports true; the second finds them present and
            // reports false.
            QVERIFY(added && *added);
            added = store->addListingIndexes();
            QVERIFY(added && !*added);
        }
        QCOMPARE(*store->hasListingIndexes(), indexes != 1);

        auto range = messages.keyRange();
        QVERIFY(range);
        // Keys are consecutive, so the range spans the list size minus one: 7 records span 6.
        QCOMPARE(range->second - range->first, std::int64_t(list.size() - 1));
        // In two ranges, as the start reads them.
        const std::int64_t middle = range->first + 3;
        auto first = messages.fetchMessagesByKey(range->first - 1, middle);
        auto second = messages.fetchMessagesByKey(middle, range->second);
        QVERIFY(first && second);
        QCOMPARE(first->size() + second->size(), list.size());
        std::vector<EmailMessage> read = std::move(*first);
        std::move(second->begin(), second->end(), std::back_inserter(read));
        // 17 is the body's size in bytes, reported without loading it.
        QCOMPARE(read[0].plainBody->size(), std::size_t(17));
        QVERIFY(!read[0].plainBody->isLoaded());
        // fullMessage's empty HTML body comes back present with size 0.
        QCOMPARE(read[0].htmlBody->size(), std::size_t(0));
        // A message with no bodies comes back with neither body set.
        QVERIFY(!read[1].plainBody && !read[1].htmlBody);
        for (std::size_t i = 0; i < list.size(); ++i) {
            QCOMPARE(read[i].attachments.size(), list[i].attachments.size());
            for (std::size_t a = 0; a < read[i].attachments.size(); ++a) {
                QCOMPARE(read[i].attachments[a].data.size(), list[i].attachments[a].data.size());
                // Only zero-length attachment bytes come back loaded; every other attachment stays
                // lazy until read.
                QCOMPARE(read[i].attachments[a].data.isLoaded(), list[i].attachments[a].data.empty());
            }
            QVERIFY2(read[i] == list[i], list[i].id.c_str());
        }
    }

    void searchTokensLoadInParts()
    {
        TemporaryStore store;
        MessageStore messages(*store);
        auto none = messages.tokenRowRange();
        // An empty token table reports the range (0, 0).
        QVERIFY(none && none->first == 0 && none->second == 0);
        std::vector<EmailMessage> list;
        for (int i = 0; i < 40; ++i)
            list.push_back(message("m" + std::to_string(i), "L", "budget meeting " + std::to_string(i % 7) + " notes"));
        QVERIFY(messages.rebuildSearchIndex(list));
        auto whole = messages.loadSearchIndex();
        QVERIFY(whole && !whole->isEmpty());
        auto range = messages.tokenRowRange();
        QVERIFY(range);
        // Token row ids are contiguous, so the width of the range equals the row count.
        QCOMPARE(range->second - range->first + 1, scalar(*store, "SELECT count(*) FROM search_token"));
        for (const std::int64_t parts : {1, 2, 3, 7}) {
            FullTextSearchIndex joined;
            // Rounds up so that the parts cover the whole range. For example, 10 rows in 3 parts
            // gives (9 + 3) / 3 = 4, so the parts end 4, 8 and 10 rows after the start.
            const std::int64_t span = (range->second - range->first + parts) / parts;
            for (std::int64_t part = 0; part < parts; ++part) {
                const std::int64_t after = range->first - 1 + span * part;
                // Each part reads the rows after `after` up to the clamped end, so the last,
                // shorter part does not run past the final row.
                auto piece = messages.loadSearchIndex(after, std::min(range->second, after + span));
                QVERIFY(piece);
                joined.append(std::move(*piece));
            }
            // Appending the parts in order gives exactly the index loaded in one piece, for every
            // split tried.
            QVERIFY(joined == *whole);
            QCOMPARE(joined.match({"budget", "notes"}).size(), list.size());
        }
    }

    void searchTokensRoundTrip()
    {
        TemporaryStore store;
        MessageStore messages(*store);
        // An empty table loads as an empty index, not as a failure.
        auto empty = messages.loadSearchIndex();
        QVERIFY(empty && empty->isEmpty());

        std::vector<EmailMessage> list{message("m1", "L", "Budget meeting"), message("m2", "L", "Meeting notes")};
        QVERIFY(messages.rebuildSearchIndex(list));
        FullTextSearchIndex expected;
        expected.build(list);
        auto loaded = messages.loadSearchIndex();
        QVERIFY(loaded);
        QVERIFY(*loaded == expected);
        QCOMPARE(scalar(*store, "SELECT count(*) FROM search_token"), std::int64_t(expected.entries().size()));
        // Each row's id is its token and message id joined by "|", so one id names one token and
        // message pair.
        QCOMPARE(scalar(*store, "SELECT count(*) FROM search_token WHERE id <> token || '|' || messageID"), 0);

        // A rebuild leaves exactly the given messages' pairs.
        QVERIFY(messages.rebuildSearchIndex({list[1]}));
        expected.build({list[1]});
        loaded = messages.loadSearchIndex();
        QVERIFY(loaded && *loaded == expected);
        // Rebuilding from no messages empties the table.
        QVERIFY(messages.rebuildSearchIndex({}));
        QCOMPARE(scalar(*store, "SELECT count(*) FROM search_token"), 0);
    }

    void importedPiecesLeaveRepeatedIdsToTheLastPiece_data()
    {
        QTest::addColumn<bool>("releaseLater");
        QTest::newRow("released by the save") << false;
        QTest::newRow("released afterwards") << true;
    }
    // Runs once with the save releasing the payloads itself and once with the caller releasing
    // them afterwards through releaseStoredPieces.
    void importedPiecesLeaveRepeatedIdsToTheLastPiece()
    {
        QFETCH(bool, releaseLater);
        TemporaryStore store;
        MessageStore messages(*store);
        // Three pieces of one batch: "<dup@x>" is in the first and the last, "<one@x>" only in the
        // first; the token pairs of "<dup@x>" are the last piece's, as its stored record is.
        auto piece = [](std::vector<EmailMessage> list) {
            // Each piece's index is built from its own messages only, as an importer would build
            // it.
            MBOXImporter::Piece p;
            p.messages = std::move(list);
            p.index.build(p.messages);
            return p;
        };
        auto withBody = [](EmailMessage m, std::string body) {
            m.plainBody = SharedString(std::move(body));
            return m;
        };
        const EmailMessage early = withBody(message("<dup@x>", "L", "early walrus"), "early body");
        const EmailMessage one = withBody(message("<one@x>", "L", "lonely heron"), "one body");
        EmailMessage two = withBody(message("<two@x>", "L", "middle otter"), "two body");
        two.attachments = {attachment("8B7A0A52-3F3C-4E59-9B1D-5B5E7E0C1A03", "a.bin", "bytes")};
        const EmailMessage late = withBody(message("<dup@x>", "L", "late badger"), "late body");
        std::vector<MBOXImporter::Piece> pieces;
        pieces.push_back(piece({early, one}));
        pieces.push_back(piece({two}));
        pieces.push_back(piece({late}));

        std::vector<std::vector<std::int64_t>> attachmentKeys;
        // Starts at 99 so that the check below shows the call writes the count.
        std::size_t replaced = 99;
        auto keys = messages.saveImportedPieces(pieces, &replaced, releaseLater ? &attachmentKeys : nullptr);
        QVERIFY(keys);
        // One key per message, in piece order across all pieces, repeats included.
        QCOMPARE(keys->size(), std::size_t(4));
        // The in-batch repeat of <dup@x> is not counted as a replacement.
        QCOMPARE(replaced, std::size_t(0));
        QCOMPARE((*keys)[0], (*keys)[3]); // the later message overwrote the earlier's record
        if (releaseLater) {
            // Nothing let go yet: the caller does it.
            QCOMPARE(attachmentKeys.size(), std::size_t(4));
            QCOMPARE(attachmentKeys[2].size(), std::size_t(1));
            QVERIFY(pieces[0].messages[0].plainBody->isLoaded());
            QVERIFY(pieces[1].messages[0].attachments[0].data.isLoaded());
            QVERIFY(!pieces[2].index.isEmpty());
            messages.releaseStoredPieces(pieces, *keys, attachmentKeys);
        }
        // After release, by either route, each piece's index is empty and every body is still
        // present but unloaded.
        for (const auto &p : pieces) {
            QVERIFY(p.index.isEmpty());
            for (const EmailMessage &m : p.messages)
                QVERIFY2(m.plainBody && !m.plainBody->isLoaded(), m.id.c_str());
        }
        // Released payloads still read their saved contents back from the store.
        QCOMPARE(std::string(pieces[1].messages[0].attachments[0].data.view()), std::string("bytes"));
        QCOMPARE(std::string(pieces[2].messages[0].plainBody->view()), std::string("late body"));

        FullTextSearchIndex expected;
        // early is left out: the stored token pairs are those of late, one and two, so early's
        // subject words must not be found.
        expected.build({late, one, two});
        auto loaded = messages.loadSearchIndex();
        QVERIFY(loaded);
        QVERIFY(*loaded == expected);
        QVERIFY(!loaded->containsToken("walrus"));
        // Four messages were saved but two share an id, which leaves 3 records.
        QCOMPARE(scalar(*store, "SELECT count(*) FROM message"), 3);
    }

    // The bodies and bytes a stored message lets go of (read back from the listing, or let go by
    // the import) are read from the record that holds that message: never from another message's
    // record under the same key, and a message no longer stored is a failure, read again later.
    void releasedPayloadsReadTheirOwnMessage_data()
    {
        QTest::addColumn<QString>("change");
        // released chooses a copy whose payloads were let go by the import; otherwise the copy
        // comes from fetchMessages.
        QTest::addColumn<bool>("released"); // let go by the import, else read back from the listing
        QTest::addColumn<bool>("kept");
        const std::pair<const char *, bool> changes[] = {
            {"other records deleted, their keys reused", true},
            {"saved again in place", true},
            {"deleted and stored again under a new key", true},
            {"its key reused by another message", false},
            {"taken over by a re-import into another library", false},
            {"its library deleted", false},
        };
        // Every change is tried with both kinds of held copy; kept says whether the copy should
        // still read its own texts afterwards.
        for (const auto &[change, kept] : changes) {
            for (bool released : {false, true})
                QTest::addRow("%s, %s", change, released ? "released" : "listed")
                    << QString(change) << released << kept;
        }
    }
    void releasedPayloadsReadTheirOwnMessage()
    {
        QFETCH(QString, change);
        QFETCH(bool, released);
        QFETCH(bool, kept);
        TemporaryStore store;
        MessageStore messages(*store);
        const EmailMessage first = bodied("<first@x>", "L1", "first");
        const EmailMessage mine = bodied("<mine@x>", "L2", "mine");
        const EmailMessage last = bodied("<last@x>", "L3", "last");
        // Saving mine last gives it the highest key, so once it is deleted the next save takes
        // that key again, which the stranger checks confirm.
        const bool mineIsHighest = change == "its key reused by another message";
        std::vector<MBOXImporter::Piece> pieces(1);
        pieces[0].messages = mineIsHighest ? std::vector {first, last, mine} : std::vector {first, mine, last};
        auto keys = messages.saveImportedPieces(pieces);
        QVERIFY(keys);
        // The import released this copy's payloads itself, since no list of attachment keys was
        // passed.
        EmailMessage held = pieces[0].messages[mineIsHighest ? 2 : 1];
        if (!released) {
            auto listed = messages.fetchMessages("L2");
            QVERIFY(listed && listed->size() == 1);
            held = listed->front();
        }
        // All three payloads must be unread here, so the reads below go to the store after the
        // change.
        QVERIFY(!held.plainBody->isLoaded() && !held.htmlBody->isLoaded() && !held.attachments[0].data.isLoaded());

        const EmailMessage stranger = bodied("<stranger@x>", "L9", "stranger");
        if (change == "other records deleted, their keys reused") {
            QVERIFY(messages.deleteMessages("L3"));
            QVERIFY(messages.saveMessages({stranger}));
        } else if (change == "saved again in place") {
            QVERIFY(messages.saveMessages({mine}));
        } else if (change == "deleted and stored again under a new key") {
            // In this ordering mine is the second message, so (*keys)[1] is its record.
            QVERIFY(messages.deleteRecord((*keys)[1]));
            // insertRecord stores mine again as a fresh record, not at the deleted key.
            QVERIFY(messages.insertRecord(PersistedEmailMessage::from(mine)));
        } else if (change == "its key reused by another message") {
            QVERIFY(messages.deleteMessages("L2"));
            QVERIFY(messages.saveMessages({stranger}));
            // The stranger's message now has key 3 and its attachment row also has key 3; both are
            // keys the held copy came from.
            QCOMPARE(scalar(*store, "SELECT count(*) FROM message WHERE id = '<stranger@x>' AND pk = 3"), 1);
            QCOMPARE(scalar(*store, "SELECT count(*) FROM attachment WHERE id = 'att-stranger' AND pk = 3"), 1);
        } else if (change == "taken over by a re-import into another library") {
            // Same id, different library and texts, so the record under mine's id no longer holds
            // mine's texts.
            QVERIFY(messages.saveMessages({bodied("<mine@x>", "L4", "again")}));
        } else {
            QVERIFY(messages.deleteMessages("L2"));
        }

        const QStringList own {"plain mine", "<p>html mine</p>", "bytes mine"};
        const QStringList failed(3, QStringLiteral("failed"));
        QCOMPARE(readPayloads(held), kept ? own : failed);
        if (kept)
            return;
        // A failed read carries a non-empty error message.
        QVERIFY(!held.plainBody->read().error().message.empty());
        // Nor is it stored with empty texts in their place.
        const std::int64_t records = scalar(*store, "SELECT count(*) FROM message");
        // A copy whose payloads cannot be read fails to save, rather than being written with empty
        // texts, and the record count does not change.
        QVERIFY(!messages.saveMessages({held}));
        QCOMPARE(scalar(*store, "SELECT count(*) FROM message"), records);
        // A failure is not kept: once the message is stored again, the next use reads it.
        QVERIFY(messages.saveMessages({mine}));
        // The same held copy now reads successfully, so an earlier failed read is not remembered.
        QCOMPARE(readPayloads(held), own);
    }

    void largeBatchSaves()
    {
        TemporaryStore store;
        MessageStore messages(*store);
        std::vector<EmailMessage> batch;
        // 300000 messages in one batch, each with only an id and a library set.
        batch.reserve(300000);
        for (int i = 0; i < 300000; ++i) {
            EmailMessage m;
            m.id = "<" + std::to_string(i) + "@x>";
            m.sourceLibraryID = "L";
            batch.push_back(std::move(m));
        }
        QVERIFY(messages.saveMessages(batch));
        // All of them stored already: one fetch finds every record, nothing is added.
        batch.back().subject = "updated";
        // The second save finds every id already stored; the count below shows that no record was
        // added.
        QVERIFY(messages.saveMessages(batch));
        QCOMPARE(scalar(*store, "SELECT count(*) FROM message"), 300000);
        // Only the last message changed subject, so the update touched just its record.
        QCOMPARE(scalar(*store, "SELECT count(*) FROM message WHERE subject = 'updated'"), 1);
    }
};

// Generates main() without a GUI application; the .moc include after it is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_MessageStore)
#include "tst_messagestore.moc"
