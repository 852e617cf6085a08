/*
 * Imports archive files into the data root the way the application does, then hands the resulting
 * store to the window. Each imported library is parsed from its own file. All the messages are
 * saved together and indexed for search, the imports are marked as ended, and only then is the
 * container given to WindowEnvironment.
 */
#include "Gallery.h"

#include "core/MBOXImporter.h"
#include "storage/LibraryStore.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "window/WindowEnvironment.h"

#include <QUrl>

#include <cstdio>

namespace tavrin::gallery {

void importIntoStore(const QStringList &archivePaths)
{
    LibraryStore libraries;
    QList<QUrl> urls;
    for (const QString &path : archivePaths)
        urls << QUrl::fromLocalFile(path);
    auto imported = libraries.importFiles(urls);
    // A failed import returns before any store is opened, so the window gets no container from
    // this call.
    if (!imported) {
        std::fprintf(stderr, "gallery: import failed: %s\n", imported.error().message.c_str());
        return;
    }
    std::vector<EmailMessage> all;
    for (const MBOXLibrary &library : *imported) {
        const auto file = libraries.fileURL(library);
        // A library without a file is skipped, and its messages are simply absent.
        if (!file)
            continue;
        auto parsed = MBOXImporter::parseFiles({file->toLocalFile().toStdString()}, library.id, library.displayName);
        all.insert(all.end(), std::make_move_iterator(parsed.begin()), std::make_move_iterator(parsed.end()));
    }
    auto container = ModelContainer::open(ModelContainer::defaultStorePath());
    if (!container) {
        std::fprintf(stderr, "gallery: no store: %s\n", container.error().message.c_str());
        return;
    }
    auto shared = std::make_shared<ModelContainer>(std::move(*container));
    MessageStore store(*shared);
    if (!store.saveMessages(all) || !store.rebuildSearchIndex(all)) {
        std::fprintf(stderr, "gallery: storing the messages failed\n");
    } else {
        // Stored as the window stores them: nothing is left for the window to finish at its start.
        std::vector<std::string> ids;
        for (const MBOXLibrary &library : *imported)
            ids.push_back(library.id);
        if (!libraries.markImports(ids, false))
            std::fprintf(stderr, "gallery: the imports could not be noted as ended\n");
    }
    // This is reached even when saving failed, so the window still opens on whatever the store
    // holds.
    WindowEnvironment::setModelContainer(shared);
}

} // namespace tavrin::gallery
