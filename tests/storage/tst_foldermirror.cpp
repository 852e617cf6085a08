// The folder mirror: two data roots sharing one sync folder stand in for two devices.
#include "common/SyncDevice.h"
#include "platform/Translations.h"
#include "storage/FolderMirrorParts.h"
#include "storage/FolderMirrorState.h"
#include "storage/MirrorChangeFile.h"
#include "storage/StoreTestSupport.h"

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

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

using namespace tavrin;
using namespace tavrin::testsupport;
using Type = CloudMirrorEvent::Type;
using Phase = iCloudSyncMonitor::Phase;

namespace {

// A message with every field set, lists and attachments included.
EmailMessage fullMessage(std::string id, std::string library, std::int64_t seconds)
{
    EmailMessage m = message(std::move(id), std::move(library), "Subject with ñ", at(seconds));
    m.to = {EmailAddress {std::string("Bo"), "bo@example.com"}};
    m.cc = {EmailAddress {std::nullopt, "cc@example.com"}};
    m.plainBody = SharedString(std::string("plain body"));
    m.htmlBody = SharedString(std::string("<p>html</p>"));
    m.labels = {"Inbox", "Work/Projects"};
    m.inReplyTo = "parent@example.com";
    m.references = {"root@example.com"};
    m.category = "Work";
    m.attachments = {attachment("A1", "report.pdf", std::string("%PDF\0\x01\xff", 7))};
    return m;
}

std::vector<EmailMessage> byID(std::vector<EmailMessage> list)
{
    std::sort(list.begin(), list.end(), [](const EmailMessage &a, const EmailMessage &b) {
        return std::tie(a.id, a.sourceLibraryID) < std::tie(b.id, b.sourceLibraryID);
    });
    return list;
}

std::vector<EmailMessage> stored(SyncDevice &device)
{
    auto all = device.messages().fetchAllMessages();
    if (!all)
        qFatal("fetch failed: %s", all.error().message.c_str());
    return byID(*all);
}

// Every file and folder under `root` that others than the owner may read, write or enter.
QStringList sharedWithOthers(const QString &root)
{
    constexpr auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // The test keeps a device's settings in its root (with their lock file and the copy being
        // written, beside them for a moment); Tavrin keeps them in the config folder.
        if (!it.fileName().startsWith(QLatin1String("settings.conf")) && (it.fileInfo().permissions() & others))
            out << it.filePath();
    }
    return out;
}

// A moment a day longer ago than a device may stay unseen, in milliseconds since 1970.
double beyondStaleLimit()
{
    const auto days = std::chrono::duration_cast<std::chrono::days>(FolderMirror::staleAfter).count();
    return double(QDateTime::currentDateTimeUtc().addDays(-days - 1).toMSecsSinceEpoch());
}

QStringList changeFiles(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, {QStringLiteral("*.change")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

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
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice a(dir.filePath("a"), folder);
        SyncDevice b(dir.filePath("b"), folder);
        QVERIFY(a.settle() && b.settle());
        QCOMPARE(a.monitor.phase().kind, Phase::Completed);

        // The same message id stored on both devices before they sync: two records everywhere.
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200)}));
        QVERIFY(b.messages().saveMessages({fullMessage("m1", "L2", 300)}));
        QVERIFY(a.settle() && b.settle());
        QCOMPARE(a.count(Type::Export, false), 1);
        QCOMPARE(changeFiles(folder).size(), 2);
        QVERIFY(b.sync() && a.sync());
        QCOMPARE(stored(a).size(), std::size_t(3));
        QCOMPARE(stored(b), stored(a));
        QCOMPARE(b.monitor.phase().kind, Phase::Completed);
        QVERIFY(b.monitor.lastSuccessfulImport().has_value());

        // A rename and a categorisation send the changed fields alone, not the messages again; the
        // changes of one burst go out together.
        const QStringList before = changeFiles(folder);
        QVERIFY(a.messages().renameLibrary("L1", "Renamed"));
        QVERIFY(a.settle() && b.sync());
        QVERIFY(b.messages().updateCategory("m2", "Travel"));
        QVERIFY(b.messages().updateCategory("m1", "Travel"));
        QVERIFY(b.settle() && a.sync());
        QStringList written = changeFiles(folder);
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
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice a(dir.filePath("a"), folder);
        SyncDevice b(dir.filePath("b"), folder);
        std::vector<EmailMessage> messages;
        for (int i = 0; i < 6; ++i)
            messages.push_back(fullMessage("m" + std::to_string(i), "L1", 100 + i));
        QVERIFY(a.messages().saveMessages(messages));
        QVERIFY(a.settle());
        const QStringList before = changeFiles(folder);
        a.mirror->setExportDelay(std::chrono::milliseconds(100), std::chrono::milliseconds(5000));
        for (const EmailMessage &m : messages) {
            QVERIFY(a.messages().updateCategory(m.id, "Travel"));
            QTest::qWait(300); // longer than the moment a change alone waits
        }
        QVERIFY(a.settle());
        // Within the longest gathering after the last send: one file (two on a slow machine).
        const auto added = changeFiles(folder).size() - before.size();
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
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice a(dir.filePath("a"), folder);
        SyncDevice b(dir.filePath("b"), folder);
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
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice a(dir.filePath("a"), folder);
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100)}));
        QVERIFY(a.settle());
        const QString first = changeFiles(folder).value(0);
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

        SyncDevice b(dir.filePath("b"), folder);
        QVERIFY(b.settle() && b.sync());
        QCOMPARE(stored(b).size(), std::size_t(storedAgain ? 1 : 0));
        QVERIFY(QFile::rename(first + ".syncing", first));
        QVERIFY(b.sync());
        QCOMPARE(stored(b), onA);
        QCOMPARE(QString::fromStdString(stored(b).front().category.value_or("")), category);
        QVERIFY(b.sync());
        QCOMPARE(changeFiles(QDir(folder).filePath(b.mirror->deviceID())), QStringList());
    }

    // What taking a file in does is decided from the file and the bookkeeping alone: against a
    // record stored here at version 5 by device "m" (or one not known here), each row's changes
    // ("whole N", "delete N", "partial N", from device "n" unless `sameWriter`) give at most one
    // step for the store and, without one, at most one note for the bookkeeping.
    void decisionWeighsChangesAgainstTheBookkeeping_data()
    {
        using Kind = FolderMirrorState::JournalKind;
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("pending"); // a change made here waits to be sent
        QTest::addColumn<bool>("sameWriter");
        QTest::addColumn<QString>("changes");
        QTest::addColumn<int>("step"); // the step's kind; -1: none
        QTest::addColumn<qint64>("version"); // of the whole change or deletion the step takes in
        QTest::addColumn<bool>("noted");
        QTest::newRow("older change") << true << false << false << "whole 4" << -1 << qint64(0) << false;
        QTest::newRow("later change") << true << false << false << "whole 6" << int(Kind::Whole) << qint64(6) << false;
        QTest::newRow("the same change from a compacted file")
            << true << false << true << "whole 5" << -1 << qint64(0) << true;
        QTest::newRow("later change while one made here waits")
            << true << true << false << "whole 6" << -1 << qint64(0) << true;
        QTest::newRow("later partial change while one made here waits")
            << true << true << false << "partial 6" << -1 << qint64(0) << false;
        QTest::newRow("later partial change")
            << true << false << false << "partial 6" << int(Kind::Partial) << qint64(0) << false;
        QTest::newRow("deletion, then a later partial change")
            << true << false << false << "delete 6; partial 7" << int(Kind::Deleted) << qint64(6) << false;
        QTest::newRow("later of two whole changes in one file")
            << true << false << false << "whole 7; whole 6" << int(Kind::Whole) << qint64(7) << false;
        QTest::newRow("record not known here")
            << false << false << false << "whole 1" << int(Kind::Whole) << qint64(1) << false;
        QTest::newRow("partial change before its record")
            << false << false << false << "partial 1" << -1 << qint64(0) << true;
    }
    void decisionWeighsChangesAgainstTheBookkeeping()
    {
        QFETCH(bool, known);
        QFETCH(bool, pending);
        QFETCH(bool, sameWriter);
        QFETCH(QString, changes);
        QFETCH(int, step);
        QFETCH(qint64, version);
        QFETCH(bool, noted);
        const std::string identity = MirrorChangeFile::newIdentity();
        MirrorChangeFile file;
        file.device = sameWriter ? "m" : "n";
        file.sequence = 9;
        std::int64_t highest = 0;
        for (const QString &each : changes.split(u';')) {
            const QStringList words = each.trimmed().split(u' ');
            MirrorChange change {identity, words[1].toLongLong(), std::nullopt, std::nullopt};
            if (words[0] == u"whole")
                change.message = PersistedEmailMessage::from(fullMessage("m1", "L1", 100));
            else if (words[0] == u"partial")
                change.fields = MirrorFields {"Renamed", "Travel"};
            highest = std::max(highest, change.version);
            file.changes.push_back(std::move(change));
        }
        std::map<std::string, FolderMirror::KnownRecord> bookkeeping;
        if (known) {
            FolderMirrorState::Record here;
            here.identity = identity;
            here.storeKey = 42;
            here.version = 5;
            here.writer = "m";
            here.sequence = 2;
            here.digest = "digest";
            here.restDigest = "rest";
            bookkeeping[identity] = FolderMirror::KnownRecord {here, pending};
        }

        const FolderMirror::ApplyPlan plan = mirror::decideApply(file, bookkeeping);
        QCOMPARE(plan.latest, highest);
        QCOMPARE(plan.steps.size(), std::size_t(step >= 0 ? 1 : 0));
        QCOMPARE(plan.noted.size(), std::size_t(noted ? 1 : 0));
        if (step < 0)
            return;
        const FolderMirror::ApplyPlan::Step &taken = plan.steps.front();
        QCOMPARE(int(taken.entry.kind), step);
        QCOMPARE(taken.entry.previousKey, known ? std::optional<std::int64_t>(42) : std::nullopt);
        // The stored record is overwritten only while it still has the digest noted here.
        QCOMPARE(taken.unchanged, known ? std::optional<std::string>("digest") : std::nullopt);
        QCOMPARE(taken.message.has_value(), taken.entry.kind == FolderMirrorState::JournalKind::Whole);
        if (taken.entry.kind == FolderMirrorState::JournalKind::Partial) {
            QVERIFY(taken.entry.record.fields);
            QCOMPARE(taken.entry.record.fields->writer, std::string("n"));
            QCOMPARE(taken.entry.record.fields->version, highest);
            QCOMPARE(taken.entry.record.category, std::optional<std::string>("Travel"));
        } else {
            QCOMPARE(taken.entry.record.writer, std::string("n"));
            QCOMPARE(taken.entry.record.version, version);
        }
    }

    // A change file that arrives cut short is skipped without taking anything from it, and taken
    // in whole once it is complete.
    void halfSyncedFileIsSkippedAndRetried()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice a(dir.filePath("a"), folder);
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200)}));
        QVERIFY(a.settle());
        const QString path = changeFiles(folder).value(0);
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        file.close();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(whole.left(whole.size() / 2));
        file.close();

        SyncDevice b(dir.filePath("b"), folder);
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
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        auto a = std::make_unique<SyncDevice>(dir.filePath("a"), folder);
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
        const QString path = changeFiles(folder).value(0);
        for (int i = 0; i < damaged; ++i) {
            QFile file(changeFiles(folder).value(i));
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

        SyncDevice b(dir.filePath("b"), folder);
        QVERIFY(b.settle() && b.sync());
        QCOMPARE(b.monitor.phase().kind, Phase::Failed);
        const QString said = QString::fromStdString(Translations::english(b.monitor.phase().failure));
        QVERIFY2(said.contains(QFileInfo(path).fileName()), qPrintable(said));
        QVERIFY2(said.contains(reason), qPrintable(said));
        QCOMPARE(stored(b).size(), std::size_t(replaced && damaged == 1 ? 2 : 0));

        a = std::make_unique<SyncDevice>(dir.filePath("a"), folder); // its next start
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
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice a(dir.filePath("a"), folder);
        SyncDevice b(dir.filePath("b"), folder);
        QVERIFY(a.messages().saveMessages(
            {fullMessage("gone1", "L1", 100), fullMessage("gone2", "L1", 200), fullMessage("kept", "L2", 300)}));
        QVERIFY(a.settle() && b.sync() && a.sync());
        // A device that says it has read nothing of a's holds everything back; so does b until it
        // has read the deletion.
        const QString silent = QDir(folder).filePath(QString::fromStdString(MirrorChangeFile::newIdentity()));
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
            for (const QString &path : changeFiles(folder)) {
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
        QCOMPARE(changeFiles(QDir(folder).filePath(a.mirror->deviceID())).size(), 2);

        // What remains is enough for a device that comes later, and nothing is sent twice.
        SyncDevice c(dir.filePath("c"), folder);
        QVERIFY(c.settle() && c.sync());
        QCOMPARE(stored(c), stored(a));
        QCOMPARE(stored(c).size(), std::size_t(1));
        QVERIFY(b.sync() && a.sync());
        QCOMPARE(stored(b), stored(a));
        QCOMPARE(changeFiles(QDir(folder).filePath(c.mirror->deviceID())), QStringList());
    }

    // A device away for longer than the limit no longer holds compaction back; when it comes back
    // the messages deleted meanwhile are no longer in the folder, but their deletions are.
    void returningDeviceTakesTheDeletionsItMissed()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice a(dir.filePath("a"), folder);
        auto b = std::make_unique<SyncDevice>(dir.filePath("b"), folder);
        QVERIFY(a.messages().saveMessages({fullMessage("gone1", "L1", 100), fullMessage("kept", "L2", 300)}));
        QVERIFY(a.settle() && b->sync() && a.sync());
        QCOMPARE(stored(*b).size(), std::size_t(2));
        const QString bDevice = b->mirror->deviceID();
        b.reset();

        // b's acknowledgement, aged past the limit.
        const QString ackPath = QDir(QDir(folder).filePath(bDevice)).filePath(FolderMirror::acknowledgementFile);
        QFile ack(ackPath);
        QVERIFY(ack.open(QIODevice::ReadOnly));
        QJsonObject content = QJsonDocument::fromJson(ack.readAll()).object();
        ack.close();
        content["seen"] = beyondStaleLimit();
        QVERIFY(ack.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ack.write(QJsonDocument(content).toJson());
        ack.close();

        QVERIFY(a.messages().deleteMessages("L1"));
        QVERIFY(a.messages().renameLibrary("L2", "Renamed"));
        QVERIFY(a.settle() && a.sync());
        // The first file (both messages, one renamed since) is gone, the deletion stays.
        const QStringList aFiles = changeFiles(QDir(folder).filePath(a.mirror->deviceID()));
        QCOMPARE(aFiles.size(), 2);
        for (const QString &path : aFiles) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly) && !file.readAll().contains("gone1"));
        }

        b = std::make_unique<SyncDevice>(dir.filePath("b"), folder);
        QVERIFY(b->settle() && b->sync());
        QCOMPARE(stored(*b), stored(a));
        QCOMPARE(stored(*b).size(), std::size_t(1));
        QCOMPARE(stored(*b).front().sourceLibraryName, std::string("Renamed"));
        QCOMPARE(changeFiles(QDir(folder).filePath(bDevice)), QStringList());
        // Once every device has read the deletion, it goes as well.
        QVERIFY(a.sync());
        for (const QString &path : changeFiles(folder)) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const auto read = MirrorChangeFile::decode(file.readAll());
            QVERIFY(read);
            for (const MirrorChange &change : read->changes)
                QVERIFY(!change.isDeletion());
        }
    }

    // Change files an earlier version wrote are not in the bookkeeping: they are read back at the
    // next start, then compacted like the others, or written again when damaged.
    void earlierFilesAreTakenOver_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("readable") << false;
        QTest::newRow("damaged") << true;
    }
    void earlierFilesAreTakenOver()
    {
        QFETCH(bool, damaged);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        auto a = std::make_unique<SyncDevice>(dir.filePath("a"), folder);
        SyncDevice b(dir.filePath("b"), folder);
        // The second device is known, and says it has read nothing, before the first writes. It
        // reads the first's files only once that one has gone: the first would otherwise compact
        // them as soon as it sees them read.
        QVERIFY(a->settle() && b.settle());
        b.close();
        QVERIFY(a->messages().saveMessages(
            {fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200), fullMessage("m3", "L1", 300)}));
        QVERIFY(a->settle());
        const QString first = changeFiles(folder).value(0);
        EmailMessage m1 = fullMessage("m1", "L1", 100);
        EmailMessage m2 = fullMessage("m2", "L1", 200);
        m1.subject = m2.subject = "Again";
        QVERIFY(a->messages().saveMessages({m1, m2}));
        QVERIFY(a->settle());
        a.reset();
        b.open(folder);
        QVERIFY(b.settle() && b.sync());
        {
            // What the earlier version's bookkeeping holds once opened by this one.
            auto db = sql::Database::open(QFile::encodeName(dir.filePath("a/folder-mirror.db")).toStdString());
            QVERIFY(db && db->execute("DELETE FROM ownFile; UPDATE record SET sequence = NULL"));
        }
        if (damaged) {
            QFile file(first);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(file.size() - 40));
        }

        a = std::make_unique<SyncDevice>(dir.filePath("a"), folder);
        QVERIFY(a->settle() && b.sync() && a->sync());
        QVERIFY(!QFileInfo::exists(first));
        QCOMPARE(changeFiles(QDir(folder).filePath(a->mirror->deviceID())).size(), 2);
        SyncDevice c(dir.filePath("c"), folder);
        QVERIFY(c.settle() && c.sync());
        QCOMPARE(stored(c).size(), std::size_t(3));
        QCOMPARE(stored(c), stored(*a));
        QCOMPARE(stored(b), stored(*a));
    }

    // Bookkeeping written by the earlier version opens, keeps its device id and records, and
    // takes the new columns.
    void earlierBookkeepingIsUpgraded()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("folder-mirror.db");
        const std::string device = MirrorChangeFile::newIdentity();
        {
            auto db = sql::Database::open(QFile::encodeName(path).toStdString());
            QVERIFY(db);
            QVERIFY(db->execute(R"sql(
CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE record (identity TEXT PRIMARY KEY, storeKey INTEGER, version INTEGER NOT NULL,
                     writer TEXT NOT NULL, digest TEXT NOT NULL);
CREATE UNIQUE INDEX record_storeKey ON record (storeKey) WHERE storeKey IS NOT NULL;
CREATE TABLE pending (storeKey INTEGER PRIMARY KEY, stamp INTEGER NOT NULL);
CREATE TABLE imported (device TEXT NOT NULL, sequence INTEGER NOT NULL, state INTEGER NOT NULL,
                       PRIMARY KEY (device, sequence));
INSERT INTO record VALUES ('r1', 7, 5, 'w', 'd');
PRAGMA user_version = 1;)sql"));
            QVERIFY(db->execute("INSERT INTO meta VALUES ('device', '" + device + "')"));
        }
        auto state = FolderMirrorState::open(path);
        QVERIFY2(state, state ? "" : state.error().message.c_str());
        QCOMPARE(state->device(), device);
        auto record = state->recordByKey(7);
        QVERIFY(record && *record);
        QCOMPARE((*record)->identity, std::string("r1"));
        QCOMPARE((*record)->sequence, std::nullopt);
        QVERIFY(state->noteOwnFile(3, 1));
        auto files = state->ownFiles();
        QVERIFY(files && files->size() == 1);
        auto journal = state->journal();
        QVERIFY(journal && !journal->first);
        QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    }

    // A folder that is missing fails setup (once, not at every check); changes made meanwhile
    // are sent once it is back. The store keeps its schema (and gains only the stamp that tells
    // the bookkeeping which store it is); the bookkeeping lives beside it.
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
        QCOMPARE(scalar(*a.store, "SELECT count(*) FROM sqlite_master WHERE type = 'table'"), std::int64_t(4));
        QCOMPARE(scalar(*a.store,
                     "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('message', "
                     "'attachment', 'search_token', 'mirror_stamp')"),
            std::int64_t(4));
        QCOMPARE(scalar(*a.store, "SELECT count(*) FROM mirror_stamp"), std::int64_t(1));
        QVERIFY(QFileInfo::exists(dir.filePath("a/folder-mirror.db")));
    }

    // Records stored while the bookkeeping cannot be written (a full disk; here another
    // connection holds its write lock) are sent once it can, without a restart, and the failure
    // clears.
    void unwritableBookkeepingRecovers()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice a(dir.filePath("a"), folder);
        SyncDevice b(dir.filePath("b"), folder);
        QVERIFY(a.settle() && b.settle());
        {
            auto lock = sql::Database::open(QFile::encodeName(dir.filePath("a/folder-mirror.db")).toStdString());
            QVERIFY(lock && lock->execute("BEGIN EXCLUSIVE; DELETE FROM meta WHERE key = 'none'"));
            QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200)}));
            QVERIFY(QTest::qWaitFor([&] { return a.monitor.phase().kind == Phase::Failed; }, 15000));
            QVERIFY(a.settle());
            QVERIFY(lock->execute("ROLLBACK"));
        }
        // The next check (the periodic one, here asked at once).
        QVERIFY(a.sync());
        QCOMPARE(a.monitor.phase().kind, Phase::Completed);
        QVERIFY(b.sync());
        QCOMPARE(stored(b).size(), std::size_t(2));
        QCOMPARE(stored(b), stored(a));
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
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        const QString copy = dir.filePath("Copy");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice a(dir.filePath("a"), folder);
        // A record made and deleted before b came: a's first file, compacted away, is one b never
        // saw.
        QVERIFY(a.messages().saveMessages({fullMessage("x", "L0", 50)}));
        QVERIFY(a.settle() && a.messages().deleteMessages("L0") && a.settle() && a.sync());
        SyncDevice b(dir.filePath("b"), folder);
        // Each burst goes out as a file of its own.
        QVERIFY(a.messages().saveMessages({fullMessage("a1", "L1", 100), fullMessage("a2", "L1", 200)}));
        QVERIFY(a.settle());
        QVERIFY(a.messages().saveMessages({fullMessage("a3", "L1", 300)}));
        QVERIFY(a.settle());
        QVERIFY(b.messages().saveMessages({fullMessage("b1", "L3", 400)}));
        QVERIFY(b.settle() && a.sync() && b.sync());
        QVERIFY(QProcess::execute("cp", {"-a", folder, copy}) == 0);
        QVERIFY(a.messages().saveMessages({fullMessage("a4", "L2", 500)}));
        QVERIFY(b.messages().saveMessages({fullMessage("b2", "L3", 600)}));
        QVERIFY(a.settle() && b.settle() && a.sync() && b.sync() && a.sync());
        QCOMPARE(stored(a).size(), std::size_t(6));
        QCOMPARE(stored(b), stored(a));
        // a's file with a3, between those with a1 and a2 and with a4.
        QString middle;
        for (const QString &path : changeFiles(QDir(folder).filePath(a.mirror->deviceID()))) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("\"a3\""))
                middle = path;
        }
        QVERIFY(!middle.isEmpty());

        if (loss == "emptied") {
            // Removed while both run: both say so; a change made meanwhile waits.
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(a.sync() && b.sync());
            QVERIFY(a.monitor.phase().failure.id == "sync_folder_missing");
            QVERIFY(b.monitor.phase().failure.id == "sync_folder_missing");
            QVERIFY(a.messages().renameLibrary("L1", "Renamed"));
            QVERIFY(a.settle());
            QVERIFY(QDir().mkpath(folder));
        } else if (loss == "older copy") {
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(QDir().rename(copy, folder));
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
        SyncDevice c(dir.filePath("c"), folder);
        QVERIFY(c.settle() && c.sync());
        QCOMPARE(stored(c), stored(a));
        // And nothing is written again once it is whole.
        const QStringList whole = changeFiles(folder);
        QVERIFY(a.sync() && b.sync() && c.sync());
        QCOMPARE(changeFiles(folder), whole);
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
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice q(dir.filePath("q"), folder);
        std::vector<EmailMessage> first;
        for (int i = 0; i < 6; ++i)
            first.push_back(fullMessage("q" + std::to_string(i), "LQ", 100 + i));
        QVERIFY(q.messages().saveMessages(first));
        QVERIFY(q.settle());
        auto p = std::make_unique<SyncDevice>(dir.filePath("p"), folder);
        QVERIFY(p->settle() && p->sync());
        QCOMPARE(stored(*p).size(), std::size_t(6));
        const QString copy = dir.filePath("copy");
        const QStringList storeFiles {
            QStringLiteral("default.store"), QStringLiteral("default.store-wal"), QStringLiteral("default.store-shm")};
        if (loss == "older copy") {
            // The copy is made of a store at rest; then both devices move on.
            p.reset();
            QVERIFY(QDir().mkpath(copy));
            for (const QString &name : storeFiles)
                QFile::copy(QDir(dir.filePath("p")).filePath(name), QDir(copy).filePath(name));
            p = std::make_unique<SyncDevice>(dir.filePath("p"), folder);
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
        for (const QString &name : storeFiles)
            QFile::remove(QDir(dir.filePath("p")).filePath(name));
        if (loss == "older copy") {
            for (const QString &name : storeFiles)
                QFile::copy(QDir(copy).filePath(name), QDir(dir.filePath("p")).filePath(name));
        }

        p = std::make_unique<SyncDevice>(dir.filePath("p"), folder);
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
            QTest::addRow("%safter the journal", what) << int(FolderMirror::ApplyStep::JournalWritten) << rename;
            QTest::addRow("%sstore written, not committed", what)
                << int(FolderMirror::ApplyStep::StoreWritten) << rename;
            QTest::addRow("%sstore committed, bookkeeping not", what)
                << int(FolderMirror::ApplyStep::StoreCommitted) << rename;
            QTest::addRow("%snot cut", what) << -1 << rename;
        }
    }
    void interruptedApplyNeverResurrects()
    {
        QFETCH(int, step);
        QFETCH(bool, rename);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice a(dir.filePath("a"), folder);
        QVERIFY(a.messages().saveMessages(
            {fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200), fullMessage("m3", "L1", 300)}));
        QVERIFY(a.settle());

        SyncDevice b(dir.filePath("b"), folder);
        if (rename) {
            QVERIFY(b.settle());
            QVERIFY(a.messages().renameLibrary("L1", "Renamed"));
            QVERIFY(a.settle());
        }
        bool cut = false;
        b.mirror->interruptApplyForTesting([&](FolderMirror::ApplyStep at) {
            cut = cut || int(at) == step;
            return int(at) == step;
        });
        QVERIFY(rename ? b.sync() : b.settle());
        QCOMPARE(cut, step >= 0);
        b.open(folder);
        QVERIFY(b.settle());
        QCOMPARE(stored(b), stored(a));
        QCOMPARE(stored(b).front().sourceLibraryName, std::string(rename ? "Renamed" : "Library L1"));

        QVERIFY(a.messages().deleteMessages("L1"));
        QVERIFY(a.settle() && b.sync() && b.sync());
        QCOMPARE(stored(b).size(), std::size_t(0));
        QCOMPARE(changeFiles(QDir(folder).filePath(b.mirror->deviceID())), QStringList());
        QVERIFY(a.sync());
        QCOMPARE(stored(a).size(), std::size_t(0));
    }

    // Taking change files in runs off the thread that owns the mirror (the window's): at each step
    // of an apply that thread still handles its events, and the window's connection to the store
    // is not the one written through.
    void applyLeavesTheOwnersThreadFree()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice a(dir.filePath("a"), folder);
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200)}));
        QVERIFY(a.settle());

        SyncDevice b(dir.filePath("b"), folder);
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
        QCOMPARE(steps.load(), 3); // one file: the journal, the store written, the store committed
        QCOMPARE(answered.load(), 3);
        QVERIFY(!throughTheWindowsConnection);
        QCOMPARE(stored(b), stored(a));
    }

    // A change made in the window while another device's change of the same record is being
    // taken in (after it was weighed, before the store was written) is the later one: it is kept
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
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice a(dir.filePath("a"), folder);
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200)}));
        QVERIFY(a.settle());
        SyncDevice b(dir.filePath("b"), folder);
        QVERIFY(b.settle());
        QCOMPARE(stored(b), stored(a));

        QVERIFY(a.messages().updateCategory("m1", "Travel"));
        QVERIFY(a.settle());
        std::atomic<bool> changed = false;
        b.mirror->interruptApplyForTesting([&](FolderMirror::ApplyStep at) {
            if (at != FolderMirror::ApplyStep::JournalWritten || changed.exchange(true))
                return false;
            // The window's own write, on the window's thread, through the window's connection.
            auto done = std::make_shared<QSemaphore>();
            QMetaObject::invokeMethod(
                &b.hub,
                [&b, done, deleteHere] {
                    QVERIFY(deleteHere ? b.messages().deleteMessages("L1") : b.messages().renameLibrary("L1", "Here"));
                    done->release();
                },
                Qt::QueuedConnection);
            done->acquire();
            return false;
        });
        QVERIFY(b.sync());
        QVERIFY(changed);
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
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        {
            SyncDevice a(dir.filePath("a"), folder);
            QVERIFY(a.settle());
        }
        QVERIFY(QFile::setPermissions(dir.filePath("a/folder-mirror.db"),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        SyncDevice a(dir.filePath("a"), folder);
        SyncDevice b(dir.filePath("b"), folder);
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100)}));
        QVERIFY(a.settle() && b.sync());
        QCOMPARE(stored(b).size(), std::size_t(1));
        QVERIFY(!changeFiles(folder).isEmpty());
        QCOMPARE(sharedWithOthers(dir.filePath("a")), QStringList());
        QCOMPARE(sharedWithOthers(dir.filePath("b")), QStringList());
        QCOMPARE(sharedWithOthers(folder), QStringList());
    }

    // Closing and opening again sends nothing twice; a change made while no mirror was attached
    // is found and sent at the next setup.
    void reopeningSendsOnlyWhatChanged()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        SyncDevice a(dir.filePath("a"), folder);
        SyncDevice b(dir.filePath("b"), folder);
        QVERIFY(a.messages().saveMessages({fullMessage("m1", "L1", 100), fullMessage("m2", "L1", 200)}));
        QVERIFY(a.settle() && b.sync());
        const int files = changeFiles(folder).size();

        a.open(folder);
        QVERIFY(a.settle());
        QCOMPARE(changeFiles(folder).size(), files);

        a.close();
        {
            auto plain = ModelContainer::open(a.storePath());
            QVERIFY(plain);
            QVERIFY(MessageStore(*plain).renameLibrary("L1", "Offline rename"));
        }
        a.open(folder);
        QVERIFY(a.settle() && b.sync());
        QCOMPARE(changeFiles(folder).size(), files + 1);
        QCOMPARE(stored(b).front().sourceLibraryName, std::string("Offline rename"));
    }

    // A store that already holds more than one file's worth of records, given a sync folder, sends
    // them all (in several pieces) and the other device takes every one in.
    void storedLibraryIsSentWhole()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("Sync");
        QVERIFY(QDir().mkpath(folder));
        std::vector<EmailMessage> messages;
        for (int i = 0; i < 1201; ++i)
            messages.push_back(fullMessage("m" + std::to_string(i), "L1", 100 + i));
        SyncDevice a(dir.filePath("a"), folder);
        a.close();
        {
            auto plain = ModelContainer::open(a.storePath());
            QVERIFY(plain);
            QVERIFY(MessageStore(*plain).saveMessages(messages));
        }
        a.open(folder);
        QVERIFY(a.settle());
        QCOMPARE(a.count(Type::Export, true), 0);
        QCOMPARE(changeFiles(folder).size(), 3);

        SyncDevice b(dir.filePath("b"), folder);
        QVERIFY(b.sync());
        QCOMPARE(stored(b).size(), messages.size());
        QCOMPARE(stored(b), stored(a));

        // Nothing is left marked to send: opening again sends nothing.
        a.open(folder);
        QVERIFY(a.settle());
        QCOMPARE(changeFiles(folder).size(), 3);
    }
};

QTEST_GUILESS_MAIN(TstFolderMirror)
#include "tst_foldermirror.moc"
