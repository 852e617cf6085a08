// Message bodies: the MIME walk, attachments and charsets of whole messages.
#include "core/MBOXImporter.h"
#include "foundation/Uuid.h"

#include <QtTest>

using tavrin::EmailMessage;
using tavrin::MBOXImporter;

namespace {

QString q(std::string_view s)
{
    // Converts to QString so that QCOMPARE prints both sides readably.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::vector<EmailMessage> parseFixture(const char *name)
{
    // A failed read gives an empty vector. byId then returns nullptr, and the tests fail at
    // QVERIFY(m).
    auto r = MBOXImporter::parseFile(std::filesystem::path(TAVRIN_TESTDATA) / "mbox" / name, "l", "n");
    return r ? std::move(*r) : std::vector<EmailMessage> {};
}

// Linear search that returns the first message whose id equals id exactly, or nullptr when none
// does.
const EmailMessage *byId(const std::vector<EmailMessage> &messages, std::string_view id)
{
    for (const auto &m : messages) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

QString body(const std::optional<tavrin::SharedString> &b)
{
    return b ? q(b->view()) : QStringLiteral("<none>");
}

// "file name: bytes", and " (inline)" when inline; a name made of "attachment-" and a new UUID
// reads "attachment-<uuid>".
QByteArrayList attachmentList(const EmailMessage &m)
{
    // substr(11) skips the eleven characters of "attachment-". Replacing the random UUID with
    // "<uuid>" lets rows list generated names literally. Attachment bytes are appended as they
    // are, binary bytes included.
    QByteArrayList list;
    for (const auto &a : m.attachments) {
        std::string name = a.fileName;
        if (name.starts_with("attachment-") && tavrin::uuid::isValid(std::string_view(name).substr(11)))
            name = "attachment-<uuid>";
        list << QByteArray::fromStdString(name + ": " + a.data.str() + (a.isInline ? " (inline)" : ""));
    }
    return list;
}

} // namespace

class TestMimeBodies : public QObject {
    Q_OBJECT
private slots:
    void attachmentMatrix();
    void textPartsThatStayBodies();
    void multipart_data();
    void multipart();
    void partRoles_data();
    void partRoles();
    void keptParts_data();
    void keptParts();
    void namedTextBody_data();
    void namedTextBody();
    void nesting();
    void charsets_data();
    void charsets();
    void splitMultipart();
    void realWorld_data();
    void realWorld();
};

void TestMimeBodies::attachmentMatrix()
{
    const auto messages = parseFixture("attachments.mbox");
    const EmailMessage *m = byId(messages, "matrix@example.com");
    QVERIFY(m);
    QCOMPARE(body(m->plainBody), QStringLiteral("Café plain body"));
    QCOMPARE(body(m->htmlBody), QStringLiteral("<p>HTML body</p>"));
    QCOMPARE(q(m->snippet), QStringLiteral("Café plain body"));
    QCOMPARE(m->attachments.size(), std::size_t(5));

    const auto &logo = m->attachments[0]; // image with a Content-ID, no disposition, no name
    // With no name, the file name falls back to the Content-ID without its angle brackets. The
    // Content-ID alone makes the part inline.
    QCOMPARE(q(logo.fileName), QStringLiteral("logo@example.com"));
    QCOMPARE(q(logo.mimeType), QStringLiteral("image/png"));
    QCOMPARE(q(*logo.contentID), QStringLiteral("logo@example.com"));
    QVERIFY(logo.isInline);
    // The data holds the decoded bytes, not the transfer-encoded text.
    QCOMPARE(logo.data.view(), std::string_view("\x89PNG\r\n\x1a\n", 8));
    QVERIFY(tavrin::uuid::isValid(logo.id));

    const auto &photo = m->attachments[1]; // attachment with a file name and a Content-ID
    QCOMPARE(q(photo.fileName), QStringLiteral("photo.jpg"));
    // mimeType keeps the whole Content-Type value, parameters included. Its name parameter does
    // not become the file name.
    QCOMPARE(q(photo.mimeType), QStringLiteral("image/jpeg; name=\"ignored.jpg\""));
    QVERIFY(photo.isInline);
    QCOMPARE(photo.data.view(), std::string_view("\xFF\xD8\xFF\xE0", 4));

    const auto &notes = m->attachments[2]; // text/plain attachment with an encoded name
    // The encoded name is decoded to UTF-8. A part without a Content-ID and not inline is a plain
    // attachment.
    QCOMPARE(q(notes.fileName), QStringLiteral("notas de reunión.txt"));
    QVERIFY(!notes.isInline);
    QVERIFY(!notes.contentID);
    QCOMPARE(notes.data.view(), std::string_view("Attached text."));

    const auto &pdf = m->attachments[3];
    const auto &zip = m->attachments[4];
    for (const auto *nameless : {&pdf, &zip}) {
        QVERIFY(nameless->fileName.starts_with("attachment-"));
        // "attachment-" is 11 characters and the textual UUID 36, which gives 47.
        QCOMPARE(nameless->fileName.size(), std::size_t(11 + 36));
        QVERIFY(tavrin::uuid::isValid(std::string_view(nameless->fileName).substr(11)));
    }
    // Each nameless part gets a UUID of its own, so two nameless parts never share a file name or
    // an id.
    QVERIFY(pdf.fileName != zip.fileName);
    QVERIFY(pdf.id != zip.id);
    QCOMPARE(pdf.data.view(), std::string_view("%PDF-"));
    QCOMPARE(q(zip.mimeType), QStringLiteral("application/zip"));
}

void TestMimeBodies::textPartsThatStayBodies()
{
    // An inline text part and a nameless application part both become the plain body rather than
    // attachments.
    const auto messages = parseFixture("attachments.mbox");
    const EmailMessage *inlineText = byId(messages, "inline-text@example.com");
    QVERIFY(inlineText);
    QCOMPARE(body(inlineText->plainBody), QStringLiteral("Inline text stays the body."));
    QVERIFY(inlineText->attachments.empty());

    const EmailMessage *application = byId(messages, "nameless-application@example.com");
    QVERIFY(application);
    QCOMPARE(body(application->plainBody), QStringLiteral("Bytes read as text."));
    QVERIFY(application->attachments.empty());
}

void TestMimeBodies::multipart_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("attachments");

    QTest::newRow("alternative gives both bodies")
        << QByteArray("multipart/alternative; boundary=b")
        << QByteArray("--b\nContent-Type: text/plain\n\nplain\n--b\nContent-Type: text/html\n\n<b>html</b>\n--b--\n")
        << "plain"
        << "<b>html</b>" << 0;
    // An empty text part makes no body. Later plain parts are joined with an empty line between
    // them, and a headerless part counts as plain text: "second" + "\n\n" + "third".
    QTest::newRow("empty plain part is no body, later ones follow the first")
        << QByteArray("multipart/mixed; boundary=b")
        << QByteArray("--b\nContent-Type: text/plain\n\n\n--b\nContent-Type: text/plain\n\nsecond\n--b\n\nthird\n--b--")
        << "second\n\nthird"
        << "<none>" << 0;
    // Without a closing line the last part runs to the end of the text, and its final line break
    // is dropped.
    QTest::newRow("unterminated last part is kept")
        << QByteArray("multipart/mixed; boundary=b")
        << QByteArray("--b\nContent-Type: text/html\n\n<i>first</i>\n--b\nContent-Type: text/plain\n\nlast part\n")
        << "last part"
        << "<i>first</i>" << 0;
    // When the boundary never occurs, the whole body, delimiters and all, is read as plain text.
    QTest::newRow("boundary that never appears: body is plain text")
        << QByteArray("multipart/mixed; boundary=missing")
        << QByteArray("--other\nContent-Type: text/plain\n\ntext\n--other--")
        << "--other\nContent-Type: text/plain\n\ntext\n--other--"
        << "<none>" << 0;
    // Without a boundary parameter the body stays exactly as sent. With no transfer encoding
    // declared, "=C3=A9" is not decoded.
    QTest::newRow("no boundary parameter: body unchanged")
        << QByteArray("multipart/mixed") << QByteArray("caf=C3=A9 stays") << "caf=C3=A9 stays"
        << "<none>" << 0;
    // An empty boundary is treated like none, so lines of "--" are not delimiters.
    QTest::newRow("empty boundary: body unchanged")
        << QByteArray("multipart/mixed; boundary=\"\"") << QByteArray("--\n\nx\n----") << "--\n\nx\n----"
        << "<none>" << 0;
    // White space after the boundary still makes a delimiter line.
    QTest::newRow("delimiter with trailing white space")
        << QByteArray("multipart/alternative; boundary=b")
        << QByteArray("--b \t\nContent-Type: text/plain\n\none\n--b \nContent-Type: text/html\n\ntwo\n--b--") << "one"
        << "two" << 0;
    // White space followed by words after the boundary also makes a delimiter line.
    QTest::newRow("delimiter with words after it")
        << QByteArray("multipart/alternative; boundary=b")
        << QByteArray("--b plain\nContent-Type: text/plain\n\none\n--b\thtml\nContent-Type: text/html\n\ntwo\n--b--")
        << "one"
        << "two" << 0;
    // "--bx" continues the boundary with another character, so it is part content.
    QTest::newRow("line that only starts like a delimiter is content")
        << QByteArray("multipart/mixed; boundary=b")
        << QByteArray("--b\nContent-Type: text/plain\n\none\n--bx\ntwo\n--b--") << "one\n--bx\ntwo"
        << "<none>" << 0;
    // The inner boundary "b--x" makes its delimiter lines start with the outer closing line
    // "--b--". They must be read as inner delimiters, or the outer multipart would end too early.
    QTest::newRow("nested boundary made of the outer one and more")
        << QByteArray("multipart/mixed; boundary=b")
        << QByteArray("--b\nContent-Type: multipart/alternative; boundary=\"b--x\"\n\n--b--x\nContent-Type: "
                      "text/plain\n\none\n--b--x\nContent-Type: text/html\n\ntwo\n--b--x--\n--b\nContent-Type: "
                      "image/png; name=a.png\n\nPNG\n--b--")
        << "one"
        << "two" << 1;
    // The inner boundary "b x" makes its lines look like an outer delimiter followed by words, as
    // in the row above. The expected result needs them read as the inner delimiter.
    QTest::newRow("nested boundary made of the outer one, a space and more")
        << QByteArray("multipart/mixed; boundary=b")
        << QByteArray("--b\nContent-Type: multipart/alternative; boundary=\"b x\"\n\n--b x\nContent-Type: "
                      "text/plain\n\none\n--b x\nContent-Type: text/html\n\ntwo\n--b x--\n--b\nContent-Type: "
                      "image/png; name=a.png\n\nPNG\n--b--")
        << "one"
        << "two" << 1;
    // A part that starts with an empty line has no headers, so the colon line is the start of the
    // text.
    QTest::newRow("headerless part keeps its first paragraph")
        << QByteArray("multipart/mixed; boundary=b")
        << QByteArray("--b\n\nFirst paragraph: with a colon.\n\nSecond paragraph.\n--b--")
        << "First paragraph: with a colon.\n\nSecond paragraph."
        << "<none>" << 0;
    // Here the line after the empty line does read as a header field, with the name matched
    // regardless of case, so the part is HTML.
    QTest::newRow("blank line before headers still reads them")
        << QByteArray("multipart/mixed; boundary=b") << QByteArray("--b\n\ncontent-type: text/html\n\n<p>x</p>\n--b--")
        << "<none>"
        << "<p>x</p>" << 0;
    // A part with headers but no empty line and no text adds nothing to either body.
    QTest::newRow("part of only headers contributes nothing")
        << QByteArray("multipart/mixed; boundary=b")
        << QByteArray("--b\nContent-Type: text/plain\n--b\nContent-Type: text/html\n\nh\n--b--") << "<none>"
        << "h" << 0;
    // "--b--" followed by other characters still closes the multipart, and everything after it is
    // ignored.
    QTest::newRow("closing line with text after it")
        << QByteArray("multipart/mixed; boundary=b")
        << QByteArray("--b\nContent-Type: text/html\n\n<p>last</p>\n--b--______\nList footer\n") << "<none>"
        << "<p>last</p>" << 0;
    QTest::newRow("closing line with trailing space")
        << QByteArray("multipart/mixed; boundary=b") << QByteArray("--b\n\nbody\n--b-- \nepilogue\n") << "body"
        << "<none>" << 0;
    // Without an empty line, the first line that is not a header field starts the body. A later
    // line with a colon stays in the body.
    QTest::newRow("part headers followed directly by the body")
        << QByteArray("multipart/alternative; boundary=b")
        << QByteArray("--b\nContent-Type: text/plain\nHello there.\nNote: a colon\n--b\nContent-Type: "
                      "text/html\n<p>x</p>\n--b--")
        << "Hello there.\nNote: a colon"
        << "<p>x</p>" << 0;
    // Extended parameter syntax: charset us-ascii, an empty language, then the percent-encoded
    // value, with %3D decoding to "=". That gives the boundary "b=1".
    QTest::newRow("boundary as an extended parameter")
        << QByteArray("multipart/mixed; boundary*=us-ascii''b%3D1")
        << QByteArray("--b=1\nContent-Type: text/plain\n\nok\n--b=1--") << "ok"
        << "<none>" << 0;
    // Text before the first delimiter and everything after the closing line are ignored, a later
    // "--b" included.
    QTest::newRow("preamble and epilogue ignored")
        << QByteArray("multipart/mixed; boundary=b")
        << QByteArray("preamble\n--b\n\nbody\n--b--\nepilogue\n--b\n\nafter the end\n") << "body"
        << "<none>" << 0;
    // "text" is only preamble and there are no parts, so neither body is set, not even from the
    // raw text.
    QTest::newRow("only a closing line") << QByteArray("multipart/mixed; boundary=b") << QByteArray("text\n--b--\n")
                                         << "<none>"
                                         << "<none>" << 0;
    // CR LF line ends inside a part become LF, and the part's final line break is dropped.
    QTest::newRow("CR LF line ends") << QByteArray("multipart/alternative; boundary=\"b\"")
                                     << QByteArray(
                                            "--b\r\nContent-Type: text/plain\r\n\r\nline 1\r\nline 2\r\n--b--\r\n")
                                     << "line 1\nline 2"
                                     << "<none>" << 0;
    // Three levels deep. The quoted-printable Latin-1 part is decoded and converted to UTF-8, and
    // the base64 HTML is decoded. The GIF inside related and the PDF in mixed give two
    // attachments.
    QTest::newRow("nested mixed, related, alternative")
        << QByteArray("multipart/mixed; boundary=m")
        << QByteArray("--m\nContent-Type: multipart/related; boundary=r\n\n--r\nContent-Type: multipart/alternative; "
                      "boundary=a\n\n"
                      "--a\nContent-Type: text/plain; charset=iso-8859-1\nContent-Transfer-Encoding: "
                      "quoted-printable\n\ncaf=E9\n"
                      "--a\nContent-Type: text/html\nContent-Transfer-Encoding: base64\n\nPGI+eDwvYj4=\n--a--\n"
                      "--r\nContent-Type: image/gif\nContent-ID: <g@x>\n\nGIF\n--r--\n"
                      "--m\nContent-Type: application/pdf; name=a.pdf\n\n%PDF\n--m--\n")
        << "café"
        << "<b>x</b>" << 2;
    // The boundary is matched as literal bytes, so characters like ".*+?[]" have no special
    // meaning.
    QTest::newRow("boundary with regex characters")
        << QByteArray("multipart/mixed; boundary=\"=_b1.*+?[x]\"")
        << QByteArray("--=_b1.*+?[x]\nContent-Type: text/plain\n\nok\n--=_b1.*+?[x]--") << "ok"
        << "<none>" << 0;
    // The boundary holds a byte that is not valid UTF-8 and is still matched byte for byte.
    QTest::newRow("boundary read from a Latin-1 header")
        << QByteArray("multipart/mixed; boundary=\"b\xE9\"") << QByteArray("--b\xE9\n\nbody\n--b\xE9--") << "body"
        << "<none>" << 0;
}

void TestMimeBodies::multipart()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, plain);
    QFETCH(QString, html);
    QFETCH(int, attachments);
    // The test message is one Content-Type header line, an empty line, then the row's body.
    const std::string text = "Content-Type: " + contentType.toStdString() + "\n\n" + body.toStdString();
    const EmailMessage m = MBOXImporter::parseMessage(text, "l", "n");
    // ::body names the file's helper, which the local QByteArray called body hides.
    QCOMPARE(::body(m.plainBody), plain);
    QCOMPARE(::body(m.htmlBody), html);
    QCOMPARE(int(m.attachments.size()), attachments);
}

// Which parts are bodies and which attachments: text the sender sent is never dropped, and types
// and dispositions are read by their type alone.
void TestMimeBodies::partRoles_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("html");
    // Each entry is the file name, ": ", the bytes, and " (inline)" when the part is inline, as
    // attachmentList builds it.
    QTest::addColumn<QByteArrayList>("attachments"); // "file name: bytes", " (inline)" when inline

    // In a mixed, text parts with a name become attachments with their bytes, and their final line
    // break is dropped. An inline disposition adds " (inline)", and the encoded-word name is
    // decoded. Only the nameless first part is the body.
    QTest::newRow("named text parts of a mixed are attachments")
        << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                      "--b\nContent-Type: text/plain\n\nSee the files.\n"
                      "--b\nContent-Type: text/plain; name=\"serial_isr.c\"\n"
                      "Content-Disposition: inline; filename=\"serial_isr.c\"\n\nint isr;\n"
                      "--b\nContent-Type: text/plain; charset=utf-8; name=\"=?UTF-8?Q?notas_de_reuni=C3=B3n.txt?=\"\n\n"
                      "Notes.\n"
                      "--b\nContent-Type: text/html; name=page.html\n\n<p>Saved page.</p>\n--b--\n")
        << "See the files."
        << "<none>"
        << QByteArrayList {
               "serial_isr.c: int isr; (inline)", "notas de reunión.txt: Notes.", "page.html: <p>Saved page.</p>"};
    // Text parts after a picture are appended to the plain body with an empty line between, the
    // headerless last part included. The inline picture stays an attachment.
    QTest::newRow("text after a picture follows the body")
        << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                      "--b\nContent-Type: text/plain\n\nBefore the picture.\n"
                      "--b\nContent-Type: image/png\nContent-Disposition: inline; filename=\"p.png\"\n\nPNG\n"
                      "--b\nContent-Type: text/plain\n\nAfter the picture.\n"
                      "--b\n\nHeaderless closing words.\n--b--\n")
        << "Before the picture.\n\nAfter the picture.\n\nHeaderless closing words."
        << "<none>" << QByteArrayList {"p.png: PNG (inline)"};
    // An alternative yields one plain body, its first, and the repeated plain alternative is
    // dropped. The mixed's footer is then appended with an empty line.
    QTest::newRow("alternative gives one body, the footer of the mixed follows") << QByteArray(
        "Content-Type: multipart/mixed; boundary=b\n\n"
        "--b\nContent-Type: multipart/alternative; boundary=a\n\n"
        "--a\nContent-Type: text/plain\n\nHello.\n"
        "--a\nContent-Type: text/plain\n\nHello, said again.\n"
        "--a\nContent-Type: text/html\n\n<p>Hello.</p>\n--a--\n"
        "--b\nContent-Type: text/plain\n\nList footer.\n--b--\n") << "Hello.\n\nList footer."
                                                                                 << "<p>Hello.</p>" << QByteArrayList();
    // In a report every text part joins the body. The delivery-status part is kept as
    // "delivery-status.txt".
    QTest::newRow("report: each text part shown, the status kept as a file")
        << QByteArray("Content-Type: multipart/report; report-type=delivery-status; boundary=r\n\n"
                      "--r\nContent-Type: text/plain\n\nThis message was created automatically.\n"
                      "--r\nContent-Type: text/plain\n\nmaildir delivery failed: Disc quota exceeded\n"
                      "--r\nContent-Type: message/delivery-status\n\nStatus: 5.2.2\n--r--\n")
        << "This message was created automatically.\n\nmaildir delivery failed: Disc quota exceeded"
        << "<none>" << QByteArrayList {"delivery-status.txt: Status: 5.2.2"};
    // HTML pieces are joined with a single "\n", while plain texts are joined with an empty line.
    QTest::newRow("HTML pieces around a picture follow each other")
        << QByteArray("Content-Type: multipart/alternative; boundary=a\n\n"
                      "--a\nContent-Type: text/plain\n\nWhole text.\n"
                      "--a\nContent-Type: multipart/mixed; boundary=m\n\n"
                      "--m\nContent-Type: text/html\n\n<p>Before.</p>\n"
                      "--m\nContent-Type: image/jpeg; name=i.jpg\nContent-Disposition: inline; filename=i.jpg\n\nJPG\n"
                      "--m\nContent-Type: text/html\n\n<p>After.</p>\n--m--\n--a--\n")
        << "Whole text."
        << "<p>Before.</p>\n<p>After.</p>" << QByteArrayList {"i.jpg: JPG (inline)"};
    // A named text part that is the whole message is the body and gives no attachment.
    QTest::newRow("named text part that is the whole message is the body")
        << QByteArray("Content-Type: text/plain; name=\"note.txt\"\n\nOnly text.\n") << "Only text."
        << "<none>" << QByteArrayList();
    QTest::newRow("named text part alone in a multipart is the body")
        << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                      "--b\nContent-Type: text/plain; name=\"note.txt\"\n\nOnly text.\n--b--\n")
        << "Only text."
        << "<none>" << QByteArrayList();
    // An inline disposition makes the part the body whatever the file name says.
    QTest::newRow("inline disposition whose file name says attachment")
        << QByteArray("Content-Type: text/plain\nContent-Disposition: inline; filename=\"attachment.txt\"\n\nThe body.")
        << "The body."
        << "<none>" << QByteArrayList();
    // An attachment disposition makes the part a non-inline attachment whatever the file name
    // says.
    QTest::newRow("attachment disposition whose file name says inline")
        << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                      "--b\nContent-Type: text/plain\n\nThe body.\n"
                      "--b\nContent-Type: image/png\nContent-Disposition: attachment; filename=\"inline.png\"\n\nPNG\n"
                      "--b--\n")
        << "The body."
        << "<none>" << QByteArrayList {"inline.png: PNG"};
    // Only the type decides: an application part named "text/plain" is an attachment, and its name
    // is kept as given.
    QTest::newRow("part of another type named like a text type")
        << QByteArray("Content-Type: application/octet-stream; name=\"text/plain\"\n\nbytes") << "<none>"
        << "<none>" << QByteArrayList {"text/plain: bytes"};
}

void TestMimeBodies::partRoles()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, plain);
    QFETCH(QString, html);
    QFETCH(QByteArrayList, attachments);
    // Shared by keptParts and namedTextBody, which call it with their own rows. It needs the
    // message, plain, html and attachments columns.
    const EmailMessage m = MBOXImporter::parseMessage(message.toStdString(), "l", "n");
    QCOMPARE(body(m.plainBody), plain);
    QCOMPARE(body(m.htmlBody), html);
    QCOMPARE(attachmentList(m), attachments);
}

// Parts that are shown as no body are kept as files with their bytes as sent, named after their
// type (a message after its subject) when they have no name.
void TestMimeBodies::keptParts_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QByteArrayList>("attachments"); // as in partRoles

    // A returned message is named after its decoded subject plus ".eml". The status and returned
    // headers are named after their subtypes. Every attachment's bytes are exactly as sent,
    // encoded words included.
    QTest::newRow("bounce: status, returned headers and returned message")
        << QByteArray("Content-Type: multipart/report; report-type=delivery-status; boundary=r\n\n"
                      "--r\nContent-Type: text/plain\n\nDelivery failed.\n"
                      "--r\nContent-Type: message/delivery-status\n\nReporting-MTA: dns; mx.example.com\n\n"
                      "Final-Recipient: rfc822; gone@example.com\nStatus: 5.1.1\n"
                      "--r\nContent-Type: text/rfc822-headers\n\nSubject: Lunch\nFrom: me@example.com\n"
                      "--r\nContent-Type: message/rfc822\n\nSubject: =?UTF-8?Q?Caf=C3=A9?= tomorrow\n"
                      "From: me@example.com\n\nSee you there.\n--r--\n")
        << "Delivery failed."
        << "<none>"
        << QByteArrayList {"delivery-status.txt: Reporting-MTA: dns; mx.example.com\n\n"
                           "Final-Recipient: rfc822; gone@example.com\nStatus: 5.1.1",
               "rfc822-headers.txt: Subject: Lunch\nFrom: me@example.com",
               "Café tomorrow.eml: Subject: =?UTF-8?Q?Caf=C3=A9?= tomorrow\nFrom: me@example.com\n\nSee you there."};
    // The folded subject is unfolded into one line, with the fold becoming a space and each "/"
    // becoming "-". A subject of only ".." and a missing subject both get "Forwarded message.eml",
    // and the repeated name is kept.
    QTest::newRow("forwarded messages: the subject as one safe name, else a fixed one")
        << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                      "--b\nContent-Type: text/plain\n\nForwarding three.\n"
                      "--b\nContent-Type: message/rfc822\n\nSubject: Plans/ideas: ../../x\n\tcontinued\n\nOne.\n"
                      "--b\nContent-Type: message/rfc822\nContent-Disposition: attachment\n\n"
                      "From: a@example.com\n\nTwo.\n"
                      "--b\nContent-Type: message/rfc822\n\nSubject: ..\n\nThree.\n--b--\n")
        << "Forwarding three."
        << "<none>"
        << QByteArrayList {"Plans-ideas: ..-..-x continued.eml: Subject: Plans/ideas: ../../x\n\tcontinued\n\nOne.",
               "Forwarded message.eml: From: a@example.com\n\nTwo.", "Forwarded message.eml: Subject: ..\n\nThree."};
    // The expected name shows that no control character, leading dot or slash from the decoded
    // subject reaches the file name.
    QTest::newRow("forwarded message whose subject holds control characters")
        << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                      "--b\nContent-Type: text/plain\n\nSee below.\n"
                      "--b\nContent-Type: message/rfc822\n\nSubject: =?UTF-8?Q?=2E=00x=1B/=0Ay=7F?=\n\nOne.\n--b--\n")
        << "See below."
        << "<none>" << QByteArrayList {"x - y.eml: Subject: =?UTF-8?Q?=2E=00x=1B/=0Ay=7F?=\n\nOne."};
    // A headerless digest part counts as a message, so its whole text is the forwarded message.
    // Each digest message becomes a file named after its subject, and only the plain part is the
    // body.
    QTest::newRow("digest: each message a file, the topics the body")
        << QByteArray("Content-Type: multipart/mixed; boundary=m\n\n"
                      "--m\nContent-Type: text/plain\n\nTopics: Hello; Re: Hello\n"
                      "--m\nContent-Type: multipart/digest; boundary=d\n\n"
                      "--d\n\nFrom: a@example.com\nSubject: Hello\n\nFirst.\n"
                      "--d\nContent-Type: message/rfc822\n\nFrom: b@example.com\nSubject: Re: Hello\n\nSecond.\n"
                      "--d--\n--m--\n")
        << "Topics: Hello; Re: Hello"
        << "<none>"
        << QByteArrayList {"Hello.eml: From: a@example.com\nSubject: Hello\n\nFirst.",
               "Re: Hello.eml: From: b@example.com\nSubject: Re: Hello\n\nSecond."};
    // A digest on its own gives no body, only its message files.
    QTest::newRow("digest alone: its messages are files, not the body")
        << QByteArray("Content-Type: multipart/digest; boundary=d\n\n"
                      "--d\n\nSubject: Only one\n\nText.\n--d--\n")
        << "<none>"
        << "<none>" << QByteArrayList {"Only one.eml: Subject: Only one\n\nText."};
    // The signature part is kept as "signature.asc" next to the signed text body.
    QTest::newRow("signed: the signature kept")
        << QByteArray("Content-Type: multipart/signed; protocol=\"application/pgp-signature\"; boundary=s\n\n"
                      "--s\nContent-Type: text/plain\n\nSigned words.\n"
                      "--s\nContent-Type: application/pgp-signature\n\n"
                      "-----BEGIN PGP SIGNATURE-----\niQEz\n-----END PGP SIGNATURE-----\n--s--\n")
        << "Signed words."
        << "<none>"
        << QByteArrayList {"signature.asc: -----BEGIN PGP SIGNATURE-----\niQEz\n-----END PGP SIGNATURE-----"};
    // Neither part of an encrypted message is a body. The control part and the data are kept under
    // fixed names.
    QTest::newRow("encrypted: control and data kept, neither the body")
        << QByteArray("Content-Type: multipart/encrypted; protocol=\"application/pgp-encrypted\"; boundary=e\n\n"
                      "--e\nContent-Type: application/pgp-encrypted\n\nVersion: 1\n"
                      "--e\nContent-Type: application/octet-stream\n\n"
                      "-----BEGIN PGP MESSAGE-----\nhQEM\n-----END PGP MESSAGE-----\n--e--\n")
        << "<none>"
        << "<none>"
        << QByteArrayList {"pgp-encrypted.txt: Version: 1",
               "encrypted.asc: -----BEGIN PGP MESSAGE-----\nhQEM\n-----END PGP MESSAGE-----"};
    // Enriched and richtext parts are not bodies. They are kept as text files named after their
    // subtypes.
    QTest::newRow("enriched and richtext after the body")
        << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                      "--b\nContent-Type: text/plain\n\nPlain.\n"
                      "--b\nContent-Type: text/enriched\n\n<bold>Rich</bold>\n"
                      "--b\nContent-Type: text/richtext\n\n<italic>x</italic>\n--b--\n")
        << "Plain."
        << "<none>" << QByteArrayList {"enriched.txt: <bold>Rich</bold>", "richtext.txt: <italic>x</italic>"};
    // Nameless parts get names from their types: "attachment.pdf", "attachment.bin" for
    // octet-stream, and "image.png". The base64 data is stored decoded.
    QTest::newRow("nameless documents after an HTML body")
        << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                      "--b\nContent-Type: text/html\n\n<p>Hi</p>\n"
                      "--b\nContent-Type: application/pdf\nContent-Transfer-Encoding: base64\n\nJVBERi0=\n"
                      "--b\nContent-Type: application/octet-stream\n\nraw\n"
                      "--b\nContent-Type: image/png\n\nPNG\n--b--\n")
        << "<none>"
        << "<p>Hi</p>" << QByteArrayList {"attachment.pdf: %PDF-", "attachment.bin: raw", "image.png: PNG"};
    // A calendar offered as an alternative becomes "invite.ics", while plain and HTML stay the
    // bodies.
    QTest::newRow("calendar offered as an alternative")
        << QByteArray("Content-Type: multipart/alternative; boundary=a\n\n"
                      "--a\nContent-Type: text/plain\n\nMeet.\n"
                      "--a\nContent-Type: text/html\n\n<p>Meet.</p>\n"
                      "--a\nContent-Type: text/calendar; method=REQUEST\n\nBEGIN:VCALENDAR\nEND:VCALENDAR\n--a--\n")
        << "Meet."
        << "<p>Meet.</p>" << QByteArrayList {"invite.ics: BEGIN:VCALENDAR\nEND:VCALENDAR"};
    // A multipart that cannot be split is kept as one file. With an attachment disposition it gets
    // a UUID name, otherwise a name from its subtype. That holds for the missing boundary and for
    // the boundary that never occurs alike.
    QTest::newRow("multiparts that cannot be split, after the body")
        << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                      "--b\nContent-Type: text/plain\n\nBody.\n"
                      "--b\nContent-Type: multipart/mixed\nContent-Disposition: attachment\n\nraw parts\n"
                      "--b\nContent-Type: multipart/alternative\n\nmore raw\n"
                      "--b\nContent-Type: multipart/related; boundary=zz\n\nno delimiter\n--b--\n")
        << "Body."
        << "<none>"
        << QByteArrayList {"attachment-<uuid>: raw parts", "alternative.txt: more raw", "related.txt: no delimiter"};
}

void TestMimeBodies::keptParts()
{
    // Runs the common checks with this row's columns, then stops when they have already failed.
    partRoles();
    if (QTest::currentTestFailed())
        return;
    QFETCH(QByteArray, message);
    // Every kept part must have a usable file name: not empty, not "." or "..", and without "/" or
    // NUL. None may be inline.
    const EmailMessage m = MBOXImporter::parseMessage(message.toStdString(), "l", "n");
    for (const auto &a : m.attachments) {
        QVERIFY(!a.fileName.empty());
        QVERIFY(a.fileName != "." && a.fileName != "..");
        // The explicit length 2 puts the NUL byte into the set, since a plain literal would end
        // before it.
        QVERIFY(a.fileName.find_first_of(std::string_view("/\0", 2)) == std::string::npos);
        QVERIFY(!a.isInline);
    }
}

// A message whose only text is a named part that was not sent as an attachment shows that part,
// which stays a file as well.
void TestMimeBodies::namedTextBody_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QByteArrayList>("attachments"); // as in partRoles

    // The named text becomes the body, converted from Latin-1 to UTF-8, and stays an attachment.
    // The attachment holds the bytes after quoted-printable decoding but before charset
    // conversion, so é is still the byte E9.
    QTest::newRow("named text among named parts, in its charset")
        << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                      "--b\nContent-Type: text/plain; charset=iso-8859-1; name=\"msg.txt\"\n"
                      "Content-Transfer-Encoding: quoted-printable\n\nCaf=E9 au lait.\n"
                      "--b\nContent-Type: image/png; name=\"p.png\"\n\nPNG\n--b--\n")
        << "Café au lait."
        << "<none>" << QByteArrayList {"msg.txt: Caf\xE9 au lait.", "p.png: PNG"};
    // An inline disposition with a file name shows the part as the body and also lists it as an
    // inline attachment.
    QTest::newRow("inline disposition with a file name")
        << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                      "--b\nContent-Type: text/plain\nContent-Disposition: inline; filename=note.txt\n\nNote body.\n"
                      "--b\nContent-Type: application/pdf; name=a.pdf\n\n%PDF\n--b--\n")
        << "Note body."
        << "<none>" << QByteArrayList {"note.txt: Note body. (inline)", "a.pdf: %PDF"};
    // A named HTML part becomes the HTML body the same way.
    QTest::newRow("named HTML") << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                                              "--b\nContent-Type: text/html; name=page.html\n\n<p>Page</p>\n"
                                              "--b\nContent-Type: image/gif; name=g.gif\n\nGIF\n--b--\n")
                                << "<none>"
                                << "<p>Page</p>" << QByteArrayList {"page.html: <p>Page</p>", "g.gif: GIF"};
    // With two named texts only the first is shown, and both are kept as files.
    QTest::newRow("the first of two named texts")
        << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                      "--b\nContent-Type: text/plain; name=a.txt\n\nA.\n"
                      "--b\nContent-Type: text/plain; name=b.txt\n\nB.\n--b--\n")
        << "A."
        << "<none>" << QByteArrayList {"a.txt: A.", "b.txt: B."};
    // An attachment disposition keeps a named text from being shown, so there is no body at all.
    QTest::newRow("named text sent as an attachment is not shown")
        << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                      "--b\nContent-Type: text/plain; name=a.txt\nContent-Disposition: attachment; filename=a.txt\n\n"
                      "File.\n--b\nContent-Type: image/png; name=p.png\n\nPNG\n--b--\n")
        << "<none>"
        << "<none>" << QByteArrayList {"a.txt: File.", "p.png: PNG"};
    // A nameless text part is the body, and the named one is then only a file.
    QTest::newRow("a nameless body wins") << QByteArray("Content-Type: multipart/mixed; boundary=b\n\n"
                                                        "--b\nContent-Type: text/plain; name=a.txt\n\nFile.\n"
                                                        "--b\nContent-Type: text/html\n\n<p>Body</p>\n--b--\n")
                                          << "<none>"
                                          << "<p>Body</p>" << QByteArrayList {"a.txt: File."};
    // A named text followed by a nameless report part is still shown, and the status is kept as a
    // file.
    QTest::newRow("named text, then a nameless report")
        << QByteArray("Content-Type: multipart/report; boundary=r\n\n"
                      "--r\nContent-Type: text/plain; name=msg.txt\n\nBounce text.\n"
                      "--r\nContent-Type: message/delivery-status\n\nStatus: 5.0.0\n--r--\n")
        << "Bounce text."
        << "<none>" << QByteArrayList {"msg.txt: Bounce text.", "delivery-status.txt: Status: 5.0.0"};
}

void TestMimeBodies::namedTextBody()
{
    partRoles();
    if (QTest::currentTestFailed())
        return;
    QFETCH(QByteArray, message);
    QFETCH(QString, plain);
    QFETCH(QString, html);
    const EmailMessage m = MBOXImporter::parseMessage(message.toStdString(), "l", "n");
    // The snippet is the plain body when there is one, otherwise the HTML body with tags removed,
    // so "<p>Page</p>" gives "Page". It is empty when neither exists.
    QString shown = plain != "<none>" ? plain : html;
    QCOMPARE(q(m.snippet), shown == "<none>" ? QString() : shown.remove(QRegularExpression("<[^>]*>")));
}

// Ordinary nesting is read in full; nesting beyond the limit is read as text and never exhausts
// the stack.
void TestMimeBodies::nesting()
{
    // Builds depth multiparts nested one in another, boundaries b0, b1, and so on, around one text
    // part. The closing lines follow in reverse order.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            const std::string b = "b" + std::to_string(i);
            text += "Content-Type: multipart/mixed; boundary=" + b + "\n\n--" + b + "\n";
        }
        text += "Content-Type: text/plain\n\ninnermost";
        for (int i = depth - 1; i >= 0; --i)
            text += "\n--b" + std::to_string(i) + "--";
        return text;
    };
    // Twenty levels are within the limit, and the innermost text becomes the body.
    const EmailMessage shallow = MBOXImporter::parseMessage(nested(20), "l", "n");
    QCOMPARE(body(shallow.plainBody), QStringLiteral("innermost"));

    // At forty levels, b0 to b31 are split. The part that declares boundary b32 is read as text,
    // so the body begins with its first delimiter line and still holds the innermost words.
    const EmailMessage deep = MBOXImporter::parseMessage(nested(40), "l", "n");
    QVERIFY(deep.plainBody);
    QVERIFY(deep.plainBody->view().find("innermost") != std::string_view::npos);
    QVERIFY(deep.plainBody->view().starts_with("--b32\n"));

    // A hundred thousand levels must return without exhausting the stack. Only the presence of a
    // body is checked.
    const EmailMessage hostile = MBOXImporter::parseMessage(nested(100000), "l", "n");
    QVERIFY(hostile.plainBody);
}

void TestMimeBodies::charsets_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("plain");
    QTest::newRow("Latin-1 8-bit body") << "latin1-8bit"
                                        << "Latin-1 body"
                                        << "Café crème brûlée";
    QTest::newRow("windows-1252") << "cp1252"
                                  << "windows-1252 body"
                                  << "“quoted” € 5 – done";
    QTest::newRow("ISO-2022-JP") << "iso2022jp"
                                 << "日本語"
                                 << "日本語のテキストです。";
    QTest::newRow("Shift_JIS 8-bit body") << "shiftjis"
                                          << "Shift_JIS body"
                                          << "こんにちは世界";
    // The label says GB2312, but the bytes need the larger GBK set to decode as expected.
    QTest::newRow("GB2312 label with GBK bytes") << "gbk"
                                                 << "GB2312 label, GBK bytes"
                                                 << "朱镕基总理";
    // The invalid byte becomes U+FFFD and the text around it is kept.
    QTest::newRow("declared UTF-8, one bad byte") << "utf8-bad-byte"
                                                  << "UTF-8 with one bad byte"
                                                  << "naïve \uFFFD end";
    // 8-bit bytes with no charset still decode to the expected accented text.
    QTest::newRow("8-bit body without charset") << "no-charset-latin1"
                                                << "No charset"
                                                << "Grüße";
    // The raw 8-bit header has to be decoded too. This row also checks the From display name.
    QTest::newRow("8-bit header") << "raw-header"
                                  << "Mañana"
                                  << "Body.";
    QTest::newRow("KOI8-R in base64") << "koi8r-base64"
                                      << "KOI8-R in base64"
                                      << "Привет, мир";
    QTest::newRow("Latin-1 in quoted-printable") << "latin1-qp"
                                                 << "Latin-1 in quoted-printable"
                                                 << "Façade = frontage";
}

void TestMimeBodies::charsets()
{
    QFETCH(QString, id);
    QFETCH(QString, subject);
    QFETCH(QString, plain);
    // static, so the fixture is parsed once and the same list serves every row. It holds ten
    // messages.
    static const auto messages = parseFixture("charsets.mbox");
    QCOMPARE(messages.size(), std::size_t(10));
    const EmailMessage *m = byId(messages, id.toStdString());
    QVERIFY(m);
    QCOMPARE(q(m->subject), subject);
    QCOMPARE(body(m->plainBody), plain);
    if (id == "raw-header") {
        QCOMPARE(q(*m->from.name), QStringLiteral("José"));
    }
}

void TestMimeBodies::splitMultipart()
{
    // The preamble is dropped and each part is trimmed of its white space and line ends, so " one
    // " gives "one". The empty part between two delimiters is not returned, and "epi" after the
    // closing line is ignored.
    const auto parts
        = MBOXImporter::splitMultipart("pre\r\n--b\r\n\r\n one \r\n--b\r\n--b\r\ntwo\r\n--b--\r\nepi", "b");
    QCOMPARE(parts.size(), std::size_t(2));
    QCOMPARE(q(parts[0]), QStringLiteral("one"));
    QCOMPARE(q(parts[1]), QStringLiteral("two"));
    // Without a closing line the open part is still returned.
    const auto open = MBOXImporter::splitMultipart("--b\nonly part", "b");
    QCOMPARE(open.size(), std::size_t(1));
    // Text without any delimiter line gives no parts.
    QVERIFY(MBOXImporter::splitMultipart("no delimiter", "b").empty());
}

// Mail as real archives hold it (tests/data/mbox/real-world.mbox, one message per case), read as
// people expect it.
void TestMimeBodies::realWorld_data()
{
    QTest::addColumn<QString>("id"); // or "subject:" and the subject
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QByteArrayList>("attachments"); // "file name: bytes"

    // In this and the next row, a list footer added after the base64 data of the part still ends
    // up in the decoded body.
    QTest::newRow("list footer after unpadded base64") << "base64-footer@example.com"
                                                       << "안녕하세요. 회의는 내일 오후 세 시에 있습니다. 감사합니다.!!"
                                                       << "<none>" << QByteArrayList();
    QTest::newRow("list footer after padded base64") << "base64-footer-html@example.com"
                                                     << "<none>"
                                                     << "<p>会议纪要：明天下午三点开会。</p>" << QByteArrayList();
    // Base64 with a stray character and bad padding is still decoded and kept. The expected bytes
    // repeat the 16 characters 6 times, 96 bytes in all.
    QTest::newRow("attachment with a stray character and bad padding")
        << "base64-broken-attachment@example.com"
        << "The scan is attached."
        << "<none>"
        << QByteArrayList {
               "scan.pdf: %PDF-1.4 broken but kept\n" + QByteArray("0123456789abcdef").repeated(6) + "\n%%EOF\n "};
    // Text that follows the padding directly on the same line is kept after the decoded text.
    QTest::newRow("text glued to the padding") << "base64-glued-footer@example.com"
                                               << "Hello, wörld! Grüße aus Köln.\n"
                                               << "<none>" << QByteArrayList();
    QTest::newRow("text glued to the padding of a later part") << "base64-glued-later-part@example.com"
                                                               << "Moi,\n\nyötä vaan.\n"
                                                               << "<none>" << QByteArrayList();
    QTest::newRow("a UTF-8 character outside the alphabet") << "base64-utf8-stray@example.com"
                                                            << "Basìc tëxt.\n"
                                                            << "<none>" << QByteArrayList();
    // A part labelled base64 that holds plain text is shown as that text.
    QTest::newRow("text labelled base64") << "base64-not-base64@example.com"
                                          << "Hello,\n\nthis part says base64 but holds plain text."
                                          << "<none>" << QByteArrayList();
    // The uuencoded data is decoded to the original bytes. The explicit length 4 is needed because
    // the bytes include a NUL.
    QTest::newRow("uuencoded attachment")
        << "uuencode@example.com"
        << "See the file."
        << "<none>"
        << QByteArrayList {QByteArray("hello.bin: Hello from a uuencoded file.\nSecond line, with bytes ")
               + QByteArray("\x00\x01\xFE\xFF", 4) + ".\n"};
    // Unlike bodies, a text attachment keeps its final line break.
    QTest::newRow("text attachment keeps its last line break")
        << "attachment-final-break@example.com"
        << "The fix is attached."
        << "<none>"
        << QByteArrayList {
               "fix.patch: diff --git a/x.c b/x.c\n--- a/x.c\n+++ b/x.c\n@@ -1 +1 @@\n-int x = 1;\n+int x = 2;\n"};
    QTest::newRow("closing line with a footer glued to it") << "closing-boundary-suffix@example.com"
                                                            << "First part."
                                                            << "<p>Last part.</p>" << QByteArrayList();
    QTest::newRow("boundary right after the headers")
        << "headers-then-boundary@example.com"
        << "Plain offer."
        << "<html><body><p>HTML offer.</p></body></html>" << QByteArrayList();
    QTest::newRow("HTML right after the headers")
        << "headers-then-html@example.com"
        << "<none>"
        << "<html><body><p>Café offer.</p>\n\n<p>Second paragraph.</p></body></html>" << QByteArrayList();
    // This message has no headers and so no Message-ID. It is found by its default subject
    // instead.
    QTest::newRow("empty line right after the separator line: no headers")
        << "subject:(No Subject)"
        << "This message has no headers: its first line is empty.\nSubject: not a header"
        << "<none>" << QByteArrayList();
    QTest::newRow("extended parameters") << "rfc2231@example.com"
                                         << "Naïve résumé attached."
                                         << "<none>"
                                         << QByteArrayList {
                                                "naïve résumé.pdf: %PDF-1.4\n", "日本語.txt: Japanese file name."};
    // A final "=" at the end of quoted-printable text is dropped, for a body and for an attachment
    // alike.
    QTest::newRow("quoted-printable body ending in \"=\"") << "qp-final-equals@example.com"
                                                           << "Café at the end"
                                                           << "<none>" << QByteArrayList();
    QTest::newRow("quoted-printable attachment ending in \"=\"") << "qp-final-equals-attachment@example.com"
                                                                 << "Notes attached."
                                                                 << "<none>" << QByteArrayList {"notes.csv: a,b,c"};
    QTest::newRow("delimiter lines with text after them") << "boundary-with-text@example.com"
                                                          << "Plain text."
                                                          << "<p>HTML text.</p>" << QByteArrayList();
    QTest::newRow("text after the closing line makes no part") << "text-after-closing@example.com"
                                                               << "The only part."
                                                               << "<none>" << QByteArrayList();
    // The two rows here are real-world forms of the nested-boundary rows in multipart_data.
    QTest::newRow("inner boundary that starts with the outer one")
        << "nested-boundary-prefix@example.com"
        << "Inner plain."
        << "<p>Inner HTML.</p>" << QByteArrayList {"report.pdf: %PDF-1.4"};
    QTest::newRow("inner boundary that extends the outer one after a space")
        << "nested-boundary-space@example.com"
        << "Second level plain."
        << "<p>Second level HTML.</p>" << QByteArrayList {"n.txt: note"};
    // The invalid Big5 byte becomes U+FFFD and the rest is kept.
    QTest::newRow("Big5 with one bad byte") << "big5-bad-byte@example.com"
                                            << "這是\uFFFD一封測試郵件，內容是中文。"
                                            << "<none>" << QByteArrayList();
}

void TestMimeBodies::realWorld()
{
    QFETCH(QString, id);
    QFETCH(QString, plain);
    QFETCH(QString, html);
    QFETCH(QByteArrayList, attachments);
    // static, so the fixture is parsed once for all rows.
    static const auto messages = parseFixture("real-world.mbox");
    const EmailMessage *m = byId(messages, id.toStdString());
    // For "subject:" rows, mid(8) drops the 8-character prefix. The last message with that subject
    // replaces the failed id lookup.
    if (id.startsWith("subject:")) {
        for (const auto &candidate : messages) {
            if (q(candidate.subject) == id.mid(8))
                m = &candidate;
        }
    }
    QVERIFY(m);
    QCOMPARE(body(m->plainBody), plain);
    QCOMPARE(body(m->htmlBody), html);
    QByteArrayList actual;
    // The bytes follow each file name without an inline marker, unlike attachmentList, and
    // generated names are not masked.
    for (const auto &a : m->attachments)
        actual << QByteArray::fromStdString(a.fileName + ": " + a.data.str());
    QCOMPARE(actual, attachments);
}

QTEST_APPLESS_MAIN(TestMimeBodies)
#include "tst_mimebodies.moc"
