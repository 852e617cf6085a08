// Sync where the user's files change under it: a store or data folder put back from an older copy,
// a store or folder gone, a sync folder moved, changes made with sync off or just before quitting,
// a process cut short while it takes a file in, files in the folder that are no change files, and
// a data folder of the previous build. Two or three data roots over one folder stand in for
// computers.
#include "platform/Translations.h"
#include "storage/FolderMirrorParts.h"
#include "storage/MirrorHistory.h"
#include "storage/StoreOwner.h"
#include "storage/SyncTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include <sys/stat.h>

using namespace tavrin;
using namespace tavrin::testsupport;
using Type = CloudMirrorEvent::Type;
using Phase = iCloudSyncMonitor::Phase;

namespace {

// Turns the data root of a device into what the previous build left: the versions of its records
// in a bookkeeping of version 3 beside the store, matched to the store's rows by key, and the store
// without the tables that record its changes, with the stamp that build wrote.
void makeEarlierBuild(const QString &root)
{
    const QString storePath = root + QStringLiteral("/default.store");
    std::map<std::int64_t, std::string> digests;
    {
        auto store = ModelContainer::open(storePath);
        QVERIFY(store);
        std::vector<std::int64_t> keys;
        auto select = store->database().prepare("SELECT pk FROM message");
        QVERIFY(select && select->forEachRow([&](const sql::Statement &row) { keys.push_back(row.columnInt64(0)); }));
        auto records = MessageStore(*store).fetchRecords(keys);
        QVERIFY(records);
        for (const PersistedEmailMessage &record : *records)
            digests[record.storeKey] = MessageStore::recordDigest(record);
    }
    auto db = sql::Database::open(QFile::encodeName(storePath).toStdString());
    QVERIFY(db);
    const std::string bookkeepingPath = QFile::encodeName(root + QStringLiteral("/folder-mirror.db")).toStdString();
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(QFile::decodeName(QByteArray::fromStdString(bookkeepingPath)) + suffix);
    auto earlier = sql::Database::open(bookkeepingPath);
    QVERIFY(earlier);
    QVERIFY(earlier->execute(R"sql(
CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE record (identity TEXT PRIMARY KEY, storeKey INTEGER, version INTEGER NOT NULL, writer TEXT NOT NULL,
    digest TEXT NOT NULL, sequence INTEGER, restDigest TEXT, libraryName TEXT NOT NULL DEFAULT '', category TEXT,
    fieldsVersion INTEGER, fieldsWriter TEXT, fieldsSequence INTEGER);
CREATE TABLE pending (storeKey INTEGER PRIMARY KEY, stamp INTEGER NOT NULL);
CREATE TABLE imported (device TEXT NOT NULL, sequence INTEGER NOT NULL, state INTEGER NOT NULL,
    PRIMARY KEY (device, sequence));
CREATE TABLE applying (identity TEXT PRIMARY KEY, storeKey INTEGER, version INTEGER NOT NULL, writer TEXT NOT NULL,
    digest TEXT NOT NULL, deleted INTEGER NOT NULL, sequence INTEGER);
CREATE TABLE ownFile (sequence INTEGER PRIMARY KEY, changes INTEGER NOT NULL);
PRAGMA user_version = 3;
)sql"));
    MirrorHistory history(*db);
    auto me = history.self();
    QVERIFY(me);
    const auto put = [&](const char *sql, const std::function<void(sql::Statement &)> &bind) {
        auto statement = earlier->prepare(sql);
        QVERIFY(statement);
        bind(*statement);
        QVERIFY(statement->run());
    };
    put("INSERT INTO meta VALUES ('device', ?1), ('clock', ?2), ('storeIdentity', 'earlier-store'), "
        "('storeGeneration', '3'), ('nextSequence', '99')",
        [&](sql::Statement &s) {
            s.bindText(1, std::string_view(me->device));
            s.bindText(2, std::string_view(std::to_string(me->clock)));
        });
    auto records = db->prepare("SELECT r.pk, r.hi, r.lo, r.version, w.device, r.sentIn, r.fieldsVersion, f.device, "
                               "r.fieldsSentIn FROM sync_record r JOIN sync_device w ON w.n = r.writer "
                               "LEFT JOIN sync_device f ON f.n = r.fieldsWriter");
    QVERIFY(records);
    QVERIFY(records->forEachRow([&](const sql::Statement &row) {
        put("INSERT INTO record (identity, storeKey, version, writer, digest, sequence, fieldsVersion, fieldsWriter, "
            "fieldsSequence) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
            [&](sql::Statement &s) {
                s.bindText(1, std::string_view(MirrorHistory::text({row.columnInt64(1), row.columnInt64(2)})));
                s.bindInt64(2, row.columnInt64(0));
                s.bindInt64(3, row.columnInt64(3));
                s.bindText(4, row.columnText(4));
                s.bindText(5, std::string_view(digests[row.columnInt64(0)]));
                s.bindInt64(6, row.columnOptionalInt64(5));
                s.bindInt64(7, row.columnOptionalInt64(6));
                if (row.columnIsNull(7))
                    s.bindNull(8);
                else
                    s.bindText(8, row.columnText(7));
                s.bindInt64(9, row.columnOptionalInt64(8));
            });
    }));
    auto tombstones = db->prepare("SELECT t.hi, t.lo, t.version, w.device, t.sentIn FROM sync_tombstone t "
                                  "JOIN sync_device w ON w.n = t.writer");
    QVERIFY(tombstones);
    QVERIFY(tombstones->forEachRow([&](const sql::Statement &row) {
        put("INSERT INTO record (identity, storeKey, version, writer, digest, sequence) VALUES (?1, NULL, ?2, ?3, '', ?4)",
            [&](sql::Statement &s) {
                s.bindText(1, std::string_view(MirrorHistory::text({row.columnInt64(0), row.columnInt64(1)})));
                s.bindInt64(2, row.columnInt64(2));
                s.bindText(3, row.columnText(3));
                s.bindInt64(4, row.columnOptionalInt64(4));
            });
    }));
    auto files = db->prepare("SELECT d.device, f.sequence, f.changes, f.device = (SELECT self FROM sync_state) "
                             "FROM sync_file f JOIN sync_device d ON d.n = f.device");
    QVERIFY(files);
    QVERIFY(files->forEachRow([&](const sql::Statement &row) {
        if (row.columnBool(3)) {
            put("INSERT INTO ownFile VALUES (?1, ?2)", [&](sql::Statement &s) {
                s.bindInt64(1, row.columnInt64(1));
                s.bindInt64(2, row.columnInt64(2));
            });
        } else {
            put("INSERT INTO imported VALUES (?1, ?2, 1)", [&](sql::Statement &s) {
                s.bindText(1, row.columnText(0));
                s.bindInt64(2, row.columnInt64(1));
            });
        }
    }));
    QVERIFY(db->execute("DROP TABLE sync_record; DROP TABLE sync_tombstone; DROP TABLE sync_waiting; "
                        "DROP TABLE sync_file; DROP TABLE sync_state; DROP TABLE sync_device; "
                        "CREATE TABLE mirror_stamp (identity TEXT NOT NULL, generation INTEGER NOT NULL); "
                        "INSERT INTO mirror_stamp VALUES ('earlier-store', 3)"));
}

// A store's files; with `withBookkeeping`, those of the sync bookkeeping beside it too.
QStringList storeFiles(bool withBookkeeping = false)
{
    QStringList names {"default.store", "default.store-wal", "default.store-shm"};
    if (withBookkeeping)
        names << "folder-mirror.db" << "folder-mirror.db-wal" << "folder-mirror.db-shm";
    return names;
}

// Puts the files `names` of the folder `from` into the folder `to` (made when missing), in place
// of those there: one that `from` lacks is then gone from `to` too. False when `to` cannot be made.
[[nodiscard]] bool putFiles(const QString &from, const QString &to, const QStringList &names)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QString &name : names) {
        QFile::remove(QDir(to).filePath(name));
        QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
    }
    return true;
}

} // namespace

class TstSyncRecovery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    // A data root of the previous build (the versions of its records kept in a bookkeeping beside
    // the store, matched to the store's rows, and this device's changes to send kept as marks) is
    // taken over without loss: the same device, the same records, nothing sent again that was sent,
    // while a change that build had not sent yet (a mark) and a deletion whose mark it lost go out.
    void earlierBuildIsTakenOver()
    {
        SyncFolder sync;
        auto a = sync.ownDevice("a");
        SyncDevice b = sync.device("b");
        QVERIFY(a->messages().saveMessages(
            {fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200), fullMessage("m3", "L2", 300)}));
        QVERIFY(a->settle() && b.sync());
        QVERIFY(b.messages().saveMessages({fullMessage("b1", "LB", 400)}));
        QVERIFY(b.messages().renameLibrary("L1", "Renamed on b"));
        QVERIFY(b.settle() && a->sync());
        QVERIFY(a->messages().deleteMessages("L2")); // a tombstone the earlier build knows
        QVERIFY(a->settle() && b.sync() && a->sync());
        const QString device = a->mirror->deviceID();
        const auto versions = [&](ModelContainer &store) {
            std::map<std::string, std::pair<std::string, std::int64_t>> out; // message id -> identity, version
            auto select = store.database().prepare(
                "SELECT m.id, r.hi, r.lo, r.version FROM message m JOIN sync_record r ON r.pk = m.pk");
            if (select)
                (void)select->forEachRow([&](const sql::Statement &row) {
                    out[row.columnString(0)]
                        = {MirrorHistory::text({row.columnInt64(1), row.columnInt64(2)}), row.columnInt64(3)};
                });
            return out;
        };
        const auto before = versions(*a->store);
        a.reset();
        b.close();
        makeEarlierBuild(sync.path("a"));
        {
            // With the earlier build: m2 categorised (marked to send), m1 deleted (its mark lost).
            auto db = sql::Database::open(QFile::encodeName(sync.path("a/default.store")).toStdString());
            QVERIFY(db && db->execute("UPDATE message SET category = 'Finance' WHERE id = 'm2'"));
            QVERIFY(db->execute("DELETE FROM message WHERE id = 'm1'"));
            auto key = db->prepare("SELECT pk FROM message WHERE id = 'm2'");
            QVERIFY(key && key->step());
            auto bookkeeping
                = sql::Database::open(QFile::encodeName(sync.path("a/folder-mirror.db")).toStdString());
            QVERIFY(bookkeeping
                && bookkeeping->execute(
                    "INSERT INTO pending (storeKey, stamp) VALUES (" + std::to_string(key->columnInt64(0)) + ", 1)"));
        }

        a = sync.ownDevice("a");
        QCOMPARE(a->mirror->deviceID(), device);
        QVERIFY(!QFileInfo::exists(sync.path("a/folder-mirror-earlier.db")));
        // The same records with the versions they had; the change that was not sent has a later one.
        const auto after = versions(*a->store);
        QCOMPARE(after.size(), std::size_t(2));
        QCOMPARE(after.at("b1"), before.at("b1"));
        QCOMPARE(after.at("m2").first, before.at("m2").first);
        QVERIFY(after.at("m2").second > before.at("m2").second);
        const auto m1 = *MirrorHistory::parse(before.at("m1").first);
        auto tombstone = MirrorHistory(a->store->database()).tombstone(m1);
        QVERIFY(tombstone && *tombstone);
        QVERIFY((*tombstone)->version > before.at("m1").second);
        b.open(sync.folder);
        QVERIFY(a->settle() && b.sync() && a->sync());
        QCOMPARE(stored(b), stored(*a));
        const auto onB = stored(b);
        QCOMPARE(onB.size(), std::size_t(2));
        QCOMPARE(onB[0].id, std::string("b1"));
        QCOMPARE(onB[1].category, std::optional<std::string>("Finance"));
        QCOMPARE(onB[1].sourceLibraryName, std::string("Renamed on b"));
        SyncDevice c = sync.device("c");
        QVERIFY(c.settle() && c.sync());
        QCOMPARE(stored(c), stored(*a));
    }

    // A bookkeeping that cannot be read (here: random bytes) is set aside and made anew: the
    // device goes on syncing as the same device, says what happened in its sync status, and a
    // deletion made meanwhile still travels.
    void damagedBookkeepingIsRebuilt()
    {
        SyncFolder sync;
        auto a = sync.ownDevice("a");
        SyncDevice b = sync.device("b");
        QVERIFY(a->messages().saveMessages({fullMessage("m1", "L1", 100), fullMessage("m2", "L2", 200)}));
        QVERIFY(a->settle() && b.sync());
        const QString device = a->mirror->deviceID();
        a.reset();
        const QString path = sync.path("a/folder-mirror.db");
        for (const char *suffix : {"-wal", "-shm"})
            QFile::remove(path + suffix);
        {
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            damaged.write(QByteArray(8192, '\x5a') + QCryptographicHash::hash("x", QCryptographicHash::Sha256));
        }
        a = sync.ownDevice("a");
        QVERIFY(a->settle());
        QCOMPARE(a->mirror->deviceID(), device);
        QCOMPARE(a->monitor.phase().kind, Phase::Completed);
        QVERIFY(a->monitor.notice().has_value());
        QCOMPARE(a->monitor.notice()->id, std::string("sync_bookkeeping_rebuilt"));
        QVERIFY(QFileInfo::exists(sync.path("a/folder-mirror-damaged.db")));
        QVERIFY(a->messages().deleteMessages("L1"));
        QVERIFY(a->settle() && b.sync());
        QCOMPARE(stored(b).size(), std::size_t(1));
        QCOMPARE(stored(b), stored(*a));
        QCOMPARE(a->count(Type::Setup, true) + a->count(Type::Export, true) + b.count(Type::Import, true), 0);
    }

    // Files that vanish from the folder are no sign of a deletion: the folder removed and made
    // again empty (a share mounted empty, a sync tool that starts over), restored from an older
    // copy (the newest files of both devices gone), or one file lost in the middle. Neither device
    // loses a record, each writes again what its lost files held, and a device that comes later
    // finds every record in the folder.
    void vanishedFilesLoseNothing_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::newRow("folder emptied") << QStringLiteral("emptied");
        QTest::newRow("older copy") << QStringLiteral("older copy");
        QTest::newRow("one file dropped") << QStringLiteral("one file");
    }

    void vanishedFilesLoseNothing()
    {
        QFETCH(QString, loss);
        SyncFolder sync;
        const QString copy = sync.path("Copy");
        SyncDevice a = sync.device("a");
        // A record made and deleted before b came: a's first file, compacted away, is one b never
        // saw.
        QVERIFY(a.messages().saveMessages({fullMessage("x", "L0", 50)}));
        QVERIFY(a.settle() && a.messages().deleteMessages("L0") && a.settle() && a.sync());
        SyncDevice b = sync.device("b");
        // Each burst goes out as a file of its own.
        QVERIFY(a.messages().saveMessages({fullMessage("a1", "L1", 100), fullMessage("a2", "L1", 200)}));
        QVERIFY(a.settle());
        QVERIFY(a.messages().saveMessages({fullMessage("a3", "L1", 300)}));
        QVERIFY(a.settle());
        QVERIFY(b.messages().saveMessages({fullMessage("b1", "L3", 400)}));
        QVERIFY(b.settle() && a.sync() && b.sync());
        QVERIFY(QProcess::execute("cp", {"-a", sync.folder, copy}) == 0);
        QVERIFY(a.messages().saveMessages({fullMessage("a4", "L2", 500)}));
        QVERIFY(b.messages().saveMessages({fullMessage("b2", "L3", 600)}));
        QVERIFY(a.settle() && b.settle() && a.sync() && b.sync() && a.sync());
        QCOMPARE(stored(a).size(), std::size_t(6));
        QCOMPARE(stored(b), stored(a));
        // a's file with a3, between those with a1 and a2 and with a4.
        QString middle;
        for (const QString &path : changeFiles(QDir(sync.folder).filePath(a.mirror->deviceID()))) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("\"a3\""))
                middle = path;
        }
        QVERIFY(!middle.isEmpty());

        if (loss == "emptied") {
            // Removed while both run: both say so; a change made meanwhile waits.
            QVERIFY(QDir(sync.folder).removeRecursively());
            QVERIFY(a.sync() && b.sync());
            QVERIFY(a.monitor.phase().failure.id == "sync_folder_missing");
            QVERIFY(b.monitor.phase().failure.id == "sync_folder_missing");
            QVERIFY(a.messages().renameLibrary("L1", "Renamed"));
            QVERIFY(a.settle());
            QVERIFY(QDir().mkpath(sync.folder));
        } else if (loss == "older copy") {
            QVERIFY(QDir(sync.folder).removeRecursively());
            QVERIFY(QDir().rename(copy, sync.folder));
            QVERIFY(a.messages().renameLibrary("L1", "Renamed"));
        } else {
            QVERIFY(QFile::remove(middle));
            QVERIFY(a.messages().renameLibrary("L1", "Renamed"));
        }
        // a writes its change (and what it lost) first; b keeps every record when it looks.
        QVERIFY(a.settle() && a.sync());
        QVERIFY(b.sync());
        QCOMPARE(stored(b).size(), std::size_t(6));
        QVERIFY(a.sync() && b.sync());
        QCOMPARE(stored(a).size(), std::size_t(6));
        QCOMPARE(stored(b), stored(a));
        const auto onA = stored(a);
        QCOMPARE(std::count_if(onA.begin(), onA.end(), [](auto &m) { return m.sourceLibraryName == "Renamed"; }), 3);
        QCOMPARE(a.monitor.phase().kind, Phase::Completed);
        QCOMPARE(b.monitor.phase().kind, Phase::Completed);

        // The folder holds every record again.
        SyncDevice c = sync.device("c");
        QVERIFY(c.settle() && c.sync());
        QCOMPARE(stored(c), stored(a));
        // And nothing is written again once it is whole.
        const QStringList whole = changeFiles(sync.folder);
        QVERIFY(a.sync() && b.sync() && c.sync());
        QCOMPARE(changeFiles(sync.folder), whole);
    }

    // A device whose store is lost (removed, or put back from an older copy) while its bookkeeping
    // stays sends no deletion for what the store no longer holds: the peer keeps every record, the
    // device takes the folder in again (a record the copy holds under an older name is that record,
    // renamed again, not a new one), and what it stores afterwards, under keys the lost records
    // had, changes nothing of theirs. A deletion the user makes afterwards still travels.
    void lostStoreDeletesNothing_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::newRow("store files removed") << QStringLiteral("removed");
        QTest::newRow("older copy of the store") << QStringLiteral("older copy");
    }

    void lostStoreDeletesNothing()
    {
        QFETCH(QString, loss);
        SyncFolder sync;
        SyncDevice q = sync.device("q");
        std::vector<EmailMessage> first;
        for (int i = 0; i < 6; ++i)
            first.push_back(fullMessage("q" + std::to_string(i), "LQ", 100 + i));
        QVERIFY(q.messages().saveMessages(first));
        QVERIFY(q.settle());
        auto p = sync.ownDevice("p");
        QVERIFY(p->settle() && p->sync());
        QCOMPARE(stored(*p).size(), std::size_t(6));
        const QString copy = sync.path("copy");
        if (loss == "older copy") {
            // The copy is made of a store at rest; then both devices move on.
            p.reset();
            QVERIFY(putFiles(sync.path("p"), copy, storeFiles()));
            p = sync.ownDevice("p");
            QVERIFY(p->settle());
            QVERIFY(q.messages().saveMessages({fullMessage("q6", "LQ", 200), fullMessage("q7", "LQ", 201)}));
            QVERIFY(q.settle());
            QVERIFY(q.messages().renameLibrary("LQ", "Renamed")); // the copy holds the older name
            QVERIFY(p->messages().saveMessages({fullMessage("p1", "LP", 300), fullMessage("p2", "LP", 301)}));
            QVERIFY(q.settle() && p->settle() && p->sync() && q.sync());
            QCOMPARE(stored(q).size(), std::size_t(10));
        }
        const std::vector<EmailMessage> everything = stored(q);
        p.reset();
        if (loss == "older copy") {
            QVERIFY(putFiles(copy, sync.path("p"), storeFiles()));
        } else {
            for (const QString &name : storeFiles())
                QFile::remove(QDir(sync.path("p")).filePath(name));
        }

        p = sync.ownDevice("p");
        QVERIFY(p->settle() && p->sync());
        QVERIFY(q.sync());
        QCOMPARE(stored(q), everything);
        QCOMPARE(stored(*p), everything);

        // Stored now under keys the lost records had: a message of its own, nothing else.
        QVERIFY(p->messages().saveMessages({fullMessage("new", "LN", 400)}));
        QVERIFY(p->settle() && q.sync() && p->sync());
        QCOMPARE(stored(q).size(), everything.size() + 1);
        QCOMPARE(stored(q), stored(*p));

        // What the user deletes still goes everywhere.
        QVERIFY(p->messages().deleteMessages("LQ"));
        QVERIFY(p->settle() && q.sync());
        QVERIFY(q.messages().fetchMessages("LQ")->empty());
        QCOMPARE(stored(q), stored(*p));
        QCOMPARE(p->count(Type::Export, true) + p->count(Type::Import, true) + q.count(Type::Import, true), 0);
    }

    // A process that ends in the middle of taking a change file in (here: stops writing at each
    // step of it) takes the records as received at its next start, not as edits of its own: a
    // later deletion removes them all, and it sends nothing back.
    void interruptedApplyNeverResurrects_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("rename"); // cut taking in a rename instead of the records
        for (bool rename : {false, true}) {
            const char *what = rename ? "rename: " : "records: ";
            QTest::addRow("%sstore written, not committed", what)
                << int(FolderMirror::ApplyStep::StoreWritten) << rename;
            QTest::addRow("%sstore committed", what)
                << int(FolderMirror::ApplyStep::StoreCommitted) << rename;
            QTest::addRow("%snot cut", what) << -1 << rename;
        }
    }

    void interruptedApplyNeverResurrects()
    {
        QFETCH(int, step);
        QFETCH(bool, rename);
        SyncFolder sync;
        SyncDevice a = sync.device("a");
        QVERIFY(a.messages().saveMessages(
            {fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200), fullMessage("m3", "L1", 300)}));
        QVERIFY(a.settle());

        SyncDevice b = sync.device("b");
        bool cut = false;
        const auto cutAtStep = [&] {
            b.mirror->interruptApplyForTesting([&](FolderMirror::ApplyStep at) {
                cut = cut || int(at) == step;
                return int(at) == step;
            });
        };
        if (rename) {
            QVERIFY(b.settle());
            // Set before the rename is sent: b, watching the folder, may take it in before it is
            // asked to look.
            cutAtStep();
            QVERIFY(a.messages().renameLibrary("L1", "Renamed"));
            QVERIFY(a.settle());
        } else {
            cutAtStep();
        }
        QVERIFY(rename ? b.sync() : b.settle());
        QCOMPARE(cut, step >= 0);
        b.open(sync.folder);
        QVERIFY(b.settle());
        QCOMPARE(stored(b), stored(a));
        QCOMPARE(stored(b).front().sourceLibraryName, std::string(rename ? "Renamed" : "Library L1"));

        QVERIFY(a.messages().deleteMessages("L1"));
        QVERIFY(a.settle() && b.sync() && b.sync());
        QCOMPARE(stored(b).size(), std::size_t(0));
        QCOMPARE(changeFiles(QDir(sync.folder).filePath(b.mirror->deviceID())), QStringList());
        QVERIFY(a.sync());
        QCOMPARE(stored(a).size(), std::size_t(0));
    }

    // A deletion or rename made while the store was opened without sync (the Sync switch off, or
    // another program) is recorded where it is made and travels once sync is on again; nothing
    // deleted comes back from the folder.
    void changeMadeWithSyncOffTravels_data()
    {
        QTest::addColumn<bool>("deletion");
        QTest::newRow("library deleted") << true;
        QTest::newRow("library renamed") << false;
    }

    void changeMadeWithSyncOffTravels()
    {
        QFETCH(bool, deletion);
        SyncFolder sync;
        SyncDevice q = sync.device("q");
        QVERIFY(q.messages().saveMessages(libraryMessages("m", 30)));
        QVERIFY(q.settle());
        SyncDevice p = sync.device("p");
        QVERIFY(p.settle() && p.sync());
        QCOMPARE(stored(p).size(), std::size_t(30));
        p.close();
        {
            auto plain = ModelContainer::open(p.storePath());
            QVERIFY(plain);
            QVERIFY(deletion ? MessageStore(*plain).deleteMessages("LIB-0")
                             : MessageStore(*plain).renameLibrary("LIB-1", "Offline"));
        }
        p.open(sync.folder);
        for (int round = 0; round < 3; ++round)
            QVERIFY(p.settle() && p.sync() && q.sync());
        QCOMPARE(stored(p), stored(q));
        QCOMPARE(stored(q).size(), std::size_t(deletion ? 20 : 30));
        if (!deletion)
            QCOMPARE(q.messages().fetchMessages("LIB-1")->front().sourceLibraryName, std::string("Offline"));
    }

    // A deletion asked for just before quitting lands after the mirror has heard its last notice
    // (the store's owner lets asked-for writes land once the event loop has ended; the mirror
    // goes without another turn of it): it is sent at the next start, and stays.
    void deletionJustBeforeQuittingTravels()
    {
        SyncFolder sync;
        SyncDevice q = sync.device("q");
        QVERIFY(q.messages().saveMessages(libraryMessages("m", 30)));
        QVERIFY(q.settle());
        SyncDevice p = sync.device("p");
        QVERIFY(p.settle() && p.sync());
        {
            // The window's write, as it is asked just before quitting; the owner goes first, then
            // the store with its mirror, as the application ends.
            auto owner = std::make_shared<StoreOwner>(p.store);
            auto deleted = owner->write([](MessageStore &store) { return store.deleteMessages("LIB-0"); });
            owner.reset();
            QVERIFY(deleted.isFinished() && deleted.result());
        }
        p.close();
        p.open(sync.folder);
        for (int round = 0; round < 3; ++round)
            QVERIFY(p.settle() && p.sync() && q.sync());
        QCOMPARE(stored(p).size(), std::size_t(20));
        QCOMPARE(stored(q), stored(p));
    }

    // A store put back from an older copy (alone, or with the bookkeeping beside it: a data folder
    // restored from a backup) is brought up to date by the folder: by the other devices' later
    // changes and deletions, and by this device's own files written since the copy, read back like
    // another device's. Every device ends the same, with one record per message, and the device's
    // next files are numbered above everything in the folder.
    void restoredCopyCatchesUp_data()
    {
        QTest::addColumn<bool>("withBookkeeping");
        QTest::newRow("store put back") << false;
        QTest::newRow("data folder put back") << true;
    }

    void restoredCopyCatchesUp()
    {
        QFETCH(bool, withBookkeeping);
        SyncFolder sync;
        SyncDevice q = sync.device("q");
        SyncDevice t = sync.device("t");
        auto p = sync.ownDevice("p");
        QVERIFY(q.messages().saveMessages(libraryMessages("m", 60)));
        QVERIFY(q.settle());
        const auto inStep = [&] {
            for (int round = 0; round < 2; ++round) {
                if (!(p->sync() && t.sync() && q.sync()))
                    return false;
            }
            return true;
        };
        // The highest number of p's change files in the folder.
        const auto lastFile = [&] {
            std::int64_t highest = 0;
            for (const QString &path : changeFiles(QDir(sync.folder).filePath(p->mirror->deviceID())))
                highest = std::max(highest, *MirrorChangeFile::sequenceOf(QFileInfo(path).fileName()));
            return highest;
        };
        QVERIFY(inStep());
        QCOMPARE(stored(*p).size(), std::size_t(60));
        // The copy, of a device at rest.
        p.reset();
        const QString copy = sync.path("copy");
        QVERIFY(putFiles(sync.path("p"), copy, storeFiles(withBookkeeping)));
        p = sync.ownDevice("p");
        QVERIFY(p->settle());

        // Then: q deletes a library, t renames one, p stores ten of the messages again.
        QVERIFY(q.messages().deleteMessages("LIB-2"));
        QVERIFY(t.messages().renameLibrary("LIB-1", "Renamed by t"));
        std::vector<EmailMessage> again = libraryMessages("m", 30);
        again.erase(std::remove_if(again.begin(), again.end(), [](auto &m) { return m.sourceLibraryID != "LIB-0"; }),
            again.end());
        for (EmailMessage &m : again)
            m.subject = "Stored again";
        QCOMPARE(again.size(), std::size_t(10));
        QVERIFY(p->messages().saveMessages(again));
        QVERIFY(q.settle() && t.settle() && p->settle() && inStep());
        const auto expected = stored(q);
        QCOMPARE(expected.size(), std::size_t(40));
        const std::int64_t highest = lastFile();

        // The copy put back.
        p.reset();
        QVERIFY(putFiles(copy, sync.path("p"), storeFiles(withBookkeeping)));
        p = sync.ownDevice("p");
        QVERIFY(p->settle() && inStep() && inStep());
        QCOMPARE(stored(*p), expected);
        QCOMPARE(stored(q), expected);
        QCOMPARE(stored(t), expected);
        const auto onP = stored(*p);
        QCOMPARE(std::count_if(onP.begin(), onP.end(), [](auto &m) { return m.subject == "Stored again"; }), 10);
        QCOMPARE(std::count_if(onP.begin(), onP.end(), [](auto &m) { return m.sourceLibraryID == "LIB-2"; }), 0);

        // What it stores next goes out under a number never used, and arrives.
        QVERIFY(p->messages().saveMessages({fullMessage("after", "LIB-0", 999)}));
        QVERIFY(p->settle() && inStep());
        const std::int64_t next = lastFile();
        QVERIFY2(next > highest, qPrintable(QStringLiteral("%1 after %2").arg(next).arg(highest)));
        QCOMPARE(stored(q), stored(*p));
        QCOMPARE(stored(t), stored(*p));
    }

    // The sync folder moved (or mounted at another path): both devices pointed at the new path; a
    // change one makes there is not undone by the other taking the folder up again.
    void movedFolderKeepsChanges_data()
    {
        QTest::addColumn<bool>("deletion");
        QTest::newRow("renamed after the move") << false;
        QTest::newRow("deleted after the move") << true;
    }

    void movedFolderKeepsChanges()
    {
        QFETCH(bool, deletion);
        SyncFolder sync;
        const QString moved = sync.path("Moved/Sync");
        auto q = sync.ownDevice("q");
        QVERIFY(q->messages().saveMessages(libraryMessages("m", 30)));
        QVERIFY(q->settle());
        auto p = sync.ownDevice("p");
        QVERIFY(p->settle() && p->sync() && q->sync());
        q.reset();
        p.reset();
        QVERIFY(QDir().mkpath(sync.path("Moved")));
        QVERIFY(QDir().rename(sync.folder, moved));

        p = sync.ownDevice("p", moved);
        QVERIFY(p->settle());
        QVERIFY(deletion ? p->messages().deleteMessages("LIB-1") : p->messages().renameLibrary("LIB-1", "Moved on"));
        QVERIFY(p->settle());
        q = sync.ownDevice("q", moved);
        for (int round = 0; round < 3; ++round)
            QVERIFY(q->settle() && q->sync() && p->sync());
        QCOMPARE(stored(*q), stored(*p));
        const auto library = p->messages().fetchMessages("LIB-1");
        QVERIFY(library);
        if (deletion)
            QVERIFY(library->empty());
        else
            QCOMPARE(library->front().sourceLibraryName, std::string("Moved on"));
    }

    // What lies in another device's folder in the place of a change file is read only when it is a
    // regular file within the size limit, and never further than its header announces: a link (to
    // a device that never ends, or to a file), a pipe, a file larger than the limit and one whose
    // header announces more than it holds are refused at once, with their reason, and the rest of
    // the folder is taken in.
    void hostileFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link to a device that never ends") << "zero link" << "not a regular file";
        QTest::newRow("link to a change file") << "file link" << "not a regular file";
        QTest::newRow("pipe") << "pipe" << "not a regular file";
        QTest::newRow("larger than the limit") << "huge" << "too large";
        QTest::newRow("a gigabyte of zeros") << "zeros" << "incomplete or damaged";
        QTest::newRow("header announcing more than it holds") << "short" << "incomplete or damaged";
        QTest::newRow("acknowledgement that is a link to a device") << "ack link" << QString();
    }

    void hostileFilesAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        SyncFolder sync;
        {
            SyncDevice a = sync.device("a");
            QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100)}));
            QVERIFY(a.settle());
        }
        const QString good = changeFiles(sync.folder).value(0);
        const QString other = QDir(sync.folder).filePath(QString::fromStdString(MirrorChangeFile::newIdentity()));
        QVERIFY(QDir().mkpath(other));
        const QString bad = QDir(other).filePath(MirrorChangeFile::fileName(1));
        if (kind == "zero link")
            QVERIFY(QFile::link("/dev/zero", bad));
        else if (kind == "file link")
            QVERIFY(QFile::link(good, bad));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
        else if (kind == "ack link")
            QVERIFY(QFile::link("/dev/zero", QDir(other).filePath(FolderMirror::acknowledgementFile)));
        else {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == "short")
                file.write("TAVRIN-CHANGES 1 900000000 " + QByteArray(64, 'a') + "\n{\"device\":");
            QVERIFY(file.resize(kind == "huge" ? mirror::kMaxFileSize + 1 : kind == "zeros" ? (qint64(1) << 30) - 1 : file.size()));
            file.close();
            // Not a file a sync tool is still bringing: refused at once.
            const QDateTime longAgo = QDateTime::currentDateTime().addSecs(
                -std::chrono::duration_cast<std::chrono::seconds>(FolderMirror::refusedGrace).count() - 60);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        QFile clear("/proc/self/clear_refs");
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5"); // the peak resident size starts again from now
        // A file that is read as it comes never ends: the sync would not settle.
        SyncDevice b = sync.device("b");
        QVERIFY(b.settle() && b.sync());
        QCOMPARE(stored(b).size(), std::size_t(1));
        if (reason.isEmpty()) {
            QCOMPARE(b.monitor.phase().kind, Phase::Completed);
        } else {
            QCOMPARE(b.monitor.phase().kind, Phase::Failed);
            const QString said = QString::fromStdString(Translations::english(b.monitor.phase().failure));
            QVERIFY2(said.contains(reason) && said.contains(QFileInfo(bad).fileName()), qPrintable(said));
        }
        QFile status("/proc/self/status");
        QVERIFY(status.open(QIODevice::ReadOnly));
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                QVERIFY2(line.simplified().split(' ').value(1).toLongLong() < 400 * 1024, line.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TstSyncRecovery)
#include "tst_syncrecovery.moc"
