/*
 * These tests cover how the model container opens its store file. It must create a private folder
 * and file, keep its own locks while the store is opened a second time, refuse anything that is
 * not a store of this version without touching it, and never make the store again once the file
 * has gone. The helpers at the top read permission bits, read file bytes and write fixtures. Each
 * test opens its own temporary folder, so no row depends on another. Translations are installed
 * once first, so failure messages come from the English catalog.
 */
#include "StoreTestSupport.h"
#include "common/Python.h"

#include "storage/MessageStore.h"
#include "storage/StoreOwner.h"

#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

using namespace tavrin;
using namespace tavrin::testsupport;

namespace {

// Returns all permission bits, including setuid, setgid and sticky, through the 07777 mask. It
// returns -1 when stat fails, so a missing file never compares equal to 0700 or 0600.
int mode(const QString &path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// Reads a whole file, or gives the "<missing>" marker when it cannot be opened. A file that
// disappears during a test then shows up as a changed snapshot.
QByteArray contents(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// Writes a fixture, truncating any earlier contents. It stops the whole run with qFatal, because a
// row whose fixture could not be written would prove nothing.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

} // namespace

class tst_ModelContainer : public QObject {
    Q_OBJECT

private slots:
    // Failures are said from the catalog (the English one here).
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    // Neither "data" nor "Orrely" exists yet, so open has to create both levels. The inner block
    // closes the first container before the file is opened again.
    void createsAPrivateStoreAndOpensItAgain()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/data/Orrely";
        const QString path = folder + "/default.store";
        {
            auto store = ModelContainer::open(path);
            QVERIFY2(store, store ? "" : store.error().message.c_str());
            QVERIFY(!store->isStoredInMemoryOnly());
            QCOMPARE(*store->database().userVersion(), ModelContainer::SchemaVersion);
            // Saving a message makes the -wal file exist, so its mode can be checked below.
            QVERIFY(MessageStore(*store).saveMessages({message("<m@x>", "L")}));
            QCOMPARE(mode(folder), 0700);
            QCOMPARE(mode(path), 0600);
            QCOMPARE(mode(path + "-wal"), 0600);
        }
        auto again = ModelContainer::open(path);
        QVERIFY(again);
        auto all = MessageStore(*again).fetchAllMessages();
        QVERIFY(all);
        QCOMPARE(all->size(), std::size_t(1));
        // No temporary file is left behind.
        QCOMPARE(QDir(folder).entryList(QDir::Files).filter(".new-").size(), 0);
    }

    // Opening the store again while it is open (the folder mirror has a connection of its own)
    // keeps this process's locks on it: another program that opens the store meanwhile (the
    // sqlite3 shell, a backup tool) does not take its log away when it closes.
    void openingAgainKeepsTheLocks()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/default.store";
        auto store = ModelContainer::open(path);
        QVERIFY(store && MessageStore(*store).saveMessages({message("<m@x>", "L")}));
        // Automatic checkpointing is turned off, so the next save stays in the -wal file. That
        // keeps the log non-empty for the checks that follow.
        QVERIFY(store->database().execute("PRAGMA wal_autocheckpoint = 0"));
        QVERIFY(MessageStore(*store).saveMessages({message("<n@x>", "L")}));
        auto second = ModelContainer::open(path);
        QVERIFY(second);
        QVERIFY(QFileInfo(path + "-wal").size() > 0);
        // The Python sqlite3 module opens the store as a separate process, with the path passed as
        // argv[1]. A count of 2 shows it also read the message that is still only in the log.
        const QByteArray counted = test::runPython("import sqlite3, sys\n"
                                                   "c = sqlite3.connect(sys.argv[1])\n"
                                                   "print(c.execute('SELECT count(*) FROM message').fetchone()[0])\n"
                                                   "c.close()\n",
            path);
        QCOMPARE(counted.trimmed(), QByteArray("2"));
        // The log must survive the other program's close. If this process held no lock, that close
        // could checkpoint the log and delete it.
        QVERIFY(QFileInfo(path + "-wal").size() > 0);
        // The second container's write has to be visible through the first one: 2 earlier messages
        // plus this one makes 3.
        QVERIFY(MessageStore(*second).saveMessages({message("<o@x>", "L")}));
        auto all = MessageStore(*store).fetchAllMessages();
        QVERIFY2(all, all ? "" : all.error().message.c_str());
        QCOMPARE(all->size(), std::size_t(3));
    }

    void refusesWhatIsNotAStoreOfThisVersion_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text") << "text";
        QTest::newRow("empty file") << "empty";
        // "foreign" and "version" both fall into the final else branch below and create a real
        // SQLite file.
        QTest::newRow("another SQLite database") << "foreign";
        QTest::newRow("a store of another version") << "version";
        QTest::newRow("a folder") << "folder";
    }
    void refusesWhatIsNotAStoreOfThisVersion()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.path() + "/default.store";
        if (kind == "text") {
            write(path, QByteArray("From someone\n").repeated(500));
        } else if (kind == "empty") {
            write(path, {});
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else {
            {
                auto db = sql::Database::open(path.toStdString());
                QVERIFY(db);
                QVERIFY(db->execute("CREATE TABLE t (x)"));
                if (kind == "version") {
                    // The version row gets the store's own application id and a user version of 2
                    // << 16. Only the version differs from a real store, so refusal has to come
                    // from the version check.
                    QVERIFY(db->execute("PRAGMA application_id=" + std::to_string(ModelContainer::ApplicationId)));
                    QVERIFY(db->setUserVersion(2 << 16));
                }
            }
        }
        // Side files are written for every kind, even next to a folder. The open must leave each
        // of them byte for byte as it was.
        write(path + "-wal", QByteArray("log bytes"));
        write(path + "-shm", QByteArray(32768, '\x01'));
        const QByteArray before[3] = {contents(path), contents(path + "-wal"), contents(path + "-shm")};

        auto store = ModelContainer::open(path);
        QVERIFY(!store);
        QVERIFY(!store.error().message.empty());
        QCOMPARE(contents(path), before[0]);
        QCOMPARE(contents(path + "-wal"), before[1]);
        QCOMPARE(contents(path + "-shm"), before[2]);
    }

    // The store file removed, or replaced by another store, while the process has it open: it is
    // never made again behind the process's back, no job of its owner runs on (each fails saying
    // what happened), and the owner says so once. The next start makes or opens the file anew.
    void lostStoreIsNeverMadeAgain_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("removed") << false;
        QTest::newRow("replaced by another store") << true;
    }
    void lostStoreIsNeverMadeAgain()
    {
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString path = dir.path() + "/default.store";
        // The other store sits in its own subfolder, which open creates. It is closed before the
        // main store opens, so it can later be renamed into place.
        const QString other = dir.path() + "/other/default.store";
        {
            auto made = ModelContainer::open(other);
            QVERIFY(made && MessageStore(*made).saveMessages({message("<other@x>", "L")}));
        }
        auto opened = ModelContainer::open(path);
        QVERIFY(opened && MessageStore(*opened).saveMessages({message("<m@x>", "L")}));
        // The container is moved into a shared pointer because StoreOwner shares ownership of it.
        // The reset after the block releases the last reference before the next open.
        auto container = std::make_shared<ModelContainer>(std::move(*opened));
        {
            StoreOwner owner(container);
            QSignalSpy lost(&owner, &StoreOwner::storeLost);
            auto first = owner.read([](MessageStore &store) { return store.fetchAllMessages(); }).result();
            QVERIFY(first && first->size() == 1);

            // The empty suffix removes the main file itself, along with both side files.
            for (const char *suffix : {"", "-wal", "-shm"})
                QFile::remove(path + suffix);
            // Renaming puts a different file, holding one message, at the same path.
            if (replaced)
                QVERIFY(QFile::rename(other, path));
            // Allows up to ten seconds for the owner to notice the loss on its own.
            QVERIFY(lost.wait(10000));
            QVERIFY(owner.isLost());
            QVERIFY(lost.first().first().toString().contains("was removed or replaced while Tavrin was running"));
            QVERIFY(lost.first().first().toString().contains("start it again"));

            auto write
                = owner.write([](MessageStore &store) { return store.saveMessages({message("<n@x>", "L")}); }).result();
            QVERIFY(!write);
            QCOMPARE(write.error().code, ModelContainer::lostCode);
            auto read = owner.read([](MessageStore &store) { return store.fetchAllMessages(); }).result();
            QVERIFY(!read);
            QCOMPARE(read.error().code, ModelContainer::lostCode);
            // An open while the loss is known is refused with lostCode, even when a file exists at
            // the path. For the removed row the path stays absent, as checked next.
            auto again = ModelContainer::open(path);
            QVERIFY(!again);
            QCOMPARE(again.error().code, ModelContainer::lostCode);
            QCOMPARE(QFileInfo::exists(path), replaced);
            // Pending queued events are delivered first, so a second storeLost emission would show
            // up in the count.
            QCoreApplication::processEvents();
            QCOMPARE(lost.size(), 1);
        }
        container.reset();
        auto next = ModelContainer::open(path);
        QVERIFY2(next, next ? "" : next.error().message.c_str());
        // After the reset the path opens normally. For the replaced row the other store's single
        // message is there; for the removed row a new empty store gives 0.
        QCOMPARE(scalar(*next, "SELECT count(*) FROM message"), replaced ? 1 : 0);
    }

    void inMemoryStore()
    {
        auto store = ModelContainer::openInMemory();
        QVERIFY(store);
        QVERIFY(store->isStoredInMemoryOnly());
        QVERIFY(MessageStore(*store).saveMessages({message("<m@x>", "L")}));
        QCOMPARE(scalar(*store, "SELECT count(*) FROM message"), 1);
    }
};

QTEST_GUILESS_MAIN(tst_ModelContainer)
#include "tst_modelcontainer.moc"
