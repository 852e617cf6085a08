// The folder mirror: two data roots sharing one sync folder stand in for two devices.
#include "common/SyncDevice.h"
#include "platform/Translations.h"
#include "storage/FolderMirrorParts.h"
#include "storage/FolderMirrorState.h"
#include "storage/MirrorChangeFile.h"
#include "storage/MirrorHistory.h"
#include "storage/StoreOwner.h"
#include "storage/StoreTestSupport.h"
#include "storage/SyncTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>

#include <sys/stat.h>

using namespace tavrin;
using namespace tavrin::testsupport;
using Type = CloudMirrorEvent::Type;
using Phase = iCloudSyncMonitor::Phase;

namespace {

MirrorChangeFile sampleFile()
{
    MirrorChangeFile file;
    file.device = MirrorChangeFile::newIdentity();
    file.sequence = 3;
    file.changes.push_back(
        {MirrorChangeFile::newIdentity(), 17, PersistedEmailMessage::from(fullMessage("m1", "L", 100)), std::nullopt});
    PersistedEmailMessage sparse; // every optional field empty, zero-byte lists
    sparse.id = std::string("with\0nul", 8);
    file.changes.push_back({MirrorChangeFile::newIdentity(), 18, sparse, std::nullopt});
    file.changes.push_back({MirrorChangeFile::newIdentity(), 19, std::nullopt, std::nullopt});
    file.changes.push_back({MirrorChangeFile::newIdentity(), 20, std::nullopt, MirrorFields {"Renamed", std::nullopt}});
    return file;
}


} // namespace

class TstFolderMirror : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    void changeFileChecksItsContent_data()
    {
        QTest::addColumn<std::function<QByteArray(QByteArray)>>("damage");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("refusal");
        const auto payloadStart = [](const QByteArray &b) { return b.indexOf('\n') + 1; };
        QTest::newRow("as written") << std::function([](QByteArray b) { return b; }) << true << QString();
        QTest::newRow("cut short (half synced)")
            << std::function([](QByteArray b) { return b.left(b.size() - 10); }) << false << "incomplete or damaged";
        QTest::newRow("one byte more") << std::function([](QByteArray b) { return b + ' '; }) << false
                                       << "incomplete or damaged";
        QTest::newRow("one byte changed") << std::function([=](QByteArray b) {
            b[payloadStart(b) + 5] = 'X';
            return b;
        }) << false << "incomplete or damaged";
        QTest::newRow("empty") << std::function([](QByteArray) { return QByteArray(); }) << false
                               << "incomplete or damaged";
        QTest::newRow("later format") << std::function([](QByteArray b) {
            return b.replace("TAVRIN-CHANGES 2 ", "TAVRIN-CHANGES 3 ");
        }) << false << "made by a newer Tavrin";
        // Consistent size and digest around content that is not a change file.
        const auto rewrap = [](const QByteArray &payload, const char *format = "2") {
            return "TAVRIN-CHANGES " + QByteArray(format) + ' ' + QByteArray::number(payload.size()) + ' '
                + QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex() + '\n' + payload;
        };
        // The format earlier versions read cannot carry a partial change.
        QTest::newRow("partial change in the earlier format")
            << std::function([=](QByteArray b) { return rewrap(b.mid(payloadStart(b)), "1"); }) << false
            << "incomplete or damaged";
        QTest::newRow("partial change without its category") << std::function([=](QByteArray b) {
            QByteArray payload = b.mid(payloadStart(b));
            payload.replace("\"fields\":{\"category\":null,", "\"fields\":{");
            return rewrap(payload);
        }) << false << "incomplete or damaged";
        QTest::newRow("not JSON") << std::function([=](QByteArray) { return rewrap("{\"device\":"); }) << false
                                  << "incomplete or damaged";
        QTest::newRow("change both deleted and stored") << std::function([=](QByteArray b) {
            QByteArray payload = b.mid(payloadStart(b));
            payload.replace("\"deleted\":true", "\"deleted\":true,\"message\":{}");
            return rewrap(payload);
        }) << false << "incomplete or damaged";
        QTest::newRow("record without its attachments") << std::function([=](QByteArray b) {
            QByteArray payload = b.mid(payloadStart(b));
            payload.replace("\"attachments\":", "\"attachmentz\":");
            return rewrap(payload);
        }) << false << "incomplete or damaged";
    }
    void changeFileChecksItsContent()
    {
        QFETCH(std::function<QByteArray(QByteArray)>, damage);
        QFETCH(bool, accepted);
        QFETCH(QString, refusal);
        const MirrorChangeFile file = sampleFile();
        auto read = MirrorChangeFile::decode(damage(*file.encode()));
        QCOMPARE(read.ok(), accepted);
        if (!accepted) {
            QVERIFY2(QString::fromStdString(read.error().message).contains(refusal), read.error().message.c_str());
            return;
        }
        QCOMPARE(read->device, file.device);
        QCOMPARE(read->sequence, std::int64_t(3));
        QCOMPARE(read->changes.size(), std::size_t(4));
        for (std::size_t i = 0; i < 4; ++i) {
            QCOMPARE(read->changes[i].record, file.changes[i].record);
            QCOMPARE(read->changes[i].version, file.changes[i].version);
            QCOMPARE(read->changes[i].message.has_value(), file.changes[i].message.has_value());
            QCOMPARE(read->changes[i].fields, file.changes[i].fields);
        }
        // Every field comes back as it was, bytes and absent values included.
        auto back = MessageStore::emailMessage(*read->changes[0].message);
        QVERIFY(back);
        QCOMPARE(*back, fullMessage("m1", "L", 100));
        const PersistedEmailMessage &sparse = *read->changes[1].message;
        QCOMPARE(sparse.id, std::string("with\0nul", 8));
        QVERIFY(sparse.toData.empty() && !sparse.fromName && !sparse.date && !sparse.plainBody && !sparse.category);

        // Without a partial change the file keeps the format earlier versions read.
        MirrorChangeFile whole = file;
        whole.changes.pop_back();
        QVERIFY(whole.encode()->startsWith("TAVRIN-CHANGES 1 "));

        // Attachment bytes that cannot be read (the record is gone from the store) fail the file:
        // another device would take empty bytes for the record's.
        MirrorChangeFile unreadable = file;
        unreadable.changes[0].message->attachments.back().data = SharedString::lazy(
            3, [] { return Result<std::string>(failure("The attachment is no longer in the store.")); });
        const auto refused = unreadable.encode();
        QVERIFY(!refused);
        QCOMPARE(refused.error().message,
            std::string("The record “m1” cannot be read: The attachment is no longer in the store."));
    }

    void changeFileNames()
    {
        QCOMPARE(MirrorChangeFile::fileName(12), QStringLiteral("0000000012.change"));
        QCOMPARE(MirrorChangeFile::sequenceOf(u"0000000012.change"), std::optional<std::int64_t>(12));
        for (const char16_t *other : {u"0000000000.change", u"12.change", u"0000000012.change.tmp",
                 u".syncthing.0000000012.change.tmp", u"000000001x.change"})
            QCOMPARE(MirrorChangeFile::sequenceOf(other), std::nullopt);
    }

    void configuredFolder_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none configured") << QString() << QString() << QString();
        QTest::newRow("the setting") << QString() << "/srv/sync"
                                     << "/srv/sync";
        QTest::newRow("the variable wins") << "/home/sync"
                                           << "/srv/sync"
                                           << "/home/sync";
    }
    void configuredFolder()
    {
        QFETCH(QString, variable);
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath("s.conf"));
        if (!setting.isEmpty())
            settings.setValue(FolderMirror::folderSettingKey, setting);
        if (variable.isEmpty())
            qunsetenv(FolderMirror::folderVariable);
        else
            qputenv(FolderMirror::folderVariable, variable.toUtf8());
        QCOMPARE(FolderMirror::configuredFolder(settings), expected);
        qunsetenv(FolderMirror::folderVariable);
    }

    // What one device stores, renames, categorises and deletes reaches the other; message ids
    // that repeat across devices stay two records.
    void twoDevicesShareTheirRecords()
    {
        SyncFolder sync;
        SyncDevice a = sync.device("a");
        SyncDevice b = sync.device("b");
        QVERIFY(a.settle() && b.settle());
        QCOMPARE(a.monitor.phase().kind, Phase::Completed);

        // The same message id stored on both devices before they sync: two records everywhere.
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200)}));
        QVERIFY(b.messages().saveMessages({fullMessage("m1", "L2", 300)}));
        QVERIFY(a.settle() && b.settle());
        QCOMPARE(a.count(Type::Export, false), 1);
        // The send said that it ran, then that it ended; the looks with nothing to send (at the
        // setup, and after the other device's file came in) said nothing.
        const auto sendEvents = [&a] {
            QList<bool> ended;
            for (const CloudMirrorEvent &e : a.events) {
                if (e.type == Type::Export)
                    ended << e.endDate.has_value();
            }
            return ended;
        };
        QCOMPARE(sendEvents(), (QList<bool> {false, true}));
        QCOMPARE(changeFiles(sync.folder).size(), 2);
        QVERIFY(b.sync() && a.sync());
        QCOMPARE(sendEvents(), (QList<bool> {false, true}));
        QCOMPARE(stored(a).size(), std::size_t(3));
        QCOMPARE(stored(b), stored(a));
        QCOMPARE(b.monitor.phase().kind, Phase::Completed);
        QVERIFY(b.monitor.lastSuccessfulImport().has_value());

        // A rename and a categorisation send the changed fields alone, not the messages again; the
        // changes of one burst go out together.
        const QStringList before = changeFiles(sync.folder);
        QVERIFY(a.messages().renameLibrary("L1", "Renamed"));
        QVERIFY(a.settle() && b.sync());
        QVERIFY(b.messages().updateCategory("m2", "Travel"));
        QVERIFY(b.messages().updateCategory("m1", "Travel"));
        QVERIFY(b.settle() && a.sync());
        QStringList written = changeFiles(sync.folder);
        for (const QString &path : before)
            written.removeAll(path);
        QCOMPARE(written.size(), 2);
        for (const QString &path : written) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            QVERIFY2(content.size() < 1024 && !content.contains("plain body") && !content.contains("JVBER"),
                content.constData());
        }
        QCOMPARE(stored(a), stored(b));
        const auto onB = stored(b);
        QCOMPARE(std::count_if(onB.begin(), onB.end(), [](auto &m) { return m.sourceLibraryName == "Renamed"; }), 2);
        QCOMPARE(*b.messages().fetchMessages("L1")->front().category, std::string("Travel"));

        // A deletion travels as well, and stays deleted.
        QVERIFY(a.messages().deleteMessages("L1"));
        QVERIFY(a.settle() && b.sync());
        QCOMPARE(stored(b).size(), std::size_t(1));
        QCOMPARE(stored(b).front().sourceLibraryID, std::string("L2"));
        QVERIFY(a.sync());
        QCOMPARE(stored(a), stored(b));
        QCOMPARE(a.count(Type::Export, true) + a.count(Type::Import, true) + b.count(Type::Import, true), 0);
    }

    // Changes that keep coming a little apart (a categorisation every few moments) gather into
    // one file rather than one file each.
    void aTrickleOfChangesGoesOutTogether()
    {
        SyncFolder sync;
        SyncDevice a = sync.device("a");
        SyncDevice b = sync.device("b");
        std::vector<EmailMessage> messages;
        for (int i = 0; i < 6; ++i)
            messages.push_back(fullMessage("m" + std::to_string(i), "L1", 100 + i));
        QVERIFY(a.messages().saveMessages(messages));
        QVERIFY(a.settle());
        const QStringList before = changeFiles(sync.folder);
        a.mirror->setExportDelay(std::chrono::milliseconds(100), std::chrono::milliseconds(5000));
        for (const EmailMessage &m : messages) {
            QVERIFY(a.messages().updateCategory(m.id, "Travel"));
            QTest::qWait(300); // longer than the moment a change alone waits
        }
        QVERIFY(a.settle());
        // Within the longest gathering after the last send: one file (two on a slow machine).
        const auto added = changeFiles(sync.folder).size() - before.size();
        QVERIFY2(added >= 1 && added <= 2, qPrintable(QString::number(added)));
        QVERIFY(b.sync());
        const auto onB = stored(b);
        QCOMPARE(std::count_if(onB.begin(), onB.end(), [](auto &m) { return m.category == "Travel"; }), 6);
    }

    // Both devices change one record before either has the other's change: both end alike, with
    // the later change of the message's content and the later change of its library name and
    // category.
    void lastWriterWins_data()
    {
        using Change = std::function<bool(MessageStore)>;
        QTest::addColumn<Change>("earlier"); // on a
        QTest::addColumn<Change>("later"); // on b
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("category");
        const auto rename = [](std::string name) {
            return Change([=](MessageStore store) { return bool(store.renameLibrary("L1", name)); });
        };
        const auto categorise = [](std::string category) {
            return Change([=](MessageStore store) { return bool(store.updateCategory("m1", category)); });
        };
        const auto storeAgain = [](std::string subject) {
            return Change([=](MessageStore store) {
                EmailMessage m = fullMessage("m1", "L1", 100);
                m.subject = subject;
                return bool(store.saveMessages({m}));
            });
        };
        QTest::newRow("both rename") << rename("From A") << rename("From B") << "Subject with ñ"
                                     << "From B"
                                     << "Work";
        QTest::newRow("rename, then categorise") << rename("From A") << categorise("Travel") << "Subject with ñ"
                                                 << "Library L1"
                                                 << "Travel";
        QTest::newRow("stored again, then renamed") << storeAgain("Again") << rename("From B") << "Again"
                                                    << "From B"
                                                    << "Work";
        QTest::newRow("renamed, then stored again") << rename("From A") << storeAgain("Again") << "Again"
                                                    << "Library L1"
                                                    << "Work";
    }
    void lastWriterWins()
    {
        using Change = std::function<bool(MessageStore)>;
        QFETCH(Change, earlier);
        QFETCH(Change, later);
        QFETCH(QString, subject);
        QFETCH(QString, library);
        QFETCH(QString, category);
        SyncFolder sync;
        SyncDevice a = sync.device("a");
        SyncDevice b = sync.device("b");
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100)}));
        QVERIFY(a.settle() && b.sync());

        QVERIFY(earlier(a.messages()));
        QVERIFY(a.settle());
        QTest::qWait(5);
        QVERIFY(later(b.messages()));
        QVERIFY(b.settle() && a.sync() && b.sync());
        QCOMPARE(stored(a), stored(b));
        const EmailMessage m = stored(a).front();
        QCOMPARE(QString::fromStdString(m.subject), subject);
        QCOMPARE(QString::fromStdString(m.sourceLibraryName), library);
        QCOMPARE(QString::fromStdString(m.category.value_or("")), category);
    }

    // A change of the library name or category that comes before its record (the sync tool
    // brought the files out of order) waits for it; the later of the two decides the fields.
    void partialChangeWaitsForItsRecord_data()
    {
        QTest::addColumn<bool>("storedAgain");
        QTest::addColumn<QString>("category");
        QTest::newRow("the change is later") << false << "Later";
        QTest::newRow("the record is stored again later") << true << "Work";
    }
    void partialChangeWaitsForItsRecord()
    {
        QFETCH(bool, storedAgain);
        QFETCH(QString, category);
        SyncFolder sync;
        SyncDevice a = sync.device("a");
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100)}));
        QVERIFY(a.settle());
        const QString first = changeFiles(sync.folder).value(0);
        QVERIFY(a.messages().updateCategory("m1", "Later"));
        QVERIFY(a.settle());
        if (storedAgain) {
            EmailMessage m = fullMessage("m1", "L1", 100);
            m.subject = "Again";
            QVERIFY(a.messages().saveMessages({m}));
            QVERIFY(a.settle());
        }
        // a's own folder holds the file all along; only b's view of the shared folder lacks it. So
        // a goes first: it would otherwise see its file gone and write its record again.
        const auto onA = stored(a);
        a.close();
        QVERIFY(QFile::rename(first, first + ".syncing"));

        SyncDevice b = sync.device("b");
        QVERIFY(b.settle() && b.sync());
        QCOMPARE(stored(b).size(), std::size_t(storedAgain ? 1 : 0));
        QVERIFY(QFile::rename(first + ".syncing", first));
        QVERIFY(b.sync());
        QCOMPARE(stored(b), onA);
        QCOMPARE(QString::fromStdString(stored(b).front().category.value_or("")), category);
        QVERIFY(b.sync());
        QCOMPARE(changeFiles(QDir(sync.folder).filePath(b.mirror->deviceID())), QStringList());
    }

    // What taking one record's changes in does is decided from them and what the store holds of
    // the record alone: against a record stored here at version 5 by device "m" (or a tombstone at
    // version 5, or nothing), each row's changes ("whole N", "delete N", "partial N", from device
    // "n" unless `sameWriter`) give at most one step, and the version it takes.
    void decisionWeighsVersions_data()
    {
        using Step = FolderMirror::Step;
        QTest::addColumn<QString>("held"); // "record", "record with later fields", "tombstone", "nothing"
        QTest::addColumn<bool>("sameWriter");
        QTest::addColumn<QString>("changes");
        QTest::addColumn<int>("step");
        QTest::addColumn<qint64>("version"); // of the record or tombstone afterwards; fields: theirs
        QTest::newRow("older change") << "record" << false << "whole 4" << int(Step::None) << qint64(0);
        QTest::newRow("later change") << "record" << false << "whole 6" << int(Step::Replace) << qint64(6);
        QTest::newRow("the same change from a compacted file")
            << "record" << true << "whole 5" << int(Step::Note) << qint64(5);
        QTest::newRow("same version, other writer: the higher id")
            << "record" << false << "whole 5" << int(Step::Replace) << qint64(5);
        QTest::newRow("later partial change") << "record" << false << "partial 6" << int(Step::Fields) << qint64(6);
        QTest::newRow("older partial change") << "record" << false << "partial 4" << int(Step::None) << qint64(0);
        QTest::newRow("partial change older than the fields")
            << "record with later fields" << false << "partial 6" << int(Step::None) << qint64(0);
        QTest::newRow("later whole change keeps later fields")
            << "record with later fields" << false << "whole 6" << int(Step::Replace) << qint64(6);
        QTest::newRow("later deletion") << "record" << false << "delete 6" << int(Step::Delete) << qint64(6);
        QTest::newRow("older deletion") << "record" << false << "delete 4" << int(Step::None) << qint64(0);
        QTest::newRow("deletion, then a later partial change")
            << "record" << false << "delete 6; partial 7" << int(Step::Delete) << qint64(6);
        QTest::newRow("later of two whole changes in one file")
            << "record" << false << "whole 7; whole 6" << int(Step::Replace) << qint64(7);
        QTest::newRow("record older than its tombstone") << "tombstone" << false << "whole 4" << int(Step::None)
                                                         << qint64(0);
        QTest::newRow("record later than its tombstone") << "tombstone" << false << "whole 6" << int(Step::Insert)
                                                         << qint64(6);
        QTest::newRow("partial change of a deleted record")
            << "tombstone" << false << "partial 9" << int(Step::None) << qint64(0);
        QTest::newRow("record not known here") << "nothing" << false << "whole 1" << int(Step::Insert) << qint64(1);
        QTest::newRow("deletion not known here") << "nothing" << false << "delete 1" << int(Step::Tombstone)
                                                 << qint64(1);
        QTest::newRow("partial change before its record")
            << "nothing" << false << "partial 1" << int(Step::Wait) << qint64(1);
    }
    void decisionWeighsVersions()
    {
        using Step = FolderMirror::Step;
        QFETCH(QString, held);
        QFETCH(bool, sameWriter);
        QFETCH(QString, changes);
        QFETCH(int, step);
        QFETCH(qint64, version);
        const auto identity = *MirrorHistory::parse(MirrorChangeFile::newIdentity());
        MirrorChangeFile file;
        file.device = sameWriter ? "m" : "n";
        file.sequence = 9;
        for (const QString &each : changes.split(u';')) {
            const QStringList words = each.trimmed().split(u' ');
            MirrorChange change {MirrorHistory::text(identity), words[1].toLongLong(), std::nullopt, std::nullopt};
            if (words[0] == u"whole")
                change.message = PersistedEmailMessage::from(fullMessage("m1", "L1", 100));
            else if (words[0] == u"partial")
                change.fields = MirrorFields {"Renamed", "Travel"};
            file.changes.push_back(std::move(change));
        }
        FolderMirror::Held here;
        if (held.startsWith(u"record")) {
            here.record = MirrorHistory::Record {42, identity, {5, "m", 2}, std::nullopt, true};
            if (held.contains(u"later fields")) {
                here.record->fields = MirrorHistory::Change {8, "m", 3};
                here.storedFields = MirrorFields {"Mine", "Work"};
            }
        } else if (held == u"tombstone") {
            here.tombstone = MirrorHistory::Change {5, "m", 2};
        }
        const auto latest = mirror::latestChanges(file);
        QCOMPARE(latest.size(), std::size_t(1));
        const Step decided = mirror::decide(identity, latest.begin()->second, file.device, file.sequence, here);
        QCOMPARE(int(decided.kind), step);
        switch (decided.kind) {
        case Step::Insert:
        case Step::Replace:
        case Step::Note:
            QCOMPARE(decided.record.whole.version, version);
            QCOMPARE(decided.record.whole.sentIn, std::optional<std::int64_t>(9));
            QCOMPARE(decided.message.has_value(), decided.kind != Step::Note);
            if (held.contains(u"later fields")) {
                // The fields changed here later keep their values and their version.
                QCOMPARE(decided.message->sourceLibraryName, std::string("Mine"));
                QCOMPARE(decided.record.fields->version, std::int64_t(8));
            }
            break;
        case Step::Fields:
            QCOMPARE(decided.record.fields->version, version);
            QCOMPARE(decided.fields->category, std::optional<std::string>("Travel"));
            QCOMPARE(decided.pk, std::int64_t(42));
            break;
        case Step::Delete:
        case Step::Tombstone:
        case Step::Wait:
            QCOMPARE(decided.change.version, version);
            QCOMPARE(decided.change.writer, file.device);
            break;
        case Step::None:
            break;
        }
    }

    // A change file that arrives cut short is skipped without taking anything from it, and taken
    // in whole once it is complete.
    void halfSyncedFileIsSkippedAndRetried()
    {
        SyncFolder sync;
        SyncDevice a = sync.device("a");
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200)}));
        QVERIFY(a.settle());
        const QString path = changeFiles(sync.folder).value(0);
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        file.close();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(whole.left(whole.size() / 2));
        file.close();

        SyncDevice b = sync.device("b");
        QVERIFY(b.messages().saveMessages({fullMessage("own", "B", 50)}));
        QVERIFY(b.settle());
        QCOMPARE(stored(b).size(), std::size_t(1)); // its own record only, nothing of the half
        QCOMPARE(b.count(Type::Import, true), 0);
        // Not up to date: the status says that a file is on its way.
        QCOMPARE(b.monitor.phase().kind, Phase::Importing);
        QCOMPARE(b.monitor.phase().waitingFiles, 1);
        QVERIFY(b.sync()); // unchanged: not read again
        QCOMPARE(stored(b).size(), std::size_t(1));

        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(whole);
        file.close();
        QVERIFY(b.sync());
        QCOMPARE(stored(b).size(), std::size_t(3));
        QCOMPARE(stored(b)[0], fullMessage("m1", "L1", 100));
        QCOMPARE(b.monitor.phase().kind, Phase::Completed);
    }

    // A change file that stays unreadable past the grace period fails the import, naming the file
    // (and how many there are), instead of being passed over; the device that wrote a damaged file
    // writes it again.
    void refusedFileIsReported_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("rewritten");
        QTest::addColumn<bool>("replaced"); // every record in the first file changed later
        QTest::addColumn<int>("damaged"); // files
        QTest::newRow("damaged") << QByteArray() << "incomplete or damaged" << true << false << 1;
        QTest::newRow("damaged, nothing in it current") << QByteArray() << "incomplete or damaged" << true << true << 1;
        QTest::newRow("two damaged") << QByteArray() << "2 change files cannot be read. The first, " << true << true
                                     << 2;
        QTest::newRow("newer format") << QByteArray("TAVRIN-CHANGES 7 ") << "made by a newer version of Tavrin" << false
                                      << false << 1;
    }
    void refusedFileIsReported()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, reason);
        QFETCH(bool, rewritten);
        QFETCH(bool, replaced);
        QFETCH(int, damaged);
        SyncFolder sync;
        auto a = sync.ownDevice("a");
        QVERIFY(a->messages().saveMessages({fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200)}));
        QVERIFY(a->settle());
        if (replaced) {
            EmailMessage m1 = fullMessage("m1", "L1", 100);
            EmailMessage m2 = fullMessage("m2", "L1", 200);
            m1.subject = m2.subject = "Again";
            QVERIFY(a->messages().saveMessages({m1, m2}));
            QVERIFY(a->settle());
        }
        a.reset();
        const QString path = changeFiles(sync.folder).value(0);
        for (int i = 0; i < damaged; ++i) {
            QFile file(changeFiles(sync.folder).value(i));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray content = file.readAll();
            if (header.isEmpty())
                content.chop(40);
            else
                content.replace(0, header.size(), header);
            QVERIFY(file.resize(0) && file.seek(0) && file.write(content) == content.size() && file.flush());
            const QDateTime longAgo = QDateTime::currentDateTime().addSecs(
                -std::chrono::duration_cast<std::chrono::seconds>(FolderMirror::refusedGrace).count() - 60);
            QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }

        SyncDevice b = sync.device("b");
        QVERIFY(b.settle() && b.sync());
        QCOMPARE(b.monitor.phase().kind, Phase::Failed);
        const QString said = QString::fromStdString(Translations::english(b.monitor.phase().failure));
        QVERIFY2(said.contains(QFileInfo(path).fileName()), qPrintable(said));
        QVERIFY2(said.contains(reason), qPrintable(said));
        QCOMPARE(stored(b).size(), std::size_t(replaced && damaged == 1 ? 2 : 0));

        a = sync.ownDevice("a"); // its next start
        QVERIFY(a->settle() && b.sync());
        QCOMPARE(QFileInfo::exists(path), !rewritten);
        QCOMPARE(stored(b).size(), std::size_t(rewritten ? 2 : 0));
        QCOMPARE(b.monitor.phase().kind, rewritten ? Phase::Completed : Phase::Failed);
    }

    // Once every known device has read them, a device removes the files whose changes later ones
    // replaced, and its deletions; a device that has not read them holds that back, one unseen
    // for long does not (except for the deletions), and a device that comes later gets the live
    // records alone.
    void compactionKeepsTheFolderSmall()
    {
        SyncFolder sync;
        SyncDevice a = sync.device("a");
        SyncDevice b = sync.device("b");
        QVERIFY(a.messages().saveMessages(
            {fullMessage("gone1", "L1", 100), fullMessage("gone2", "L1", 200), fullMessage("kept", "L2", 300)}));
        QVERIFY(a.settle() && b.sync() && a.sync());
        // A device that says it has read nothing of a's holds everything back; so does b until it
        // has read the deletion.
        const QString silent = QDir(sync.folder).filePath(QString::fromStdString(MirrorChangeFile::newIdentity()));
        QVERIFY(QDir().mkpath(silent));
        const auto acknowledge = [&](double seen) {
            QFile ack(QDir(silent).filePath(FolderMirror::acknowledgementFile));
            QVERIFY(ack.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ack.write(QJsonDocument(
                QJsonObject {{"device", QFileInfo(silent).fileName()}, {"seen", seen}, {"read", QJsonObject()}})
                          .toJson());
        };
        acknowledge(QDateTime::currentMSecsSinceEpoch());
        for (const char *name : {"First", "Second", "Third"}) {
            QVERIFY(a.messages().renameLibrary("L1", name));
            QVERIFY(a.settle() && b.sync());
        }
        QVERIFY(a.messages().deleteMessages("L1"));
        QVERIFY(a.settle());
        const auto holds = [&](const QByteArray &text) {
            for (const QString &path : changeFiles(sync.folder)) {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
                    return true;
            }
            return false;
        };
        QVERIFY(a.sync());
        QVERIFY(holds("gone1"));
        QVERIFY(b.sync() && a.sync());
        QVERIFY(holds("gone1"));
        QCOMPARE(stored(b).size(), std::size_t(1));

        // Unseen for longer than the limit: it holds nothing back any more.
        acknowledge(beyondStaleLimit());
        QVERIFY(a.sync());
        QVERIFY(!holds("gone1") && !holds("gone2"));
        QVERIFY(holds("kept"));
        // The file with what is kept, and the one with the two deletions, which the silent device
        // has not read.
        QCOMPARE(changeFiles(QDir(sync.folder).filePath(a.mirror->deviceID())).size(), 2);

        // What remains is enough for a device that comes later, and nothing is sent twice.
        SyncDevice c = sync.device("c");
        QVERIFY(c.settle() && c.sync());
        QCOMPARE(stored(c), stored(a));
        QCOMPARE(stored(c).size(), std::size_t(1));
        QVERIFY(b.sync() && a.sync());
        QCOMPARE(stored(b), stored(a));
        QCOMPARE(changeFiles(QDir(sync.folder).filePath(c.mirror->deviceID())), QStringList());
    }

    // A device away for longer than the limit no longer holds compaction back; when it comes back
    // the messages deleted meanwhile are no longer in the folder, but their deletions are.
    void returningDeviceTakesTheDeletionsItMissed()
    {
        SyncFolder sync;
        SyncDevice a = sync.device("a");
        auto b = sync.ownDevice("b");
        QVERIFY(a.messages().saveMessages({fullMessage("gone1", "L1", 100), fullMessage("kept", "L2", 300)}));
        QVERIFY(a.settle() && b->sync() && a.sync());
        QCOMPARE(stored(*b).size(), std::size_t(2));
        const QString bDevice = b->mirror->deviceID();
        b.reset();

        // b's acknowledgement, aged past the limit.
        const QString ackPath = QDir(QDir(sync.folder).filePath(bDevice)).filePath(FolderMirror::acknowledgementFile);
        QFile ack(ackPath);
        QVERIFY(ack.open(QIODevice::ReadOnly));
        QJsonObject content = QJsonDocument::fromJson(ack.readAll()).object();
        ack.close();
        content["seen"] = beyondStaleLimit();
        QVERIFY(ack.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ack.write(QJsonDocument(content).toJson());
        ack.close();

        const QString first = changeFiles(QDir(sync.folder).filePath(a.mirror->deviceID())).value(0);
        // The deletion is sent before the rename: a file that holds it with no more than one current
        // record is rewritten once the tombstone goes (one with more is kept as it is).
        QVERIFY(a.messages().deleteMessages("L1"));
        QVERIFY(a.settle() && a.sync());
        QVERIFY(a.messages().renameLibrary("L2", "Renamed"));
        QVERIFY(a.settle() && a.sync());
        // The first file (both messages, one renamed since) is gone, the deletion stays.
        QVERIFY(!QFileInfo::exists(first));
        int deletions = 0;
        for (const QString &path : changeFiles(QDir(sync.folder).filePath(a.mirror->deviceID()))) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            QVERIFY(!content.contains("gone1"));
            deletions += content.count("\"deleted\":true");
        }
        QCOMPARE(deletions, 1);

        // Tombstones are old enough at once: still the deletion waits in the folder until b has read
        // it. Set before b comes back: a looks at its tombstones when b's acknowledgement changes,
        // which may be while b syncs (a watches the folder), and again only after the next change.
        a.mirror->keepTombstonesFor(std::chrono::milliseconds(0));
        b = sync.ownDevice("b");
        QVERIFY(b->settle() && b->sync());
        QCOMPARE(stored(*b), stored(a));
        QCOMPARE(stored(*b).size(), std::size_t(1));
        QCOMPARE(stored(*b).front().sourceLibraryName, std::string("Renamed"));
        QCOMPARE(changeFiles(QDir(sync.folder).filePath(bDevice)), QStringList());
        // Once every device has read the deletion, and the tombstone is old enough, it goes as well.
        const auto deletionsLeft = [&] {
            int left = 0;
            for (const QString &path : changeFiles(sync.folder)) {
                QFile file(path);
                const auto read = file.open(QIODevice::ReadOnly) ? MirrorChangeFile::decode(file.readAll())
                                                                 : Result<MirrorChangeFile>(failure("unreadable"));
                if (!read)
                    return -1;
                for (const MirrorChange &change : read->changes)
                    left += change.isDeletion() ? 1 : 0;
            }
            return left;
        };
        QVERIFY(a.sync());
        QCOMPARE(deletionsLeft(), 0);
    }

    // A folder that is missing fails setup (once, not at every check); changes made meanwhile
    // are sent once it is back. The store keeps its tables and schema version (and gains the tables
    // that record its changes); the bookkeeping lives beside it.
    void missingFolderFailsAndRecovers()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        SyncDevice a(dir.filePath("a"), folder);
        QVERIFY(a.settle());
        QCOMPARE(a.monitor.phase().kind, Phase::Failed);
        QCOMPARE(a.monitor.phase().failure, Failure::of("sync_folder_missing", {folder.toStdString()}));
        // Said in the interface's language when shown.
        const QLocale before;
        Translations::install(*QCoreApplication::instance(), {QStringLiteral("de")});
        QString german = Translations::said(a.monitor.phase().failure);
        Translations::install(*QCoreApplication::instance(), {});
        QLocale::setDefault(before);
        german.remove(QChar(0x2068)).remove(QChar(0x2069));
        QCOMPARE(german, QStringLiteral(u"Der Synchronisierungsordner „%1“ fehlt.").arg(folder));
        QVERIFY(a.sync());
        QCOMPARE(a.count(Type::Setup, true), 1);

        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100)}));
        QVERIFY(a.settle());
        QCOMPARE(a.monitor.phase().kind, Phase::Failed);
        QVERIFY(!QFileInfo::exists(folder)); // never made by the mirror

        QVERIFY(QDir().mkpath(folder));
        QVERIFY(a.sync());
        QCOMPARE(a.monitor.phase().kind, Phase::Completed);
        SyncDevice b(dir.filePath("b"), folder);
        QVERIFY(b.settle());
        QCOMPARE(stored(b), stored(a));

        QCOMPARE(scalar(*a.store, "PRAGMA user_version"), std::int64_t(ModelContainer::SchemaVersion));
        QCOMPARE(scalar(*a.store,
                     "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sync\\_%' ESCAPE '\\'"),
            std::int64_t(3));
        QVERIFY(QFileInfo::exists(dir.filePath("a/folder-mirror.db")));
    }

    // Taking change files in runs off the thread that owns the mirror (the window's): at each step
    // of an apply that thread still handles its events, and the window's connection to the store
    // is not the one written through.
    void applyLeavesTheOwnersThreadFree()
    {
        SyncFolder sync;
        SyncDevice a = sync.device("a");
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200)}));
        QVERIFY(a.settle());

        SyncDevice b = sync.device("b");
        std::atomic<int> steps = 0;
        std::atomic<int> answered = 0;
        std::atomic<bool> throughTheWindowsConnection = false;
        sql::Database &windows = b.store->database();
        b.mirror->interruptApplyForTesting([&](FolderMirror::ApplyStep) {
            ++steps;
            throughTheWindowsConnection = throughTheWindowsConnection || windows.inTransaction();
            auto answer = std::make_shared<QSemaphore>();
            QMetaObject::invokeMethod(
                &b.hub, [answer] { answer->release(); }, Qt::QueuedConnection);
            answered += answer->tryAcquire(1, 5000) ? 1 : 0;
            return false;
        });
        QVERIFY(b.settle());
        QCOMPARE(steps.load(), 2); // one file: the store written, the store committed
        QCOMPARE(answered.load(), 2);
        QVERIFY(!throughTheWindowsConnection);
        QCOMPARE(stored(b), stored(a));
    }

    // A change made in the window while another device's change of the same record is being
    // taken in (the apply holds the store's write lock) waits for it, is the later one, is kept
    // here and sent, and both devices end with it. Covers a rename and a deletion made meanwhile.
    void changeMadeDuringAnApplyWins_data()
    {
        QTest::addColumn<bool>("deleteHere");
        QTest::addRow("renamed here") << false;
        QTest::addRow("deleted here") << true;
    }
    void changeMadeDuringAnApplyWins()
    {
        QFETCH(bool, deleteHere);
        SyncFolder sync;
        SyncDevice a = sync.device("a");
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200)}));
        QVERIFY(a.settle());
        SyncDevice b = sync.device("b");
        QVERIFY(b.settle());
        QCOMPARE(stored(b), stored(a));

        std::atomic<bool> changed = false;
        std::atomic<bool> written = false;
        // Set before a's change is sent: b, watching the folder, may take it in before it is asked
        // to look.
        b.mirror->interruptApplyForTesting([&](FolderMirror::ApplyStep at) {
            if (at != FolderMirror::ApplyStep::StoreWritten || changed.exchange(true))
                return false;
            // The window's own write, on the window's thread, through the window's connection,
            // while the apply holds the store's write lock: it waits for the apply, and lands after.
            QMetaObject::invokeMethod(
                &b.hub,
                [&b, &written, deleteHere] {
                    QVERIFY(deleteHere ? b.messages().deleteMessages("L1") : b.messages().renameLibrary("L1", "Here"));
                    written = true;
                },
                Qt::QueuedConnection);
            QThread::msleep(300);
            return false;
        });
        QVERIFY(a.messages().updateCategory("m1", "Travel"));
        QVERIFY(a.settle());
        QVERIFY(b.sync());
        QVERIFY(QTest::qWaitFor([&] { return changed.load(); }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return written.load(); }, 10000));
        QVERIFY(b.settle() && a.sync());
        const auto onA = stored(a);
        QCOMPARE(stored(b), onA);
        if (deleteHere) {
            QCOMPARE(onA.size(), std::size_t(0));
        } else {
            QCOMPARE(onA.size(), std::size_t(2));
            for (const auto &message : onA)
                QCOMPARE(message.sourceLibraryName, std::string("Here"));
        }
    }

    // The bookkeeping, its log, the device folders and the change files are the owner's only,
    // a bookkeeping file an earlier version left readable included.
    void filesAreOwnerOnly()
    {
        SyncFolder sync;
        {
            SyncDevice a = sync.device("a");
            QVERIFY(a.settle());
        }
        QVERIFY(QFile::setPermissions(sync.path("a/folder-mirror.db"),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        SyncDevice a = sync.device("a");
        SyncDevice b = sync.device("b");
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100)}));
        QVERIFY(a.settle() && b.sync());
        QCOMPARE(stored(b).size(), std::size_t(1));
        QVERIFY(!changeFiles(sync.folder).isEmpty());
        QCOMPARE(sharedWithOthers(sync.path("a")), QStringList());
        QCOMPARE(sharedWithOthers(sync.path("b")), QStringList());
        QCOMPARE(sharedWithOthers(sync.folder), QStringList());
    }

    // Closing and opening again sends nothing twice; a change made while no mirror was attached
    // is found and sent at the next setup.
    void reopeningSendsOnlyWhatChanged()
    {
        SyncFolder sync;
        SyncDevice a = sync.device("a");
        SyncDevice b = sync.device("b");
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200)}));
        QVERIFY(a.settle() && b.sync());
        const int files = changeFiles(sync.folder).size();

        a.open(sync.folder);
        QVERIFY(a.settle());
        QCOMPARE(changeFiles(sync.folder).size(), files);

        a.close();
        {
            auto plain = ModelContainer::open(a.storePath());
            QVERIFY(plain);
            QVERIFY(MessageStore(*plain).renameLibrary("L1", "Offline rename"));
        }
        a.open(sync.folder);
        QVERIFY(a.settle() && b.sync());
        QCOMPARE(changeFiles(sync.folder).size(), files + 1);
        QCOMPARE(stored(b).front().sourceLibraryName, std::string("Offline rename"));
    }

    // A store that already holds more than one file's worth of records, given a sync folder, sends
    // them all (in several pieces) and the other device takes every one in.
    void storedLibraryIsSentWhole()
    {
        SyncFolder sync;
        std::vector<EmailMessage> messages;
        for (int i = 0; i < 1201; ++i)
            messages.push_back(fullMessage("m" + std::to_string(i), "L1", 100 + i));
        SyncDevice a = sync.device("a");
        a.close();
        {
            auto plain = ModelContainer::open(a.storePath());
            QVERIFY(plain);
            QVERIFY(MessageStore(*plain).saveMessages(messages));
        }
        a.open(sync.folder);
        QVERIFY(a.settle());
        QCOMPARE(a.count(Type::Export, true), 0);
        QCOMPARE(changeFiles(sync.folder).size(), 3);

        SyncDevice b = sync.device("b");
        QVERIFY(b.sync());
        QCOMPARE(stored(b).size(), messages.size());
        QCOMPARE(stored(b), stored(a));

        // Nothing is left marked to send: opening again sends nothing.
        a.open(sync.folder);
        QVERIFY(a.settle());
        QCOMPARE(changeFiles(sync.folder).size(), 3);
    }
};

QTEST_GUILESS_MAIN(TstFolderMirror)
#include "tst_foldermirror.moc"
