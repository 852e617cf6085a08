/*
 * Looks up avatar pictures by the SHA-256 key of an e-mail address and keeps the outcomes.
 * avatar() answers from the in-memory LRU, then from the set of misses, then joins a lookup
 * already running for the key. Otherwise resolve tries a disk marker, then a disk file, then the
 * network. Every path ends in settle, which removes the lookup from m_inFlight, records the
 * picture or miss in memory and completes its promise. clearCache and the destructor end the
 * running lookups through cancelLookups.
 */
#include "services/GravatarService.h"

#include "platform/Paths.h"
#include "foundation/Text.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPromise>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace tavrin {

namespace {

// Name suffix of the empty file that records an address with no picture.
const QString kMissingSuffix = QStringLiteral(".missing");

QString defaultCacheFolder()
{
    // Without a writable cache location, the temporary folder is used instead.
    if (QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).isEmpty())
        return QDir::tempPath() + QStringLiteral("/Gravatar");
    return Paths::cacheRoot() + QStringLiteral("/Gravatar");
}

} // namespace

// One lookup of a key, shared by every caller that asks while it runs.
struct GravatarService::Lookup {
    QString key;
    QPromise<QImage> promise;
    QPointer<QNetworkReply> reply;
    bool cancelled = false; // by clearCache(): ends with no picture and stores nothing
    bool tooLarge = false;
    bool finished = false;

    void finish(const QImage &image)
    {
        // Both cancelLookups and the reply's finished handler can reach this point for one lookup.
        // The flag makes sure the promise gets exactly one result.
        if (finished)
            return;
        finished = true;
        promise.addResult(image);
        promise.finish();
    }
};

GravatarService::GravatarService(QObject *parent)
    : GravatarService(Options(), parent)
{
}

GravatarService::GravatarService(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_diskCacheFolder(m_options.cacheFolder.isEmpty() ? defaultCacheFolder() : m_options.cacheFolder)
    , m_network(new QNetworkAccessManager(this))
{
    QDir().mkpath(m_diskCacheFolder);
}

GravatarService::~GravatarService()
{
    cancelLookups();
}

void GravatarService::cancelLookups()
{
    // The map is emptied before the loop, so an avatar() call made during it starts a fresh lookup
    // instead of joining a cancelled one.
    const auto lookups = std::exchange(m_inFlight, {});
    for (const auto &lookup : lookups) {
        lookup->cancelled = true;
        if (lookup->reply)
            lookup->reply->abort();
        // If abort() has already run the finished handler, the flag in finish makes this call do
        // nothing.
        lookup->finish(QImage());
    }
}

GravatarService &GravatarService::shared()
{
    // QPointer becomes null once the instance is destroyed along with the application object, so a
    // later call builds a new one.
    static QPointer<GravatarService> instance;
    if (!instance)
        instance = new GravatarService(Options(), QCoreApplication::instance());
    return *instance;
}

QString GravatarService::hexString(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QString GravatarService::cacheKey(const QString &address)
{
    const QByteArray utf8 = address.toUtf8();
    const std::string normalized
        = text::toLower(text::trimmed(std::string_view(utf8.constData(), size_t(utf8.size()))));
    if (normalized.empty())
        return {};
    return hexString(QCryptographicHash::hash(QByteArray::fromStdString(normalized), QCryptographicHash::Sha256));
}

QString GravatarService::filePath(const QString &key) const
{
    return m_diskCacheFolder + QLatin1Char('/') + key;
}

QString GravatarService::markerPath(const QString &key) const
{
    return filePath(key) + kMissingSuffix;
}

QImage GravatarService::decoded(const QByteArray &bytes) const
{
    // Empty or oversized bytes give a null image without being decoded.
    if (bytes.isEmpty() || bytes.size() > m_options.maximumBodySize)
        return {};
    return QImage::fromData(bytes);
}

void GravatarService::writeFile(const QString &path, const QByteArray &bytes) const
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed or
    // short write therefore never leaves a partial file under the key.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit(); // a failure only means the answer is not kept across launches
}

QFuture<QImage> GravatarService::avatar(const QString &address)
{
    const QString key = cacheKey(address);
    if (key.isEmpty())
        return QtFuture::makeReadyFuture(QImage());

    const auto image = m_images.find(key);
    if (image != m_images.end()) {
        // The splice moves the key to the front of the list without invalidating the iterator
        // stored in the Entry.
        m_recent.splice(m_recent.begin(), m_recent, image->position);
        return QtFuture::makeReadyFuture(image->image);
    }
    if (m_misses.contains(key))
        return QtFuture::makeReadyFuture(QImage());
    if (const auto running = m_inFlight.value(key))
        return running->promise.future();

    auto lookup = std::make_shared<Lookup>();
    lookup->key = key;
    // The future is taken before resolve, because a disk hit settles at once and removes the
    // lookup from m_inFlight. The local shared_ptr keeps the lookup alive until then.
    lookup->promise.start();
    QFuture<QImage> future = lookup->promise.future();
    m_inFlight.insert(key, lookup);
    resolve(lookup);
    return future;
}

void GravatarService::resolve(const std::shared_ptr<Lookup> &lookup)
{
    const QString &key = lookup->key;
    // A marker wins over everything else: the key is a miss with no file read and no request.
    if (QFile::exists(markerPath(key))) {
        settle(lookup, QImage());
        return;
    }
    QFile file(filePath(key));
    // A file that is too large, cannot be opened, or does not decode falls through to the network,
    // and a good answer then overwrites it.
    if (file.open(QIODevice::ReadOnly) && file.size() <= m_options.maximumBodySize) {
        const QImage image = decoded(file.readAll());
        if (!image.isNull()) {
            settle(lookup, image);
            return;
        }
    }
    file.close();

    QUrl url = m_options.baseUrl;
    QString path = url.path();
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/avatar/") + key);
    // The 404 that this query can bring back is what the finished handler records as a permanent
    // miss.
    url.setQuery(QStringLiteral("s=160&d=404"));
    if (!url.isValid()) {
        settle(lookup, QImage());
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(int(m_options.timeout.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    QNetworkReply *reply = m_network->get(request);
    lookup->reply = reply;

    const qint64 limit = m_options.maximumBodySize;
    // Aborts as soon as the received bytes, or the announced total, pass the limit. The total is
    // -1 when unknown, so only the received count matters then.
    connect(reply, &QNetworkReply::downloadProgress, this, [lookup, reply, limit](qint64 received, qint64 total) {
        if (received > limit || total > limit) {
            lookup->tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, lookup, reply] {
        // The reply is deleted later because this handler runs inside one of its signals.
        reply->deleteLater();
        if (lookup->cancelled) {
            lookup->finish(QImage());
            return;
        }
        // The status is 0 when no HTTP response arrived, such as a network failure, time-out or
        // abort.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 0 || lookup->tooLarge) {
            // No answer (network failure, time-out) or one too large to look at: nothing on disk,
            // so the address is asked for again at the next launch.
            settle(lookup, QImage());
            return;
        }
        if (status == 200) {
            const QByteArray body = reply->readAll();
            const QImage image = decoded(body);
            if (!image.isNull()) {
                writeFile(filePath(lookup->key), body);
                settle(lookup, image);
                return;
            }
            writeFile(markerPath(lookup->key), {});
            settle(lookup, QImage());
            return;
        }
        if (status == 404) {
            writeFile(markerPath(lookup->key), {});
            settle(lookup, QImage());
            return;
        }
        // Any other status (a server error, a refusal) is passing: like a network failure.
        settle(lookup, QImage());
    });
}

void GravatarService::settle(const std::shared_ptr<Lookup> &lookup, const QImage &image)
{
    // After clearCache, a newer lookup for the same key may be in the map. Only the entry that is
    // this lookup is removed.
    if (m_inFlight.value(lookup->key) == lookup)
        m_inFlight.remove(lookup->key);
    // A network failure also lands here with a null image. The key is then a miss in memory for
    // the rest of the process, even though nothing is stored on disk.
    remember(lookup->key, image);
    lookup->finish(image);
}

void GravatarService::remember(const QString &key, const QImage &image)
{
    if (image.isNull()) {
        m_misses.insert(key);
        return;
    }
    m_recent.push_front(key);
    m_images.insert(key, Entry {image, m_recent.begin()});
    // The capacity is at least 1: with memoryCapacity 0, the picture just added stays and the
    // older ones leave.
    while (m_images.size() > qMax(1, m_options.memoryCapacity)) {
        // The least recently used picture leaves memory; its file brings it back when asked again.
        m_images.remove(m_recent.back());
        m_recent.pop_back();
    }
}

void GravatarService::clearCache()
{
    m_images.clear();
    m_recent.clear();
    m_misses.clear();
    // Lookups are cancelled after memory is cleared. Their handlers store nothing, so no stale
    // entry returns before the folder is removed and recreated empty.
    cancelLookups();
    QDir(m_diskCacheFolder).removeRecursively();
    QDir().mkpath(m_diskCacheFolder);
}

} // namespace tavrin
