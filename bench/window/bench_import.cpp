// Measures the window's import of MBOX archives, driven through the import class as the file
// picker drives it, without a window: over a temporary data root (library folder, store file,
// settings), with system-search indexing off. It times the whole import (copy, parse, store,
// token table, in-memory index, until the success status) and each of its steps, the process's
// peak resident memory, and the longest gap between the ticks of a 16 ms timer on the window's
// thread meanwhile (how long the window could not draw), and the most processor time the thread
// spent in events between two ticks (the part of a gap that is the window's own work, whatever
// the other processes on the machine take). With --then it imports a second archive
// into the window that now holds the first (the common case of adding an archive to a filled
// window) and measures the same gap. Then it adopts a library of 2,000 messages that another
// device stored and measures the same gap through the adoption. On standard error it names every
// event over 10 ms and every gap over 30 ms, with how much of the gap the thread spent in events
// and waiting for a processor.
//
//   bench_import FILE... [--then FILE] [--keep DIR] [--no-adoption] [--system-search]
//
// Prints `figure NAME VALUE UNIT` lines.

#include "core/DiscoveredLibrary.h"
#include "platform/ActivationRouter.h"
#include "platform/LocalSearchableIndex.h"
#include "platform/SettingsStore.h"
#include "services/SpotlightIndexService.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "window/ContentView.h"
#include "window/ImportPipeline.h"
#include "window/SearchIndexBuilds.h"
#include "window/WindowEnvironment.h"

#include "../common/BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <string>

using namespace tavrin;
using namespace tavrin::bench;

namespace {

// The step an import status stands for.
std::string stepName(const ImportStatus &status)
{
    if (const auto *s = std::get_if<ImportStatus::Importing>(&status.value)) {
        static const char *names[] = {"preparing", "copy", "parse", "store", "tokens", "spotlight"};
        return names[int(s->step)];
    }
    return status.isFinished() ? "done" : "other";
}

// Times every event the window's thread handles; the longest one since reset() and every one over
// kLongEventMs are reported on standard error (what held the window up, and when).
class TimedApplication : public QCoreApplication {
public:
    static constexpr double kLongEventMs = 10;
    using QCoreApplication::QCoreApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        QElapsedTimer t;
        t.start();
        const double cpuStart = depth == 0 ? threadCpuMs() : 0;
        const int type = event->type();
        // Named before the event: handling it may delete the receiver (a deferred delete).
        const char *className = receiver->metaObject()->className();
        ++depth;
        const bool handled = QCoreApplication::notify(receiver, event);
        --depth;
        const double ms = t.nsecsElapsed() / 1e6;
        const double cpuMs = depth == 0 ? threadCpuMs() - cpuStart : 0;
        busyMs += ms;
        busyCpuMs += cpuMs;
        if (ms > longestMs) {
            longestMs = ms;
            longest = QStringLiteral("%1 (event %2)").arg(QLatin1String(className)).arg(type);
        }
        if (ms > kLongEventMs && clock && clock->isValid())
            long_.push_back(QStringLiteral("  at %1 s: %2 ms (%6 ms on a processor), %3 (event %4)%5")
                                .arg(clock->nsecsElapsed() / 1e9 - ms / 1e3, 0, 'f', 3)
                                .arg(ms, 0, 'f', 1)
                                .arg(QLatin1String(className))
                                .arg(type)
                                .arg(step ? QStringLiteral(", step ") + QString::fromStdString(*step) : QString())
                                .arg(cpuMs, 0, 'f', 1));
        return handled;
    }
    // A gap between ticks over kLongGapMs: how much of it the thread spent in events, and waiting
    // for a processor (what the system could not give it).
    void noteGap(double gapMs)
    {
        const double waited = runQueueMs();
        if (gapMs > kLongGapMs && clock && clock->isValid())
            long_.push_back(QStringLiteral("  at %1 s: a gap of %2 ms between ticks, %3 ms of it in events, %4 ms "
                                           "waiting for a processor%5")
                                .arg(clock->nsecsElapsed() / 1e9 - gapMs / 1e3, 0, 'f', 3)
                                .arg(gapMs, 0, 'f', 1)
                                .arg(busyMs, 0, 'f', 1)
                                .arg(waited - lastWaitedMs, 0, 'f', 1)
                                .arg(step ? QStringLiteral(", step ") + QString::fromStdString(*step) : QString()));
        lastWaitedMs = waited;
        busyMs = 0;
        longestBusyCpuMs = std::max(longestBusyCpuMs, busyCpuMs);
        busyCpuMs = 0;
    }
    // The processor time this thread has used.
    static double threadCpuMs()
    {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }
    int depth = 0; // of events handled within events
    double busyCpuMs = 0; // on a processor in events, since the last tick
    double longestBusyCpuMs = 0; // the most of it between two ticks
    static constexpr double kLongGapMs = 30;
    // This thread's time spent runnable but not running, from the scheduler's statistics.
    static double runQueueMs()
    {
        std::ifstream in("/proc/thread-self/schedstat");
        double running = 0, waiting = 0;
        in >> running >> waiting;
        return waiting / 1e6;
    }
    double lastWaitedMs = 0;
    void report(const char *what)
    {
        std::fprintf(
            stderr, "bench_import: longest event during %s: %.1f ms, %s\n", what, longestMs, qPrintable(longest));
        for (const QString &line : long_)
            std::fprintf(stderr, "%s\n", qPrintable(line));
        long_.clear();
        longestMs = 0;
    }
    double longestMs = 0;
    double busyMs = 0; // in events, since the last tick
    QString longest;
    const QElapsedTimer *clock = nullptr;
    const std::string *step = nullptr;
    QStringList long_;
};

} // namespace

int main(int argc, char **argv)
{
    TimedApplication app(argc, argv);
    QList<QUrl> files;
    qint64 bytes = 0;
    QString keep;
    QUrl then; // imported after the first import, into the window that holds its messages
    bool adoption = true;
    bool systemSearch = false; // the system search index takes the messages in, as by default
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--no-adoption")) {
            adoption = false;
            continue;
        }
        if (args[i] == QLatin1String("--system-search")) {
            systemSearch = true;
            continue;
        }
        if (args[i] == QLatin1String("--keep") && i + 1 < args.size()) {
            keep = args[++i];
            continue;
        }
        if (args[i] == QLatin1String("--then") && i + 1 < args.size()) {
            then = QUrl::fromLocalFile(QFileInfo(args[++i]).absoluteFilePath());
            continue;
        }
        const QFileInfo info(args[i]);
        if (!info.isFile()) {
            std::fprintf(stderr, "bench_import: %s is not a file\n", qPrintable(args[i]));
            return 2;
        }
        files << QUrl::fromLocalFile(info.absoluteFilePath());
        bytes += info.size();
    }
    if (files.isEmpty()) {
        std::fprintf(
            stderr, "usage: bench_import FILE... [--then FILE] [--keep DIR] [--no-adoption] [--system-search]\n");
        return 2;
    }

    QTemporaryDir temporary;
    const QString root = keep.isEmpty() ? temporary.path() : keep;
    QDir().mkpath(root);
    SettingsStore settings(root + QStringLiteral("/settings.conf"));
    settings.setValue(QString::fromLatin1(SpotlightIndexService::kIndexingEnabledKey), systemSearch);
    SpotlightIndexService systemSearchService(
        std::make_shared<LocalSearchableIndex>(root + QStringLiteral("/SearchableIndex.sqlite")), settings);
    auto opened = ModelContainer::open(root + QStringLiteral("/data/default.store"));
    if (!opened) {
        std::fprintf(stderr, "bench_import: no store: %s\n", opened.error().message.c_str());
        return 1;
    }
    ActivationRouter router;
    WindowEnvironment env;
    env.modelContainer = std::make_shared<ModelContainer>(std::move(*opened));
    env.libraryFolder = root + QStringLiteral("/data");
    env.arguments = {QStringLiteral("bench_import")};
    env.settings = &settings;
    env.activations = &router;
    env.spotlight = &systemSearchService;
    ContentView view(env);

    // Each step's time, from the status changes.
    QElapsedTimer clock;
    std::map<std::string, double> stepSeconds;
    std::string step;
    double stepStart = 0;
    QObject::connect(&view.sheets(), &WindowSheets::importStatusChanged, &view, [&] {
        if (!view.sheets().importStatus())
            return;
        const std::string now = stepName(*view.sheets().importStatus());
        if (now == step)
            return;
        const double t = clock.nsecsElapsed() / 1e9;
        if (!step.empty())
            stepSeconds[step] += t - stepStart;
        step = now;
        stepStart = t;
    });
    double indexAt = -1;
    QObject::connect(&view, &ContentView::searchIndexChanged, &view, [&] {
        if (indexAt < 0 && !view.searchIndex().isEmpty())
            indexAt = clock.nsecsElapsed() / 1e9;
    });

    // The longest gap between two ticks of a 16 ms timer on this thread, while `measuring`.
    QElapsedTimer sinceTick;
    double longestGapMs = 0;
    bool measuring = false;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(16);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (measuring) {
            const double gap = sinceTick.nsecsElapsed() / 1e6;
            longestGapMs = std::max(longestGapMs, gap);
            app.noteGap(gap);
        }
        sinceTick.restart();
    });
    auto startMeasuring = [&] {
        longestGapMs = 0;
        app.busyCpuMs = 0;
        app.longestBusyCpuMs = 0;
        sinceTick.start();
        measuring = true;
        ticker.start();
    };

    app.longestMs = 0;
    app.clock = &clock;
    app.step = &step;
    resetPeakResident(); // the peak from here on
    const long baseKiB = statusKiB("VmRSS:");
    clock.start();
    startMeasuring();
    QFuture<void> done = view.importPipeline().importFiles(files);
    double successAt = -1;
    // Each turn waits for the next event (the ticker sends one every 16 ms): a bounded
    // processEvents would not wait at all, and its spinning would take a processor from the import.
    while (!done.isFinished() || (indexAt < 0 && view.messageCount() > 0)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (successAt < 0 && view.sheets().importStatus() && view.sheets().importStatus()->isFinished())
            successAt = clock.nsecsElapsed() / 1e9;
    }
    const double total = std::max(successAt, indexAt);
    const long peakKiB = statusKiB("VmHWM:");
    const long afterKiB = statusKiB("VmRSS:");
    measuring = false;
    const double importStallMs = longestGapMs;
    const double importBusyMs = app.longestBusyCpuMs;
    app.report("the import");

    if (!view.sheets().importStatus()
        || !std::holds_alternative<ImportStatus::Success>(view.sheets().importStatus()->value)) {
        std::fprintf(stderr, "bench_import: the import failed: %s\n",
            view.sheets().importStatus() ? qPrintable(view.sheets().importStatus()->message()) : "no status");
        return 1;
    }
    const int messages = view.messageCount();
    figure("archive_mb", bytes / 1048576.0, "MB");
    figure("messages", messages, "messages");
    figure("copy_s", stepSeconds["copy"], "s");
    figure("parse_s", stepSeconds["parse"], "s");
    figure("store_s", stepSeconds["store"], "s");
    figure("tokens_s", stepSeconds["tokens"], "s");
    figure("index_ready_after_success_s", std::max(0.0, indexAt - successAt), "s");
    figure("import_s", total, "s");
    figure("import_msgs_per_s", messages / total, "msg/s");
    figure("import_mb_per_s", bytes / 1048576.0 / total, "MB/s");
    figure("peak_rss_mb", peakKiB / 1024.0, "MB");
    figure("peak_rss_over_start_mb", (peakKiB - baseKiB) / 1024.0, "MB");
    figure("peak_rss_per_archive", (peakKiB * 1024.0) / double(bytes), "x");
    // What the process held before the import, and what it holds once the import is over (the
    // list, its index and the filtering's data).
    figure("rss_before_import_mb", baseKiB / 1024.0, "MB");
    figure("rss_after_import_mb", afterKiB / 1024.0, "MB");
    figure("gui_stall_max_ms", importStallMs, "ms");
    figure("gui_busy_max_ms", importBusyMs, "ms");

    if (!then.isEmpty()) {
        // A second import into the window that now holds the first one's messages and index.
        const int before = view.messageCount();
        indexAt = -1;
        QElapsedTimer thenClock;
        thenClock.start();
        startMeasuring();
        app.longestMs = 0;
        QFuture<void> second = view.importPipeline().importFiles({then});
        while (
            !second.isFinished() || view.searchIndexBuilds().isBuilding() || view.searchIndexBuilds().hasWaitingBuild())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double seconds = thenClock.nsecsElapsed() / 1e9;
        measuring = false;
        app.report("the second import");
        if (!view.sheets().importStatus()
            || !std::holds_alternative<ImportStatus::Success>(view.sheets().importStatus()->value)) {
            std::fprintf(stderr, "bench_import: the second import failed\n");
            return 1;
        }
        figure("then_messages", view.messageCount() - before, "messages");
        figure("then_import_s", seconds, "s");
        figure("then_gui_stall_max_ms", longestGapMs, "ms");
        figure("then_gui_busy_max_ms", app.longestBusyCpuMs, "ms");
    }
    if (!adoption)
        return 0;

    // Another device's library of 2,000 messages arrives in the store (through a connection of
    // its own), is discovered and adopted.
    {
        auto aside = ModelContainer::open(env.modelContainer->path());
        if (!aside || !MessageStore(*aside).saveMessages(generatedMessages(2000, "cloud-library", "cloud-library"))) {
            std::fprintf(stderr, "bench_import: the cloud library could not be stored\n");
            return 1;
        }
    }
    view.discoverRemoteLibraries();
    while (view.discoveredCount() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const DiscoveredLibrary cloud = view.discoveredRemoteLibraries().front();
    int ticksWhileAdopting = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ticksWhileAdopting += !view.adoptingLibraryIDs().isEmpty(); });
    QElapsedTimer adoptClock;
    adoptClock.start();
    startMeasuring();
    app.longestMs = 0;
    view.adoptLibrary(cloud);
    while (!view.adoptingLibraryIDs().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double adoptSeconds = adoptClock.nsecsElapsed() / 1e9;
    // What follows the adoption on the window's thread is measured too: the caches and the
    // sidebar over the new list, and the in-memory index built again from it.
    while (view.searchIndexBuilds().isBuilding() || view.searchIndexBuilds().hasWaitingBuild())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (QElapsedTimer after; !after.isValid() || after.elapsed() < 200;) {
        if (!after.isValid())
            after.start();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    measuring = false;
    app.report("the adoption");
    figure("adopt_messages", cloud.messageCount, "messages");
    figure("adopt_s", adoptSeconds, "s");
    figure("adopt_gui_stall_max_ms", longestGapMs, "ms");
    figure("adopt_gui_busy_max_ms", app.longestBusyCpuMs, "ms");
    figure("adopt_ticks_while_adopting", ticksWhileAdopting, "ticks");
    return 0;
}
