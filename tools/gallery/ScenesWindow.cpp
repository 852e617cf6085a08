// Scenes of the main window's frame and the settings window.

#include "Gallery.h"

#include "core/SearchFilters.h"
#include "platform/Paths.h"
#include "window/ContentView.h"

#include <QDir>
#include <QQuickWindow>

namespace tavrin::gallery {

namespace {

const Registration registration([] {
    // No arguments, prepare, drive or ready: render waits only for the start-up load and then
    // grabs.
    add({.name = "empty", .description = "the main window of a first launch: no libraries, no messages"});
    add({.name = "demo",
        .description = "the main window over the demonstration data (--demo-data)",
        .arguments = {"--demo-data"}});
    add({.name = "archive",
        .description = "the main window over two generated archives imported into the store",
        .prepare =
            [] {
                // Two archives of 90 and 60 messages in the data root's "picked" folder, imported
                // together.
                const QString folder = QDir(Paths::dataRoot()).filePath(QStringLiteral("picked"));
                QDir().mkpath(folder);
                const QString personal = folder + QStringLiteral("/Personal.mbox");
                const QString work = folder + QStringLiteral("/Work.mbox");
                writeSampleArchive(personal, 90, 1);
                writeSampleArchive(work, 60, 2);
                importIntoStore({personal, work});
            },
        .ready = [](QQuickWindow &, ContentView *view) { return view && !view->isImporting(); }});
    add({.name = "toolbar-busy",
        .description = "the toolbar during an import, with active filters and three libraries in the cloud",
        .drive = [](QQuickWindow &, ContentView *view) {
            // The importing flag is set directly, without running an import. The three found
            // libraries get the ids "0", "1" and "2".
            view->setIsImporting(true);
            std::vector<DiscoveredLibrary> found(3);
            for (size_t i = 0; i < found.size(); ++i)
                found[i].id = std::to_string(i);
            view->setDiscoveredRemoteLibraries(found);
            // A subject query is the only filter set.
            SearchFilters filters;
            filters.subjectQuery = "invoice";
            view->setAdvancedFilters(filters);
        }});
    add({.name = "settings",
        .description = "the settings window on its General tab",
        .window = Scene::Window::Settings});
    // Also in German, and in Arabic with the sheet mirrored: its Close button on the left.
    for (const char *code : {"en", "de", "ar"}) {
        const QString language = QString::fromLatin1(code);
        // English keeps the bare name "settings-sheet"; other languages get a suffix such as
        // "-de".
        const QString suffix = language == QLatin1String("en") ? QString() : QLatin1Char('-') + language;
        add({.name = QStringLiteral("settings-sheet") + suffix,
            .description
            = QStringLiteral("the settings sheet over the main window, with its Close button, in %1").arg(language),
            .drive = [](QQuickWindow &, ContentView *view) { view->sheets().showSettings(); },
            .language = language});
    }
});

} // namespace

} // namespace tavrin::gallery
