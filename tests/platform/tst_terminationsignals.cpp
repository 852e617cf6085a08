// The session's end signals quit the event loop through its normal path.
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace tavrin;

// One row per signal. Each row raises the signal in this process from inside a running event loop,
// and expects the loop to end through aboutToQuit with exit code 0.
class TstTerminationSignals : public QObject {
    Q_OBJECT

private slots:
    void signalQuitsTheEventLoop_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalQuitsTheEventLoop()
    {
        QFETCH(int, number);
        TerminationSignals signals_;
        QVERIFY(signals_.isInstalled());
        QSignalSpy received(&signals_, &TerminationSignals::received);
        bool quitSeen = false;
        const auto connection
            = connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { quitSeen = true; });
        // Raised from a zero-delay timer, so the signal arrives once exec() is running. Raised
        // earlier, there would be no loop to quit.
        QTimer::singleShot(0, [number] { ::raise(number); });
        QTimer guard;
        guard.setSingleShot(true);
        // If the signal never leads to a quit, this timer ends the loop with 3 after five seconds.
        // The code comparison then fails instead of the test hanging.
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(3); });
        guard.start(5000);
        const int code = QCoreApplication::exec(); // returns once quit
        disconnect(connection);
        QCOMPARE(code, 0);
        QVERIFY(quitSeen);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().value(0).toInt(), number);
    }
};

QTEST_GUILESS_MAIN(TstTerminationSignals)
#include "tst_terminationsignals.moc"
