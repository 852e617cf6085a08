#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QFileInfo>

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

bool DesktopUrlOpener::openURL(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool DesktopUrlOpener::revealFile(const QString &path)
{
    // File managers differ in how they select a file; opening its folder works with all of them.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

} // namespace tavrin
