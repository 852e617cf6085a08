#include "platform/FileDialogs.h"

#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>
#include <QUrl>
#include <QWindow>

namespace tavrin {

namespace {
std::shared_ptr<FileDialogs> &sharedDialogs()
{
    static std::shared_ptr<FileDialogs> dialogs = std::make_shared<DesktopFileDialogs>();
    return dialogs;
}

// The file list's sizes and dates in the application's language: the file system model words them
// in the desktop's locale whatever the application chose.
class InterfaceLocaleColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        enum { SizeColumn = 1, DateColumn = 3 };
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != SizeColumn && index.column() != DateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == SizeColumn)
            return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    }
};
} // namespace

void FileDialogs::followInterfaceLanguage(QFileDialog &dialog)
{
    dialog.setLocale(QLocale());
    auto *columns = new InterfaceLocaleColumns(&dialog);
    dialog.setProxyModel(columns);
    // The size, type and date columns as wide as the language's words and digits need, once the
    // folder's files are there (the widths the dialog starts with fit English).
    auto *files = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *model = qobject_cast<QFileSystemModel *>(columns->sourceModel());
    if (files && model) {
        QObject::connect(model, &QFileSystemModel::directoryLoaded, files, [files] {
            for (int column : {1, 2, 3})
                files->resizeColumnToContents(column);
        });
    }
}

FileDialogs::~FileDialogs() = default;

FileDialogs &FileDialogs::shared()
{
    return *sharedDialogs();
}

void FileDialogs::setShared(std::shared_ptr<FileDialogs> dialogs)
{
    sharedDialogs() = dialogs ? std::move(dialogs) : std::make_shared<DesktopFileDialogs>();
}

namespace {
// The folder the last answered dialog's files are in (the main thread's alone).
QString &lastFolder()
{
    static QString folder;
    return folder;
}
} // namespace

void FileDialogs::rememberFolderOf(const QStringList &paths)
{
    if (!paths.isEmpty())
        lastFolder() = QFileInfo(paths.constFirst()).absolutePath();
}

QString FileDialogs::startFolder(QStandardPaths::StandardLocation location)
{
    if (const QString last = lastFolder(); !last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString folder = QStandardPaths::writableLocation(location);
    if (!folder.isEmpty() && QFileInfo(folder).isDir() && folder != QDir::currentPath())
        return folder;
    return QDir::homePath();
}

QString FileDialogs::localPath(const QString &answer, const QString &folder)
{
    if (answer.isEmpty())
        return {};
    QString path = answer.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ? QUrl(answer).toLocalFile() : answer;
    if (path.isEmpty())
        return {};
    if (QDir::isRelativePath(path))
        path = QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(path);
    return QDir::cleanPath(path);
}

void DesktopFileDialogs::present(const Request &request, QObject *owner, Answer done)
{
    dismiss(owner);
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return; // no dialogs without the widgets application
    Paths::keepFileDialogStatePrivate();
    auto *dialog = new QFileDialog(nullptr, request.title, request.folder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    followInterfaceLanguage(*dialog);
    if (!request.nameFilters.isEmpty())
        dialog->setNameFilters(request.nameFilters);
    if (request.mode == Mode::SaveFile) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setDefaultSuffix(request.defaultSuffix);
        if (!request.suggestedName.isEmpty())
            dialog->selectFile(QDir(request.folder).filePath(request.suggestedName));
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFiles);
    }
    // Over the window the user is working in.
    dialog->winId();
    if (QWindow *parent = QGuiApplication::focusWindow(); parent && dialog->windowHandle())
        dialog->windowHandle()->setTransientParent(parent);

    QPointer<QObject> guard(owner);
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, guard, done, answered](int result) {
        if (std::exchange(*answered, true) || !guard)
            return;
        QStringList paths;
        if (result == QDialog::Accepted) {
            for (const QString &file : dialog->selectedFiles())
                if (const QString path = localPath(file, dialog->directory().absolutePath()); !path.isEmpty())
                    paths << path;
        }
        rememberFolderOf(paths);
        done(paths);
    });
    m_open.push_back({owner, dialog});
    dialog->open();
}

void DesktopFileDialogs::dismiss(QObject *owner)
{
    std::erase_if(m_open, [owner](const Open &open) {
        if (!open.dialog || !open.owner)
            return true;
        if (open.owner != owner)
            return false;
        auto *dialog = static_cast<QFileDialog *>(open.dialog.data());
        // Taken away without an answer.
        QObject::disconnect(dialog, &QDialog::finished, nullptr, nullptr);
        dialog->close();
        return true;
    });
}

} // namespace tavrin
