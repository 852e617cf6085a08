#pragma once
// One running Tavrin per user: the first instance listens on a local socket that only its user
// can reach (in the user's runtime folder); a later launch hands its command line to it and exits.
// Both ends talk only to a process of the same user.

#include <QObject>
#include <QStringList>

class QLocalServer;

namespace tavrin {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `key` names the socket (a name, or a full path); the default is "tavrin.socket" in the
    // user's runtime folder.
    explicit SingleInstance(const QString &key = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process became the running instance (it now listens). False when another
    // instance runs: then `arguments` have been handed to it (when `forwarded`).
    bool claim(const QStringList &arguments, bool *forwarded = nullptr);

    QString serverName() const { return m_name; }

    // Largest command line accepted from another launch.
    static constexpr qint64 maxMessageSize = 64 * 1024;

signals:
    // A later launch's arguments (its argv, program name first), on the main thread.
    void argumentsReceived(const QStringList &arguments);

private:
    void acceptConnections();
    QString m_name;
    QLocalServer *m_server = nullptr;
};

} // namespace tavrin
