#include "platform/SingleInstance.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace tavrin {

namespace {

constexpr int kTimeoutMs = 2000;

QByteArray encode(const QStringList &arguments)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << arguments;
    QByteArray message;
    QDataStream header(&message, QIODevice::WriteOnly);
    header << quint32(body.size());
    return message + body;
}

} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent), m_name(key.isEmpty() ? QStringLiteral("tavrin-%1").arg(getuid()) : key)
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim(const QStringList &arguments, bool *forwarded)
{
    if (forwarded)
        *forwarded = false;
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(kTimeoutMs)) {
        probe.write(encode(arguments));
        const bool ok = probe.waitForBytesWritten(kTimeoutMs);
        probe.disconnectFromServer();
        if (probe.state() != QLocalSocket::UnconnectedState)
            probe.waitForDisconnected(kTimeoutMs);
        if (forwarded)
            *forwarded = ok;
        return false;
    }
    // Nobody answers: a socket file left by a crashed instance is stale.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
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
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < qint64(sizeof(quint32)))
                return;
            quint32 size = 0;
            {
                QDataStream header(socket->peek(sizeof(quint32)));
                header >> size;
            }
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
            socket->disconnectFromServer();
            if (in.status() == QDataStream::Ok)
                emit argumentsReceived(arguments);
        });
    }
}

} // namespace tavrin
