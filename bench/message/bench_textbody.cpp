// Measures the message detail switching a 5 MB HTML-only message to its text body: the time from
// the switch to the first frame that shows the text, and the longest the GUI thread stays busy
// between two turns of its event loop, from the switch through a scroll over the whole text.
//
//   bench_textbody [MEGABYTES]
//
// Figures, one per line: figure NAME VALUE UNIT.

#include "app/StaticQmlPlugins.h"
#include "message/MessageDetailController.h"
#include "message/MessageDocumentScheme.h"
#include "platform/QmlViews.h"
#include "platform/SettingsStore.h"

#include "../common/BenchSupport.h"
#include "../common/DetailViewSupport.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>
#include <string>

using namespace tavrin;
using namespace tavrin::bench;

namespace {

// An HTML newsletter archive of about `bytes`: paragraphs of words, some in tables and links.
std::string bigHTML(std::size_t bytes)
{
    std::string html = "<html><head><title>big</title></head><body>";
    int n = 0;
    while (html.size() < bytes) {
        ++n;
        html += "<p>Paragraph " + std::to_string(n)
            + " of a very long newsletter, with <b>some</b> words in bold and a <a href=\"https://example.com/"
            + std::to_string(n) + "\">link</a> that the text body shows as plain text.</p>\n";
        if (n % 20 == 0)
            html += "<table><tr><td>cell one</td><td>cell two</td></tr></table>\n";
    }
    return html + "</body></html>";
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    MessageDocumentScheme::registerScheme();
    QtWebEngineQuick::initialize();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 5.0;

    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    MessageDetailController detail(settings);
    EmailMessage m;
    m.id = "big";
    m.subject = "A very large newsletter";
    m.from = {std::string("News"), "news@example.com"};
    m.htmlBody = SharedString(bigHTML(std::size_t(megabytes * 1e6)));
    bool prepared = false;
    QObject::connect(&detail, &MessageDetailController::htmlPrepared, [&] { prepared = true; });
    detail.setMessage(m);

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> object = showDetailView(engine, window, detail);
    if (!object)
        return 1;
    runUntil([&] { return prepared; }, 60000);
    runUntil([] { return false; }, 1500); // the web view settles

    // The longest gap between two turns of the event loop from here on.
    TurnGaps gaps;
    bool framed = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { framed = true; });

    QQuickItem *list = nullptr;
    const auto start = Stopwatch::now();
    gaps.start();
    detail.setDisplayMode(MessageDetailController::BodyDisplayMode::text);
    runUntil(
        [&] {
            list = object->findChild<QQuickItem *>(QStringLiteral("messageDetail.plainText"));
            return list && framed && list->isVisible();
        },
        600000);
    // The first frame after the text body exists.
    framed = false;
    runUntil([&] { return framed; }, 600000);
    const double firstFrame = msSince(start);

    // A scroll over the whole text, one frame per step.
    if (list) {
        for (int step = 1; step <= 100; ++step) {
            list->setProperty("contentY",
                list->property("originY").toReal()
                    + (list->property("contentHeight").toReal() - list->height()) * step / 100);
            framed = false;
            runUntil([&] { return framed; }, 10000);
        }
    }
    gaps.stop();
    figure("text_body_megabytes", megabytes, "MB");
    figure("text_body_5mb_first_frame_ms", firstFrame, "ms");
    figure("text_body_5mb_gui_stall_max_ms", gaps.longestMs(), "ms");
    return 0;
}
