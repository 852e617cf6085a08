/*
 * Data-driven test of bytecount::formatFile, which turns a byte count into locale-aware text. Each
 * row of formatFile_data gives a count, a locale name and the expected string. formatFile()
 * fetches one row, converts the locale to std::string and compares the result. The rows show
 * decimal units (1000 bytes is 1 kB), the singular "byte", whole kilobytes, one decimal for
 * megabytes and two decimals for gigabytes.
 */
#include "foundation/ByteCount.h"

#include <QTest>

using namespace tavrin;

class TstByteCount : public QObject {
    Q_OBJECT
private slots:
    void formatFile_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << quint64(0) << "en_US"
                              << "0 bytes";
        QTest::newRow("one byte singular") << quint64(1) << "en_US"
                                           << "1 byte";
        QTest::newRow("below a kilobyte") << quint64(999) << "en_US"
                                          << "999 bytes";
        QTest::newRow("decimal kilobyte") << quint64(1000) << "en_US"
                                          << "1 kB";
        QTest::newRow("kilobytes rounded") << quint64(1500) << "en_US"
                                           << "2 kB";
        // 999,600 bytes is 999.6 kB, which rounds to 1000 kB, so the value must move up to the
        // next unit and read "1 MB" rather than "1000 kB".
        QTest::newRow("rounds up into megabytes") << quint64(999'600) << "en_US"
                                                  << "1 MB";
        QTest::newRow("megabytes one decimal") << quint64(1'540'000) << "en_US"
                                               << "1.5 MB";
        QTest::newRow("gigabytes two decimals") << quint64(1'234'567'890) << "en_US"
                                                << "1.23 GB";
        // This uses the same count as the "megabytes one decimal" row, so only the locale changes
        // the decimal separator from '.' to ','.
        QTest::newRow("localised separator") << quint64(1'540'000) << "de_DE"
                                             << "1,5 MB";
    }
    void formatFile()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(bytecount::formatFile(bytes, locale.toStdString())), expected);
    }
};

// QTEST_APPLESS_MAIN creates a main() that runs the slots without building any Qt application
// object.
QTEST_APPLESS_MAIN(TstByteCount)
#include "tst_bytecount.moc"
