/*
 * Builds Tavrin's folder and settings paths under the XDG locations Qt reports, and makes
 * owner-only the folders and the dialog state file it is asked to.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tavrin::Paths {

QString dataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Orrely");
}

QString cacheRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Orrely");
}

QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Orrely/Tavrin.conf");
}

void keepFileDialogStatePrivate()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    QFile file(QDir(folder).filePath(QStringLiteral("QtProject.conf")));
    constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // An existing file keeps its contents; a missing one is made empty and owner-only, and NewOnly
    // fails if another process made it first.
    if (!file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        return;
    file.setPermissions(ownerOnly);
}

bool ensurePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    // mkpath also succeeds on an existing folder, so a folder made earlier with a wider mode is
    // narrowed to 0700 here.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace tavrin::Paths
