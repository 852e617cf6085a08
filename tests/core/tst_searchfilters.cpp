/*
 * Unit tests for SearchFilters that check the Spanish raw values of the attachment and size enums,
 * the defaults built from a given moment, which settings turn isActive on, how matches applies
 * each criterion, equality, and the summary text. Two helpers feed the data-driven slots: fixture
 * builds a message by name as one variation of a "plain" base, and filtersFrom turns a compact
 * "key=value;..." string into filters with the date window fixed to kStart through kEnd. QtTest
 * runs each test slot once per row of the table filled by its matching _data slot, and QFETCH
 * reads that row's columns.
 */
#include "core/SearchFilters.h"

#include <QtTest>

using namespace tavrin;

namespace {

// Dereferences the parsed result directly, so it is given only well-formed literal timestamps.
Date at(const char *iso)
{
    return *date::fromIso8601(iso);
}

// The fixed one-day window set by filtersFrom; the base message date (18:00 on 10 January) lies
// inside it, and the atstart, atend and afterend fixtures sit on and just past its bounds.
const Date kStart = at("2024-01-10T12:00:00Z");
const Date kEnd = at("2024-01-11T12:00:00Z");

// The content is bytes copies of 'x', so the attachment's data size equals bytes; every attachment
// shares the ID "ID".
EmailAttachment attachment(std::string name, std::string type, std::size_t bytes, bool isInline = false)
{
    return EmailAttachment {
        "ID", std::move(name), std::move(type), SharedString(std::string(bytes, 'x')), {}, isInline};
}

// The fixture messages, by name; each starts from "plain".
EmailMessage fixture(const QString &name)
{
    // The plain base has a subject containing "invoice", a plain body containing "Friday", a named
    // sender, a date inside the window, a conversation ID, no HTML body and no attachments.
    EmailMessage m;
    m.id = name.toStdString();
    m.subject = "Your invoice";
    m.from = EmailAddress {"Ana García", "ana@example.com"};
    m.date = at("2024-01-10T18:00:00Z");
    m.plainBody = SharedString("Please pay by Friday.");
    m.conversationID = "conv-1";
    // Each other name changes the base in one respect, except "html", which also drops the plain
    // body; an unknown name aborts through qFatal, so a typo in a data row fails loudly instead of
    // silently testing "plain".
    if (name == "accented")
        m.subject = "Fáctura";
    else if (name == "html")
        m.plainBody.reset(), m.htmlBody = SharedString("<div>Hello there</div>");
    else if (name == "emptyhtml")
        m.htmlBody = SharedString("");
    else if (name == "noname")
        m.from = EmailAddress {"", "bob@example.org"};
    else if (name == "nodate")
        m.date.reset();
    else if (name == "atstart")
        m.date = kStart;
    else if (name == "atend")
        m.date = kEnd;
    else if (name == "afterend")
        m.date = kEnd + std::chrono::seconds(1);
    else if (name == "two6000")
        m.attachments
            = {attachment("report-a.pdf", "application/pdf", 6000), attachment("b.pdf", "application/pdf", 6000)};
    else if (name == "exact100000")
        m.attachments = {attachment("big.zip", "application/zip", 100000)};
    else if (name == "over100000")
        m.attachments = {attachment("big.zip", "application/zip", 100001)};
    else if (name == "inlineimage")
        m.attachments = {attachment("logo.png", "image/png", 500, true)};
    else if (name == "noconv")
        m.conversationID.clear();
    else if (name != "plain")
        qFatal("unknown fixture");
    return m;
}

// Applies "key=value" settings separated by ";".
SearchFilters filtersFrom(const QString &settings)
{
    // Passing kEnd as the moment fixes the end date, and the start is then overwritten with kStart
    // so the window is one day rather than the default year.
    SearchFilters f(kEnd);
    f.startDate = kStart;
    f.endDate = kEnd;
    // SkipEmptyParts makes an empty string yield no settings, leaving the defaults; section('=',
    // 1) keeps everything after the first '=', and a bare flag such as "date" gets an empty value.
    for (const QString &setting : settings.split(';', Qt::SkipEmptyParts)) {
        const QString key = setting.section('=', 0, 0);
        const std::string value = setting.section('=', 1).toStdString();
        // Flag keys need no value, "attach" and "size" take the exact Spanish raw values checked
        // in rawValues, and an unknown key aborts.
        if (key == "subject")
            f.subjectQuery = value;
        else if (key == "body")
            f.bodyQuery = value;
        else if (key == "from")
            f.fromQuery = value;
        else if (key == "date")
            f.useDateFilter = true;
        else if (key == "attach")
            f.attachmentFilter = *AttachmentFilter::fromRawValue(value);
        else if (key == "type")
            f.attachmentType = value;
        else if (key == "conv")
            f.onlyInConversations = true;
        else if (key == "html")
            f.onlyHTML = true;
        else if (key == "size")
            f.sizeFilter = *SizeFilter::fromRawValue(value);
        else
            qFatal("unknown setting");
    }
    return f;
}

} // namespace

// Each _data slot declares columns and rows, and the slot of the same name without the suffix is
// then run once per row.
class TestSearchFilters : public QObject {
    Q_OBJECT
private slots:
    void rawValues();
    void defaults_data();
    void defaults();
    void isActive_data();
    void isActive();
    void matches_data();
    void matches();
    void equality();
    void summary_data();
    void summary();
};

// Lists every raw value in allCases order and checks that fromRawValue matches exactly: a missing
// accent or a different letter case gives an empty result.
void TestSearchFilters::rawValues()
{
    QStringList attachment, size;
    // The QString is built from data and size, so its length comes from the raw value's own size.
    for (auto f : AttachmentFilter::allCases())
        attachment << QString::fromUtf8(f.rawValue().data(), qsizetype(f.rawValue().size()));
    for (auto f : SizeFilter::allCases())
        size << QString::fromUtf8(f.rawValue().data(), qsizetype(f.rawValue().size()));
    QCOMPARE(attachment.join(','), "Cualquiera,Con adjuntos,Sin adjuntos");
    QCOMPARE(size.join(','), "Cualquiera,Pequeño,Mediano,Grande");
    QCOMPARE(SizeFilter::fromRawValue("Pequeño"), SizeFilter(SizeFilter::small));
    QVERIFY(!SizeFilter::fromRawValue("Pequeno"));
    QVERIFY(!AttachmentFilter::fromRawValue("con adjuntos"));
}

void TestSearchFilters::defaults_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("start");
    // The default start is one calendar year before the given moment, at the same time of day.
    QTest::newRow("a year back") << "2025-06-18T09:12:30Z"
                                 << "2024-06-18T09:12:30Z";
    // 2023 has no 29 February, so the date falls back to 28 February; subtracting 365 days would
    // instead land on 1 March 2023.
    QTest::newRow("29 February becomes 28 February") << "2024-02-29T23:59:59Z"
                                                     << "2023-02-28T23:59:59Z";
    QTest::newRow("into a leap year") << "2025-03-01T00:00:00Z"
                                      << "2024-03-01T00:00:00Z";
}

void TestSearchFilters::defaults()
{
    QFETCH(QString, now);
    QFETCH(QString, start);
    const SearchFilters f(at(now.toUtf8().constData()));
    // Compared as ISO strings, so the formatter must reproduce the exact input form, including the
    // trailing Z.
    QCOMPARE(QString::fromStdString(date::toIso8601(f.startDate)), start);
    QCOMPARE(QString::fromStdString(date::toIso8601(f.endDate)), now);
    QVERIFY(!f.isActive());
    QVERIFY(f.subjectQuery.empty() && f.bodyQuery.empty() && f.fromQuery.empty() && f.attachmentType.empty());
    QVERIFY(!f.useDateFilter && !f.onlyInConversations && !f.onlyHTML);
    QCOMPARE(f.attachmentFilter, AttachmentFilter(AttachmentFilter::any));
    QCOMPARE(f.sizeFilter, SizeFilter(SizeFilter::any));

    // The plain constructor reads the clock.
    const Date before = date::now();
    // Bracketed between two clock reads, so the implicit now must fall between them.
    const SearchFilters fresh;
    QVERIFY(fresh.endDate >= before && fresh.endDate <= date::now());
    // Any calendar year spans 365 or 366 days, so "more than 364 days before the end" holds
    // whether or not a leap day is involved.
    QVERIFY(fresh.startDate < fresh.endDate - std::chrono::days(364));
}

void TestSearchFilters::isActive_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("active");
    // filtersFrom always sets a date window, so this row shows the window alone does not activate
    // the filters.
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("subject") << "subject=a" << true;
    QTest::newRow("body") << "body=a" << true;
    QTest::newRow("from") << "from=a" << true;
    QTest::newRow("date") << "date" << true;
    QTest::newRow("with attachments") << "attach=Con adjuntos" << true;
    QTest::newRow("without attachments") << "attach=Sin adjuntos" << true;
    // The attachment type counts as active on its own even though, by itself, it excludes no
    // message.
    QTest::newRow("attachment type alone") << "type=pdf" << true;
    QTest::newRow("conversations") << "conv" << true;
    QTest::newRow("html") << "html" << true;
    QTest::newRow("size") << "size=Grande" << true;
}

void TestSearchFilters::isActive()
{
    QFETCH(QString, settings);
    QFETCH(bool, active);
    QCOMPARE(filtersFrom(settings).isActive(), active);
}

void TestSearchFilters::matches_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("expected");

    QTest::newRow("no criteria") << ""
                                 << "plain" << true;
    // The type is only applied when an attachment filter asks for attachments, so here it rejects
    // nothing.
    QTest::newRow("attachment type alone tests nothing") << "type=pdf"
                                                         << "plain" << true;
    QTest::newRow("subject ignores case") << "subject=INVOICE"
                                          << "plain" << true;
    // Case is folded but accents are not: "factura" misses "Fáctura", while "FÁCTURA" matches it
    // because the folding also covers Á.
    QTest::newRow("subject keeps accents") << "subject=factura"
                                           << "accented" << false;
    QTest::newRow("subject accent and case") << "subject=FÁCTURA"
                                             << "accented" << true;
    QTest::newRow("body in the plain body") << "body=friday"
                                            << "plain" << true;
    // The body search runs over the raw HTML source, so "DIV" finds the tag in "<div>".
    QTest::newRow("body in the html source") << "body=DIV"
                                             << "html" << true;
    QTest::newRow("body not found") << "body=div"
                                    << "plain" << false;
    // A named sender matches "<" but a nameless one does not, so the sender is searched in a form
    // that wraps the address in angle brackets only when a name is present.
    QTest::newRow("from '<' with a name") << "from=<"
                                          << "plain" << true;
    QTest::newRow("from '<' without a name") << "from=<"
                                             << "noname" << false;
    QTest::newRow("from address") << "from=EXAMPLE.COM"
                                  << "plain" << true;
    QTest::newRow("from keeps accents") << "from=garcia"
                                        << "plain" << false;
    // Both ends of the window are inclusive, one second past the end is rejected, and a message
    // with no date always passes.
    QTest::newRow("date at start") << "date"
                                   << "atstart" << true;
    QTest::newRow("date at end") << "date"
                                 << "atend" << true;
    QTest::newRow("date a second after end") << "date"
                                             << "afterend" << false;
    QTest::newRow("date missing passes") << "date"
                                         << "nodate" << true;
    QTest::newRow("date range off") << ""
                                    << "afterend" << true;
    QTest::newRow("with attachments, none") << "attach=Con adjuntos"
                                            << "plain" << false;
    QTest::newRow("with attachments") << "attach=Con adjuntos"
                                      << "two6000" << true;
    // The inline image counts as an attachment, and the type is found in its MIME type
    // "image/png".
    QTest::newRow("type in the mime type") << "attach=Con adjuntos;type=image/"
                                           << "inlineimage" << true;
    // Neither PDF has "image/" in its name or type, so nothing matches.
    QTest::newRow("type not found") << "attach=Con adjuntos;type=IMAGE/"
                                    << "two6000" << false;
    // One attachment is enough: "REPORT" matches the file name "report-a.pdf" regardless of case,
    // while "b.pdf" does not.
    QTest::newRow("type in the file name") << "attach=Con adjuntos;type=REPORT"
                                           << "two6000" << true;
    QTest::newRow("without attachments") << "attach=Sin adjuntos"
                                         << "plain" << true;
    // Having any attachment fails "Sin adjuntos"; the type plays no part.
    QTest::newRow("without attachments, has some") << "attach=Sin adjuntos;type=zip"
                                                   << "two6000" << false;
    QTest::newRow("conversation") << "conv"
                                  << "plain" << true;
    QTest::newRow("no conversation") << "conv"
                                     << "noconv" << false;
    // An HTML body that is present but empty still satisfies the HTML switch, so presence is
    // tested, not content.
    QTest::newRow("html present but empty") << "html"
                                            << "emptyhtml" << true;
    QTest::newRow("no html") << "html"
                             << "plain" << false;
    // Attachment sizes are summed: zero bytes is small, 500 inline bytes is small, and 6000 + 6000
    // = 12000 is medium, not small.
    QTest::newRow("no attachments are small") << "size=Pequeño"
                                              << "plain" << true;
    QTest::newRow("inline parts count") << "size=Pequeño"
                                        << "inlineimage" << true;
    QTest::newRow("12000 is not small") << "size=Pequeño"
                                        << "two6000" << false;
    QTest::newRow("12000 is medium") << "size=Mediano"
                                     << "two6000" << true;
    // 100000 bytes is still medium and only 100001 is large, so the medium bound is inclusive.
    QTest::newRow("100000 is medium") << "size=Mediano"
                                      << "exact100000" << true;
    QTest::newRow("100000 is not large") << "size=Grande"
                                         << "exact100000" << false;
    QTest::newRow("100001 is large") << "size=Grande"
                                     << "over100000" << true;
    // The plain fixture has no HTML body, so the HTML switch alone makes the whole match fail even
    // though every other criterion passes.
    QTest::newRow("all must pass") << "subject=invoice;body=friday;conv;html"
                                   << "plain" << false;
}

void TestSearchFilters::matches()
{
    QFETCH(QString, settings);
    QFETCH(QString, message);
    QFETCH(bool, expected);
    QCOMPARE(filtersFrom(settings).matches(fixture(message)), expected);
}

void TestSearchFilters::equality()
{
    // A copy compares equal, and changing the end date by one second or the size filter makes the
    // copies differ.
    const SearchFilters a(kEnd);
    SearchFilters b = a;
    QVERIFY(a == b);
    b.endDate += std::chrono::seconds(1);
    QVERIFY(!(a == b));
    b = a;
    // The enum constant is assigned directly to the SizeFilter member.
    b.sizeFilter = SizeFilter::large;
    QVERIFY(!(a == b));
}

void TestSearchFilters::summary_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    // With no fragment to show, the summary is "Sin filtros".
    QTest::newRow("nothing set") << ""
                                 << "en_US"
                                 << "Sin filtros";
    QTest::newRow("subject") << "subject=factura"
                             << "en_US"
                             << "asunto contiene 'factura'";
    QTest::newRow("subject, then sender") << "subject=factura;from=Ana"
                                          << "en_US"
                                          << "asunto contiene 'factura', de 'Ana'";
    // Settings are given out of order, yet fragments always appear as subject, body, sender,
    // dates, then attachments, joined by ", ".
    QTest::newRow("every fragment, in its order")
        << "attach=Sin adjuntos;date;from=Ana <a@x>;body=pago;subject=Re: x"
        << "en_US"
        << "asunto contiene 'Re: x', contenido contiene 'pago', de 'Ana <a@x>', entre 1/10/24 y 1/11/24, "
           "sin adjuntos";
    // Text is quoted exactly as typed: spaces are not trimmed and an inner apostrophe is not
    // escaped.
    QTest::newRow("text as typed: spaces and quotes") << "subject=  ;body=it's"
                                                      << "en_US"
                                                      << "asunto contiene '  ', contenido contiene 'it's'";
    // Dates use the default locale's short style, month first for en_US and day first for es_ES.
    QTest::newRow("dates in the locale's short style") << "date"
                                                       << "es_ES"
                                                       << "entre 10/1/24 y 11/1/24";
    QTest::newRow("with attachments; the type never shows") << "attach=Con adjuntos;type=pdf"
                                                            << "en_US"
                                                            << "con adjuntos";
    // These settings make the filters active (see isActive) but add no fragment, so the text stays
    // "Sin filtros".
    QTest::newRow("type, switches and size never show") << "type=pdf;conv;html;size=Grande"
                                                        << "en_US"
                                                        << "Sin filtros";
}

void TestSearchFilters::summary()
{
    QFETCH(QString, settings);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // The summary reads the process-wide default locale and time zone; UTC keeps kStart and kEnd
    // on 10 and 11 January on any machine.
    date::setDefaultLocale(locale.toStdString());
    date::setDefaultTimeZone("UTC");
    QCOMPARE(QString::fromStdString(filtersFrom(settings).summary()), expected);
}

// The test runs without creating an application object, and the .moc include supplies the
// meta-object code for the Q_OBJECT class defined in this file.
QTEST_APPLESS_MAIN(TestSearchFilters)
#include "tst_searchfilters.moc"
