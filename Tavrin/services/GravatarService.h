#pragma once
// Finds the picture the avatar web service keeps for an e-mail address and remembers the answer,
// positive or negative: in memory for the life of the process and on disk across launches.
//
// Disk cache: a folder holding, per address key, the picture bytes as sent (file named by the key)
// or an empty "<key>.missing" marker for an address the service has no picture for. Only a 404, or
// a 200 whose body is no picture, writes a marker; other statuses and network failures leave no
// trace on disk. The memory cache holds at most `memoryCapacity` pictures (least recently used
// go first, and come back from disk); remembered misses are kept for the whole process.
// Use from the main thread.

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <chrono>
#include <cstddef>
#include <list>
#include <memory>

class QNetworkAccessManager;

namespace tavrin {

class GravatarService : public QObject {
    Q_OBJECT
public:
    struct Options {
        QUrl baseUrl = QUrl(QStringLiteral("https://www.gravatar.com"));
        QString cacheFolder; // empty: the "Gravatar" folder in the cache root
        std::chrono::milliseconds timeout {8000};
        int memoryCapacity = 500;
        qint64 maximumBodySize = 1024 * 1024; // larger answers and files are not decoded
    };

    explicit GravatarService(QObject *parent = nullptr);
    explicit GravatarService(Options options, QObject *parent = nullptr);
    ~GravatarService() override;

    // The one shared instance, made on first use.
    static GravatarService &shared();

    // The picture for `address`, or a null image when there is none (never an error). An address
    // that is blank after trimming gives a null image without any lookup. Concurrent calls for one
    // address share one lookup.
    QFuture<QImage> avatar(const QString &address);

    // Forgets every picture and miss, cancels the lookups under way (their callers get a null
    // image and nothing is stored), and empties the cache folder.
    void clearCache();

    // SHA-256 of the trimmed, lower-cased address as 64 lower-case hex digits; empty for a blank address.
    static QString cacheKey(const QString &address);
    static QString hexString(const QByteArray &bytes);

    QString diskCacheFolder() const { return m_diskCacheFolder; }

private:
    struct Lookup;

    // Ends every lookup under way with no picture; they store nothing.
    void cancelLookups();
    void resolve(const std::shared_ptr<Lookup> &lookup);
    void settle(const std::shared_ptr<Lookup> &lookup, const QImage &image);
    void remember(const QString &key, const QImage &image);
    QImage decoded(const QByteArray &bytes) const;
    QString filePath(const QString &key) const;
    QString markerPath(const QString &key) const;
    void writeFile(const QString &path, const QByteArray &bytes) const;

    Options m_options;
    QString m_diskCacheFolder;
    QNetworkAccessManager *m_network;

    // Pictures, most recently used first, and the misses of this process.
    std::list<QString> m_recent;
    struct Entry {
        QImage image;
        std::list<QString>::iterator position;
    };
    QHash<QString, Entry> m_images;
    QSet<QString> m_misses;

    QHash<QString, std::shared_ptr<Lookup>> m_inFlight;
};

} // namespace tavrin
