// The avatar service against an in-process HTTP server: keys, memory and disk caches, markers,
// failures, shared lookups and clearing.

#include "services/GravatarService.h"

#include "../common/HttpFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using test::HttpFixture;

namespace {

// Encodes a 4×4 single-colour image as PNG in memory. init() serves these bytes by default, and
// tests compare the stored cache file against them byte for byte.
QByteArray pngBytes(QColor color = Qt::red)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Spins the event loop for up to 10 seconds. An unfinished future and one finished without a
// result both come back as a null QImage, so the tests treat a timeout, a cancellation and a
// failed lookup alike.
QImage awaitImage(QFuture<QImage> future)
{
    [[maybe_unused]] const bool finished = QTest::qWaitFor([&] { return future.isFinished(); }, 10000);
    return future.isFinished() && future.resultCount() > 0 ? future.result() : QImage();
}

const QString kAna = QStringLiteral("8e43ca37701228e74983efdbd0cff5c16b3b1e5d4e29a7c05626d4d25a018e11");

} // namespace

class tst_GravatarService : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cacheKey_data();
    void cacheKey();
    void blankAddressLooksNothingUp();
    void answers_data();
    void answers();
    void corruptFileIsReplaced();
    void concurrentCallsShareOneRequest();
    void clearDuringRequestStoresNothing();
    void timeoutLeavesNoTrace();
    void evictedPictureComesBackFromDisk();

private:
    // Each call builds a fresh service on the same server and temporary folder. A second service
    // within one test shares the disk cache but not the memory cache, which is how answers()
    // models the next launch.
    std::unique_ptr<GravatarService> makeService(
        std::chrono::milliseconds timeout = std::chrono::milliseconds(8000), int capacity = 500)
    {
        GravatarService::Options options;
        options.baseUrl = m_server->url();
        options.cacheFolder = m_dir->filePath(QStringLiteral("cache/Gravatar"));
        options.timeout = timeout;
        options.memoryCapacity = capacity;
        return std::make_unique<GravatarService>(options);
    }
    QString cachePath(const QString &name) const { return m_dir->filePath(QStringLiteral("cache/Gravatar/") + name); }
    QStringList cacheFiles() const
    {
        // Hidden files are listed too, so the comparisons see every file the service leaves in the
        // folder.
        return QDir(m_dir->filePath(QStringLiteral("cache/Gravatar"))).entryList(QDir::Files | QDir::Hidden);
    }

    std::unique_ptr<HttpFixture> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    // What the server answers: status and body, for every avatar request.
    int m_status = 200;
    QByteArray m_body;
    // Passed as the hold flag to every reply. The tests that set it wait on heldCount() and call
    // release() to let the answer go.
    bool m_hold = false;
};

// QTest runs this before every test function and data row. Each one therefore starts with its own
// server, an empty temporary folder and a 200 reply carrying a PNG.
void tst_GravatarService::init()
{
    m_server = std::make_unique<HttpFixture>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_status = 200;
    m_body = pngBytes();
    m_hold = false;
    // The handler reads the members when a request arrives, not when it is installed, so a test
    // can change the status or body between two services.
    m_server->setHandler([this](const HttpFixture::Request &) {
        return HttpFixture::reply(m_status, m_body, m_status == 200 ? "image/png" : "text/html", m_hold);
    });
}

// Resetting the QTemporaryDir deletes the folder along with everything the service wrote into it.
void tst_GravatarService::cleanup()
{
    m_server.reset();
    m_dir.reset();
}

void tst_GravatarService::cacheKey_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("key");

    QTest::newRow("plain") << "ana@example.com" << kAna;
    // Surrounding blanks and tabs are trimmed and capitals folded before the key is taken.
    QTest::newRow("blanks and capitals") << " \tAna@Example.COM \n" << kAna;
    // Lower-casing is not limited to ASCII: the accented capital is folded too, which gives a key
    // different from the plain address.
    QTest::newRow("non-ASCII lower-cased")
        << QStringLiteral("ÁNA@example.com") << "03fe86dac9f9d628fa867cead5e2f80bc5e83052b96bd6d28e58e2649a8502fb";
    // An empty or all-blank address yields an empty key.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("all blank") << " \t\n "
                               << "";
}

void tst_GravatarService::cacheKey()
{
    QFETCH(QString, address);
    QFETCH(QString, key);
    QCOMPARE(GravatarService::cacheKey(address), key);
    // Output is lower-case hex, two digits per byte with leading zeros kept (0x0f gives "0f"). The
    // length is passed explicitly because the literal begins with a NUL byte.
    QCOMPARE(GravatarService::hexString(QByteArray("\x00\x0f\xa0\xff", 4)), QStringLiteral("000fa0ff"));
}

void tst_GravatarService::blankAddressLooksNothingUp()
{
    auto service = makeService();
    // A blank address resolves to a null image without contacting the server or creating a file.
    QVERIFY(awaitImage(service->avatar(QStringLiteral("   "))).isNull());
    QCOMPARE(m_server->requestCount(), 0);
    QVERIFY(cacheFiles().isEmpty());
}

void tst_GravatarService::answers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QStringList>("files"); // in the cache folder afterwards
    QTest::addColumn<bool>("askedAgainNextLaunch");

    // A 404, or a 200 whose body is no image, leaves a ".missing" marker that settles the address
    // across launches. A 503, a 403 or a body of 1,048,577 bytes leaves nothing, so the next
    // launch asks again.
    const QStringList file {kAna};
    const QStringList marker {kAna + QStringLiteral(".missing")};
    QTest::newRow("picture") << 200 << pngBytes() << true << file << false;
    QTest::newRow("no picture (404)") << 404 << QByteArray("Not Found") << false << marker << false;
    QTest::newRow("200 that is no picture") << 200 << QByteArray("<html>oops</html>") << false << marker << false;
    QTest::newRow("server error leaves no marker") << 503 << QByteArray("busy") << false << QStringList() << true;
    QTest::newRow("refusal leaves no marker") << 403 << QByteArray("no") << false << QStringList() << true;
    QTest::newRow("body over 1 MiB is not decoded")
        << 200 << QByteArray(1024 * 1024 + 1, 'x') << false << QStringList() << true;
}

void tst_GravatarService::answers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, picture);
    QFETCH(QStringList, files);
    QFETCH(bool, askedAgainNextLaunch);

    m_status = status;
    m_body = body;
    {
        auto service = makeService();
        // The trailing blank and the capital must still map to kAna, as the request target checked
        // next shows.
        QCOMPARE(!awaitImage(service->avatar(QStringLiteral("Ana@example.com "))).isNull(), picture);
        QCOMPARE(m_server->requestCount(), 1);
        // The request asks for size 160 with d=404, so a missing avatar arrives as a 404 status
        // rather than as a default picture.
        QCOMPARE(m_server->requests()[0].target, "/avatar/" + kAna.toLatin1() + "?s=160&d=404");
        QCOMPARE(cacheFiles(), files);
        if (files == QStringList {kAna}) {
            QFile stored(cachePath(kAna));
            QVERIFY(stored.open(QIODevice::ReadOnly));
            QCOMPARE(stored.readAll(), body); // the bytes exactly as sent
        }

        // Settled for this process, whatever the outcome.
        QCOMPARE(!awaitImage(service->avatar(QStringLiteral("ana@example.com"))).isNull(), picture);
        // The second lookup, in another spelling, is answered from memory whether the first
        // succeeded or failed, so the count stays at 1.
        QCOMPARE(m_server->requestCount(), 1);
    }

    // The next launch: the disk answers, or the service is asked again.
    m_status = 200;
    // The server now always has a picture. A 404 row stays at one request with a null image
    // because its marker answers, while a 503 row fetches again (count 2) and gets the picture.
    m_body = pngBytes();
    auto service = makeService();
    const QImage next = awaitImage(service->avatar(QStringLiteral("ana@example.com")));
    QCOMPARE(m_server->requestCount(), askedAgainNextLaunch ? 2 : 1);
    QCOMPARE(!next.isNull(), picture || askedAgainNextLaunch);
}

void tst_GravatarService::corruptFileIsReplaced()
{
    // An empty name gives the cache folder itself, which is created so the corrupt file can be
    // written before any service exists.
    QVERIFY(QDir().mkpath(cachePath(QString())));
    {
        QFile corrupt(cachePath(kAna));
        QVERIFY(corrupt.open(QIODevice::WriteOnly));
        corrupt.write("not a picture");
    }
    auto service = makeService();
    // The unreadable file does not count as a cached picture: the service fetches once and
    // overwrites it with the served bytes.
    QVERIFY(!awaitImage(service->avatar(QStringLiteral("ana@example.com"))).isNull());
    QCOMPARE(m_server->requestCount(), 1);
    QFile stored(cachePath(kAna));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), m_body);
}

void tst_GravatarService::concurrentCallsShareOneRequest()
{
    m_hold = true;
    auto service = makeService();
    QFuture<QImage> first = service->avatar(QStringLiteral("ana@example.com"));
    // Different blanks and capitals produce the same key, so the second call joins the first one's
    // lookup.
    QFuture<QImage> second = service->avatar(QStringLiteral(" ANA@example.com"));
    // One held request shows that the two calls share it, and the first future stays pending until
    // release().
    QTRY_COMPARE(m_server->heldCount(), 1);
    QVERIFY(!first.isFinished());

    m_server->release();
    const QImage a = awaitImage(first);
    const QImage b = awaitImage(second);
    QVERIFY(!a.isNull());
    // Both futures carry the same decoded image from the single answer.
    QCOMPARE(a, b);
    QCOMPARE(m_server->requestCount(), 1);
}

void tst_GravatarService::clearDuringRequestStoresNothing()
{
    m_hold = true;
    auto service = makeService();
    QFuture<QImage> pending = service->avatar(QStringLiteral("ana@example.com"));
    QTRY_COMPARE(m_server->heldCount(), 1);

    // Clearing while the reply is held finishes the pending future at once with no image.
    service->clearCache();
    QVERIFY(pending.isFinished());
    QVERIFY(awaitImage(pending).isNull());
    m_server->release();
    // This gives the late reply time to arrive. It must write nothing, and the folder itself
    // survives the clear.
    QTest::qWait(50);
    QVERIFY(QDir(cachePath(QString())).exists());
    QVERIFY(cacheFiles().isEmpty());

    // Nothing was remembered: the next call looks the address up afresh.
    m_hold = false;
    // Nothing was kept, so this lookup goes to the server again (count 2) and stores the file.
    QVERIFY(!awaitImage(service->avatar(QStringLiteral("ana@example.com"))).isNull());
    QCOMPARE(m_server->requestCount(), 2);
    QCOMPARE(cacheFiles(), QStringList {kAna});

    // Clearing also drops the memory entry, so the next call fetches again and makes three
    // requests.
    service->clearCache();
    QVERIFY(QDir(cachePath(QString())).exists());
    QVERIFY(cacheFiles().isEmpty());
    QVERIFY(!awaitImage(service->avatar(QStringLiteral("ana@example.com"))).isNull());
    QCOMPARE(m_server->requestCount(), 3);
}

void tst_GravatarService::timeoutLeavesNoTrace()
{
    m_hold = true;
    // A 200 ms timeout runs against a reply that is held and never released.
    auto service = makeService(std::chrono::milliseconds(200));
    QVERIFY(awaitImage(service->avatar(QStringLiteral("ana@example.com"))).isNull());
    QVERIFY(cacheFiles().isEmpty());
    QVERIFY(awaitImage(service->avatar(QStringLiteral("ana@example.com"))).isNull());
    QCOMPARE(m_server->requestCount(), 1); // remembered for this process only
}

void tst_GravatarService::evictedPictureComesBackFromDisk()
{
    // Memory holds only two pictures, so loading three addresses pushes one out.
    auto service = makeService(std::chrono::milliseconds(8000), 2);
    const QStringList addresses {"a@example.com", "b@example.com", "c@example.com"};
    for (const QString &address : addresses)
        QVERIFY(!awaitImage(service->avatar(address)).isNull());
    QCOMPARE(m_server->requestCount(), 3);

    // "a" left memory when "c" came; it is read from its file, not fetched again.
    m_status = 500;
    // With status 500 any fetch would fail. Non-null images with the count still at 3 therefore
    // show that "a" came from its file and "c" from memory.
    QVERIFY(!awaitImage(service->avatar(addresses[0])).isNull());
    QVERIFY(!awaitImage(service->avatar(addresses[2])).isNull());
    QCOMPARE(m_server->requestCount(), 3);
}

QTEST_GUILESS_MAIN(tst_GravatarService)
#include "tst_gravatarservice.moc"
