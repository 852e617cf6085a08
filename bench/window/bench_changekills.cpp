// A kill loop over the changes of a library: a child process imports an archive, deletes a library
// or renames one, as the window does, and is killed (SIGKILL) at a random moment of the change;
// another child then starts over the same data, as the next start of the application does, and
// reports what it holds once the start-up has finished what was noted. Every change must be
// finished: the library imported with every message once, the library deleted with its messages,
// the library renamed with its messages, and nothing left noted.
//
//   bench_changekills A.mbox B.mbox C.mbox [--rounds N]
//     (A and B are imported first; C is the archive each import round imports)
//   bench_changekills --child setup|import|delete|rename ROOT [ARCHIVE...]
//   bench_changekills --check ROOT
//
// Prints `figure NAME VALUE UNIT` lines; every round that did not finish its change is named on
// standard error.

#include "platform/ActivationRouter.h"
#include "platform/LocalSearchableIndex.h"
#include "platform/SettingsStore.h"
#include "platform/Workers.h"
#include "services/SpotlightIndexService.h"
#include "storage/LibraryStore.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "storage/StoreOwner.h"
#include "window/ContentView.h"
#include "window/ImportPipeline.h"
#include "window/LibraryFileQueue.h"
#include "window/LibraryManagement.h"
#include "window/StartupLoad.h"
#include "window/WindowEnvironment.h"

#include "../common/BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>

using namespace tavrin;
using namespace tavrin::bench;

namespace {

// The value, or an empty one when it could not be had.
template <typename T> T orEmpty(Result<T> result)
{
    return result ? std::move(*result) : T {};
}

// What one data root holds once its start-up has finished: per library (by name) the messages
// stored, the ids stored more than once, and what is still noted.
struct Held {
    std::map<QString, int> messagesByName; // by the name the stored messages carry
    QStringList listed; // the manifest's names
    int idsTwice = 0;
    int unfinished = 0; // imports and changes still noted
    bool ok = false;
};

// The environment a child works in: the data root's store and library folder, its settings
// (system search off), as the application's own.
struct Child {
    QString root;
    SettingsStore settings;
    SpotlightIndexService systemSearch;
    ActivationRouter router;
    WindowEnvironment env;
    std::unique_ptr<ContentView> view;

    explicit Child(const QString &r)
        : root(r)
        , settings(r + QStringLiteral("/settings.conf"))
        , systemSearch(std::make_shared<LocalSearchableIndex>(r + QStringLiteral("/SearchableIndex.sqlite")), settings)
    {
        settings.setValue(QString::fromLatin1(SpotlightIndexService::kIndexingEnabledKey), false);
        const QString storePath = r + QStringLiteral("/data/default.store");
        const bool existed = QFileInfo::exists(storePath);
        auto opened = ModelContainer::open(storePath);
        if (!opened) {
            std::fprintf(stderr, "bench_changekills: no store: %s\n", opened.error().message.c_str());
            std::exit(1);
        }
        env.modelContainer = std::make_shared<ModelContainer>(std::move(*opened));
        env.libraryFolder = r + QStringLiteral("/data");
        env.arguments = {QStringLiteral("bench_changekills")};
        env.settings = &settings;
        env.activations = &router;
        env.spotlight = &systemSearch;
        env.storeIsNew = !existed;
        view = std::make_unique<ContentView>(env);
    }

    void waitUntil(const std::function<bool()> &done, int seconds = 120)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < seconds * 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The start-up, with what it finishes (changes before the load, imports after it).
    void start()
    {
        view->runStartupTask();
        waitUntil([&] { return view->hasLoadedPersistedLibraries() && !view->startupLoad().isLoading(); });
        // An import to finish starts once the load has ended; it has ended when nothing is noted.
        waitUntil(
            [&] {
                if (view->isImporting() || pendingWork() > 0)
                    return false;
                LibraryFileQueue::shared().waitForDone();
                const LibraryStore files = env.libraryStore();
                return orEmpty(files.unfinishedImports()).empty();
            },
            60);
        view->store()->waitForDone();
        LibraryFileQueue::shared().waitForDone();
    }
    const MBOXLibrary *library(const char *name) const
    {
        for (const MBOXLibrary &l : view->libraryState().libraries())
            if (l.displayName == name)
                return &l;
        return nullptr;
    }
};

void say(const char *line)
{
    std::fprintf(stdout, "%s\n", line);
    std::fflush(stdout);
}

int runChild(const QString &kind, const QString &root, const QStringList &archives)
{
    Child child(root);
    if (kind == QLatin1String("setup") || kind == QLatin1String("import")) {
        if (kind == QLatin1String("import"))
            child.start();
        QList<QUrl> urls;
        for (const QString &a : archives)
            urls << QUrl::fromLocalFile(QFileInfo(a).absoluteFilePath());
        say("START");
        QFuture<void> done = child.view->importPipeline().importFiles(urls);
        child.waitUntil([&] { return done.isFinished(); }, 600);
        child.view->store()->waitForDone();
        LibraryFileQueue::shared().waitForDone();
        say("DONE");
        return 0;
    }
    child.start();
    const MBOXLibrary *a = child.library("a");
    if (!a) {
        std::fprintf(stderr, "bench_changekills: no library \"a\"\n");
        return 1;
    }
    const MBOXLibrary library = *a;
    LibraryManagement &manager = child.view->libraryManagement();
    bool finished = false;
    QObject::connect(&manager, &LibraryManagement::renameFinished, [&] { finished = true; });
    QObject::connect(&manager, &LibraryManagement::deleteFinished, [&] { finished = true; });
    say("START");
    if (kind == QLatin1String("delete")) {
        manager.deleteLibrary(library);
    } else {
        manager.renameLibrary(library, QStringLiteral("renamed"));
    }
    child.waitUntil([&] { return finished && pendingWork() == 0; }, 600);
    child.view->store()->waitForDone();
    LibraryFileQueue::shared().waitForDone();
    say("DONE");
    return 0;
}

int runCheck(const QString &root)
{
    Child child(root);
    child.start();
    const LibraryStore files = child.env.libraryStore();
    int unfinished = int(orEmpty(files.unfinishedImports()).size()) + int(orEmpty(files.unfinishedChanges()).size());
    for (const MBOXLibrary &l : orEmpty(files.loadLibraries()))
        std::printf("listed %s\n", l.displayName.c_str());
    auto counts
        = child.view->store()
              ->read([](MessageStore &stored) -> Result<std::vector<std::string>> {
                  std::vector<std::string> lines;
                  auto st = stored.container().database().prepare(
                      "SELECT sourceLibraryName, count(*) FROM message GROUP BY sourceLibraryName");
                  if (!st)
                      return unexpected(st.error());
                  while (*st->step() == sql::Statement::Step::Row)
                      lines.push_back("stored " + st->columnString(0) + " " + std::to_string(st->columnInt64(1)));
                  auto twice
                      = stored.container().database().prepare("SELECT count(*) - count(DISTINCT id) FROM message");
                  if (!twice || *twice->step() != sql::Statement::Step::Row)
                      return unexpected(Error {"no count"});
                  lines.push_back("twice " + std::to_string(twice->columnInt64(0)));
                  return lines;
              })
              .result();
    if (!counts) {
        std::fprintf(stderr, "bench_changekills: %s\n", counts.error().message.c_str());
        return 1;
    }
    for (const std::string &line : *counts)
        std::printf("%s\n", line.c_str());
    std::printf("unfinished %d\n", unfinished);
    std::fflush(stdout);
    return 0;
}

Held parse(const QByteArray &out)
{
    Held held;
    for (const QByteArray &raw : out.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(QLatin1String("listed ")))
            held.listed << line.mid(7);
        else if (line.startsWith(QLatin1String("stored ")))
            held.messagesByName[line.mid(7).section(QLatin1Char(' '), 0, -2)]
                = line.section(QLatin1Char(' '), -1).toInt();
        else if (line.startsWith(QLatin1String("twice ")))
            held.idsTwice = line.mid(6).toInt();
        else if (line.startsWith(QLatin1String("unfinished "))) {
            held.unfinished = line.mid(11).toInt();
            held.ok = true;
        }
    }
    return held;
}

int countMessages(const QString &archive)
{
    QFile f(archive);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    int n = 0;
    while (!f.atEnd())
        if (f.readLine().startsWith("From "))
            ++n;
    return n;
}

void copyTree(const QString &from, const QString &to)
{
    std::filesystem::remove_all(QFile::encodeName(to).toStdString());
    std::filesystem::copy(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
        std::filesystem::copy_options::recursive);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 3 && args[0] == QLatin1String("--child"))
        return runChild(args[1], args[2], args.mid(3));
    if (args.size() == 2 && args[0] == QLatin1String("--check"))
        return runCheck(args[1]);
    QStringList archives;
    int rounds = 8;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = args[++i].toInt();
        else
            archives << QFileInfo(args[i]).absoluteFilePath();
    }
    if (archives.size() != 3) {
        std::fprintf(stderr, "usage: bench_changekills A.mbox B.mbox C.mbox [--rounds N]\n");
        return 2;
    }
    // The archives are named a, b and c in the libraries.
    QTemporaryDir work;
    const QStringList names {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QStringList picked;
    for (int i = 0; i < 3; ++i) {
        picked << work.filePath(names[i] + QStringLiteral(".mbox"));
        QFile::copy(archives[i], picked.last());
    }
    const int countA = countMessages(picked[0]), countB = countMessages(picked[1]), countC = countMessages(picked[2]);
    const QString self = QCoreApplication::applicationFilePath();
    auto child = [&](const QStringList &arguments, QProcess &p) {
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(self, arguments);
        return p.waitForStarted();
    };
    // The data root every round starts from: a and b imported.
    const QString base = work.filePath(QStringLiteral("base"));
    {
        QProcess p;
        child({QStringLiteral("--child"), QStringLiteral("setup"), base, picked[0], picked[1]}, p);
        p.waitForFinished(-1);
        if (p.exitCode() != 0) {
            std::fprintf(stderr, "bench_changekills: the setup failed: %s\n", p.readAllStandardError().constData());
            return 1;
        }
    }
    // A change of `kind` in a child, on a copy of the base at `root`.
    auto startChange = [&](const QString &kind, const QString &root, QProcess &p) {
        copyTree(base, root);
        QStringList arguments {QStringLiteral("--child"), kind, root};
        if (kind == QLatin1String("import"))
            arguments << picked[2];
        child(arguments, p);
    };
    // How long each change takes unkilled: the kills fall within it.
    std::map<QString, double> takes;
    const QStringList kinds {QStringLiteral("import"), QStringLiteral("delete"), QStringLiteral("rename")};
    for (const QString &kind : kinds) {
        QProcess p;
        startChange(kind, work.filePath(QStringLiteral("calibrate-") + kind), p);
        QElapsedTimer t;
        while (!p.readAllStandardOutput().contains("START"))
            p.waitForReadyRead(100);
        t.start();
        p.waitForFinished(-1);
        takes[kind] = t.nsecsElapsed() / 1e6;
        figure(qPrintable(QStringLiteral("change_%1_ms").arg(kind)), takes[kind], "ms");
    }

    int finished = 0, failed = 0, notBegun = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &kind : kinds) {
            const QString root = work.filePath(QStringLiteral("round-%1-%2").arg(round).arg(kind));
            QProcess p;
            startChange(kind, root, p);
            QByteArray out;
            while (!out.contains("START") && p.state() == QProcess::Running) {
                p.waitForReadyRead(100);
                out += p.readAllStandardOutput();
            }
            // Anywhere from the change's start to a little past its end.
            const int delayMs = int(QRandomGenerator::global()->bounded(takes[kind] * 1.1 + 1));
            QThread::msleep(std::max(0, delayMs));
            ::kill(pid_t(p.processId()), SIGKILL);
            p.waitForFinished(-1);

            QProcess check;
            child({QStringLiteral("--check"), root}, check);
            check.waitForFinished(-1);
            const Held held = parse(check.readAllStandardOutput());
            QStringList wrong;
            if (!held.ok)
                wrong << QStringLiteral("no state: ") + QString::fromUtf8(check.readAllStandardError());
            if (held.unfinished != 0)
                wrong << QStringLiteral("%1 still noted").arg(held.unfinished);
            if (held.idsTwice != 0)
                wrong << QStringLiteral("%1 ids stored twice").arg(held.idsTwice);
            const std::map<QString, int> expected = kind == QLatin1String("import")
                ? std::map<QString, int> {{"a", countA}, {"b", countB}, {"c", countC}}
                : kind == QLatin1String("delete") ? std::map<QString, int> {{"b", countB}}
                                                  : std::map<QString, int> {{"renamed", countA}, {"b", countB}};
            // Killed before the change was noted: it never began, and nothing of it may show.
            const std::map<QString, int> before {{"a", countA}, {"b", countB}};
            QStringList listedBefore = held.listed;
            listedBefore.sort();
            if (held.ok && held.unfinished == 0 && held.idsTwice == 0 && held.messagesByName == before
                && listedBefore == QStringList {QStringLiteral("a"), QStringLiteral("b")}) {
                ++notBegun;
                std::filesystem::remove_all(QFile::encodeName(root).toStdString());
                continue;
            }
            if (held.messagesByName != expected) {
                QStringList got;
                for (const auto &[name, count] : held.messagesByName)
                    got << QStringLiteral("%1=%2").arg(name).arg(count);
                wrong << QStringLiteral("stored %1").arg(got.join(QLatin1Char(',')));
            }
            QStringList listed = held.listed;
            listed.sort();
            QStringList expectedListed;
            for (const auto &[name, count] : expected)
                expectedListed << name;
            if (listed != expectedListed)
                wrong << QStringLiteral("listed %1").arg(listed.join(QLatin1Char(',')));
            if (wrong.isEmpty()) {
                ++finished;
            } else {
                ++failed;
                std::fprintf(stderr, "bench_changekills: %s killed after %d ms: %s\n", qPrintable(kind), delayMs,
                    qPrintable(wrong.join(QStringLiteral("; "))));
            }
            std::filesystem::remove_all(QFile::encodeName(root).toStdString());
        }
    }
    figure("changes_finished_after_kill", finished, "count");
    figure("changes_not_begun_when_killed", notBegun, "count");
    figure("changes_not_finished_after_kill", failed, "count");
    return failed == 0 ? 0 : 1;
}
