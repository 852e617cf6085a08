/*
 * Builds the MIME name filter and runs the desktop save dialog. present answers any open request
 * as cancelled, keeps the new completion and announces the request through requested. If no
 * listener answered during that signal, it opens the shared FileDialogs save dialog, whose answer
 * goes to acceptPath or reject. Every answer path ends in finish, which runs a stored completion
 * at most once.
 */
#include "sheets/SaveDialog.h"

#include "platform/FileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace tavrin {

SaveDialog::~SaveDialog() = default;

QString SaveDialog::nameFilter(const QString &mimeType)
{
    // An unknown MIME name gives an invalid type, so the filter falls back to the name itself:
    // "application/x-foo" becomes "application/x-foo (*)".
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    if (type.isValid())
        return FileDialogs::nameFilter(type);
    return mimeType + QStringLiteral(" (*)");
}

QuickSaveDialog::~QuickSaveDialog() = default;

void QuickSaveDialog::present(const Request &request, Completion done)
{
    // finish does nothing when no request is pending; otherwise the open request is answered as
    // cancelled before its completion is replaced.
    finish(std::nullopt);
    m_pending = std::move(done);
    m_folder = FileDialogs::startFolder(QStandardPaths::DocumentsLocation);
    const QStringList filters {nameFilter(request.mimeType)};
    // "mensajes_export.csv" gives the suffix "csv".
    const QString suffix = QFileInfo(request.suggestedName).suffix();
    emit requested(QUrl::fromLocalFile(m_folder), QUrl::fromLocalFile(QDir(m_folder).filePath(request.suggestedName)),
        filters, suffix);
    // A listener of requested may call accept or reject right away; finish then cleared m_pending,
    // and the platform dialog is not opened.
    if (!m_pending)
        return; // answered by whoever heard the request
    FileDialogs::Request dialog;
    dialog.mode = FileDialogs::Mode::SaveFile;
    dialog.folder = m_folder;
    dialog.suggestedName = request.suggestedName;
    dialog.nameFilters = filters;
    dialog.defaultSuffix = suffix;
    FileDialogs::shared().present(dialog, this, [this](const QStringList &paths) {
        // An empty list of paths means the user cancelled.
        if (paths.isEmpty())
            reject();
        else
            acceptPath(paths.constFirst());
    });
}

void QuickSaveDialog::accept(const QUrl &file)
{
    // A dialog hands back a file URL, or a path without a scheme, or a name relative to the folder
    // it showed: each one is the file to write.
    acceptPath(file.isLocalFile() ? file.toLocalFile() : file.toString(QUrl::PreferLocalFile));
}

void QuickSaveDialog::acceptPath(const QString &path)
{
    // An empty result from localPath counts as no local file and is answered like a cancel.
    const QString local = FileDialogs::localPath(path, m_folder);
    finish(local.isEmpty() ? std::nullopt : std::optional(local));
}

void QuickSaveDialog::reject()
{
    finish(std::nullopt);
}

void QuickSaveDialog::finish(std::optional<QString> path)
{
    // m_pending is cleared before the dialog is dismissed and done runs, so a second answer finds
    // nothing pending, and a present() called from inside done stores its own completion unharmed.
    if (Completion done = std::exchange(m_pending, nullptr)) {
        FileDialogs::shared().dismiss(this);
        emit finished();
        done(std::move(path));
    }
}

} // namespace tavrin
