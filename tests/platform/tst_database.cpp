/*
 * Tests the SQLite connection wrapper: opening in-memory and file databases, binding and reading
 * typed values, reporting failures from prepare, step and execute, the prepared-statement cache,
 * transactions that roll back unless committed, the settings a file connection is opened with, and
 * the end of the process on use from a second thread. Most tests start from memory(), a fresh
 * in-memory database holding one table t, and read single integers back through count(). Results
 * are checked through their boolean test and error() before being dereferenced.
 */
#include "platform/Database.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace tavrin;
using namespace tavrin::sql;

class tst_Database : public QObject {
    Q_OBJECT

private:
    // Table t has one column for each of SQLite's storage classes, so the tests can bind and read
    // every kind of value. Any failure ends the whole test process with qFatal, since no test can
    // run without the table.
    static Database memory()
    {
        auto db = Database::open(std::string(Database::InMemory));
        if (!db)
            qFatal("cannot open an in-memory database: %s", db.error().message.c_str());
        if (!db->execute("CREATE TABLE t (i INTEGER, r REAL, s TEXT, b BLOB)"))
            qFatal("cannot create the table");
        return std::move(*db);
    }

    static std::int64_t count(Database &db, const char *sql = "SELECT count(*) FROM t")
    {
        auto st = db.prepare(sql);
        if (!st || !st->step())
            return -1;
        return st->columnInt64(0);
    }

private slots:
    // Connections are opened without SQLite's mutex: a use from a second thread ends the process
    // in every build, not only where the tests ask for the check. The test runs itself again
    // without the variable that the tests set, and that run uses one connection from two threads.
    void aSecondThreadsUseEndsTheProcess()
    {
        // The child run: one connection is used on the main thread and then from a second one, and
        // the process is expected to end inside the second count().
        if (qEnvironmentVariableIsSet("TST_DATABASE_SECOND_THREAD")) {
            Database db = memory();
            (void)count(db);
            std::thread other([&] { (void)count(db); });
            other.join();
            return; // reached only when the use went unchecked
        }
        // The child gets the parent's environment minus the variable that switches the check on,
        // so the crash it must show comes from the check that every build keeps.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("TAVRIN_CHECK_CONNECTION_THREADS"));
        env.insert(QStringLiteral("TST_DATABASE_SECOND_THREAD"), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(env);
        // The one argument names this test function, so QTest runs only it in the child.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("aSecondThreadsUseEndsTheProcess")});
        QVERIFY(child.waitForFinished(30000));
        const QByteArray said = child.readAllStandardError();
        // CrashExit means the child ended abnormally instead of returning from main; its standard
        // error must carry the wrapper's message, which is printed if the check fails.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(said.contains("is used by thread"), said.constData());
    }

    void typedValuesRoundTrip()
    {
        Database db = memory();
        auto insert = db.prepare("INSERT INTO t (i, r, s, b) VALUES (?1, ?2, ?3, ?4)");
        QVERIFY(insert);
        // The explicit length keeps the embedded NUL byte, which the C-string constructor would
        // stop at, and the trailing 0xff byte.
        const std::string blob("a\0b\xff", 4);
        // 1 << 40 is 1099511627776, beyond 32 bits, so a truncated binding would read back
        // differently.
        insert->bindInt64(1, std::int64_t(1) << 40);
        insert->bindDouble(2, 2.5);
        const std::string name = "Zoë";
        insert->bindTextView(3, name);
        insert->bindBlobView(4, blob);
        QVERIFY(insert->run());
        // Without reset() the statement, already run to completion, could not be bound and run for
        // the second row.
        insert->reset();
        // Empty text and empty bytes are values, not NULL; optional none is NULL.
        insert->bindInt64(1, std::optional<std::int64_t>());
        insert->bindNull(2);
        insert->bindText(3, std::string_view());
        insert->bindBlob(4, std::string_view());
        QVERIFY(insert->run());
        // The second row gets rowid 2, and the last run changed exactly one row.
        QCOMPARE(db.lastInsertRowId(), 2);
        QCOMPARE(db.changes(), 1);

        // The two IS NULL columns let SQL itself say whether the empty text and empty blob were
        // stored as NULL.
        auto select = db.prepare("SELECT i, r, s, b, s IS NULL, b IS NULL FROM t ORDER BY rowid");
        QVERIFY(select);
        auto step = select->step();
        QVERIFY(step && *step == Statement::Step::Row);
        QCOMPARE(select->columnInt64(0), std::int64_t(1) << 40);
        QCOMPARE(select->columnDouble(1), 2.5);
        QCOMPARE(select->columnString(2), std::string("Zoë"));
        QCOMPARE(std::string(select->columnBlob(3)), blob);
        QVERIFY(select->step());
        QVERIFY(!select->columnOptionalInt64(0));
        QVERIFY(select->columnIsNull(1));
        QCOMPARE(select->columnOptionalText(2), std::optional<std::string>(""));
        // Both 0: the empty text and the empty blob are values.
        QCOMPARE(select->columnInt(4), 0);
        QCOMPARE(select->columnInt(5), 0);
        step = select->step();
        QVERIFY(step && *step == Statement::Step::Done);
    }

    void errorsAreReported_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("syntax") << "SELEKT 1";
        QTest::newRow("unknown table") << "SELECT * FROM nowhere";
    }
    void errorsAreReported()
    {
        QFETCH(QString, sql);
        Database db = memory();
        auto st = db.prepare(sql.toStdString());
        QVERIFY(!st);
        QVERIFY(!st.error().message.empty());
        QVERIFY(!db.execute(sql.toStdString()));
    }

    // The NOT NULL column makes a NULL binding fail at step(), not when it is bound.
    void stepAndBindErrors()
    {
        Database db = memory();
        QVERIFY(db.execute("CREATE TABLE u (x TEXT NOT NULL)"));
        auto insert = db.prepare("INSERT INTO u (x) VALUES (?1)");
        QVERIFY(insert);
        insert->bindNull(1);
        auto step = insert->step();
        QVERIFY(!step);
        QVERIFY(step.error().code != 0);
        // A binding out of range surfaces at the next step, and reset() clears it.
        insert->reset();
        // The statement has only ?1, so index 2 is out of range.
        insert->bindText(2, std::string_view("x"));
        QVERIFY(!insert->step());
        insert->reset();
        insert->bindText(1, std::string_view("x"));
        QVERIFY(insert->run());
        // Only the third attempt stored a row.
        QCOMPARE(count(db, "SELECT count(*) FROM u"), 1);
    }

    void cachedStatementsAreReusedAndReset()
    {
        Database db = memory();
        QVERIFY(db.execute("INSERT INTO t (i) VALUES (1), (2), (3)"));
        const char *sql = "SELECT i FROM t WHERE i >= ?1 ORDER BY i";
        {
            // first gives 2 then 3 while second gives 1 in between, so the two cursors over the
            // same text move independently.
            auto first = db.cachedStatement(sql);
            QVERIFY(first);
            first->bindInt(1, 2);
            QVERIFY(first->step());
            QCOMPARE(first->columnInt(0), 2);
            // The same text while the first is in use is a statement of its own.
            auto second = db.cachedStatement(sql);
            QVERIFY(second);
            second->bindInt(1, 1);
            QVERIFY(second->step());
            QCOMPARE(second->columnInt(0), 1);
            QVERIFY(first->step());
            QCOMPARE(first->columnInt(0), 3);
        }
        // Given back reset and without bindings: ?1 is NULL, so nothing matches.
        auto again = db.cachedStatement(sql);
        QVERIFY(again);
        auto step = again->step();
        QVERIFY(step && *step == Statement::Step::Done);
    }

    void transactionRollsBackUnlessCommitted()
    {
        Database db = memory();
        {
            // tx goes out of scope without commit(), so its insert is undone and the count stays
            // 0.
            Transaction tx(db);
            QVERIFY(tx.begin());
            QVERIFY(db.inTransaction());
            QVERIFY(db.execute("INSERT INTO t (i) VALUES (1)"));
        }
        QVERIFY(!db.inTransaction());
        QCOMPARE(count(db), 0);
        {
            Transaction tx(db);
            QVERIFY(tx.begin());
            QVERIFY(db.execute("INSERT INTO t (i) VALUES (1)"));
            QVERIFY(tx.commit());
        }
        QCOMPARE(count(db), 1);
        // A second transaction cannot begin inside the first.
        Transaction outer(db);
        QVERIFY(outer.begin());
        Transaction inner(db);
        QVERIFY(!inner.begin());
        // The test expects outer's rollback to end the transaction that inner could not begin.
        outer.rollback();
        QVERIFY(!db.inTransaction());
    }

    void fileConnectionSettings()
    {
        QTemporaryDir dir;
        const std::string path = (dir.path() + "/a.db").toStdString();
        {
            auto db = Database::open(path);
            QVERIFY(db);
            auto mode = db->prepare("PRAGMA journal_mode");
            QVERIFY(mode && mode->step());
            QCOMPARE(mode->columnString(0), std::string("wal"));
            QCOMPARE(count(*db, "PRAGMA foreign_keys"), 1);
            QCOMPARE(count(*db, "PRAGMA synchronous"), 1);  // NORMAL
            QVERIFY(db->setUserVersion(65536));
            // One execute() runs several statements; the cascading delete of parent 1 takes the
            // child row with it, so c ends empty.
            QVERIFY(db->execute("CREATE TABLE p (k INTEGER PRIMARY KEY);"
                                "CREATE TABLE c (p INTEGER REFERENCES p(k) ON DELETE CASCADE);"
                                "INSERT INTO p VALUES (1); INSERT INTO c VALUES (1);"
                                "DELETE FROM p;"));
            QCOMPARE(count(*db, "SELECT count(*) FROM c"), 0);
        }
        // The first connection closed at the end of the block; the user version written through it
        // is read back here.
        auto readOnly = Database::open(path, OpenMode::ReadOnly);
        QVERIFY(readOnly);
        QVERIFY(readOnly->isReadOnly());
        QCOMPARE(*readOnly->userVersion(), 65536);
        QVERIFY(!readOnly->execute("INSERT INTO p VALUES (2)"));

        // ReadWrite does not create a missing file: the open fails.
        QVERIFY(!Database::open((dir.path() + "/missing.db").toStdString(), OpenMode::ReadWrite));
    }

    void notADatabaseFailsToOpen()
    {
        QTemporaryDir dir;
        QFile file(dir.path() + "/text.db");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' are not a SQLite file, so both modes must fail with a message.
        file.write(QByteArray(4096, 'x'));
        file.close();
        for (OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
            auto db = Database::open(file.fileName().toStdString(), mode);
            QVERIFY(!db);
            QVERIFY(!db.error().message.empty());
        }
    }
};

QTEST_GUILESS_MAIN(tst_Database)
#include "tst_database.moc"
