/*
 * Keeps one instance per socket name by speaking both ends of one protocol. claim() connects to
 * the name first. If something answers and runs as this user, it sends the arguments as a
 * length-prefixed QDataStream message and returns false. If nothing answers, it clears a leftover
 * socket file and listens, and acceptConnections then decodes one message per connection and emits
 * it.
 */
#include "platform/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace tavrin {

namespace {

// Each blocking wait (connect, write, disconnect) gets this limit, so forwarding can block for up
// to about 6 seconds in all.
constexpr int kTimeoutMs = 2000;

// The message is a 4-byte big-endian size followed by the body, so a 100-byte body goes out as 104
// bytes; the reader peeks at those 4 bytes before it reads anything.
QByteArray encode(const QStringList &arguments)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    // The reader sets the same version, so both ends encode the list alike.
    out.setVersion(QDataStream::Qt_6_4);
    out << arguments;
    QByteArray message;
    QDataStream header(&message, QIODevice::WriteOnly);
    header << quint32(body.size());
    return message + body;
}

// True when the process at the other end of a connected local socket runs as this user.
bool peerIsThisUser(const QLocalSocket &socket)
{
    // An invalid descriptor or a failed SO_PEERCRED query counts as another user.
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    const int fd = int(socket.socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}

QString defaultServerName()
{
    // The user's runtime folder is private to the user; without one, a per-user name in the
    // shared temporary folder, guarded by the peer checks.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // An empty or missing runtime folder falls back to the name below.
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime + QStringLiteral("/tavrin.socket");
    return QStringLiteral("tavrin-%1").arg(getuid());
}

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent), m_name(key.isEmpty() ? defaultServerName() : key)
{
}

SingleInstance::~SingleInstance() = default;

// forwarded is cleared first, so every return leaves it defined.
bool SingleInstance::claim(const QStringList &arguments, bool *forwarded)
{
    if (forwarded)
        *forwarded = false;
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(kTimeoutMs)) {
        // The process goes on as the instance without listening: m_server stays null and no
        // arguments arrive here.
        if (!peerIsThisUser(probe)) {
            // Someone else holds the name: hand them nothing and run without forwarding.
            probe.abort();
            return true;
        }
        probe.write(encode(arguments));
        const bool ok = probe.waitForBytesWritten(kTimeoutMs);
        // Disconnection can finish at once, so it is awaited only while the socket is still
        // connected.
        probe.disconnectFromServer();
        if (probe.state() != QLocalSocket::UnconnectedState)
            probe.waitForDisconnected(kTimeoutMs);
        if (forwarded)
            *forwarded = ok;
        // False whether or not the write went through; only forwarded tells the two apart.
        return false;
    }
    // Nobody answers: a socket file left by a crashed instance is stale.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    // UserAccessOption makes the socket file reachable by this user alone.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        delete m_server;
        m_server = nullptr;
        return true; // run anyway, without forwarding
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections()
{
    // Drains every pending connection, since one signal can stand for several.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // readyRead can come with part of a message; the lambda returns and runs again on the next
        // readyRead, and peek keeps the header in the buffer until the whole message is there.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < qint64(sizeof(quint32)))
                return;
            quint32 size = 0;
            {
                QDataStream header(socket->peek(sizeof(quint32)));
                header >> size;
            }
            // A size above 65536 ends the connection before any body is awaited.
            if (size > maxMessageSize) {
                socket->abort();
                return;
            }
            if (socket->bytesAvailable() < qint64(sizeof(quint32) + size))
                return;
            socket->read(sizeof(quint32));
            const QByteArray body = socket->read(size);
            QDataStream in(body);
            in.setVersion(QDataStream::Qt_6_4);
            QStringList arguments;
            in >> arguments;
            // One message per connection; a body that fails to decode is dropped without a signal.
            socket->disconnectFromServer();
            if (in.status() == QDataStream::Ok)
                emit argumentsReceived(arguments);
        });
    }
}

} // namespace tavrin
