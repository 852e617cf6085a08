/*
 * Tests ExportUtility's five formats: their raw names, extensions and order; byte-exact output
 * against one golden file per format; failure on an empty list or an unreadable body or
 * attachment; replacement of ill-formed UTF-8; and the rules of each format, among them JSON and
 * CSV read back by Python, formula cells and locale dates in CSV, the HTML script policy, and MBOX
 * escaping, header flattening, display-name quoting and a round trip through MBOXImporter.
 * fixture() builds four messages that cover the awkward cases. initTestCase fixes the locale to
 * en_US and the zone to Europe/Madrid, and every date expected below depends on both.
 */
#include "common/Python.h"
#include "core/ExportUtility.h"
#include "core/MBOXImporter.h"
#include "core/ModelJson.h"
#include "foundation/Date.h"
#include "foundation/Json.h"
#include "foundation/Log.h"
#include "foundation/Text.h"


#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace tavrin;
using tavrin::test::runPython;
using Format = ExportUtility::ExportFormat;
using ExportError = ExportUtility::ExportError;

// Registers the format enum so it can be a QTest data column.
Q_DECLARE_METATYPE(ExportUtility::ExportFormat::Case)

namespace {

Date at(const char *iso)
{
    // The parse result is dereferenced unchecked, so only well-formed ISO 8601 literals may be
    // passed.
    return *date::fromIso8601(iso);
}

// The moment an undated message is given in an MBOX export.
const Date kNow = at("2025-01-02T03:04:05Z");

EmailAddress addr(std::string address, std::optional<std::string> name = std::nullopt)
{
    return EmailAddress {std::move(name), std::move(address)};
}

std::string bytesOf(std::size_t n)
{
    // Byte i is (i*37+11) mod 256, so bytesOf(3) gives 11, 48, 85; since 37 is odd, every 256
    // bytes run through all byte values, zero and high bytes included, the same on every run.
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = char((i * 37 + 11) & 0xFF);
    return s;
}

// A small archive: one message with everything (cc, labels, attachments, HTML and plain bodies,
// a sender name with a comma and a double quote), an undated plain-only message, an HTML-only
// message and one with neither body whose snippet starts with "From " and whose subject holds a
// line break.
std::vector<EmailMessage> fixture()
{
    EmailMessage full;
    full.id = "msg-1@example.com";
    full.sourceLibraryID = "LIB-1";
    full.sourceLibraryName = "Archivo, 2024";
    // Comma, double quotes, ampersand, angle brackets and an apostrophe, the specials of CSV, JSON
    // and HTML in one field.
    full.subject = "Budget, \"Q3\" & <draft> it's";
    full.from = addr("jane@example.com", "Doe, \"Jane\"");
    full.to = {addr("bob@example.org", "Bob Smith"), addr("carol@example.org")};
    full.cc = {addr("dave@example.net", "Dave")};
    full.date = at("2025-04-03T07:05:07Z");
    full.snippet = "Hello Bob, From here on we use the new plan.";
    // Holds a line starting with "From ", which MBOX must escape, and one already quoted with ">",
    // which must stay as it is.
    full.plainBody = SharedString("Hello Bob,\n\nFrom here on we use the new plan.\n>From quoted stays\nBye");
    full.htmlBody = SharedString("<p>Hello <b>Bob</b>,</p><p>From here on &amp; onwards.</p>");
    // The second attachment is inline with a content id, its file name carries angle brackets and
    // its type carries a parameter.
    full.attachments = {
        EmailAttachment {"6F1C0E3A-9B0D-4C4E-8E7B-2E5A4B1C9D01", "report.pdf", "application/pdf",
            SharedString(bytesOf(1500)), std::nullopt, false},
        EmailAttachment {"0A2B4C6D-8E0F-4A1B-9C2D-3E4F5A6B7C8D", "logo <1>.png", "image/png; name=\"logo.png\"",
            SharedString(bytesOf(12)), std::string("logo@cid"), true},
    };
    full.labels = {"Inbox", "Work/Projects", "Trips, 2024"};
    full.conversationID = "root@example.com";
    full.inReplyTo = "root@example.com";
    full.references = {"root@example.com"};
    full.category = "Work";

    // No date, no recipients and a plain body only; the MBOX export gives it the moment passed as
    // now.
    EmailMessage undated;
    undated.id = "B1E0C1D2-3A4B-4C5D-8E6F-7A8B9C0D1E2F";
    undated.sourceLibraryID = "LIB-1";
    undated.sourceLibraryName = "Archivo, 2024";
    undated.subject = "Note";
    undated.from = addr("noreply@example.net");
    undated.snippet = "Just text. From the desk of nobody.";
    undated.plainBody = SharedString("Just text.\nFrom the desk of nobody.");
    undated.conversationID = "subject:note";

    EmailMessage htmlOnly;
    htmlOnly.id = "sale@shop.example";
    htmlOnly.sourceLibraryID = "LIB-1";
    htmlOnly.sourceLibraryName = "Archivo, 2024";
    htmlOnly.subject = "Rebajas de año nuevo";
    htmlOnly.from = addr("news@shop.example", "Shop");
    htmlOnly.to = {addr("me@example.com", "Me")};
    htmlOnly.date = at("2024-12-31T23:30:00Z");
    htmlOnly.snippet = "Sale 50% off";
    htmlOnly.htmlBody = SharedString("<html><body><h1>Sale</h1><p>50% off</p></body></html>");
    htmlOnly.labels = {"Promotions"};
    htmlOnly.conversationID = "subject:rebajas de ano nuevo";

    // Neither body, so formats that need text fall back to the snippet, which starts with "From ";
    // the subject holds a line break.
    EmailMessage snippetOnly;
    snippetOnly.id = "odd@example.com";
    snippetOnly.sourceLibraryID = "LIB-2";
    snippetOnly.sourceLibraryName = "Old";
    snippetOnly.subject = "Multi\nline subject";
    snippetOnly.from = addr("odd@example.com");
    snippetOnly.to = {addr("x@example.com")};
    snippetOnly.date = at("2023-06-15T12:00:00Z");
    snippetOnly.snippet = "From the archive: nothing else";
    snippetOnly.conversationID = "odd@example.com";

    return {full, undated, htmlOnly, snippetOnly};
}

QString goldenPath(Format f)
{
    // TAVRIN_TESTDATA/export/messages.<extension>, one file per format.
    return QStringLiteral(TAVRIN_TESTDATA "/export/messages.")
        + QString::fromUtf8(f.fileExtension().data(), int(f.fileExtension().size()));
}

QByteArray qbytes(std::string_view s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

// The body that follows the header block of a one-message MBOX export, without the closing line feeds.
QByteArray mboxBody(const QByteArray &mbox)
{
    // Worked example: for "H\n\nbody\n\n" the blank line starts at 1, so the body starts at 3 and
    // runs 9-1-4 = 4 bytes, "body". The assert requires a header-body break and the closing
    // "\n\n".
    const qsizetype start = mbox.indexOf("\n\n");
    Q_ASSERT(start >= 0 && mbox.endsWith("\n\n"));
    return mbox.mid(start + 2, mbox.size() - start - 4);
}

} // namespace

class TstExportUtility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Locale and zone are process-wide defaults, set once for all tests; csvDate changes the
        // locale and puts it back.
        date::setDefaultLocale("en_US");
        date::setDefaultTimeZone("Europe/Madrid");
    }

    void formats_data()
    {
        QTest::addColumn<Format::Case>("format");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("position");
        QTest::newRow("txt") << Format::txt << "Texto Plano (.txt)"
                             << "txt" << 0;
        QTest::newRow("html") << Format::html << "HTML (.html)"
                              << "html" << 1;
        QTest::newRow("json") << Format::json << "JSON (.json)"
                              << "json" << 2;
        QTest::newRow("csv") << Format::csv << "CSV (.csv)"
                             << "csv" << 3;
        QTest::newRow("mbox") << Format::mbox << "MBOX (.mbox)"
                              << "mbox" << 4;
    }
    void formats()
    {
        // Each format's raw value is its Spanish-labelled menu text, and its position in allCases
        // is fixed.
        QFETCH(Format::Case, format);
        QFETCH(QString, raw);
        QFETCH(QString, extension);
        QFETCH(int, position);
        const Format f(format);
        QCOMPARE(QString::fromStdString(std::string(f.rawValue())), raw);
        QCOMPARE(QString::fromStdString(std::string(f.fileExtension())), extension);
        QCOMPARE(f.id(), f.rawValue());
        QVERIFY(Format::allCases().at(std::size_t(position)) == f);
        const auto back = Format::fromRawValue(raw.toStdString());
        QVERIFY(back && *back == f);
        // A parsed format hashes like the original, so it can key a hash container either way.
        QCOMPARE(hashValue(*back), hashValue(f));
        // fromRawValue is exact: the lower-case form and a trailing space are both rejected.
        QVERIFY(!Format::fromRawValue(raw.toLower().toStdString()));
        QVERIFY(!Format::fromRawValue(raw.toStdString() + " "));
    }

    void errorTexts()
    {
        // Descriptions are the fixed Spanish texts shown to the user.
        QCOMPARE(ExportError(ExportError::noMessages).description(), std::string_view("No hay mensajes para exportar"));
        QCOMPARE(
            ExportError(ExportError::encodingFailed).description(), std::string_view("Error al codificar los datos"));
    }

    // Every format of the fixture, byte for byte. With TAVRIN_REGENERATE_GOLDENS set the files are
    // written instead; read them through before committing.
    void golden_data()
    {
        QTest::addColumn<Format::Case>("format");
        // One row per format, named by its extension.
        for (Format f : Format::allCases())
            QTest::newRow(f.fileExtension().data()) << f.value();
    }
    void golden()
    {
        QFETCH(Format::Case, format);
        const auto messages = fixture();
        // MBOX goes through exportAsMBOX with kNow so the undated message gets the same date on
        // every run; the other formats go through exportMessages.
        const auto out = format == Format::mbox ? ExportUtility::exportAsMBOX(messages, kNow)
                                                : ExportUtility::exportMessages(messages, format);
        QVERIFY(out.ok());
        QFile file(goldenPath(format));
        if (qEnvironmentVariableIsSet("TAVRIN_REGENERATE_GOLDENS")) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(qbytes(*out));
            // Skips after writing, so a regeneration run never counts as a passing comparison.
            QSKIP("golden file written");
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray expected = file.readAll();
        const QByteArray actual = qbytes(*out);
        const QList<QByteArray> a = actual.split('\n'), e = expected.split('\n');
        // Compares line by line up to the shorter length first, so a failure names the first
        // differing line; the size and whole-buffer checks then catch lines that are missing or
        // extra.
        for (qsizetype i = 0; i < std::min(a.size(), e.size()); ++i)
            QVERIFY2(a[i] == e[i],
                qPrintable(QStringLiteral("line %1:\n  got:      %2\n  expected: %3")
                               .arg(i + 1)
                               .arg(QString::fromUtf8(a[i]), QString::fromUtf8(e[i]))));
        QCOMPARE(actual.size(), expected.size());
        QCOMPARE(actual, expected);
    }

    // A body or attachment that cannot be read fails the export with the message named; what a
    // format does not write is not read.
    void unreadablePartFailsTheExport_data()
    {
        QTest::addColumn<Format::Case>("format");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("fails");
        // Which parts each format reads: txt the plain body, html the HTML body, json all three,
        // csv none, mbox the plain body. A failure is expected only for a part the format reads.
        const std::map<Format::Case, QStringList> written {{Format::txt, {"plain"}}, {Format::html, {"html"}},
            {Format::json, {"plain", "html", "attachment"}}, {Format::csv, {}}, {Format::mbox, {"plain"}}};
        for (Format f : Format::allCases()) {
            for (const QString part : {"plain", "html", "attachment"})
                QTest::addRow("%s %s", f.fileExtension().data(), qPrintable(part))
                    << f.value() << part << written.at(f.value()).contains(part);
        }
    }
    void unreadablePartFailsTheExport()
    {
        QFETCH(Format::Case, format);
        QFETCH(QString, part);
        QFETCH(bool, fails);
        std::vector<EmailMessage> messages = fixture();
        EmailMessage &broken = messages.front();
        const auto unreadable = [](std::size_t size) {
            // A lazy string keeps its size but fails when read, so a format that only uses a size
            // still succeeds and only one that reads the content fails.
            return SharedString::lazy(size, [] { return Result<std::string>(failure("The message is gone.")); });
        };
        if (part == "plain")
            broken.plainBody = unreadable(broken.plainBody->size());
        else if (part == "html")
            broken.htmlBody = unreadable(broken.htmlBody->size());
        else
            broken.attachments.back().data = unreadable(broken.attachments.back().data.size());
        // MBOX rows go through exportMessages here as well.
        const auto out = ExportUtility::exportMessages(messages, format);
        QCOMPARE(out.ok(), !fails);
        if (!fails)
            return;
        QCOMPARE(out.error().value(), ExportError::unreadableMessage);
        // The description quotes the subject in curly quotes, adds the message id and ends with
        // the loader's own error text.
        QCOMPARE(out.error().description(),
            "No se pudo leer el mensaje “" + broken.subject + "” (msg-1@example.com): The message is gone.");
    }

    void noMessages_data() { golden_data(); }
    void noMessages()
    {
        QFETCH(Format::Case, format);
        auto sink = std::make_shared<log::CaptureSink>();
        // The capture sink is swapped back in right after the call, before any check can return
        // early and leave it installed.
        auto previous = log::setSink(sink);
        const auto out = ExportUtility::exportMessages({}, format);
        log::setSink(previous);
        QVERIFY(!out.ok());
        QCOMPARE(out.error(), ExportError(ExportError::noMessages));

        const auto records = sink->records();
        QCOMPARE(records.size(), std::size_t(1));
        QCOMPARE(records[0].level, log::Level::Info);
        // One Info record: the count appears, while the format name is written as "<private>" in
        // the rendered message.
        QCOMPARE(records[0].subsystem, std::string("com.orrely"));
        QCOMPARE(records[0].category, std::string("Export"));
        QCOMPARE(records[0].format, std::string("Exportando %ld mensajes en formato %s"));
        QCOMPARE(records[0].message, std::string("Exportando 0 mensajes en formato <private>"));
    }

    // Text that is not UTF-8 (which the model never holds, but a store could hand over) is written
    // as U+FFFD, so every file is well-formed UTF-8.
    void illFormedText_data() { golden_data(); }
    void illFormedText()
    {
        QFETCH(Format::Case, format);
        auto messages = fixture();
        // Message 2 (index 1) is written by every format, so its subject reaches every output.
        messages[1].subject = "Bad \xFF\xC3 byte";
        const auto out = ExportUtility::exportMessages(messages, format);
        QVERIFY(out.ok());
        QVERIFY(text::isValidUtf8(*out));
        // Each of the two bad bytes becomes its own replacement character, so the rest of the file
        // stays well formed.
        QVERIFY(out->find("Bad \xEF\xBF\xBD\xEF\xBF\xBD byte") != std::string::npos);
    }

    // Python's json module reads the export; every object's keys are sorted, and reading the
    // objects back gives the messages, attachment bytes included.
    void pythonReadsJSON()
    {
        const auto messages = fixture();
        const auto out = ExportUtility::exportAsJSON(messages);
        QVERIFY(out.ok());
        QTemporaryDir dir;
        QFile file(dir.filePath("export.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(qbytes(*out));
        file.close();

        // The script fails when any object's keys are out of order at any depth, then prints the
        // data back as JSON for the C++ side to parse.
        const char *script = R"(
import json, sys
with open(sys.argv[1], encoding='utf-8') as f:
    data = json.load(f)
def sorted_keys(v):
    if isinstance(v, dict):
        return list(v.keys()) == sorted(v.keys()) and all(sorted_keys(x) for x in v.values())
    if isinstance(v, list):
        return all(sorted_keys(x) for x in v)
    return True
assert sorted_keys(data), 'keys not sorted'
print(json.dumps(data, ensure_ascii=False))
)";
        // runPython returns what the script printed; empty output means the script failed.
        const QByteArray printed = runPython(script, file.fileName());
        QVERIFY(!printed.isEmpty());
        const auto parsed = json::parse(printed.toStdString());
        QVERIFY(parsed.ok());
        QVERIFY(parsed->isArray());
        QCOMPARE(parsed->asArray().size(), messages.size());
        for (std::size_t i = 0; i < messages.size(); ++i) {
            // Each object read back must equal its message field for field, attachment bytes
            // included, so nothing is lost in the JSON encoding.
            const auto m = modeljson::readEmailMessage(parsed->asArray()[i]);
            QVERIFY2(m.ok(), m.ok() ? "" : m.error().message.c_str());
            QVERIFY2(*m == messages[i], messages[i].id.c_str());
        }
    }

    // Python's csv module reads the export into the expected fields, quoting and all; a carriage
    // return inside a field is quoted as well.
    void pythonReadsCSV()
    {
        auto messages = fixture();
        // A copy of the undated message with a carriage return in its subject and a label holding
        // double quotes.
        EmailMessage cr = messages[1];
        cr.id = "cr@example.com";
        cr.subject = "Carriage\rreturn";
        cr.labels = {"A", "B \"b\""};
        messages.push_back(cr);

        const auto out = ExportUtility::exportAsCSV(messages);
        QVERIFY(out.ok());
        QTemporaryDir dir;
        QFile file(dir.filePath("export.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(qbytes(*out));
        file.close();

        // The strict reader rejects malformed quoting, and newline='' keeps carriage returns
        // inside fields.
        const char *script = R"(
import csv, json, sys
with open(sys.argv[1], encoding='utf-8', newline='') as f:
    print(json.dumps(list(csv.reader(f, strict=True)), ensure_ascii=False))
)";
        const QByteArray printed = runPython(script, file.fileName());
        QVERIFY(!printed.isEmpty());
        const auto parsed = json::parse(printed.toStdString());
        QVERIFY(parsed.ok());
        std::vector<std::vector<std::string>> rows;
        for (const auto &row : parsed->asArray()) {
            rows.emplace_back();
            for (const auto &field : row.asArray())
                rows.back().push_back(field.asString());
        }

        // en_US in Madrid: the numeric date with the whole year, then the time (after a narrow
        // no-break space); the comma makes the field quoted.
        const std::string fullDate = "4/3/2025, 9:05:07\u202FAM";
        // Names come as "Name <address>", several recipients and labels are joined with "; ", an
        // undated message has an empty date, and the attachment count is a number. The HTML-only
        // message's 23:30 UTC shows in Madrid a day later at 12:30 AM.
        const std::vector<std::vector<std::string>> expected = {
            {"ID", "Asunto", "De", "Para", "CC", "Fecha", "Etiquetas", "Adjuntos", "Biblioteca"},
            {"msg-1@example.com", "Budget, \"Q3\" & <draft> it's", "Doe, \"Jane\" <jane@example.com>",
                "Bob Smith <bob@example.org>; carol@example.org", "Dave <dave@example.net>", fullDate,
                "Inbox; Work/Projects; Trips, 2024", "2", "Archivo, 2024"},
            {"B1E0C1D2-3A4B-4C5D-8E6F-7A8B9C0D1E2F", "Note", "noreply@example.net", "", "", "", "", "0",
                "Archivo, 2024"},
            {"sale@shop.example", "Rebajas de año nuevo", "Shop <news@shop.example>", "Me <me@example.com>", "",
                "1/1/2025, 12:30:00\u202FAM", "Promotions", "0", "Archivo, 2024"},
            {"odd@example.com", "Multi\nline subject", "odd@example.com", "x@example.com", "",
                "6/15/2023, 2:00:00\u202FPM", "", "0", "Old"},
            {"cr@example.com", "Carriage\rreturn", "noreply@example.net", "", "", "", "A; B \"b\"", "0",
                "Archivo, 2024"},
        };
        QCOMPARE(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            QVERIFY2(rows[i] == expected[i], qPrintable(QStringLiteral("row %1").arg(i)));
    }

    // A cell that a spreadsheet would run as a formula is written as text, with a leading single
    // quote (inside the double quotes when the cell needs them).
    void csvFormulaCells_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("written");
        // A leading =, +, -, @, tab or carriage return gets a single quote in front; a carriage
        // return also makes the cell quoted.
        QTest::newRow("equals sign") << QByteArray("=cmd|' /C calc'!A0") << QByteArray("'=cmd|' /C calc'!A0");
        QTest::newRow("plus sign") << QByteArray("+1") << QByteArray("'+1");
        QTest::newRow("minus sign") << QByteArray("-2+3") << QByteArray("'-2+3");
        QTest::newRow("at sign") << QByteArray("@SUM(A1)") << QByteArray("'@SUM(A1)");
        QTest::newRow("tab") << QByteArray("\t=1") << QByteArray("'\t=1");
        QTest::newRow("carriage return") << QByteArray("\r=1") << QByteArray("\"'\r=1\"");
        // Inside a quoted cell the inner double quotes are doubled, and the single quote goes
        // inside the opening double quote.
        QTest::newRow("quoted cell") << QByteArray("=HYPERLINK(\"http://x\",\"y\")")
                                     << QByteArray("\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"");
        QTest::newRow("sign inside the text") << QByteArray("a=b-c") << QByteArray("a=b-c");
    }
    void csvFormulaCells()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, written);
        // Starts from the undated message; the text goes into the subject, the second field, and
        // the library name, the last field, so both ends of the row are checked.
        EmailMessage m = fixture()[1];
        m.id = "f";
        m.subject = text.toStdString();
        m.sourceLibraryName = text.toStdString();
        const auto out = ExportUtility::exportAsCSV({m});
        QVERIFY(out.ok());
        const QByteArray row = qbytes(*out).split('\n').value(1);
        QVERIFY2(row.startsWith("f," + written + ","), row.constData());
        QVERIFY2(row.endsWith("," + written), row.constData());
    }

    // The CSV date is the locale's numeric date with all four digits of the year, and its time
    // with seconds.
    void csvDate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en_US") << "en_US"
                               << "\"4/3/2025, 9:05:07\u202FAM\"";
        QTest::newRow("es_ES") << "es_ES"
                               << "\"3/4/2025, 9:05:07\"";
        QTest::newRow("de_DE") << "de_DE"
                               << "\"3.4.2025, 09:05:07\"";
        // The Japanese form has no comma, so the field is written without double quotes.
        QTest::newRow("ja_JP") << "ja_JP"
                               << "2025/4/3 9:05:07";
    }
    void csvDate()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        date::setDefaultLocale(locale.toStdString());
        auto messages = fixture();
        messages.resize(1);
        const auto out = ExportUtility::exportAsCSV(messages);
        // The default locale is put back before any check, so a failing row does not change the
        // locale for later tests.
        date::setDefaultLocale("en_US");
        QVERIFY(out.ok());
        const QString line = QString::fromStdString(*out).split('\n').at(1);
        QVERIFY2(line.contains(QLatin1Char(',') + expected + QLatin1Char(',')), qPrintable(line));
    }

    // The page's head carries a content security policy that lets no script run, whatever the
    // messages' own markup holds; that markup is still copied as it is.
    void htmlPolicyAllowsNoScript()
    {
        auto messages = fixture();
        const std::string hostile = "<script>document.title='x'</script><img src=x onerror=\"alert(1)\">"
                                    "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src *\">";
        // Markup with a script, an event handler and a policy meta of its own goes into message 3
        // (index 2).
        messages[2].htmlBody = SharedString(hostile);
        const auto out = ExportUtility::exportAsHTML(messages);
        QVERIFY(out.ok());
        const std::string policy
            = "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'; object-src 'none'\">";
        const std::size_t at = out->find(policy);
        QVERIFY(at != std::string::npos);
        // In the head, before anything taken from a message (a policy set later only adds limits).
        QVERIFY(at < out->find("</head>") && out->find("</head>") < out->find("<body>"));
        // The policy is written exactly once, not once per message.
        QCOMPARE(out->find(policy, at + 1), std::string::npos);
        // The message markup is copied unchanged, and only after the body opens.
        QVERIFY(out->find(hostile) > out->find("<body>"));
    }

    // Every body line that begins with "From " gets a ">", after whichever line break; nothing
    // else in the body changes.
    void mboxBodyEscaping_data()
    {
        QTest::addColumn<bool>("hasPlain");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("snippet");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("line after LF") << true << QByteArray("Hello\n\nFrom here on\nBye") << QByteArray()
                                       << QByteArray("Hello\n\n>From here on\nBye");
        QTest::newRow("first line") << true << QByteArray("From the top") << QByteArray()
                                    << QByteArray(">From the top");
        QTest::newRow("leading space, lower case, no space, quoted: unchanged")
            << true << QByteArray(" From x\nfrom y\nFrom:z\nFromage\n>From w") << QByteArray()
            << QByteArray(" From x\nfrom y\nFrom:z\nFromage\n>From w");
        QTest::newRow("after CR") << true << QByteArray("a\rFrom b") << QByteArray() << QByteArray("a\r>From b");
        QTest::newRow("after CR LF") << true << QByteArray("a\r\nFrom b\r\n") << QByteArray()
                                     << QByteArray("a\r\n>From b\r\n");
        QTest::newRow("after NEL") << true
                                   << QByteArray("a\xC2\x85"
                                                 "From b")
                                   << QByteArray() << QByteArray("a\xC2\x85>From b");
        QTest::newRow("after line separator") << true
                                              << QByteArray("a\xE2\x80\xA8"
                                                            "From b")
                                              << QByteArray() << QByteArray("a\xE2\x80\xA8>From b");
        QTest::newRow("after paragraph separator") << true
                                                   << QByteArray("a\xE2\x80\xA9"
                                                                 "From b")
                                                   << QByteArray() << QByteArray("a\xE2\x80\xA9>From b");
        // Only the named line breaks start a line; other characters that share their first bytes
        // leave a following "From " alone.
        QTest::newRow("other characters of the same lead bytes") << true
                                                                 << QByteArray("\xC2\xA9 From a\xE2\x80\x94"
                                                                               "From b")
                                                                 << QByteArray()
                                                                 << QByteArray("\xC2\xA9 From a\xE2\x80\x94"
                                                                               "From b");
        QTest::newRow("consecutive lines") << true << QByteArray("From a\nFrom b\n\nFrom c") << QByteArray()
                                           << QByteArray(">From a\n>From b\n\n>From c");
        // Without a plain body the snippet is written instead and escaped the same way.
        QTest::newRow("snippet stands in")
            << false << QByteArray() << QByteArray("From x\nFrom y") << QByteArray(">From x\n>From y");
        // An empty plain body is still a body: the snippet is not used and the body stays empty.
        QTest::newRow("empty plain body wins over snippet")
            << true << QByteArray() << QByteArray("From x") << QByteArray();
    }
    void mboxBodyEscaping()
    {
        QFETCH(bool, hasPlain);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, snippet);
        QFETCH(QByteArray, expected);
        EmailMessage m;
        m.id = "a@b";
        m.subject = "s";
        m.from = addr("a@b");
        m.date = at("2025-04-03T07:05:07Z");
        m.snippet = snippet.toStdString();
        if (hasPlain)
            m.plainBody = SharedString(plain.toStdString());
        // m has a date, so no now argument is needed.
        const auto out = ExportUtility::exportAsMBOX({m});
        QVERIFY(out.ok());
        QCOMPARE(mboxBody(qbytes(*out)), expected);
    }

    // A line break inside a header value becomes one space, so no value starts another header or
    // message; the dates use English names in the local time zone.
    // Display names in MBOX headers follow the header grammar: specials in double quotes, text
    // beyond ASCII as encoded words.
    void mboxDisplayNames_data()
    {
        QTest::addColumn<QByteArray>("name"); // empty for none
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("written");
        // A name with no specials is written bare.
        QTest::newRow("plain name") << QByteArray("Bob Smith") << QByteArray("bob@x") << QByteArray("Bob Smith <bob@x>");
        QTest::newRow("comma") << QByteArray("Eve, the Attacker") << QByteArray("eve@example.com")
                               << QByteArray("\"Eve, the Attacker\" <eve@example.com>");
        // Inside double quotes a double quote and a backslash are each escaped with a backslash.
        QTest::newRow("quotes and a backslash")
            << QByteArray("Roe \"Rick\" \\o/") << QByteArray("r@x") << QByteArray("\"Roe \\\"Rick\\\" \\\\o/\" <r@x>");
        QTest::newRow("semicolon and bracket") << QByteArray("a; <b") << QByteArray("a@x") << QByteArray("\"a; <b\" <a@x>");
        QTest::newRow("beyond ASCII") << QByteArray("Zoë") << QByteArray("z@x") << QByteArray("=?UTF-8?B?Wm/Dqw==?= <z@x>");
        // An address with no name is put in angle brackets, which keeps its comma from splitting
        // the list.
        QTest::newRow("address alone with a comma") << QByteArray() << QByteArray("odd,addr@x")
                                                    << QByteArray("<odd,addr@x>");
    }
    void mboxDisplayNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, written);
        EmailMessage m = fixture()[1];
        m.from = addr(address.toStdString(),
            name.isEmpty() ? std::nullopt : std::optional<std::string>(name.toStdString()));
        // To copies From, so the same text must appear in both headers.
        m.to = {m.from};
        const auto out = ExportUtility::exportAsMBOX({m});
        QVERIFY(out.ok());
        const QByteArray text = qbytes(*out);
        QVERIFY2(text.contains("\nFrom: " + written + "\nTo: " + written + "\n"), text.constData());
    }

    void mboxHeaders()
    {
        EmailMessage m;
        m.id = "id\n@x";
        // CR LF, LF, CR and the three Unicode breaks each become one space, so "a\r\nb" gives "a
        // b", not two spaces.
        m.subject = "a\r\nb\nc\rd\xC2\x85"
                    "e\xE2\x80\xA8"
                    "f\xE2\x80\xA9"
                    "g";
        m.from = addr("evil\nFrom x@y", "Line\rName");
        m.to = {addr("to@x", "T\no"), addr("u@x")};
        m.cc = {addr("cc@x\r\nBcc: z@z")};
        m.date = at("2025-04-03T07:05:07Z");
        m.labels = {"One\nTwo", "Three"};
        m.plainBody = SharedString("body");
        const auto out = ExportUtility::exportAsMBOX({m});
        QVERIFY(out.ok());
        QCOMPARE(QByteArray::fromStdString(*out),
            QByteArray("From evil From x@y Thu Apr 03 09:05:07 2025\n"
                       "From: Line Name <evil From x@y>\n"
                       "To: T o <to@x>, u@x\n"
                       "Cc: cc@x Bcc: z@z\n"
                       "Subject: a b c d e f g\n"
                       "Date: Thu, 3 Apr 2025 09:05:07 +0200\n"
                       "Message-ID: <id @x>\n"
                       "X-Gmail-Labels: One Two,Three\n"
                       "\n"
                       "body\n\n"));
        // mboxFromLineDate pads the day to two digits and uses the local time zone.
        QCOMPARE(ExportUtility::mboxFromLineDate(*m.date), std::string("Thu Apr 03 09:05:07 2025"));
    }

    // Our own reader reads an MBOX export back: ids, subjects, senders, recipients (names with
    // specials and names beyond ASCII included), dates, labels and plain bodies survive, except
    // that body lines which began with "From " keep their ">" and labels lose their double quotes.
    void mboxRoundTrip()
    {
        std::vector<EmailMessage> messages;
        auto make = [&](std::string id, std::string subject, std::optional<std::string> plain, std::string snippet) {
            EmailMessage m;
            m.id = std::move(id);
            m.subject = std::move(subject);
            m.from = addr("ana@example.com", "Ana García");
            m.to = {addr("bob@example.org", "Smith, Bob"), addr("carol@example.org")};
            m.date = at("2025-04-03T07:05:07Z");
            if (plain)
                m.plainBody = SharedString(*plain);
            m.snippet = std::move(snippet);
            messages.push_back(m);
            return &messages.back();
        };
        // Plain body with a "From " line, a cc, and labels with a slash and a comma.
        make("plain@x", "Plan de año", "Hello\n\nFrom here on\nBye", "Hello From here on Bye");
        messages.back().cc = {addr("dave@example.net", "Dave")};
        messages.back().labels = {"Inbox", "Work/Projects", "Trips, 2024"};
        make("snippet@x", "Only a snippet", std::nullopt, "From the archive: nothing else");
        // Undated, so the export writes kNow and the reader must give that date back.
        messages.back().date.reset();
        // The line separator and the CR LF in the body both read back as LF, and the subject's
        // line break as a space.
        make("breaks@x", "Two\nlines",
            "one\xE2\x80\xA8"
            "From two\r\nthree",
            "one From two three");
        messages.back().date = at("1999-12-31T23:59:59Z");
        messages.back().labels = {"Personal", "5\" disk", "Later"};
        messages.back().cc = {addr("roe@example.net", "Roe, \"Rick\" Jr")};
        make("names@x", "Names with specials", "Names", "Names");
        messages.back().from = addr("eve@example.com", "Eve, the Attacker");
        // Names with specials and beyond ASCII, a long mixed name, an address with a comma and one
        // without an at sign.
        messages.back().to = {addr("zoe@example.org", "Zoë Ünal"), addr("hans@example.org", "Müller; \"Hansi\" <3"),
            addr("karen@example.org", "<Karen"), addr("pat@example.org", "O'Brien; Pat \\ Co."),
            addr("long@example.org", std::string(40, 'x') + "\u00E9\u00E9\u00E9\u00E9 " + std::string(30, 'y')),
            addr("odd,addr@example.org"), addr("user at example.com")};
        messages.back().cc = {addr("doc@example.net", "\"Doc\" Brown"), addr("ann@example.net", "Ann (home)")};

        const auto out = ExportUtility::exportAsMBOX(messages, kNow);
        QVERIFY(out.ok());
        QTemporaryDir dir;
        const QString path = dir.filePath("export.mbox");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(qbytes(*out));
        file.close();

        // The library id and name given here are stamped on every message read.
        const auto read = MBOXImporter::parseFiles({path.toStdString()}, "LIB", "Library");
        QCOMPARE(read.size(), messages.size());
        std::map<std::string, EmailMessage> byID;
        for (const auto &m : read)
            byID[m.id] = m;

        const std::map<std::string, std::pair<std::string, std::string>> expectedSubjectAndBody = {
            {"plain@x", {"Plan de año", "Hello\n\n>From here on\nBye"}},
            {"snippet@x", {"Only a snippet", ">From the archive: nothing else"}},
            {"breaks@x", {"Two lines", "one\n>From two\nthree"}},
            {"names@x", {"Names with specials", "Names"}},
        };
        for (const auto &original : messages) {
            QVERIFY2(byID.count(original.id), original.id.c_str());
            const EmailMessage &back = byID[original.id];
            const auto &[subject, body] = expectedSubjectAndBody.at(original.id);
            QCOMPARE(back.subject, subject);
            QCOMPARE(back.from, original.from);
            QCOMPARE(back.to, original.to);
            QCOMPARE(back.cc, original.cc);
            // The reader drops the double quotes of labels.
            auto withoutQuotes = [](std::string s) {
                std::erase(s, '"');
                return s;
            };
            std::vector<std::string> labels;
            for (const std::string &l : original.labels)
                labels.push_back(withoutQuotes(l));
            // Undated messages come back dated kNow; dated ones keep their instant.
            QCOMPARE(back.date, original.date.value_or(kNow));
            QCOMPARE(back.labels, labels);
            QVERIFY(back.plainBody);
            QCOMPARE(back.plainBody->str(), body);
        }
    }
};

QTEST_APPLESS_MAIN(TstExportUtility)
#include "tst_exportutility.moc"
