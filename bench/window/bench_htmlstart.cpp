// Measures the first HTML message shown after the start: how long starting the web engine takes
// when the program starts it before its window exists (as tavrin does), then, in a window with the
// message detail, the longest the GUI thread stays busy between two turns of its event loop from
// showing an HTML message until its page has loaded, for the first such message and for one shown
// after a plain-text message (a new web view again).
//
//   bench_htmlstart [--late] [--resident MB]
//
// With --late the engine is not started up front but by the first web view, as it was before the
// program started it itself. With --resident the process fills MB of memory of its own after the
// start, as a loaded library does (the engine copies the process to start its helper processes).
//
// The resident size of this process after the start is printed too (the engine's code paged in,
// its pages and profiles).
//
// Figures, one per line: figure NAME VALUE UNIT.

#include "app/StaticQmlPlugins.h"
#include "message/HTMLViewCoordinator.h"
#include "message/MessageDetailController.h"
#include "platform/QmlViews.h"
#include "platform/SettingsStore.h"
#include "window/ApplicationSetup.h"

#include "../common/BenchSupport.h"
#include "../common/DetailViewSupport.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace tavrin;
using namespace tavrin::bench;

namespace {

EmailMessage message(std::string id, bool html)
{
    EmailMessage m;
    m.id = id;
    m.subject = "Quarterly newsletter " + id;
    m.from = {std::string("News"), "news@example.com"};
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "Paragraph " + std::to_string(i) + " of the newsletter, with a few words in it. ";
    if (html)
        m.htmlBody = SharedString("<html><body><h1>Newsletter</h1><p>" + text + "</p><table><tr><td>one</td>"
                                  "<td>two</td></tr></table></body></html>");
    else
        m.plainBody = SharedString(text);
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    bool late = false;
    double residentMB = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--late")
            late = true;
        else if (arg == "--resident" && i + 1 < argc)
            residentMB = std::atof(argv[++i]);
    }
    ApplicationSetup::prepare();
    QGuiApplication app(argc, argv);

    if (!late) {
        const auto start = Stopwatch::now();
        ApplicationSetup::startWebEngine();
        figure("web_engine_start_ms", msSince(start), "ms");
    }
    // What the process holds once started (the engine's helper processes apart).
    figure("started_rss_mb", statusMiB("VmRSS:"), "MB");
    // The library, loaded after the start.
    std::vector<std::unique_ptr<char[]>> resident;
    for (double filled = 0; filled < residentMB; filled += 1) {
        resident.push_back(std::make_unique<char[]>(1 << 20));
        std::memset(resident.back().get(), 1, 1 << 20);
    }

    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    MessageDetailController detail(settings);
    QQmlEngine engine;
    QQuickWindow window;
    detail.setMessage(message("text-0", false));
    std::unique_ptr<QObject> object = showDetailView(engine, window, detail);
    if (!object)
        return 1;
    runUntil([] { return false; }, 1000);

    // The longest gap between two turns of the event loop, and the time until the HTML view has
    // loaded the shown message's document.
    auto showHTML = [&](const std::string &id, double &stallMax, double &loadedMs) {
        TurnGaps gaps;
        const auto start = Stopwatch::now();
        gaps.start();
        detail.setMessage(message(id, true));
        auto loaded = [&] {
            QObject *web = object->findChild<QObject *>(QStringLiteral("messageDetail.html"));
            auto *coordinator = web ? web->findChild<HTMLViewCoordinator *>() : nullptr;
            return coordinator && coordinator->html() == detail.htmlToDisplay() && !coordinator->url().isEmpty()
                && web->property("url").toUrl() == coordinator->url() && !web->property("loading").toBool()
                && web->property("loadProgress").toInt() == 100;
        };
        runUntil(loaded, 60000);
        loadedMs = msSince(start);
        // The page's first frames.
        runUntil([] { return false; }, 500);
        gaps.stop();
        stallMax = gaps.longestMs();
        if (!loaded())
            std::fprintf(stderr, "the HTML view of %s did not load\n", id.c_str());
    };

    double firstStall = 0, firstLoaded = 0, nextStall = 0, nextLoaded = 0;
    showHTML("html-1", firstStall, firstLoaded);
    detail.setMessage(message("text-2", false));
    runUntil([] { return false; }, 1000);
    showHTML("html-3", nextStall, nextLoaded);

    figure("resident_mb", residentMB, "MB");
    figure("first_html_gui_stall_max_ms", firstStall, "ms");
    figure("first_html_loaded_ms", firstLoaded, "ms");
    figure("next_html_gui_stall_max_ms", nextStall, "ms");
    figure("next_html_loaded_ms", nextLoaded, "ms");
    return 0;
}
