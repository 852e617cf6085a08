#pragma once
// The import: picked MBOX files are copied into the library folder, parsed, stored and indexed,
// step by step, with the status sheet following along.
//
// The window's state changes only on its own thread, in the order the status sheet shows. The
// copies run on the library file queue. Each archive is read in pieces by worker threads and
// stored in batches, with the batches' search tokens, by the store's owner while the next pieces
// are read, so memory stays bounded whatever the archive's size; only what was
// stored joins the window's list, its bodies and attachments read from the store on first use. A
// batch that cannot be stored ends the import with an error. The window's index is brought in step
// on a worker thread from the indexes the reading threads made of the pieces.

#include "core/EmailMessage.h"
#include "core/MBOXLibrary.h"
#include "foundation/Result.h"
#include "sheets/ImportStatus.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace tavrin {

class WindowState;

class ImportPipeline : public QObject {
    Q_OBJECT
public:
    explicit ImportPipeline(WindowState &view);

    // The file picker's content types as name filters, in order: the MBOX document type (when the
    // system knows `mboxMimeType`), files ending in ".mbox" (unless the type already covers them),
    // and any file.
    static QStringList importContentTypes(const QString &mboxMimeType = QStringLiteral("application/mbox"));
    // Whether the file at `path` reads as an MBOX archive: its first line that is not blank is a
    // separator line ("From "), or it holds nothing but blank lines. The picker offers every file,
    // so a file of another kind is imported (as one message) and the user is told.
    static bool looksLikeArchive(const QString &path);

    // The file picker's completion with the picked files: shows the start toast, then imports
    // them in a task of their own.
    void handleImportSelection(const QList<QUrl> &urls);

    // Imports the files; every outcome goes to the window state. The future finishes once the
    // import is over and the running mark has dropped.
    QFuture<void> importFiles(const QList<QUrl> &urls);
    // Finishes the imports that an earlier run of the application began and did not end (it was
    // ended, or storing failed): each such library's messages are read again from its copy in the
    // library folder and stored (those stored already are the same messages), with the import's
    // statuses, which say that an import is being finished.
    // `storeLost`: the store is new while the library folder lists libraries, so every listed
    // library with a kept copy is read again from it, the same way, and the system search's items
    // are made anew.
    void finishUnfinishedImports(bool storeLost = false);

    // After a successful import: shows the first picked file's library when the sidebar showed
    // all of them (or nothing), selects the first listed message when none was selected, and
    // starts the categorisation.
    void selectAfterImport(const std::vector<MBOXLibrary> &newLibraries);

private:
    struct Run;
    void copyNext(const std::shared_ptr<Run> &run);
    void parseNext(const std::shared_ptr<Run> &run);
    void store(const std::shared_ptr<Run> &run);
    void checkpointAndIndex(const std::shared_ptr<Run> &run);
    void indexInSpotlight(const std::shared_ptr<Run> &run);
    void succeed(const std::shared_ptr<Run> &run);
    void fail(const std::shared_ptr<Run> &run, const QString &description, FailureKind what = FailureKind::Import);
    void fail(const std::shared_ptr<Run> &run, const Error &error);
    void finish(const std::shared_ptr<Run> &run);
    // A library's import ended (or stays unfinished, when `ended` is false).
    void noteImportEnded(const std::string &libraryID, bool ended);
    // The libraries whose unfinished import the run finishes (none for an import of picked files).
    static std::unordered_set<std::string> resumedLibraries(const Run &run);

    WindowState &m_view;
};

} // namespace tavrin
