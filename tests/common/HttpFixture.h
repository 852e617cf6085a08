#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: it answers each request with what the test's
// handler returns, counts and keeps the requests, and can hold answers back until released.
// Header-only and without Q_OBJECT, so any test can include it.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <optional>

namespace tavrin::test {

class HttpFixture {
public:
    struct Request {
        QByteArray method;
        QByteArray target; // path and query, as sent
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        bool hold = false; // kept until release(); never sent if not released
        QList<std::pair<QByteArray, QByteArray>> headers; // further header lines
        // The length the header gives instead of the body's own (negative: no length header).
        std::optional<qint64> contentLength;
        bool keepOpen = false; // the connection stays open after the body, as if more were coming
    };

    using Handler = std::function<Answer(const Request &)>;

    static Answer reply(int status, QByteArray body, QByteArray contentType = "application/json", bool hold = false)
    {
        Answer answer;
        answer.status = status;
        answer.body = std::move(body);
        answer.contentType = std::move(contentType);
        answer.hold = hold;
        return answer;
    }

    HttpFixture()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { readFrom(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                    m_buffers.remove(socket);
                    socket->deleteLater();
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    ~HttpFixture()
    {
        // Sockets go first, quietly, while the state their handlers use still exists.
        m_server.close();
        const auto sockets = m_server.findChildren<QTcpSocket *>();
        for (QTcpSocket *socket : sockets) {
            QObject::disconnect(socket, nullptr, nullptr, nullptr);
            delete socket;
        }
    }

    HttpFixture(const HttpFixture &) = delete;
    HttpFixture &operator=(const HttpFixture &) = delete;

    bool isListening() const { return m_server.isListening(); }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    int requestCount() const { return int(m_requests.size()); }
    const QList<Request> &requests() const { return m_requests; }
    int heldCount() const { return int(m_held.size()); }

    // Sends every held answer.
    void release()
    {
        const auto held = std::exchange(m_held, {});
        for (const auto &[socket, answer] : held) {
            if (socket)
                send(socket, answer);
        }
    }

private:
    void readFrom(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        while (true) {
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            Request request;
            const QList<QByteArray> lines = buffer.left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.target = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            const qsizetype length = request.headers.value("content-length").toLongLong();
            if (buffer.size() < end + 4 + length)
                return;
            request.body = buffer.mid(end + 4, length);
            buffer.remove(0, end + 4 + length);

            m_requests.append(request);
            Answer answer = m_handler ? m_handler(request) : reply(404, {}, "text/plain");
            if (answer.hold)
                m_held.append({QPointer<QTcpSocket>(socket), answer});
            else
                send(socket, answer);
        }
    }

    static void send(QTcpSocket *socket, const Answer &answer)
    {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
        out += "Content-Type: " + answer.contentType + "\r\n";
        const qint64 length = answer.contentLength.value_or(answer.body.size());
        if (length >= 0)
            out += "Content-Length: " + QByteArray::number(length) + "\r\n";
        for (const auto &[name, value] : answer.headers)
            out += name + ": " + value + "\r\n";
        out += "Connection: close\r\n\r\n";
        out += answer.body;
        socket->write(out);
        if (!answer.keepOpen)
            socket->disconnectFromHost();
    }

    QTcpServer m_server;
    Handler m_handler;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<std::pair<QPointer<QTcpSocket>, Answer>> m_held;
};

} // namespace tavrin::test
