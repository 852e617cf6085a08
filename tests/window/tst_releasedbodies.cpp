// The bodies and attachment bytes an import lets go of are read back from the store when they are
// used. After an import, the same archive imported again, a rename, the delete of another library
// and the adoption of a library from another device, all in one run of the window, the export
// sheet writes every body and attachment as the archives hold them, in every format. Once the
// other device has deleted that library and stored another in its place, the export names one of
// the messages the window still lists and writes nothing.
#include "common/SyncDevice.h"
#include "core/MBOXImporter.h"
#include "platform/ActivationRouter.h"
#include "platform/Clock.h"
#include "platform/FakeSearchableIndex.h"
#include "platform/Translations.h"
#include "platform/UrlOpener.h"
#include "services/SpotlightIndexService.h"
#include "sheets/ExportController.h"
#include "window/ContentView.h"
#include "window/ImportPipeline.h"
#include "window/LibraryManagement.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace tavrin;
using namespace tavrin::testsupport;
using namespace std::chrono_literals;
using Format = ExportUtility::ExportFormat;

namespace {

// Writes an archive of `count` messages with subjects "<prefix> message N": each with a plain
// body, most with an HTML body, every other one with an attachment, every seventh without a
// Message-ID (it gets a new id at each import).
void writeArchive(const QString &path, int count, const QString &prefix)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < count; ++i) {
        const QDateTime date = QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC).addDays(i).addSecs(prefix.size());
        QByteArray bytes;
        for (int b = 0; b < 300 + 37 * i; ++b)
            bytes += char((b * 31 + i) & 0xFF);
        QString text = QStringLiteral("From sender@example.com %1\n")
                           .arg(date.toString(QStringLiteral("ddd MMM dd HH:mm:ss yyyy")));
        if (i % 7 != 3)
            text += QStringLiteral("Message-ID: <%1-%2@test>\n").arg(prefix).arg(i);
        text += QStringLiteral("Date: %1\nFrom: Ana Pérez <ana@example.com>\nTo: bo@example.com\n"
                               "Subject: %2 message %3\nMIME-Version: 1.0\n"
                               "Content-Type: multipart/mixed; boundary=\"m%3\"\n\n--m%3\n"
                               "Content-Type: multipart/alternative; boundary=\"a%3\"\n\n--a%3\n"
                               "Content-Type: text/plain; charset=utf-8\n\n"
                               "Plain body of %2 %3: niño, straße, 日本語.\nSecond line %3.\n")
                    .arg(date.toString(Qt::RFC2822Date), prefix, QString::number(i));
        if (i % 3 != 1)
            text += QStringLiteral("--a%1\nContent-Type: text/html; charset=utf-8\n\n"
                                   "<p>HTML body of %2 <b>%1</b></p>\n")
                        .arg(QString::number(i), prefix);
        text += QStringLiteral("--a%1--\n").arg(i);
        if (i % 2 == 0)
            text += QStringLiteral("--m%1\nContent-Type: application/octet-stream; name=\"file%1.bin\"\n"
                                   "Content-Disposition: attachment; filename=\"file%1.bin\"\n"
                                   "Content-Transfer-Encoding: base64\n\n%2\n")
                        .arg(QString::number(i), QString::fromLatin1(bytes.toBase64()));
        text += QStringLiteral("--m%1--\n\n").arg(i);
        file.write(text.toUtf8());
    }
}

// What the reader reads of the archive, by subject (ids without a Message-ID are new at each read).
std::map<std::string, EmailMessage> readArchive(const QString &path)
{
    std::map<std::string, EmailMessage> out;
    for (EmailMessage &m : MBOXImporter::parseFiles({QFile::encodeName(path).toStdString()}, "L", "Library"))
        out.emplace(m.subject, std::move(m));
    return out;
}

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString optionalText(const std::optional<SharedString> &s)
{
    return s ? text(s->view()) : QString();
}

} // namespace

class TstReleasedBodies : public QObject {
    Q_OBJECT

    static void waitForImport(ContentView &view, const QList<QUrl> &urls)
    {
        QFuture<void> done = view.importPipeline().importFiles(urls);
        QTRY_VERIFY_WITH_TIMEOUT(done.isFinished(), 60000);
        QVERIFY(!view.sheets().importErrorMessage());
        view.sheets().dismissImportStatus();
    }
    static std::string libraryID(const ContentView &view, const std::string &name)
    {
        for (const MBOXLibrary &l : view.libraryState().libraries())
            if (l.displayName == name)
                return l.id;
        return {};
    }

private slots:
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    void everyFormatAfterTheLibrariesChanged_data()
    {
        QTest::addColumn<bool>("replacedElsewhere");
        QTest::newRow("every body and attachment as the archives hold them") << false;
        // The other device deletes the adopted library and stores another, whose records may take
        // the freed keys: the window lists the first until it starts again.
        QTest::newRow("the adopted library replaced on the other device") << true;
    }
    void everyFormatAfterTheLibrariesChanged()
    {
        QFETCH(bool, replacedElsewhere);
        QTemporaryDir dir;
        const QString personal = dir.filePath(QStringLiteral("Personal.mbox"));
        const QString work = dir.filePath(QStringLiteral("Work.mbox"));
        const QString travel = dir.filePath(QStringLiteral("Travel.mbox"));
        writeArchive(personal, 40, QStringLiteral("Personal"));
        writeArchive(work, 30, QStringLiteral("Work"));
        writeArchive(travel, 20, QStringLiteral("Travel"));

        const QString folder = dir.filePath(QStringLiteral("Sync"));
        QVERIFY(QDir().mkpath(folder));
        SyncDevice other(dir.filePath(QStringLiteral("other")), folder);
        QVERIFY(other.settle());
        SyncDevice here(dir.filePath(QStringLiteral("here")), folder);
        SettingsStore settings(dir.filePath(QStringLiteral("window.conf")));
        auto index = std::make_shared<FakeSearchableIndex>();
        SpotlightIndexService spotlight(index, settings);
        spotlight.setPauseDuration(0ms);
        FakeClock clock;
        ActivationRouter router;
        WindowEnvironment env;
        env.modelContainer = here.store;
        env.libraryFolder = dir.filePath(QStringLiteral("here/Libraries"));
        env.arguments = {QStringLiteral("tavrin")};
        env.settings = &settings;
        env.spotlight = &spotlight;
        env.clock = &clock;
        env.activations = &router;
        env.notifications = &here.hub;
        ContentView view(env);

        // Two archives together, the first again, a rename of it, the other deleted.
        waitForImport(view, {QUrl::fromLocalFile(personal), QUrl::fromLocalFile(work)});
        waitForImport(view, {QUrl::fromLocalFile(personal)});
        LibraryManagement &libraries = view.libraryManagement();
        QSignalSpy renamed(&libraries, &LibraryManagement::renameFinished);
        libraries.beginRename(QString::fromStdString(view.libraryState().libraries().front().id));
        view.libraryState().setRenameDraft(QStringLiteral("Home"));
        view.commitRename();
        QVERIFY(renamed.wait(20000));
        QSignalSpy deleted(&libraries, &LibraryManagement::deleteFinished);
        libraries.beginDelete(QString::fromStdString(libraryID(view, "Work")));
        view.confirmDeleteLibrary();
        QVERIFY(deleted.wait(20000));
        QCOMPARE(deleted.at(0).at(0).toBool(), true);

        // Another device stores a library of its own, which reaches this one through the folder
        // and is adopted.
        QVERIFY(other.messages().saveMessages(
            MBOXImporter::parseFiles({QFile::encodeName(travel).toStdString()}, "LT", "Travel")));
        QVERIFY(other.settle());
        QVERIFY(here.sync());
        view.discoverRemoteLibraries();
        QTRY_COMPARE(view.discoveredCount(), 1);
        view.adoptLibrary(view.discoveredRemoteLibraries().front());
        QTRY_VERIFY_WITH_TIMEOUT(view.adoptingLibraryIDs().isEmpty(), 20000);
        QCOMPARE(view.libraryState().libraryCount(), 3); // Home, the first import's messages without an id, Travel
        view.setSidebarSelection(SidebarSelection::allLibraries());
        // The first import's messages without a Message-ID stay (their ids were new again).
        QTRY_COMPARE(view.filteredMessageCount(), 40 + 6 + 20);

        auto opener = std::make_shared<FakeUrlOpener>();
        UrlOpener::setShared(opener);
        ExportController &sheet = *view.property("exporter").value<ExportController *>();
        QuickSaveDialog *dialog = sheet.quickSaveDialog();
        QSignalSpy requested(dialog, &QuickSaveDialog::requested);
        if (replacedElsewhere) {
            const QString cycling = dir.filePath(QStringLiteral("Cycling.mbox"));
            writeArchive(cycling, 20, QStringLiteral("Cycling"));
            QVERIFY(other.messages().deleteMessages("LT"));
            QVERIFY(other.messages().saveMessages(
                MBOXImporter::parseFiles({QFile::encodeName(cycling).toStdString()}, "LC", "Cycling")));
            QVERIFY(other.settle());
            QVERIFY(here.sync());
            // The export names one of the messages that are gone and writes nothing.
            view.sheets().showExport();
            sheet.setSelectedFormat(Format::json);
            sheet.startExport();
            QTRY_VERIFY_WITH_TIMEOUT(sheet.hasError() || requested.count() == 1, 20000);
            QVERIFY2(sheet.hasError(), "the export wrote messages that are no longer stored");
            QVERIFY2(sheet.exportErrorText().startsWith(
                         QStringLiteral(u"No se pudo leer el mensaje “\u2068Travel message ")),
                qPrintable(sheet.exportErrorText()));
            QCOMPARE(requested.count(), 0);
            UrlOpener::setShared(nullptr);
            return;
        }

        std::map<std::string, EmailMessage> expected = readArchive(personal);
        for (auto &[subject, m] : readArchive(travel))
            expected.emplace(subject, std::move(m));

        for (Format format : Format::allCases()) {
            view.sheets().showExport();
            sheet.setSelectedFormat(format.value());
            sheet.startExport();
            QTRY_VERIFY_WITH_TIMEOUT(requested.count() == 1 || sheet.hasError(), 20000);
            QVERIFY2(!sheet.hasError(), qPrintable(sheet.exportErrorText()));
            requested.clear();
            const QString path = dir.filePath(QStringLiteral("export.") + text(format.fileExtension()));
            dialog->accept(QUrl::fromLocalFile(path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray written = file.readAll();
            const QString content = QString::fromUtf8(written);

            // Each message as the archive holds it: in the plain text its plain body, in HTML its
            // HTML body (else the plain one), in JSON everything, in MBOX the plain body read back.
            std::map<std::string, int> seen;
            if (format == Format::json) {
                const QJsonArray list = QJsonDocument::fromJson(written).array();
                QCOMPARE(list.size(), 66);
                for (const QJsonValue &value : list) {
                    const QJsonObject m = value.toObject();
                    const std::string subject = m.value(QStringLiteral("subject")).toString().toStdString();
                    const auto it = expected.find(subject);
                    QVERIFY2(it != expected.end(), subject.c_str());
                    ++seen[subject];
                    QCOMPARE(m.value(QStringLiteral("plainBody")).toString(), optionalText(it->second.plainBody));
                    QCOMPARE(m.value(QStringLiteral("htmlBody")).toString(), optionalText(it->second.htmlBody));
                    const QJsonArray attachments = m.value(QStringLiteral("attachments")).toArray();
                    QCOMPARE(std::size_t(attachments.size()), it->second.attachments.size());
                    for (qsizetype a = 0; a < attachments.size(); ++a) {
                        const QByteArray bytes = QByteArray::fromBase64(
                            attachments[a].toObject().value(QStringLiteral("data")).toString().toLatin1());
                        const std::string_view original = it->second.attachments[std::size_t(a)].data.view();
                        QVERIFY2(bytes == QByteArray(original.data(), qsizetype(original.size())), subject.c_str());
                    }
                }
            } else if (format == Format::mbox) {
                const auto read = MBOXImporter::parseFiles({QFile::encodeName(path).toStdString()}, "X", "X");
                QCOMPARE(read.size(), std::size_t(66));
                for (const EmailMessage &m : read) {
                    const auto it = expected.find(m.subject);
                    QVERIFY2(it != expected.end(), m.subject.c_str());
                    ++seen[m.subject];
                    QCOMPARE(optionalText(m.plainBody).trimmed(), optionalText(it->second.plainBody).trimmed());
                }
            } else {
                for (const auto &[subject, m] : expected) {
                    const QString body = format == Format::html ? optionalText(m.htmlBody ? m.htmlBody : m.plainBody)
                        : format == Format::csv                 ? text(subject)
                                                                : optionalText(m.plainBody);
                    QVERIFY2(content.contains(body), qPrintable(QStringLiteral("%1: %2").arg(text(subject), body)));
                }
            }
            // Each message once, but those without a Message-ID: the first import's are there too.
            for (const auto &[subject, count] : seen)
                QVERIFY2(count == (subject.starts_with("Personal") && std::stoi(subject.substr(17)) % 7 == 3 ? 2 : 1),
                    subject.c_str());
            if (!seen.empty())
                QCOMPARE(seen.size(), expected.size());
        }

        UrlOpener::setShared(nullptr);
    }
};

QTEST_MAIN(TstReleasedBodies)
#include "tst_releasedbodies.moc"
