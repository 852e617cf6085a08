// What a very large answer of the local language-model server costs the process: the peak
// resident size while one request receives it (and how long until the request ends), with the
// answer's length announced in its header and without. The server runs in this process and makes
// the answer piece by piece as the connection takes it, so that only the receiving side grows.
//
// Usage: bench_languagemodel [megabytes]   (default 200)

#include "platform/LocalServerLanguageModel.h"
#include "platform/Translations.h"

#include "../common/BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <string>

using namespace tavrin;
using namespace tavrin::bench;

namespace {

// Turns the event loop until done() holds or ms have passed; each turn processes events for at
// most 50 ms before done() is checked again.
template <typename Done> void waitFor(Done done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

// Answers the model list at once and every chat request with an answer of `answerBytes`.
class StreamingServer {
public:
    // Listening on localhost with no port lets the system pick one, which url() reports.
    StreamingServer(qint64 answerBytes, bool announceLength)
        : m_answerBytes(answerBytes)
        , m_announceLength(announceLength)
    {
        // Each signal drains every pending connection.
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    // Each socket gathers its request in its own shared buffer, answers nothing until the header's
    // blank line arrives and ignores any request body; the socket is deleted once it disconnects.
    void serve(QTcpSocket *socket)
    {
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            *request += socket->readAll();
            const qsizetype end = request->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // A model-list request gets a small fixed reply and the connection closes; every other
            // request gets the large answer.
            if (request->startsWith("GET /v1/models")) {
                const QByteArray body = R"({"object":"list","data":[{"id":"m","object":"model"}]})";
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                    + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
                return;
            }
            sendAnswer(socket);
        });
    }

    // The reply is a chat answer whose content is filled with 'a' so that the body totals
    // m_answerBytes: the text length is that minus the head and tail sizes. Without
    // Content-Length, the closing connection marks the end.
    void sendAnswer(QTcpSocket *socket)
    {
        const QByteArray head = R"({"choices":[{"message":{"role":"assistant","content":")";
        const QByteArray tail = R"("}}]})";
        const qint64 textBytes = m_answerBytes - head.size() - tail.size();
        QByteArray header = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        if (m_announceLength)
            header += "Content-Length: " + QByteArray::number(m_answerBytes) + "\r\n";
        header += "Connection: close\r\n\r\n";
        socket->write(header + head);
        auto left = std::make_shared<qint64>(textBytes);
        auto more = [socket, left, tail] {
            static const QByteArray chunk(64 * 1024, 'a');
            // Chunks of 64 KiB are written only while less than 1 MiB is queued, and more runs
            // again on each bytesWritten, so the answer is produced as the client reads it. Once
            // left reaches 0 the tail is written and the socket closes after the pending data,
            // which also ends the loop.
            while (*left > 0 && socket->bytesToWrite() < 1024 * 1024) {
                const qint64 n = std::min<qint64>(*left, chunk.size());
                socket->write(chunk.constData(), n);
                *left -= n;
                if (*left == 0) {
                    socket->write(tail);
                    socket->disconnectFromHost();
                }
            }
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }

    QTcpServer m_server;
    qint64 m_answerBytes;
    bool m_announceLength;
};

// Each measurement starts its own server and points the model at it through TAVRIN_LLM_URL,
// waiting up to 10 s for it to become available.
void measure(const char *name, qint64 answerBytes, bool announceLength)
{
    StreamingServer server(answerBytes, announceLength);
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TAVRIN_LLM_URL"), server.url());
    LocalServerLanguageModel model(nullptr, environment);
    waitFor([&] { return model.availability().isAvailable(); }, 10000);

    // The resident size is taken before the request, and growth is the later peak minus it.
    const double residentBefore = statusMiB("VmRSS:");
    resetPeakResident();
    const auto start = Stopwatch::now();
    QFuture<Result<QString>> answer = model.respond(QStringLiteral("instructions"), QStringLiteral("prompt"));
    waitFor([&] { return answer.isFinished(); }, 600000);
    const double seconds = secondsSince(start);
    const Result<QString> result = answer.result();
    // Prints the answer's length in characters, or the failure's message.
    std::printf("%s: %s\n", name,
        result ? ("an answer of " + std::to_string(result->size()) + " characters").c_str()
               : result.error().message.c_str());

    const std::string prefix = std::string("llm_answer_") + name;
    figure((prefix + "_peak_rss").c_str(), statusMiB("VmHWM:"), "MiB");
    figure((prefix + "_rss_growth").c_str(), statusMiB("VmHWM:") - residentBefore, "MiB");
    figure((prefix + "_seconds").c_str(), seconds, "s");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Translations::install(app, {}); // the failures' texts in English
    const qint64 megabytes = argc > 1 ? std::stoll(argv[1]) : 200;
    // Megabytes here are 1024 × 1024 bytes, so the default is 200 MiB.
    const qint64 bytes = megabytes * 1024 * 1024;
    // The announced case runs first, then the unannounced one, each with a fresh server and model.
    measure("announced", bytes, true);
    measure("unannounced", bytes, false);
    return 0;
}
