// Scenes of names shown among the application's own text, and of the right-to-left list and
// calendar: a library named with a right-to-left override in German (sidebar, list, delete card),
// the Arabic message list, and the Arabic date picker.

#include "Gallery.h"

#include "core/DemoData.h"
#include "platform/Paths.h"
#include "sheets/AdvancedSearchController.h"
#include "window/ContentView.h"
#include "window/LibraryManagement.h"
#include "window/SidebarModel.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>

namespace tavrin::gallery {

namespace {

// The delete a scene started has finished.
bool overrideDeleteFinished = false;

// An archive picked as "Rechnung<RLO>fdp.exe.mbox", imported: a name that, shown as it is, reads
// "Rechnungexe.pdf" and reverses what follows it.
void importOverrideNamedLibrary()
{
    // The archive is written in a "picked" folder under the run's data root, and the folder is
    // created first when it does not exist yet.
    const QString folder = QDir(Paths::dataRoot()).filePath(QStringLiteral("picked"));
    QDir().mkpath(folder);
    // The U+202E character sits between "Rechnung" and "fdp". The imported library keeps it in its
    // name, so the German sidebar, list and delete card all render the text that follows it.
    const QString archive = folder + QStringLiteral(u"/Rechnung\u202Efdp.exe.mbox");
    writeSampleArchive(archive, 18, 11);
    importIntoStore({archive});
    // Only the store's copy outlives this call, because the picked archive is removed as soon as
    // it has been imported.
    QFile::remove(archive);
}

// Archives picked under names a file may have: one of 250 characters, one of three spaces, and one
// with a line break in it, imported.
void importOddlyNamedLibraries()
{
    // This is the same per-run "picked" folder as the override scenes use. The three archives are
    // written here before a single import.
    const QString folder = QDir(Paths::dataRoot()).filePath(QStringLiteral("picked"));
    QDir().mkpath(folder);
    QStringList archives;
    // The phrase is 55 characters long, counting its trailing space, and is repeated until it is
    // long enough.
    QString longName = QStringLiteral("Korrespondenz mit der Hausverwaltung und dem Vermieter ");
    // Each pass doubles the text: 55, then 110, 220 and 440 characters. The loop stops at the
    // first length of 250 or more.
    while (longName.size() < 250)
        longName += longName;
    // 440 characters are cut back to exactly 250. With ".mbox" added, the long file name is 255
    // characters.
    longName.truncate(250);
    // Each archive gets its own third argument to writeSampleArchive: 21, 22 and 23, in the order
    // of the names below.
    unsigned seed = 21;
    // The order is the long name, then three spaces, then a name with a line break. Each gets
    // ".mbox" appended as its file name.
    for (const QString &name : {longName, QStringLiteral("   "), QStringLiteral("Zeile eins\nZeile zwei")}) {
        archives << QDir(folder).filePath(name + QStringLiteral(".mbox"));
        writeSampleArchive(archives.constLast(), 6, seed++);
    }
    // All three archives go into one import call. The picked files are removed afterwards, one by
    // one.
    importIntoStore(archives);
    for (const QString &archive : archives)
        QFile::remove(archive);
}

// The id of the library whose name is made of spaces only.
QString blankLibraryID(const ContentView &view)
{
    // This is a linear scan for the first library whose display name is exactly three spaces. It
    // gives an empty string when none matches, for example before the import has loaded.
    for (const MBOXLibrary &library : view.libraryState().libraries())
        if (library.displayName == "   ")
            return QString::fromStdString(library.id);
    return {};
}

// Gives the id of the first library in the state's order, or an empty string when the state holds
// no libraries.
QString firstLibraryID(const ContentView &view)
{
    return view.libraryState().libraries().empty() ? QString()
                                                   : QString::fromStdString(view.libraryState().libraries().front().id);
}

// Searches the visual item tree depth first, starting with `item` itself and then its childItems
// in order, and returns the first item whose objectName matches.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

bool listShown(QQuickWindow &window)
{
    // The search starts at the window's content item, so only items in the scene's visual tree are
    // found.
    QQuickItem *list = findItem(window.contentItem(), QStringLiteral("messagesListView"));
    // The list counts as shown only when it exists and isVisible() is true.
    return list && list->isVisible();
}

const Registration registration([] {
    // Only one library is imported here, so "first" is the override-named one.
    add({.name = "names-override-de",
        .description = "a library picked as Rechnung<RLO>fdp.exe.mbox, selected: its name in the sidebar and the "
                       "list, in German",
        .prepare = importOverrideNamedLibrary,
        .drive =
            [](QQuickWindow &, ContentView *view) {
                // Without libraries, no selection is made. The ready check below then keeps
                // waiting until libraries are present and the list is visible.
                if (!view->libraryState().libraries().empty())
                    view->setSidebarSelection(SidebarSelection::library(firstLibraryID(*view)));
            },
        .ready = [](QQuickWindow &window,
                     ContentView *view) { return !view->libraryState().libraries().empty() && listShown(window); },
        .language = QStringLiteral("de")});
    add({.name = "names-override-de-delete",
        .description = "the delete confirmation of the library picked as Rechnung<RLO>fdp.exe.mbox, in German",
        .prepare = importOverrideNamedLibrary,
        .drive =
            [](QQuickWindow &, ContentView *view) {
                // The sheet is opened before the delete begins, so the confirmation card appears
                // over the Manage Libraries list.
                view->sheets().showManageLibraries();
                // No confirmation follows here, so the card stays open and the library stays in
                // place for the capture.
                view->libraryManagement().beginDelete(firstLibraryID(*view));
            },
        .ready = [](QQuickWindow &, ContentView *view) { return !view->libraryState().libraries().empty(); },
        .language = QStringLiteral("de")});
    add({.name = "names-override-de-deleted",
        .description = "the success card of the delete of the library picked as Rechnung<RLO>fdp.exe.mbox, in German",
        .prepare = importOverrideNamedLibrary,
        .drive =
            [](QQuickWindow &, ContentView *view) {
                // The connection is made before the delete is confirmed, so a deleteFinished
                // emitted while confirmDeleteLibrary runs is still caught. Tying it to `view`
                // drops the connection when the view is destroyed.
                QObject::connect(&view->libraryManagement(), &LibraryManagement::deleteFinished, view,
                    [](bool) { overrideDeleteFinished = true; });
                view->sheets().showManageLibraries();
                view->libraryManagement().beginDelete(firstLibraryID(*view));
                // Confirming runs the delete. The ready check waits on the flag set by the signal
                // above, whatever its bool argument.
                view->confirmDeleteLibrary();
            },
        .ready = [](QQuickWindow &, ContentView *) { return overrideDeleteFinished; },
        .settleMs = 900,
        .language = QStringLiteral("de")});
    add({.name = "names-odd-de",
        .description = "Manage Libraries with libraries named with 250 characters, with spaces only and with a line "
                       "break, the blank one selected, in German",
        .prepare = importOddlyNamedLibraries,
        .drive =
            [](QQuickWindow &, ContentView *view) {
                // The blank-named library is selected before the sheet opens. Ready waits until
                // all three imported libraries are listed.
                view->setSidebarSelection(SidebarSelection::library(blankLibraryID(*view)));
                view->sheets().showManageLibraries();
            },
        .ready = [](QQuickWindow &,
                     ContentView *view) { return view->libraryState().libraries().size() == 3; },
        .language = QStringLiteral("de")});
    add({.name = "names-odd-de-delete",
        .description = "the delete confirmation of the library named with spaces only, in German",
        .prepare = importOddlyNamedLibraries,
        .drive =
            [](QQuickWindow &, ContentView *view) {
                // As in the override delete scene, the card is only opened and never confirmed.
                view->sheets().showManageLibraries();
                view->libraryManagement().beginDelete(blankLibraryID(*view));
            },
        .ready = [](QQuickWindow &,
                     ContentView *view) { return view->libraryState().libraries().size() == 3; },
        .language = QStringLiteral("de")});
    add({.name = "list-ar",
        .description = "the message list in Arabic, a message with attachments selected, the label tree closed",
        .arguments = {"--demo-data"},
        .drive =
            [](QQuickWindow &, ContentView *view) {
                // The first demonstration message that has attachments is selected. If none has
                // any, nothing is selected.
                for (const EmailMessage &m : DemoData::messages()) {
                    if (!m.attachments.empty()) {
                        view->setSelectedMessageID(QString::fromStdString(m.id));
                        break;
                    }
                }
            },
        .ready = [](QQuickWindow &window, ContentView *) { return listShown(window); },
        .language = QStringLiteral("ar")});
    add({.name = "advanced-search-calendar-ar",
        .description = "the advanced-search sheet with the calendar of its start date open, in Arabic",
        .drive =
            [](QQuickWindow &window, ContentView *view) {
                // The messages are set and the caches recomputed before the sheet opens, as in the
                // other scenes.
                view->setMessages(DemoData::messages());
                view->recomputeCaches();
                view->sheets().showAdvancedSearch();
                AdvancedSearchController &sheet = *view->advancedSearchController();
                // The date filter is switched on before the month shortcut is applied.
                sheet.setUseDateFilter(true);
                sheet.applyDateShortcut(AdvancedSearchController::Month, -1);
                // The calendar opens by invoking the start-date button's clicked signal, with the
                // button found by object name. If the button is absent, the sheet is shown with
                // the calendar closed.
                if (QObject *button = window.findChild<QObject *>(QStringLiteral("advancedSearch.startDate.button")))
                    QMetaObject::invokeMethod(button, "clicked");
            },
        .language = QStringLiteral("ar")});
});

} // namespace

} // namespace tavrin::gallery
