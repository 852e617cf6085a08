// The advanced-search and export sheets over the window's state: the search sheet edits a copy of
// the applied filters, the export sheet writes the filtered list through the views' save dialog.

#include "common/Python.h"
#include "core/DemoData.h"
#include "core/MBOXImporter.h"
#include "foundation/Date.h"
#include "foundation/Json.h"
#include "platform/ActivationRouter.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/UrlOpener.h"
#include "window/ContentView.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace tavrin;
using tavrin::test::runPython;
using Format = ExportUtility::ExportFormat;

namespace {

std::vector<std::string> strings(const json::Value &array)
{
    std::vector<std::string> out;
    for (const auto &v : array.asArray())
        out.push_back(v.asString());
    return out;
}

// Stands in for the window's filtering, which is not this test's business: the advanced filters
// only.
class FilteringView : public ContentView {
public:
    using ContentView::ContentView;
    void recomputeCaches() override
    {
        std::vector<std::uint32_t> shown;
        for (std::uint32_t i = 0; i < messages().size(); ++i)
            if (advancedFilters().matches(messages()[i]))
                shown.push_back(i);
        setCachedFilteredMessages(FilteredList(messagesSnapshot(), std::move(shown)));
    }
};

} // namespace

class TstSearchExportSheets : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    ActivationRouter m_router;
    FakeClock m_clock {QDateTime(QDate(2025, 3, 31), QTime(18, 30), Qt::UTC)};

    std::unique_ptr<FilteringView> window()
    {
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("settings.conf")));
        WindowEnvironment e;
        e.settings = m_settings.get();
        e.libraryFolder = m_dir.filePath(QStringLiteral("data"));
        e.arguments = {QStringLiteral("tavrin")};
        e.activations = &m_router;
        e.clock = &m_clock;
        auto view = std::make_unique<FilteringView>(e);
        view->setMessages(DemoData::messages());
        return view;
    }

private slots:
    void initTestCase() { date::setDefaultLocale("en_US"); }

    // Each opening starts from the applied filters; the window takes them only on "Aplicar".
    void advancedSearchAppliesACopy()
    {
        auto view = window();
        QTRY_COMPARE(view->filteredMessageCount(), int(DemoData::messages().size()));
        AdvancedSearchController &sheet = *view->property("advancedSearch").value<AdvancedSearchController *>();

        view->sheets().showAdvancedSearch();
        QCOMPARE(sheet.filters(), view->advancedFilters());
        sheet.setSubjectQuery(QStringLiteral("zzz-no-such-subject"));
        view->sheets().setIsShowingAdvancedSearch(false); // closed by the system: a cancel
        QVERIFY(!view->advancedFilters().isActive());

        view->sheets().showAdvancedSearch();
        QCOMPARE(sheet.subjectQuery(), QString());
        sheet.setOnlyHTML(true);
        sheet.apply();
        QVERIFY(!view->sheets().isShowingAdvancedSearch());
        QVERIFY(view->advancedFilters().onlyHTML);
        QTRY_VERIFY(view->filteredMessageCount() < int(DemoData::messages().size()));
        for (int row = 0; row < view->filteredMessageCount(); ++row)
            QVERIFY(view->filteredMessage(row).htmlBody);

        // The export sheet counts what the window now shows.
        ExportController &exporter = *view->property("exporter").value<ExportController *>();
        QCOMPARE(exporter.messageCount(), view->filteredMessageCount());
    }

    // The demonstration data in all five formats, through the export sheet and the views' save
    // dialog; the files read back.
    void exportsTheDemonstrationData()
    {
        auto view = window();
        QTRY_COMPARE(view->filteredMessageCount(), int(DemoData::messages().size()));
        auto opener = std::make_shared<FakeUrlOpener>();
        UrlOpener::setShared(opener);
        ExportController &sheet = *view->property("exporter").value<ExportController *>();
        QuickSaveDialog *dialog = sheet.quickSaveDialog();
        QVERIFY(dialog);
        QSignalSpy requested(dialog, &QuickSaveDialog::requested);
        std::vector<std::string> ids;
        for (int row = 0; row < view->filteredMessageCount(); ++row)
            ids.push_back(view->filteredMessage(row).id);

        std::map<Format::Case, QString> files;
        for (Format format : Format::allCases()) {
            view->sheets().showExport();
            QCOMPARE(sheet.selectedFormat(), int(Format::html));
            sheet.setSelectedFormat(format.value());
            sheet.startExport();
            QTRY_COMPARE(requested.count(), 1);
            const QUrl suggested = requested.takeFirst().at(1).toUrl();
            const QString name = QStringLiteral("mensajes_export.") + QString::fromUtf8(format.fileExtension().data());
            QCOMPARE(suggested.fileName(), name);
            const QString path = m_dir.filePath(name);
            dialog->accept(QUrl::fromLocalFile(path));
            QVERIFY(!view->sheets().isShowingExport());
            QCOMPARE(opener->revealed.constLast(), path);
            files[format.value()] = path;
        }

        // Closing the sheet while its dialog is up takes the dialog away; its answer is dropped.
        QSignalSpy finished(dialog, &QuickSaveDialog::finished);
        view->sheets().showExport();
        sheet.startExport();
        QTRY_COMPARE(requested.count(), 1);
        view->sheets().setIsShowingExport(false);
        QCOMPARE(finished.count(), 1);
        dialog->accept(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("late.html"))));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("late.html"))));

        // MBOX: our own reader gives the messages back (in its own order).
        const auto read = MBOXImporter::parseFiles({files[Format::mbox].toStdString()}, "L", "Library");
        std::map<std::string, std::string> subjects, readSubjects;
        for (int row = 0; row < view->filteredMessageCount(); ++row)
            subjects[view->filteredMessage(row).id] = view->filteredMessage(row).subject;
        for (const EmailMessage &m : read)
            readSubjects[m.id] = m.subject;
        QCOMPARE(read.size(), ids.size());
        QVERIFY(readSubjects == subjects);

        // JSON: Python's json module reads one object per message, in order.
        const QByteArray jsonIDs = runPython(R"(
import json, sys
with open(sys.argv[1], encoding='utf-8') as f:
    print(json.dumps([m['id'] for m in json.load(f)]))
)",
            files[Format::json]);
        QVERIFY(!jsonIDs.isEmpty());
        QCOMPARE(strings(*json::parse(jsonIDs.toStdString())), ids);

        // CSV: Python's csv module reads the header and one row per message; dates keep their year.
        const QByteArray csvRows = runPython(R"(
import csv, json, sys
with open(sys.argv[1], encoding='utf-8', newline='') as f:
    rows = list(csv.reader(f, strict=True))
assert rows[0] == ['ID', 'Asunto', 'De', 'Para', 'CC', 'Fecha', 'Etiquetas', 'Adjuntos', 'Biblioteca'], rows[0]
assert all(len(r) == 9 for r in rows)
assert all(r[5] == '' or '/20' in r[5] for r in rows[1:]), [r[5] for r in rows]
print(json.dumps([r[0] for r in rows[1:]]))
)",
            files[Format::csv]);
        QVERIFY(!csvRows.isEmpty());
        QCOMPARE(strings(*json::parse(csvRows.toStdString())), ids);

        QFile text(files[Format::txt]);
        QVERIFY(text.open(QIODevice::ReadOnly));
        QVERIFY(text.readAll().contains(QStringLiteral("Mensaje %1 de %1").arg(ids.size()).toUtf8()));
        QFile html(files[Format::html]);
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QByteArray page = html.readAll();
        QVERIFY(page.contains("Total de mensajes: " + QByteArray::number(qsizetype(ids.size())) + "</p>"));
        QVERIFY(page.contains("content=\"script-src 'none'; object-src 'none'\""));
        UrlOpener::setShared(nullptr);
    }
};

QTEST_MAIN(TstSearchExportSheets)
#include "tst_searchexportsheets.moc"
