// Transfer encodings, charsets, encoded words and header parameters.
#include "core/MBOXImporter.h"

#include <QtTest>

using tavrin::MBOXImporter;

namespace {

// Converts a UTF-8 result into a QString so it can be compared with the QString columns. The
// length is passed explicitly, so the view needs no terminating zero and any embedded zero bytes
// are kept.
QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Copies the bytes with an explicit length rather than through constData() alone. Zero bytes
// inside a fixture, such as the "\x00\xFF" body of the "missing is identity" row, therefore reach
// the decoder instead of cutting the input short.
std::string bytesOf(const QByteArray &b)
{
    return std::string(b.constData(), std::size_t(b.size()));
}

} // namespace

// Each *_data slot fills a QtTest table. QtTest then runs the slot of the same name without the
// suffix once per row, and that slot reads the row's columns with QFETCH.
class TestMimeDecoding : public QObject {
    Q_OBJECT
private slots:
    void encodedWords_data();
    void encodedWords();
    void quotedPrintable_data();
    void quotedPrintable();
    void transferEncoding_data();
    void transferEncoding();
    void charsets_data();
    void charsets();
    void headerParameter_data();
    void headerParameter();
    void attachmentFileName_data();
    void attachmentFileName();
};

// Rows for decodeEncodedWords. Whitespace between two adjacent encoded words disappears. Text
// outside words keeps its spacing unless at least one word was decoded, in which case runs of
// whitespace collapse and the ends are trimmed. A malformed word stays as written.
void TestMimeDecoding::encodedWords_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two words joined without space")
        << QByteArray("=?UTF-8?Q?Hello?= =?UTF-8?Q?World?=") << "HelloWorld";
    QTest::newRow("text before a word keeps its space") << QByteArray("Hello =?UTF-8?Q?W=C3=B6rld?=") << "Hello Wörld";
    // A lone "=?" and "?=" with no complete word between them leaves the input byte for byte,
    // double spaces included. Compare with the collapsing row further down, where a real word is
    // present.
    QTest::newRow("no complete word: unchanged") << QByteArray("a  =? b ?=  c") << "a  =? b ?=  c";
    QTest::newRow("no markers: unchanged") << QByteArray("  plain   text ") << "  plain   text ";
    QTest::newRow("underscores are spaces") << QByteArray("=?utf-8?q?a_b__c?=") << "a b c";
    QTest::newRow("B word") << QByteArray("=?UTF-8?B?Q2Fmw6k=?=") << "Café";
    QTest::newRow("lower-case b") << QByteArray("=?utf-8?b?Q2Fmw6k=?=") << "Café";
    // The B payload has no trailing "=" and must still decode, so padding is optional.
    QTest::newRow("B word without padding") << QByteArray("=?UTF-8?B?Q2Fmw6k?=") << "Café";
    // This payload cannot be decoded, so the row expects the word and the spaces around it to be
    // returned untouched.
    QTest::newRow("bad B word stays as written") << QByteArray("x =?UTF-8?B?QUJDR?= y") << "x =?UTF-8?B?QUJDR?= y";
    // Neither payload is a complete UTF-8 sequence on its own. The row expects the bytes of
    // same-charset neighbours to be joined first and converted once.
    QTest::newRow("character split across B words") << QByteArray("=?UTF-8?B?4oI=?= =?UTF-8?B?rA==?=") << "€";
    // The run may cross a folded header line, so a newline plus a space also counts as the
    // whitespace between words.
    QTest::newRow("character split across Q words") << QByteArray("=?UTF-8?Q?=E2=82?=\n =?UTF-8?Q?=AC_5?=") << "€ 5";
    QTest::newRow("charset names compared without case") << QByteArray("=?utf-8?Q?=E2=82?= =?UTF-8?Q?=AC?=") << "€";
    // The second word holds a byte that is not valid under its label. The expected "café naïve"
    // shows that this must not spoil the first word's text in the same run.
    QTest::newRow("a mislabelled word does not garble the rest of its run")
        << QByteArray("=?UTF-8?Q?caf=C3=A9?= =?UTF-8?Q?_na=EFve?=") << "café naïve";
    // A change of charset ends the run, and each word is converted with its own label.
    QTest::newRow("different charsets decoded apart") << QByteArray("=?ISO-8859-1?Q?=E9?= =?UTF-8?Q?=C3=A9?=") << "éé";
    // The undecodable middle word is kept literally and splits the run into two. The expected
    // result also shows the spaces beside it removed.
    QTest::newRow("bad word breaks a run")
        << QByteArray("=?UTF-8?Q?a?= =?UTF-8?B?Q?= =?UTF-8?Q?b?=") << "a=?UTF-8?B?Q?=b";
    QTest::newRow("Latin-1 word") << QByteArray("=?iso-8859-1?q?caf=E9?=") << "café";
    QTest::newRow("ISO-2022-JP word") << QByteArray("=?ISO-2022-JP?B?GyRCRnxLXDhsGyhC?=") << "日本語";
    // Together with the next row, this shows that an unknown label still yields readable text,
    // whether the payload bytes are UTF-8 or single-byte.
    QTest::newRow("unknown charset, UTF-8 bytes") << QByteArray("=?x-unknown?Q?caf=C3=A9?=") << "café";
    QTest::newRow("unknown charset, Latin-1 bytes") << QByteArray("=?x-unknown?Q?caf=E9?=") << "café";
    // A "*language" suffix on the charset is accepted and does not break the word.
    QTest::newRow("language suffix is not split") << QByteArray("=?UTF-8*en?Q?caf=C3=A9?=") << "café";
    QTest::newRow("white space collapsed when a word was found")
        << QByteArray("  a \t  =?UTF-8?Q?b?=   c  ") << "a b c";
    QTest::newRow("text between words kept") << QByteArray("=?UTF-8?Q?a?= and =?UTF-8?Q?b?=") << "a and b";
    // The first "=?" starts no valid word. The scanner must go on to the next "=?" and find the
    // leftmost complete word there, keeping the false start as text.
    QTest::newRow("leftmost word after a false start") << QByteArray("=?=?UTF-8?Q?x?=") << "=?x";
    QTest::newRow("empty payload") << QByteArray("=?UTF-8?Q?"
                                                 "?=")
                                   << "";
}

void TestMimeDecoding::encodedWords()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    // The decoder gets raw bytes and returns UTF-8, which q turns into a QString for the
    // comparison.
    QCOMPARE(q(MBOXImporter::decodeEncodedWords(bytesOf(text))), expected);
}

// Rows for decodeQuotedPrintable. "=" followed by two hex digits of either case becomes one byte.
// "=" directly before LF or CRLF is a soft break and is removed with the break. Any other "="
// stays as written, together with what follows it. 8-bit input bytes pass unchanged.
void TestMimeDecoding::quotedPrintable_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("escaped equals sign") << QByteArray("a=3Db") << QByteArray("a=b");
    QTest::newRow("lower-case hex") << QByteArray("caf=c3=a9") << QByteArray("caf\xC3\xA9");
    QTest::newRow("equals sign at the end stays") << QByteArray("end=") << QByteArray("end=");
    QTest::newRow("soft line break") << QByteArray("soft=\nbreak") << QByteArray("softbreak");
    QTest::newRow("soft CR LF line break") << QByteArray("soft=\r\nbreak") << QByteArray("softbreak");
    // Whitespace between "=" and the line end stops the soft break, and nothing on the line is
    // altered.
    QTest::newRow("space before the break is no soft break") << QByteArray("a= \nb") << QByteArray("a= \nb");
    QTest::newRow("one hex digit at the end") << QByteArray("a=4") << QByteArray("a=4");
    QTest::newRow("not hex") << QByteArray("a=G1") << QByteArray("a=G1");
    QTest::newRow("8-bit bytes pass") << QByteArray("\xE9=E9") << QByteArray("\xE9\xE9");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void TestMimeDecoding::quotedPrintable()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    // The comparison is done on QByteArray, so 8-bit output is compared byte for byte rather than
    // as text.
    QCOMPARE(QByteArray::fromStdString(MBOXImporter::decodeQuotedPrintable(bytesOf(text))), expected);
}

// Rows for decodeTransferEncoding(body, name). The base64 rows expect a tolerant decoder. It skips
// whitespace and stray characters, accepts missing padding, joins padded chunks, drops a trailing
// partial group, stops at trailing text, and returns text that does not look like base64
// unchanged.
void TestMimeDecoding::transferEncoding_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("base64 over lines, spaces and tabs")
        << QByteArray("SGVs\nbG8g \t\nV29y\nbGQ=") << QByteArray("base64") << QByteArray("Hello World");
    // "*" is not in the alphabet and is skipped, so the groups on both sides of it still line up.
    QTest::newRow("base64 with a stray character")
        << QByteArray("SGVs*bG8=") << QByteArray("base64") << QByteArray("Hello");
    QTest::newRow("base64 without padding") << QByteArray("SGVsbG8") << QByteArray("base64") << QByteArray("Hello");
    // Padding in the middle does not end the data: a second padded chunk follows and is appended.
    QTest::newRow("concatenated padded chunks") << QByteArray("QQ==QkM=") << QByteArray("base64") << QByteArray("ABC");
    // Only whole four-character groups count, so the single leftover character is dropped, not
    // guessed at.
    QTest::newRow("base64 with a dangling character keeps the whole groups")
        << QByteArray("SGVsbG8gV") << QByteArray("base64") << QByteArray("Hello ");
    // A lone character followed by "=" cannot make a byte and is ignored.
    QTest::newRow("base64 with a pad after a single character")
        << QByteArray("QUJD\nR=") << QByteArray("base64") << QByteArray("ABC");
    QTest::newRow("base64 with a stray character in a long line")
        << QByteArray("SGVsbG8gd29y!bGQsIGhlbGxvIHdvcmxkLCBoZWxsbyB3b3JsZCwgaGVsbG8gd29ybGQsIGhlbGxvIHdvcmxkLg==")
        << QByteArray("base64") << QByteArray("Hello world, hello world, hello world, hello world, hello world.");
    // The underscore line is not base64, so decoding stops there. Only the groups before it give
    // output, and the footer is discarded.
    QTest::newRow("list footer after unpadded base64")
        << QByteArray("SGVsbG8g\nV29y\n_______________\nTeam mailing list\nteam@lists.example.org\n")
        << QByteArray("base64") << QByteArray("Hello Wor");
    // After a padded group, the blank line and the signature are not treated as more data.
    QTest::newRow("signature after padded base64")
        << QByteArray("SGk=\n\nThanks,\nAnn\n") << QByteArray("base64") << QByteArray("Hi");
    // "Unsubscribe" is made of alphabet characters, yet the row expects it not to be read as a
    // further chunk after the pad.
    QTest::newRow("a word that is no further chunk after a pad")
        << QByteArray("SGk=\nUnsubscribe\n") << QByteArray("base64") << QByteArray("Hi");
    // Text glued straight onto "==" is cut off there. The expected bytes are split into two
    // literals so that the "e" after "\x9F" is not read as a further hex digit.
    QTest::newRow("text glued to the padding")
        << QByteArray("SGVsbG8sIHfDtnJsZCEgR3LDvMOfZSBhdXMgS8O2bG4uCg==Sent from my phone") << QByteArray("base64")
        << QByteArray("Hello, w\xC3\xB6rld! Gr\xC3\xBC\xC3\x9F"
                      "e aus K\xC3\xB6ln.\n");
    QTest::newRow("a word after the padding on its line")
        << QByteArray("ecO2dMOkIHZhYW4uCg== ignored\n") << QByteArray("base64")
        << QByteArray("y\xC3\xB6t\xC3\xA4 vaan.\n");
    QTest::newRow("text glued to the padding of a second line")
        << QByteArray("SGVsbG8s\nIHdvcmxkLg==-- \nAnn\n") << QByteArray("base64") << QByteArray("Hello, world.");
    // The two bytes of the multi-byte character are skipped together as one stray. The expected
    // literal is split so that "c" does not join the "\xAC" escape.
    QTest::newRow("a UTF-8 character outside the alphabet is one stray")
        << QByteArray("QmFzw6xjIHTDq3h0Lgo\xC3\xBF=") << QByteArray("base64")
        << QByteArray("Bas\xC3\xAC"
                      "c t\xC3\xABxt.\n");
    // Blank lines between padded chunks do not end the data, unlike the text lines in the rows
    // above.
    QTest::newRow("padded chunks on lines of their own")
        << QByteArray("QQ==\n\nQkM=\n") << QByteArray("base64") << QByteArray("ABC");
    // Plain prose under a base64 label comes back unchanged, so the decoder must first judge
    // whether the body is base64 at all.
    QTest::newRow("text labelled base64 stays as it is")
        << QByteArray("Hello, world.\nSecond line.") << QByteArray("base64")
        << QByteArray("Hello, world.\nSecond line.");
    QTest::newRow("text whose first line fits no groups stays as it is") << QByteArray(
        "Hi,\n\nthe files are attached.\n") << QByteArray("base64") << QByteArray("Hi,\n\nthe files are attached.\n");
    // Any encoding name that contains "base64" selects base64.
    QTest::newRow("name containing base64") << QByteArray("QUJD") << QByteArray("x-base64") << QByteArray("ABC");
    QTest::newRow("quoted-printable") << QByteArray("a=3D=\nb") << QByteArray("quoted-printable") << QByteArray("a=b");
    // The decoder expects a final "=" at the very end of the body to vanish here.
    // decodeQuotedPrintable alone keeps it (see its "end=" row).
    QTest::newRow("quoted-printable, \"=\" ending the body")
        << QByteArray("a=3D=\nb=") << QByteArray("quoted-printable") << QByteArray("a=b");
    // The first "=" is followed by "=" rather than hex, so it stays. The "=3D" after it still
    // decodes, giving "a==".
    QTest::newRow("quoted-printable, escape ending the body")
        << QByteArray("a==3D") << QByteArray("quoted-printable") << QByteArray("a==");
    // 8bit bodies are left exactly as they are; "=3D" is not touched.
    QTest::newRow("8bit is identity") << QByteArray("caf\xE9 =3D") << QByteArray("8bit") << QByteArray("caf\xE9 =3D");
    const QByteArray uu("begin 644 hi.txt\n&2&5L;&\\*\n`\nend\n");
    // The same uuencoded body is registered under four names, including an upper-case one, so each
    // name must select uudecoding.
    for (const char *name : {"x-uuencode", "uuencode", "x-uue", "UUE"})
        QTest::newRow(name) << uu << QByteArray(name) << QByteArray("Hello\n");
    // Lines before "begin" and after "end" are ignored. The expected value is built with an
    // explicit length of 5 so that its zero byte takes part in the comparison.
    QTest::newRow("uuencode with text around and a short line")
        << QByteArray("See below.\nbegin 600 a\n%2&5L;\nend\nBye.") << QByteArray("x-uuencode")
        << QByteArray("Hell\0", 5);
    QTest::newRow("uuencode without begin line is identity")
        << QByteArray("x=41") << QByteArray("x-uuencode") << QByteArray("x=41");
    QTest::newRow("unknown name is identity") << QByteArray("x=41") << QByteArray("x-unknown") << QByteArray("x=41");
    // An empty encoding name means no decoding. Explicit lengths keep the zero byte in both the
    // input and the expected value.
    QTest::newRow("missing is identity") << QByteArray("\x00\xFF", 2) << QByteArray("") << QByteArray("\x00\xFF", 2);
}

void TestMimeDecoding::transferEncoding()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, expected);
    // Both the body and the name are passed as raw bytes; the result is compared byte for byte.
    QCOMPARE(
        QByteArray::fromStdString(MBOXImporter::decodeTransferEncoding(bytesOf(body), bytesOf(encoding))), expected);
}

// Rows for decodeText(bytes, charset). Labels are matched without regard to case, quotes or
// surrounding whitespace, and common aliases are accepted. An absent, empty, unknown or unsuitable
// label falls back to UTF-8 when the bytes are valid UTF-8, otherwise to Latin-1, as the rows'
// expected values show.
void TestMimeDecoding::charsets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("charset"); // "<none>" for absent
    QTest::addColumn<QString>("expected");
    QTest::newRow("quoted upper-case name with white space")
        << QByteArray("caf\xC3\xA9") << QByteArray("\"UTF-8\" \t") << "café";
    QTest::newRow("single-quoted utf8") << QByteArray("caf\xC3\xA9") << QByteArray("'utf8'") << "café";
    // The bytes are not valid UTF-8 despite the label, so the Latin-1 reading is expected.
    QTest::newRow("Latin-1 mislabelled as UTF-8") << QByteArray("caf\xE9") << QByteArray("utf-8") << "café";
    // A few bad sequences become U+FFFD; when more than half of the non-ASCII characters are bad,
    // the text is in another charset and falls back.
    QTest::newRow("one bad of three non-ASCII characters")
        << QByteArray("\xC3\xA9t\xC3\xA9 \xFF") << QByteArray("utf-8") << "été \uFFFD";
    // Exactly half of the non-ASCII characters are bad (one of two). That is not more than half,
    // so the UTF-8 reading is kept with U+FFFD.
    QTest::newRow("one bad of two non-ASCII characters")
        << QByteArray("\xC3\xA9t \xFF") << QByteArray("utf-8") << "ét \uFFFD";
    // Two of three non-ASCII characters are bad, which is more than half. Every byte is then read
    // singly, so the valid pair also becomes two characters.
    QTest::newRow("two bad of three non-ASCII characters fall back")
        << QByteArray("\xC3\xA9t\xE9 \xFF") << QByteArray("utf-8") << "Ã©té ÿ";
    // Multi-byte charsets also mark a bad byte with U+FFFD and carry on with the rest.
    QTest::newRow("Big5 with one bad byte")
        << QByteArray("\xb3o\xacO\xff\xa4@\xab\xca") << QByteArray("big5") << "這是\uFFFD一封";
    QTest::newRow("Shift_JIS with a truncated character")
        << QByteArray("\x93\xfa\x96\x7b\x8c") << QByteArray("shift_jis") << "日本\uFFFD";
    QTest::newRow("Latin-1") << QByteArray("caf\xE9") << QByteArray("ISO-8859-1") << "café";
    QTest::newRow("latin1 alias") << QByteArray("\xE9t\xE9") << QByteArray("latin1") << "été";
    QTest::newRow("US-ASCII") << QByteArray("plain") << QByteArray("us-ascii") << "plain";
    // A us-ascii label over 8-bit bytes is treated like a wrong label, so the bytes go through the
    // usual fallback.
    QTest::newRow("US-ASCII mislabel of UTF-8") << QByteArray("caf\xC3\xA9") << QByteArray("us-ascii") << "café";
    QTest::newRow("US-ASCII mislabel of Latin-1") << QByteArray("caf\xE9") << QByteArray("us-ascii") << "café";
    QTest::newRow("windows-1252") << QByteArray("\x93q\x94 \x80") << QByteArray("windows-1252") << "“q” €";
    QTest::newRow("cp1252") << QByteArray("\x85") << QByteArray("cp1252") << "…";
    QTest::newRow("ISO-8859-15") << QByteArray("\xA4") << QByteArray("iso-8859-15") << "€";
    QTest::newRow("KOI8-R") << QByteArray("\xF0\xD2\xC9\xD7\xC5\xD4") << QByteArray("koi8-r") << "Привет";
    QTest::newRow("Shift_JIS") << QByteArray("\x93\xfa\x96\x7b") << QByteArray("Shift_JIS") << "日本";
    // The row expects a gb2312 label to accept these bytes, as its name says of GBK.
    QTest::newRow("GB2312 label over GBK bytes") << QByteArray("\xe9\x46") << QByteArray("gb2312") << "镕";
    QTest::newRow("unknown name, UTF-8 bytes") << QByteArray("caf\xC3\xA9") << QByteArray("x-nonsense") << "café";
    QTest::newRow("unknown name, Latin-1 bytes") << QByteArray("caf\xE9") << QByteArray("x-nonsense") << "café";
    QTest::newRow("wrong name falls back") << QByteArray("caf\xE9") << QByteArray("iso-2022-jp") << "café";
    QTest::newRow("absent, UTF-8") << QByteArray("caf\xC3\xA9") << QByteArray("<none>") << "café";
    QTest::newRow("absent, Latin-1") << QByteArray("caf\xE9") << QByteArray("<none>") << "café";
    // A quoted empty name behaves like an absent one.
    QTest::newRow("empty name") << QByteArray("caf\xE9") << QByteArray("\"\"") << "café";
}

void TestMimeDecoding::charsets()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, charset);
    QFETCH(QString, expected);
    // The charset column is copied into a named string because the optional<string_view> passed
    // below points into it and must stay valid during the call.
    const std::string cs = bytesOf(charset);
    const auto text = MBOXImporter::decodeText(
        bytesOf(bytes), charset == "<none>" ? std::nullopt : std::optional<std::string_view>(cs));
    QCOMPARE(q(text), expected);
}

// Rows for headerParameter(name, value). Value segments are split at ";" before any quote
// handling. A parameter name matches as a whole word, in any case, only when "=" follows it
// directly. Quotes and spaces are stripped from the value. RFC 2231 forms are supported:
// name*=charset'lang'%XX and numbered continuations.
void TestMimeDecoding::headerParameter_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("expected"); // "<none>" for absent
    QTest::newRow("quoted charset") << QByteArray("text/plain; charset=\"utf-8\"") << QByteArray("charset") << "utf-8";
    QTest::newRow("name in any case") << QByteArray("text/plain; CharSet=UTF-8") << QByteArray("charset") << "UTF-8";
    QTest::newRow("single quotes and spaces") << QByteArray("a/b; name=' x.txt '") << QByteArray("name") << "x.txt";
    QTest::newRow("white space before = is not found")
        << QByteArray("text/plain; charset =utf-8") << QByteArray("charset") << "<none>";
    // The split at ";" happens before quotes are considered, so only "a" is left of the quoted
    // boundary.
    QTest::newRow("quoted ; still cuts") << QByteArray("multipart/mixed; boundary=\"a;b\"") << QByteArray("boundary")
                                         << "a";
    QTest::newRow("empty value") << QByteArray("multipart/mixed; boundary=\"\"") << QByteArray("boundary") << "";
    QTest::newRow("first match wins") << QByteArray("x; name=a; name=b") << QByteArray("name") << "a";
    QTest::newRow("filename is not name") << QByteArray("x; filename=a") << QByteArray("name") << "<none>";
    QTest::newRow("media type piece is tested too") << QByteArray("charset=x; y") << QByteArray("charset") << "x";
    // Only the first "=" separates name from value; later ones belong to the value.
    QTest::newRow("value keeps later =") << QByteArray("m; boundary==_b1=") << QByteArray("boundary") << "=_b1=";
    QTest::newRow("missing") << QByteArray("text/plain") << QByteArray("charset") << "<none>";
    QTest::newRow("extended value in UTF-8")
        << QByteArray("attachment; filename*=utf-8''na%C3%AFve%20r%C3%A9sum%C3%A9.pdf") << QByteArray("filename")
        << "naïve résumé.pdf";
    QTest::newRow("extended value in Latin-1, with a language")
        << QByteArray("attachment; filename*=ISO-8859-1'fr'caf%E9.txt") << QByteArray("filename") << "café.txt";
    // Empty charset and language fields are allowed. A "%" not followed by two hex digits stays
    // literal.
    QTest::newRow("extended value without charset")
        << QByteArray("a/b; name*=''a%20b%zz") << QByteArray("name") << "a b%zz";
    QTest::newRow("quoted continuations keep their spaces")
        << QByteArray("a/b; name*0=\"long \"; name*1=\"name.txt\"") << QByteArray("name") << "long name.txt";
    // The multi-byte character is split across the two continuations, so the pieces' bytes must be
    // joined before the charset conversion.
    QTest::newRow("encoded continuations")
        << QByteArray("a/b; name*0*=utf-8''%E6%97%A5%E6; name*1*=%9C%AC.txt") << QByteArray("name") << "日本.txt";
    // Continuations are joined by index, not by position. A plain quoted piece keeps its leading
    // space next to an encoded one.
    QTest::newRow("encoded and plain continuations, out of order")
        << QByteArray("x; filename*1=\" au lait.txt\"; filename*0*=utf-8''caf%C3%A9") << QByteArray("filename")
        << "café au lait.txt";
    QTest::newRow("extended value wins over the plain one")
        << QByteArray("x; filename=\"resume.pdf\"; filename*=utf-8''r%C3%A9sum%C3%A9.pdf") << QByteArray("filename")
        << "résumé.pdf";
    QTest::newRow("extended boundary") << QByteArray("multipart/mixed; boundary*=''b%3D1") << QByteArray("boundary")
                                       << "b=1";
    // An extended value that decodes to nothing does not replace the plain value.
    QTest::newRow("empty extended value leaves the plain one")
        << QByteArray("x; name=a.txt; name*=utf-8''") << QByteArray("name") << "a.txt";
}

void TestMimeDecoding::headerParameter()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, name);
    QFETCH(QString, expected);
    const std::string n = bytesOf(name);
    const std::string v = bytesOf(value);
    const auto p = MBOXImporter::headerParameter(n, v);
    QCOMPARE(p ? q(*p) : QStringLiteral("<none>"), expected);
}

// The rows expect the filename of Content-Disposition first, then the name of Content-Type. An
// empty filename counts as none, and encoded words and RFC 2231 values are decoded.
void TestMimeDecoding::attachmentFileName_data()
{
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<QString>("expected");
    QTest::newRow("disposition wins") << QByteArray(
        "Content-Type: a/b; name=\"type.txt\"\nContent-Disposition: attachment; filename=\"disp.txt\"")
                                      << "disp.txt";
    QTest::newRow("type name when disposition has none")
        << QByteArray("Content-Type: a/b; name=\"type.txt\"\nContent-Disposition: attachment") << "type.txt";
    QTest::newRow("empty filename falls through")
        << QByteArray("Content-Type: a/b; name=t.txt\nContent-Disposition: attachment; filename=\"\"") << "t.txt";
    QTest::newRow("encoded name decoded")
        << QByteArray("Content-Type: a/b; name=\"=?UTF-8?B?5YaZ55yfLmpwZw==?=\"") << "写真.jpg";
    QTest::newRow("extended parameter") << QByteArray("Content-Disposition: attachment; filename*=UTF-8''a%C3%A9.txt")
                                        << "aé.txt";
    QTest::newRow("none") << QByteArray("Content-Type: a/b") << "<none>";
}

void TestMimeDecoding::attachmentFileName()
{
    QFETCH(QByteArray, headers);
    QFETCH(QString, expected);
    const std::string block = bytesOf(headers);
    // The header block is parsed first; attachmentFileName works only on the parsed headers.
    const auto h = MBOXImporter::parseHeaders(block);
    const auto name = MBOXImporter::attachmentFileName(h);
    QCOMPARE(name ? q(*name) : QStringLiteral("<none>"), expected);
}

// QTEST_APPLESS_MAIN builds main without an application object. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestMimeDecoding)
#include "tst_mimedecoding.moc"
