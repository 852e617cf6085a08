// The main window, the advanced-search sheet and the General settings tab in other interface
// languages: longer texts, other scripts, and the right-to-left layout of Arabic.

#include "Gallery.h"

#include "core/DemoData.h"
#include "platform/FileDialogs.h"
#include "platform/Paths.h"
#include "sheets/AdvancedSearchController.h"
#include "sheets/ExportController.h"
#include "window/ContentView.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QQuickWindow>
#include <QTreeView>

#include <fcntl.h>
#include <sys/stat.h>

namespace tavrin::gallery {

namespace {

// A home folder of the run's own with a few archives and folders, last changed at known times, so
// that the file dialog shows the same list in every run.
void prepareHomeFolder()
{
    const QString home = QDir(Paths::dataRoot()).filePath(QStringLiteral("home"));
    const QDateTime changed(QDate(2025, 3, 14), QTime(9, 30));
    for (const char *name : {"Archive", "Mail exports"}) {
        const QString folder = QDir(home).filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        const timespec times[2] = {{0, UTIME_OMIT}, {changed.toSecsSinceEpoch(), 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0);
    }
    const struct {
        const char *name;
        qint64 size;
    } files[] = {{"Work 2024.mbox", 48'213'504}, {"Family.mbox", 1'532'000}, {"Newsletters.mbox", 734},
        {"Trip photos.html", 12'480}, {"notes.txt", 2'048}};
    for (const auto &file : files) {
        QFile out(QDir(home).filePath(QString::fromLatin1(file.name)));
        if (out.open(QIODevice::WriteOnly) && out.resize(file.size))
            out.setFileTime(changed.addDays(-file.size % 40), QFileDevice::FileModificationTime);
    }
    qputenv("HOME", QFile::encodeName(home));
}

QFileDialog *shownFileDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The dialog up, in its detailed view, wide enough for every column.
void showDetailed()
{
    if (QFileDialog *dialog = shownFileDialog()) {
        dialog->setViewMode(QFileDialog::Detail);
        dialog->resize(820, 480);
    }
}

bool folderListed(int files)
{
    QFileDialog *dialog = shownFileDialog();
    auto *list = dialog ? dialog->findChild<QTreeView *>(QStringLiteral("treeView")) : nullptr;
    return list && list->model()->rowCount(list->rootIndex()) >= files;
}

QImage grabDialog(QQuickWindow &)
{
    QFileDialog *dialog = shownFileDialog();
    return dialog ? dialog->grab().toImage() : QImage();
}

const Registration registration([] {
    // The import's file dialog (Qt's own, where the desktop offers none): Qt ships no Hindi
    // texts for it, the application does; its sizes and dates follow the chosen language.
    add({.name = "file-dialog-hi",
        .description = "the import's file dialog in Hindi: its labels, buttons and columns, sizes and dates",
        .prepare = prepareHomeFolder,
        .drive =
            [](QQuickWindow &, ContentView *view) {
                FileDialogs::setShared(std::make_shared<DesktopFileDialogs>());
                view->sheets().setIsPresentingImporter(true);
                if (QFileDialog *dialog = shownFileDialog()) {
                    dialog->setViewMode(QFileDialog::Detail);
                    dialog->resize(820, 480);
                }
            },
        .ready = [](QQuickWindow &, ContentView *) { return folderListed(5); },
        .settleMs = 900,
        .language = QStringLiteral("hi"),
        .grab = grabDialog});
    // The export's Save dialog in Hindi: the filter and the type column in the catalog's words,
    // where the MIME database has none in Hindi.
    add({.name = "save-dialog-hi",
        .description = "the export's Save dialog in Hindi, HTML chosen: its filter, types and times",
        .prepare = prepareHomeFolder,
        .drive =
            [](QQuickWindow &, ContentView *view) {
                FileDialogs::setShared(std::make_shared<DesktopFileDialogs>());
                view->setMessages(DemoData::messages());
                view->recomputeCaches();
                view->sheets().showExport();
                view->exportController()->setSelectedFormat(ExportUtility::ExportFormat::html);
                view->exportController()->startExport();
            },
        .ready = [](QQuickWindow &, ContentView *) {
            showDetailed();
            return folderListed(3);
        },
        .settleMs = 900,
        .language = QStringLiteral("hi"),
        .grab = grabDialog});
    // The import's dialog in Arabic: mirrored, its buttons' labels whole.
    add({.name = "file-dialog-ar",
        .description = "the import's file dialog in Arabic: mirrored, its Open and Cancel buttons, the folder's "
                       "path left to right",
        .prepare = prepareHomeFolder,
        .drive =
            [](QQuickWindow &, ContentView *view) {
                FileDialogs::setShared(std::make_shared<DesktopFileDialogs>());
                view->sheets().setIsPresentingImporter(true);
                showDetailed();
            },
        .ready = [](QQuickWindow &, ContentView *) { return folderListed(5); },
        .settleMs = 900,
        .language = QStringLiteral("ar"),
        .grab = grabDialog});

    // The Help menu open: its two commands in the interface language, as a stored choice gives it.
    for (const char *code : {"en", "de", "ar"}) {
        add({.name = QStringLiteral("help-menu-%1").arg(QLatin1String(code)),
            .description = QStringLiteral("the Help menu open, in %1").arg(QLatin1String(code)),
            .drive =
                [](QQuickWindow &window, ContentView *) {
                    if (QObject *menu = window.findChild<QObject *>(QStringLiteral("menu.help")))
                        QMetaObject::invokeMethod(menu, "open");
                },
            .language = QString::fromLatin1(code)});
    }

    for (const char *code : {"en", "fr", "ja", "ar"}) {
        const QString language = QString::fromLatin1(code);
        const QString prefix = QStringLiteral("language-%1-").arg(language);
        add({.name = prefix + QStringLiteral("window"),
            .description = QStringLiteral("the main window over the demonstration data, in %1").arg(language),
            .arguments = {"--demo-data"},
            .language = language});
        add({.name = prefix + QStringLiteral("advanced-search"),
            .description = QStringLiteral("the advanced-search sheet with filters set, in %1").arg(language),
            .drive =
                [](QQuickWindow &, ContentView *view) {
                    view->setMessages(DemoData::messages());
                    view->recomputeCaches();
                    view->sheets().showAdvancedSearch();
                    AdvancedSearchController &sheet = *view->advancedSearchController();
                    sheet.setSubjectQuery(QStringLiteral("roadmap"));
                    sheet.setUseDateFilter(true);
                    sheet.applyDateShortcut(AdvancedSearchController::Month, -1);
                    sheet.setAttachmentFilter(1);
                    sheet.setOnlyHTML(true);
                },
            .language = language});
        add({.name = prefix + QStringLiteral("settings"),
            .description = QStringLiteral("the settings window on its General tab, in %1").arg(language),
            .window = Scene::Window::Settings,
            .language = language});
    }
});

} // namespace

} // namespace tavrin::gallery
