/*
 * Tests several small foundation codecs: base64 decoding and encoding, UUID creation and
 * validation, ISO 8601 parsing with canonical UTC output, localised and pattern date formatting,
 * l10n format substitution and its lookup hook, and log message rendering with privacy rules. The
 * data-driven slots each pair with a _data table. logPrivacy installs a capture sink and puts the
 * previous one back, and lookupHook clears its hook at the end, so each slot leaves global state
 * as it found it.
 */
#include "foundation/Base64.h"
#include "foundation/Date.h"
#include "foundation/Localization.h"
#include "foundation/Log.h"
#include "foundation/Uuid.h"

#include <QSet>
#include <QTest>

using namespace tavrin;

class TstCodecs : public QObject {
    Q_OBJECT
private slots:
    void base64Decode_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("padded") << QByteArray("aGVsbG8=") << true << QByteArray("hello");
        QTest::newRow("missing pad") << QByteArray("aGVsbG8") << true << QByteArray("hello");
        // CR, LF, space and tab between groups are skipped, and the last group "bG8h" decodes to
        // "lo!".
        QTest::newRow("lines and spaces") << QByteArray("aGVs\r\n bG8h\t") << true << QByteArray("hello!");
        // The stray '*' is ignored, so the remaining characters decode as if it were absent.
        QTest::newRow("stray characters skipped") << QByteArray("aGV*sbG8h") << true << QByteArray("hello!");
        // A pad in the middle does not end the input, and decoding continues with the next padded
        // group.
        QTest::newRow("concatenated padded chunks") << QByteArray("aGk=aGk=") << true << QByteArray("hihi");
        // "aGVs" is a full group, but the lone trailing "b" carries only 6 bits, fewer than one
        // byte, so decoding fails.
        QTest::newRow("dangling character") << QByteArray("aGVsb") << false << QByteArray();
        QTest::newRow("empty") << QByteArray() << true << QByteArray();
    }
    void base64Decode()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, ok);
        QFETCH(QByteArray, expected);
        const auto out = base64::decode(input.toStdString());
        QCOMPARE(out.has_value(), ok);
        if (ok)
            QCOMPARE(QByteArray::fromStdString(*out), expected);
    }

    // Cutting 0 to 7 bytes off the 256-byte run gives lengths 256 down to 249, which covers every
    // remainder modulo 3. Each length must encode exactly as Qt's toBase64 does, padding included,
    // and decode back to the original bytes.
    void base64RoundTrip()
    {
        std::string all;
        for (int i = 0; i < 256; ++i)
            all.push_back(char(i));
        for (std::size_t n = 0; n < 8; ++n) {
            const std::string bytes = all.substr(0, all.size() - n);
            const std::string encoded = base64::encode(bytes);
            QCOMPARE(QByteArray::fromStdString(encoded), QByteArray::fromStdString(bytes).toBase64());
            QCOMPARE(base64::decode(encoded).value(), bytes);
        }
    }

    void uuid()
    {
        QSet<QString> seen;
        for (int i = 0; i < 100; ++i) {
            const std::string u = uuid::create();
            QVERIFY(uuid::isValid(u));
            // Position 14 is the version digit and must be '4'. Position 19 is the variant digit
            // and must be 8, 9, A or B. Output must be upper-case, and 100 calls must give 100
            // distinct values.
            QCOMPARE(u[14], '4');
            QVERIFY(QByteArray("89AB").contains(u[19]));
            QCOMPARE(QString::fromStdString(u), QString::fromStdString(u).toUpper());
            seen.insert(QString::fromStdString(u));
        }
        QCOMPARE(seen.size(), 100);
        QVERIFY(!uuid::isValid("not-a-uuid"));
        // isValid also accepts lower-case hex and other versions, even though create() only
        // produces upper-case version 4.
        QVERIFY(uuid::isValid("6ba7b810-9dad-11d1-80b4-00c04fd430c8"));
    }

    void iso8601_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("canonical");
        QTest::newRow("utc") << "2025-04-03T07:05:07Z" << true << "2025-04-03T07:05:07Z";
        QTest::newRow("fraction dropped") << "2025-04-03T07:05:07.987Z" << true << "2025-04-03T07:05:07Z";
        // The offset is subtracted to reach UTC: 09:05 at +02:00 gives 07:05Z, and 02:05 at -0500
        // also gives 07:05Z.
        QTest::newRow("offset") << "2025-04-03T09:05:07+02:00" << true << "2025-04-03T07:05:07Z";
        QTest::newRow("offset without colon") << "2025-04-03T02:05:07-0500" << true << "2025-04-03T07:05:07Z";
        // 00:30 at +01:00 is 23:30 UTC on the previous day, so both the date and the year roll
        // back.
        QTest::newRow("day wraps") << "2025-01-01T00:30:00+01:00" << true << "2024-12-31T23:30:00Z";
        // A time with no zone is rejected rather than read as local time or UTC.
        QTest::newRow("no zone") << "2025-04-03T07:05:07" << false << "";
        QTest::newRow("bad date") << "2025-02-30T07:05:07Z" << false << "";
        QTest::newRow("trailing text") << "2025-04-03T07:05:07Zx" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }
    void iso8601()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, canonical);
        const auto d = date::fromIso8601(text.toStdString());
        QCOMPARE(d.has_value(), ok);
        if (ok)
            QCOMPARE(QString::fromStdString(date::toIso8601(*d)), canonical);
    }

    void localisedFormat()
    {
        const Date d = *date::fromIso8601("2025-04-03T07:05:07Z");
        // Only substrings are checked, so the exact text and separators between the date and time
        // parts are not fixed by this test.
        const std::string s = date::format(d, date::Style::Medium, date::Style::Short, "en_US", "UTC");
        QVERIFY2(s.find("Apr 3, 2025") != std::string::npos, s.c_str());
        QVERIFY2(s.find("7:05") != std::string::npos, s.c_str());
        // Madrid is two hours ahead of UTC in April, so 07:05Z must appear as 9:05.
        const std::string es = date::format(d, date::Style::Medium, date::Style::Short, "es_ES", "Europe/Madrid");
        QVERIFY2(es.find("9:05") != std::string::npos, es.c_str());
        // formatPattern takes an explicit pattern and time zone, and "Z" renders the UTC offset as
        // +0000.
        QCOMPARE(date::formatPattern(d, "EEE, dd MMM yyyy HH:mm:ss Z", "UTC"),
            std::string("Thu, 03 Apr 2025 07:05:07 +0000"));
    }

    void substitution_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        // %d and %@ consume arguments in order, %2$@ picks the second argument by its 1-based
        // position, %% yields a literal percent, %ld accepts the length modifier, and a lone
        // trailing % is kept as written.
        QTest::newRow("in order") << "%d of %@"
                                  << "1 of two";
        QTest::newRow("positional") << "%2$@ then %1$@"
                                    << "two then 1";
        QTest::newRow("percent") << "100%% %s"
                                 << "100% 1";
        QTest::newRow("long") << "%ld messages"
                              << "1 messages";
        QTest::newRow("lone percent at end") << "50%"
                                             << "50%";
        QTest::newRow("argument text with percent is not re-read") << "%@"
                                                                   << "1";
    }
    void substitution()
    {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(l10n::substitute(format.toStdString(), {"1", "two"})), expected);
        // The first argument "%@" is inserted verbatim and not scanned again, so the next %@ still
        // receives "x". This check runs once per row and does not depend on the row data.
        QCOMPARE(l10n::substitute("%@ %@", {"%@", "x"}), std::string("%@ x"));
    }

    void lookupHook()
    {
        QCOMPARE(l10n::text("language_system", "Sistema"), std::string("Sistema"));
        // The hook receives the key and its default text. Returning def for other keys keeps their
        // defaults, as the "other" lookup shows.
        l10n::setLookupHook([](std::string_view key, std::string_view def) {
            return key == "language_system" ? std::string("System") : std::string(def);
        });
        QCOMPARE(l10n::text("language_system", "Sistema"), std::string("System"));
        QCOMPARE(l10n::text("other", "Otro"), std::string("Otro"));
        // An empty function removes the hook, so text() returns defaults again; without this,
        // later slots would still see "System".
        l10n::setLookupHook({});
        QCOMPARE(l10n::text("language_system", "Sistema"), std::string("Sistema"));
    }

    void logPrivacy_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        // Text arguments for %@ are rendered as <private> unless the placeholder says {public},
        // while numbers for %d are shown.
        QTest::newRow("text private, number shown") << "Importados %d mensajes de %@"
                                                    << "Importados 5 mensajes de <private>";
        QTest::newRow("public placeholder") << "%d de %{public}@"
                                            << "5 de secret.mbox";
        QTest::newRow("double precision") << "%.1f s"
                                          << "5.0 s";
    }
    void logPrivacy()
    {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        auto capture = std::make_shared<log::CaptureSink>();
        // setSink returns the sink it replaces. That sink is restored before any comparison, so a
        // failing QCOMPARE cannot leave the capture sink installed.
        auto previous = log::setSink(capture);
        log::Logger logger("com.orrely", "Test");
        // The "%.1f" row needs a double argument, and the other rows take an integer followed by a
        // string.
        if (format.contains(QLatin1String(".1f")))
            logger.info(format.toStdString(), {5.0});
        else
            logger.info(format.toStdString(), {5, std::string("secret.mbox")});
        log::setSink(previous);
        QCOMPARE(capture->records().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(capture->records()[0].message), expected);
        // The record's category is the second argument given to the Logger constructor.
        QCOMPARE(capture->records()[0].category, std::string("Test"));
    }

    void logPublicArgument()
    {
        // Arg::publicText marks an argument for display even when the placeholder is a plain %@.
        QCOMPARE(log::render("Fallo en %@", {log::Arg::publicText("m1")}), std::string("Fallo en m1"));
    }
};

QTEST_APPLESS_MAIN(TstCodecs)
#include "tst_codecs.moc"
