// Message headers and the fields made from them.
#include "core/MBOXImporter.h"
#include "foundation/Localization.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"

#include <QtTest>

using tavrin::EmailMessage;
using tavrin::MBOXImporter;

namespace {

// Wraps a UTF-8 byte view in a QString so results from the std::string-based importer can be
// compared with QString expectations. The length is passed explicitly, so views that do not end in
// NUL are read to their size and no further.
QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Builds the optional header value that the parse functions take. present=false stands for an
// absent header (std::nullopt); present=true with an empty array stands for a header that exists
// but has no text. The view points into value's buffer, so value must outlive it; each caller
// passes a QFETCH local that lives for the whole test call.
std::optional<std::string_view> opt(const QByteArray &value, bool present)
{
    if (!present)
        return std::nullopt;
    return std::string_view(value.constData(), std::size_t(value.size()));
}

// Joins the strings with " | " so a whole vector can be checked with one QCOMPARE. An empty vector
// gives an empty string, which the data tables use to mean "no result".
QString joined(const std::vector<std::string> &list)
{
    QStringList out;
    for (const auto &s : list)
        out << q(s);
    return out.join(" | ");
}

QString joined(const std::vector<tavrin::EmailAddress> &list)
{
    QStringList out;
    for (const auto &a : list)
        out << q(a.displayString()) + (a.name ? "" : " (no name)");
    return out.join(" | ");
}

} // namespace

// Data-driven QtTest cases for the importer's static header functions. Each *_data slot fills a
// table of named columns, and its twin slot QFETCHes those columns and checks one call per row.
// messageIds, longBodySnippet, conversationPrecedence and fallbacks check fixed inputs directly
// instead.
class TestMboxHeaders : public QObject {
    Q_OBJECT
private slots:
    void headerBlock_data();
    void headerBlock();
    void headerEnd_data();
    void headerEnd();
    void address_data();
    void address();
    void addressList_data();
    void addressList();
    void date_data();
    void date();
    void messageIds();
    void references_data();
    void references();
    void labels_data();
    void labels();
    void snippet_data();
    void snippet();
    void longBodySnippet();
    void subjectKey_data();
    void subjectKey();
    void conversationPrecedence();
    void fallbacks();
    void realWorld_data();
    void realWorld();
};

// Rows for parseHeaders. Lookups use the lower-cased name. A continuation line, one that starts
// with a space or tab, joins the latest header with one space. A later duplicate replaces the
// earlier value, and bytes that are not valid UTF-8 read as Latin-1.
void TestMboxHeaders::headerBlock_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("value");

    // The leading white space of each fold collapses to one space and trailing spaces are trimmed,
    // so three physical lines give "Hello world again".
    QTest::newRow("folded with spaces and tabs")
        << QByteArray("Subject: Hello\n   world\n\tagain  ") << QByteArray("subject") << true << "Hello world again";
    QTest::newRow("continuation before any header is dropped")
        << QByteArray(" lost\nSubject: kept") << QByteArray("subject") << true << "kept";
    // "TO" reaches key "to" because names are lower-cased, and the later duplicate replaces the
    // earlier one rather than joining it.
    QTest::newRow("duplicate header: the last wins")
        << QByteArray("To: a@x\nSubject: s\nTO: b@x") << QByteArray("to") << true << "b@x";
    // The fold attaches to the second Subject, the one that is kept, so the result is "two three"
    // and not "one".
    QTest::newRow("continuation extends the last occurrence")
        << QByteArray("Subject: one\nSubject: two\n three") << QByteArray("subject") << true << "two three";
    QTest::newRow("name trimmed and lower-cased")
        << QByteArray("SUBJECT :  Hi  ") << QByteArray("subject") << true << "Hi";
    // A line without a colon is neither a header nor a fold, yet it does not close the current
    // header: the fold after it still joins "a".
    QTest::newRow("line without colon keeps the current header")
        << QByteArray("Subject: a\nno colon here\n b") << QByteArray("subject") << true << "a b";
    // The whole line is used as the lookup name to show that no entry was made from it.
    QTest::newRow("line without colon is ignored")
        << QByteArray("no colon here") << QByteArray("no colon here") << false << "";
    QTest::newRow("value keeps later colons") << QByteArray("X-Thing: a: b") << QByteArray("x-thing") << true << "a: b";
    // An empty value is present with an empty string, which is different from an absent header.
    QTest::newRow("empty value") << QByteArray("X-Empty:") << QByteArray("x-empty") << true << "";
    // A bare CR also ends a line, so "\r c" is a fold just like "\r\n b".
    QTest::newRow("CR LF and CR line ends")
        << QByteArray("Subject: a\r\n b\r c\r\nTo: t") << QByteArray("subject") << true << "a b c";
    QTest::newRow("empty lines skipped") << QByteArray("\n\nSubject: s\n\n") << QByteArray("subject") << true << "s";
    QTest::newRow("invalid UTF-8 read as Latin-1")
        << QByteArray("Subject: Caf\xE9 cr\xE8me") << QByteArray("subject") << true << "Café crème";
    QTest::newRow("valid UTF-8 stays") << QByteArray("Subject: Café") << QByteArray("subject") << true << "Café";
    // Decoding is chosen for each folded piece: the first piece is valid UTF-8 and stays as it is,
    // the continuation is read as Latin-1, and the two still join with one space.
    QTest::newRow("folded Latin-1 piece")
        << QByteArray("Subject: Caf\xC3\xA9\n cr\xE8me") << QByteArray("subject") << true << "Café crème";
}

void TestMboxHeaders::headerBlock()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, name);
    QFETCH(bool, present);
    QFETCH(QString, value);
    // parseHeaders gets the raw bytes. Its result offers value(name) returning an optional, so the
    // checks below can tell absence from an empty value.
    const auto headers = MBOXImporter::parseHeaders(block.toStdString());
    const auto v = headers.value(name.toStdString());
    QCOMPARE(v.has_value(), present);
    // The text is compared only when a value is expected; absent rows check has_value alone.
    if (present)
        QCOMPARE(q(*v), value);
}

// Where a message's headers end and its body begins.
void TestMboxHeaders::headerEnd_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");

    // A blank line is the usual end of the headers. The body starts right after it, even when it
    // looks like a header itself.
    QTest::newRow("blank line") << QByteArray("Subject: s\nX: y\n\nBody: text") << "s"
                                << "Body: text";
    // The first line that is neither a header nor a fold ends the block and is kept as the body's
    // first line. Header-like lines after it are body text.
    QTest::newRow("line of text ends the headers")
        << QByteArray("Subject: s\nThis line is text.\nX-Later: not a header") << "s"
        << "This line is text.\nX-Later: not a header";
    // A line starting with "--" has no colon, so it ends the block like any other text line and
    // stays in the body.
    QTest::newRow("delimiter line ends the headers") << QByteArray("Subject: s\n--b\ntext") << "s"
                                                     << "--b\ntext";
    // A fold (" t") and a name with a space before its colon both count as header lines, so the
    // blank line is still what ends the block; the subject keeps the fold as "s t".
    QTest::newRow("continuations and spaces before the colon stay headers")
        << QByteArray("Subject: s\n t\nX-Odd : v\n\nbody") << "s t"
        << "body";
    // A name containing non-ASCII bytes does not end the block.
    QTest::newRow("8-bit name is still a header") << QByteArray("X-B\xC3\xA9: v\nSubject: s\n\nbody") << "s"
                                                  << "body";
    // An empty first line means an empty header block, so everything after it is body. With no
    // Subject header, the subject falls back to "(No Subject)".
    QTest::newRow("empty first line: no headers") << QByteArray("\nSubject: s\n\nbody") << "(No Subject)"
                                                  << "Subject: s\n\nbody";
    // Without a blank line the whole text is headers. The body is present but empty, not absent.
    QTest::newRow("no blank line: all headers, empty body") << QByteArray("Subject: s\nTo: t@x.com") << "s"
                                                            << "";
}

void TestMboxHeaders::headerEnd()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, subject);
    QFETCH(QString, body);
    const EmailMessage m = MBOXImporter::parseMessage(text.toStdString(), "l", "n");
    QCOMPARE(q(m.subject), subject);
    // plainBody must be non-null before view() is read; every row, even the one with an empty
    // body, expects a plain body object.
    QVERIFY(m.plainBody);
    QCOMPARE(q(m.plainBody->view()), body);
}

// Rows for parseAddress, which yields at most one address from a From-style value. present chooses
// between a header with this text and no header at all, and found says whether an address comes
// back. The name "-" means no name, because an empty QString could not tell "no name" from an
// empty one.
void TestMboxHeaders::address_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name"); // "-" for none
    QTest::addColumn<QString>("address");

    QTest::newRow("name and address") << QByteArray("John Doe <john@example.com>") << true << true << "John Doe"
                                      << "john@example.com";
    QTest::newRow("quoted name with comma") << QByteArray("\"Doe, John\" <j@x.com>") << true << true << "Doe, John"
                                            << "j@x.com";
    // Angle brackets alone give no name rather than an empty name, and the outer spaces are
    // trimmed.
    QTest::newRow("angle brackets only") << QByteArray("  <j@x.com>  ") << true << true << "-"
                                         << "j@x.com";
    QTest::newRow("bare address") << QByteArray("j@x.com") << true << true << "-"
                                  << "j@x.com";
    QTest::newRow("spaces inside brackets") << QByteArray("A < j@x.com >") << true << true << "A"
                                            << "j@x.com";
    // Encoded words in the display name are decoded; the underscores in the Q form become spaces.
    QTest::newRow("encoded name") << QByteArray("=?UTF-8?Q?Jos=C3=A9_P=C3=A9rez?= <jp@x.com>") << true << true
                                  << "José Pérez"
                                  << "jp@x.com";
    // Without a closing bracket no split is made: the whole trimmed value becomes the address and
    // there is no name.
    QTest::newRow("no closing bracket") << QByteArray("Name <j@x.com") << true << true << "-"
                                        << "Name <j@x.com";
    // A '>' before the '<' is not a bracket pair either, so this value is also kept whole.
    QTest::newRow("closing before opening") << QByteArray("a > b < c") << true << true << "-"
                                            << "a > b < c";
    // In the "address (comment)" form, the comment text becomes the name when what comes before it
    // is one address.
    QTest::newRow("comment form") << QByteArray("MAILER-DAEMON@mx.example.net (Mail Delivery System)") << true << true
                                  << "Mail Delivery System"
                                  << "MAILER-DAEMON@mx.example.net";
    // The address in the comment form need not contain '@'; a local name such as "root" is
    // accepted.
    QTest::newRow("comment form, local address") << QByteArray("root (Cron Daemon)") << true << true << "Cron Daemon"
                                                 << "root";
    QTest::newRow("comment first") << QByteArray("(Joe) joe@x.com") << true << true << "Joe"
                                   << "joe@x.com";
    // Comments may nest. Quotes inside them are dropped and encoded words decoded, and the inner
    // "(home)" stays as text in the name.
    QTest::newRow("nested, quoted and encoded comment")
        << QByteArray("j@x.com (\"=?UTF-8?Q?Jos=C3=A9?= (home)\")") << true << true << "José (home)"
        << "j@x.com";
    // A blank comment gives no name at all.
    QTest::newRow("empty comment") << QByteArray("joe@x.com ( )") << true << true << "-"
                                   << "joe@x.com";
    // The " at " spelling still counts as one address, so the comment becomes the name and the
    // words are kept verbatim. Contrast the next row, where plain words before a comment are not
    // read as an address.
    QTest::newRow("address hidden as user at domain")
        << QByteArray("user at example.com (Full Name)") << true << true << "Full Name"
        << "user at example.com";
    QTest::newRow("words and a comment are no comment form") << QByteArray("Joe Doe (work)") << true << true << "-"
                                                             << "Joe Doe (work)";
    // An unclosed comment stops the comment form, so the whole value is the address.
    QTest::newRow("unclosed comment") << QByteArray("joe@x.com (Joe") << true << true << "-"
                                      << "joe@x.com (Joe";
    // Brackets inside a quoted string are text, so the name keeps its '<' and only the outer
    // brackets delimit the address.
    QTest::newRow("quoted name holding a bracket")
        << QByteArray("\"<Karen\" <karen@example.com>") << true << true << "<Karen"
        << "karen@example.com";
    QTest::newRow("quoted name holding both brackets")
        << QByteArray("\"a <b> c\" <d@x.com>") << true << true << "a <b> c"
        << "d@x.com";
    // Brackets and quotes that appear only after decoding an encoded word stay in the name;
    // decoded text is not parsed again for structure.
    QTest::newRow("encoded name holding a bracket and quotes")
        << QByteArray("=?UTF-8?B?Wm/DqyAiWiIgPDM=?= <z@x.com>") << true << true << "Zoë \"Z\" <3"
        << "z@x.com";
    // When the whole value is one quoted string, its inside is parsed again as a name and an
    // address.
    QTest::newRow("everything quoted") << QByteArray("\"Joe <j@x.com>\"") << true << true << "Joe"
                                       << "j@x.com";
    // A source route, the "@host,...:" part before the mailbox inside the brackets, is dropped,
    // leaving only the text after the colon.
    QTest::newRow("source route dropped") << QByteArray("<@test.com,@test.ru:test@attack.com>") << true << true << "-"
                                          << "test@attack.com";
    QTest::newRow("name and a one-host route") << QByteArray("Joe <@relay.example: joe@x.com>") << true << true << "Joe"
                                               << "joe@x.com";
    // Inside quotes a leading tab is kept in the name rather than trimmed.
    QTest::newRow("tab kept in name") << QByteArray("\"\tTab\" <t@x.com>") << true << true << "\tTab"
                                      << "t@x.com";
    // A comment inside the brackets is removed from the address, while the words before the
    // bracket still form the name.
    QTest::newRow("comment inside the brackets")
        << QByteArray("Stephan Bosch <stephan(the author)@example.com>") << true << true << "Stephan Bosch"
        << "stephan@example.com";
    // A parenthesis inside a quoted local part is not a comment, and those quotes stay in the
    // address; the real comment after it is dropped.
    QTest::newRow("comments inside the brackets, a parenthesis quoted")
        << QByteArray("<\"a(b)\"@c.example (work) >") << true << true << "-"
        << "\"a(b)\"@c.example";
    // For a group the sender is its first member, and the group's label is not used as a name.
    QTest::newRow("group: its first member")
        << QByteArray("tukkers: henk@tukkerland.ex, theo@tukkerland.ex;") << true << true << "-"
        << "henk@tukkerland.ex";
    // An empty group yields no address at all.
    QTest::newRow("empty group: no sender") << QByteArray("undisclosed-recipients:;") << true << false << ""
                                            << "";
    // With several senders only the first comes back, together with its comment name.
    QTest::newRow("several senders: the first") << QByteArray("ann@x.com (Ann), bob@x.com") << true << true << "Ann"
                                                << "ann@x.com";
    QTest::newRow("senders separated by a semicolon: the first")
        << QByteArray("ann@x.com; bob@x.com") << true << true << "-"
        << "ann@x.com";
    // A comma after a bare word does not split the value when a bracketed address follows, so the
    // words before the bracket form the name.
    QTest::newRow("comma after a mere name stays in it")
        << QByteArray("Doe, John <j@x.com>") << true << true << "Doe, John"
        << "j@x.com";
    // White space around '@' is removed from the address.
    QTest::newRow("white space around the at sign") << QByteArray("Joe <joe @ x.com>") << true << true << "Joe"
                                                    << "joe@x.com";
    // A colon in plain words before a bracketed address belongs to the name and does not open a
    // group.
    QTest::newRow("colon in an unquoted name opens no group")
        << QByteArray("Shop.example: Orders <orders@shop.example>") << true << true << "Shop.example: Orders"
        << "orders@shop.example";
    // A blank value gives no address, just as an absent header does on the next row.
    QTest::newRow("blank") << QByteArray("  ") << true << false << ""
                           << "";
    QTest::newRow("missing") << QByteArray() << false << false << ""
                             << "";
}

void TestMboxHeaders::address()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, present);
    QFETCH(bool, found);
    QFETCH(QString, name);
    QFETCH(QString, address);
    // opt() turns the row into either an absent or a present header. For a nameless result the
    // name check below maps std::nullopt to "-" to match the table.
    const auto a = MBOXImporter::parseAddress(opt(value, present));
    QCOMPARE(a.has_value(), found);
    if (!found)
        return;
    QCOMPARE(a->name ? q(*a->name) : QStringLiteral("-"), name);
    QCOMPARE(q(a->address), address);
}

// Rows for parseAddressList. Expected text comes from joined(), so each recipient shows as its
// displayString, nameless ones with " (no name)", separated by " | ". Commas and semicolons cut
// the list only outside quotes, comments, brackets and encoded words.
void TestMboxHeaders::addressList_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("quoted comma stays in one recipient")
        << QByteArray("\"Doe, John\" <j@x.com>, Bob <b@x.com>") << "Doe, John <j@x.com> | Bob <b@x.com>";
    // Backslash-escaped quotes inside a quoted name lose the backslash, and the comma between them
    // does not cut.
    QTest::newRow("escaped quote inside quotes")
        << QByteArray("\"A \\\"B, C\\\"\" <a@x.com>, d@x.com") << "A \"B, C\" <a@x.com> | d@x.com (no name)";
    // A comma inside angle brackets does not cut; that entry has no name, only its address.
    QTest::newRow("comma inside angle brackets")
        << QByteArray("<odd,addr@x.com>, c@x.com") << "odd,addr@x.com (no name) | c@x.com (no name)";
    // Pieces are trimmed and empty ones dropped, including a trailing comma.
    QTest::newRow("empty entries dropped")
        << QByteArray(" a@x.com ,, ,b@x.com,") << "a@x.com (no name) | b@x.com (no name)";
    // The comma exists only inside the encoded word, so it cannot cut; it appears once the name is
    // decoded.
    QTest::newRow("encoded comma is no cut")
        << QByteArray("=?UTF-8?Q?Doe=2C_Jane?= <j@x.com>") << "Doe, Jane <j@x.com>";
    // After unfolding, the newline and leading space are just white space before the second
    // recipient.
    QTest::newRow("folded list") << QByteArray("A <a@x.com>,\n B <b@x.com>") << "A <a@x.com> | B <b@x.com>";
    // An unclosed quote does not swallow the rest: the value is still cut at the next comma, and
    // the stray quote stays in the first entry's address text.
    QTest::newRow("unclosed quote swallows no recipient")
        << QByteArray("\"Open, <a@x.com>, b@x.com") << "\"Open (no name) | a@x.com (no name) | b@x.com (no name)";
    // Likewise, an unclosed '<' stays as text in its own entry and the list goes on after the next
    // comma.
    QTest::newRow("unclosed bracket swallows no recipient")
        << QByteArray("a <b@x.com, c@x.com") << "a <b@x.com (no name) | c@x.com (no name)";
    // A comma inside a comment does not cut, and the comment becomes that recipient's name.
    QTest::newRow("comment with a comma")
        << QByteArray("joe@x.com (Doe, Joe), ann@x.com") << "Doe, Joe <joe@x.com> | ann@x.com (no name)";
    QTest::newRow("quoted name holding a bracket")
        << QByteArray("\"<Karen\" <k@x.com>, Bob <b@x.com>") << "<Karen <k@x.com> | Bob <b@x.com>";
    // An unclosed '(' behaves like the unclosed quote: cut at the next comma, with the parenthesis
    // left in the address text.
    QTest::newRow("unclosed comment swallows no recipient")
        << QByteArray("a@x.com (Open, b@x.com") << "a@x.com (Open (no name) | b@x.com (no name)";
    // The commas inside a source route do not cut, and the route itself is dropped.
    QTest::newRow("source route with commas")
        << QByteArray("<@a.example,@b.example:c@x.com>, d@x.com") << "c@x.com (no name) | d@x.com (no name)";
    // A group's members join the list in order. The group label and its closing ";" add no entry,
    // and the recipients after the group go on normally.
    QTest::newRow("group members are recipients, its name and \";\" none")
        << QByteArray("tukkers: henk@tukkerland.ex, theo@tukkerland.ex;, Nico <nico@example.com>")
        << "henk@tukkerland.ex (no name) | theo@tukkerland.ex (no name) | Nico <nico@example.com>";
    // An empty group gives an empty list, which joined() turns into "".
    QTest::newRow("empty group: no recipient") << QByteArray("undisclosed-recipients: ;") << "";
    // Comments in the group label, in the domain and after a member all drop out. A trailing
    // comment after a bracketed address does not replace the name before it.
    QTest::newRow("group with comments, a quoted name and a comment after it")
        << QByteArray("A Group(Some people):Chris Jones <c@(Chris's host.)public.example>, joe@example.org,\n"
                      " John <jdoe@one.test> (my dear friend); (the end of the group)")
        << "Chris Jones <c@public.example> | joe@example.org (no name) | John <jdoe@one.test>";
    // A quoted group label may hold a comma without cutting the list.
    QTest::newRow("quoted group name holding a comma")
        << QByteArray("\"Team, all\": ann@x.com, bob@x.com;, c@x.com")
        << "ann@x.com (no name) | bob@x.com (no name) | c@x.com (no name)";
    // A group without its ";" still gives its members.
    QTest::newRow("group without its \";\"") << QByteArray("team: ann@x.com") << "ann@x.com (no name)";
    // Semicolons work as separators between plain addresses too.
    QTest::newRow("semicolons between addresses") << QByteArray("ann@x.com; Bob <bob@x.com>;carl@x.com")
                                                  << "ann@x.com (no name) | Bob <bob@x.com> | carl@x.com (no name)";
    // As with commas, a semicolon after a bare word stays in the name when a bracketed address
    // follows.
    QTest::newRow("semicolon after a mere name stays in it")
        << QByteArray("Doe; John <j@x.com>, k@x.com") << "Doe; John <j@x.com> | k@x.com (no name)";
    // Spaces around '@' are removed even without brackets and in a host without a dot.
    QTest::newRow("white space around the at sign")
        << QByteArray("Harvey <ddd @Org>, JJV @ BBN") << "Harvey <ddd@Org> | JJV@BBN (no name)";
    // A colon in plain words before a bracketed address is part of the name, not a group label.
    QTest::newRow("colon in an unquoted name opens no group") << QByteArray("Re: Orders <orders@shop.example>, b@x.com")
                                                              << "Re: Orders <orders@shop.example> | b@x.com (no name)";
    QTest::newRow("blank") << QByteArray(" ") << "";
}

void TestMboxHeaders::addressList()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    QCOMPARE(joined(MBOXImporter::parseAddressList(opt(value, true))), expected);
    // Every row also checks that an absent header gives an empty list.
    QVERIFY(MBOXImporter::parseAddressList(std::nullopt).empty());
}

// Rows for parseDate. The expected value is the UTC instant written by toIso8601, or empty when
// parseDate gives no date. A zone it cannot read counts as UTC. An impossible day or hour, an
// unknown month, a seconds field with three digits or no year gives no date.
void TestMboxHeaders::date_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected"); // ISO-8601, empty for none

    // 09:05:07 at +0100 is one hour ahead of UTC, so UTC is 08:05:07.
    QTest::newRow("day name, seconds") << QByteArray("Mon, 6 Jan 2025 09:05:07 +0100") << "2025-01-06T08:05:07Z";
    QTest::newRow("no day name") << QByteArray("6 Jan 2025 09:05:07 -0500") << "2025-01-06T14:05:07Z";
    QTest::newRow("no seconds") << QByteArray("Mon, 06 Jan 2025 09:05 +0000") << "2025-01-06T09:05:00Z";
    // Offsets may have minutes: 09:05 minus 5:30 gives 03:35.
    QTest::newRow("no day name, no seconds") << QByteArray("6 Jan 2025 09:05 +0530") << "2025-01-06T03:35:00Z";
    QTest::newRow("trailing comment") << QByteArray("Mon, 6 Jan 2025 09:05:07 +0000 (UTC)") << "2025-01-06T09:05:07Z";
    QTest::newRow("long comment") << QByteArray("Mon, 6 Jan 2025 09:05:07 -0800 (Pacific Standard Time)")
                                  << "2025-01-06T17:05:07Z";
    QTest::newRow("GMT") << QByteArray("Mon, 6 Jan 2025 09:05:07 GMT") << "2025-01-06T09:05:07Z";
    QTest::newRow("UT") << QByteArray("6 Jan 2025 09:05:07 UT") << "2025-01-06T09:05:07Z";
    QTest::newRow("Z") << QByteArray("6 Jan 2025 09:05:07 Z") << "2025-01-06T09:05:07Z";
    // EST is -5, so 09:05:07 becomes 14:05:07. The EDT row uses June with -4 and gives 13:05:07.
    QTest::newRow("EST") << QByteArray("6 Jan 2025 09:05:07 EST") << "2025-01-06T14:05:07Z";
    QTest::newRow("EDT") << QByteArray("6 Jun 2025 09:05:07 EDT") << "2025-06-06T13:05:07Z";
    QTest::newRow("CST") << QByteArray("6 Jan 2025 09:05:07 CST") << "2025-01-06T15:05:07Z";
    QTest::newRow("MDT") << QByteArray("6 Jan 2025 09:05:07 MDT") << "2025-01-06T15:05:07Z";
    QTest::newRow("PDT") << QByteArray("6 Jan 2025 09:05:07 PDT") << "2025-01-06T16:05:07Z";
    QTest::newRow("PST") << QByteArray("6 Jan 2025 09:05:07 PST") << "2025-01-06T17:05:07Z";
    // Two-digit years: these rows show 25 read as 2025 and 99 as 1999.
    QTest::newRow("two-digit year, 2000s") << QByteArray("Mon, 6 Jan 25 09:05:07 +0000") << "2025-01-06T09:05:07Z";
    QTest::newRow("two-digit year, 1900s") << QByteArray("Fri, 1 Jan 99 00:00:00 +0000") << "1999-01-01T00:00:00Z";
    QTest::newRow("single-digit hour") << QByteArray("6 Jan 2025 9:05:07 +0000") << "2025-01-06T09:05:07Z";
    QTest::newRow("extra white space") << QByteArray("Mon ,  6  Jan\t2025   09:05:07   +0000  ")
                                       << "2025-01-06T09:05:07Z";
    QTest::newRow("lower-case month and day") << QByteArray("mon, 6 jan 2025 09:05:07 +0000") << "2025-01-06T09:05:07Z";
    // Converting to UTC can cross the year: 00:30 at +0100 on 1 Jan 2025 is 23:30 on 31 Dec 2024.
    QTest::newRow("crossing the year") << QByteArray("Wed, 1 Jan 2025 00:30:00 +0100") << "2024-12-31T23:30:00Z";
    QTest::newRow("leap day") << QByteArray("29 Feb 2024 12:00:00 +0000") << "2024-02-29T12:00:00Z";
    // 29 Feb in a year that is not a leap year rejects the whole date rather than rolling over
    // into March.
    QTest::newRow("impossible day") << QByteArray("29 Feb 2025 12:00:00 +0000") << "";
    QTest::newRow("hour 24") << QByteArray("6 Jan 2025 24:00:00 +0000") << "";
    // One-digit seconds are accepted, and the -0800 offset moves 16:54:06 past midnight into the
    // next day.
    QTest::newRow("one-digit seconds") << QByteArray("Tue, 18 Nov 2003 16:54:6 -0800") << "2003-11-19T00:54:06Z";
    QTest::newRow("one-digit minutes") << QByteArray("Tue, 18 Nov 2003 16:4:06 -0800") << "2003-11-19T00:04:06Z";
    // With no zone at all, the time is taken as UTC, and a trailing comment alone does not change
    // that.
    QTest::newRow("no zone is UTC") << QByteArray("Mon, 6 Jan 2025 09:05:07") << "2025-01-06T09:05:07Z";
    QTest::newRow("no zone, comment") << QByteArray("Mon, 6 Jan 2025 09:05 (home)") << "2025-01-06T09:05:00Z";
    // The doubled sign "+-" is read as a minus, giving 14:05:07.
    QTest::newRow("doubled sign") << QByteArray("Mon, 6 Jan 2025 09:05:07 +-0500") << "2025-01-06T14:05:07Z";
    // GMT+1 means one hour ahead of UTC, so UTC is 08:05:07; GMT-10 gives 19:05:07, and GMT+01:00
    // and UTC-0500 read the same way.
    QTest::newRow("GMT+1") << QByteArray("Mon, 6 Jan 2025 09:05:07 GMT+1") << "2025-01-06T08:05:07Z";
    QTest::newRow("GMT-10") << QByteArray("Mon, 6 Jan 2025 09:05:07 GMT-10") << "2025-01-06T19:05:07Z";
    QTest::newRow("GMT+01:00") << QByteArray("Mon, 6 Jan 2025 09:05:07 GMT+01:00") << "2025-01-06T08:05:07Z";
    QTest::newRow("UTC-0500") << QByteArray("Mon, 6 Jan 2025 09:05:07 UTC-0500") << "2025-01-06T14:05:07Z";
    QTest::newRow("CET") << QByteArray("Mon, 6 Jan 2025 09:05:07 CET") << "2025-01-06T08:05:07Z";
    // Zone abbreviations are matched in any case: "cest" is +2, so 09:05:07 becomes 07:05:07.
    QTest::newRow("CEST") << QByteArray("Mon, 6 Jun 2025 09:05:07 cest") << "2025-06-06T07:05:07Z";
    QTest::newRow("JST") << QByteArray("Mon, 6 Jan 2025 09:05:07 JST") << "2025-01-06T00:05:07Z";
    // NST is three and a half hours behind UTC: 09:05:07 plus 3:30 gives 12:35:07.
    QTest::newRow("NST, half an hour") << QByteArray("Mon, 6 Jan 2025 09:05:07 NST") << "2025-01-06T12:35:07Z";
    QTest::newRow("unknown zone name is UTC") << QByteArray("Mon, 6 Jan 2025 09:05:07 XYZ") << "2025-01-06T09:05:07Z";
    // "GMT+" without digits stays plain GMT.
    QTest::newRow("GMT+ without digits") << QByteArray("Mon, 6 Jan 2025 09:05:07 GMT+") << "2025-01-06T09:05:07Z";
    QTest::newRow("unknown word for a zone is UTC")
        << QByteArray("Mon, 6 Jan 2025 09:05:07 tomorrow") << "2025-01-06T09:05:07Z";
    // Windows long zone names: Eastern Daylight Time is -4, so 05:56 becomes 09:56.
    QTest::newRow("Windows name, daylight")
        << QByteArray("Wed, 3 Apr 2002 05:56:00 Eastern Daylight Time") << "2002-04-03T09:56:00Z";
    // "GMT Daylight Time" is +1, not zero: 10:00 becomes 09:00.
    QTest::newRow("Windows name, GMT daylight")
        << QByteArray("Mon, 15 Jul 2002 10:00:00 GMT Daylight Time") << "2002-07-15T09:00:00Z";
    // US Mountain Standard Time stays -7 in July, giving 17:00.
    QTest::newRow("Windows name, no daylight saving")
        << QByteArray("Mon, 15 Jul 2002 10:00:00 US Mountain Standard Time") << "2002-07-15T17:00:00Z";
    QTest::newRow("Windows name, Arabian")
        << QByteArray("Mon, 15 Jul 2002 10:00:00 Arabian Standard Time") << "2002-07-15T06:00:00Z";
    QTest::newRow("Windows name, Greenwich")
        << QByteArray("Mon, 15 Jul 2002 10:00:00 Greenwich Standard Time") << "2002-07-15T10:00:00Z";
    // A dotted abbreviation inside a Windows name is matched too, and a "(Mexico)" region suffix
    // on the next-but-one row does not stop the match.
    QTest::newRow("Windows name with a dot")
        << QByteArray("Mon, 15 Jul 2002 10:00:00 W. Europe Daylight Time") << "2002-07-15T08:00:00Z";
    QTest::newRow("Windows name with a region")
        << QByteArray("Mon, 15 Jul 2002 10:00:00 Pacific Standard Time (Mexico)") << "2002-07-15T18:00:00Z";
    // A Windows-like name not in the table counts as UTC, like any other unknown zone.
    QTest::newRow("unknown Windows-like name is UTC")
        << QByteArray("Mon, 15 Jul 2002 10:00:00 Nowhere Standard Time") << "2002-07-15T10:00:00Z";
    // A four-digit offset without a sign is read as positive: 18:10 minus 5:30 gives 12:40.
    QTest::newRow("offset without sign") << QByteArray("Tue, 2 Apr 2002 18:10:00 0530") << "2002-04-02T12:40:00Z";
    // A five-digit number is not an offset, so the time stays UTC.
    QTest::newRow("five-digit offset is UTC") << QByteArray("Tue, 2 Apr 2002 18:10:00 01800") << "2002-04-02T18:10:00Z";
    // PM after the time adds twelve hours (18:50:21), then -0400 adds four more, giving 22:50:21.
    QTest::newRow("PM and an offset") << QByteArray("Mon, 1 Apr 2002 06:50:21 PM -0400") << "2002-04-01T22:50:21Z";
    // 12 AM maps to hour 0 and 12 PM stays 12. AM/PM may be lower-case or written against the
    // time.
    QTest::newRow("12 AM is midnight") << QByteArray("1 Apr 2002 12:05 am +0000") << "2002-04-01T00:05:00Z";
    QTest::newRow("12 PM is noon") << QByteArray("1 Apr 2002 12:05PM") << "2002-04-01T12:05:00Z";
    // asctime form, "Day Mon DD HH:MM:SS YYYY" with no zone, is read as UTC, and a space-padded
    // day also works.
    QTest::newRow("asctime") << QByteArray("Sat Sep 21 08:18:08 2002") << "2002-09-21T08:18:08Z";
    QTest::newRow("asctime, padded day") << QByteArray("Sun Sep  1 08:18:08 2002") << "2002-09-01T08:18:08Z";
    // In asctime form a zone may come before the year or an offset after it.
    QTest::newRow("asctime, zone before the year")
        << QByteArray("Sat Sep 21 08:18:08 EDT 2002") << "2002-09-21T12:18:08Z";
    QTest::newRow("asctime, offset after the year")
        << QByteArray("Sat Sep 21 08:18:08 2002 +0200") << "2002-09-21T06:18:08Z";
    // asctime without a year gives no date.
    QTest::newRow("asctime without year") << QByteArray("Sat Sep 21 08:18:08") << "";
    // Long form, with full day and month names, a comma after the day and AM/PM, is also accepted.
    QTest::newRow("long form") << QByteArray("Wednesday, April 03, 2002 5:56 AM") << "2002-04-03T05:56:00Z";
    QTest::newRow("long form with an offset") << QByteArray("April 3, 2002 5:56:10 PM +0100") << "2002-04-03T16:56:10Z";
    QTest::newRow("whole day name") << QByteArray("Thursday, 14 Nov 2002 11:36:12 +0000") << "2002-11-14T11:36:12Z";
    // The day name is never checked against the date, so wrong, unknown or non-English day names
    // are skipped.
    QTest::newRow("wrong day name") << QByteArray("Fri, 14 Nov 2002 11:36:12 +0000") << "2002-11-14T11:36:12Z";
    QTest::newRow("unknown day name") << QByteArray("Wen, 31 May 2006 09:10:36 -0700") << "2006-05-31T16:10:36Z";
    // A zone written directly against the seconds is still read.
    QTest::newRow("Portuguese day name, zone against the time")
        << QByteArray("qui, 14 Nov 2002 11:36:12+0000") << "2002-11-14T11:36:12Z";
    QTest::newRow("German day name") << QByteArray("Do, 14 Nov 2002 11:36:12 +0100") << "2002-11-14T10:36:12Z";
    // A non-ASCII day name with a dot and a space before its comma is skipped as well.
    QTest::newRow("Spanish day name with an accent and a dot") << QByteArray("S\xC3\xA1"
                                                                             "b. , 16 Nov 2002 10:00:00 +0000")
                                                               << "2002-11-16T10:00:00Z";
    QTest::newRow("day name without comma") << QByteArray("Mon 6 Jan 2025 09:05:07 +0000") << "2025-01-06T09:05:07Z";
    // Text after the zone is ignored, so trailing junk does not reject the date.
    QTest::newRow("junk after the zone") << QByteArray("Thu, 4 Apr 2002 11:12:13 +0200 X-Mailer: Junk 1.0")
                                         << "2002-04-04T09:12:13Z";
    QTest::newRow("three-digit seconds") << QByteArray("Mon, 6 Jan 2025 09:05:070 +0000") << "";
    QTest::newRow("unknown month") << QByteArray("6 Foo 2025 09:05:07 +0000") << "";
    // ISO 8601 text is not one of the accepted forms here, so it gives no date.
    QTest::newRow("ISO 8601") << QByteArray("2025-01-06T09:05:07Z") << "";
    // A word after a numeric zone does not replace it: -0100 still gives 10:05:07.
    QTest::newRow("text after the zone") << QByteArray("6 Jan 2025 09:05:07 -0100 tomorrow") << "2025-01-06T10:05:07Z";
    // An unclosed comment after the zone is ignored.
    QTest::newRow("unclosed comment") << QByteArray("6 Jan 2025 09:05:07 +0000 (UTC") << "2025-01-06T09:05:07Z";
    QTest::newRow("empty") << QByteArray("") << "";
}

void TestMboxHeaders::date()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    const auto d = MBOXImporter::parseDate(opt(value, true));
    QCOMPARE(d ? q(tavrin::date::toIso8601(*d)) : QString(), expected);
    // Every row also checks that an absent header gives no date.
    QVERIFY(!MBOXImporter::parseDate(std::nullopt));
}

void TestMboxHeaders::messageIds()
{
    // normalizeMessageID strips outer white space, quotes and angle brackets, in that nesting
    // order, from the value.
    QCOMPARE(q(MBOXImporter::normalizeMessageID("<abc@example.com>")), QStringLiteral("abc@example.com"));
    QCOMPARE(q(MBOXImporter::normalizeMessageID(" \"<abc@x>\"\t")), QStringLiteral("abc@x"));
    // When nothing is left, the result is a UUID already in canonical form; QVERIFY2 prints the id
    // if the check fails.
    for (const char *empty : {"<>", "", " < > "}) {
        const std::string id = MBOXImporter::normalizeMessageID(empty);
        QVERIFY2(tavrin::uuid::isValid(id) && id == tavrin::uuid::canonical(id), id.c_str());
    }
    QVERIFY(tavrin::uuid::isValid(MBOXImporter::normalizeMessageID(std::nullopt)));
    // Two calls with no header give different ids, so each call makes a new one.
    QVERIFY(MBOXImporter::normalizeMessageID(std::nullopt) != MBOXImporter::normalizeMessageID(std::nullopt));

    // optionalMessageID strips only the outermost brackets of the whole value, so two ids come
    // back as one string rather than the first id. Empty brackets and an absent header give no
    // value.
    QCOMPARE(q(*MBOXImporter::optionalMessageID("<a@x> <b@x>")), QStringLiteral("a@x> <b@x"));
    QVERIFY(!MBOXImporter::optionalMessageID("<>"));
    QVERIFY(!MBOXImporter::optionalMessageID(std::nullopt));
}

// Rows for parseReferences. It takes the text inside each <...> pair in order, keeps duplicates,
// and skips empty pairs and text outside them. Without any brackets it cuts at white space
// instead.
void TestMboxHeaders::references_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two ids in brackets") << QByteArray("<a@x> <b@x>") << "a@x | b@x";
    QTest::newRow("duplicates kept") << QByteArray("<a@x><a@x>") << "a@x | a@x";
    QTest::newRow("text between ignored") << QByteArray("junk <a@x> more <b@x> end") << "a@x | b@x";
    QTest::newRow("empty brackets skipped") << QByteArray("<> <a@x>") << "a@x";
    // The first '<' opens the id, so the second '<' becomes part of it.
    QTest::newRow("an opening bracket inside") << QByteArray("<<a@x>") << "<a@x";
    // Without brackets, pieces are cut at runs of white space and their surrounding quotes are
    // removed, so "\"b@x\"" gives b@x.
    QTest::newRow("no brackets: cut at spaces") << QByteArray("a@x  \"b@x\"") << "a@x | b@x";
    // A piece made only of quotes is kept as it is rather than emptied.
    QTest::newRow("piece of only id characters stays") << QByteArray("a@x \"\"") << "a@x | \"\"";
    // An unclosed '<' falls back to cutting at white space, and the stray '<' is dropped from the
    // first id.
    QTest::newRow("no closing bracket") << QByteArray("<a@x b@x") << "a@x | b@x";
    QTest::newRow("empty") << QByteArray("") << "";
}

void TestMboxHeaders::references()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    QCOMPARE(joined(MBOXImporter::parseReferences(opt(value, true))), expected);
    // Every row also checks that an absent header gives an empty list.
    QVERIFY(MBOXImporter::parseReferences(std::nullopt).empty());
}

// Rows for parseLabels. It cuts at commas outside quotes, trims each piece, drops empty ones,
// decodes encoded words, and keeps order and duplicates.
void TestMboxHeaders::labels_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quoted comma, double comma")
        << QByteArray("Inbox,\"Work, Projects\",,Important") << "Inbox | Work, Projects | Important";
    QTest::newRow("trimmed, order and duplicates kept")
        << QByteArray(" Starred , Inbox,Starred") << "Starred | Inbox | Starred";
    // A quoted encoded word is decoded after the split, so a comma that appears only after
    // decoding stays inside its label.
    QTest::newRow("encoded words") << QByteArray("=?UTF-8?Q?Familia/Ni=C3=B1os?=,\"=?UTF-8?B?UmV1bmnDs24sIDIwMjQ=?=\"")
                                   << "Familia/Niños | Reunión, 2024";
    // Quote characters are removed wherever they stand, not only at the ends of a label.
    QTest::newRow("quotes dropped inside") << QByteArray("a\"b\"c") << "abc";
    // Empty quotes and blank pieces all drop out, leaving an empty list.
    QTest::newRow("only separators") << QByteArray("\"\", ,") << "";
    // The fold's newline and space are white space around the comma and are trimmed away.
    QTest::newRow("folded header") << QByteArray("Inbox,\n Sent") << "Inbox | Sent";
}

void TestMboxHeaders::labels()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    QCOMPARE(joined(MBOXImporter::parseLabels(opt(value, true))), expected);
    // Every row also checks that an absent header gives an empty list.
    QVERIFY(MBOXImporter::parseLabels(std::nullopt).empty());
}

void TestMboxHeaders::snippet_data()
{
    QTest::addColumn<QString>("plain"); // "<none>" for absent
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    // Exactly 180 characters stay whole. 181 become the first 180 plus the ellipsis, which is 181
    // graphemes in all.
    const QString a180(180, 'a');
    QTest::newRow("180 characters stay whole") << a180 << "<none>" << a180;
    QTest::newRow("181 characters are cut") << a180 + "b"
                                            << "<none>" << a180 + QChar(0x2026);
    QTest::newRow("white space collapsed first") << "  one \n\n two\t three  "
                                                 << "<none>"
                                                 << "one two three";
    // 90 + 1 + 89 = 180 characters after collapsing, so nothing is cut even though the raw text is
    // longer.
    QTest::newRow("collapsed to 180") << QString(90, 'a') + "     \n " + QString(89, 'b') << "<none>"
                                      << QString(90, 'a') + " " + QString(89, 'b');
    // "e" plus a combining accent is one grapheme, so 181 of them are cut after 180 whole pairs
    // and a pair is never split.
    QTest::newRow("characters, not code points")
        << QString("e\u0301").repeated(181) << "<none>" << QString("e\u0301").repeated(180) + QChar(0x2026);
    // Two regional indicators form one flag grapheme; the cut falls after 180 flags.
    QTest::newRow("flags are one character each") << QString("\U0001F1EA\U0001F1F8").repeated(181) << "<none>"
                                                  << QString("\U0001F1EA\U0001F1F8").repeated(180) + QChar(0x2026);
    // &nbsp; becomes a space and the tags vanish.
    QTest::newRow("html when plain is missing") << "<none>"
                                                << "<p>Hello&nbsp;<b>there</b></p>"
                                                << "Hello there";
    QTest::newRow("html when plain is empty") << ""
                                              << "<p>Hi</p>"
                                              << "Hi";
    // Blank plain text still wins over HTML: HTML is used only when plain is absent or empty, and
    // blank plain collapses to "".
    QTest::newRow("blank plain wins over html") << " \n "
                                                << "<p>Hi</p>"
                                                << "";
    QTest::newRow("nothing") << "<none>"
                             << "<none>"
                             << "";
}

void TestMboxHeaders::snippet()
{
    QFETCH(QString, plain);
    QFETCH(QString, html);
    QFETCH(QString, expected);
    // The std::string copies live in locals because the views built on them must not outlive them.
    const std::string p = plain.toStdString();
    const std::string h = html.toStdString();
    const auto s = MBOXImporter::makeSnippet(plain == "<none>" ? std::nullopt : std::optional<std::string_view>(p),
        html == "<none>" ? std::nullopt : std::optional<std::string_view>(h));
    QCOMPARE(q(s), expected);
}

// Only the start of a long body is looked at, with the same result as for the whole.
void TestMboxHeaders::longBodySnippet()
{
    // Builds about 133 kB of body: 6,667 pieces of 8 bytes holding a two-byte character, spaces
    // and a newline, and 13,333 pieces of 6 bytes with tabs.
    std::string body;
    for (int i = 0; i < 20000; ++i)
        body += i % 3 ? "word\t\t" : "mot\u00e9  \n";
    const std::string s = MBOXImporter::makeSnippet(body, std::nullopt);
    // 180 graphemes plus the ellipsis make 181.
    QCOMPARE(tavrin::text::graphemeCount(s), std::size_t(181));
    const std::string collapsed = tavrin::text::collapseWhiteSpace(body);
    // The expected value comes from collapsing the whole body and taking its first 180 graphemes,
    // so equality shows that the snippet matches a full reading.
    QCOMPARE(q(s), q(std::string(tavrin::text::graphemePrefix(collapsed, 180)) + "\u2026"));

    // Runs of 10,000 spaces on both sides collapse and trim away, leaving only the word between
    // them.
    std::string spaces(10000, ' ');
    QCOMPARE(q(MBOXImporter::makeSnippet(spaces + "end" + spaces, std::nullopt)), QStringLiteral("end"));
}

// Rows for normalizedSubject. It trims, lower-cases and strips any number of leading "re:", "fwd:"
// and "fw:" prefixes in any case, then folds accents, so "Café" becomes "cafe".
void TestMboxHeaders::subjectKey_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "  Hello World "
                           << "hello world";
    QTest::newRow("mixed prefixes") << "Re: FWD: fw:  Café"
                                    << "cafe";
    QTest::newRow("repeated") << "re:re:RE: x"
                              << "x";
    QTest::newRow("only a prefix") << "RE:"
                                   << "";
    // The colon must follow the prefix word directly; "Re :" is not stripped.
    QTest::newRow("space before colon is no prefix") << "Re : x"
                                                     << "re : x";
    // Only those English prefixes are stripped, so "aw:" stays.
    QTest::newRow("localised prefix kept") << "AW: x"
                                           << "aw: x";
    // Prefixes are stripped only at the start.
    QTest::newRow("prefix later in text kept") << "x re: y"
                                               << "x re: y";
}

void TestMboxHeaders::subjectKey()
{
    QFETCH(QString, subject);
    QFETCH(QString, expected);
    QCOMPARE(q(MBOXImporter::normalizedSubject(subject.toStdString())), expected);
}

// Reads seven messages from threads.mbox and checks how conversationID is chosen. m[0] has
// References and In-Reply-To and takes its first reference. m[1] takes its In-Reply-To, m[2] a
// "subject:" key made from the normalized subject, and m[3] its own id.
void TestMboxHeaders::conversationPrecedence()
{
    auto r = MBOXImporter::parseFile(std::filesystem::path(TAVRIN_TESTDATA) / "mbox" / "threads.mbox", "l", "n");
    QVERIFY(r.ok());
    const auto &m = *r;
    QCOMPARE(m.size(), std::size_t(7));
    QCOMPARE(joined(m[0].references), QStringLiteral("r1@example.com | r2@example.com"));
    QCOMPARE(q(m[0].conversationID), QStringLiteral("r1@example.com"));
    QCOMPARE(q(*m[0].inReplyTo), QStringLiteral("irt@example.com"));
    QCOMPARE(q(m[1].conversationID), QStringLiteral("irt@example.com"));
    QVERIFY(!m[1].date);
    QCOMPARE(q(m[2].subject), QStringLiteral("Re: FWD: fw: Café Plans"));
    QCOMPARE(q(m[2].conversationID), QStringLiteral("subject:cafe plans"));
    // m[4] has a generated UUID id, yet its conversation still comes from the subject key. m[5]
    // and m[6] share an id, so duplicate ids are kept as they are.
    QCOMPARE(q(m[3].conversationID), q(m[3].id));
    QVERIFY(tavrin::uuid::isValid(m[4].id));
    QCOMPARE(q(m[4].conversationID), QStringLiteral("subject:empty id"));
    QCOMPARE(q(m[5].id), q(m[6].id));
}

void TestMboxHeaders::fallbacks()
{
    // Empty From and a Subject whose encoded word decodes to nothing, with only spaces around it.
    const auto plain = MBOXImporter::parseMessage("From:\nSubject:  =?UTF-8?B?"
                                                  "?=  \n\nBody",
        "l", "n");
    QCOMPARE(q(plain.subject), QStringLiteral("(No Subject)"));
    QVERIFY(!plain.from.name);
    QCOMPARE(q(plain.from.address), q(MBOXImporter::kUnknownSenderEmail));
    // A placeholder subject gives no "subject:" key; the conversation falls back to the message's
    // own id.
    QCOMPARE(q(plain.conversationID), q(plain.id));
    QVERIFY(!plain.date);
    QVERIFY(!plain.category);

    // Installs a lookup hook that returns translations for two keys and the default for any other,
    // so the fallback texts are read through it during parsing.
    tavrin::l10n::setLookupHook([](std::string_view key, std::string_view def) -> std::string {
        if (key == "no_subject")
            return "(Sin asunto)";
        if (key == "unknown_sender_email")
            return "desconocido@example.invalid";
        return std::string(def);
    });
    const auto translated = MBOXImporter::parseMessage("X: y\n\nBody", "l", "n");
    // Resets the hook before the checks so it cannot affect later tests; the checks still see the
    // translated text, which parseMessage has already stored in the message.
    tavrin::l10n::setLookupHook({});
    QCOMPARE(q(translated.subject), QStringLiteral("(Sin asunto)"));
    QCOMPARE(q(translated.from.address), QStringLiteral("desconocido@example.invalid"));
    QCOMPARE(q(translated.plainBody->view()), QStringLiteral("Body"));
}

// Headers as real archives hold them (tests/data/mbox/real-world.mbox), read as people expect.
void TestMboxHeaders::realWorld_data()
{
    // id is the normalized Message-ID used to find each message in real-world.mbox. The other
    // columns use the same renderings as the table-driven tests above.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("cc");
    QTest::addColumn<QString>("date"); // ISO-8601, empty for none

    // From and Cc use the comment form, so displayString shows them as "Name <address>"; the To
    // list keeps a quoted comma in the name.
    QTest::newRow("sender in the comment form") << "comment-sender@example.com"
                                                << "Undelivered Mail Returned to Sender"
                                                << "Mail Delivery System <MAILER-DAEMON@mx.example.net>"
                                                << "Doe, Joe <joe@example.com> | ann@example.com (no name)"
                                                << "Cron Daemon <root>"
                                                << "";
    // The name that holds a '<' is shown unquoted by displayString.
    QTest::newRow("quoted name holding a bracket") << "quoted-angle@example.com"
                                                   << "A quoted name with a bracket"
                                                   << "<Karen <karen@example.com>"
                                                   << "<Karen <karen@example.com> | Bob <bob@example.com>"
                                                   << ""
                                                   << "";
    QTest::newRow("one-digit seconds") << "date-one-digit@example.com"
                                       << "date-one-digit"
                                       << "a@example.com"
                                       << ""
                                       << ""
                                       << "2003-11-19T00:54:06Z";
    QTest::newRow("no zone") << "date-no-zone@example.com"
                             << "date-no-zone"
                             << "a@example.com"
                             << ""
                             << ""
                             << "2025-01-06T09:05:07Z";
    QTest::newRow("doubled sign") << "date-doubled-sign@example.com"
                                  << "date-doubled-sign"
                                  << "a@example.com"
                                  << ""
                                  << ""
                                  << "2025-01-06T14:05:07Z";
    QTest::newRow("GMT+1") << "date-gmt-plus@example.com"
                           << "date-gmt-plus"
                           << "a@example.com"
                           << ""
                           << ""
                           << "2025-01-06T08:05:07Z";
    QTest::newRow("zone name") << "date-zone-name@example.com"
                               << "date-zone-name"
                               << "a@example.com"
                               << ""
                               << ""
                               << "2025-01-06T08:05:07Z";
    QTest::newRow("Windows zone name, daylight") << "date-windows-daylight@example.com"
                                                 << "date-windows-daylight"
                                                 << "a@example.com"
                                                 << ""
                                                 << ""
                                                 << "2002-04-03T09:56:00Z";
    QTest::newRow("Windows zone name, GMT daylight") << "date-windows-gmt@example.com"
                                                     << "date-windows-gmt"
                                                     << "a@example.com"
                                                     << ""
                                                     << ""
                                                     << "2002-07-15T09:00:00Z";
    QTest::newRow("Windows zone name, no daylight saving") << "date-windows-us-mountain@example.com"
                                                           << "date-windows-us-mountain"
                                                           << "a@example.com"
                                                           << ""
                                                           << ""
                                                           << "2002-07-15T17:00:00Z";
    QTest::newRow("offset without sign") << "date-unsigned-offset@example.com"
                                         << "date-unsigned-offset"
                                         << "a@example.com"
                                         << ""
                                         << ""
                                         << "2002-04-02T12:40:00Z";
    QTest::newRow("five-digit offset") << "date-five-digit-offset@example.com"
                                       << "date-five-digit-offset"
                                       << "a@example.com"
                                       << ""
                                       << ""
                                       << "2002-04-02T18:10:00Z";
    QTest::newRow("PM after the time") << "date-pm@example.com"
                                       << "date-pm"
                                       << "a@example.com"
                                       << ""
                                       << ""
                                       << "2002-04-01T22:50:21Z";
    QTest::newRow("asctime") << "date-asctime@example.com"
                             << "date-asctime"
                             << "a@example.com"
                             << ""
                             << ""
                             << "2002-09-21T08:18:08Z";
    QTest::newRow("long form") << "date-long-form@example.com"
                               << "date-long-form"
                               << "a@example.com"
                               << ""
                               << ""
                               << "2002-04-03T05:56:00Z";
    // The Date header's trailing junk arrives through a fold, is joined with a space, and is
    // ignored after the zone.
    QTest::newRow("junk folded into the Date header") << "date-junk-continuation@example.com"
                                                      << "date-junk-continuation"
                                                      << "a@example.com"
                                                      << ""
                                                      << ""
                                                      << "2002-04-04T09:12:13Z";
    // " at " addresses come through both From and To with their names.
    QTest::newRow("addresses hidden as user at domain") << "list-archive-address@example.com"
                                                        << "An address as list archives hide it"
                                                        << "Full Name <user at example.com>"
                                                        << "Ann Other <ann at example.org> | bob@example.org (no name)"
                                                        << ""
                                                        << "";
    QTest::newRow("comment in the brackets, a group and an empty group") << "address-comment-group@example.com"
                                                                         << "A comment in the brackets and a group"
                                                                         << "Stephan Bosch <stephan@example.com>"
                                                                         << "henk@tukkerland.ex (no name) | "
                                                                            "theo@tukkerland.ex (no name) | "
                                                                            "Nico <nico@example.com>"
                                                                         << ""
                                                                         << "";
    // The subject decodes in full except for one undecodable byte, which becomes U+FFFD.
    QTest::newRow("Big5 subject with one bad byte") << "big5-bad-byte@example.com"
                                                    << "這是\uFFFD一封測試郵件，內容是中文。"
                                                    << "Chen <chen@example.tw>"
                                                    << ""
                                                    << ""
                                                    << "";
}

void TestMboxHeaders::realWorld()
{
    QFETCH(QString, id);
    QFETCH(QString, subject);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, cc);
    QFETCH(QString, date);
    // The static lambda parses the file once for all rows. A failed parse gives an empty vector,
    // so each row then fails at the find check rather than reading past the data.
    static const auto messages = [] {
        auto r = MBOXImporter::parseFile(std::filesystem::path(TAVRIN_TESTDATA) / "mbox" / "real-world.mbox", "l", "n");
        return r ? std::move(*r) : std::vector<EmailMessage> {};
    }();
    // Messages are matched by exact id, so the order of messages in the file does not matter.
    const auto it = std::find_if(
        messages.begin(), messages.end(), [&](const EmailMessage &m) { return m.id == id.toStdString(); });
    QVERIFY(it != messages.end());
    QCOMPARE(q(it->subject), subject);
    QCOMPARE(q(it->from.displayString()), from);
    QCOMPARE(joined(it->to), to);
    QCOMPARE(joined(it->cc), cc);
    QCOMPARE(it->date ? q(tavrin::date::toIso8601(*it->date)) : QString(), date);
}

// Runs the tests without creating a QApplication. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_APPLESS_MAIN(TestMboxHeaders)
#include "tst_mboxheaders.moc"
