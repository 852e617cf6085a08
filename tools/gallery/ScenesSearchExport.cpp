// Scenes of the advanced-search and export sheets.

#include "Gallery.h"

#include "core/DemoData.h"
#include "sheets/AdvancedSearchController.h"
#include "sheets/ExportController.h"
#include "window/ContentView.h"

#include <QObject>
#include <QQuickWindow>

namespace tavrin::gallery {

namespace {

// The demonstration messages as the window's list (filtered by nothing).
void showDemoMessages(ContentView &view)
{
    // Setting the messages alone is not enough: recomputeCaches rebuilds the derived lists the
    // sheets read.
    view.setMessages(DemoData::messages());
    view.recomputeCaches();
}

// The search sheet with text, date and attachment filters set, and its summary.
void fillAdvancedSearch(ContentView *view)
{
    // Each search scene starts from the full demonstration list, then opens the sheet and sets its
    // filters on the controller.
    showDemoMessages(*view);
    view->sheets().showAdvancedSearch();
    AdvancedSearchController &sheet = *view->advancedSearchController();
    sheet.setSubjectQuery(QStringLiteral("factura"));
    sheet.setFromQuery(QStringLiteral("Ana García"));
    sheet.setUseDateFilter(true);
    // The date filter has to be on for the month shortcut to take effect on the sheet.
    sheet.applyDateShortcut(AdvancedSearchController::Month, -3);
    sheet.setAttachmentFilter(1);
    // The attachment type is set after the attachment filter, in the same order the sheet offers
    // them.
    sheet.setAttachmentType(QStringLiteral("pdf"));
    sheet.setOnlyHTML(true);
}

const Registration registration([] {
    add({.name = "advanced-search",
        .description = "the advanced-search sheet with text, date and attachment filters and its summary",
        .drive = [](QQuickWindow &, ContentView *view) { fillAdvancedSearch(view); }});
    add({.name = "advanced-search-calendar",
        .description = "the advanced-search sheet with the calendar of its start date open",
        .drive = [](QQuickWindow &window, ContentView *view) {
            fillAdvancedSearch(view);
            // The button is looked up by object name in the QObject tree. If it is missing, the
            // scene shows the sheet without the calendar.
            QObject *button = window.findChild<QObject *>(QStringLiteral("advancedSearch.startDate.button"));
            if (button)
                QMetaObject::invokeMethod(button, "clicked");
        }});
    // The export sheet and its error alert also in French, Japanese and Arabic.
    for (const char *code : {"en", "fr", "ja", "ar"}) {
        const QString language = QString::fromLatin1(code);
        // English scenes keep the bare name, and the others get a suffix: "export-csv" and
        // "export-csv-ja", for example.
        const QString suffix = language == QLatin1String("en") ? QString() : QLatin1Char('-') + language;
        add({.name = QStringLiteral("export-csv") + suffix,
            .description
            = QStringLiteral("the export sheet over the demonstration messages with CSV chosen, in %1").arg(language),
            .drive =
                [](QQuickWindow &, ContentView *view) {
                    showDemoMessages(*view);
                    view->sheets().showExport();
                    // CSV is chosen on the controller after the sheet is shown.
                    view->exportController()->setSelectedFormat(ExportUtility::ExportFormat::csv);
                },
            .language = language});
        add({.name = QStringLiteral("export-error") + suffix,
            .description
            = QStringLiteral("the export sheet's error alert after the file could not be written, in %1").arg(language),
            .drive =
                [](QQuickWindow &, ContentView *view) {
                    showDemoMessages(*view);
                    view->sheets().showExport();
                    ExportController &sheet = *view->exportController();
                    // The connection to the save dialog has to exist before startExport, which
                    // leads to the dialog's request.
                    sheet.setSelectedFormat(ExportUtility::ExportFormat::csv);
                    // Answers the save dialog with a folder that does not exist.
                    QObject::connect(sheet.quickSaveDialog(), &QuickSaveDialog::requested, sheet.quickSaveDialog(),
                        [dialog = sheet.quickSaveDialog()] {
                            // The answer is queued rather than given inside the emission of
                            // requested, so the dialog accepts only after the code that emitted
                            // the request has returned.
                            QMetaObject::invokeMethod(
                                dialog,
                                [dialog] {
                                    // The folder does not exist, so writing the file fails and the
                                    // controller records the error that ready waits for.
                                    dialog->accept(
                                        QUrl::fromLocalFile(QStringLiteral("/no-such-folder/exported_messages.csv")));
                                },
                                Qt::QueuedConnection);
                        });
                    // Ready then polls hasError, with the null check on `view` guarding it.
                    sheet.startExport();
                },
            .ready = [](QQuickWindow &, ContentView *view) { return view && view->exportController()->hasError(); },
            .language = language});
    }
});

} // namespace

} // namespace tavrin::gallery
