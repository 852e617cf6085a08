// The start-up sequence over the real store container, its cloud mirror and the sync monitor.
#include "platform/CloudMirror.h"
#include "platform/NotificationHub.h"
#include "platform/SettingsStore.h"
#include "storage/ModelContainer.h"
#include "storage/OrrelyApp.h"
#include "storage/StoreContainerFactory.h"
#include "storage/iCloudSyncMonitor.h"

#include "platform/Translations.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;

namespace {

// Returns the SHA-256 of the whole file, or an empty array when it cannot be opened. A file that
// is missing therefore adds nothing to the concatenated digests below, so the comparison after a
// failed start would no longer match.
QByteArray digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// Each row drives one full OrrelyApp start over a temporary data root. It checks the outcome, the
// sync setting afterwards, how often a mirror was asked for, the monitor's phase and what the
// store looks like on disk.
class TstStoreContainerFactory : public QObject {
    Q_OBJECT

private slots:
    // Failures are said from the catalog (the English one here).
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    // Columns: `syncEnabled` is stored before start, `mirrorFails` makes the factory's mirror
    // maker return a failure, `damaged` writes junk store files, and the remaining columns give
    // the expected outcome.
    void startsOverTheRealStore_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("syncEnabled");
        QTest::addColumn<bool>("mirrorFails");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("inMemory");
        QTest::addColumn<bool>("syncAfter");
        QTest::addColumn<QString>("mirrorReported"); // the setup failure the monitor saw (its id or text)
        QTest::addColumn<QString>("stopPrefix");

        const QStringList app{"tavrin"};
        const QString stop = QStringLiteral("Could not create ModelContainer: ");
        const QString unconfigured = QString::fromStdString(UnconfiguredCloudMirror::notConfigured().id);
        // The mirror is made and then reports not-configured to the monitor. The store still opens
        // on disk, and the setting stays on.
        QTest::newRow("sync on without a sync folder: opens, setup ends with an error")
            << app << true << false << false << true << false << true << unconfigured << QString();
        // With sync off the factory callback is never called, so `mirrorsAsked` stays 0 and the
        // monitor stays Idle.
        QTest::newRow("sync off: opens without a mirror")
            << app << false << false << false << true << false << false << QString() << QString();
        // This start goes on without sync and says why; the user's setting stays as it is.
        QTest::newRow("mirror cannot be set up: local fallback, sync stays on, its status says why")
            << app << true << true << false << true << false << true << "the sync folder is not mounted" << QString();
        QTest::newRow("screenshots: in memory, no file, no monitor")
            << QStringList{"tavrin", "--screenshots"} << true << false << false << true << true << true << QString()
            << QString();
        // Only the start of the stop message is checked. The junk files must come out
        // byte-for-byte unchanged.
        QTest::newRow("damaged store stops")
            << app << true << false << true << false << false << true << QString() << stop + "The file “";
        // When both go wrong, the stop message carries the mirror's failure rather than the
        // damaged file's.
        QTest::newRow("damaged store after a failed mirror stops with the mirror's error")
            << app << true << true << true << false << false << true << QString()
            << stop + "CloudKit mirroring for “iCloud.com.orrely.Tavrin” could not be set up";
    }
    void startsOverTheRealStore()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, syncEnabled);
        QFETCH(bool, mirrorFails);
        QFETCH(bool, damaged);
        QFETCH(bool, ok);
        QFETCH(bool, inMemory);
        QFETCH(bool, syncAfter);
        QFETCH(QString, mirrorReported);
        QFETCH(QString, stopPrefix);

        // The whole tree, including the settings file, lives under this directory and is removed
        // with it.
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("data/Orrely"));
        const QString storePath = root + QStringLiteral("/default.store");
        QByteArray before;
        // Junk is written in place of the store and its -wal and -shm files. Their joined digests
        // are kept to show that a failed start altered none of them.
        if (damaged) {
            QVERIFY(QDir().mkpath(root));
            for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
                QFile f(storePath + suffix);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("not a store " + suffix.toUtf8());
            }
            before = digest(storePath) + digest(storePath + "-wal") + digest(storePath + "-shm");
        }

        // The setting is written before the app is built, so start-up reads the row's value.
        SettingsStore settings(dir.filePath(QStringLiteral("settings.conf")));
        settings.setValue(QStringLiteral("iCloudSyncEnabled"), syncEnabled);
        NotificationHub hub;
        iCloudSyncMonitor monitor(settings, hub);
        int mirrorsAsked = 0;
        // On `mirrorFails` the callback returns the text row three expects the monitor to report.
        // Otherwise it returns a mirror on the same hub the monitor is built over.
        StoreContainerFactory factory(storePath, hub, [&](NotificationHub &) -> Result<std::unique_ptr<CloudMirror>> {
            ++mirrorsAsked;
            if (mirrorFails)
                return failure("the sync folder is not mounted");
            return std::unique_ptr<CloudMirror>(std::make_unique<UnconfiguredCloudMirror>(hub));
        });

        // The environment wires in the settings, arguments, factory and a hook that starts the
        // monitor; the app is constructed from it.
        OrrelyApp::Environment env;
        env.settings = &settings;
        env.arguments = arguments;
        env.containerFactory = &factory;
        env.startSyncMonitor = [&] { monitor.start(); };
        OrrelyApp app(env);
        QCoreApplication::processEvents(); // the mirror reports after the start-up

        QCOMPARE(!app.failed(), ok);
        // The default is the opposite of the expectation, so a missing key fails instead of
        // passing by default.
        QCOMPARE(settings.boolValue(QStringLiteral("iCloudSyncEnabled"), !syncAfter), syncAfter);
        QCOMPARE(mirrorsAsked, syncEnabled && !inMemory ? 1 : 0);
        // A reported failure must leave the monitor Failed. A text-only failure has an empty id,
        // so its first value is compared instead.
        if (!mirrorReported.isEmpty()) {
            QCOMPARE(monitor.phase().kind, iCloudSyncMonitor::Phase::Failed);
            const Failure &said = monitor.phase().failure;
            QCOMPARE(QString::fromStdString(said.id.empty() ? said.values.front() : said.id), mirrorReported);
        } else {
            QCOMPARE(monitor.phase().kind, iCloudSyncMonitor::Phase::Idle);
        }

        // On a stop, the message prefix and the untouched files are all that is checked; there is
        // no store to inspect.
        if (!ok) {
            QVERIFY2(app.stopMessage().startsWith(stopPrefix), qPrintable(app.stopMessage()));
            QCOMPARE(digest(storePath) + digest(storePath + "-wal") + digest(storePath + "-shm"), before);
            return;
        }
        const std::shared_ptr<ModelContainer> store = StoreContainerFactory::modelContainer(app.sharedModelContainer());
        QCOMPARE(store->isStoredInMemoryOnly(), inMemory);
        // The file exists exactly when the store is on disk.
        QCOMPARE(QFileInfo::exists(storePath), !inMemory);
        if (!inMemory) {
            // Canonical paths are compared so links in the temporary path do not matter.
            QCOMPARE(QFileInfo(store->path()).canonicalFilePath(), QFileInfo(storePath).canonicalFilePath());
            // 0x0077 covers Qt's group and other permission bits, so neither the store nor its
            // folder may grant access beyond the owner.
            QCOMPARE(QFileInfo(storePath).permissions() & 0x0077, QFileDevice::Permissions());
            QCOMPARE(QFileInfo(root).permissions() & 0x0077, QFileDevice::Permissions());
        }
        // The store works: the schema's tables are there.
        auto statement = store->database().prepare("SELECT count(*) FROM message");
        // Preparing succeeds only if the schema's message table exists.
        QVERIFY(statement);
    }
};

// The test runs with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TstStoreContainerFactory)
#include "tst_storecontainerfactory.moc"
