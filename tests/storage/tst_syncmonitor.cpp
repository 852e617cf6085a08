/*
 * Tests drive iCloudSyncMonitor through a NotificationHub: a ManualCloudMirror or
 * UnconfiguredCloudMirror posts CloudMirrorEvent values that reach the monitor only after start().
 * Each test checks the resulting phase, the count of phaseChanged signals, importDidComplete
 * posts, the stored last-sync setting and log lines, which are captured by swapping in a capture
 * sink for the test's lifetime. Small helpers build events from a type, an optional end date and
 * an optional failure. Every test gets its own settings file in one shared temporary directory.
 */
#include "platform/CloudMirror.h"
#include "platform/NotificationHub.h"
#include "platform/SettingsStore.h"
#include "storage/iCloudSyncMonitor.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using Event = CloudMirrorEvent;
using Phase = iCloudSyncMonitor::Phase;

namespace {

// Gives a UTC date-time from seconds since the epoch.
QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}
// An event still in progress has neither an end date nor a failure.
Event running(Event::Type type)
{
    return {type, std::nullopt, std::nullopt};
}
// A finished event has an end date and no failure.
Event ended(Event::Type type, qint64 seconds)
{
    return {type, at(seconds), std::nullopt};
}
// With `withEnd` the end is fixed at 5 seconds. Otherwise the failure arrives while the event is
// still running.
Event failed(Event::Type type, const Failure &failure, bool withEnd = false)
{
    return {type, withEnd ? std::optional(at(5)) : std::nullopt, failure};
}
// Wraps plain text in Failure::text.
Event failed(Event::Type type, const QString &description, bool withEnd = false)
{
    return failed(type, Failure::text(description.toStdString()), withEnd);
}

// Counts log lines by level.
struct Logs {
    // Members initialise in declaration order, so the capture sink exists before setSink installs
    // it; the returned previous sink is restored on destruction.
    std::shared_ptr<log::CaptureSink> sink = std::make_shared<log::CaptureSink>();
    std::shared_ptr<log::Sink> previous = log::setSink(sink);
    ~Logs() { log::setSink(previous); }
    // Matches on the format string rather than the formatted message, so argument values do not
    // affect the count.
    int count(log::Level level, std::string_view format) const
    {
        int n = 0;
        for (const auto &r : sink->records())
            n += r.level == level && r.format == format;
        return n;
    }
};

} // namespace

// These registrations let events and phases be used as QTest data columns and fetched.
Q_DECLARE_METATYPE(QList<tavrin::CloudMirrorEvent>)
Q_DECLARE_METATYPE(tavrin::iCloudSyncMonitor::Phase)

class TstSyncMonitor : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The static counter gives s1.conf, s2.conf and so on across every test in the run, so no test
    // sees a setting another one wrote.
    std::unique_ptr<SettingsStore> freshSettings()
    {
        static int n = 0;
        return std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("s%1.conf").arg(++n)));
    }

private slots:
    // The stored value is seconds as a double. For example, 1700000000.25 s becomes 1700000000250
    // ms; zero, negative or missing values mean no last import.
    void startsFromStoredLastSync_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("expectedMs"); // -1: none
        QTest::newRow("fresh installation") << QVariant() << qint64(-1);
        QTest::newRow("zero is absent") << QVariant(0.0) << qint64(-1);
        QTest::newRow("negative is absent") << QVariant(-12.5) << qint64(-1);
        QTest::newRow("fractional seconds") << QVariant(1700000000.25) << qint64(1700000000250);
    }
    // A freshly built monitor must be in the default phase and not yet observing, whatever was
    // stored.
    void startsFromStoredLastSync()
    {
        QFETCH(QVariant, stored);
        QFETCH(qint64, expectedMs);
        auto settings = freshSettings();
        if (stored.isValid())
            settings->setValue(iCloudSyncMonitor::lastSuccessfulSyncKey, stored);
        NotificationHub hub;
        iCloudSyncMonitor monitor(*settings, hub);
        QCOMPARE(monitor.phase(), Phase{});
        QCOMPARE(monitor.isObserving(), false);
        QCOMPARE(monitor.lastSuccessfulImport().has_value(), expectedMs >= 0);
        if (expectedMs >= 0)
            QCOMPARE(monitor.lastSuccessfulImport()->toMSecsSinceEpoch(), expectedMs);
    }

    // The event sent before start() changes nothing. Calling start() twice logs the start line
    // once and yields one phaseChanged per event, so there is only one registration.
    void startRegistersOnce()
    {
        Logs logs;
        auto settings = freshSettings();
        NotificationHub hub;
        ManualCloudMirror mirror(hub);
        iCloudSyncMonitor monitor(*settings, hub);
        QSignalSpy phases(&monitor, &iCloudSyncMonitor::phaseChanged);
        mirror.send(running(Event::Type::Export)); // before start: nobody listens
        QCOMPARE(phases.count(), 0);
        monitor.start();
        monitor.start();
        QVERIFY(monitor.isObserving());
        QCOMPARE(logs.count(log::Level::Debug, "iCloudSyncMonitor iniciado"), 1);
        mirror.send(running(Event::Type::Export));
        QCOMPARE(phases.count(), 1); // one observer, one change
    }

    // Each row lists the events sent and the expected phase kind after each one. It then gives the
    // final phase, signal and post counts, the stored last sync in seconds (-1 when absent), and
    // the info and error log line counts.
    void eventSequences_data()
    {
        QTest::addColumn<QList<Event>>("events");
        QTest::addColumn<QList<int>>("phaseAfterEach"); // Phase::Kind after each event
        QTest::addColumn<Phase>("finalPhase");
        QTest::addColumn<int>("phaseSignals");
        QTest::addColumn<int>("posts");
        QTest::addColumn<qint64>("storedSync"); // seconds; -1: not stored
        QTest::addColumn<int>("infoLines");
        QTest::addColumn<int>("errorLines");
        using T = Event::Type;
        // A Completed phase carries an empty failure.
        const Phase completed{Phase::Completed, {}};
        QTest::newRow("setup running then ended")
            << QList<Event>{running(T::Setup), ended(T::Setup, 10)} << QList<int>{Phase::Setup, Phase::Completed}
            << completed << 2 << 0 << qint64(-1) << 0 << 0;
        // An ended import stores its end, 1700000100, as the last sync. It posts importDidComplete
        // once and logs one info line.
        QTest::newRow("import running then ended")
            << QList<Event>{running(T::Import), ended(T::Import, 1700000100)}
            << QList<int>{Phase::Importing, Phase::Completed} << completed << 2 << 1 << qint64(1700000100) << 1 << 0;
        QTest::newRow("export ended posts nothing")
            << QList<Event>{running(T::Export), ended(T::Export, 20)} << QList<int>{Phase::Exporting, Phase::Completed}
            << completed << 2 << 0 << qint64(-1) << 0 << 0;
        // The second Completed equals the first, so the signal fires once. The post, the log line
        // and the stored time still repeat, and the stored time ends at 200.
        QTest::newRow("two ended imports: bookkeeping each time, one phase change")
            << QList<Event>{ended(T::Import, 100), ended(T::Import, 200)}
            << QList<int>{Phase::Completed, Phase::Completed} << completed << 1 << 2 << qint64(200) << 2 << 0;
        // An import that ends with an error is Failed. It stores no time, posts nothing and logs
        // one error line.
        QTest::newRow("ended import with error fails and posts nothing")
            << QList<Event> {failed(T::Import, QStringLiteral("quota exceeded"), true)} << QList<int> {Phase::Failed}
            << Phase::failed(Failure::text("quota exceeded")) << 1 << 0 << qint64(-1) << 0 << 1;
        // The same failure text from a different event type leaves the phase equal, so there is
        // one signal but each event logs its error.
        QTest::newRow("same failure twice tells observers once")
            << QList<Event> {failed(T::Setup, QStringLiteral("no account")),
                   failed(T::Export, QStringLiteral("no account"))}
            << QList<int> {Phase::Failed, Phase::Failed} << Phase::failed(Failure::text("no account")) << 1 << 0
            << qint64(-1) << 0 << 2;
        // Two distinct texts give two signals, and the phase keeps the last one, "b".
        QTest::newRow("different failures tell observers twice")
            << QList<Event> {failed(T::Setup, QStringLiteral("a")), failed(T::Setup, QStringLiteral("b"))}
            << QList<int> {Phase::Failed, Phase::Failed} << Phase::failed(Failure::text("b")) << 2 << 0 << qint64(-1)
            << 0 << 2;
        // A running import after a failure moves the phase to Importing, which counts as a second
        // signal.
        QTest::newRow("failure is left by the next good event")
            << QList<Event>{failed(T::Import, QStringLiteral("offline")), running(T::Import)}
            << QList<int>{Phase::Failed, Phase::Importing} << Phase{Phase::Importing, {}} << 2 << 0 << qint64(-1) << 0 << 1;
        QTest::newRow("unconfigured mirror's setup")
            << QList<Event> {running(T::Setup), failed(T::Setup, UnconfiguredCloudMirror::notConfigured(), true)}
            << QList<int> {Phase::Setup, Phase::Failed} << Phase::failed(UnconfiguredCloudMirror::notConfigured()) << 2
            << 0 << qint64(-1) << 0 << 1;
    }
    // The spy is attached after start(), so only changes caused by the events are counted.
    void eventSequences()
    {
        QFETCH(QList<Event>, events);
        QFETCH(QList<int>, phaseAfterEach);
        QFETCH(Phase, finalPhase);
        QFETCH(int, phaseSignals);
        QFETCH(int, posts);
        QFETCH(qint64, storedSync);
        QFETCH(int, infoLines);
        QFETCH(int, errorLines);

        Logs logs;
        auto settings = freshSettings();
        NotificationHub hub;
        ManualCloudMirror mirror(hub);
        iCloudSyncMonitor monitor(*settings, hub);
        monitor.start();
        QSignalSpy phases(&monitor, &iCloudSyncMonitor::phaseChanged);
        int posted = 0;
        // importDidComplete must carry empty user info. Each delivery is counted against `posts`.
        hub.observe(iCloudSyncMonitor::importDidComplete, this, [&](const QVariantMap &info) {
            QVERIFY(info.isEmpty());
            ++posted;
        });
        for (qsizetype i = 0; i < events.size(); ++i) {
            mirror.send(events[i]);
            QCOMPARE(int(monitor.phase().kind), phaseAfterEach[i]);
        }
        QCOMPARE(monitor.phase(), finalPhase);
        QCOMPARE(phases.count(), phaseSignals);
        QCOMPARE(posted, posts);
        QCOMPARE(settings->contains(iCloudSyncMonitor::lastSuccessfulSyncKey), storedSync >= 0);
        if (storedSync >= 0) {
            QCOMPARE(settings->doubleValue(iCloudSyncMonitor::lastSuccessfulSyncKey, 0), double(storedSync));
            QCOMPARE(monitor.lastSuccessfulImport(), std::optional(at(storedSync)));
        }
        QCOMPARE(logs.count(log::Level::Info, "Import desde iCloud completado"), infoLines);
        QCOMPARE(logs.count(log::Level::Error, "Evento CloudKit con error: %s"), errorLines);
        // Any record logged with arguments must show "<private>" in its rendered message, so
        // argument values are not written out as they are.
        for (const auto &r : logs.sink->records())
            QVERIFY2(r.message.find("<private>") != std::string::npos || r.args.empty(), r.message.c_str());
    }

    // Each row posts the event notification without a usable event. The first row has no user
    // info.
    void ignoresNotificationsWithoutEvent_data()
    {
        QTest::addColumn<QVariantMap>("userInfo");
        QTest::newRow("no user info") << QVariantMap();
        // An Event under a key other than CloudMirror::eventKey.
        QTest::newRow("other key") << QVariantMap{{QStringLiteral("evt"), QVariant::fromValue(Event{})}};
        // The right key, but a string instead of an Event.
        QTest::newRow("wrong kind of value") << QVariantMap{{CloudMirror::eventKey, QStringLiteral("import")}};
    }
    // Records logged by start() are cleared first, so any line or phase change afterwards comes
    // from the malformed post.
    void ignoresNotificationsWithoutEvent()
    {
        QFETCH(QVariantMap, userInfo);
        Logs logs;
        auto settings = freshSettings();
        NotificationHub hub;
        iCloudSyncMonitor monitor(*settings, hub);
        monitor.start();
        logs.sink->clear();
        QSignalSpy phases(&monitor, &iCloudSyncMonitor::phaseChanged);
        hub.post(CloudMirror::eventChangedNotification, userInfo);
        QCOMPARE(phases.count(), 0);
        QCOMPARE(logs.sink->records().size(), size_t(0));
    }

    // The mirror starts before the monitor, yet its setup failure still reaches the monitor.
    void unconfiguredMirrorReportsAfterStart()
    {
        auto settings = freshSettings();
        NotificationHub hub;
        UnconfiguredCloudMirror mirror(hub);
        iCloudSyncMonitor monitor(*settings, hub);
        mirror.start();   // the store opens first ...
        monitor.start();  // ... the monitor starts right after, and still sees the events
        // QTRY_COMPARE spins the event loop until the failure arrives, so delivery may come after
        // both start() calls.
        QTRY_COMPARE(monitor.phase(), Phase::failed(UnconfiguredCloudMirror::notConfigured()));
    }

    // A post from a worker thread must run its observer on the thread the hub lives on, which here
    // is the test's thread.
    void postsFromOtherThreadsArriveOnTheHubThread()
    {
        NotificationHub hub;
        Qt::HANDLE seenOn = nullptr;
        hub.observe(QStringLiteral("n"), this, [&](const QVariantMap &) { seenOn = QThread::currentThreadId(); });
        std::unique_ptr<QThread> worker(QThread::create([&] { hub.post(QStringLiteral("n")); }));
        worker->start();
        worker->wait();
        // The worker has finished posting, but delivery waits for the event loop, which
        // QTRY_VERIFY spins.
        QTRY_VERIFY(seenOn != nullptr);
        QCOMPARE(seenOn, QThread::currentThreadId());
    }
};

// The test runs with a QCoreApplication, which the queued deliveries need.
QTEST_GUILESS_MAIN(TstSyncMonitor)
#include "tst_syncmonitor.moc"
