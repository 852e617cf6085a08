/*
 * Unit tests for FullTextSearchIndex, run with Qt Test. They cover tokenizing text, which message
 * fields get indexed, and building, loading and comparing indexes. They also cover replacing
 * messages, joining indexes loaded in separate runs, and matching queries. Match results are lists
 * of id numbers, which idsOf() turns back into message ids, so results from different indexes
 * compare as sets of ids. The slots ending in _data supply rows that the slot of the same name
 * reads with QFETCH. Each test makes its own indexes, so no state is shared between slots.
 */
#include "core/FullTextSearchIndex.h"

#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <thread>

using namespace tavrin;

namespace {

// Converts to UTF-8, the form every tokenize() call in these tests is given.
std::string s(const QString &q)
{
    return q.toStdString();
}

// Joins with '|' so a token list compares as one string; an empty list gives "", which the "empty"
// row expects.
QString joined(const std::vector<std::string> &list)
{
    QStringList out;
    for (const auto &item : list)
        out << QString::fromStdString(item);
    return out.join('|');
}

// Gives a message with only an id, a subject and a sender; "x@y" splits into one-character pieces
// that are dropped, so only the subject adds tokens.
EmailMessage message(std::string id, std::string subject)
{
    EmailMessage m;
    m.id = std::move(id);
    m.subject = std::move(subject);
    m.from.address = "x@y";
    return m;
}

// The pairs of an index, sorted, as "token:id".
QStringList pairs(const FullTextSearchIndex &index)
{
    QStringList out;
    for (const auto &e : index.entries())
        out << QString::fromStdString(e.token + ":" + e.messageID);
    // Sorting makes the comparison independent of the order entries() returns.
    out.sort();
    return out;
}

// The set drops both order and repeats, so results from indexes that number ids differently still
// compare equal.
std::set<std::string> idsOf(const FullTextSearchIndex &index, const std::vector<FullTextSearchIndex::IDNumber> &numbers)
{
    std::set<std::string> ids;
    for (auto n : numbers)
        ids.insert(index.messageID(n));
    return ids;
}

// The index loadFrom() makes of the stored pairs from `first` to `last`.
FullTextSearchIndex loadRun(std::vector<SearchTokenEntry>::const_iterator first,
    std::vector<SearchTokenEntry>::const_iterator last)
{
    FullTextSearchIndex index;
    // loadFrom() pulls pairs through the callback until it returns false. The views point into the
    // strings of the caller's vector, so that vector must stay alive during the call.
    index.loadFrom([&](std::string_view &token, std::string_view &messageID) {
        if (first == last)
            return false;
        token = first->token;
        messageID = first->messageID;
        ++first;
        return true;
    });
    return index;
}

} // namespace

// Each private slot is one test; a slot ending in _data fills the table of the slot of the same
// name.
class TestFullTextIndex : public QObject {
    Q_OBJECT
private slots:
    void tokenize_data();
    void tokenize();
    void tokenizeRawIllFormedBytes();
    void indexedParts();
    void buildAndFlatten();
    void loadRoundTrip();
    void replaceMessages_data();
    void replaceMessages();
    void appendedPartsEqualOneLoad();
    void longListsLoadInOrder();
    void match_data();
    void match();
    void matchAgreesWithSetIntersection();
};

// Each row gives input text and the expected tokens joined by '|'.
void TestFullTextIndex::tokenize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tokens");
    QTest::newRow("empty") << ""
                           << "";
    // "à" folds to "a", one character, and is dropped; "e-mail" splits at the hyphen into "e"
    // (dropped) and "mail"; "a.b" gives two single letters, both dropped.
    QTest::newRow("one-character pieces dropped") << "Réunion à 10h — e-mail: a.b"
                                                  << "reunion|10h|mail";
    QTest::newRow("capitals with accents") << "ÑANDÚ"
                                           << "nandu";
    QTest::newRow("order and duplicates kept") << "Hello, hello HELLO world"
                                               << "hello|hello|hello|world";
    // A letter followed by a combining accent folds to the bare letter.
    QTest::newRow("combining marks folded") << "e\u0301te\u0301 cafe\u0301"
                                            << "ete|cafe";
    QTest::newRow("folding comes before the length test") << "x2 é ü"
                                                          << "x2";
    QTest::newRow("dotted capital I") << "Ölçü-İstanbul"
                                      << "olcu|istanbul";
    // "ß" is kept as it is, while "Ü" loses both its case and its accent.
    QTest::newRow("sharp s stays") << "Straße ÜBER"
                                   << "straße|uber";
    QTest::newRow("apostrophe and underscore split") << "don't snake_case"
                                                     << "don|snake|case";
    // With no spaces between them, the whole run of ideographs is one token.
    QTest::newRow("ideographs without spaces") << "東京都庁舎で会議"
                                               << "東京都庁舎で会議";
    // "各" and "한" are single characters and are dropped; "한국어" is kept.
    QTest::newRow("single ideograph dropped") << "各 한 한국어"
                                              << "한국어";
    // The expected "русскии" shows that "й" folds to "и" like any accented letter.
    QTest::newRow("greek and cyrillic") << "Ελληνικά Русский ТЕКСТ"
                                        << "ελληνικα|русскии|текст";
    // In "กิ" the base and its combining vowel count as one character, so that piece is dropped.
    QTest::newRow("combining vowel makes one character") << "กิ กิน"
                                                         << "กิน";
    QTest::newRow("devanagari vowel signs stay") << "हिन्दी"
                                                 << "हिन्दी";
    // The Arabic-Indic and superscript digits are kept, while "½" yields no token.
    QTest::newRow("other digits") << "٣٤ ½ ²³"
                                  << "٣٤|²³";
    QTest::newRow("symbols and emoji split") << "€48.50 hi😀there"
                                             << "48|50|hi|there";
    // U+FFFD acts as a separator, just like the raw ill-formed bytes in the next test.
    QTest::newRow("ill-formed bytes split") << QString::fromLatin1("ab") + QChar(0xFFFD) + "cd"
                                            << "ab|cd";
}

void TestFullTextIndex::tokenize()
{
    QFETCH(QString, text);
    QFETCH(QString, tokens);
    QCOMPARE(joined(FullTextSearchIndex::tokenize(s(text))), tokens);
}

void TestFullTextIndex::tokenizeRawIllFormedBytes()
{
    // The literal is split after "\xFF" so that "cd" is not read as more hex digits of the escape.
    // The stray byte, the cut "\xC3(" and the trailing cut "\xE2\x82" each split tokens without
    // adding any.
    QCOMPARE(joined(FullTextSearchIndex::tokenize("ab\xFF"
                                                  "cd\xC3(ef\xE2\x82")),
        "ab|cd|ef");
}

// The expected list shows what gets indexed: subject, snippet, plain body and HTML text, but not
// style rules or attributes. "&amp;amp;" is decoded once to "&amp;", which gives "amp". Names and
// addresses of from, to and cc split on punctuation, and labels split at '/'. Attachment names,
// library name, category and conversation id add nothing.
void TestFullTextIndex::indexedParts()
{
    EmailMessage m = message("m1", "subjectword");
    m.snippet = "snippetword";
    m.plainBody = SharedString("plainword plainword");
    m.htmlBody = SharedString("<style>.stylerule{}</style><p class=\"attrword\">htmlword &amp;amp;</p>");
    m.from = EmailAddress {"Sender Name", "sender@host.example"};
    m.to = {EmailAddress {std::nullopt, "to1@example.org"}, EmailAddress {"", "to2@example.org"}};
    m.cc = {EmailAddress {"Copy Person", "cc@example.org"}};
    m.labels = {"Work/Projects", "Inbox"};
    m.attachments.push_back(
        EmailAttachment {"A", "attachmentname.pdf", "application/pdf", SharedString("x"), {}, false});
    m.sourceLibraryName = "libraryname";
    m.category = "categoryword";
    m.conversationID = "conversationword";

    FullTextSearchIndex index;
    index.build({m});
    QStringList tokens;
    for (const auto &e : index.entries()) {
        // Every entry must belong to the one message that was built.
        QCOMPARE(e.messageID, std::string("m1"));
        tokens << QString::fromStdString(e.token);
    }
    tokens.sort();
    QCOMPARE(tokens.join(' '),
        "amp cc copy example host htmlword inbox name org person plainword projects sender "
        "snippetword subjectword to1 to2 work");
}

void TestFullTextIndex::buildAndFlatten()
{
    FullTextSearchIndex index;
    QVERIFY(index.isEmpty());
    // "c" yields no piece of two characters (the sender "x@y" neither) and stays out; a repeated
    // token adds its message once; a shared token has both ids.
    index.build({message("a", "shared alpha alpha"), message("b", "Shared beta"), message("c", "x - ? é")});
    QCOMPARE(pairs(index), QStringList({"alpha:a", "beta:b", "shared:a", "shared:b"}));
    // Three distinct tokens: alpha, beta and shared.
    QCOMPARE(index.tokenCount(), std::size_t(3));
    // "c" has no tokens, so it gets no id number at all.
    QVERIFY(!index.idNumber("c"));

    // Two messages with one id: the id stands once per token.
    index.build({message("d", "gamma delta"), message("e", "gamma"), message("d", "gamma epsilon")});
    QCOMPARE(pairs(index), QStringList({"delta:d", "epsilon:d", "gamma:d", "gamma:e"}));
    // "d" occurs twice in the input but appears once in the list.
    QCOMPARE(joined(index.messageIDs("gamma")), "d|e");

    // A new build replaces everything, also with no messages.
    index.build({});
    QVERIFY(index.isEmpty());
    QVERIFY(index.entries().empty());
}

// load() replaces what an earlier build() left: "stale" and "words" must be gone for the equality
// to hold.
void TestFullTextIndex::loadRoundTrip()
{
    FullTextSearchIndex built;
    built.build({message("m1", "Réunion budget"), message("m2", "budget 2026"), message("m3", "東京 会議")});
    FullTextSearchIndex loaded;
    loaded.build({message("old", "stale words")});
    loaded.load(built.entries());
    QVERIFY(loaded == built);
    QCOMPARE(pairs(loaded), pairs(built));

    // Duplicate pairs collapse; the order of the pairs does not matter.
    FullTextSearchIndex a, b;
    a.load({{"tok", "2"}, {"tok", "1"}, {"tok", "2"}, {"other", "1"}});
    b.load({{"other", "1"}, {"tok", "1"}, {"tok", "2"}});
    QVERIFY(a == b);
    QCOMPARE(a.entries().size(), std::size_t(3));
    // Dropping one pair of a's must make the indexes unequal.
    b.load({{"other", "1"}, {"tok", "1"}});
    QVERIFY(!(a == b));
    a.load({});
    QVERIFY(a.isEmpty());
}

// Messages written "id=subject".
static std::vector<EmailMessage> messages(const QStringList &list)
{
    std::vector<EmailMessage> out;
    for (const QString &m : list)
        out.push_back(message(s(m.section('=', 0, 0)), s(m.section('=', 1))));
    return out;
}

void TestFullTextIndex::replaceMessages_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("added");
    QTest::newRow("into an empty index") << QStringList() << QStringList() << QStringList {"a=alpha common"};
    QTest::newRow("new messages join") << QStringList {"a=alpha common"} << QStringList()
                                       << QStringList {"b=bravo common", "c=charlie"};
    QTest::newRow("a replaced message loses its old words")
        << QStringList {"a=alpha common", "b=bravo common"} << QStringList {"a"} << QStringList {"a=again common"};
    QTest::newRow("a message taken out, its only word with it")
        << QStringList {"a=alpha common", "b=bravo common"} << QStringList {"a"} << QStringList();
    QTest::newRow("an early id comes back behind later ones")
        << QStringList {"a=common one", "b=common two", "c=common three"} << QStringList {"a", "c"}
        << QStringList {"d=common four", "c=common five", "a=common six"};
    QTest::newRow("an id that was not there") << QStringList {"a=alpha common"} << QStringList {"z"}
                                              << QStringList {"z=zulu common"};
}

// Removes the listed ids from a built index and merges in a separately built one; the result must
// equal a fresh build.
void TestFullTextIndex::replaceMessages()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, added);
    FullTextSearchIndex index, addedIndex, expected;
    index.build(messages(before));
    addedIndex.build(messages(added));
    std::vector<std::string> removedIDs;
    for (const QString &id : removed)
        removedIDs.push_back(s(id));
    // The views point into removedIDs, which outlives the call.
    const std::vector<std::string_view> ids(removedIDs.begin(), removedIDs.end());
    index.replaceMessages(ids, addedIndex);

    // The same as an index made from the messages that remain and the added ones.
    std::vector<EmailMessage> remaining;
    // The expected messages are those of before without the removed ids, followed by the added
    // ones.
    for (EmailMessage &m : messages(before)) {
        if (!removed.contains(QString::fromStdString(m.id)))
            remaining.push_back(std::move(m));
    }
    for (EmailMessage &m : messages(added))
        remaining.push_back(std::move(m));
    expected.build(remaining);
    QCOMPARE(pairs(index), pairs(expected));
    QVERIFY(index == expected);
    // The id lists stay in order, as queries need them.
    const auto found = index.match({"common"});
    QVERIFY(std::is_sorted(found.begin(), found.end()));
    // The two indexes may number ids differently, so their matches are compared as sets of ids.
    QCOMPARE(idsOf(index, found), idsOf(expected, expected.match({"common"})));
}

// Loading the pairs in two runs and appending the second to the first gives the index of one run,
// at every place the pairs can be cut: the same pairs, and the ids numbered alike.
void TestFullTextIndex::appendedPartsEqualOneLoad()
{
    // Token-major runs as a stored table holds them; "m2" recurs after the first run of "beta"
    // (its pairs cut in two), "m1" is in every run, "beta"/"m2" is there twice.
    const std::vector<SearchTokenEntry> stored = {{"alpha", "m1"}, {"alpha", "m2"}, {"beta", "m3"}, {"beta", "m1"},
        {"gamma", "m2"}, {"beta", "m2"}, {"beta", "m2"}, {"alpha", "m4"}, {"gamma", "m1"}, {"delta", "m3"}};
    const FullTextSearchIndex whole = loadRun(stored.begin(), stored.end());
    // The two cuts cover every split, including empty runs; for 10 pairs that is 66 combinations.
    for (std::size_t cut = 0; cut <= stored.size(); ++cut) {
        for (std::size_t second = cut; second <= stored.size(); ++second) {
            // Three runs: [0, cut), [cut, second), [second, end).
            FullTextSearchIndex joined = loadRun(stored.begin(), stored.begin() + std::ptrdiff_t(cut));
            joined.append(loadRun(stored.begin() + std::ptrdiff_t(cut), stored.begin() + std::ptrdiff_t(second)));
            joined.append(loadRun(stored.begin() + std::ptrdiff_t(second), stored.end()));
            // Labels a failure with the cut and second positions.
            const QByteArray where = QByteArray::number(qulonglong(cut)) + "/" + QByteArray::number(qulonglong(second));
            QVERIFY2(joined == whole, where);
            for (const char *id : {"m1", "m2", "m3", "m4"})
                QVERIFY2(joined.idNumber(id) == whole.idNumber(id), where);
            // Every id list is in order without repeats: the matches of two tokens intersect.
            QCOMPARE(joined.match({"alpha", "beta"}), whole.match({"alpha", "beta"}));
            // "beta" has m3, m1 and m2; m2 counts once, although its pair is stored twice.
            QCOMPARE(joined.messageIDs("beta").size(), std::size_t(3));
            // The three runs joined at once give the same.
            std::vector<FullTextSearchIndex> runs;
            runs.push_back(loadRun(stored.begin(), stored.begin() + std::ptrdiff_t(cut)));
            runs.push_back(loadRun(stored.begin() + std::ptrdiff_t(cut), stored.begin() + std::ptrdiff_t(second)));
            runs.push_back(loadRun(stored.begin() + std::ptrdiff_t(second), stored.end()));
            FullTextSearchIndex atOnce;
            atOnce.append(std::move(runs));
            QVERIFY2(atOnce == whole, where);
            for (const char *id : {"m1", "m2", "m3", "m4"})
                QVERIFY2(atOnce.idNumber(id) == whole.idNumber(id), where);
            QCOMPARE(atOnce.match({"alpha", "beta"}), whole.match({"alpha", "beta"}));
        }
    }
}

// Stored pairs of a large archive: many thousands of ids per token, met in an order that numbers
// them out of order for most tokens, some pairs twice. Each list comes out in order without
// repeats, loaded in one run or in parts joined.
void TestFullTextIndex::longListsLoadInOrder()
{
    // 7919 shares no factor with 20000, so i * 7919 % count maps each i to a distinct id. For
    // example, i = 1 gives id7919.
    constexpr int count = 20000;
    std::vector<SearchTokenEntry> stored;
    std::mt19937 random(7);
    for (const char *token : {"first", "shuffled", "backwards", "everyother"}) {
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        if (token == std::string_view("shuffled"))
            std::shuffle(order.begin(), order.end(), random);
        if (token == std::string_view("backwards"))
            std::reverse(order.begin(), order.end());
        for (int i : order) {
            if (token == std::string_view("everyother") && i % 2)
                continue;
            stored.push_back({token, "<id" + std::to_string(i * 7919 % count) + "@example.com>"});
            // Every thousandth pair is stored twice. That gives 20 extra pairs per token, 70080
            // pairs in all.
            if (i % 1000 == 0)
                stored.push_back(stored.back());
        }
    }
    const FullTextSearchIndex whole = loadRun(stored.begin(), stored.end());
    // Cuts inside the pairs of "first". The cut at 3 * count, pair 60000, falls inside those of
    // "backwards", which run from 40040 to 60059.
    FullTextSearchIndex joined = loadRun(stored.begin(), stored.begin() + count / 2);
    std::vector<FullTextSearchIndex> runs;
    runs.push_back(loadRun(stored.begin() + count / 2, stored.begin() + 3 * count));
    runs.push_back(loadRun(stored.begin() + 3 * count, stored.end()));
    joined.append(std::move(runs));
    // The cast gives both pointers one type, so the braced list can deduce its element type.
    for (const FullTextSearchIndex *index : {&whole, static_cast<const FullTextSearchIndex *>(&joined)}) {
        for (const char *token : {"first", "shuffled", "backwards"})
            QCOMPARE(index->match({token}).size(), std::size_t(count));
        const auto everyOther = index->match({"everyother", "shuffled"});
        QCOMPARE(everyOther.size(), std::size_t(count / 2));
        // With greater_equal, adjacent_find finds no neighbouring pair with a >= b, so the list
        // rises strictly: sorted with no repeats.
        QVERIFY(std::adjacent_find(everyOther.begin(), everyOther.end(), std::greater_equal<>()) == everyOther.end());
        QVERIFY(index->contains(everyOther, "<id0@example.com>"));
        // id7919 comes from i = 1, which is odd and so skipped for "everyother"; id0 comes from i
        // = 0.
        QVERIFY(!index->contains(everyOther, "<id7919@example.com>"));
    }
    QVERIFY(joined == whole);
}

void TestFullTextIndex::match_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("ids");
    QTest::newRow("one token") << "budget"
                               << "m1 m2 m4";
    QTest::newRow("every token must be present") << "budget review"
                                                 << "m1 m4";
    QTest::newRow("three tokens") << "Budget REVIEW, quarterly"
                                  << "m4";
    QTest::newRow("query is folded like the text") << "réunion"
                                                   << "m3";
    QTest::newRow("absent token empties the match") << "budget nowhere"
                                                    << "";
    QTest::newRow("only whole tokens match") << "budg"
                                             << "";
    // These pieces are all one character long, so the query has no tokens, and an empty query
    // matches nothing.
    QTest::newRow("no tokens match nothing") << "a ! ?"
                                             << "";
    QTest::newRow("repeated token") << "budget budget"
                                    << "m1 m2 m4";
}

void TestFullTextIndex::match()
{
    QFETCH(QString, query);
    QFETCH(QString, ids);
    FullTextSearchIndex index;
    index.build({message("m1", "budget review"), message("m2", "budget"), message("m3", "reunion notes"),
        message("m4", "quarterly budget review")});
    // The query goes through the same tokenize() as the indexed text, so it is folded alike.
    const auto found = index.match(FullTextSearchIndex::tokenize(s(query)));
    QStringList names;
    for (const auto &id : idsOf(index, found))
        names << QString::fromStdString(id);
    QCOMPARE(names.join(' '), ids);
    // contains() must agree with the ids found, including an id the index never saw.
    for (const char *id : {"m1", "m2", "m3", "m4", "absent"})
        QCOMPARE(index.contains(found, id), names.contains(id));
    // A query on an empty index returns nothing.
    QVERIFY(FullTextSearchIndex().match({"budget"}).empty());
}

// Intersections of lists of very different lengths take the binary-search path; both paths must
// agree with plain set intersection.
void TestFullTextIndex::matchAgreesWithSetIntersection()
{
    const std::vector<std::string> words = {"common", "often", "sometimes", "rare", "unique"};
    // Each weight is the percent chance that its word goes into a subject, so the lists of ids
    // differ widely in length.
    const int weights[] = {100, 60, 20, 3, 1};
    std::mt19937 random(7);
    std::vector<EmailMessage> messages;
    for (int i = 0; i < 3000; ++i) {
        std::string subject;
        for (std::size_t w = 0; w < words.size(); ++w)
            if (int(random() % 100) < weights[w])
                subject += words[w] + " ";
        // i % 2900 gives ids id0 to id99 twice, and build() must merge their words.
        messages.push_back(message("id" + std::to_string(i % 2900), subject)); // some ids twice
    }
    FullTextSearchIndex index;
    index.build(messages);
    // The loops include a == b, a token intersected with itself.
    for (std::size_t a = 0; a < words.size(); ++a) {
        for (std::size_t b = 0; b < words.size(); ++b) {
            const auto ta = index.messageIDs(words[a]);
            const auto tb = index.messageIDs(words[b]);
            // The expected result is the plain intersection of the two token lists as strings.
            std::set<std::string> sa(ta.begin(), ta.end()), expected;
            for (const auto &id : tb)
                if (sa.count(id))
                    expected.insert(id);
            const auto found = index.match({words[a], words[b]});
            QVERIFY(std::is_sorted(found.begin(), found.end()));
            QCOMPARE(idsOf(index, found), expected);
        }
    }
}

// The tests need no QApplication, so none is created.
QTEST_APPLESS_MAIN(TestFullTextIndex)
#include "tst_fulltextindex.moc"
