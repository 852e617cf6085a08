// Runs the real `tavrin` executable in a temporary data root.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Each test starts the built executable as a child process whose XDG data, config, cache and
// runtime folders all point into a fresh temporary directory, so its settings and store never
// reach the user's own; the outcome is judged by exit code, standard error and the files left
// behind.
class TstApplication : public QObject {
    Q_OBJECT

    static QString executable() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/tavrin"); }

    // An unreadable or missing file yields an empty array, so two missing files compare equal;
    // tests compare SHA-256 digests taken before and after a run to show that the bytes of a file
    // did not change.
    static QByteArray digest(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    // The defaults are what run() returns when the process had to be killed after its time limit,
    // so such a run fails any exit-code check; -2 marks an exit that was not normal.
    struct Run {
        int exitCode = -1;
        QByteArray err;
    };
    // Starts from the test's own environment, removes the `unset` names, then sets the four XDG
    // roots; the `set` pairs come last and so override them. Each pair is split at its first '=',
    // so "A=b=c" sets A to "b=c".
    static QProcessEnvironment environment(const QTemporaryDir &home, const QStringList &unset, const QStringList &set)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &name : unset)
            env.remove(name);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        for (const QString &pair : set)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        return env;
    }

    // Waits up to 30 s; on time-out the process is killed and reaped before the default Run is
    // returned, so a hung start-up fails its test without leaving a process behind.
    static Run run(const QTemporaryDir &home, const QStringList &unset, const QStringList &set,
                   const QStringList &arguments = {})
    {
        QProcess p;
        p.setProcessEnvironment(environment(home, unset, set));
        p.start(executable(), arguments);
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return {};
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, p.readAllStandardError()};
    }

private slots:
    void initTestCase() { QVERIFY2(QFile::exists(executable()), qPrintable(executable())); }

    void damagedStoreStopsAndStaysUntouched_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("withCompanions");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason"); // the sentence that follows the first words
        QTest::newRow("text file") << QByteArray("this is not a store\n") << false << QString()
                                   << QStringLiteral("is not a Tavrin store: it holds other data or is damaged");
        QTest::newRow("binary junk with -wal and -shm")
            << QByteArray(4096, '\x5a') << true << QString() << QStringLiteral("is not a Tavrin store");
        QTest::newRow("in the chosen language") << QByteArray("this is not a store\n") << false << QStringLiteral("de")
                                                << QStringLiteral("ist kein Tavrin-Speicher");
    }
    void damagedStoreStopsAndStaysUntouched()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, withCompanions);
        QFETCH(QString, language);
        QFETCH(QString, reason);
        QTemporaryDir home;
        if (!language.isEmpty()) {
            // Written before the run so the application finds the language in its config under
            // XDG_CONFIG_HOME; the QSettings object writes its file when it goes out of scope at
            // the end of this block.
            QSettings chosen(home.filePath(QStringLiteral("config/Orrely/Tavrin.conf")), QSettings::IniFormat);
            chosen.setValue(QStringLiteral("appLanguage"), language);
        }
        const QString root = home.filePath(QStringLiteral("data/Orrely"));
        QVERIFY(QDir().mkpath(root));
        const QStringList files{root + "/default.store", root + "/default.store-wal", root + "/default.store-shm"};
        QList<QByteArray> before;
        // Writes only the store, or the store with its -wal and -shm companions, and records each
        // digest.
        for (int i = 0; i < (withCompanions ? 3 : 1); ++i) {
            QFile f(files[i]);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file's index is appended to the content, so the three companions do not hold
            // identical bytes.
            f.write(content + QByteArray::number(i));
            f.close();
            before << digest(files[i]);
        }

        const Run r = run(home, {}, {QStringLiteral("QT_QPA_PLATFORM=offscreen")});
        // The error line may be the first output or follow earlier log lines, hence the two forms
        // accepted below.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("\nCould not create ModelContainer: ") || r.err.startsWith("Could not create ModelContainer: "),
                 r.err.constData());
        // The reason is a sentence in the chosen language, not a programmer's dump.
        const QString said = QString::fromUtf8(r.err);
        QVERIFY2(!said.contains(QStringLiteral("StoreError(")), r.err.constData());
        QVERIFY2(said.contains(reason), r.err.constData());
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(digest(files[i]), before[i]);
        // Without companions, the run must also not have created a -wal or -shm file next to the
        // store.
        if (!withCompanions) {
            QVERIFY(!QFile::exists(files[1]));
            QVERIFY(!QFile::exists(files[2]));
        }
        // The seeding of step 1 was kept even though the start-up stopped.
        QSettings settings(home.filePath(QStringLiteral("config/Orrely/Tavrin.conf")), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("indexAttachments")).toString(), QStringLiteral("true"));
    }

    void startsAndCreatesItsStore_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("storeCreated");
        QTest::addColumn<QByteArray>("logLine");
        // The store opens with the cloud setting on, and the sync monitor reports that the
        // mirror's setup ended with an error (no sync folder is configured).
        QTest::newRow("fresh data root") << QStringList() << true << QByteArray("Evento CloudKit con error: ");
        QTest::newRow("demonstration") << QStringList{"--screenshots"} << false
                                       << QByteArray("ModelContainer en memoria para modo screenshot");
    }
    void startsAndCreatesItsStore()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, storeCreated);
        QFETCH(QByteArray, logLine);
        QTemporaryDir home;
        const QString root = home.filePath(QStringLiteral("data/Orrely"));
        // Both rows expect the process to end with code 0 within run()'s 30 s limit.
        const Run r = run(home, {}, {"QT_QPA_PLATFORM=offscreen", "TAVRIN_TEST_QUIT_AFTER_MS=300"}, arguments);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY2(r.err.contains(logLine), r.err.constData());
        QVERIFY2(r.err.contains("Aplicación iniciada en modo RELEASE"), r.err.constData());
        QCOMPARE(QFileInfo::exists(root + "/default.store"), storeCreated);
        if (storeCreated) {
            // The mask 0x0077 keeps only the group and other permission bits; both the store file
            // and its folder must have none of them, leaving access to the owner alone.
            QCOMPARE(QFileInfo(root + "/default.store").permissions() & 0x0077, QFileDevice::Permissions());
            QCOMPARE(QFileInfo(root).permissions() & 0x0077, QFileDevice::Permissions());
        }
        QSettings settings(home.filePath(QStringLiteral("config/Orrely/Tavrin.conf")), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("iCloudSyncEnabled")).toString(), QStringLiteral("true"));
    }

    // On a screen the start-up's stop message waits in a box of its own; a logout or Ctrl-C then
    // still ends the application.
    void stopMessageClosesOnTermination()
    {
        // The stop message is shown only through an X display, so the test is skipped on a machine
        // without one.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display: the stop message is shown only on a screen");
        QTemporaryDir home;
        const QString root = home.filePath(QStringLiteral("data/Orrely"));
        QVERIFY(QDir().mkpath(root));
        QFile store(root + QStringLiteral("/default.store"));
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write("this is not a store\n"); // the start-up stops with its message
        store.close();
        QProcess p;
        // WAYLAND_DISPLAY is removed and the xcb platform forced, so the child uses the X display
        // named by DISPLAY.
        p.setProcessEnvironment(environment(home, {"WAYLAND_DISPLAY"}, {"QT_QPA_PLATFORM=xcb"}));
        p.start(executable());
        QByteArray err;
        // Each poll appends whatever new standard error there is to `err`; the wait ends once the
        // stop message appears or the process has already exited, and fails after 20 s.
        QTRY_VERIFY_WITH_TIMEOUT((err += p.readAllStandardError()).contains("Could not create ModelContainer")
                                     || p.state() == QProcess::NotRunning,
                                 20000);
        // An early exit that reports the display as unreachable is an environment problem, so the
        // test is skipped rather than failed.
        if (p.state() == QProcess::NotRunning && err.contains("could not connect to display"))
            QSKIP("the X display cannot be reached");
        QTest::qWait(1000); // the box is up
        QCOMPARE(p.state(), QProcess::Running);
        // terminate() sends SIGTERM; the process must end within 10 s with a normal exit and code
        // 1, and is killed otherwise so it does not outlive the test.
        p.terminate();
        const bool ended = p.waitForFinished(10000);
        if (!ended) {
            p.kill();
            p.waitForFinished();
        }
        QVERIFY2(ended, "the stop message kept the application running after SIGTERM");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
    }

    void noDisplaySaysSo()
    {
        QTemporaryDir home;
        // With all three display variables removed, the application must stop with code 2,
        // distinct from the code 1 of a damaged store.
        const Run r = run(home, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("needs a graphical display"), r.err.constData());
    }
};

// The test process itself needs no GUI; only the child application looks for a display.
QTEST_GUILESS_MAIN(TstApplication)
#include "tst_application.moc"
