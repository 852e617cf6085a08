#include "message/MessageDocumentScheme.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

namespace tavrin::MessageDocumentScheme {

namespace {

// Serves the published documents. Runs on the main thread, like everything that publishes.
class DocumentHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const auto found = documents.constFind(job->requestUrl().path());
        if (job->requestMethod() != "GET" || found == documents.cend()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *buffer = new QBuffer(job);
        buffer->setData(*found);
        buffer->open(QIODevice::ReadOnly);
        // The text is UTF-8 whatever the message's own meta element says.
        job->reply(QByteArrayLiteral("text/html;charset=utf-8"), buffer);
    }

    QHash<QString, QByteArray> documents;
    quint64 next = 1;
};

DocumentHandler &handler()
{
    static DocumentHandler *instance = new DocumentHandler(QCoreApplication::instance());
    return *instance;
}

// The paths of the documents whose remote content the user asked for. Guarded: the web engine
// may ask from a thread of its own.
struct RemoteAllowance {
    QMutex mutex;
    QSet<QString> paths;
};
RemoteAllowance &allowance()
{
    static RemoteAllowance instance;
    return instance;
}

bool isDocument(const QUrl &url)
{
    return url.scheme() == QLatin1String(name);
}

// Lets through the documents themselves and data: addresses; anything else only for a document
// whose remote content is allowed.
class RemoteContentInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        if (isDocument(url) || url.scheme() == QLatin1String("data"))
            return;
        const QUrl document = info.firstPartyUrl();
        if (isDocument(document)) {
            QMutexLocker lock(&allowance().mutex);
            if (allowance().paths.contains(document.path()))
                return;
        }
        info.block(true);
        if (isDocument(document)) {
            QMetaObject::invokeMethod(
                &blockedNotifier(), [document] { emit blockedNotifier().remoteContentBlocked(document); },
                Qt::QueuedConnection);
        }
    }
};

} // namespace

void registerScheme()
{
    QWebEngineUrlScheme scheme(name);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Neither secure nor local: once the user allows it, the document may load remote pictures
    // and styles over http as well as https; it may never read local files.
    scheme.setFlags({});
    QWebEngineUrlScheme::registerScheme(scheme);
}

QQuickWebEngineProfile *profile()
{
    static QPointer<QQuickWebEngineProfile> shared;
    if (!shared) {
        shared = new QQuickWebEngineProfile(QCoreApplication::instance());
        shared->installUrlSchemeHandler(name, &handler());
        shared->setUrlRequestInterceptor(new RemoteContentInterceptor(shared));
    }
    return shared;
}

BlockedNotifier &blockedNotifier()
{
    static BlockedNotifier *instance = new BlockedNotifier;
    return *instance;
}

QUrl publish(QByteArray document, RemoteContent remote)
{
    DocumentHandler &h = handler();
    const QString path = QStringLiteral("document-%1").arg(h.next++);
    h.documents.insert(path, std::move(document));
    if (remote == RemoteContent::allowed) {
        QMutexLocker lock(&allowance().mutex);
        allowance().paths.insert(path);
    }
    QUrl url;
    url.setScheme(QString::fromLatin1(name));
    url.setPath(path);
    return url;
}

void withdraw(const QUrl &url)
{
    if (!isDocument(url))
        return;
    handler().documents.remove(url.path());
    QMutexLocker lock(&allowance().mutex);
    allowance().paths.remove(url.path());
}

int publishedCount()
{
    return int(handler().documents.size());
}

} // namespace tavrin::MessageDocumentScheme
