/*
 * Tests ExportController, which drives the export sheet. It counts and sizes the listed messages,
 * offers five formats in Spanish text, and runs a writer away from the calling thread. It then
 * asks a save dialog for a path, writes the bytes, dismisses the sheet and reveals the file. The
 * Opener fake stands in for the list and the dismiss callback, and FakeSaveDialog records requests
 * for the test to answer by index. gatedWriter blocks on a semaphore so a test can act while a run
 * is in flight. init rebuilds the fakes before every test, and begin must be called before the
 * controller reports figures or exports.
 */
#include "app/StaticQmlPlugins.h"
#include "common/QuickItems.h"
#include "foundation/ByteCount.h"
#include "foundation/Date.h"
#include "platform/FileDialogs.h"
#include "platform/UrlOpener.h"
#include "sheets/ExportController.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace tavrin;
using tavrin::test::findItem;
using Format = ExportUtility::ExportFormat;

Q_DECLARE_METATYPE(ExportUtility::ExportFormat::Case)
Q_DECLARE_METATYPE(tavrin::EmailMessage)

namespace {

// The sender and date are fixed, and both bodies are optional. Each attachments entry adds an
// attachment of that many 'x' bytes, so sizes can be read straight off the call.
EmailMessage message(std::string id, std::optional<std::string> plain = std::nullopt,
    std::optional<std::string> html = std::nullopt, std::vector<std::size_t> attachments = {})
{
    EmailMessage m;
    m.id = std::move(id);
    m.subject = "Subject of " + m.id;
    m.from = EmailAddress {"Ana", "ana@example.com"};
    m.date = *date::fromIso8601("2025-04-03T07:05:07Z");
    m.snippet = "snippet";
    if (plain)
        m.plainBody = SharedString(*plain);
    if (html)
        m.htmlBody = SharedString(*html);
    for (std::size_t bytes : attachments)
        m.attachments.push_back(EmailAttachment {
            "A", "a.bin", "application/octet-stream", SharedString(std::string(bytes, 'x')), std::nullopt, false});
    return m;
}

// The opener of the sheet: its list and its flag. It notes how many files had been revealed when
// it was asked to close the sheet.
struct Opener {
    std::vector<EmailMessage> messages;
    bool presented = true;
    int dismissals = 0;
    qsizetype revealedAtDismissal = -1;
    std::shared_ptr<FakeUrlOpener> urls = std::make_shared<FakeUrlOpener>();

    // The lambdas capture this. init assigns a fresh Opener into the same member, so the pointer
    // stays valid for every controller a test builds, but an Opener must not be copied and bound
    // elsewhere.
    ExportController::Binding binding()
    {
        return {
            .messageCount = [this] { return int(messages.size()); },
            .message = [this](int row) -> const EmailMessage & { return messages[std::size_t(row)]; },
            .exported = {},
            .dismiss =
                [this] {
                    presented = false;
                    ++dismissals;
                    // Recording the reveal count at dismissal lets a test prove the sheet closed
                    // before the file was revealed. A value of 0 means nothing had been revealed
                    // yet.
                    revealedAtDismissal = urls->revealed.size();
                },
        };
    }
};

QByteArray readAll(const QString &path)
{
    // A missing or unreadable file yields empty bytes, which never equal a real export, so the
    // comparison fails rather than the test crashing.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A writer that waits until the test opens its gate, then writes, or fails as if the text could
// not be encoded.
ExportController::Writer gatedWriter(std::shared_ptr<QSemaphore> gate, bool fails)
{
    // The semaphore is shared, so it outlives the test body while a run is still blocked. The test
    // releases it only after checking the in-flight state, which is possible only because the
    // writer does not run on the thread that called startExport.
    return [gate, fails](const std::vector<EmailMessage> &messages, Format format) -> ExportUtility::Output {
        gate->acquire();
        if (fails)
            return unexpected(ExportUtility::ExportError(ExportUtility::ExportError::encodingFailed));
        return ExportUtility::exportMessages(messages, format);
    };
}

// Seeds a file at a path so tests can check that an export replaces it or leaves it untouched.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TstExportSheet : public QObject {
    Q_OBJECT

    Opener m_opener;
    // Shared across test functions; init resets it, so request indices start at 0 in every test.
    FakeSaveDialog m_dialog;

    // Counts requests relative to the current total, because one test can raise several dialogs.
    // After the dialog appears the run is over, so the sheet must no longer report exporting, and
    // both buttons must be enabled again.
    void startAndWaitForDialog(ExportController &sheet)
    {
        const qsizetype before = m_dialog.requests.size();
        sheet.startExport();
        QTRY_COMPARE(m_dialog.requests.size(), before + 1);
        QVERIFY(!sheet.isExporting() && sheet.exportEnabled() && sheet.closeEnabled());
    }

private slots:
    void initTestCase()
    {
        date::setDefaultLocale("en_US");
        date::setDefaultTimeZone("UTC");
    }
    // Message a has a 4-byte plain body, an 11-byte HTML body and a 100-byte attachment. Message b
    // has "Adiós", which is 6 bytes in UTF-8. Together they make 121 bytes.
    void init()
    {
        m_opener = Opener();
        m_opener.messages = {message("a@x", "Hola", "<p>Hola</p>", {100}), message("b@x", "Adiós")};
        m_dialog = FakeSaveDialog();
        UrlOpener::setShared(m_opener.urls);
    }

    // Bytes, not characters: both bodies in UTF-8 and every attachment's data; subjects and
    // headers do not count.
    void estimatedSize_data()
    {
        QTest::addColumn<EmailMessage>("m");
        QTest::addColumn<qulonglong>("expected");
        QTest::newRow("one two-byte letter") << message("x", "é") << 2ull;
        QTest::newRow("no bodies, no attachments") << message("x") << 0ull;
        // "ab" gives 2 bytes, and "<p>ü</p>" gives 3+2+4=9 bytes, for 11 in total.
        QTest::newRow("both bodies") << message("x", "ab", "<p>ü</p>") << 11ull;
        QTest::newRow("attachments, inline or not") << message("x", std::nullopt, std::nullopt, {3, 5}) << 8ull;
    }
    void estimatedSize()
    {
        QFETCH(EmailMessage, m);
        QFETCH(qulonglong, expected);
        QCOMPARE(ExportController::estimatedSize(m), expected);
    }

    // Each opening starts with HTML, no run and no alert; the counts and the size follow the list.
    void openingAndFigures()
    {
        ExportController sheet(m_opener.binding(), &m_dialog);
        sheet.setSelectedFormat(Format::csv);
        // Closed, the sheet does not have its count and size read again at every change of the
        // list (they go over every listed message); opening it has them read afresh.
        QSignalSpy figures(&sheet, &ExportController::messagesChanged);
        // Closed, no messagesChanged is emitted. begin then emits exactly one.
        sheet.messagesUpdated();
        QCOMPARE(figures.count(), 0);
        sheet.begin();
        QCOMPARE(figures.count(), 1);
        // begin resets the format to HTML (index 1), even though CSV was chosen before opening.
        QCOMPARE(sheet.selectedFormat(), int(Format::html));
        QVERIFY(!sheet.hasError() && !sheet.isExporting() && sheet.exportEnabled());
        QCOMPARE(sheet.formatTitles(),
            QStringList({"Texto Plano (.txt)", "HTML (.html)", "JSON (.json)", "CSV (.csv)", "MBOX (.mbox)"}));
        QCOMPARE(sheet.formatExtensions(),
            QStringList({QStringLiteral(u".\u2068txt\u2069"), QStringLiteral(u".\u2068html\u2069"),
                QStringLiteral(u".\u2068json\u2069"), QStringLiteral(u".\u2068csv\u2069"),
                QStringLiteral(u".\u2068mbox\u2069")}));
        QCOMPARE(sheet.formatDescription(),
            QStringLiteral("Página web con formato visual, incluye estilos y estructura HTML"));
        sheet.setSelectedFormat(Format::csv);
        QCOMPARE(
            sheet.formatDescription(), QStringLiteral("Tabla compatible con Excel y hojas de cálculo, solo metadatos"));
        QCOMPARE(sheet.countText(), QStringLiteral(u"\u20682\u2069 mensajes seleccionados"));
        // Sizes are added per message: 4 + 11 + 100 from a, and 6 from b.
        QCOMPARE(sheet.estimatedSize(), std::uint64_t(4 + 11 + 100 + 6));
        QCOMPARE(sheet.sizeText(), QStringLiteral(u"Tamaño aproximado: \u2068121 bytes\u2069"));

        // An empty list: count 0, the formatter's text for 0 bytes, no export; closing still works.
        m_opener.messages.clear();
        sheet.messagesUpdated();
        // While the sheet is open, each messagesUpdated re-emits messagesChanged.
        QCOMPARE(figures.count(), 2);
        QCOMPARE(sheet.countText(), QStringLiteral(u"\u20680\u2069 mensajes seleccionados"));
        QCOMPARE(sheet.sizeText(),
            QStringLiteral(u"Tamaño aproximado: \u2068") + QString::fromStdString(bytecount::formatFile(0))
                + QChar(0x2069));
        QVERIFY(!sheet.exportEnabled() && sheet.closeEnabled());
        sheet.startExport();
        QVERIFY(!sheet.isExporting());
        // Gives an asynchronous dialog time to appear, so the empty check below would catch a run
        // that started anyway.
        QTest::qWait(20);
        QVERIFY(m_dialog.requests.isEmpty());
        sheet.close();
        QVERIFY(!m_opener.presented);
    }

    // The dialog suggests "mensajes_export." + the extension and offers the format's one type.
    void saveRequest_data()
    {
        QTest::addColumn<Format::Case>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("pattern");
        // Whether ".mbox" is known depends on the system's MIME database. When it is not, the
        // expected type falls back to application/octet-stream with a "*" pattern.
        const QMimeType mbox = QMimeDatabase().mimeTypeForFile(QStringLiteral("x.mbox"), QMimeDatabase::MatchExtension);
        QTest::newRow("txt") << Format::txt << "mensajes_export.txt"
                             << "text/plain"
                             << "*.txt";
        QTest::newRow("html") << Format::html << "mensajes_export.html"
                              << "text/html"
                              << "*.html";
        QTest::newRow("json") << Format::json << "mensajes_export.json"
                              << "application/json"
                              << "*.json";
        QTest::newRow("csv") << Format::csv << "mensajes_export.csv"
                             << "text/csv"
                             << "*.csv";
        QTest::newRow("mbox") << Format::mbox << "mensajes_export.mbox"
                              << (mbox.isDefault() ? QStringLiteral("application/octet-stream") : mbox.name())
                              << (mbox.isDefault() ? QStringLiteral("*") : QStringLiteral("*.mbox"));
    }
    void saveRequest()
    {
        QFETCH(Format::Case, format);
        QFETCH(QString, name);
        QFETCH(QString, mimeType);
        QFETCH(QString, pattern);
        ExportController sheet(m_opener.binding(), &m_dialog);
        sheet.begin();
        sheet.setSelectedFormat(format);
        startAndWaitForDialog(sheet);
        const SaveDialog::Request request = m_dialog.requests.constFirst();
        QCOMPARE(request.suggestedName, name);
        QCOMPARE(request.mimeType, mimeType);
        const QString filter = SaveDialog::nameFilter(request.mimeType);
        // The filter has the shape "Description (pattern)", so the pattern is looked for just
        // after "(" and the filter must end with ")".
        QVERIFY2(filter.contains(QLatin1Char('(') + pattern) && filter.endsWith(QLatin1Char(')')), qPrintable(filter));
    }

    // The file is written with the format's bytes, replacing a file that was there; the sheet
    // closes before the file is shown in the file manager. The dialog is named after the format
    // the bytes are in, even when another was picked while they were being written.
    void savesClosesThenReveals()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chosen.csv"));
        // The old file is 5000 bytes, longer than the export, so a write that did not truncate
        // would leave trailing 'o's and fail the comparison.
        writeFile(path, QByteArray(5000, 'o'));
        auto gate = std::make_shared<QSemaphore>();
        ExportController sheet(m_opener.binding(), &m_dialog, gatedWriter(gate, false));
        sheet.begin();
        sheet.setSelectedFormat(Format::csv);
        sheet.startExport();
        // Switching to JSON while the writer is blocked must not change the bytes or the name. The
        // run keeps the format it started with.
        sheet.setSelectedFormat(Format::json);
        gate->release();
        QTRY_COMPARE(m_dialog.requests.size(), 1);
        QCOMPARE(m_dialog.requests[0].suggestedName, QStringLiteral("mensajes_export.csv"));
        // answer writes, dismisses and reveals before returning, which is why the checks follow
        // with no wait.
        m_dialog.answer(0, path);
        const auto expected = ExportUtility::exportMessages(m_opener.messages, Format::csv);
        QCOMPARE(readAll(path), QByteArray::fromStdString(*expected));
        QCOMPARE(m_opener.dismissals, 1);
        // 0 reveals at dismissal: the sheet is closed first and the file is shown afterwards.
        QCOMPARE(m_opener.revealedAtDismissal, 0);
        QCOMPARE(m_opener.urls->revealed, QStringList {path});
        QVERIFY(!sheet.hasError());
        // Only the chosen file remains, so no side file from the write is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"chosen.csv"}); // nothing left aside
    }

    // The sheet's own dialog is the desktop's, starting in Documents (else at home). Whatever path
    // it hands back, in each shape a real dialog gives, is written; nothing is dropped silently.
    void desktopDialogAnswersAreWritten_data()
    {
        // answeredByTheViews routes the answer through QuickSaveDialog::accept instead of through
        // the desktop dialog fake.
        QTest::addColumn<bool>("answeredByTheViews"); // through QuickSaveDialog::accept(url)
        QTest::addColumn<QString>("answer"); // %1: the temporary home
        QTest::addColumn<QString>("written"); // relative to it
        QTest::newRow("file URL") << false << "file://%1/Documents/a.csv"
                                  << "Documents/a.csv";
        QTest::newRow("absolute path, no scheme") << false << "%1/Documents/b.csv"
                                                  << "Documents/b.csv";
        QTest::newRow("name typed in another folder") << false << "%1/other/c.csv"
                                                      << "other/c.csv";
        // A bare name is resolved against the folder the dialog started in, Documents under the
        // temporary home.
        QTest::newRow("name typed alone") << false << "d.csv"
                                          << "Documents/d.csv";
        QTest::newRow("views: absolute path, no scheme") << true << "%1/other/e.csv"
                                                         << "other/e.csv";
        QTest::newRow("views: name typed alone") << true << "f.csv"
                                                 << "Documents/f.csv";
    }
    void desktopDialogAnswersAreWritten()
    {
        QFETCH(bool, answeredByTheViews);
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QTemporaryDir home;
        QVERIFY(
            QDir(home.path()).mkpath(QStringLiteral("Documents")) && QDir(home.path()).mkpath(QStringLiteral("other")));
        const QByteArray oldHome = qgetenv("HOME");
        // HOME points at the temporary directory so the starting folder is its Documents.
        // XDG_CONFIG_HOME is moved inside it as well.
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        auto dialogs = std::make_shared<FakeFileDialogs>();
        FileDialogs::setShared(dialogs);

        // No dialog is passed, so the controller falls back to the shared FileDialogs set just
        // above.
        ExportController sheet(m_opener.binding());
        sheet.begin();
        sheet.setSelectedFormat(Format::csv);
        sheet.startExport();
        QTRY_COMPARE(dialogs->requests.size(), 1);
        const FileDialogs::Request request = dialogs->requests.constFirst();
        QCOMPARE(request.mode, FileDialogs::Mode::SaveFile);
        QCOMPARE(request.folder, home.filePath(QStringLiteral("Documents")));
        QCOMPARE(request.suggestedName, QStringLiteral("mensajes_export.csv"));
        QCOMPARE(request.defaultSuffix, QStringLiteral("csv"));
        QCOMPARE(request.nameFilters, QStringList {SaveDialog::nameFilter(QStringLiteral("text/csv"))});
        if (answeredByTheViews) {
            sheet.quickSaveDialog()->accept(QUrl(answer.replace(QStringLiteral("%1"), home.path())));
            // An answer from the views closes the desktop dialog that is still open, so two
            // answers cannot both be written.
            QVERIFY(!dialogs->isOpen(0)); // answered elsewhere, the desktop's dialog goes away
        } else {
            dialogs->answer(0, {answer.replace(QStringLiteral("%1"), home.path())});
        }
        const QString path = QDir(home.path()).filePath(written);
        QCOMPARE(
            readAll(path), QByteArray::fromStdString(*ExportUtility::exportMessages(m_opener.messages, Format::csv)));
        QVERIFY(!sheet.hasError());
        QCOMPARE(m_opener.urls->revealed, QStringList {path});

        // Puts back the global dialog service and HOME so later tests use the injected fake again.
        FileDialogs::setShared(nullptr);
        qputenv("HOME", oldHome);
    }

    // Cancelling the dialog (or choosing nothing) changes nothing: the sheet stays open, same
    // format, Export enabled, nothing written.
    void cancelledDialog()
    {
        ExportController sheet(m_opener.binding(), &m_dialog);
        sheet.begin();
        sheet.setSelectedFormat(Format::mbox);
        startAndWaitForDialog(sheet);
        // std::nullopt stands for a cancelled dialog or an empty choice.
        m_dialog.answer(0, std::nullopt);
        QVERIFY(m_opener.presented && !sheet.hasError() && sheet.exportEnabled());
        QCOMPARE(sheet.selectedFormat(), int(Format::mbox));
        QVERIFY(m_opener.urls->revealed.isEmpty());
    }

    // While the writer runs, Export and the close button are disabled. A writer that fails shows
    // its description in the alert; no dialog is put up; OK clears it.
    void writerFailure_data()
    {
        QTest::addColumn<bool>("unreadable"); // a body that cannot be read, else a text not encoded
        QTest::addColumn<QString>("alert");
        QTest::newRow("encoding") << false << QStringLiteral("Error al codificar los datos");
        QTest::newRow("unreadable body")
            << true
            << QStringLiteral(
                   u"No se pudo leer el mensaje “\u2068Subject of b@x\u2069” (\u2068b@x\u2069): \u2068The message "
                   u"is no longer in the store.\u2069");
    }
    void writerFailure()
    {
        QFETCH(bool, unreadable);
        QFETCH(QString, alert);
        // The lazy body declares 5 bytes and fails when read. In this row the writer is told not
        // to fail, so the real export reaches the body and reports the failure with the message's
        // subject and id.
        if (unreadable)
            m_opener.messages.back().plainBody = SharedString::lazy(
                5, [] { return Result<std::string>(failure("The message is no longer in the store.")); });
        auto gate = std::make_shared<QSemaphore>();
        // fails is the opposite of unreadable, so exactly one cause of failure is active in each
        // row.
        ExportController sheet(m_opener.binding(), &m_dialog, gatedWriter(gate, !unreadable));
        sheet.begin();
        sheet.startExport();
        QVERIFY(sheet.isExporting() && !sheet.exportEnabled() && !sheet.closeEnabled());
        // The gate is released only once, so a second run, had it started, would stay blocked.
        sheet.startExport(); // disabled: no second run
        gate->release();
        QTRY_VERIFY(sheet.hasError());
        QCOMPARE(sheet.exportErrorText(), alert);
        QVERIFY(!sheet.isExporting() && m_opener.presented);
        QVERIFY(m_dialog.requests.isEmpty());
        // dismissError clears the alert and enables Export again without closing the sheet.
        sheet.dismissError();
        QVERIFY(!sheet.hasError() && sheet.exportEnabled());
    }

    // A write that fails shows "Error al guardar: " and the reason; the sheet stays open and a
    // file that was there stays as it was (not cut short, not replaced).
    void writeFailure_data()
    {
        QTest::addColumn<bool>("fileTooLarge");
        QTest::newRow("no such folder") << false;
        QTest::newRow("the disk refuses the bytes halfway") << true;
    }
    void writeFailure()
    {
        QFETCH(bool, fileTooLarge);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("existing.html"));
        const QByteArray before("the export of last week");
        writeFile(path, before);
        // A path under a regular file cannot be created, because existing.html is not a folder.
        if (!fileTooLarge)
            path = dir.filePath(QStringLiteral("existing.html/inside.html"));
        // A 20000-byte body makes the export larger than the 4 KB limit set below.
        m_opener.messages.push_back(message("big@x", std::string(20000, 'z')));

        ExportController sheet(m_opener.binding(), &m_dialog);
        sheet.begin();
        startAndWaitForDialog(sheet);
        rlimit previous {};
        if (fileTooLarge) {
            // Writes beyond 4 KB fail (as on a full disk), even for root.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &previous);
            rlimit small = previous;
            small.rlim_cur = 4096;
            // The limit is lowered only after the dialog is up, so the test's own files and the
            // writer's run are not affected, and it is restored right after the answer.
            setrlimit(RLIMIT_FSIZE, &small);
        }
        m_dialog.answer(0, path);
        if (fileTooLarge)
            setrlimit(RLIMIT_FSIZE, &previous);
        QVERIFY(sheet.hasError());
        // "Error al guardar: " is 18 characters, so a longer text shows that a reason follows the
        // prefix.
        QVERIFY2(sheet.exportErrorText().startsWith(QStringLiteral("Error al guardar: "))
                && sheet.exportErrorText().size() > 18,
            qPrintable(sheet.exportErrorText()));
        QVERIFY(m_opener.presented && m_opener.urls->revealed.isEmpty());
        // The old file keeps its exact bytes in both rows, so a failed write neither cuts it short
        // nor replaces it.
        QCOMPARE(readAll(dir.filePath(QStringLiteral("existing.html"))), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"existing.html"});
        sheet.dismissError();
        QVERIFY(!sheet.hasError() && m_opener.presented);
    }

    // What an earlier run delivers after its sheet closed touches nothing: neither the writer's
    // result (no dialog) nor the dialog's answer (no file, no alert, no closing, no reveal), even
    // when the sheet was opened again meanwhile.
    void closedSheetIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("late.html"));
        auto gate = std::make_shared<QSemaphore>();
        ExportController sheet(m_opener.binding(), &m_dialog, gatedWriter(gate, false));
        sheet.begin();
        sheet.startExport();
        // end while the writer is blocked stops the sheet reporting a run, and the late result is
        // then ignored.
        sheet.end();
        QVERIFY(!sheet.isExporting());
        gate->release();
        // Leaves time for the late result to arrive. No dialog may be requested from it.
        QTest::qWait(100);
        QVERIFY(m_dialog.requests.isEmpty());
        // Extra permits let the later run in this test write without waiting on the gate.
        gate->release(100);

        sheet.begin();
        startAndWaitForDialog(sheet);
        sheet.end();
        sheet.begin();
        // The answer belongs to the run of the earlier opening, so the reopened sheet ignores it:
        // no file, no alert, no dismissal.
        m_dialog.answer(0, path);
        QVERIFY(!QFile::exists(path));
        QVERIFY(!sheet.hasError() && m_opener.dismissals == 0 && m_opener.urls->revealed.isEmpty());

        // A controller gone before the answer: nothing either.
        {
            ExportController gone(m_opener.binding(), &m_dialog);
            gone.begin();
            startAndWaitForDialog(gone);
        }
        // Answers the last request, which came from the destroyed controller. Nothing may be
        // written.
        m_dialog.answer(m_dialog.requests.size() - 1, path);
        QVERIFY(!QFile::exists(path));
    }

    // The view: figures, the format rows, Export and its spinner, the alert.
    void view()
    {
        // Any QML warning fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qml|QML")));
        auto gate = std::make_shared<QSemaphore>();
        ExportController sheet(m_opener.binding(), &m_dialog, gatedWriter(gate, true));
        sheet.begin();
        QQmlApplicationEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import QtQuick.Controls
import Tavrin.Sheets
ApplicationWindow {
    id: window
    required property ExportController controller
    width: 480
    height: 640
    visible: true
    ExportView { anchors.fill: parent; controller: window.controller }
})",
            QUrl(QStringLiteral("qrc:/test/ExportWindow.qml")));
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{"controller", QVariant::fromValue(&sheet)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Looks first among visual items, then among plain QObject children for objects outside
        // the item tree. qFatal aborts the whole run when a name is missing, because nothing that
        // follows could work.
        auto find = [&](const QString &name) {
            QObject *o = findItem(window->contentItem(), name);
            if (!o)
                o = window->findChild<QObject *>(name);
            if (!o)
                qFatal("no %s", qPrintable(name));
            return o;
        };
        QCOMPARE(
            find("export.count")->property("text").toString(), QStringLiteral(u"\u20682\u2069 mensajes seleccionados"));
        QCOMPARE(find("export.size")->property("text").toString(),
            QStringLiteral(u"Tamaño aproximado: \u2068121 bytes\u2069"));
        // Row 1 is HTML, the format begin selects.
        QVERIFY(find("export.format.1")->property("checked").toBool());
        // Toggling row 3 selects CSV through the view's handler.
        QMetaObject::invokeMethod(find("export.format.3"), "toggled");
        QCOMPARE(sheet.selectedFormat(), int(Format::csv));
        QObject *exportButton = find("export.export");
        QCOMPARE(exportButton->property("text").toString(), QStringLiteral("Exportar"));
        QVERIFY(exportButton->property("enabled").toBool());

        QMetaObject::invokeMethod(exportButton, "clicked");
        // During the run, Export is disabled and its spinner shows. The close button is disabled
        // too, while Cancel stays enabled.
        QVERIFY(!exportButton->property("enabled").toBool() && find("export.progress")->property("visible").toBool());
        QVERIFY(
            !find("export.close")->property("enabled").toBool() && find("export.cancel")->property("enabled").toBool());
        gate->release();
        QTRY_VERIFY(find("export.errorAlert")->property("opened").toBool());
        QCOMPARE(find("export.errorText")->property("text").toString(), QStringLiteral("Error al codificar los datos"));
        // Rejecting the alert clears the controller's error, after which Export is enabled again.
        QMetaObject::invokeMethod(find("export.errorAlert"), "reject");
        QTRY_VERIFY(!sheet.hasError());
        QVERIFY(exportButton->property("enabled").toBool());

        m_opener.messages.clear();
        sheet.messagesUpdated();
        QVERIFY(!exportButton->property("enabled").toBool());
        // With an empty list Export is disabled, but Cancel still dismisses the sheet.
        QMetaObject::invokeMethod(find("export.cancel"), "clicked");
        QVERIFY(!m_opener.presented);
    }
};

// The moc include is required because the Q_OBJECT test class is defined in this .cpp.
QTEST_MAIN(TstExportSheet)
#include "tst_exportsheet.moc"
