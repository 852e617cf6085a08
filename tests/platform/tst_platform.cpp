#include "common/Quiet.h"
#include "foundation/Localization.h"
#include "platform/DetachedIndexBuild.h"
#include "platform/FileDialogs.h"
#include "platform/FutureWatch.h"
#include "platform/QtLogSink.h"
#include "platform/SerialQueue.h"
#include "platform/SingleInstance.h"
#include "platform/Symbols.h"
#include "platform/Translations.h"
#include "platform/UrlOpener.h"
#include "platform/Workers.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QUuid>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace tavrin;

namespace {

// The calling thread's nice level (0 where threads have none of their own).
int niceness()
{
#ifdef __linux__
    return ::getpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)));
#else
    return 0;
#endif
}

// Holds the jobs that wait on it until it is opened.
struct Held {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    void wait()
    {
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return open; });
    }
    void release()
    {
        std::lock_guard lock(mutex);
        open = true;
        opened.notify_all();
    }
};

} // namespace

class TstPlatform : public QObject {
    Q_OBJECT
public:
    // Run again as a child with this variable set: a queue of the whole process (the library
    // folder's is one) whose job still runs when the application object is gone and main() has
    // returned, with Qt's global pool destroyed before the queue (it was first used after the
    // queue was made). The job ends during the process's exit.
    static void initMain()
    {
        if (!qEnvironmentVariableIsSet("TAVRIN_TEST_JOB_OUTLIVES_APPLICATION"))
            return;
        static SerialQueue queue(QStringLiteral("Outliving"));
        {
            int argc = 1;
            char name[] = "tst_platform";
            char *argv[] = {name, nullptr};
            QCoreApplication app(argc, argv);
            QThreadPool::globalInstance()->start([] {});
            QThreadPool::globalInstance()->waitForDone();
            (void)queue.enqueue([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                return 1;
            });
        }
        std::exit(0);
    }

private slots:
    // A job that ends after the application is gone (quitting during a copy in the library
    // folder) ends quietly: handing its result on does not look for Qt's pool, gone by then.
    void jobEndingAfterTheApplicationEndsQuietly()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVRIN_TEST_JOB_OUTLIVES_APPLICATION"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

    void baseCatalogCarriesDefaults_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("snake_case key") << QByteArray("manage_libraries") << QStringLiteral("Manage Libraries");
        QTest::newRow("text with ellipsis") << QByteArray("import_mbox_button") << QStringLiteral("Import MBOX…");
        QTest::newRow("Spanish text keyed by itself")
            << QByteArray("Ayuda de Tavrin") << QStringLiteral("Ayuda de Tavrin");
        // Keys the Qt-free core looks up reach the catalog too.
        QTest::newRow("core: mailbox") << QByteArray("mailbox_inbox") << QStringLiteral("Inbox");
        QTest::newRow("core: webmail category") << QByteArray("gmail_category_forums") << QStringLiteral("Forums");
        QTest::newRow("core: language") << QByteArray("language_system") << QStringLiteral("Sistema");
        QTest::newRow("core: reader fallback") << QByteArray("no_subject") << QStringLiteral("(No Subject)");
    }
    void baseCatalogCarriesDefaults()
    {
        QFETCH(QByteArray, id);
        QFETCH(QString, text);
        static const QString chosen = Translations::install(*QCoreApplication::instance(), {QStringLiteral("xx-YY")});
        QCOMPARE(chosen, QString()); // no catalog for that language: the base one answers
        QCOMPARE(qtTrId(id.constData()), text);
        // A text keyed by itself is its own default.
        const QString fallback = id == text.toUtf8() ? text : QStringLiteral("fallback");
        QCOMPARE(Translations::text(id.constData(), fallback), text);
        // The core reaches the same catalog through its hook; unknown keys keep their default.
        QCOMPARE(QString::fromStdString(l10n::text(id.toStdString(), fallback.toStdString())), text);
        QCOMPARE(l10n::text("no_such_key_anywhere", "its default"), std::string("its default"));
    }

    void symbolsResolveToBundledIcons()
    {
        for (const QString &name : Symbols::names()) {
            const QString source = Symbols::source(name);
            QVERIFY2(source.startsWith(QLatin1String("qrc:/icons/")), qPrintable(name));
            QVERIFY2(QFile::exists(source.mid(3)), qPrintable(source));
        }
        QCOMPARE(Symbols::source(QStringLiteral("no.such.symbol")), QString());
    }

    // What a file dialog hands back, in each shape, is the local file to read or write.
    void fileDialogAnswersAreLocalPaths_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("path");
        const QString folder = QStringLiteral("/home/ana/Documents");
        QTest::newRow("file URL") << "file:///home/ana/Documents/a.csv"
                                  << "/home/ana/Documents/a.csv";
        QTest::newRow("file URL, escaped")
            << "file:///home/ana/Mis%20cosas/a%C3%B1o.csv" << QStringLiteral("/home/ana/Mis cosas/año.csv");
        QTest::newRow("absolute path, another folder") << "/tmp/other/b.csv"
                                                       << "/tmp/other/b.csv";
        QTest::newRow("name typed alone") << "c.csv" << folder + "/c.csv";
        QTest::newRow("name typed with a subfolder") << "sub/d.csv" << folder + "/sub/d.csv";
        QTest::newRow("name typed with ..") << "../e.csv"
                                            << "/home/ana/e.csv";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void fileDialogAnswersAreLocalPaths()
    {
        QFETCH(QString, answer);
        QFETCH(QString, path);
        QCOMPARE(FileDialogs::localPath(answer, QStringLiteral("/home/ana/Documents")), path);
    }

    // A dialog starts in the standard folder when it exists, else at home, never in the working
    // directory; once a dialog was answered, in the folder of its files while that exists.
    void fileDialogsStartInAStandardFolder()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        QCOMPARE(FileDialogs::startFolder(QStandardPaths::DownloadLocation), QDir::homePath());
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Downloads")));
        QCOMPARE(
            FileDialogs::startFolder(QStandardPaths::DownloadLocation), home.filePath(QStringLiteral("Downloads")));

        const QString archives = home.filePath(QStringLiteral("mail/archives"));
        QVERIFY(QDir().mkpath(archives));
        FakeFileDialogs dialogs;
        QObject owner;
        dialogs.present(
            {FileDialogs::Mode::OpenFiles, {}, home.path(), {}, {}, {}}, &owner, [](const QStringList &) {});
        dialogs.answer(0, {QStringLiteral("file://") + archives + QStringLiteral("/a.mbox")});
        QCOMPARE(FileDialogs::startFolder(QStandardPaths::DocumentsLocation), archives);
        QCOMPARE(FileDialogs::startFolder(QStandardPaths::DownloadLocation), archives);
        // A cancelled dialog changes nothing; a folder that is gone is not opened.
        dialogs.present({}, &owner, [](const QStringList &) {});
        dialogs.answer(1, {});
        QCOMPARE(FileDialogs::startFolder(QStandardPaths::DownloadLocation), archives);
        QVERIFY(QDir(archives).removeRecursively());
        QCOMPARE(
            FileDialogs::startFolder(QStandardPaths::DownloadLocation), home.filePath(QStringLiteral("Downloads")));
        qputenv("HOME", oldHome);
    }

    // An address goes to the desktop only when there is a program to open it with: without one,
    // Qt would print that it found none.
    void launcherIsLookedForFirst_data()
    {
        QTest::addColumn<QStringList>("programs"); // the only programs on the path
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("found");
        const QString folder = QStringLiteral("file:///tmp/exports");
        const QString web = QStringLiteral("https://example.com/");
        QTest::newRow("nothing: a folder") << QStringList {} << ""
                                           << "" << folder << false;
        QTest::newRow("nothing: a web address") << QStringList {} << ""
                                                << "" << web << false;
        QTest::newRow("the desktop's opener") << QStringList {"xdg-open"} << ""
                                              << "" << folder << true;
        QTest::newRow("KDE's opener on KDE") << QStringList {"kde-open5"} << "KDE"
                                             << "" << folder << true;
        QTest::newRow("KDE's opener elsewhere") << QStringList {"kde-open5"} << "XFCE"
                                                << "" << folder << false;
        QTest::newRow("$BROWSER for a web address") << QStringList {"mybrowser"} << ""
                                                    << "mybrowser" << web << true;
        QTest::newRow("$BROWSER not for a folder") << QStringList {"mybrowser"} << ""
                                                   << "mybrowser" << folder << false;
        QTest::newRow("a known browser") << QStringList {"firefox"} << ""
                                         << "" << folder << true;
    }
    void launcherIsLookedForFirst()
    {
        QFETCH(QStringList, programs);
        QFETCH(QString, desktop);
        QFETCH(QString, browser);
        QFETCH(QString, address);
        QFETCH(bool, found);
        if (QFile::exists(QStringLiteral("/.flatpak-info")) || !qEnvironmentVariableIsEmpty("SNAP"))
            QSKIP("a sandbox has the desktop's portal");
        QTemporaryDir bin;
        for (const QString &program : programs) {
            QFile file(bin.filePath(program));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        const QByteArray saved[] = {qgetenv("PATH"), qgetenv("XDG_CURRENT_DESKTOP"), qgetenv("BROWSER")};
        qputenv("PATH", bin.path().toUtf8());
        qputenv("XDG_CURRENT_DESKTOP", desktop.toUtf8());
        qputenv("BROWSER", browser.toUtf8());
        const bool has = DesktopUrlOpener::hasLauncher(QUrl(address));
        // Without a program, nothing is asked of the desktop (which would say so on the terminal).
        const bool opened = !found && DesktopUrlOpener().openURL(QUrl(address));
        qputenv("PATH", saved[0]);
        qputenv("XDG_CURRENT_DESKTOP", saved[1]);
        qputenv("BROWSER", saved[2]);
        QCOMPARE(has, found);
        QVERIFY(!opened);
    }

    // Each logger is a Qt logging category named by subsystem and category; its debug lines are
    // off until the logging rules turn them on, and its texts reach Qt unchanged.
    void loggersAreQtLoggingCategories()
    {
        static QStringList lines;
        lines.clear();
        QtLogSink::install();
        const QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
                  lines << QStringLiteral("%1 %2 %3").arg(int(type)).arg(QLatin1String(context.category), text);
              });
        const log::Logger logger("com.orrely", "Spotlight");
        logger.debug("Lote %ld indexado (%ld mensajes)", {3, 500});
        logger.info("Indexación completada: %ld mensajes", {500});
        logger.error("Error: %@", {"secret"});
        QLoggingCategory::setFilterRules(QStringLiteral("com.orrely.Spotlight.debug=true"));
        logger.debug("Lote %ld indexado (%ld mensajes)", {4, 500});
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);
        log::setSink(nullptr);
        QCOMPARE(lines,
            QStringList(
                {QStringLiteral("%1 com.orrely.Spotlight Indexación completada: 500 mensajes").arg(int(QtInfoMsg)),
                    QStringLiteral("%1 com.orrely.Spotlight Error: <private>").arg(int(QtCriticalMsg)),
                    QStringLiteral("%1 com.orrely.Spotlight Lote 4 indexado (500 mensajes)").arg(int(QtDebugMsg))}));
    }

    void secondLaunchHandsOverItsArguments()
    {
        const QString key = QStringLiteral("tavrin-test-") + QUuid::createUuid().toString(QUuid::Id128);
        SingleInstance first(key);
        QVERIFY(first.claim({QStringLiteral("tavrin")}));
        QSignalSpy received(&first, &SingleInstance::argumentsReceived);

        const QStringList arguments {
            QStringLiteral("tavrin"), QStringLiteral("--open-item"), QStringLiteral("id <1@x>")};
        bool forwarded = false;
        std::unique_ptr<QThread> second(QThread::create([&] {
            SingleInstance other(key);
            QVERIFY(!other.claim(arguments, &forwarded));
        }));
        second->start();
        QTRY_COMPARE(received.count(), 1);
        second->wait();
        QVERIFY(forwarded);
        QCOMPARE(received.at(0).at(0).toStringList(), arguments);
    }

    void hostileMessagesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("message"); // as sent: 4-byte length, then the body
        const auto framed = [](const QByteArray &body) {
            QByteArray out;
            QDataStream(&out, QIODevice::WriteOnly) << quint32(body.size());
            return out + body;
        };
        const auto numbers = [](std::initializer_list<quint32> values) {
            QByteArray out;
            QDataStream s(&out, QIODevice::WriteOnly);
            for (quint32 v : values)
                s << v;
            return out;
        };
        QTest::newRow("list count far beyond the body") << framed(numbers({0xFFFFFFF0u}));
        QTest::newRow("text longer than the body") << framed(numbers({1, 4000}) + QByteArray(8, 'a'));
        QTest::newRow("length over the limit") << numbers({0x7FFFFFFFu}) + QByteArray(64, 'x');
    }
    void hostileMessagesAreRefused()
    {
        QFETCH(QByteArray, message);
        const QString key = QStringLiteral("tavrin-test-") + QUuid::createUuid().toString(QUuid::Id128);
        SingleInstance first(key);
        QVERIFY(first.claim({QStringLiteral("tavrin")}));
        QSignalSpy received(&first, &SingleInstance::argumentsReceived);

        QLocalSocket raw;
        raw.connectToServer(key);
        QVERIFY(raw.waitForConnected(2000));
        raw.write(message);
        QVERIFY(raw.waitForBytesWritten(2000));
        QTest::qWait(100);
        QCOMPARE(received.count(), 0);

        // The running instance still takes a well-formed launch.
        std::unique_ptr<QThread> second(QThread::create([&] {
            SingleInstance other(key);
            QVERIFY(!other.claim({QStringLiteral("tavrin"), QStringLiteral("--demo-data")}));
        }));
        second->start();
        QTRY_COMPARE(received.count(), 1);
        second->wait();
        QCOMPARE(received.at(0).at(0).toStringList().last(), QStringLiteral("--demo-data"));
    }

    // The in-memory index is built on a worker thread, reading a body let go on first use there.
    void indexBuildRunsOnAWorker()
    {
        std::vector<EmailMessage> messages(2);
        messages[0].id = "m1";
        messages[0].subject = "first";
        messages[1].id = "m2";
        messages[1].subject = "second";
        auto bodyThread = std::make_shared<std::thread::id>();
        messages[1].plainBody = SharedString::lazy(10, [bodyThread] {
            *bodyThread = std::this_thread::get_id();
            return std::string("lazy words");
        });
        std::vector<EmailMessage> plain = messages;
        plain[1].plainBody = SharedString(std::string("lazy words"));
        FullTextSearchIndex expected;
        expected.build(plain);

        QFuture<FullTextSearchIndex> future
            = buildSearchIndexDetached(std::make_shared<const std::vector<EmailMessage>>(std::move(messages)));
        QVERIFY(future.takeResult() == expected);
        QVERIFY(*bodyThread != std::thread::id());
        QVERIFY(*bodyThread != std::this_thread::get_id());
    }

    void whenFinished_data()
    {
        QTest::addColumn<bool>("outside");
        QTest::newRow("the process's own work") << false;
        QTest::newRow("from outside") << true;
    }

    // A result finished on another thread is handled on the receiver's thread. Waiting for a
    // result from outside (a server's answer) is not pending work: a test that waits until the
    // window's work has ended does not wait for it.
    void whenFinished()
    {
        QFETCH(bool, outside);
        // Work left by earlier cases (a job whose handler has not run yet) ends first, so that the
        // count read here holds still.
        QVERIFY(testsupport::waitUntilQuiet());
        const int before = pendingWork();
        QPromise<int> promise;
        promise.start();
        QObject receiver;
        std::optional<std::pair<int, std::thread::id>> handled;
        auto handler = [&](int value) { handled = {value, std::this_thread::get_id()}; };
        if (outside)
            tavrin::whenFinished(fromOutside, promise.future(), &receiver, handler);
        else
            tavrin::whenFinished(promise.future(), &receiver, handler);
        QCOMPARE(pendingWork(), before + (outside ? 0 : 1));
        std::thread([&] {
            promise.addResult(7);
            promise.finish();
        }).join();
        QTRY_VERIFY(handled.has_value());
        QCOMPARE(handled->first, 7);
        QVERIFY(handled->second == std::this_thread::get_id());
        QCOMPARE(pendingWork(), before);
    }

    // With the global pool down to one or two threads, as on a small machine, long work that holds
    // as many threads as that never holds the window's short work back; it runs below the window,
    // the short work at the window's priority, and both count as pending until they have run.
    void shortWorkIsNotHeldBehindLongWork_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("one processor") << 1;
        QTest::newRow("two processors") << 2;
    }
    void shortWorkIsNotHeldBehindLongWork()
    {
        QFETCH(int, threads);
        auto held = std::make_shared<Held>();
        // Whatever fails, the held jobs end and the pool is as it was.
        struct Restore {
            std::shared_ptr<Held> held;
            int threads = QThreadPool::globalInstance()->maxThreadCount();
            ~Restore()
            {
                held->release();
                QThreadPool::globalInstance()->setMaxThreadCount(threads);
            }
        } restore {held};
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
        const int window = niceness();
        std::vector<QFuture<int>> longJobs;
        for (int i = 0; i < threads; ++i)
            longJobs.push_back(runLongWork([held] {
                held->wait();
                return niceness();
            }));
        QFuture<int> shortJob = runOnWorker([] { return niceness(); });
        QTRY_VERIFY(shortJob.isFinished());
        const bool longHeld = std::none_of(longJobs.begin(), longJobs.end(), [](auto &f) { return f.isFinished(); });
        const bool pending = pendingWork() >= threads;
        held->release();
        QVERIFY(longHeld);
        QVERIFY(pending);
        QCOMPARE(shortJob.result(), window);
        for (QFuture<int> &f : longJobs) {
            QTRY_VERIFY(f.isFinished());
#ifdef __linux__
            QVERIFY(f.result() > window || window == 19);
#endif
        }
        QVERIFY(testsupport::waitUntilQuiet());
        QCOMPARE(pendingWork(), 0);
    }

    void socketLivesInTheUsersRuntimeFolder()
    {
        QTemporaryDir runtime; // made 0700, as a runtime folder is
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        SingleInstance instance;
        const bool claimed = instance.claim({QStringLiteral("tavrin")});
        qputenv("XDG_RUNTIME_DIR", saved);
        QVERIFY(claimed);
        QCOMPARE(instance.serverName(), runtime.filePath(QStringLiteral("tavrin.socket")));
        QVERIFY(QFileInfo::exists(instance.serverName()));
    }
};

QTEST_GUILESS_MAIN(TstPlatform)
#include "tst_platform.moc"
