// The cloud-sync settings: the phase rows and the detail line as the monitor's state gives them,
// and the view with its switch and restart alert.
#include "app/StaticQmlPlugins.h"
#include "foundation/Date.h"
#include "platform/CloudMirror.h"
#include "platform/QmlViews.h"
#include "platform/Setting.h"
#include "platform/SettingsStore.h"
#include "platform/Symbols.h"
#include "platform/Translations.h"
#include "settings/SyncStatus.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using Phase = iCloudSyncMonitor::Phase;
using Look = SyncStatus::Look;

// Checks SyncStatus, which maps the sync monitor's phase to a symbol, a colour and a title and
// builds the detail line from the phase and the last import time. It then loads the sync settings
// view over a live iCloudSyncMonitor. The view test feeds the monitor through a NotificationHub
// post, the way the mirror's events arrive, and flips the switch the way a click does. It then
// checks the stored setting, the hidden rows and the restart alert. Locale, time zone and
// translations are fixed once in initTestCase, so the expected English texts and dates hold.
Q_DECLARE_METATYPE(iCloudSyncMonitor::Phase)
Q_DECLARE_METATYPE(std::optional<QDateTime>)

class TstSyncSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Translations::install(*QCoreApplication::instance(), {});
        date::setDefaultLocale("en_US");
        // With UTC as the default zone, a 9:30 UTC time formats as 9:30 AM.
        date::setDefaultTimeZone("UTC");
    }

    void phaseRows_data()
    {
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("title");
        QTest::newRow("idle") << Phase {Phase::Idle, {}} << "icloud"
                              << "blue"
                              << "iCloud sync is on";
        QTest::newRow("setup") << Phase {Phase::Setup, {}} << "icloud.circle"
                               << "blue"
                               << "Preparing iCloud…";
        QTest::newRow("importing") << Phase {Phase::Importing, {}} << "icloud.and.arrow.down"
                                   << "blue"
                                   << "Downloading from iCloud…";
        // The third value, a count of files still arriving, switches the importing title to the
        // waiting text, with the count between isolate marks.
        QTest::newRow("importing, files on their way")
            << Phase {Phase::Importing, {}, 3} << "icloud.and.arrow.down"
            << "blue" << QStringLiteral(u"Waiting for files still arriving from other devices (\u20683\u2069)…");
        QTest::newRow("exporting") << Phase {Phase::Exporting, {}} << "icloud.and.arrow.up"
                                   << "blue"
                                   << "Uploading to iCloud…";
        QTest::newRow("completed") << Phase {Phase::Completed, {}} << "checkmark.icloud.fill"
                                   << "green"
                                   << "iCloud sync is up to date";
        // A failure's text is placed between U+2068 and U+2069, so its direction stays apart from
        // the title around it.
        QTest::newRow("failed") << Phase::failed(Failure::text("The sync folder is missing."))
                                << "exclamationmark.icloud.fill"
                                << "red"
                                << QStringLiteral(u"iCloud sync error: \u2068The sync folder is missing.\u2069");
        // An empty text leaves the prefix alone, without isolate marks.
        QTest::newRow("failed without a text") << Phase::failed(Failure::text({})) << "exclamationmark.icloud.fill"
                                               << "red"
                                               << "iCloud sync error: ";
        // Characters that look like format placeholders pass through literally, so the failure
        // text is never used as a format.
        QTest::newRow("failed with a placeholder in its text")
            << Phase::failed(Failure::text("50% done, %@ left")) << "exclamationmark.icloud.fill"
            << "red"
            << QStringLiteral(u"iCloud sync error: \u206850% done, %@ left\u2069");
    }
    void phaseRows()
    {
        QFETCH(Phase, phase);
        QFETCH(QString, symbol);
        QFETCH(QString, color);
        QFETCH(QString, title);
        // The parentheses keep the commas of the brace list from splitting the macro's arguments.
        QCOMPARE(SyncStatus::look(phase), (Look {symbol, color, title}));
    }

    void detailLine_data()
    {
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<std::optional<QDateTime>>("lastImport");
        QTest::addColumn<QString>("detail");
        // In en_US and UTC this formats as Mar 14, 2025, 9:30 AM.
        const std::optional<QDateTime> date = QDateTime(QDate(2025, 3, 14), QTime(9, 30), Qt::UTC);
        const QString last = QStringLiteral(u"Last sync: \u2068Mar 14, 2025, 9:30\u202fAM\u2069");
        QTest::newRow("idle, never synced")
            << Phase {} << std::optional<QDateTime>() << "Waiting for the first sync to complete…";
        // Without a last import, only the idle phase shows the waiting text; completed and
        // importing leave the title alone.
        QTest::newRow("completed, never synced: title alone")
            << Phase {Phase::Completed, {}} << std::optional<QDateTime>() << QString();
        QTest::newRow("importing, never synced: title alone")
            << Phase {Phase::Importing, {}} << std::optional<QDateTime>() << QString();
        QTest::newRow("idle with a last sync") << Phase {} << date << last;
        // A failed phase still shows when the last sync happened.
        QTest::newRow("failed with a last sync") << Phase::failed(Failure::text("x")) << date << last;
    }
    void detailLine()
    {
        QFETCH(Phase, phase);
        QFETCH(std::optional<QDateTime>, lastImport);
        QFETCH(QString, detail);
        // Some ICU versions put a narrow no-break space before "AM", others a space.
        QCOMPARE(SyncStatus::detail(phase, lastImport).replace(QChar(0x202f), QLatin1Char(' ')),
            detail.replace(QChar(0x202f), QLatin1Char(' ')));
    }

    // The view follows the monitor live; the switch hides the status row and the visibility
    // section, stores the setting and asks for a restart at every change, never on opening.
    void view()
    {
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath("settings.conf"));
        NotificationHub hub;
        iCloudSyncMonitor monitor(settings, hub);
        monitor.start();
        Setting::setDefaultStore(&settings);
        SyncStatus::setDefaultMonitor(&monitor);
        // Declared after monitor and settings, so it runs first when the function returns and no
        // default is left pointing at a destroyed object.
        auto restore = qScopeGuard([] {
            Setting::setDefaultStore(nullptr);
            SyncStatus::setDefaultMonitor(nullptr);
        });

        QQmlEngine engine;
        QList<QQmlError> warnings;
        // Collects QML warnings for the check at the end of the test.
        connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError> &w) { warnings << w; });
        QQmlComponent component(
            &engine, qmlView(QStringLiteral("Tavrin.Settings"), QStringLiteral("ICloudSettingsView")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QQuickWindow window;
        auto *view = qobject_cast<QQuickItem *>(object.get());
        view->setParentItem(window.contentItem());
        view->setSize(QSizeF(600, 440));
        window.resize(600, 440);
        window.show();
        // The window must be on screen for a switch change to raise the restart alert, as the last
        // step shows.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto find = [&](const char *name) { return view->findChild<QQuickItem *>(QLatin1String(name)); };

        QVERIFY(!view->property("showingSyncRestart").toBool());
        QVERIFY(find("icloud.status")->isVisible() && find("icloud.visibility")->isVisible());
        QCOMPARE(find("icloud.phaseTitle")->property("text").toString(), QStringLiteral("iCloud sync is on"));
        QCOMPARE(find("icloud.detail")->property("text").toString(),
            QStringLiteral("Waiting for the first sync to complete…"));

        // A Setup event that carries a failure turns the phase to failed, as the title check
        // shows, and the detail line is then hidden.
        hub.post(CloudMirror::eventChangedNotification,
            {{CloudMirror::eventKey,
                QVariant::fromValue(CloudMirrorEvent {
                    CloudMirrorEvent::Type::Setup, QDateTime::currentDateTimeUtc(), Failure::text("No folder.")})}});
        QCOMPARE(
            find("icloud.phaseTitle")->property("text").toString(), QStringLiteral(u"iCloud sync error: \u2068No folder.\u2069"));
        QVERIFY(!find("icloud.detail")->isVisible());

        QQuickItem *toggle = find("icloud.toggle");
        // Sync starts out on, so the first toggle turns it off.
        QVERIFY(toggle->property("checked").toBool());
        QMetaObject::invokeMethod(toggle, "toggle");
        QMetaObject::invokeMethod(toggle, "toggled");
        // The read defaults to true, so a false result proves the write.
        QCOMPARE(settings.boolValue(QStringLiteral("iCloudSyncEnabled"), true), false);
        QVERIFY(view->property("showingSyncRestart").toBool());
        // Polled, because the rows hide only after the event loop runs.
        QTRY_VERIFY(!find("icloud.status")->isVisible() && !find("icloud.visibility")->isVisible());

        view->setProperty("showingSyncRestart", false); // the alert's OK
        QMetaObject::invokeMethod(toggle, "toggle");
        QMetaObject::invokeMethod(toggle, "toggled");
        QVERIFY(view->property("showingSyncRestart").toBool());
        // This read defaults to false, so a true result proves the switch stored its value.
        QCOMPARE(settings.boolValue(QStringLiteral("iCloudSyncEnabled"), false), true);
        QTRY_VERIFY(find("icloud.status")->isVisible());

        // A change made while the view is not shown (the start-up fallback) raises no alert.
        view->setProperty("showingSyncRestart", false);
        window.hide();
        settings.setValue(QStringLiteral("iCloudSyncEnabled"), false);
        // The setting changed while the window was hidden, and no alert was raised.
        QVERIFY(!view->property("showingSyncRestart").toBool());
        // Any QML warning fails the test, and the first one is shown.
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).toString()));
    }
};

// Test main; the moc include provides the Q_OBJECT code for the class in this file.
QTEST_MAIN(TstSyncSettings)
#include "tst_syncsettings.moc"
