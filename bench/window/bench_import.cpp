// Measures the window's import of MBOX archives, driven through the import class as the file
// picker drives it, without a window: over a temporary data root (library folder, store file,
// settings), with system-search indexing off. It times the whole import (copy, parse, store,
// token table, in-memory index, until the success status) and each of its steps, and the
// process's peak resident memory.
//
//   bench_import FILE... [--keep DIR]
//
// Prints `figure NAME VALUE UNIT` lines.

#include "platform/ActivationRouter.h"
#include "platform/SettingsStore.h"
#include "storage/ModelContainer.h"
#include "window/ContentView.h"
#include "window/ImportPipeline.h"
#include "window/WindowEnvironment.h"

#include "../common/BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<QUrl> files;
    qint64 bytes = 0;
    QString keep;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--keep") && i + 1 < args.size()) {
            keep = args[++i];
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
        std::fprintf(stderr, "usage: bench_import FILE... [--keep DIR]\n");
        return 2;
    }

    QTemporaryDir temporary;
    const QString root = keep.isEmpty() ? temporary.path() : keep;
    QDir().mkpath(root);
    SettingsStore settings(root + QStringLiteral("/settings.conf"));
    settings.setValue(QStringLiteral("spotlightIndexingEnabled"), false);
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
    ContentView view(env);

    // Each step's time, from the status changes.
    QElapsedTimer clock;
    std::map<std::string, double> stepSeconds;
    std::string step;
    double stepStart = 0;
    QObject::connect(&view, &ContentView::importStatusChanged, &view, [&] {
        if (!view.importStatus())
            return;
        const std::string now = stepName(*view.importStatus());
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

    resetPeakResident(); // the peak from here on
    const long baseKiB = statusKiB("VmRSS:");
    clock.start();
    QFuture<void> done = view.importPipeline().importFiles(files);
    double successAt = -1;
    while (!done.isFinished() || (indexAt < 0 && view.messageCount() > 0)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (successAt < 0 && view.importStatus() && view.importStatus()->isFinished())
            successAt = clock.nsecsElapsed() / 1e9;
    }
    const double total = std::max(successAt, indexAt);
    const long peakKiB = statusKiB("VmHWM:");

    if (!view.importStatus() || !std::holds_alternative<ImportStatus::Success>(view.importStatus()->value)) {
        std::fprintf(stderr, "bench_import: the import failed: %s\n",
            view.importStatus() ? qPrintable(view.importStatus()->message()) : "no status");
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
    return 0;
}
