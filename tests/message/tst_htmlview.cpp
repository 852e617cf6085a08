// The message HTML view: the colour detectors, the document it builds, its navigation policy, the
// reload rule, and a real web view that loads documents through the message scheme: it fetches
// nothing from the network until asked, and runs no page script.

#include "app/StaticQmlPlugins.h"
#include "foundation/Log.h"
#include "message/HTMLView.h"
#include "message/HTMLViewCoordinator.h"
#include "message/MessageDocumentScheme.h"
#include "platform/QmlViews.h"
#include "platform/UrlOpener.h"
#include "platform/WarningWatch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

using namespace tavrin;
using Nav = QWebEngineNavigationRequest;
using Decision = HTMLView::NavigationDecision;

// These declarations let the data columns and QFETCH carry the optional and decision types.
Q_DECLARE_METATYPE(std::optional<HTMLAppearance>)
Q_DECLARE_METATYPE(std::optional<std::string>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(HTMLView::NavigationDecision)

namespace {

// The empty optional is the expectation when no colour scheme is found.
std::optional<HTMLAppearance> none;
const auto light = std::optional<HTMLAppearance>(HTMLAppearance::light);
const auto dark = std::optional<HTMLAppearance>(HTMLAppearance::dark);

// The expected light, non-inverted head block is compared character for character, so any change
// to headBlock's text, spacing or line breaks fails headBlocks. The empty line before the closing
// style tag is where the inverted block puts its extra rules.
const char *const lightBlock
    = R"(<meta name="viewport" content="width=device-width, initial-scale=1.0, maximum-scale=3.0">
<style>
:root { color-scheme: light; }
html {
    -webkit-text-size-adjust: 100%;
    background: #ffffff;
}
body {
    margin: 0 !important;
    padding: 0 !important;
    max-width: 100vw !important;
    overflow-x: hidden !important;
    overflow-wrap: anywhere;
    color: #1d1d1f;
    background: #ffffff;
}
*, *::before, *::after {
    box-sizing: border-box !important;
}
img, video, canvas, svg {
    max-width: 100% !important;
    height: auto !important;
}
table {
    max-width: 100% !important;
    border-collapse: collapse;
}
table[width], td[width], th[width], div[style*="width"], section[style*="width"], article[style*="width"] {
    max-width: 100% !important;
}
pre, code {
    white-space: pre-wrap !important;
    overflow-wrap: anywhere !important;
}

</style>)";

// A light message forced dark: laid out in the light colours, then inverted.
const char *const darkInvertedBlock
    = R"(<meta name="viewport" content="width=device-width, initial-scale=1.0, maximum-scale=3.0">
<style>
:root { color-scheme: dark; }
html {
    -webkit-text-size-adjust: 100%;
    background: #1c1c1e;
}
body {
    margin: 0 !important;
    padding: 0 !important;
    max-width: 100vw !important;
    overflow-x: hidden !important;
    overflow-wrap: anywhere;
    color: #e6e6e6;
    background: #1c1c1e;
}
*, *::before, *::after {
    box-sizing: border-box !important;
}
img, video, canvas, svg {
    max-width: 100% !important;
    height: auto !important;
}
table {
    max-width: 100% !important;
    border-collapse: collapse;
}
table[width], td[width], th[width], div[style*="width"], section[style*="width"], article[style*="width"] {
    max-width: 100% !important;
}
pre, code {
    white-space: pre-wrap !important;
    overflow-wrap: anywhere !important;
}
html { background: #1c1c1e !important; }
body { filter: invert(1) hue-rotate(180deg); color-scheme: light; color: #1d1d1f; background: #ffffff !important; }
img, picture, video, iframe, svg, canvas,
[style*="background-image"], [background] {
    filter: invert(1) hue-rotate(180deg);
}
</style>)";

// Counts every connection made to it on 127.0.0.1 and keeps the request lines; answers each
// request with an empty 200.
class Listener {
public:
    // Listens on the loopback interface on a port the system picks; base() reads that port back.
    Listener()
    {
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // The loop drains every pending connection, since one newConnection signal can stand
            // for several.
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                // Connections are counted even when no request follows, so a connection opened
                // early without a request still fails the checks that want zero.
                ++connections;
                // With the socket as context, the handler goes away when the socket is deleted.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray data = socket->readAll();
                    // Only the first line of the chunk is kept, for example "GET /pixel.gif
                    // HTTP/1.1". A chunk without a CR LF, or one that begins with it, records
                    // nothing.
                    const qsizetype end = data.indexOf("\r\n");
                    if (end > 0)
                        requests << QString::fromLatin1(data.left(end));
                    // Every answer closes the connection, so the socket is not kept open for
                    // further requests.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
                // deleteLater frees each socket after it disconnects instead of leaving it to the
                // server's lifetime.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        server.listen(QHostAddress::LocalHost);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    QTcpServer server;
    int connections = 0;
    QStringList requests;
};

// A document whose title names it: the marker read back from the page.
QString titled(const QString &title, const QString &body = QString())
{
    // The title is written twice, once as the page title read back through the view's title
    // property and once as a paragraph; the second argument follows it in the body.
    return QStringLiteral("<html><head><title>%1</title></head><body><p>%1</p>%2</body></html>").arg(title, body);
}

} // namespace

class TstHtmlView : public QObject {
    Q_OBJECT

public:
    // The scheme and the web engine must be ready before the application object exists.
    static void initMain()
    {
        // The message scheme is registered and the web engine initialized before the application
        // object exists. The software graphics back end lets the window render without a GPU.
        MessageDocumentScheme::registerScheme();
        QtWebEngineQuick::initialize();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

private:
    // The fake opener records every URL handed out of the view; initTestCase installs it as the
    // shared opener, and init clears it before each test.
    std::shared_ptr<FakeUrlOpener> m_opener = std::make_shared<FakeUrlOpener>();

    // A window holding an HTMLView over `html`, loaded.
    struct Shown {
        // The engine is declared before the window, so the window is destroyed first when a Shown
        // goes out of scope.
        std::unique_ptr<QQmlEngine> engine;
        std::unique_ptr<QQuickWindow> window;
        QQuickItem *view = nullptr;
        HTMLViewCoordinator *coordinator = nullptr;
    };
    // Builds the HTMLView component from its QML module with light appearance and no inversion,
    // sized 500 by 400 in a shown window. If creation fails the errors are printed and view stays
    // null, which callers check before use.
    Shown show(const QString &html)
    {
        Shown s;
        s.engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(s.engine.get(), qmlView(QStringLiteral("Tavrin.Message"), QStringLiteral("HTMLView")));
        s.window = std::make_unique<QQuickWindow>();
        s.window->resize(500, 400);
        QObject *object = component.createWithInitialProperties(
            {{"html", html}, {"appearance", "light"}, {"invertContent", false}});
        if (!object) {
            qWarning() << component.errors();
            return s;
        }
        s.view = qobject_cast<QQuickItem *>(object);
        s.view->setParentItem(s.window->contentItem());
        s.view->setSize(QSizeF(500, 400));
        s.window->show();
        // The coordinator is found among the view's children; tests read the published document
        // URL and the load count from it.
        s.coordinator = s.view->findChild<HTMLViewCoordinator *>();
        return s;
    }
    // A view counts as loaded only once the web view shows the coordinator's current document, is
    // no longer loading, and reports 100 % progress. An empty coordinator URL counts as not
    // loaded.
    static bool loaded(const Shown &s)
    {
        return s.view && !s.coordinator->url().isEmpty() && s.view->property("url").toUrl() == s.coordinator->url()
            && !s.view->property("loading").toBool() && s.view->property("loadProgress").toInt() == 100;
    }

private slots:
    void initTestCase() { UrlOpener::setShared(m_opener); }
    void init() { m_opener->opened.clear(); }

    void detectColorScheme_data()
    {
        // The meta rule comes first: with name before content and a blank after "meta", the first
        // known word of the content decides, so "light dark" gives light. A meta naming neither
        // word ends the search even when a style says dark. Otherwise the first color-scheme
        // property in a style element or attribute decides.
        QTest::addColumn<QString>("html");
        QTest::addColumn<std::optional<HTMLAppearance>>("expected");
        QTest::newRow("meta light then dark") << R"(<meta name="color-scheme" content="light dark">)" << light;
        QTest::newRow("meta dark then light") << R"(<meta name='color-scheme' content='dark light'>)" << dark;
        QTest::newRow("meta only dark, upper case") << R"(<META NAME="Color-Scheme" CONTENT="DARK">)" << dark;
        QTest::newRow("meta naming neither is final") << R"(<meta name="color-scheme" content="normal">
<style>:root { color-scheme: dark }</style>)" << none;
        QTest::newRow("content before name is not the meta rule")
            << R"(<meta content="dark" name="color-scheme"><body>)" << none;
        QTest::newRow("content before name, a style property decides")
            << R"(<meta content="light" name="color-scheme"><style>:root{color-scheme: dark;}</style>)" << dark;
        QTest::newRow("style property") << "<style>:root { color-scheme : dark; }</style>" << dark;
        QTest::newRow("style property in an attribute") << R"(<html style="color-scheme:light dark">)" << light;
        // An empty property value is passed over, but a value of only blanks ends the search with
        // no result, as the next row shows.
        QTest::newRow("property with an empty value is skipped")
            << "<style>a{color-scheme:;} b{color-scheme: dark}</style>" << dark;
        QTest::newRow("property of only blanks ends the search")
            << "<style>a{color-scheme: ;} b{color-scheme: dark}</style>" << none;
        // "meta" must be followed by a blank; a slash there does not count as the meta rule.
        QTest::newRow("meta without a blank after its name") << R"(<meta/name="color-scheme" content="dark">)" << none;
        // When content is repeated after the name, the last one is used.
        QTest::newRow("the last content after the name")
            << R"(<meta name="color-scheme" content="light" content="dark">)" << dark;
        QTest::newRow("nothing") << "<p>Hello</p>" << none;
    }
    void detectColorScheme()
    {
        QFETCH(QString, html);
        QFETCH(std::optional<HTMLAppearance>, expected);
        QCOMPARE(HTMLView::detectColorScheme(html.toStdString()), expected);
    }

    void bodyBackgroundColor_data()
    {
        // A quoted bgcolor wins over any style, and background-color is looked for before
        // background whatever their order. The value runs to the semicolon or quote and is
        // trimmed, so blanks alone give an empty string, not no value.
        QTest::addColumn<QString>("html");
        QTest::addColumn<std::optional<std::string>>("expected");
        const auto is = [](const char *s) { return std::optional<std::string>(s); };
        QTest::newRow("bgcolor wins over style")
            << R"(<body style="background-color:#000" bgcolor="#FFF">)" << is("#FFF");
        QTest::newRow("unquoted bgcolor is not found") << "<body bgcolor=#123456>" << std::optional<std::string>();
        QTest::newRow("margin then background-color, trimmed")
            << R"(<BODY style="margin:0; background-color:  rgb(10, 20, 30) ;color:red">)" << is("rgb(10, 20, 30)");
        QTest::newRow("background shorthand kept whole")
            << R"(<body style='background: #222 url(x.png) no-repeat'>)" << is("#222 url(x.png) no-repeat");
        QTest::newRow("background-color before background")
            << R"(<body style="background: #fff; background-color: #000">)" << is("#000");
        QTest::newRow("only blanks before the semicolon") << R"(<body style="background-color: ;">)" << is("");
        QTest::newRow("no body tag") << "<p>text</p>" << std::optional<std::string>();
        // An opening body tag that never closes gives no colour, even with a bgcolor in it.
        QTest::newRow("body tag never closed") << R"(<body bgcolor="#000")" << std::optional<std::string>();
        QTest::newRow("style without a background") << R"(<body style="color:white">)" << std::optional<std::string>();
    }
    void bodyBackgroundColor()
    {
        QFETCH(QString, html);
        QFETCH(std::optional<std::string>, expected);
        QCOMPARE(HTMLView::bodyBackgroundColor(html.toStdString()), expected);
    }

    void luminance_data()
    {
        // Channels are weighted 0.299, 0.587 and 0.114 (the Rec. 601 weights) after dividing by
        // 255. For "#666666", 0x66 = 102 and 102 / 255 = 0.4, and the weights sum to 1, so the
        // result is 0.4.
        QTest::addColumn<QString>("colour");
        QTest::addColumn<std::optional<double>>("expected");
        const auto is = [](double v) { return std::optional<double>(v); };
        const std::optional<double> no;
        QTest::newRow("#fff") << "#fff" << is(1.0);
        QTest::newRow("white, padded") << "  White \n" << is(1.0);
        QTest::newRow("#000000") << "#000000" << is(0.0);
        QTest::newRow("black") << "black" << is(0.0);
        QTest::newRow("#rgba ignores alpha") << "#f00f" << is(0.299);
        // Alpha digits are read and ignored: full green with zero alpha is still 0.587.
        QTest::newRow("#rrggbbaa ignores alpha") << "#00ff0000" << is(0.587);
        QTest::newRow("#666666 is 0.4") << "#666666" << is(0.4);
        QTest::newRow("rgba of zeros") << "rgba(0, 0, 0, 0.5)" << is(0.0);
        QTest::newRow("rgb of 255s") << "rgb(255,255,255)" << is(1.0);
        // Channels are not clamped: 510 / 255 × 0.299 = 0.598.
        QTest::newRow("rgb, not clamped") << "rgb(510, 0, 0)" << is(0.598);
        QTest::newRow("rgb with exponent") << "rgb(2.55e2, 0, 0)" << is(0.299);
        // A character that is not a hex digit counts as 0 instead of failing, so "#zzz" is black.
        QTest::newRow("not hex digits count as 0") << "#zzz" << is(0.0);
        QTest::newRow("five digits") << "#12345" << no;
        // Only the names white and black are known; any other name gives no value.
        QTest::newRow("other colour name") << "red" << no;
        QTest::newRow("percentage") << "rgb(100%, 0%, 0%)" << no;
        QTest::newRow("transparent") << "transparent" << no;
        QTest::newRow("empty") << "" << no;
        // Decimal numbers, including exponents, are accepted, but inf, nan, hexadecimal floats and
        // values that overflow are refused.
        QTest::newRow("inf is no number") << "rgb(inf, 0, 0)" << no;
        QTest::newRow("nan is no number") << "rgb(0, nan, 0)" << no;
        QTest::newRow("hexadecimal float is no number") << "rgb(0x1p3, 0, 0)" << no;
        QTest::newRow("too large is no number") << "rgb(1e999, 0, 0)" << no;
        QTest::newRow("two numbers") << "rgb(1, 2)" << no;
        // Pieces are split at commas and empty ones dropped, so "0,,0,,0" is three zeros. A piece
        // of blanks, a line end inside a piece, or fewer than three numbers gives no value.
        QTest::newRow("empty pieces dropped") << "rgb(0,,0,,0)" << is(0.0);
        QTest::newRow("blank piece") << "rgb(0, , 0, 0)" << no;
        QTest::newRow("line end inside a piece") << "rgb(0,\n0,0)" << no;
        QTest::newRow(") before (") << "rgb)0,0,0(" << no;
        QTest::newRow("unit") << "rgb(0px, 0, 0)" << no;
    }
    void luminance()
    {
        QFETCH(QString, colour);
        QFETCH(std::optional<double>, expected);
        const std::optional<double> got = HTMLView::luminance(colour.toStdString());
        QCOMPARE(got.has_value(), expected.has_value());
        if (expected)
            QVERIFY2(std::abs(*got - *expected) < 1e-9, qPrintable(QString::number(*got, 'g', 17)));
    }

    void headBlocks()
    {
        QCOMPARE(HTMLView::headBlock(HTMLAppearance::light, false), QString::fromUtf8(lightBlock));
        // The dark, inverted block inverts the body with invert and a 180° hue rotation, then
        // applies the same filter again to pictures, frames and background images, so that media
        // come out in their own colours.
        QCOMPARE(HTMLView::headBlock(HTMLAppearance::dark, true), QString::fromUtf8(darkInvertedBlock));
        // A dark message forced light is laid out dark, then inverted.
        const QString lightInverted = HTMLView::headBlock(HTMLAppearance::light, true);
        QVERIFY(
            lightInverted.contains(QStringLiteral("html { background: #ffffff !important; }\nbody { filter: invert(1) "
                                                  "hue-rotate(180deg); color-scheme: dark; color: #e6e6e6; "
                                                  "background: #1c1c1e !important; }\n")));
        // The block ends right at the closing style tag, without a trailing line break.
        QVERIFY(!lightInverted.endsWith(QLatin1Char('\n')));
    }

    void documentPlacement_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected"); // BLOCK stands for the head block
        // The block goes right after the opening head tag, whose name is matched in any case and
        // may carry attributes.
        QTest::newRow("head") << "<html><head><title>t</title></head><body>x</body></html>"
                              << "<html><head>BLOCK<title>t</title></head><body>x</body></html>";
        QTest::newRow("head with attributes, upper case") << "<HTML><HEAD lang=x>y</HEAD></HTML>"
                                                          << "<HTML><HEAD lang=x>BLOCKy</HEAD></HTML>";
        // Without a head element, a head holding the block is added right after the opening html
        // tag.
        QTest::newRow("html only") << "<html><body>x</body></html>"
                                   << "<html><head>BLOCK</head><body>x</body></html>";
        QTest::newRow("html with attributes") << "<Html lang=\"es\"><p>x</p></Html>"
                                              << "<Html lang=\"es\"><head>BLOCK</head><p>x</p></Html>";
        QTest::newRow("html never closed") << "text <html lang"
                                           << "text <html lang";
        // With no html element at all, the fragment is wrapped in a complete document with a
        // doctype.
        QTest::newRow("fragment") << "<p>Hello</p>"
                                  << "<!doctype html>\n<html>\n<head>BLOCK</head>\n<body><p>Hello</p></body>\n</html>";
        // A tag such as header is not taken for head, and a real head later in the document is
        // still found.
        QTest::newRow("header is no head") << "<header>Top</header><p>x</p>"
                                           << "<!doctype html>\n<html>\n<head>BLOCK</head>\n<body><header>Top</header>"
                                              "<p>x</p></body>\n</html>";
        QTest::newRow("header before the head") << "<html><header>a</header><head></head></html>"
                                                << "<html><header>a</header><head>BLOCK</head></html>";
    }
    void documentPlacement()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        const QString block = HTMLView::headBlock(HTMLAppearance::light, false);
        // BLOCK in the expectation is replaced by the actual light, non-inverted block before
        // comparing.
        expected.replace(QStringLiteral("BLOCK"), block);
        QCOMPARE(HTMLView::makeDocument(html, HTMLAppearance::light, false), expected);
    }

    void navigationPolicy_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<Decision>("expected");
        // Only the exact document URL may load, as a typed navigation in the main frame, or as a
        // clicked link to an anchor inside it. A main-frame link to http or https with a host, or
        // to mailto, is sent out to be opened; every other request is cancelled.
        const QUrl doc(QStringLiteral("tavrin-message:document-7"));
        QTest::newRow("the document itself") << doc << int(Nav::TypedNavigation) << true << Decision::allow;
        QTest::newRow("another published document")
            << QUrl("tavrin-message:document-8") << int(Nav::TypedNavigation) << true << Decision::cancel;
        QTest::newRow("anchor within the document")
            << QUrl("tavrin-message:document-7#part") << int(Nav::LinkClickedNavigation) << true << Decision::allow;
        QTest::newRow("http link") << QUrl("http://example.com/a") << int(Nav::LinkClickedNavigation) << true
                                   << Decision::openExternally;
        QTest::newRow("https link") << QUrl("HTTPS://Example.com/a?b=c") << int(Nav::LinkClickedNavigation) << true
                                    << Decision::openExternally;
        QTest::newRow("mailto link") << QUrl("mailto:someone@example.com") << int(Nav::LinkClickedNavigation) << true
                                     << Decision::openExternally;
        QTest::newRow("file link") << QUrl("file:///etc/passwd") << int(Nav::LinkClickedNavigation) << true
                                   << Decision::cancel;
        QTest::newRow("javascript link") << QUrl("javascript:alert(1)") << int(Nav::LinkClickedNavigation) << true
                                         << Decision::cancel;
        QTest::newRow("custom scheme link")
            << QUrl("x-app://do/something") << int(Nav::LinkClickedNavigation) << true << Decision::cancel;
        // An http URL without a host is cancelled rather than opened.
        QTest::newRow("http without a host")
            << QUrl("http:relative") << int(Nav::LinkClickedNavigation) << true << Decision::cancel;
        QTest::newRow("form post") << QUrl("https://example.com/form") << int(Nav::FormSubmittedNavigation) << true
                                   << Decision::cancel;
        QTest::newRow("meta refresh elsewhere")
            << QUrl("https://example.com/") << int(Nav::RedirectNavigation) << true << Decision::cancel;
        // A redirect is cancelled even when it points at the document itself.
        QTest::newRow("meta refresh of itself") << doc << int(Nav::RedirectNavigation) << true << Decision::cancel;
        QTest::newRow("history") << QUrl("https://example.com/") << int(Nav::BackForwardNavigation) << true
                                 << Decision::cancel;
        QTest::newRow("page-started load")
            << QUrl("https://example.com/") << int(Nav::OtherNavigation) << true << Decision::cancel;
        // Nothing in a subframe is allowed or opened, not even a clicked link.
        QTest::newRow("frame") << QUrl("https://example.com/frame") << int(Nav::OtherNavigation) << false
                               << Decision::cancel;
        QTest::newRow("link in a frame") << QUrl("https://example.com/") << int(Nav::LinkClickedNavigation) << false
                                         << Decision::cancel;
    }
    void navigationPolicy()
    {
        QFETCH(QUrl, url);
        QFETCH(int, type);
        QFETCH(bool, mainFrame);
        QFETCH(Decision, expected);
        QCOMPARE(HTMLView::decideNavigation(
                     url, Nav::NavigationType(type), mainFrame, QUrl(QStringLiteral("tavrin-message:document-7"))),
            expected);
    }

    void reloadsOnlyOnChange()
    {
        // The published count is taken as a baseline, since other tests may have left documents
        // published.
        const int published = MessageDocumentScheme::publishedCount();
        {
            HTMLViewCoordinator coordinator;
            QSignalSpy urls(&coordinator, &HTMLViewCoordinator::urlChanged);
            coordinator.setHtml(QStringLiteral("<p>a</p>"));
            coordinator.setAppearance(HTMLAppearance::dark);
            // Both changes made in one pass lead to a single load.
            QTRY_COMPARE(coordinator.loadCount(), 1); // both changes, one load
            coordinator.update();
            // Setting the same HTML again starts no load.
            coordinator.setHtml(QStringLiteral("<p>a</p>"));
            QCoreApplication::processEvents();
            QCOMPARE(coordinator.loadCount(), 1);
            coordinator.setInvertContent(true);
            QTRY_COMPARE(coordinator.loadCount(), 2);
            coordinator.setAppearanceText(QStringLiteral("light"));
            QTRY_COMPARE(coordinator.loadCount(), 3);
            // urlChanged fires once per load, three in all, and the light appearance leaves a
            // white background even with inversion on.
            QCOMPARE(urls.count(), 3);
            QCOMPARE(coordinator.backgroundColor(), QColor(Qt::white));
            // Once the view has loaded the newest document, only that one stays published.
            coordinator.loadEnded(coordinator.url(), true);
            QCOMPARE(MessageDocumentScheme::publishedCount(), published + 1);
        }
        // Destroying the coordinator releases its last document, so the count returns to the
        // baseline.
        QCOMPARE(MessageDocumentScheme::publishedCount(), published);
    }

    void webViewShowsTheDocumentAndSendsLinksOut()
    {
        // A large link block so that a click anywhere near the top lands on it; a meta element
        // claims another charset, which the document's own text must not follow.
        const QString html = QStringLiteral(
            "<html><head><meta charset=\"iso-8859-1\"><title>Caf\u00e9 \u00f1</title></head><body>"
            "<a style=\"display:block;height:150px\" href=\"https://example.com/story\">story</a>"
            "<a style=\"display:block;height:150px\" target=\"_blank\" href=\"mailto:a@example.com\">mail</a>"
            "</body></html>");
        Shown s = show(html);
        QVERIFY(s.view && s.coordinator);
        QTRY_VERIFY_WITH_TIMEOUT(loaded(s), 20000);
        // The title comes back exactly as written, so the meta element's charset did not change
        // how the document's text was read.
        QCOMPARE(s.view->property("title").toString(), QStringLiteral("Caf\u00e9 \u00f1"));
        const QUrl document = s.coordinator->url();

        // The pointer moves before each click. (40, 60) falls inside the first 150-pixel block and
        // (40, 220) inside the second.
        QTest::mouseMove(s.window.get(), QPoint(40, 60));
        QTest::mouseClick(s.window.get(), Qt::LeftButton, {}, QPoint(40, 60));
        // A clicked web link goes to the URL opener instead of loading in the view.
        QTRY_COMPARE_WITH_TIMEOUT(m_opener->opened, QList<QUrl> {QUrl("https://example.com/story")}, 10000);
        QTest::mouseMove(s.window.get(), QPoint(40, 220));
        QTest::mouseClick(s.window.get(), Qt::LeftButton, {}, QPoint(40, 220));
        QTRY_COMPARE_WITH_TIMEOUT(m_opener->opened.size(), 2, 10000);
        // A mailto link with target _blank is handed out the same way.
        QCOMPARE(m_opener->opened.last(), QUrl("mailto:a@example.com"));
        QTest::qWait(300);
        // After a short wait the view is still on its document and has loaded only once, so
        // neither click navigated it.
        QCOMPARE(s.view->property("url").toUrl(), document);
        QCOMPARE(s.coordinator->loadCount(), 1);
    }

    // The page of the message shown before is covered from the moment another message's document
    // is asked for until it has loaded; the same message's next document (the prepared one) is not
    // covered, and another message with the very same document is uncovered once it is shown.
    void previousMessageIsCovered()
    {
        Shown s = show(titled(QStringLiteral("a"), QStringLiteral("<p>a</p>")));
        QVERIFY(s.view && s.coordinator);
        // The cover is found by its object name.
        auto *cover = s.view->findChild<QQuickItem *>(QStringLiteral("htmlView.cover"));
        QVERIFY(cover);
        // documentKey names the message being shown; the first message's cover hides once its
        // document has loaded.
        s.view->setProperty("documentKey", QStringLiteral("a"));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(s) && !cover->isVisible(), 20000);

        s.view->setProperty("documentKey", QStringLiteral("b"));
        s.view->setProperty("html", titled(QStringLiteral("b"), QStringLiteral("<p>b</p>")));
        // A new key covers the old page at once, before the new HTML has even loaded.
        QVERIFY(cover->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(loaded(s) && s.view->property("title").toString() == QLatin1String("b"), 20000);
        QTRY_VERIFY(!cover->isVisible());

        s.view->setProperty("html", titled(QStringLiteral("b prepared"), QStringLiteral("<p>b</p>")));
        // New HTML under the same key is the same message's next document, so nothing is covered.
        QVERIFY(!cover->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(
            loaded(s) && s.view->property("title").toString() == QLatin1String("b prepared"), 20000);
        QVERIFY(!cover->isVisible());

        s.view->setProperty("documentKey", QStringLiteral("c"));
        // A new key with unchanged HTML still covers the page at first; the cover then hides
        // without any new document.
        QVERIFY(cover->isVisible());
        QTRY_VERIFY(!cover->isVisible());
    }

    void webViewStaysOnItsDocument_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("meta refresh elsewhere")
            << R"(<html><head><meta http-equiv="refresh" content="0; url=https://example.com/"></head><body>x</body></html>)";
        QTest::newRow("meta refresh of itself")
            << R"(<html><head><meta http-equiv="refresh" content="0"></head><body>x</body></html>)";
        QTest::newRow("frame") << R"(<html><body><iframe src="https://example.com/frame"></iframe></body></html>)";
    }
    // Each row tries to leave the document by a refresh or a frame. After loading, the view must
    // still show the same URL and must have handed nothing to the opener.
    void webViewStaysOnItsDocument()
    {
        QFETCH(QString, html);
        Shown s = show(html);
        QVERIFY(s.view);
        QTRY_VERIFY_WITH_TIMEOUT(loaded(s), 20000);
        const QUrl document = s.coordinator->url();
        // The wait gives a zero-second refresh time to fire.
        QTest::qWait(1500);
        QCOMPARE(s.view->property("url").toUrl(), document);
        QVERIFY(m_opener->opened.isEmpty());
    }

    void remoteContentWaitsForTheUser_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("fetchedWhenAllowed");
        // Each row is one way a page can fetch: pictures, style sheets, imports, backgrounds,
        // video, prefetch and preload. BASE is replaced by the listener's address before the page
        // is shown.
        QTest::newRow("picture") << R"(<img src="BASE/pixel.gif">)" << true;
        QTest::newRow("style sheet") << R"(<link rel="stylesheet" href="BASE/style.css">)" << true;
        QTest::newRow("import") << R"(<style>@import url("BASE/import.css");</style>)" << true;
        QTest::newRow("background") << R"(<div style="background:url(BASE/bg.png);height:40px">x</div>)" << true;
        QTest::newRow("table background") << R"(<table background="BASE/table.png"><tr><td>x</td></tr></table>)"
                                          << true;
        QTest::newRow("video and poster")
            << R"(<video poster="BASE/poster.png" src="BASE/clip.mp4" preload="auto"></video>)" << true;
        QTest::newRow("prefetch") << R"(<link rel="prefetch" href="BASE/next.html">)"
                                     R"(<link rel="preload" as="image" href="BASE/preload.png">)"
                                  << true;
        // The frame itself never loads, remote content or not.
        QTest::newRow("frame with pictures")
            << R"(<iframe srcdoc="<img src='BASE/framed.gif'>"></iframe><iframe src="BASE/frame.html"></iframe>)"
            << false;
    }
    void remoteContentWaitsForTheUser()
    {
        QFETCH(QString, body);
        QFETCH(bool, fetchedWhenAllowed);
        Listener listener;
        QVERIFY(listener.server.isListening());
        body.replace(QLatin1String("BASE"), listener.base());
        Shown s = show(titled(QStringLiteral("remote"), body));
        QVERIFY(s.view);
        QTRY_VERIFY_WITH_TIMEOUT(loaded(s), 20000);
        QTest::qWait(800);
        // Before the user allows it, the listener must see neither a request line nor a
        // connection, since a connection opened early without a request would still be counted.
        QCOMPARE(listener.requests, QStringList());
        QCOMPARE(listener.connections, 0);
        // The frame rows stop here, since frames never load at all.
        if (!fetchedWhenAllowed)
            return;
        // The view reports that it blocked something, which is what lets the interface offer to
        // load it.
        QTRY_VERIFY(s.view->property("remoteContentBlocked").toBool());

        // Asked for: the same message loads its remote content.
        s.view->setProperty("allowRemoteContent", true);
        // Allowing remote content refetches the same message, and the listener then sees at least
        // one request.
        QTRY_VERIFY_WITH_TIMEOUT(!listener.requests.isEmpty(), 10000);
        QVERIFY(!s.view->property("remoteContentBlocked").toBool());
        // And the next document is blocked again.
        s.view->setProperty("allowRemoteContent", false);
        s.view->setProperty("html", titled(QStringLiteral("next"), body));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(s) && s.view->property("title").toString() == QLatin1String("next"), 10000);
        // The count taken once the next document has loaded must not grow during the wait, so that
        // document fetched nothing.
        const int before = listener.connections;
        QTest::qWait(800);
        QCOMPARE(listener.connections, before);
    }

    void pageScriptsStayOff()
    {
        // Even with remote content allowed, nothing a script would do happens.
        Listener listener;
        // Every script path in the page would either rename it or fetch from the listener: inline
        // script, an error handler, a load handler on an inline picture, a script in a frame, and
        // the body's onload.
        const QString base = listener.base();
        const QString body = QStringLiteral(
            "<script>document.title='script'; new Image().src='%1/script';</script>"
            "<img src=\"missing.png\" onerror=\"document.title='onerror'; fetch('%1/onerror')\">"
            "<img src=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\" onload=\"document.title='onload'\">"
            "<iframe srcdoc=\"<script>parent.document.title='frame'</script>\"></iframe>")
                                 .arg(base);
        Shown s = show(QStringLiteral("<html><head><title>quiet</title></head><body onload=\"fetch('%1/body')\">%2"
                                      "</body></html>")
                           .arg(base, body));
        QVERIFY(s.view);
        s.view->setProperty("allowRemoteContent", true);
        QTRY_VERIFY_WITH_TIMEOUT(loaded(s), 20000);
        QTest::qWait(1000);
        // With remote content allowed, the title is still "quiet" and the listener saw no request,
        // so no script ran.
        QCOMPARE(s.view->property("title").toString(), QStringLiteral("quiet"));
        QCOMPARE(listener.requests, QStringList());
    }

    // What the page writes to its own console (here, a picture its own policy refuses) reaches
    // neither the terminal nor Qt's warnings: it is a debug line of the log, its text private.
    void pageConsoleGoesToTheLog()
    {
        // A capturing sink replaces the log's sink for the test and is put back afterwards;
        // WarningWatch collects Qt warnings in the meantime.
        auto capture = std::make_shared<log::CaptureSink>();
        const auto previous = log::setSink(capture);
        WarningWatch warnings;
        {
            // The view lives in an inner scope, so it is destroyed before the previous sink is
            // restored and its late messages are still captured.
            Shown s = show(
                QStringLiteral("<html><head><title>policy</title><meta http-equiv=\"Content-Security-Policy\" "
                               "content=\"img-src 'none'\">"
                               "</head><body><img src=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\"></body></html>"));
            QVERIFY(s.view);
            QTRY_VERIFY_WITH_TIMEOUT(loaded(s), 20000);
            // Returns the first record in the HTMLView category, or an empty record, whose empty
            // category keeps the retry below waiting.
            const auto fromPage = [&] {
                for (const log::Record &r : capture->records())
                    if (r.category == "HTMLView")
                        return r;
                return log::Record {};
            };
            QTRY_COMPARE_WITH_TIMEOUT(fromPage().category, std::string("HTMLView"), 10000);
            QCOMPARE(fromPage().level, log::Level::Debug);
            // The page's text is logged only as a private placeholder, so the policy wording must
            // not appear in the message.
            QVERIFY(fromPage().message.find("<private>") != std::string::npos);
            QVERIFY(fromPage().message.find("img-src") == std::string::npos);
        }
        log::setSink(previous);
        // No warning may start with "js", so page console lines never reached Qt's warnings.
        for (const QString &w : warnings.warnings())
            QVERIFY2(!w.startsWith(QLatin1String("js")), qPrintable(w));
    }

    void largeDocumentLoads()
    {
        // Far beyond what an HTML string load takes (2 MB).
        const QString html = QStringLiteral("<html><head><title>big</title></head><body><p>start</p><!--")
            + QString(6 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral("--><p>end</p></body></html>");
        Shown s = show(html);
        QVERIFY(s.view);
        QTRY_VERIFY_WITH_TIMEOUT(loaded(s), 30000);
        QCOMPARE(s.view->property("title").toString(), QStringLiteral("big"));
    }
};

// QTEST_MAIN calls initMain before it creates the application, which is what the scheme and web
// engine set-up needs.
QTEST_MAIN(TstHtmlView)
#include "tst_htmlview.moc"
