#include "message/MessageDocumentScheme.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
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

} // namespace

void registerScheme()
{
    QWebEngineUrlScheme scheme(name);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Neither secure nor local: the document may load remote pictures and styles over http as
    // well as https, and may not read local files.
    scheme.setFlags({});
    QWebEngineUrlScheme::registerScheme(scheme);
}

QQuickWebEngineProfile *profile()
{
    static QPointer<QQuickWebEngineProfile> shared;
    if (!shared) {
        shared = new QQuickWebEngineProfile(QCoreApplication::instance());
        shared->installUrlSchemeHandler(name, &handler());
    }
    return shared;
}

QUrl publish(QByteArray document)
{
    DocumentHandler &h = handler();
    const QString path = QStringLiteral("document-%1").arg(h.next++);
    h.documents.insert(path, std::move(document));
    QUrl url;
    url.setScheme(QString::fromLatin1(name));
    url.setPath(path);
    return url;
}

void withdraw(const QUrl &url)
{
    if (url.scheme() == QLatin1String(name))
        handler().documents.remove(url.path());
}

int publishedCount()
{
    return int(handler().documents.size());
}

} // namespace tavrin::MessageDocumentScheme
