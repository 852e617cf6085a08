/*
 * Tests text utilities on UTF-8 std::string: Unicode white-space trimming and collapsing,
 * accent-stripping lower-casing, case-insensitive containment, locale-aware comparison, NFC
 * normalisation, grapheme counting and prefixes, line splitting, lossy UTF-8 decoding and Latin-1
 * conversion. The helpers b and s copy with an explicit length, so bytes pass unchanged between Qt
 * and std strings. localizedCompare sets the process-wide default locale through
 * date::setDefaultLocale, and the comparison reads that default.
 */
#include "foundation/Date.h"
#include "foundation/Text.h"

#include <QTest>

using namespace tavrin;

namespace {
// An explicit length keeps any NUL or invalid bytes that a C-string conversion would cut off or
// alter.
QByteArray b(std::string_view s) { return QByteArray(s.data(), qsizetype(s.size())); }
std::string s(const QByteArray &a) { return std::string(a.constData(), std::size_t(a.size())); }
}

class TstText : public QObject {
    Q_OBJECT
private slots:
    void trimming_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("trimmed");
        QTest::addColumn<QByteArray>("collapsed");
        QTest::newRow("ascii") << QByteArray("  a \t b\r\n") << QByteArray("a \t b") << QByteArray("a b");
        // NBSP and NEL count as white space: they are removed at the ends, and inside the text
        // they collapse to one ASCII space.
        QTest::newRow("nbsp and nel are white space")
            << QByteArray("\xC2\xA0x\xC2\x85y\xC2\xA0") << QByteArray("x\xC2\x85y") << QByteArray("x y");
        QTest::newRow("line separator") << QByteArray("\xE2\x80\xA8z\xE2\x80\xA9") << QByteArray("z") << QByteArray("z");
        // Zero-width space and BOM are not white space, so all three results leave the text
        // unchanged.
        QTest::newRow("zwsp and bom are not") << QByteArray("\xE2\x80\x8Bq\xEF\xBB\xBF")
                                               << QByteArray("\xE2\x80\x8Bq\xEF\xBB\xBF")
                                               << QByteArray("\xE2\x80\x8Bq\xEF\xBB\xBF");
        QTest::newRow("only white space") << QByteArray(" \xE3\x80\x80 ") << QByteArray() << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray();
    }
    void trimming()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, trimmed);
        QFETCH(QByteArray, collapsed);
        QCOMPARE(b(text::trimmed(s(input))), trimmed);
        QCOMPARE(b(text::collapseWhiteSpace(s(input))), collapsed);
        // isBlank must agree with trimming, giving true exactly when nothing is left after
        // trimming.
        QCOMPARE(text::isBlank(s(input)), trimmed.isEmpty());
    }

    void foldAndLower_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Accents are removed and letters lower-cased, so Ñ becomes n and Ú becomes u.
        QTest::newRow("spanish") << QStringLiteral("ÑANDÚ") << QStringLiteral("nandu");
        QTest::newRow("decomposed input") << QStringLiteral("E\u0301te\u0301") << QStringLiteral("ete");
        // Marks that form part of letters in other scripts, such as kana voicing, Hangul and
        // Devanagari vowel signs, must survive unchanged.
        QTest::newRow("kana voicing survives") << QStringLiteral("ゴミ箱") << QStringLiteral("ゴミ箱");
        QTest::newRow("hangul survives") << QStringLiteral("받은편지함") << QStringLiteral("받은편지함");
        QTest::newRow("devanagari vowel sign survives") << QStringLiteral("हिन्दी") << QStringLiteral("हिन्दी");
        // ß stays ß here because this function only lower-cases, whereas containment at 732 folds
        // it to match "SS".
        QTest::newRow("german sharp s lower-cases unchanged") << QStringLiteral("STRAßE") << QStringLiteral("straße");
        QTest::newRow("greek final sigma") << QStringLiteral("ΟΔΟΣ") << QStringLiteral("οδος");
        QTest::newRow("turkish dotted I in root locale") << QStringLiteral("İ") << QStringLiteral("i");
    }
    void foldAndLower()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(text::foldAndLower(input.toStdString())), expected);
    }

    void containment_data()
    {
        QTest::addColumn<QString>("haystack");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("contained");
        QTest::newRow("case") << QStringLiteral("Factura Mensual") << QStringLiteral("FACTURA") << true;
        // Containment uses full case folding, so ß matches SS, but it stays accent-sensitive as
        // the next row shows. An empty needle is always contained.
        QTest::newRow("full folding") << QStringLiteral("Straße") << QStringLiteral("STRASSE") << true;
        QTest::newRow("accent-sensitive") << QStringLiteral("canción") << QStringLiteral("cancion") << false;
        QTest::newRow("empty needle") << QStringLiteral("x") << QString() << true;
        QTest::newRow("missing") << QStringLiteral("abc") << QStringLiteral("abd") << false;
    }
    void containment()
    {
        QFETCH(QString, haystack);
        QFETCH(QString, needle);
        QFETCH(bool, contained);
        QCOMPARE(text::containsCaseInsensitive(haystack.toStdString(), needle.toStdString()), contained);
    }

    void localizedCompare_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("letter case ignored")
            << QByteArray("en_US") << QStringLiteral("alpha") << QStringLiteral("Beta") << -1;
        QTest::newRow("letter case ignored in the POSIX locale")
            << QByteArray("en_US_POSIX") << QStringLiteral("alpha") << QStringLiteral("Beta") << -1;
        // When the case-insensitive order ties, the bytes break the tie, so "a" sorts after "A".
        QTest::newRow("ties broken by bytes") << QByteArray("en_US") << QStringLiteral("a") << QStringLiteral("A") << 1;
        QTest::newRow("accents count") << QByteArray("en_US") << QStringLiteral("e") << QStringLiteral("é") << -1;
        QTest::newRow("equal") << QByteArray("de_DE") << QStringLiteral("Ä") << QStringLiteral("Ä") << 0;
    }
    void localizedCompare()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        // The locale is set globally and is not reset afterwards, so it stays at the last row's
        // value once the slot ends.
        date::setDefaultLocale(locale.toStdString());
        QCOMPARE(text::localizedCaseInsensitiveCompare(a.toStdString(), b.toStdString()), order);
        // Swapping the arguments must negate the result, which checks that the ordering is
        // antisymmetric.
        QCOMPARE(text::localizedCaseInsensitiveCompare(b.toStdString(), a.toStdString()), -order);
    }

    void canonicalEquivalence()
    {
        const std::string composed = "caf\xC3\xA9";
        const std::string decomposed = "cafe\xCC\x81";
        QVERIFY(composed != decomposed);
        QCOMPARE(text::nfc(decomposed), composed);
        QVERIFY(text::isNfc(composed));
        QVERIFY(!text::isNfc(decomposed));
        // Once both forms are normalised with nfc, they hash the same, so normalised text can
        // serve as a key.
        QCOMPARE(std::hash<std::string>{}(text::nfc(decomposed)), std::hash<std::string>{}(text::nfc(composed)));
    }

    void graphemes_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstTwo");
        QTest::newRow("ascii") << QStringLiteral("abc") << 3 << QStringLiteral("ab");
        // CR LF counts as one grapheme, and so do e with a combining accent, an emoji with a
        // skin-tone modifier, and each pair of regional indicators forming a flag.
        QTest::newRow("crlf is one") << QStringLiteral("a\r\nb") << 3 << QStringLiteral("a\r\n");
        QTest::newRow("combining accent") << QStringLiteral("e\u0301x") << 2 << QStringLiteral("e\u0301x");
        QTest::newRow("skin tone") << QStringLiteral("👍🏽!") << 2 << QStringLiteral("👍🏽!");
        QTest::newRow("flag") << QStringLiteral("🇪🇸🇫🇷") << 2 << QStringLiteral("🇪🇸🇫🇷");
        QTest::newRow("empty") << QString() << 0 << QString();
    }
    void graphemes()
    {
        QFETCH(QString, input);
        QFETCH(int, count);
        QFETCH(QString, firstTwo);
        const std::string in = input.toStdString();
        QCOMPARE(int(text::graphemeCount(in)), count);
        QCOMPARE(QString::fromStdString(std::string(text::graphemePrefix(in, 2))), firstTwo);
        // Asking for more graphemes than the text holds returns the whole input.
        QCOMPARE(text::graphemePrefix(in, 1000).size(), in.size());
    }

    void lines_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("lf") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("cr lf and cr") << QByteArray("a\r\nb\rc") << QStringList{"a", "b", "c"};
        QTest::newRow("nel ls ps") << QByteArray("a\xC2\x85" "b\xE2\x80\xA8" "c\xE2\x80\xA9" "d")
                                   << QStringList{"a", "b", "c", "d"};
        // A trailing break does not produce a final empty line, but blank lines between breaks are
        // kept.
        QTest::newRow("blank lines kept") << QByteArray("a\n\nb") << QStringList{"a", "", "b"};
        // "\r\r\n" is a CR followed by a CR LF, which leaves one empty line between a and b.
        QTest::newRow("cr cr lf") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    }
    void lines()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, lines);
        QStringList got;
        const std::string in = s(input);
        for (auto l : text::splitLines(in))
            got << QString::fromUtf8(l.data(), qsizetype(l.size()));
        QCOMPARE(got, lines);
    }

    void utf8Lossy_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("valid") << QByteArray("h\xC3\xA9") << QByteArray("h\xC3\xA9");
        QTest::newRow("lone continuation") << QByteArray("a\x80" "b") << QByteArray("a\xEF\xBF\xBD" "b");
        // The truncated E2 82 before x becomes a single replacement, while each byte of the
        // overlong and surrogate sequences becomes its own replacement, giving two and three.
        QTest::newRow("truncated sequence is one replacement")
            << QByteArray("\xE2\x82" "x") << QByteArray("\xEF\xBF\xBD" "x");
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80")
                                   << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
        QTest::newRow("latin-1 byte at end") << QByteArray("caf\xE9") << QByteArray("caf\xEF\xBF\xBD");
    }
    void utf8Lossy()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        const std::string out = text::decodeUtf8Lossy(s(input));
        QCOMPARE(b(out), expected);
        QVERIFY(text::isValidUtf8(out));
        // The input counts as valid exactly when lossy decoding left it unchanged.
        QCOMPARE(text::isValidUtf8(s(input)), input == expected);
    }

    void latin1()
    {
        // Each byte maps to the code point of the same value, so E9 becomes é and FF becomes ÿ,
        // each as two UTF-8 bytes.
        QCOMPARE(b(text::latin1ToUtf8("caf\xE9\xFF")), QByteArray("caf\xC3\xA9\xC3\xBF"));
    }
};

QTEST_APPLESS_MAIN(TstText)
#include "tst_text.moc"
