/*
 * Tests charset::decode, which converts bytes labelled with a charset name into UTF-8 text and
 * returns an empty optional when it cannot. Each row of decode_data gives the bytes, the label,
 * whether decoding must succeed and the expected text. The rows cover labels in any letter case,
 * single-byte and multi-byte legacy encodings, bytes that are invalid for the declared charset,
 * and unknown, empty or malformed names. longInputDecodesWhole checks that a large input is
 * converted in full.
 */
#include "foundation/Charset.h"

#include <QTest>

using namespace tavrin;

class TstCharset : public QObject {
    Q_OBJECT
private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("charset");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("expected");
        QTest::newRow("iso-8859-1") << QByteArray("caf\xE9") << QByteArray("iso-8859-1") << true << QStringLiteral("café");
        QTest::newRow("latin1 upper-case name") << QByteArray("\xD1") << QByteArray("ISO-8859-1") << true << QStringLiteral("Ñ");
        QTest::newRow("windows-1252 smart quote") << QByteArray("\x93hi\x94") << QByteArray("windows-1252") << true
                                                  << QStringLiteral("\u201Chi\u201D");
        // 0xE9 is above 127, so us-ascii must reject the whole input rather than substitute the
        // byte.
        QTest::newRow("us-ascii fails above 127") << QByteArray("a\xE9") << QByteArray("us-ascii") << false << QString();
        QTest::newRow("us-ascii") << QByteArray("plain") << QByteArray("us-ascii") << true << QStringLiteral("plain");
        QTest::newRow("koi8-r") << QByteArray("\xF0\xD2\xC9\xD7\xC5\xD4") << QByteArray("koi8-r") << true
                                << QStringLiteral("Привет");
        QTest::newRow("shift_jis") << QByteArray("\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD") << QByteArray("Shift_JIS") << true
                                   << QStringLiteral("こんにちは");
        QTest::newRow("shift_jis windows extension") << QByteArray("\x87\x40") << QByteArray("shift_jis") << true
                                                     << QStringLiteral("①");
        QTest::newRow("iso-2022-jp") << QByteArray("\x1B$B$3$s$K$A$O\x1B(B") << QByteArray("ISO-2022-JP") << true
                                     << QStringLiteral("こんにちは");
        // The first expected character lies outside the narrower set, so the gb2312 label must
        // also decode bytes from the wider GBK range.
        QTest::newRow("gb2312 label carrying gbk bytes") << QByteArray("\x81\x40\xC4\xE3\xBA\xC3") << QByteArray("gb2312")
                                                          << true << QStringLiteral("丂你好");
        QTest::newRow("euc-kr label") << QByteArray("\xC7\xD1\xB1\xDB") << QByteArray("euc-kr") << true << QStringLiteral("한글");
        QTest::newRow("utf-8 invalid fails") << QByteArray("\xFF") << QByteArray("utf-8") << false << QString();
        QTest::newRow("utf-8") << QByteArray("\xC3\xA9") << QByteArray("UTF-8") << true << QStringLiteral("é");
        QTest::newRow("unknown name") << QByteArray("x") << QByteArray("x-no-such-charset") << false << QString();
        QTest::newRow("empty name") << QByteArray("x") << QByteArray("") << false << QString();
        // Names containing characters such as ';' or a space are refused instead of being looked
        // up.
        QTest::newRow("name with unsafe characters") << QByteArray("x") << QByteArray("utf-8;rm") << false << QString();
        QTest::newRow("name with space") << QByteArray("x") << QByteArray("utf 8") << false << QString();
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, charset);
        QFETCH(bool, ok);
        QFETCH(QString, expected);
        const auto out = charset::decode(bytes.toStdString(), charset.toStdString());
        // A failed QCOMPARE returns from the slot, so *out below is reached only when a value was
        // expected and is present.
        QCOMPARE(out.has_value(), ok);
        if (ok)
            QCOMPARE(QString::fromStdString(*out), expected);
    }

    void longInputDecodesWhole()
    {
        // Each 0xE9 byte is one Latin-1 character that takes two bytes in UTF-8. So 100,000 input
        // bytes must give exactly 200,000 output bytes, and any shorter result means part of the
        // input was dropped.
        const std::string bytes(100000, '\xE9');
        const auto out = charset::decode(bytes, "iso-8859-1");
        QVERIFY(out);
        QCOMPARE(out->size(), std::size_t(200000));
    }
};

QTEST_APPLESS_MAIN(TstCharset)
#include "tst_charset.moc"
