/*
 * Table test of compactnumber::format, which shortens a count into a locale-aware compact form.
 * The rows keep counts below 1000 whole, use K and M suffixes with one decimal, limit the result
 * to two significant digits, and use a Spanish word suffix with a comma separator.
 */
#include "foundation/CompactNumber.h"

#include <QTest>

using namespace tavrin;

class TstCompactNumber : public QObject {
    Q_OBJECT
private slots:
    void format_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("small counts stay whole") << qint64(999) << "en_US"
                                                 << "999";
        QTest::newRow("thousands with one decimal") << qint64(1'500) << "en_US"
                                                    << "1.5K";
        QTest::newRow("1,200") << qint64(1'200) << "en_US"
                               << "1.2K";
        // Keeping two significant digits drops the decimal here: 12,345 becomes "12K", not
        // "12.3K".
        QTest::newRow("two significant digits") << qint64(12'345) << "en_US"
                                                << "12K";
        QTest::newRow("millions") << qint64(3'400'000) << "en_US"
                                  << "3.4M";
        QTest::newRow("localised") << qint64(1'500) << "es_ES" << QString::fromUtf8("1,5\u00a0mil");
    }
    void format()
    {
        QFETCH(qint64, value);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(compactnumber::format(value, locale.toStdString())), expected);
    }
};

QTEST_APPLESS_MAIN(TstCompactNumber)
#include "tst_compactnumber.moc"
