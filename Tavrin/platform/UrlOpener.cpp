#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavrin {

namespace {
std::shared_ptr<UrlOpener> &sharedOpener()
{
    static std::shared_ptr<UrlOpener> opener = std::make_shared<DesktopUrlOpener>();
    return opener;
}
} // namespace

UrlOpener::~UrlOpener() = default;

UrlOpener &UrlOpener::shared()
{
    return *sharedOpener();
}

void UrlOpener::setShared(std::shared_ptr<UrlOpener> opener)
{
    sharedOpener() = opener ? std::move(opener) : std::make_shared<DesktopUrlOpener>();
}

bool DesktopUrlOpener::hasLauncher(const QUrl &url)
{
    // A sandboxed application asks the desktop's portal. Elsewhere Qt hands the address to the
    // desktop's own opener, the opener of the desktop in use, a browser named by $BROWSER (web
    // addresses only), or a browser it knows.
    if (QFile::exists(QStringLiteral("/.flatpak-info")) || !qEnvironmentVariableIsEmpty("SNAP"))
        return true;
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return true;
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toUpper();
    QStringList programs;
    if (desktop.contains(QLatin1String("KDE")))
        programs << QStringLiteral("kde-open5") << QStringLiteral("kfmclient");
    else if (desktop.contains(QLatin1String("GNOME")))
        programs << QStringLiteral("gnome-open");
    if (!url.isLocalFile() && !qEnvironmentVariableIsEmpty("BROWSER"))
        programs << qEnvironmentVariable("BROWSER");
    programs << QStringLiteral("google-chrome") << QStringLiteral("firefox") << QStringLiteral("mozilla")
             << QStringLiteral("opera");
    for (const QString &program : programs) {
        if (!QStandardPaths::findExecutable(program).isEmpty())
            return true;
    }
    return false;
}

bool DesktopUrlOpener::openURL(const QUrl &url)
{
    // Without a program to hand it to, Qt would only print that it found none.
    return url.isValid() && hasLauncher(url) && QDesktopServices::openUrl(url);
}

bool DesktopUrlOpener::revealFile(const QString &path)
{
    // File managers differ in how they select a file; opening its folder works with all of them.
    return openURL(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

} // namespace tavrin
