// The clock the window and its views schedule on, its fake, and the timer that counts across
// suspend.

#include "platform/Clock.h"
#include "platform/ContinuousTimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin;
using namespace std::chrono_literals;

class TstClock : public QObject {
    Q_OBJECT
private slots:
    void fakeClockRunsDueCallsInOrder()
    {
        FakeClock clock;
        QObject context;
        const QDateTime start = clock.now();
        QStringList ran;
        clock.schedule(1500ms, Clock::Kind::Ordinary, &context, [&] { ran << "copied mark"; });
        ScheduledCall *cancelled = clock.schedule(1000ms, Clock::Kind::Ordinary, &context, [&] { ran << "cancelled"; });
        clock.schedule(60s, Clock::Kind::Continuous, &context, [&] { ran << "restore time-out"; });
        clock.schedule(3000ms, Clock::Kind::Ordinary, &context, [&] {
            ran << "toast";
            // Scheduled by a call: runs in the same advance when it falls due in it.
            clock.schedule(500ms, Clock::Kind::Ordinary, &context, [&] { ran << "follow-up"; });
        });
        {
            QObject gone;
            clock.schedule(10ms, Clock::Kind::Ordinary, &gone, [&] { ran << "context gone"; });
        }
        delete cancelled;
        QCOMPARE(clock.pendingCount(), 3); // not the cancelled one, nor the one whose context is gone

        clock.advance(1499ms);
        QCOMPARE(ran, QStringList());
        clock.advance(1ms);
        QCOMPARE(ran, QStringList {"copied mark"});
        clock.advance(5s);
        QCOMPARE(ran, (QStringList {"copied mark", "toast", "follow-up"}));
        QCOMPARE(clock.now(), start.addMSecs(6500));
        clock.advance(60s);
        QCOMPARE(ran.last(), QStringLiteral("restore time-out"));
        QCOMPARE(clock.pendingCount(), 0);
    }

    void systemClockCallsOnceUnlessCancelled_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("ordinary") << int(Clock::Kind::Ordinary);
        QTest::newRow("continuous") << int(Clock::Kind::Continuous);
    }
    void systemClockCallsOnceUnlessCancelled()
    {
        QFETCH(int, kind);
        SystemClock clock;
        QObject context;
        int calls = 0, cancelledCalls = 0;
        QPointer<ScheduledCall> call = clock.schedule(20ms, Clock::Kind(kind), &context, [&] { ++calls; });
        delete clock.schedule(10ms, Clock::Kind(kind), &context, [&] { ++cancelledCalls; });
        QTRY_COMPARE(calls, 1);
        QTRY_VERIFY(call.isNull()); // it removes itself after the call
        QTest::qWait(50);
        QCOMPARE(calls, 1);
        QCOMPARE(cancelledCalls, 0);
    }

    void continuousTimerKeepsItsDeadline()
    {
        ContinuousTimer timer;
        QSignalSpy fired(&timer, &ContinuousTimer::timeout);
        QVERIFY(!timer.isActive());
        QCOMPARE(timer.remaining(), 0ms);

        QElapsedTimer elapsed;
        elapsed.start();
        timer.start(200ms);
        QVERIFY(timer.isActive());
        QVERIFY(timer.remaining() > 150ms && timer.remaining() <= 200ms);
        // The deadline is on the boot-time clock, which never runs behind the monotonic one.
        QVERIFY(ContinuousTimer::continuousNow() > std::chrono::nanoseconds(0));
        QTRY_COMPARE(fired.count(), 1);
        QVERIFY(elapsed.elapsed() >= 195);
        QVERIFY(!timer.isActive());
        QTest::qWait(50);
        QCOMPARE(fired.count(), 1); // once

        // Restarting moves the deadline; stopping cancels it.
        timer.start(30ms);
        timer.start(300ms);
        QTest::qWait(100);
        QCOMPARE(fired.count(), 1);
        timer.stop();
        QTest::qWait(300);
        QCOMPARE(fired.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TstClock)
#include "tst_clock.moc"
