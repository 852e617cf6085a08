/*
 * Tests the JSON module: json::parse returns a result with ok(), error().message and -> access to
 * a json::Value, whose accessors and find() read the tree; json::write and the streaming
 * json::Writer produce text. The slots fix a strict grammar, NFC-normalised UTF-8 strings, a
 * nesting limit of 512, repeated keys kept with find() returning the last, compact and pretty
 * layouts, numbers that parse back to the same double, escaping, optional byte-order key sorting
 * and replacement of ill-formed UTF-8 on output. The bytes and str helpers copy with an explicit
 * length, so embedded NUL bytes survive the conversion between Qt and std strings.
 */
#include "foundation/Json.h"

#include <QTest>

#include <string>

using namespace tavrin;

namespace {

// An explicit length keeps any NUL bytes, which a C-string constructor would cut off at the first
// NUL.
QByteArray bytes(const std::string &s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

std::string str(const QByteArray &b)
{
    return std::string(b.constData(), std::size_t(b.size()));
}

// Builds depth nested empty arrays, for example nested(2) is "[[]]".
std::string nested(int depth)
{
    return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']');
}

} // namespace

class tst_Json : public QObject {
    Q_OBJECT

private slots:
    void acceptsAndRejects_data();
    void acceptsAndRejects();
    void stringsDecodeToNfcUtf8_data();
    void stringsDecodeToNfcUtf8();
    void readsStructure();
    void repeatedKeyFindsLast();
    void nestingDepthIsBounded();
    void writesCompact();
    void writesPretty();
    void writesNumbers_data();
    void writesNumbers();
    void escapesAndRoundTrips();
    void sortsKeysByBytes();
    void replacesIllFormedUtf8OnWrite();
};

void tst_Json::acceptsAndRejects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");

    // A document must contain exactly one value, so empty or white-space-only text fails, as does
    // "1 2".
    QTest::newRow("empty text") << QByteArray("") << false;
    QTest::newRow("only white space") << QByteArray(" \n\t") << false;
    // A bare scalar is accepted at the top level, with white space around it.
    QTest::newRow("scalar at top") << QByteArray(" 42 ") << true;
    QTest::newRow("literals") << QByteArray("[true,false,null]") << true;
    QTest::newRow("literal misspelt") << QByteArray("[tru]") << false;
    QTest::newRow("literal in capitals") << QByteArray("TRUE") << false;
    QTest::newRow("trailing comma in array") << QByteArray("[1,]") << false;
    QTest::newRow("trailing comma in object") << QByteArray("{\"a\":1,}") << false;
    QTest::newRow("missing colon") << QByteArray("{\"a\" 1}") << false;
    QTest::newRow("unquoted key") << QByteArray("{a:1}") << false;
    QTest::newRow("single quotes") << QByteArray("['a']") << false;
    QTest::newRow("two values") << QByteArray("1 2") << false;
    QTest::newRow("text after value") << QByteArray("{}x") << false;
    QTest::newRow("unterminated array") << QByteArray("[1") << false;
    QTest::newRow("unterminated string") << QByteArray("\"abc") << false;
    // Numbers follow the strict grammar: no leading zero, no plus sign, no bare or leading decimal
    // point, no empty exponent, and no hex or NaN.
    QTest::newRow("leading zero") << QByteArray("01") << false;
    QTest::newRow("minus zero") << QByteArray("-0") << true;
    QTest::newRow("fraction and exponent") << QByteArray("-1.5e+3") << true;
    QTest::newRow("bare decimal point") << QByteArray("1.") << false;
    QTest::newRow("leading decimal point") << QByteArray(".5") << false;
    QTest::newRow("plus sign") << QByteArray("+1") << false;
    QTest::newRow("empty exponent") << QByteArray("1e") << false;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << false;
    QTest::newRow("NaN") << QByteArray("NaN") << false;
    // 1e400 exceeds the range of double and is rejected, while 1e-400 underflows and is still
    // accepted.
    QTest::newRow("overflowing number") << QByteArray("1e400") << false;
    QTest::newRow("underflowing number") << QByteArray("1e-400") << true;
    // Control characters inside a string must be escaped, so a raw tab or newline fails.
    QTest::newRow("raw tab in string") << QByteArray("\"a\tb\"") << false;
    QTest::newRow("raw newline in string") << QByteArray("\"a\nb\"") << false;
    QTest::newRow("unknown escape") << QByteArray("\"\\x\"") << false;
    QTest::newRow("short unicode escape") << QByteArray("\"\\u12\"") << false;
    QTest::newRow("lone high surrogate") << QByteArray("\"\\uD83D\"") << false;
    QTest::newRow("high surrogate then letter") << QByteArray("\"\\uD83Dx\"") << false;
    QTest::newRow("two high surrogates") << QByteArray("\"\\uD83D\\uD83D\"") << false;
    QTest::newRow("lone low surrogate") << QByteArray("\"\\uDE00\"") << false;
    QTest::newRow("surrogate pair") << QByteArray("\"\\uD83D\\uDE00\"") << true;
    QTest::newRow("escaped NUL") << QByteArray("\"\\u0000\"") << true;
    // Raw string bytes must be well-formed UTF-8, so stray bytes, truncated or overlong sequences,
    // encoded surrogates and code points above U+10FFFF all fail.
    QTest::newRow("invalid UTF-8 byte") << QByteArray("\"\xff\"") << false;
    QTest::newRow("truncated UTF-8") << QByteArray("\"\xc3\"") << false;
    QTest::newRow("overlong UTF-8") << QByteArray("\"\xc0\xaf\"") << false;
    QTest::newRow("UTF-8 encoded surrogate") << QByteArray("\"\xed\xa0\x80\"") << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\"\xf4\x90\x80\x80\"") << false;
    QTest::newRow("four-byte UTF-8") << QByteArray("\"\xf0\x9f\x98\x80\"") << true;
    // A leading byte order mark is not skipped and makes the text invalid.
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf{}") << false;
}

void tst_Json::acceptsAndRejects()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    const auto r = json::parse(str(text));
    QCOMPARE(r.ok(), valid);
    // Every rejection must carry a non-empty error message.
    if (!r.ok())
        QVERIFY(!r.error().message.empty());
}

void tst_Json::stringsDecodeToNfcUtf8_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    // The escape \/ decodes to a plain '/'.
    QTest::newRow("short escapes") << QByteArray(R"("\" \\ \/ \b \f \n \r \t")")
                                   << QByteArray("\" \\ / \b \f \n \r \t");
    QTest::newRow("BMP escape") << QByteArray(R"("\u00e9\u00C9")") << QByteArray("\xc3\xa9\xc3\x89");
    QTest::newRow("surrogate pair escape") << QByteArray(R"("\ud83d\ude00")") << QByteArray("\xf0\x9f\x98\x80");
    QTest::newRow("escaped NUL kept") << QByteArray(R"("a\u0000b")") << QByteArray("a\0b", 3);
    // Strings are normalised to NFC after unescaping, so e followed by U+0301 becomes the single
    // character é, whether the mark arrives raw or escaped.
    QTest::newRow("decomposed raw text composed") << QByteArray("\"e\xcc\x81\"") << QByteArray("\xc3\xa9");
    QTest::newRow("decomposed by escapes composed") << QByteArray(R"("e\u0301")") << QByteArray("\xc3\xa9");
    // A leading and a vowel Hangul jamo compose into a single syllable.
    QTest::newRow("Hangul jamo composed") << QByteArray("\"\xe1\x84\x92\xe1\x85\xa1\"") << QByteArray("\xed\x95\x98");
    QTest::newRow("composed text unchanged") << QByteArray("\"\xc3\xb1\"") << QByteArray("\xc3\xb1");
}

void tst_Json::stringsDecodeToNfcUtf8()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    const auto r = json::parse(str(text));
    QVERIFY(r.ok());
    QVERIFY(r->isString());
    QCOMPARE(bytes(r->asString()), expected);
}

void tst_Json::readsStructure()
{
    // -12.5e1 must read as -125, and keys pass through the same normalisation as values.
    const auto r = json::parse(R"( { "n" : -12.5e1, "list" : [ 1, "two", null, {} , [] ], "e\u0301" : true } )");
    QVERIFY(r.ok());
    QVERIFY(r->isObject());
    QCOMPARE(r->asObject().size(), std::size_t(3));
    QCOMPARE(r->find("n")->asNumber(), -125.0);
    const json::Array &list = r->find("list")->asArray();
    QCOMPARE(list.size(), std::size_t(5));
    QCOMPARE(list[0].asNumber(), 1.0);
    QCOMPARE(bytes(list[1].asString()), QByteArray("two"));
    QVERIFY(list[2].isNull());
    QVERIFY(list[3].isObject() && list[3].asObject().empty());
    QVERIFY(list[4].isArray() && list[4].asArray().empty());
    // Keys are normalised like any string.
    QVERIFY(r->find("\xc3\xa9") && r->find("\xc3\xa9")->asBool());
    QCOMPARE(r->find("missing"), nullptr);
    // find() returns nullptr both for a missing key and when called on a value that is not an
    // object.
    QCOMPARE(list[0].find("n"), nullptr);
}

void tst_Json::repeatedKeyFindsLast()
{
    const auto r = json::parse(R"({"a":1,"b":2,"a":3})");
    QVERIFY(r.ok());
    // All three entries are kept, so the object's size is 3, but find("a") returns the last
    // occurrence.
    QCOMPARE(r->asObject().size(), std::size_t(3));
    QCOMPARE(r->find("a")->asNumber(), 3.0);
}

void tst_Json::nestingDepthIsBounded()
{
    // Exactly 512 levels of nesting are accepted and 513 are rejected, for arrays and for objects
    // alike.
    QVERIFY(json::parse(nested(512)).ok());
    QVERIFY(!json::parse(nested(513)).ok());
    std::string objects;
    for (int i = 0; i < 513; ++i)
        objects += "{\"a\":";
    // The 513 openings wrap a single value 1, closed by 513 braces, so only the depth makes this
    // input invalid.
    objects += "1" + std::string(513, '}');
    QVERIFY(!json::parse(objects).ok());
    // Far deeper input fails cleanly instead of exhausting the stack.
    QVERIFY(!json::parse(std::string(1'000'000, '[')).ok());
}

void tst_Json::writesCompact()
{
    std::string out;
    // The Writer appends to out and inserts commas and colons itself, based on the order of begin,
    // key, value and end calls; inside an object, each value must come after its key.
    json::Writer w(out);
    w.beginObject();
    w.key("a");
    w.integer(1);
    w.key("list");
    w.beginArray();
    w.boolean(true);
    w.null();
    w.string("x");
    w.beginObject();
    w.endObject();
    w.beginArray();
    w.endArray();
    w.endArray();
    w.key("o");
    w.beginObject();
    w.key("k");
    w.number(2.5);
    w.endObject();
    w.endObject();
    QCOMPARE(bytes(out), QByteArray(R"({"a":1,"list":[true,null,"x",{},[]],"o":{"k":2.5}})"));
}

void tst_Json::writesPretty()
{
    const auto v = json::parse(R"({"a":1,"list":[true,"x",{},[]],"o":{"k":{"z":[2]}},"e":{}})");
    QVERIFY(v.ok());
    // The pretty layout uses two-space indents and " : " after keys. Empty containers stay as {}
    // or [] on one line, and no newline follows the last brace.
    const QByteArray expected = "{\n"
                                "  \"a\" : 1,\n"
                                "  \"list\" : [\n"
                                "    true,\n"
                                "    \"x\",\n"
                                "    {},\n"
                                "    []\n"
                                "  ],\n"
                                "  \"o\" : {\n"
                                "    \"k\" : {\n"
                                "      \"z\" : [\n"
                                "        2\n"
                                "      ]\n"
                                "    }\n"
                                "  },\n"
                                "  \"e\" : {}\n"
                                "}";
    QCOMPARE(bytes(json::write(*v, json::Format::Pretty)), expected);
    // A top-level empty array or scalar is written without any newline.
    QCOMPARE(bytes(json::write(json::Array {}, json::Format::Pretty)), QByteArray("[]"));
    QCOMPARE(bytes(json::write(json::Value("top"), json::Format::Pretty)), QByteArray("\"top\""));
}

void tst_Json::writesNumbers_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("zero") << 0.0 << QByteArray("0");
    // Negative zero is written as "0", and the round-trip check still passes because -0.0 compares
    // equal to 0.0.
    QTest::newRow("negative zero") << -0.0 << QByteArray("0");
    QTest::newRow("whole") << 10000.0 << QByteArray("10000");
    QTest::newRow("negative whole") << -42.0 << QByteArray("-42");
    // Whole numbers up to 2^53 are written in full, without an exponent.
    QTest::newRow("2^53") << 9007199254740992.0 << QByteArray("9007199254740992");
    QTest::newRow("fraction") << 0.1 << QByteArray("0.1");
    QTest::newRow("negative fraction") << -2.75 << QByteArray("-2.75");
    // Very large and very small values use exponent form with a sign and at least two exponent
    // digits, as in "1e-07".
    QTest::newRow("huge") << 1e300 << QByteArray("1e+300");
    QTest::newRow("tiny") << 1e-7 << QByteArray("1e-07");
}

void tst_Json::writesNumbers()
{
    QFETCH(double, number);
    QFETCH(QByteArray, expected);
    const std::string out = json::write(json::Value(number));
    QCOMPARE(bytes(out), expected);
    const auto back = json::parse(out);
    QVERIFY(back.ok());
    // Parsing the output must give back the same double, so the written form may not lose
    // precision.
    QCOMPARE(back->asNumber(), number);
}

void tst_Json::escapesAndRoundTrips()
{
    const std::string tricky = std::string("quote \" backslash \\ slash / tab \t nl \n cr \r bell \x07 nul ")
        + std::string(1, '\0') + " unit \x1f del \x7f \xc3\xa9 \xf0\x9f\x98\x80";
    std::string quoted;
    json::Writer::appendQuoted(quoted, tricky);
    QCOMPARE(bytes(quoted),
        bytes(std::string("\"quote \\\" backslash \\\\ slash / tab \\t nl \\n cr \\r bell \\u0007 nul \\u0000"
                          " unit \\u001f del \x7f \xc3\xa9 \xf0\x9f\x98\x80\"")));

    // The key itself contains a quote. For both formats, the reparsed string must match, and
    // writing the reparsed value compactly must match writing the original.
    const json::Value v(json::Object {{"k\"ey", tricky}, {"n", json::Array {1, 2.5, nullptr, false}}});
    for (json::Format format : {json::Format::Compact, json::Format::Pretty}) {
        const auto back = json::parse(json::write(v, format));
        QVERIFY(back.ok());
        QCOMPARE(bytes(back->find("k\"ey")->asString()), bytes(tricky));
        QCOMPARE(bytes(json::write(*back)), bytes(json::write(v)));
    }
}

void tst_Json::sortsKeysByBytes()
{
    // The keys are chosen so that byte order differs from insertion order: "B" and "Z" sort before
    // lowercase letters, and é, whose first byte is 0xC3, sorts after all ASCII.
    const json::Value v(json::Object {{"b", 1}, {"a", json::Object {{"z", 1}, {"Z", 2}}}, {"\xc3\xa9", 3}, {"B", 4}});
    // The third argument set to true sorts keys at every level, including the nested object, while
    // the default at 604 keeps insertion order.
    QCOMPARE(bytes(json::write(v, json::Format::Compact, true)),
        QByteArray("{\"B\":4,\"a\":{\"Z\":2,\"z\":1},\"b\":1,\"\xc3\xa9\":3}"));
    QCOMPARE(bytes(json::write(v)), QByteArray("{\"b\":1,\"a\":{\"z\":1,\"Z\":2},\"\xc3\xa9\":3,\"B\":4}"));
}

void tst_Json::replacesIllFormedUtf8OnWrite()
{
    // Whatever text reaches the writer, the output stays readable.
    const std::string out = json::write(json::Value(std::string("a\xff"
                                                                "b")));
    // The invalid 0xFF byte is replaced by U+FFFD, encoded as EF BF BD, and the result still
    // parses.
    QCOMPARE(bytes(out),
        QByteArray("\"a\xef\xbf\xbd"
                   "b\""));
    QVERIFY(json::parse(out).ok());
}

QTEST_APPLESS_MAIN(tst_Json)
#include "tst_json.moc"
