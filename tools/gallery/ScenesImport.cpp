// Scenes of the import: the status card while parsing, after a successful and a failed import, a
// toast, the welcome screen's three variants, and a destructive confirmation card.

#include "Gallery.h"

#include "platform/Paths.h"
#include "platform/QmlViews.h"
#include "platform/Translations.h"
#include "sheets/SheetStyle.h"
#include "storage/ModelContainer.h"
#include "window/ContentView.h"
#include "window/WindowEnvironment.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <cstdio>

namespace tavrin::gallery {

namespace {

QString pickedFolder()
{
    const QString folder = QDir(Paths::dataRoot()).filePath(QStringLiteral("picked"));
    QDir().mkpath(folder);
    return folder;
}

// An empty store for the window, as on a first launch.
void openEmptyStore()
{
    auto container = ModelContainer::open(ModelContainer::defaultStorePath());
    if (!container) {
        std::fprintf(stderr, "gallery: no store: %s\n", container.error().message.c_str());
        return;
    }
    WindowEnvironment::setModelContainer(std::make_shared<ModelContainer>(std::move(*container)));
}

// Ready check for the import scenes: true only once the view exists, holds a status, that status
// reports finished, and the view has also left its importing state. The && order guards each
// dereference, so a null view or a missing status gives false instead of a crash.
bool importFinished(QQuickWindow &, ContentView *view)
{
    return view && view->sheets().importStatus() && view->sheets().importStatus()->isFinished() && !view->isImporting();
}

// A picked archive that is not there: its copy fails.
void pickMissingArchive(QQuickWindow &, ContentView *view)
{
    // No scene writes Missing.mbox into the picked folder, so the copy step fails. Both
    // import-error scenes drive this.
    view->handleImportSelection({QUrl::fromLocalFile(pickedFolder() + QStringLiteral("/Missing.mbox"))});
}

// A store holding one library, imported from a generated archive.
void storeOneLibrary()
{
    // Placed in the same picked folder as the other scenes' archives.
    const QString archive = pickedFolder() + QStringLiteral("/Takeout 2024.mbox");
    writeSampleArchive(archive, 600, 5);
    // Runs as a prepare step, so the one library is already in the store when the window opens.
    importIntoStore({archive});
}

// The store's one library being imported again at the start, as an earlier run left it
// unfinished; `rereading`: read again from its kept copy, the store having been lost.
std::function<void(QQuickWindow &, ContentView *)> resumeTheLibrary(bool rereading)
{
    // The flag is captured by value, so import-rereading and import-resuming each keep their own
    // copy.
    return [rereading](QQuickWindow &, ContentView *view) {
        // With any other library count nothing is marked, and libraryMarkedUnfinished stays false
        // for this scene.
        if (view->libraryState().libraries().size() != 1)
            return;
        const MBOXLibrary &library = view->libraryState().libraries().front();
        // This mark is what libraryMarkedUnfinished waits for. It is also what the row shows until
        // the import ends.
        view->libraryState().setUnfinishedImports({library.id});
        view->setIsImporting(true);
        // Compare import-parsing's 1, 3, 3 with its "second of three archives": read the same way,
        // 0, 1, 1 here is the first of one archive. The file name is the library's picked file
        // name.
        ImportStatus::Importing importing {ImportProgressStep::ParsingMessages,
            QString::fromStdString(LibraryStore::pickedFileName(library)), 0, 1, 1, 312};
        // The two flags are not positional fields, so they are set after construction.
        importing.resuming = true;
        importing.rereading = rereading;
        // The status is set before the sheet is asked to show, so the sheet opens on it.
        view->sheets().setImportStatus(ImportStatus {importing});
        view->sheets().setShowImportStatusSheet(true);
    };
}

// Ready check for both resume scenes: any unfinished import marks the state as reached.
bool libraryMarkedUnfinished(QQuickWindow &, ContentView *view)
{
    return !view->libraryState().unfinishedImports().empty();
}

// A view of the sheets module placed over the window's content, centred, as a card over a dimmed
// window.
void showOverWindow(QQuickWindow &window, const QString &name, const QVariantMap &properties)
{
    // The engine that created the window's QML; the overlay components must be made in it.
    QQmlEngine *engine = qmlEngine(&window);
    if (!engine) {
        std::fprintf(stderr, "gallery: no engine for the window\n");
        return;
    }
    // A quarter-opaque black rectangle filling its parent dims the window. If it fails to create,
    // the card is still shown, just undimmed.
    QQmlComponent shade(engine);
    shade.setData("import QtQuick\nRectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.25) }", QUrl());
    if (auto *item = qobject_cast<QQuickItem *>(shade.create())) {
        // setParent ties the shade's lifetime to the content item; setParentItem puts it into the
        // scene. Both calls are needed.
        item->setParent(window.contentItem());
        item->setParentItem(window.contentItem());
        // z 50 sits above the window's own content and below the card's 60.
        item->setZ(50);
    }
    // Loads the named view from the Tavrin.Sheets module.
    QQmlComponent component(engine, qmlView(QStringLiteral("Tavrin.Sheets"), name));
    // Initial properties are applied before the component completes, so the card's bindings see
    // them from the start.
    auto *card = qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
    if (!card) {
        std::fprintf(stderr, "gallery: %s: %s\n", qPrintable(name), qPrintable(component.errorString()));
        return;
    }
    // Gone with the window's content, before the window state it shows.
    card->setParent(window.contentItem());
    card->setParentItem(window.contentItem());
    card->setZ(60);
    // The card is not anchored or in a layout, so it is given its implicit size explicitly.
    card->setWidth(card->implicitWidth());
    card->setHeight(card->implicitHeight());
    // Centred by hand: a 400×200 card in an 800×600 window goes to (200, 200).
    card->setPosition(QPointF((window.width() - card->width()) / 2, (window.height() - card->height()) / 2));
}

// A namespace-scope object: constructing it runs this lambda, which adds every scene below.
const Registration registration([] {
    // No prepare or ready step: the status is set directly, so the card shows without any real
    // parsing.
    add({.name = "import-parsing",
        .description = "the import status card while the second of three archives is parsed",
        .drive = [](QQuickWindow &, ContentView *view) {
            view->setIsImporting(true);
            // Index 1 of 3, which is the second archive, as the description says.
            view->sheets().setImportStatus(ImportStatus {ImportStatus::Importing {
                ImportProgressStep::ParsingMessages, QStringLiteral("Work.mbox"), 1, 3, 3, 1204}});
            view->sheets().setShowImportStatusSheet(true);
        }});
    // Does a real import: prepare opens an empty store and writes a 120-message archive, drive
    // picks it, and importFinished gates the capture.
    add({.name = "import-success",
        .description = "the status card after a generated archive of 120 messages was imported",
        .prepare =
            [] {
                openEmptyStore();
                writeSampleArchive(pickedFolder() + QStringLiteral("/Personal.mbox"), 120, 3);
            },
        .drive =
            [](QQuickWindow &, ContentView *view) {
                view->handleImportSelection({QUrl::fromLocalFile(pickedFolder() + QStringLiteral("/Personal.mbox"))});
            },
        .ready = importFinished,
        .settleMs = 900});
    // Once the failed import finishes, the ready step dismisses the error alert and reports ready.
    // Before that it returns false.
    add({.name = "import-error",
        .description = "the status card after a picked file could not be copied, its alert confirmed",
        .prepare = openEmptyStore,
        .drive = pickMissingArchive,
        .ready =
            [](QQuickWindow &window, ContentView *view) {
                if (!importFinished(window, view))
                    return false;
                view->sheets().dismissImportError(); // the card behind the alert is the subject here
                return true;
            },
        .settleMs = 900});
    // The same setup as import-error, but the ready step leaves the alert alone. Per its
    // description, the card should then appear without one.
    add({.name = "import-error-once",
        .description = "a failed import said once: the status card alone, no alert beside it",
        .prepare = openEmptyStore,
        .drive = pickMissingArchive,
        .ready = importFinished,
        .settleMs = 900});
    add({.name = "store-lost-alert",
        .description = "the store file removed while the window runs: one alert, titled for the store",
        .drive =
            [](QQuickWindow &, ContentView *view) {
                // The message is filled with the default store path; the false is passed through
                // unchanged.
                view->sheets().sayFailure(FailureKind::Store,
                    Translations::filled(qtTrId("store_lost"), {ModelContainer::defaultStorePath()}), false);
            },
        .settleMs = 600});
    add({.name = "delete-cut-short-failed-alert",
        .description = "a delete cut short that could not be finished at the start: which library, why, and that it "
                       "is tried again, titled for the delete",
        .drive =
            [](QQuickWindow &, ContentView *view) {
                // The two fills are the library's name and the failure's reason.
                view->sheets().sayFailure(FailureKind::Delete,
                    Translations::filled(qtTrId("delete_cut_short_failed"),
                        {QStringLiteral("Work"), QStringLiteral("database or disk is full")}),
                    false);
            },
        .settleMs = 600});
    // This scene and import-resuming differ only in the flag given to resumeTheLibrary.
    add({.name = "import-rereading",
        .description = "a lost store: every library read again from its kept copy, the status card saying so",
        .prepare = storeOneLibrary,
        .drive = resumeTheLibrary(true),
        .ready = libraryMarkedUnfinished});
    add({.name = "import-resuming",
        .description = "an import that an earlier run left unfinished being finished at the start: the status card "
                       "says so and the library's row is marked until it ends",
        .prepare = storeOneLibrary,
        .drive = resumeTheLibrary(false),
        .ready = libraryMarkedUnfinished});
    add({.name = "toast",
        .description = "a success toast at the top of the window",
        .drive = [](QQuickWindow &, ContentView *view) {
            // A fixed success toast, set directly on the sheets.
            view->sheets().setCurrentToast(
                Toast {QStringLiteral("1204 messages indexed in Spotlight"), ToastType::Success, 60});
        }});
    add({.name = "welcome-cloud-off",
        .description = "the welcome screen with cloud sync off: Import only",
        .drive = [](QQuickWindow &, ContentView *view) { view->setICloudSyncEnabled(false); }});
    add({.name = "welcome-cloud-on",
        .description = "the welcome screen with cloud sync on: Import, Restore and the privacy hint",
        .drive = [](QQuickWindow &, ContentView *view) { view->setICloudSyncEnabled(true); }});
    add({.name = "welcome-discovered",
        .description = "the welcome screen with three libraries available in the cloud",
        .drive = [](QQuickWindow &, ContentView *view) {
            view->setICloudSyncEnabled(true);
            // Three default-constructed entries; only their ids are set, cloud-0 to cloud-2.
            std::vector<DiscoveredLibrary> found(3);
            for (size_t i = 0; i < found.size(); ++i)
                found[i].id = "cloud-" + std::to_string(i);
            view->setDiscoveredRemoteLibraries(found);
        }});
    add({.name = "delete-card-overlay",
        .description = "the status card in its floating form, as over the Manage Libraries list during a delete",
        .drive = [](QQuickWindow &window, ContentView *view) {
            // Sets a delete status first, so the presenter handed to the overlay already describes
            // the delete.
            view->sheets().setImportStatus(ImportStatus {
                ImportStatus::Deleting {DeleteProgressStep::DeletingMessages, QStringLiteral("Work"), 1204}});
            showOverWindow(window, QStringLiteral("ImportStatusView"),
                {{"status", QVariant::fromValue<QObject *>(view->sheets().importStatusPresenter())},
                    {"isOverlay", true}});
        }});
    add({.name = "confirmation-destructive",
        .description = "a destructive confirmation card over the window",
        .drive = [](QQuickWindow &window, ContentView *) {
            // The view is not used. All the card's texts and its destructive role arrive as
            // initial properties.
            showOverWindow(window, QStringLiteral("ConfirmationView"),
                {{"title", QStringLiteral("Delete “Work”?")},
                    {"message",
                        QStringLiteral("The library file and its 1204 imported messages will be removed from this "
                                       "device. This cannot be undone.")},
                    {"icon", QStringLiteral("trash")}, {"confirmTitle", QStringLiteral("Delete")},
                    {"confirmRole", int(SheetStyle::Destructive)}});
        }});
});

} // namespace

} // namespace tavrin::gallery
