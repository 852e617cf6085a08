/*
 * Holds the process's save panel in a static shared pointer, the desktop one unless a test
 * installs another, and implements the desktop one as a modal Qt save dialog.
 */
#include "platform/SavePanel.h"

#include "platform/FileDialogs.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace tavrin {

namespace {
std::shared_ptr<SavePanel> &sharedPanel()
{
    static std::shared_ptr<SavePanel> panel = std::make_shared<DesktopSavePanel>();
    return panel;
}
} // namespace

SavePanel::~SavePanel() = default;

SavePanel &SavePanel::shared()
{
    return *sharedPanel();
}

void SavePanel::setShared(std::shared_ptr<SavePanel> panel)
{
    // Passing null puts a fresh desktop panel back, so shared() always has a panel to return.
    sharedPanel() = panel ? std::move(panel) : std::make_shared<DesktopSavePanel>();
}

std::optional<QString> DesktopSavePanel::chooseLocation(const QString &suggestedName)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return std::nullopt; // no dialogs without the widgets application
    const QString folder = FileDialogs::startFolder(QStandardPaths::DownloadLocation);
    Paths::keepFileDialogStatePrivate();
    QFileDialog dialog(nullptr, QString(), folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Selecting a path in the start folder fills the name field with suggestedName.
    dialog.selectFile(QDir(folder).filePath(suggestedName));
    FileDialogs::followInterfaceLanguage(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // value(0) gives an empty string when nothing was selected, which counts as cancelled.
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace tavrin
