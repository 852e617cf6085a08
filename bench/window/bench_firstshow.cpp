// Measures the application's first show: from the launch of the executable to its window's first
// frame, as the user sees it, over several launches in turn.
//
//   bench_firstshow [--app PATH] [--runs N] [--cold] [--store DIR]
//
// Each launch runs the executable (by default the one built beside this program, bin/tavrin) on
// the display of this environment, with data, settings, cache and runtime folders of its own, and reads
// the scene graph's frame log from its error output. The cache folder (the shader caches) is kept
// from one launch to the next, after one launch that is not counted; with --cold every launch
// starts with an empty one. With --store, the data folder is a bench_window --keep folder (its
// store and library manifest). The application quits itself a few seconds after it started.
//
// Figures: first_show_s (median, min, max): launch to the end of the first frame on the window's
// thread; first_frame_blocked_ms: how long the window's thread waited for that frame;
// later_frame_blocked_max_ms: the longest it waited for one of the frames after it, until the
// application quits (median over the launches).

#include "../common/BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

using namespace tavrin::bench;

namespace {

// Milliseconds on the clock Qt's "%{time boot}" log field reads (in seconds).
double monotonicMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

struct Launch {
    double firstShowMs = 0;
    double blockedMs = 0;
    double laterBlockedMaxMs = 0;
};

// Makes `data` the data folder of a kept bench_window store: the application finds the store and
// the library manifest under <data>/Orrely.
bool linkStore(const QString &data, const QString &store)
{
    const QDir kept(store);
    if (!kept.exists(QStringLiteral("default.store"))) {
        std::fprintf(stderr, "no store in %s\n", qPrintable(store));
        return false;
    }
    for (const char *name : {"libraries.json", "Libraries"}) {
        const QString link = kept.filePath(QLatin1String(name));
        if (!QFileInfo::exists(link) && !QFile::link(QStringLiteral("data/") + QLatin1String(name), link))
            return false;
    }
    return QFile::link(kept.absolutePath(), data + QStringLiteral("/Orrely"));
}

std::optional<Launch> launch(const QString &app, const QString &home, const QString &store, int quitAfterMs)
{
    const QString data = home + QStringLiteral("/data"), config = home + QStringLiteral("/config");
    QDir(data).removeRecursively();
    QDir(config).removeRecursively();
    QDir().mkpath(data);
    QDir().mkpath(config);
    QDir().mkpath(home + QStringLiteral("/cache"));
    // A runtime folder of its own, so that a running instance elsewhere does not take the launch.
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!store.isEmpty() && !linkStore(data, store))
        return std::nullopt;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.scenegraph.time.renderloop=true"));
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{time boot} %{message}"));
    env.insert(QStringLiteral("TAVRIN_TEST_QUIT_AFTER_MS"), QString::number(quitAfterMs));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    const double launched = monotonicMs();
    process.start(app, {});
    if (!process.waitForStarted() || !process.waitForFinished(quitAfterMs + 30000)) {
        std::fprintf(stderr, "%s did not run to its end\n", qPrintable(app));
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    // The first frame: the window's thread reports it prepared once the frame is drawn.
    static const QRegularExpression prepared(
        QStringLiteral(R"(^\s*(\d+\.\d+)\s.*gui thread\] Frame prepared.*blockedForSync=(\d+) ms)"));
    std::optional<Launch> first;
    for (const QByteArray &line : process.readAllStandardError().split('\n')) {
        const QRegularExpressionMatch m = prepared.match(QString::fromLocal8Bit(line));
        if (!m.hasMatch())
            continue;
        if (!first)
            first = Launch {m.captured(1).toDouble() * 1000 - launched, m.captured(2).toDouble()};
        else
            first->laterBlockedMaxMs = std::max(first->laterBlockedMaxMs, m.captured(2).toDouble());
    }
    if (first)
        return first;
    std::fprintf(stderr, "%s drew no frame (exit code %d)\n", qPrintable(app), process.exitCode());
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QString app = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/tavrin");
    QString store;
    int runs = 7;
    bool cold = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--app" && i + 1 < argc)
            app = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--store" && i + 1 < argc)
            store = QDir(QString::fromLocal8Bit(argv[++i])).absolutePath();
        else if (arg == "--cold")
            cold = true;
        else {
            std::fprintf(stderr, "usage: bench_firstshow [--app PATH] [--runs N] [--cold] [--store DIR]\n");
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "bench_firstshow needs a display (DISPLAY=:N with Xvfb, say)\n");
        return 2;
    }
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/bench_firstshow-XXXXXX"));
    const int quitAfterMs = 2500;
    std::vector<double> shows, blocked, laterBlocked;
    // A warm start counts from the second launch on: the first fills the caches.
    for (int i = cold ? 1 : 0; i <= runs; ++i) {
        if (cold)
            QDir(home.filePath(QStringLiteral("cache"))).removeRecursively();
        const std::optional<Launch> made = launch(app, home.path(), store, quitAfterMs);
        if (!made)
            return 1;
        std::fprintf(stderr,
            "launch %d: first frame at %.0f ms, the window's thread waited %.0f ms for it, %.0f ms at most for a "
            "later one\n",
            i, made->firstShowMs, made->blockedMs, made->laterBlockedMaxMs);
        if (i == 0)
            continue;
        shows.push_back(made->firstShowMs);
        blocked.push_back(made->blockedMs);
        laterBlocked.push_back(made->laterBlockedMaxMs);
    }
    figure("launches", double(shows.size()), "count");
    figure("first_show_s", median(shows) / 1000, "s");
    figure("first_show_min_s", *std::min_element(shows.begin(), shows.end()) / 1000, "s");
    figure("first_show_max_s", *std::max_element(shows.begin(), shows.end()) / 1000, "s");
    figure("first_frame_blocked_ms", median(blocked), "ms");
    figure("later_frame_blocked_max_ms", median(laterBlocked), "ms");
    return 0;
}
