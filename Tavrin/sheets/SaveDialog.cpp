#include "sheets/SaveDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace tavrin {

SaveDialog::~SaveDialog() = default;

QString SaveDialog::nameFilter(const QString &mimeType)
{
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    if (type.isValid() && !type.globPatterns().isEmpty())
        return type.filterString();
    const QString name = type.isValid() && !type.comment().isEmpty() ? type.comment() : mimeType;
    return name + QStringLiteral(" (*)");
}

QuickSaveDialog::~QuickSaveDialog() = default;

void QuickSaveDialog::present(const Request &request, Completion done)
{
    finish(std::nullopt);
    m_pending = std::move(done);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    emit requested(QUrl::fromLocalFile(folder), QUrl::fromLocalFile(QDir(folder).filePath(request.suggestedName)),
        {nameFilter(request.mimeType)}, QFileInfo(request.suggestedName).suffix());
}

void QuickSaveDialog::accept(const QUrl &file)
{
    finish(file.isLocalFile() ? std::optional(file.toLocalFile()) : std::nullopt);
}

void QuickSaveDialog::reject()
{
    finish(std::nullopt);
}

void QuickSaveDialog::finish(std::optional<QString> path)
{
    if (Completion done = std::exchange(m_pending, nullptr)) {
        emit finished();
        done(std::move(path));
    }
}

} // namespace tavrin
