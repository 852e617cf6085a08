/*
 * Tests date::relativeText, which describes a date relative to a given now in a locale and returns
 * the text together with validFor, the time in seconds that the text stays correct. Each row gives
 * seconds before a fixed now, the expected English text and its validity, and negative offsets
 * place the date in the future. otherLocale checks the Spanish wording.
 */
#include "foundation/RelativeDate.h"

#include <QTest>

using namespace tavrin;

class TstRelativeDate : public QObject {
    Q_OBJECT
private slots:
    void relativeTimes_data()
    {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("validFor");
        QTest::newRow("now") << qint64(0) << "now" << qint64(1);
        QTest::newRow("seconds") << qint64(42) << "42 seconds ago" << qint64(1);
        // 61 s reads "1 minute ago" and keeps that wording for 59 more seconds, until the date is
        // 120 s old.
        QTest::newRow("one minute") << qint64(61) << "1 minute ago" << qint64(59);
        // 7,210 s is 2 hours. The text changes at 3 hours, that is 10,800 s, which is 3,590 s
        // later.
        QTest::newRow("hours") << qint64(2 * 3600 + 10) << "2 hours ago" << qint64(3590);
        QTest::newRow("days") << qint64(3 * 86400) << "3 days ago" << qint64(86400);
        QTest::newRow("months") << qint64(65 * 86400) << "2 months ago" << qint64(25 * 86400);
        QTest::newRow("years") << qint64(800 * 86400) << "2 years ago" << qint64(295 * 86400);
        // A negative offset puts the date after now, which gives future wording.
        QTest::newRow("in the future") << qint64(-125) << "in 2 minutes" << qint64(6);
    }
    void relativeTimes()
    {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        QFETCH(qint64, validFor);
        const Date now(std::chrono::seconds(1'750'000'000));
        const auto relative = date::relativeText(now - std::chrono::seconds(secondsAgo), now, "en_US");
        QCOMPARE(QString::fromStdString(relative.text), text);
        QCOMPARE(qint64(relative.validFor.count()), validFor);
    }

    void otherLocale()
    {
        const Date now(std::chrono::seconds(1'750'000'000));
        QCOMPARE(QString::fromStdString(date::relativeText(now - std::chrono::hours(3), now, "es_ES").text),
            QStringLiteral("hace 3 horas"));
    }
};

// QTEST_MAIN, unlike the other test files, creates a Qt application object before running the
// slots.
QTEST_MAIN(TstRelativeDate)
#include "tst_relativedate.moc"
