// The settings file: changes reach it from a thread of their own, in order, with what other
// writers put in it kept, its permissions kept, and nothing lost when the store goes at once.

#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>
#include <thread>

using namespace tavrin;

namespace {

// The "key=value" lines of the file as it is on disk (a reader in this process would share the
// store's view instead).
QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.contains('='))
            lines << QString::fromUtf8(line.trimmed());
    }
    return lines;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Another writer of the settings file: holds its lock (QSettings' own) until released, or for five
// seconds at most.
class OtherWriter {
public:
    explicit OtherWriter(const QString &settingsFile)
        : m_lock(settingsFile + QStringLiteral(".lock"))
        , m_locked(m_lock.lock())
        , m_thread([this, released = m_released.get_future()] {
            released.wait_for(std::chrono::seconds(5));
            m_lock.unlock();
        })
    {
    }
    ~OtherWriter() { release(); }
    bool holdsTheLock() const { return m_locked; }
    void release()
    {
        if (!m_thread.joinable())
            return;
        m_released.set_value();
        m_thread.join();
    }

private:
    QLockFile m_lock;
    bool m_locked;
    std::promise<void> m_released;
    std::thread m_thread;
};

} // namespace

class TstSettingsStore : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    int m_files = 0;
    QString path() { return m_dir.filePath(QStringLiteral("s%1/settings.conf").arg(++m_files)); }

private slots:
    // The window's thread goes on while the file is locked by another writer: the change is read
    // back at once, and reaches the file once the lock is free. (Were the file written on this
    // thread, the events below would wait for the lock, which the other writer gives up after a
    // few seconds, and the file would have the change too early.)
    void theChangingThreadNeverWritesTheFile()
    {
        const QString file = path();
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        SettingsStore store(file);
        OtherWriter otherWriter(file);
        QVERIFY(otherWriter.holdsTheLock());
        store.setValue(QStringLiteral("lastIndexUpdate"), 12.5);
        store.setValue(QStringLiteral("spotlightIndexedCount"), 7);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(store.intValue(QStringLiteral("spotlightIndexedCount"), 0), 7);
        QVERIFY(fileLines(file).isEmpty());
        otherWriter.release();
        QTRY_COMPARE(fileLines(file), (QStringList {QStringLiteral("lastIndexUpdate=12.5"),
                                          QStringLiteral("spotlightIndexedCount=7")}));
        const QStringList left = QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files);
        QCOMPARE(left, QStringList {QStringLiteral("settings.conf")});
    }

    // Changes go in in the order they were made, on top of the file as another writer left it,
    // and the file keeps its permissions.
    void changesJoinWhatOtherWritersLeft()
    {
        const QString file = path();
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        writeFile(file, "[General]\nold=1\ngone=2\n");
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        SettingsStore store(file);
        QCOMPARE(store.intValue(QStringLiteral("gone"), 0), 2);
        writeFile(file, "[General]\nold=1\ngone=2\nother=3\n"); // another process, after the store read it
        store.setValue(QStringLiteral("k"), QStringLiteral("first"));
        store.remove(QStringLiteral("k"));
        store.setValue(QStringLiteral("k"), QStringLiteral("last"));
        store.remove(QStringLiteral("gone"));
        QTRY_VERIFY(fileLines(file).contains(QStringLiteral("k=last")));
        QCOMPARE(fileLines(file),
            (QStringList {QStringLiteral("k=last"), QStringLiteral("old=1"), QStringLiteral("other=3")}));
        QCOMPARE(QFile::permissions(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                | QFileDevice::WriteUser);
    }

    // A change made just before the store goes is in the file, and a new store reads it; the
    // folder made for it is private.
    void nothingIsLostWhenTheStoreGoesAtOnce()
    {
        const QString file = path();
        {
            SettingsStore store(file);
            store.setValue(QStringLiteral("interfaceLanguage"), QStringLiteral("es"));
            store.setStringList("languages", {"es", "en"});
        }
        QVERIFY(fileLines(file).contains(QStringLiteral("interfaceLanguage=es")));
        // The folder the store made is its owner's alone.
        constexpr auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(QFileInfo(file).absolutePath()) & others, QFileDevice::Permissions());
        SettingsStore again(file);
        QCOMPARE(again.stringValue(QStringLiteral("interfaceLanguage")), QStringLiteral("es"));
        QCOMPARE(again.stringListValue(QStringLiteral("languages")), (QStringList {QStringLiteral("es"), QStringLiteral("en")}));
    }
};

QTEST_GUILESS_MAIN(TstSettingsStore)
#include "tst_settingsstore.moc"
