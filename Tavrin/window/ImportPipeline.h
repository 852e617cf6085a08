#pragma once
// The import: picked MBOX files are copied into the library folder, parsed, stored and indexed,
// step by step, with the status sheet following along.
//
// The window's state changes only on its own thread, in the order the status sheet shows. The
// copies run on the library file queue, the parses on worker threads, the in-memory and token
// indexes are built on worker threads; the store is written on the window's thread (its main
// connection), overlapped with the work of the workers: a library's messages are stored while the
// next library is parsed, and the token index is built while the messages are stored.

#include "core/EmailMessage.h"
#include "core/MBOXLibrary.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

namespace tavrin {

class ContentView;
class FullTextSearchIndex;

class ImportPipeline : public QObject {
    Q_OBJECT
public:
    explicit ImportPipeline(ContentView &view);

    // The file picker's content types as name filters, in order: the MBOX document type (when the
    // system knows `mboxMimeType`), files ending in ".mbox" (unless the type already covers them),
    // and any file.
    static QStringList importContentTypes(const QString &mboxMimeType = QStringLiteral("application/mbox"));

    // The file picker's completion with the picked files: shows the start toast, then imports
    // them in a task of their own.
    void handleImportSelection(const QList<QUrl> &urls);

    // Imports the files; every outcome goes to the window state. The future finishes once the
    // import is over and the running mark has dropped.
    QFuture<void> importFiles(const QList<QUrl> &urls);

    // After a successful import: shows the first picked file's library when the sidebar showed
    // all of them (or nothing), selects the first listed message when none was selected, and
    // starts the categorisation.
    void selectAfterImport(const std::vector<MBOXLibrary> &newLibraries);

private:
    struct Run;
    void copyNext(const std::shared_ptr<Run> &run);
    void parseNext(const std::shared_ptr<Run> &run);
    void storeParsedLibraries(const std::shared_ptr<Run> &run);
    void store(const std::shared_ptr<Run> &run);
    void saveAndMerge(const std::shared_ptr<Run> &run);
    void writeSearchTokens(const std::shared_ptr<Run> &run, const FullTextSearchIndex &index);
    void indexInSpotlight(const std::shared_ptr<Run> &run);
    void succeed(const std::shared_ptr<Run> &run);
    void fail(const std::shared_ptr<Run> &run, const QString &description);
    void finish(const std::shared_ptr<Run> &run);

    ContentView &m_view;
};

} // namespace tavrin
