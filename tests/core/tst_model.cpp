/*
 * Tests the mail model records, their JSON form and the lazy shared payload type. Shared fixtures
 * (kDate, attachment, fullMessage, bareMessage) feed round trips through modeljson in both key
 * orders and both output formats. Other tests check that absent optionals are left out, that
 * malformed fields fail with the key named, that text is normalised on reading, and how the
 * compact stored lists look. Equality and hashValue are checked to agree across every record type.
 * The SharedString tests cover loading once across threads, retry after a failed read and payload
 * sharing between copies. The last test changes the process-wide default locale and time zone
 * before formatting a date.
 */
#include "core/DiscoveredLibrary.h"
#include "core/EmailAddress.h"
#include "core/EmailAttachment.h"
#include "core/EmailMessage.h"
#include "core/MBOXLibrary.h"
#include "core/MessageDateFormatter.h"
#include "core/ModelJson.h"
#include "core/SharedString.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace tavrin;
using namespace std::chrono_literals;

namespace {

// Copies with an explicit length, so zero bytes in model output are not cut off.
QByteArray bytes(std::string_view s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

std::string str(const QByteArray &b)
{
    return std::string(b.constData(), std::size_t(b.size()));
}

// The fixed moment is 2025-04-03 07:05:07 UTC, built from whole days plus a time of day. It is
// written as "2025-04-03T07:05:07Z" in the expected JSON.
constexpr Date kDate {std::chrono::sys_days {std::chrono::year {2025} / 4 / 3} + 7h + 5min + 7s};

// Writes one record with the writer's default format, which the exact-text comparisons below show
// to be compact. Keys come out in declaration order unless Sorted is asked for.
std::string toJson(const auto &record, modeljson::KeyOrder order = modeljson::KeyOrder::Declaration)
{
    std::string out;
    json::Writer w(out);
    modeljson::write(w, record, order);
    return out;
}

// A fixture that is not JSON stops the whole run with qFatal instead of failing one check, because
// every caller needs a value to continue.
json::Value parsed(std::string_view text)
{
    auto v = json::parse(text);
    if (!v)
        qFatal("fixture is no JSON: %s", v.error().message.c_str());
    return std::move(v).value();
}

// The id is in upper-case UUID form, contentID is set and isInline is true. Several tests rely on
// these values, for example by resetting contentID or flipping isInline.
EmailAttachment attachment()
{
    // Every byte value, so that base64 has to carry all of them.
    std::string data;
    for (int i = 0; i < 256; ++i)
        data.push_back(char(i));
    return EmailAttachment {"0F8FAD5B-D9CB-469F-A165-70867728950E", "foto.jpg", "image/jpeg; name=\"foto.jpg\"",
        SharedString(data), "img1@example", true};
}

// Every optional field is set, and the address lists cover an absent name, an empty name and a
// real name. The duplicate "Inbox" label must survive the round trip, so lists are not
// deduplicated.
EmailMessage fullMessage()
{
    EmailMessage m;
    m.id = "abc@example.com";
    m.sourceLibraryID = "LIB-1";
    m.sourceLibraryName = "Archivo";
    m.subject = "Reunión";
    m.from = {"Ana", "ana@example.com"};
    m.to = {{std::nullopt, "bob@example.com"}, {"Carla", "carla@example.com"}};
    m.cc = {{"", "dan@example.com"}};
    m.date = kDate;
    m.snippet = "Hola…";
    m.plainBody = SharedString("Hola\nmundo");
    m.htmlBody = SharedString("<p>Hola</p>");
    m.attachments = {attachment()};
    m.labels = {"Inbox", "Important", "Inbox"};
    m.conversationID = "conv-1";
    m.inReplyTo = "parent@example.com";
    m.references = {"root@example.com", "parent@example.com"};
    m.category = "Work";
    return m;
}

// Every optional field is left absent. The exact compact JSON expected from this message is
// checked in bareMessageLeavesOutAbsentOptionals.
EmailMessage bareMessage()
{
    EmailMessage m;
    m.id = "bare@example.com";
    m.sourceLibraryID = "LIB-1";
    m.sourceLibraryName = "Archivo";
    m.subject = "(No Subject)";
    m.from = {std::nullopt, "unknown@unknown.com"};
    m.conversationID = "bare@example.com";
    return m;
}

} // namespace

class tst_Model : public QObject {
    Q_OBJECT

private slots:
    void displayString_data();
    void displayString();
    void messageRoundTrips();
    void bareMessageLeavesOutAbsentOptionals();
    void attachmentBytesSurviveBase64();
    void sortedKeyOrder();
    void nullOptionalsReadAsAbsent();
    void libraryReading_data();
    void libraryReading();
    void wrongOrMissingFieldsFail_data();
    void wrongOrMissingFieldsFail();
    void readingNormalisesText();
    void storedListForms();
    void storedListsReadAlikeInAnyForm_data();
    void storedListsReadAlikeInAnyForm();
    void equalityAndHashing();
    void hashingCoversEveryRecord();
    void sharedStringLoadsLazilyOnce();
    void sharedStringReadFailureIsNotKept();
    void copiesShareTheirPayload();
    void dateFormatterShowsMediumDateShortTime();
};

// The rows expect an absent or empty name to give the address alone. Any other name is kept
// untrimmed and followed by one space and the address in angle brackets, even when the address is
// empty.
void tst_Model::displayString_data()
{
    QTest::addColumn<bool>("hasName");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("no name") << false << QByteArray() << QByteArray("a@b.c") << QByteArray("a@b.c");
    QTest::newRow("empty name") << true << QByteArray("") << QByteArray("a@b.c") << QByteArray("a@b.c");
    // A one-space name is not empty, so the result is that space, the separator space and the
    // bracketed address.
    QTest::newRow("space name kept") << true << QByteArray(" ") << QByteArray("a@b.c") << QByteArray("  <a@b.c>");
    QTest::newRow("name untrimmed") << true << QByteArray(" Ana ") << QByteArray("a@b.c")
                                    << QByteArray(" Ana  <a@b.c>");
    QTest::newRow("name and address") << true << QByteArray("José") << QByteArray("jose@example.com")
                                      << QByteArray("José <jose@example.com>");
    QTest::newRow("empty address") << true << QByteArray("Ana") << QByteArray("") << QByteArray("Ana <>");
    QTest::newRow("raw header as address")
        << false << QByteArray() << QByteArray("undisclosed-recipients:;") << QByteArray("undisclosed-recipients:;");
}

void tst_Model::displayString()
{
    QFETCH(bool, hasName);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, expected);
    // hasName decides between an absent name and an empty one, which a QByteArray column alone
    // could not express.
    EmailAddress a;
    if (hasName)
        a.name = str(name);
    a.address = str(address);
    QCOMPARE(bytes(a.displayString()), expected);
}

void tst_Model::messageRoundTrips()
{
    const EmailMessage m = fullMessage();
    // All four combinations of key order and format must read back equal, with equal hashes.
    for (auto order : {modeljson::KeyOrder::Declaration, modeljson::KeyOrder::Sorted}) {
        for (auto format : {json::Format::Compact, json::Format::Pretty}) {
            std::string out;
            json::Writer w(out, format);
            modeljson::write(w, m, order);
            auto back = modeljson::readEmailMessage(parsed(out));
            // error() is reached only when reading failed, so a successful result never has its
            // error asked for.
            QVERIFY2(back.ok(), back.ok() ? "" : back.error().message.c_str());
            QVERIFY(*back == m);
            QCOMPARE(hashValue(*back), hashValue(m));
        }
    }
    // Keys are the field names, written in declaration order.
    const json::Value v = parsed(toJson(m));
    std::vector<std::string> keys;
    for (const auto &[k, value] : v.asObject())
        keys.push_back(k);
    const std::vector<std::string> expected {"id", "sourceLibraryID", "sourceLibraryName", "subject", "from", "to",
        "cc", "date", "snippet", "plainBody", "htmlBody", "attachments", "labels", "conversationID", "inReplyTo",
        "references", "category"};
    QVERIFY(keys == expected);
    QCOMPARE(bytes(v.find("date")->asString()), QByteArray("2025-04-03T07:05:07Z"));
    // An empty name is written as "" while an absent one is left out, keeping the two apart in
    // JSON.
    QCOMPARE(bytes(toJson(m.cc[0])), QByteArray(R"({"name":"","address":"dan@example.com"})"));
}

void tst_Model::bareMessageLeavesOutAbsentOptionals()
{
    const EmailMessage m = bareMessage();
    const std::string out = toJson(m);
    // "name" must be missing because from has no name. Absent optionals are omitted rather than
    // written as null, which the next check confirms.
    for (const char *key : {"date", "plainBody", "htmlBody", "inReplyTo", "category", "name"})
        QVERIFY2(out.find(std::string("\"") + key + "\"") == std::string::npos, key);
    QVERIFY(out.find("null") == std::string::npos);
    // The middle piece uses the delimiter j because its content holds ")\"", which would end an
    // ordinary raw string early. Empty lists and the empty snippet are still written.
    QCOMPARE(bytes(out),
        QByteArray(R"({"id":"bare@example.com","sourceLibraryID":"LIB-1","sourceLibraryName":)"
                   R"j("Archivo","subject":"(No Subject)","from":{"address":"unknown@unknown.com"},)j"
                   R"("to":[],"cc":[],"snippet":"","attachments":[],"labels":[],)"
                   R"("conversationID":"bare@example.com","references":[]})"));
    auto back = modeljson::readEmailMessage(parsed(out));
    QVERIFY(back.ok());
    QVERIFY(*back == m);
    QVERIFY(!back->date && !back->plainBody && !back->htmlBody && !back->inReplyTo && !back->category);

    // An empty body is a present body, distinct from an absent one.
    EmailMessage empty = m;
    empty.plainBody = SharedString("");
    QVERIFY(!(empty == m));
    auto emptyBack = modeljson::readEmailMessage(parsed(toJson(empty)));
    QVERIFY(emptyBack.ok());
    QVERIFY(emptyBack->plainBody.has_value() && emptyBack->plainBody->empty());
}

void tst_Model::attachmentBytesSurviveBase64()
{
    EmailAttachment a = attachment();
    // With contentID absent, its key must be left out of the output.
    a.contentID.reset();
    const std::string out = toJson(a);
    QVERIFY(out.find("contentID") == std::string::npos);
    const json::Value v = parsed(out);
    QVERIFY(v.find("data")->isString());
    auto back = modeljson::readEmailAttachment(v);
    QVERIFY(back.ok());
    QVERIFY(*back == a);
    QCOMPARE(bytes(back->data.view()), bytes(a.data.view()));
    QVERIFY(!back->contentID);

    // A lower-case id is read as its canonical upper-case form.
    auto lower = modeljson::readEmailAttachment(parsed(
        R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","fileName":"f","mimeType":"text/plain","data":"","isInline":false})"));
    QVERIFY(lower.ok());
    QCOMPARE(bytes(lower->id), QByteArray("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    QVERIFY(lower->data.empty());
}

void tst_Model::sortedKeyOrder()
{
    const MBOXLibrary l {"L1", "Trabajo", "x.mbox", kDate, false};
    // Sorted order ranks keys by bytes, so "displayName" comes before "id".
    QCOMPARE(bytes(toJson(l, modeljson::KeyOrder::Sorted)),
        QByteArray(R"({"displayName":"Trabajo","fileName":"x.mbox","id":"L1",)"
                   R"("importedAt":"2025-04-03T07:05:07Z","isCloudDerived":false})"));
    QCOMPARE(bytes(toJson(l)),
        QByteArray(R"({"id":"L1","displayName":"Trabajo","fileName":"x.mbox",)"
                   R"("importedAt":"2025-04-03T07:05:07Z","isCloudDerived":false})"));

    // Nested records follow the same order; object keys come out byte-sorted throughout.
    const std::string sorted = toJson(fullMessage(), modeljson::KeyOrder::Sorted);
    // The declaration-order output is parsed and written again compactly, with the last argument
    // asking for sorted keys. Equality with the Sorted output therefore covers nested records too.
    QCOMPARE(bytes(sorted), bytes(json::write(parsed(toJson(fullMessage())), json::Format::Compact, true)));
}

void tst_Model::nullOptionalsReadAsAbsent()
{
    // Explicit nulls read like missing keys for the optional fields, and an unknown key with
    // nested content is ignored.
    const auto m = modeljson::readEmailMessage(parsed(
        R"({"id":"x","sourceLibraryID":"L","sourceLibraryName":"N","subject":"S","from":{"name":null,"address":"a"},)"
        R"("to":[],"cc":[],"date":null,"snippet":"","plainBody":null,"htmlBody":null,"attachments":[],"labels":[],)"
        R"("conversationID":"c","inReplyTo":null,"references":[],"category":null,"unknownKey":[1,{"x":2}]})"));
    QVERIFY(m.ok());
    QVERIFY(!m->from.name && !m->date && !m->plainBody && !m->htmlBody && !m->inReplyTo && !m->category);
}

// The rows expect isCloudDerived to default to false when missing or null but fail when it is not
// a bool. fileName is required and must be a string, though it may be empty. importedAt must be an
// ISO date string.
void tst_Model::libraryReading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("cloudDerived");

    const QByteArray base = R"("id":"L","displayName":"D","fileName":"f.mbox","importedAt":"2025-04-03T07:05:07Z")";
    QTest::newRow("flag missing") << "{" + base + "}" << true << false;
    QTest::newRow("flag null") << "{" + base + R"(,"isCloudDerived":null})" << true << false;
    QTest::newRow("flag true") << "{" + base + R"(,"isCloudDerived":true})" << true << true;
    QTest::newRow("flag as text") << "{" + base + R"(,"isCloudDerived":"true"})" << false << false;
    // The offset and the fractional seconds are accepted. libraryReading expects the result to
    // equal kDate, so 09:05:07 at +02:00 is read as 07:05:07 UTC.
    QTest::newRow("fractional date with offset")
        << QByteArray(R"({"id":"L","displayName":"D","fileName":"","importedAt":"2025-04-03T09:05:07.250+02:00"})")
        << true << false;
    QTest::newRow("fileName missing") << QByteArray(
        R"({"id":"L","displayName":"D","importedAt":"2025-04-03T07:05:07Z"})")
                                      << false << false;
    QTest::newRow("fileName null") << QByteArray(
        R"({"id":"L","displayName":"D","fileName":null,"importedAt":"2025-04-03T07:05:07Z"})")
                                   << false << false;
    QTest::newRow("importedAt not a date")
        << QByteArray(R"({"id":"L","displayName":"D","fileName":"","importedAt":"yesterday"})") << false << false;
    QTest::newRow("importedAt as number")
        << QByteArray(R"({"id":"L","displayName":"D","fileName":"","importedAt":765011107})") << false << false;
    QTest::newRow("not an object") << QByteArray(R"(["L","D"])") << false << false;
}

void tst_Model::libraryReading()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(bool, cloudDerived);
    const auto l = modeljson::readMBOXLibrary(parsed(str(text)));
    // Failed reads must also carry a non-empty message.
    QCOMPARE(l.ok(), ok);
    if (!ok) {
        QVERIFY(!l.error().message.empty());
        return;
    }
    QCOMPARE(l->isCloudDerived, cloudDerived);
    QVERIFY(l->importedAt == kDate);
    // Writing always writes all five keys.
    QCOMPARE(parsed(toJson(*l)).asObject().size(), std::size_t(5));
}

// Each row names one key of fullMessage's JSON and either a JSON text to put in its place or
// nothing, which removes the key.
void tst_Model::wrongOrMissingFieldsFail_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("replacement"); // empty: the key is removed

    QTest::newRow("id missing") << QByteArray("id") << QByteArray();
    QTest::newRow("subject as number") << QByteArray("subject") << QByteArray("1");
    QTest::newRow("subject null") << QByteArray("subject") << QByteArray("null");
    QTest::newRow("from as text") << QByteArray("from") << QByteArray(R"("ana@example.com")");
    QTest::newRow("from without address") << QByteArray("from") << QByteArray(R"({"name":"Ana"})");
    QTest::newRow("to missing") << QByteArray("to") << QByteArray();
    QTest::newRow("to holding a text") << QByteArray("to") << QByteArray(R"(["bob@example.com"])");
    QTest::newRow("labels holding a number") << QByteArray("labels") << QByteArray("[1]");
    QTest::newRow("date not ISO") << QByteArray("date") << QByteArray(R"("3 Apr 2025")");
    QTest::newRow("category as number") << QByteArray("category") << QByteArray("7");
    QTest::newRow("attachment id no UUID") << QByteArray("attachments")
                                           << QByteArray(R"([{"id":"1","fileName":"f","mimeType":"m","data":"",)"
                                                         R"("isInline":false}])");
    QTest::newRow("attachment without isInline")
        << QByteArray("attachments")
        << QByteArray(R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","fileName":"f","mimeType":"m","data":""}])");
    QTest::newRow("attachment data as array")
        << QByteArray("attachments")
        << QByteArray(R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","fileName":"f","mimeType":"m","data":[],)"
                      R"("isInline":false}])");
}

void tst_Model::wrongOrMissingFieldsFail()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, replacement);
    const json::Value full = parsed(toJson(fullMessage()));
    json::Object members;
    // The object is rebuilt in its original order, with the chosen key swapped or dropped. Only
    // that one field is then at fault.
    for (const auto &[k, v] : full.asObject()) {
        if (k != str(key))
            members.emplace_back(k, v);
        else if (!replacement.isEmpty())
            members.emplace_back(k, parsed(str(replacement)));
    }
    const auto m = modeljson::readEmailMessage(json::Value(std::move(members)));
    QVERIFY(!m.ok());
    // The error message must name the offending key, so callers can tell which field failed.
    QVERIFY2(m.error().message.find(str(key)) != std::string::npos, m.error().message.c_str());
}

// Subject and label are given in decomposed form. The read must produce the composed message
// exactly, including its hash, so reading normalises text.
void tst_Model::readingNormalisesText()
{
    // Decomposed input is canonically equivalent to the composed message, and reads equal to it.
    EmailMessage composed = bareMessage();
    composed.subject = "Reuni\xc3\xb3n";
    // The literal is split so that "a" is not taken as a further hex digit of the "\xb1" escape;
    // the same applies to the decomposed label below.
    composed.labels = {"Espa\xc3\xb1"
                       "a"};
    EmailMessage decomposed = composed;
    decomposed.subject = "Reunio\xcc\x81n";
    decomposed.labels = {"Espan\xcc\x83"
                         "a"};

    // The members come from the composed message's JSON. Only the subject and the labels are
    // swapped for decomposed values, so any difference can come from those two fields alone.
    json::Object members = parsed(toJson(composed)).asObject();
    for (auto &[k, v] : members) {
        if (k == "subject")
            v = json::Value(decomposed.subject); // built in code, so not normalised by the parser
        if (k == "labels")
            v = json::Value(json::Array {json::Value(decomposed.labels[0])});
    }
    const auto back = modeljson::readEmailMessage(json::Value(std::move(members)));
    QVERIFY(back.ok());
    QVERIFY(*back == composed);
    QCOMPARE(hashValue(*back), hashValue(composed));

    // The same through the parser.
    auto parsedBack = modeljson::readEmailMessage(parsed(toJson(decomposed)));
    QVERIFY(parsedBack.ok());
    QVERIFY(*parsedBack == composed);
}

void tst_Model::storedListForms()
{
    // The list covers an absent name, a name containing quotes and an empty name. The expected
    // text shows that an absent name is left out, quotes are escaped and an empty name is kept.
    const std::vector<EmailAddress> list {{std::nullopt, "a@x"}, {"Ana \"A\"", "ana@x"}, {"", "e@x"}};
    const std::string text = modeljson::addressesToJson(list);
    QCOMPARE(bytes(text),
        QByteArray("[{\"address\":\"a@x\"},{\"name\":\"Ana \\\"A\\\"\",\"address\":\"ana@x\"},"
                   "{\"name\":\"\",\"address\":\"e@x\"}]"));
    const auto back = modeljson::addressesFromJson(text);
    QVERIFY(back.ok());
    QVERIFY(*back == list);
    QCOMPARE(bytes(modeljson::addressesToJson({})), QByteArray("[]"));
    QVERIFY(modeljson::addressesFromJson("[]")->empty());
    // Reading rejects an object instead of an array, an entry without an address and truncated
    // text.
    QVERIFY(!modeljson::addressesFromJson("{}").ok());
    QVERIFY(!modeljson::addressesFromJson(R"([{"name":"x"}])").ok());
    QVERIFY(!modeljson::addressesFromJson("[").ok());

    // The strings include an empty one and one with a comma, so the JSON list must keep element
    // boundaries and cannot rely on a separator.
    const std::vector<std::string> strings {"Inbox", "", "Caf\xc3\xa9", "a,b"};
    const auto stringsBack = modeljson::stringsFromJson(modeljson::stringsToJson(strings));
    QVERIFY(stringsBack.ok());
    QVERIFY(*stringsBack == strings);
    QCOMPARE(bytes(modeljson::stringsToJson({"a", "b"})), QByteArray(R"(["a","b"])"));
    QVERIFY(!modeljson::stringsFromJson(R"(["a",1])").ok());
    QVERIFY(!modeljson::stringsFromJson(R"("a")").ok());
}

// The store's compact lists and every other JSON form of the same lists read alike: addresses as
// "name|address" items (no name: "-"), texts as themselves, joined by ";"; a failure as "error".
void tst_Model::storedListsReadAlikeInAnyForm_data()
{
    QTest::addColumn<bool>("addresses");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");
    QTest::newRow("addresses, compact") << true << QByteArray(R"([{"address":"a@x"},{"name":"Ana","address":"ana@x"}])")
                                        << "-|a@x;Ana|ana@x";
    QTest::newRow("addresses, address first") << true << QByteArray(R"([{"address":"b@x","name":"Bo"}])") << "Bo|b@x";
    QTest::newRow("addresses, spaced") << true << QByteArray(R"( [ { "name" : "Ana" , "address" : "ana@x" } ] )")
                                       << "Ana|ana@x";
    QTest::newRow("addresses, escaped") << true << QByteArray(R"([{"name":"A\"B\u0041","address":"a\/b@x"}])")
                                        << "A\"BA|a/b@x";
    QTest::newRow("addresses, decomposed name") << true << QByteArray("[{\"name\":\"cafe\xcc\x81\",\"address\":\"c@x\"}]")
                                                << QStringLiteral("caf\u00e9|c@x");
    QTest::newRow("addresses, null name") << true << QByteArray(R"([{"name":null,"address":"a@x"}])") << "-|a@x";
    QTest::newRow("addresses, empty name") << true << QByteArray(R"([{"name":"","address":"a@x"}])") << "|a@x";
    QTest::newRow("addresses, no address") << true << QByteArray(R"([{"name":"Ana"}])") << "error";
    QTest::newRow("addresses, address not a text") << true << QByteArray(R"([{"address":1}])") << "error";
    QTest::newRow("addresses, text after the list") << true << QByteArray(R"([{"address":"a@x"}]x)") << "error";
    QTest::newRow("addresses, cut short") << true << QByteArray(R"([{"address":"a@x"})") << "error";
    QTest::newRow("texts, compact") << false << QByteArray(R"(["Inbox","Work/Projects",""])") << "Inbox;Work/Projects;";
    QTest::newRow("texts, spaced") << false << QByteArray(R"([ "Inbox" ,"Sent" ])") << "Inbox;Sent";
    QTest::newRow("texts, escaped") << false << QByteArray(R"(["a\tb","\u00e9"])") << QStringLiteral("a\tb;\u00e9");
    QTest::newRow("texts, decomposed") << false << QByteArray("[\"cafe\xcc\x81\"]") << QStringLiteral("caf\u00e9");
    QTest::newRow("texts, empty") << false << QByteArray("[]") << "";
    QTest::newRow("texts, a number among them") << false << QByteArray(R"(["a",1])") << "error";
    QTest::newRow("texts, unclosed text") << false << QByteArray(R"(["a)") << "error";
    QTest::newRow("texts, trailing comma") << false << QByteArray(R"(["a",])") << "error";
}

void tst_Model::storedListsReadAlikeInAnyForm()
{
    QFETCH(bool, addresses);
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    // The view points into the fetched QByteArray, which stays alive for the whole test function.
    const std::string_view text(json.constData(), std::size_t(json.size()));
    QStringList items;
    bool failed = false;
    if (addresses) {
        auto read = modeljson::addressesFromJson(text);
        failed = !read.ok();
        if (read.ok()) {
            for (const EmailAddress &a : *read)
                items << (a.name ? QString::fromStdString(*a.name) : QStringLiteral("-")) + "|" + QString::fromStdString(a.address);
        }
    } else {
        auto read = modeljson::stringsFromJson(text);
        failed = !read.ok();
        if (read.ok()) {
            for (const std::string &item : *read)
                items << QString::fromStdString(item);
        }
    }
    // A failed read replaces the whole result with "error", so no partial list is compared.
    QCOMPARE(failed ? QStringLiteral("error") : items.join(';'), expected);
}

void tst_Model::equalityAndHashing()
{
    const EmailMessage a = fullMessage();
    // The two messages are built separately, so equality and hashing must compare payload bytes,
    // not shared storage.
    EmailMessage b = fullMessage(); // separate payloads with the same bytes
    QVERIFY(a == b);
    QCOMPARE(hashValue(a), hashValue(b));

    b.category = "Personal";
    QVERIFY(!(a == b));
    QVERIFY(hashValue(a) != hashValue(b));
    // A category that is reset still differs from the one that is set.
    b.category.reset();
    QVERIFY(!(a == b));
    QVERIFY(hashValue(a) != hashValue(b));

    // Attachment bytes count.
    EmailMessage c = fullMessage();
    // Only the last byte of the attachment data changes, so equality and hash must cover the whole
    // payload.
    std::string data = c.attachments[0].data.str();
    data.back() = 'x';
    c.attachments[0].data = SharedString(data);
    QVERIFY(!(a == c));
    QVERIFY(hashValue(a) != hashValue(c));

    // An optional empty text differs from an absent one, in equality and hash.
    const EmailAddress noName {std::nullopt, "a@x"};
    const EmailAddress emptyName {"", "a@x"};
    QVERIFY(!(noName == emptyName));
    QVERIFY(hashValue(noName) != hashValue(emptyName));

    // Lists: order and element count matter; field boundaries are not blurred.
    EmailMessage d = fullMessage();
    std::swap(d.to[0], d.to[1]);
    QVERIFY(!(a == d) && hashValue(a) != hashValue(d));
    // Labels lose one entry while references gain one, so the total number of strings is
    // unchanged. Equality and hash must still count each list's elements separately.
    EmailMessage e = fullMessage();
    e.labels = {"Inbox", "Important"};
    e.references.insert(e.references.begin(), "Inbox");
    QVERIFY(!(a == e) && hashValue(a) != hashValue(e));

    // Dates compare by moment.
    EmailMessage f = fullMessage();
    // One second later must differ, so dates are compared at least to the second.
    f.date = kDate + 1s;
    QVERIFY(!(a == f) && hashValue(a) != hashValue(f));
}

void tst_Model::hashingCoversEveryRecord()
{
    const MBOXLibrary l1 {"L", "D", "f", kDate, false};
    MBOXLibrary l2 = l1;
    QVERIFY(l1 == l2 && hashValue(l1) == hashValue(l2));
    l2.isCloudDerived = true;
    QVERIFY(!(l1 == l2) && hashValue(l1) != hashValue(l2));

    // The same date moved from one optional date field to another, and the same content moved from
    // labels to categories, must both give different values.
    const DiscoveredLibrary d1 {"L", "D", 3, kDate, std::nullopt, 2, 1, 0, {"Inbox"}, {}};
    DiscoveredLibrary d2 = d1;
    QVERIFY(d1 == d2 && hashValue(d1) == hashValue(d2));
    // The same date in the other optional is a different value.
    d2.earliestDate.reset();
    d2.latestDate = kDate;
    QVERIFY(!(d1 == d2) && hashValue(d1) != hashValue(d2));
    DiscoveredLibrary d3 = d1;
    d3.labels.clear();
    d3.categories = {"Inbox"};
    QVERIFY(!(d1 == d3) && hashValue(d1) != hashValue(d3));

    EmailAttachment a1 = attachment();
    EmailAttachment a2 = attachment();
    // Only the isInline flag differs between these two attachments.
    a2.isInline = false;
    QVERIFY(!(a1 == a2) && hashValue(a1) != hashValue(a2));
}

void tst_Model::sharedStringLoadsLazilyOnce()
{
    std::atomic<int> loads {0};
    // The loader is given the size in advance, so size() and size-based inequality work without
    // calling it. The counter shows how often it actually runs.
    const SharedString lazy = SharedString::lazy(5, [&] {
        ++loads;
        return std::string("bytes");
    });
    const SharedString copy = lazy;
    QCOMPARE(lazy.size(), std::size_t(5));
    QVERIFY(!lazy.isLoaded());
    QVERIFY(!copy.isLoaded());
    // Equal to itself and unequal by size without reading.
    QVERIFY(lazy == copy);
    QVERIFY(!(lazy == SharedString("four")));
    QCOMPARE(loads.load(), 0);

    std::atomic<int> wrongReads {0};
    // Eight threads read the same unloaded value at once. Every one must see the full content
    // while the loader runs only once.
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            if (copy.view() != "bytes")
                ++wrongReads;
        });
    for (auto &t : threads)
        t.join();
    QCOMPARE(wrongReads.load(), 0);
    QCOMPARE(loads.load(), 1);
    QVERIFY(lazy.isLoaded());
    QVERIFY(lazy == SharedString("bytes"));
    QCOMPARE(hashValue(lazy), hashValue(SharedString("bytes")));
    // Comparing and hashing after loading use the kept content and do not call the loader again.
    QCOMPARE(loads.load(), 1);

    // A lazy attachment reads its source only when its bytes are asked for.
    std::atomic<int> attachmentLoads {0};
    EmailAttachment a = attachment();
    EmailAttachment lazyA = a;
    const std::string data = a.data.str();
    lazyA.data = SharedString::lazy(data.size(), [&] {
        ++attachmentLoads;
        return data;
    });
    // This comparison is settled without reading the attachment's bytes. The equality that follows
    // loads them exactly once.
    QVERIFY(!(lazyA == EmailAttachment {}));
    QCOMPARE(attachmentLoads.load(), 0);
    QVERIFY(lazyA == a);
    QCOMPARE(hashValue(lazyA), hashValue(a));
    QCOMPARE(attachmentLoads.load(), 1);

    // A source that delivers other than it announced: its content decides from then on.
    const SharedString liar = SharedString::lazy(10, [] { return std::string("abc"); });
    QCOMPARE(liar.size(), std::size_t(10));
    QCOMPARE(bytes(liar.view()), QByteArray("abc"));
    QCOMPARE(liar.size(), std::size_t(3));
    QVERIFY(liar == SharedString("abc"));

    // Without a size announced, asking for the size reads the content (once); copies are still
    // told apart from other content without reading when they are the same value.
    std::atomic<int> unsizedLoads {0};
    // No size is announced here. Comparing a value with its own copy still needs no read, while
    // size() triggers the single load.
    const SharedString unsized = SharedString::lazy([&] {
        ++unsizedLoads;
        return std::string("body");
    });
    QVERIFY(unsized == SharedString(unsized));
    QCOMPARE(unsizedLoads.load(), 0);
    QCOMPARE(unsized.size(), std::size_t(4));
    QVERIFY(!unsized.empty());
    QCOMPARE(bytes(unsized.view()), QByteArray("body"));
    QCOMPARE(unsizedLoads.load(), 1);
}

// A source that cannot be read says why; nothing is kept, so the next use reads again, and what it
// reads then stays. Threads that wait for a read take part in the next one.
void tst_Model::sharedStringReadFailureIsNotKept()
{
    std::atomic<int> loads {0};
    std::atomic<bool> available {false};
    // The loader returns a Result, so a failed read carries a message instead of content. The flag
    // decides per call whether the store can be read.
    const SharedString lazy = SharedString::lazy(5, [&]() -> Result<std::string> {
        ++loads;
        if (!available)
            return failure("The store cannot be read.");
        return std::string("bytes");
    });
    std::vector<std::thread> threads;
    std::atomic<int> failures {0};
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            auto read = lazy.read();
            if (!read && read.error().message == "The store cannot be read.")
                ++failures;
        });
    for (auto &t : threads)
        t.join();
    // All four threads see the failure message, and nothing is kept, so the value stays unloaded
    // while its announced size remains.
    QCOMPARE(failures.load(), 4);
    QVERIFY(!lazy.isLoaded());
    QCOMPARE(lazy.size(), std::size_t(5));
    QVERIFY(lazy.view().empty()); // for display only

    available = true;
    // The loads seen so far are remembered, so the check below can show exactly one further load.
    const int before = loads;
    auto read = lazy.read();
    QVERIFY(read && *read == "bytes");
    QVERIFY(lazy.isLoaded());
    // The source is made unreadable again. The next view must come from the kept content, which
    // the unchanged load count confirms.
    available = false;
    QCOMPARE(lazy.view(), std::string_view("bytes"));
    QCOMPARE(loads.load(), before + 1);
}

void tst_Model::copiesShareTheirPayload()
{
    const EmailMessage m = fullMessage();
    EmailMessage copy = m;
    // The copy points at the same bytes: nothing was duplicated.
    QCOMPARE(copy.plainBody->data(), m.plainBody->data());
    QCOMPARE(copy.attachments[0].data.data(), m.attachments[0].data.data());
    // Changing the copy replaces its payload and leaves the original alone.
    copy.plainBody = SharedString("changed");
    QCOMPARE(bytes(m.plainBody->view()), QByteArray("Hola\nmundo"));
    QVERIFY(!(copy == m));

    // A default SharedString counts as loaded and empty, and is equal to, and hashes like, an
    // explicitly empty string.
    const SharedString empty;
    QVERIFY(empty.empty() && empty.isLoaded() && empty == SharedString(""));
    QCOMPARE(hashValue(empty), hashValue(SharedString("")));
}

void tst_Model::dateFormatterShowsMediumDateShortTime()
{
    // The default locale and time zone are process-wide, so the test sets both before formatting.
    date::setDefaultLocale("en_US");
    date::setDefaultTimeZone("UTC");
    const std::string shown = messageDateFormatter(kDate);
    // ICU's medium date and short time in US English ("Apr 3, 2025, 7:05 AM", spaces may vary).
    QVERIFY2(bytes(shown).startsWith("Apr 3, 2025"), shown.c_str());
    QVERIFY2(bytes(shown).contains("7:05"), shown.c_str());
    // ":07" must not appear, so the short time leaves out the seconds of kDate.
    QVERIFY2(!bytes(shown).contains(":07"), shown.c_str());

    date::setDefaultLocale("es_ES");
    const std::string spanish = messageDateFormatter(kDate);
    QVERIFY2(bytes(spanish).contains("abr"), spanish.c_str());
    // The locale is put back to en_US for any later formatting in the same process.
    date::setDefaultLocale("en_US");
}

// A main without an application object runs every private slot of tst_Model in declaration order.
QTEST_APPLESS_MAIN(tst_Model)
#include "tst_model.moc"
