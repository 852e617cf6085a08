// The local-server language model: configuration, the cached availability probe and requests,
// against an in-process HTTP server.

#include "platform/LocalServerLanguageModel.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"

#include "../common/HttpFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using test::HttpFixture;
using Status = LanguageModelAvailability::Status;

namespace {

// Builds a model listing body: {"object":"list","data":[{"id":…,"object":"model"},…]}, with one
// entry per id in order.
QByteArray modelList(const QStringList &ids)
{
    QJsonArray data;
    for (const QString &id : ids)
        data.append(QJsonObject {{QStringLiteral("id"), id}, {QStringLiteral("object"), QStringLiteral("model")}});
    return QJsonDocument(
        QJsonObject {{QStringLiteral("object"), QStringLiteral("list")}, {QStringLiteral("data"), data}})
        .toJson();
}

// Builds a chat answer body with one choice whose message has the role assistant and the given
// content; respond() is expected to give back exactly that content.
QByteArray completion(const QString &content)
{
    const QJsonObject message {
        {QStringLiteral("role"), QStringLiteral("assistant")}, {QStringLiteral("content"), content}};
    return QJsonDocument(
        QJsonObject {{QStringLiteral("choices"), QJsonArray {QJsonObject {{QStringLiteral("message"), message}}}}})
        .toJson();
}

// Starts from an empty environment, not the system one, so only these variables configure the
// model. With no model name the variable is left out, and the model picks one from the listing.
QProcessEnvironment environmentWith(const QString &url, const QString &model = {})
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("TAVRIN_LLM_URL"), url);
    if (!model.isEmpty())
        env.insert(QStringLiteral("TAVRIN_LLM_MODEL"), model);
    return env;
}

// qWaitFor runs the event loop while it waits, so the replies can arrive; after 10 seconds a
// failure is returned instead of blocking in future.result().
Result<QString> waitFor(QFuture<Result<QString>> future)
{
    if (!QTest::qWaitFor([&] { return future.isFinished(); }, 10000))
        return failure("timed out");
    return future.result();
}

} // namespace

class tst_LanguageModel : public QObject {
    Q_OBJECT

private slots:
    // The reasons are catalog texts: the base catalog gives their English defaults.
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }
    void baseUrl_data();
    void baseUrl();
    void notConfiguredIsUnavailable();
    void availabilityFromProbe_data();
    void availabilityFromProbe();
    void availabilityNeverWaits();
    void probeIsRefreshedInTheBackground();
    void settingsChangeReconfigures();
    void respondSendsOneChatRequest();
    void respondFailures_data();
    void respondFailures();
    void boundedAnswers_data();
    void boundedAnswers();
    void slowAnswerHoldsNoOther();
    void unreachableServer();
    void pendingRequestEndsWhenModelGoesAway();
};

void tst_LanguageModel::baseUrl_data()
{
    QTest::addColumn<QString>("settingsUrl");
    QTest::addColumn<bool>("settingsAllowRemote");
    QTest::addColumn<QString>("environmentUrl");
    QTest::addColumn<QString>("expected"); // empty: refused

    QTest::newRow("nothing configured") << "" << false << ""
                                        << "";
    QTest::newRow("loopback v4") << "http://127.0.0.1:8080" << false << ""
                                 << "http://127.0.0.1:8080";
    QTest::newRow("loopback v4, other 127 address") << "http://127.1.2.3:8080/" << false << ""
                                                    << "http://127.1.2.3:8080";
    QTest::newRow("localhost with /v1") << "http://localhost:11434/v1/" << false << ""
                                        << "http://localhost:11434";
    QTest::newRow("loopback v6") << "http://[::1]:8080" << false << ""
                                 << "http://[::1]:8080";
    QTest::newRow("path prefix kept") << "https://localhost/llm/v1" << false << ""
                                      << "https://localhost/llm";
    QTest::newRow("private network refused") << "http://192.168.1.5:8080" << false << ""
                                             << "";
    QTest::newRow("look-alike host refused") << "http://127.0.0.1.example.com" << false << ""
                                             << "";
    QTest::newRow("remote allowed") << "http://192.168.1.5:8080" << true << ""
                                    << "http://192.168.1.5:8080";
    QTest::newRow("not http") << "ftp://127.0.0.1/" << false << ""
                              << "";
    QTest::newRow("no host") << "http:///v1" << false << ""
                             << "";
    // The environment URL replaces the settings URL even when the settings URL would have been
    // refused.
    QTest::newRow("environment wins") << "http://192.168.1.5:8080" << false << "http://127.0.0.1:9000"
                                      << "http://127.0.0.1:9000";
}

void tst_LanguageModel::baseUrl()
{
    QFETCH(QString, settingsUrl);
    QFETCH(bool, settingsAllowRemote);
    QFETCH(QString, environmentUrl);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("Tavrin.conf")));
    // The URL is written only when given, but the remote flag always is, so each row states it.
    if (!settingsUrl.isEmpty())
        settings.setValue(QStringLiteral("languageModelURL"), settingsUrl);
    settings.setValue(QStringLiteral("languageModelAllowRemote"), settingsAllowRemote);
    QProcessEnvironment env;
    if (!environmentUrl.isEmpty())
        env.insert(QStringLiteral("TAVRIN_LLM_URL"), environmentUrl);

    // configFrom merges the settings and the environment; baseUrlFor checks the merged URL and
    // normalises it.
    const Result<QUrl> base
        = LocalServerLanguageModel::baseUrlFor(LocalServerLanguageModel::configFrom(&settings, env));
    if (expected.isEmpty()) {
        QVERIFY(!base.ok());
        QVERIFY(!base.error().message.empty());
    } else {
        QVERIFY2(base.ok(), base.ok() ? "" : base.error().message.c_str());
        QCOMPARE(base->toString(), expected);
    }
}

void tst_LanguageModel::notConfiguredIsUnavailable()
{
    // No settings and an empty environment: nothing is configured, and no probe is started.
    LocalServerLanguageModel model(nullptr, QProcessEnvironment());
    const LanguageModelAvailability availability = model.availability();
    QCOMPARE(availability.status, Status::Unavailable);
    QCOMPARE(availability.reason, QStringLiteral("No local language model is configured."));
    QVERIFY(!model.isProbing());

    // respond() fails at once with the same text as the availability reason.
    const Result<QString> answer = waitFor(model.respond(QStringLiteral("i"), QStringLiteral("p")));
    QVERIFY(!answer.ok());
    QCOMPARE(answer.error().message, std::string("No local language model is configured."));
}

void tst_LanguageModel::availabilityFromProbe_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("configuredModel");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("reasonContains");

    const QStringList two {QStringLiteral("llama3:latest"), QStringLiteral("qwen2.5:7b")};
    QTest::newRow("any model") << 200 << two << "" << int(Status::Available) << "";
    QTest::newRow("named model offered") << 200 << two << "qwen2.5:7b" << int(Status::Available) << "";
    // "llama3" matches the offered "llama3:latest".
    QTest::newRow("name without :latest") << 200 << two << "llama3" << int(Status::Available) << "";
    QTest::newRow("named model missing") << 200 << two << "mistral" << int(Status::Unavailable) << "mistral";
    // The status code in the reason is wrapped in Unicode isolation marks (U+2068 … U+2069), as
    // every number or URL in these catalog texts is.
    QTest::newRow("server error") << 500 << QStringList() << "" << int(Status::Unavailable)
                                  << QStringLiteral(u"HTTP status \u2068500\u2069");
}

void tst_LanguageModel::availabilityFromProbe()
{
    QFETCH(int, status);
    QFETCH(QStringList, offered);
    QFETCH(QString, configuredModel);
    QFETCH(int, expected);
    QFETCH(QString, reasonContains);

    HttpFixture server;
    server.setHandler([&](const HttpFixture::Request &request) {
        // Only /v1/models gets the row's status; any other path answers 404, so a probe sent
        // elsewhere would show.
        return HttpFixture::reply(request.target == "/v1/models" ? status : 404, modelList(offered));
    });
    LocalServerLanguageModel model(nullptr, environmentWith(server.url().toString(), configuredModel));
    // The probe runs in the background after construction; availability is read only once it has
    // finished.
    QTRY_VERIFY(!model.isProbing());

    const LanguageModelAvailability availability = model.availability();
    QCOMPARE(int(availability.status), expected);
    QVERIFY2(availability.reason.contains(reasonContains), qPrintable(availability.reason));
    // One GET in all: the constructor's probe, with availability() answering from its result.
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(server.requests().constFirst().method, QByteArray("GET"));
}

void tst_LanguageModel::availabilityNeverWaits()
{
    HttpFixture server;
    server.setHandler([](const HttpFixture::Request &) {
        // The last argument holds the reply until release() is called.
        return HttpFixture::reply(200, modelList({"m"}), "application/json", true);
    });
    LocalServerLanguageModel model(nullptr, environmentWith(server.url().toString()));
    QSignalSpy changed(&model, &LocalServerLanguageModel::availabilityChanged);

    // The server holds its answer: availability answers at once that the model is not ready yet.
    QTRY_COMPARE(server.heldCount(), 1);
    QCOMPARE(model.availability().status, Status::ModelNotReady);
    QCOMPARE(model.availability().status, Status::ModelNotReady);
    QCOMPARE(server.requestCount(), 1); // asking again does not start another probe

    server.release();
    QTRY_COMPARE(model.availability().status, Status::Available);
    // availabilityChanged is emitted once, when the held probe's answer arrives.
    QCOMPARE(changed.count(), 1);
}

void tst_LanguageModel::probeIsRefreshedInTheBackground()
{
    HttpFixture server;
    bool up = true;
    server.setHandler(
        [&](const HttpFixture::Request &) { return HttpFixture::reply(up ? 200 : 503, modelList({"m"})); });
    LocalServerLanguageModel::Options options;
    // With a refresh interval of 0, every availability() call finds the last probe stale and
    // starts another.
    options.refreshInterval = std::chrono::milliseconds(0);
    LocalServerLanguageModel model(nullptr, environmentWith(server.url().toString()), options);
    QTRY_COMPARE(model.availability().status, Status::Available);

    // A stale answer is still given while the new probe runs; the next question sees the result.
    up = false;
    const int before = server.requestCount();
    QCOMPARE(model.availability().status, Status::Available);
    QTRY_VERIFY(!model.isProbing());
    // The call above started exactly one new probe, and it saw the 503.
    QCOMPARE(server.requestCount(), before + 1);
    QCOMPARE(model.availability().status, Status::Unavailable);
}

void tst_LanguageModel::settingsChangeReconfigures()
{
    HttpFixture server;
    server.setHandler([](const HttpFixture::Request &) { return HttpFixture::reply(200, modelList({"m"})); });
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("Tavrin.conf")));
    // The model reads its URL from the settings store, which has none yet, so nothing is probed.
    LocalServerLanguageModel model(&settings, QProcessEnvironment());
    QCOMPARE(model.availability().status, Status::Unavailable);
    QCOMPARE(server.requestCount(), 0);

    settings.setValue(QStringLiteral("languageModelURL"), server.url().toString());
    // Setting the URL reconfigures the model and starts a probe, without building a new model.
    QTRY_COMPARE(model.availability().status, Status::Available);
    QCOMPARE(server.requestCount(), 1);

    settings.remove(QStringLiteral("languageModelURL"));
    // Removing the URL makes the model unavailable at once, with no probe to wait for.
    QCOMPARE(model.availability().status, Status::Unavailable);
}

void tst_LanguageModel::respondSendsOneChatRequest()
{
    HttpFixture server;
    server.setHandler([](const HttpFixture::Request &request) {
        if (request.target == "/v1/models")
            return HttpFixture::reply(200, modelList({"first", "second"}));
        return HttpFixture::reply(200, completion(QStringLiteral("Finance")));
    });
    // The "/v1" suffix is stripped from the base, so requests still go to /v1/models and
    // /v1/chat/completions rather than under /v1/v1.
    LocalServerLanguageModel model(nullptr, environmentWith(server.url().toString() + QStringLiteral("/v1")));
    QTRY_COMPARE(model.availability().status, Status::Available);

    // The em dash, euro sign and emoji check that the prompt reaches the server unchanged in the
    // JSON body.
    const QString prompt = QStringLiteral("Subject: Factura — 12 €\nBody: 😀");
    const Result<QString> answer = waitFor(model.respond(QStringLiteral("You classify emails."), prompt));
    QVERIFY2(answer.ok(), answer.ok() ? "" : answer.error().message.c_str());
    QCOMPARE(*answer, QStringLiteral("Finance"));

    // Two requests: the probe and the one chat request, with no retry.
    QCOMPARE(server.requestCount(), 2);
    const HttpFixture::Request &request = server.requests().at(1);
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/v1/chat/completions"));
    QVERIFY(!request.headers.contains("authorization"));
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // No model is configured, so the first id of the listing is used.
    QCOMPARE(body.value(QStringLiteral("model")).toString(), QStringLiteral("first"));
    // toBool(true) defaults to true, so the check passes only when "stream" is present and false.
    QCOMPARE(body.value(QStringLiteral("stream")).toBool(true), false);
    const QJsonArray messages = body.value(QStringLiteral("messages")).toArray();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0].toObject().value(QStringLiteral("role")).toString(), QStringLiteral("system"));
    QCOMPARE(
        messages[0].toObject().value(QStringLiteral("content")).toString(), QStringLiteral("You classify emails."));
    QCOMPARE(messages[1].toObject().value(QStringLiteral("role")).toString(), QStringLiteral("user"));
    QCOMPARE(messages[1].toObject().value(QStringLiteral("content")).toString(), prompt);
}

void tst_LanguageModel::respondFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    // The server's message is taken from error.message when error is an object, and from error
    // itself when it is a string; it follows the status sentence after a space.
    QTest::newRow("server error with message")
        << 500 << QByteArray(R"({"error":{"message":"out of memory"}})")
        << QStringLiteral(u"The local language model server answered with HTTP status \u2068500\u2069. out of memory");
    QTest::newRow("error as text")
        << 404 << QByteArray(R"({"error":"model 'x' not found"})")
        << QStringLiteral(
               u"The local language model server answered with HTTP status \u2068404\u2069. model 'x' not found");
    QTest::newRow("redirect not followed")
        << 302 << QByteArray()
        << QStringLiteral(u"The local language model server answered with HTTP status \u2068302\u2069.");
    // An empty choices array and a body that is not JSON, or is cut three bytes short, each give
    // their own message.
    QTest::newRow("no choices") << 200 << QByteArray(R"({"choices":[]})")
                                << "The local language model server sent an answer without text.";
    QTest::newRow("not json") << 200 << QByteArray("<html>")
                              << "The local language model server sent an answer that is not valid JSON.";
    QTest::newRow("json cut short") << 200 << completion(QStringLiteral("Finance")).chopped(3)
                                    << "The local language model server sent an answer that is not valid JSON.";
}

void tst_LanguageModel::respondFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);

    HttpFixture server;
    server.setHandler([&](const HttpFixture::Request &request) {
        if (request.target == "/v1/models")
            return HttpFixture::reply(200, modelList({"m"}));
        HttpFixture::Answer answer = HttpFixture::reply(status, body);
        // The 302 carries a Location so that it could be followed; the expected text and the count
        // of two requests show it was not.
        if (status == 302)
            answer.headers.append(std::pair<QByteArray, QByteArray>("Location", "/v1/elsewhere"));
        return answer;
    });
    LocalServerLanguageModel model(nullptr, environmentWith(server.url().toString(), QStringLiteral("m")));
    QTRY_COMPARE(model.availability().status, Status::Available);

    const Result<QString> answer = waitFor(model.respond(QStringLiteral("i"), QStringLiteral("p")));
    QVERIFY(!answer.ok());
    QCOMPARE(QString::fromStdString(answer.error().message), expected);
    // The probe and one chat request: a failed answer is not retried.
    QCOMPARE(server.requestCount(), 2);
}

void tst_LanguageModel::boundedAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("contentLength"); // as the header says; negative: no header
    QTest::addColumn<bool>("keepOpen"); // the server never ends the answer by itself
    QTest::addColumn<bool>("hold"); // the server sends nothing
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QString>("expected"); // the answer, or the failure's text
    QTest::addColumn<int>("code");

    // 1024 * 1024 is 1048576 bytes, which the message gives as 1 MB.
    constexpr qint64 limit = 1024 * 1024; // the limit the test sets
    const QString tooLarge
        = QStringLiteral(u"The local language model’s answer is larger than \u20681\u2069 MB; it was not read further.");
    // A long answer just under the limit arrives in many pieces and is read whole.
    const QString longText(int(limit / 2), QLatin1Char('a'));
    QTest::newRow("long answer within the limit")
        << completion(longText) << qint64(-1) << false << false << 60000 << longText << 0;
    // The server says at once that more is coming than allowed: nothing more is read.
    QTest::newRow("declared larger than the limit")
        << QByteArray(R"({"choices":[)") << qint64(200 * limit) << true << false << 60000 << tooLarge
        << int(LanguageModel::kAnswerTooLarge);
    // No length given: the answer is cut once what has arrived passes the limit, while the
    // server is still sending.
    QTest::newRow("grows past the limit")
        << QByteArray(R"({"choices":[{"message":{"content":")") + QByteArray(limit + 1, 'a') << qint64(-1) << true
        << false << 60000 << tooLarge << int(LanguageModel::kAnswerTooLarge);
    // The held reply never comes; the 1500 ms limit is shown in the message as 2 seconds.
    QTest::newRow("no answer in time") << completion(QStringLiteral("late")) << qint64(-1) << false << true << 1500
                                       << QStringLiteral(u"The local language model took longer than \u20682\u2069 seconds to "
                                                          u"answer; the request was stopped.")
                                       << int(LanguageModel::kAnswerTimedOut);
}

void tst_LanguageModel::boundedAnswers()
{
    QFETCH(QByteArray, body);
    QFETCH(qint64, contentLength);
    QFETCH(bool, keepOpen);
    QFETCH(bool, hold);
    QFETCH(int, timeoutMs);
    QFETCH(QString, expected);
    QFETCH(int, code);

    HttpFixture server;
    server.setHandler([&](const HttpFixture::Request &request) {
        if (request.target == "/v1/models")
            return HttpFixture::reply(200, modelList({"m"}));
        HttpFixture::Answer answer = HttpFixture::reply(200, body, "application/json", hold);
        // A non-negative row value becomes the declared length. Otherwise a kept-open answer gets
        // -1, no length at all, and any other keeps what HttpFixture::reply set.
        if (contentLength >= 0)
            answer.contentLength = contentLength;
        else if (keepOpen)
            answer.contentLength = -1;
        answer.keepOpen = keepOpen;
        return answer;
    });
    LocalServerLanguageModel::Options options;
    // The same 1 MiB limit the data rows assume.
    options.maxAnswerBytes = 1024 * 1024;
    options.requestTimeout = std::chrono::milliseconds(timeoutMs);
    LocalServerLanguageModel model(nullptr, environmentWith(server.url().toString(), QStringLiteral("m")), options);
    QTRY_COMPARE(model.availability().status, Status::Available);

    const Result<QString> answer = waitFor(model.respond(QStringLiteral("i"), QStringLiteral("p")));
    if (code == 0) {
        QVERIFY2(answer.ok(), answer.ok() ? "" : answer.error().message.c_str());
        QCOMPARE(*answer, expected);
        return;
    }
    QVERIFY(!answer.ok());
    QCOMPARE(QString::fromStdString(answer.error().message), expected);
    QCOMPARE(answer.error().code, code);
    // Too-large and timed-out answers are failures of this request alone, not of the server's
    // availability.
    QVERIFY(LanguageModel::failedForThisRequestOnly(answer.error()));
}

// Two requests at once: the second is answered while the first still waits for its answer.
void tst_LanguageModel::slowAnswerHoldsNoOther()
{
    HttpFixture server;
    server.setHandler([](const HttpFixture::Request &request) {
        if (request.target == "/v1/models")
            return HttpFixture::reply(200, modelList({"m"}));
        // The prompt travels in the request body, so "slow" picks out the first request, whose
        // reply is held.
        const bool slow = request.body.contains("slow");
        return HttpFixture::reply(
            200, completion(slow ? QStringLiteral("late") : QStringLiteral("quick")), "application/json", slow);
    });
    LocalServerLanguageModel model(nullptr, environmentWith(server.url().toString(), QStringLiteral("m")));
    QTRY_COMPARE(model.availability().status, Status::Available);

    QFuture<Result<QString>> slow = model.respond(QStringLiteral("i"), QStringLiteral("slow"));
    // Waiting until the slow reply is held makes sure the first request is in flight before the
    // second is sent.
    QTRY_COMPARE(server.heldCount(), 1);
    const Result<QString> quick = waitFor(model.respond(QStringLiteral("i"), QStringLiteral("other")));
    QVERIFY(quick.ok());
    QCOMPARE(*quick, QStringLiteral("quick"));
    // The quick answer arrived while the slow one is still pending.
    QVERIFY(!slow.isFinished());

    server.release();
    const Result<QString> late = waitFor(slow);
    QVERIFY(late.ok());
    QCOMPARE(*late, QStringLiteral("late"));
}

void tst_LanguageModel::unreachableServer()
{
    quint16 port = 0;
    {
        // The fixture took a free port and closed it at the end of the block, so connecting there
        // is refused.
        HttpFixture closed; // a port that was just free and is closed again
        port = closed.url().port();
    }
    const QString url = QStringLiteral("http://127.0.0.1:%1").arg(port);
    LocalServerLanguageModel model(nullptr, environmentWith(url));
    QTRY_VERIFY(!model.isProbing());
    const LanguageModelAvailability availability = model.availability();
    QCOMPARE(availability.status, Status::Unavailable);
    // The reason names the URL between isolation marks and ends with the connection error's own
    // text.
    QVERIFY2(availability.reason.startsWith(QStringLiteral(u"The local language model server at \u2068") + url
                 + QStringLiteral(u"\u2069 cannot be reached: ")),
        qPrintable(availability.reason));

    const Result<QString> answer = waitFor(model.respond(QStringLiteral("i"), QStringLiteral("p")));
    QVERIFY(!answer.ok());
    QVERIFY(QString::fromStdString(answer.error().message)
                .startsWith(QStringLiteral("The local language model server cannot be reached: ")));
}

void tst_LanguageModel::pendingRequestEndsWhenModelGoesAway()
{
    HttpFixture server;
    server.setHandler([](const HttpFixture::Request &request) {
        // The probe is answered at once; the chat request is held, and release() is never called.
        return HttpFixture::reply(200, request.target == "/v1/models" ? modelList({"m"}) : completion("late"),
            "application/json", request.target != "/v1/models");
    });
    QFuture<Result<QString>> pending;
    {
        // The model is destroyed at the end of this block while its chat request is still held.
        LocalServerLanguageModel model(nullptr, environmentWith(server.url().toString()));
        QTRY_COMPARE(model.availability().status, Status::Available);
        pending = model.respond(QStringLiteral("i"), QStringLiteral("p"));
        QTRY_COMPARE(server.heldCount(), 1);
    }
    // Whoever waits gets an error at once instead of waiting for ever.
    QVERIFY(pending.isFinished());
    QVERIFY(!pending.isCanceled());
    QVERIFY(!pending.result().ok());
}

QTEST_GUILESS_MAIN(tst_LanguageModel)
#include "tst_languagemodel.moc"
