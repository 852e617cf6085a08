// The language-model features end to end: the running main window, a message of the demonstration
// data, and a stand-in OpenAI-compatible server on 127.0.0.1 configured the way a user does it.

#include "app/StaticQmlPlugins.h"
#include "core/DemoData.h"
#include "platform/LanguageModel.h"
#include "platform/QmlViews.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"
#include "window/ApplicationSetup.h"
#include "window/ContentView.h"
#include "window/WindowEnvironment.h"

#include "../common/HttpFixture.h"
#include "../common/QuickItems.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tavrin;
using test::HttpFixture;

namespace {

// The main window over the demonstration data, its language model the one `server` serves,
// configured through the environment as a user does it (the process's model is made from it on
// first use). It collects the QML warnings, and forgets the model and its address when it goes.
struct DemoWindow {
    // Each step of the setup must run before the engine loads MainWindow, since loading starts the
    // window. XDG_CONFIG_HOME is left set when the object goes, and the next DemoWindow overwrites
    // it.
    explicit DemoWindow(const HttpFixture &server)
    {
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("TAVRIN_LLM_URL", server.url().toString().toUtf8());
        // Drops any model an earlier test left behind, so the next use builds one from the URL
        // just set.
        LanguageModel::setShared(nullptr);
        settings = std::make_unique<SettingsStore>(home.filePath(QStringLiteral("settings.conf")));
        WindowEnvironment environment;
        environment.settings = settings.get();
        environment.libraryFolder = home.filePath(QStringLiteral("data"));
        // The "--demo-data" argument makes the window's start-up fill the view from the
        // demonstration data, which the tests wait for.
        environment.arguments = {QStringLiteral("tavrin"), QStringLiteral("--demo-data")};
        WindowEnvironment::install(environment);
        // Connected before load() so that warnings raised while the QML loads are collected too.
        QObject::connect(&engine, &QQmlApplicationEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const auto &e : list)
                warnings << e.toString();
        });
        engine.load(qmlView(QStringLiteral("Tavrin.Window"), QStringLiteral("MainWindow")));
        // The window is taken only when exactly one root object loaded; otherwise window and view
        // stay null, and each test checks view with QVERIFY before using it.
        if (engine.rootObjects().size() == 1)
            window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (window)
            view = window->property("view").value<ContentView *>();
    }
    ~DemoWindow()
    {
        engine.clearComponentCache();
        // Clears the shared model and its URL so that no later test reaches this server after it
        // stops.
        LanguageModel::setShared(nullptr);
        qunsetenv("TAVRIN_LLM_URL");
    }

    // Holds the config folder, the settings file and the library folder, which all go away with
    // this object.
    QTemporaryDir home;
    // Declared before engine, so it is destroyed after the engine that reaches it through the
    // installed environment.
    std::unique_ptr<SettingsStore> settings;
    ViewEngine engine;
    // Every test expects this list to be empty at its end.
    QStringList warnings;
    QQuickWindow *window = nullptr;
    ContentView *view = nullptr;
};

} // namespace

class TstIntelligenceWindow : public QObject {
    Q_OBJECT

public:
    // QTest calls initMain before it constructs the application object, so the preparation runs
    // ahead of QCoreApplication.
    static void initMain() { ApplicationSetup::prepare(); }

private slots:
    void initTestCase()
    {
        ApplicationSetup::configure(*QCoreApplication::instance());
        // No language is listed here; the English test installs "en" itself.
        Translations::install(*QCoreApplication::instance(), {});
    }

    void summarisesADemoMessageThroughTheWindow()
    {
        // The server lists one model and answers every chat request with the same summary.
        HttpFixture server;
        QVERIFY(server.isListening());
        server.setHandler([](const HttpFixture::Request &request) {
            if (request.method == "GET" && request.target == "/v1/models")
                return HttpFixture::reply(200, R"({"object":"list","data":[{"id":"stub-model","object":"model"}]})");
            // The summary carries surrounding newlines and spaces, while the test expects the
            // shown text without them.
            if (request.method == "POST" && request.target == "/v1/chat/completions")
                return HttpFixture::reply(200,
                    R"({"choices":[{"index":0,"message":{"role":"assistant",)"
                    R"("content":"\n  Priya asks for comments on the Q3 roadmap draft before Friday.  \n"}}]})");
            // Any other request gets a 404, so an unexpected path does not pass as a success.
            return HttpFixture::reply(404, {}, "text/plain");
        });

        DemoWindow demo(server);
        QVERIFY(demo.view);
        QQuickWindow *window = demo.window;
        ContentView *view = demo.view;
        const QStringList &warnings = demo.warnings;

        // The window's start-up shows the demonstration data ("--demo-data").
        QTRY_COMPARE(view->messageCount(), int(DemoData::messages().size()));
        const EmailMessage &roadmap = DemoData::messages().at(1);
        // Checks that index 1 is the expected message, because the prompt assertion below depends
        // on its sender, subject and body.
        QCOMPARE(roadmap.id, std::string("demo-msg-002"));
        view->setSelectedMessageIDText(QStringLiteral("demo-msg-002"));

        // The toolbar appears once the server has answered the model check.
        const auto item = [&](const char *name) { return window->findChild<QQuickItem *>(QLatin1String(name)); };
        // The toolbar shows only after the server has answered the model list, so this waits up to
        // 10000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(item("messageDetail.intelligenceToolbar")->isVisible(), 10000);
        QQuickItem *chip = item("intelligence.summary");
        QVERIFY(chip->isVisible());
        // Invoking the "clicked" signal acts as a click on the chip.
        QMetaObject::invokeMethod(chip, "clicked");
        QObject *popover = window->findChild<QObject *>(QStringLiteral("intelligence.summaryPopover"));
        QTRY_VERIFY_WITH_TIMEOUT(popover->property("opened").toBool(), 10000);
        QObject *text = window->findChild<QObject *>(QStringLiteral("intelligence.summaryText"));
        QCOMPARE(text->property("text").toString(),
            QStringLiteral("Priya asks for comments on the Q3 roadmap draft before Friday."));
        // Once the summary has arrived, generation must be over and the chip enabled again.
        QVERIFY(!view->messageDetail()->intelligence()->isGeneratingSummary());
        QVERIFY(chip->isEnabled());

        // One chat request, about this message, with the model the server listed.
        QList<HttpFixture::Request> chats;
        // The model list request is filtered out, leaving only chat completions.
        for (const auto &request : server.requests()) {
            if (request.target == "/v1/chat/completions")
                chats << request;
        }
        // Exactly one chat request must be made, so a retry or a second request fails the test.
        QCOMPARE(chats.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(chats[0].body).object();
        QCOMPARE(body.value(QLatin1String("model")).toString(), QStringLiteral("stub-model"));
        const QJsonArray messages = body.value(QLatin1String("messages")).toArray();
        // The request must hold two messages: instructions first, then the email.
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages[0]
                    .toObject()
                    .value(QLatin1String("content"))
                    .toString()
                    .startsWith(QLatin1String("You summarize emails for the reader.")));
        const QString prompt = messages[1].toObject().value(QLatin1String("content")).toString();
        // The prompt starts with the instruction, then the sender, the subject and the start of
        // the body, in that order.
        QVERIFY2(prompt.startsWith(QStringLiteral("Summarize the following email in 2-3 sentences.\n\nFrom: Priya "
                                                  "Natarajan <priya.natarajan@northwind.example>\nSubject: Q3 "
                                                  "roadmap draft for review\n\nBody:\nHi Alex, hi Marco,")),
            qPrintable(prompt));
        // Only a URL is configured, so the request must carry no authorization header.
        QVERIFY(!chats[0].headers.contains("authorization"));

        QCOMPARE(warnings, QStringList());
    }

    // In English the chips, the alert of a failed request and the reply cards' tones are English.
    void speaksEnglishInEnglish()
    {
        Translations::install(*QCoreApplication::instance(), {QStringLiteral("en")});
        // The first chat request fails; the next ones answer three replies.
        HttpFixture server;
        QVERIFY(server.isListening());
        int chats = 0;
        server.setHandler([&chats](const HttpFixture::Request &request) {
            if (request.method == "GET" && request.target == "/v1/models")
                return HttpFixture::reply(200, R"({"object":"list","data":[{"id":"stub-model","object":"model"}]})");
            // The counter counts only chat POSTs, thanks to short-circuiting. The first sees 0 and
            // falls through to the 500; the second sees 1 and gets the replies. Any other request
            // also gets the 500.
            if (request.method == "POST" && request.target == "/v1/chat/completions" && chats++ > 0)
                return HttpFixture::reply(200,
                    R"({"choices":[{"index":0,"message":{"role":"assistant","content":"Dear Priya\n---\nHi!\n---\nOK"}}]})");
            return HttpFixture::reply(500, R"({"error":{"message":"overloaded"}})");
        });
        DemoWindow demo(server);
        QVERIFY(demo.view);
        QQuickWindow *window = demo.window;
        ContentView *view = demo.view;
        const QStringList &warnings = demo.warnings;
        QTRY_COMPARE(view->messageCount(), int(DemoData::messages().size()));
        view->setSelectedMessageIDText(QStringLiteral("demo-msg-002"));
        const auto item = [&](const char *name) { return window->findChild<QQuickItem *>(QLatin1String(name)); };
        QTRY_VERIFY_WITH_TIMEOUT(item("messageDetail.intelligenceToolbar")->isVisible(), 10000);
        // With "en" installed, every chip title must be English.
        QCOMPARE(item("intelligence.summary")->property("title").toString(), QStringLiteral("Summarize"));
        QCOMPARE(item("intelligence.category")->property("title").toString(), QStringLiteral("Category"));
        QCOMPARE(item("intelligence.tone")->property("title").toString(), QStringLiteral("Tone"));
        QCOMPARE(item("intelligence.replies")->property("title").toString(), QStringLiteral("Replies"));

        QMetaObject::invokeMethod(item("intelligence.summary"), "clicked");
        QObject *alert = window->findChild<QObject *>(QStringLiteral("intelligenceErrorAlert"));
        // The first chat request fails, so the summary click must open the error alert.
        QTRY_VERIFY_WITH_TIMEOUT(alert->property("opened").toBool(), 10000);
        const QString error = view->messageDetail()->intelligence()->intelligenceErrorText();
        // Only the prefix is fixed; the rest of the text is not checked.
        QVERIFY2(error.startsWith(QLatin1String("Couldn't generate a response: ")), qPrintable(error));
        // The error is dismissed before the next request, leaving the alert out of the replies
        // step.
        view->messageDetail()->intelligence()->dismissIntelligenceError();

        // This is the second chat request, which the server answers with the three replies.
        QMetaObject::invokeMethod(item("intelligence.replies"), "clicked");
        // The cards' tone labels, once the popover shows them.
        const auto tones = [&] {
            QStringList out;
            for (QQuickItem *shown : test::shownItems(window->contentItem())) {
                if (shown->objectName() == QLatin1String("reply.tone"))
                    out << shown->property("text").toString();
            }
            out.sort();
            return out;
        };
        // Waits up to 10000 ms for the popover to show all three cards.
        QTRY_COMPARE_WITH_TIMEOUT(tones(), (QStringList {"Brief", "Casual", "Professional"}), 10000);

        QCOMPARE(warnings, QStringList());
    }
};

QTEST_MAIN(TstIntelligenceWindow)
#include "tst_intelligencewindow.moc"
