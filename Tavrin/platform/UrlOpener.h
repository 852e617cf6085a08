#pragma once
// Hands addresses and files to the desktop (the default browser, mail program or file manager),
// behind an interface so tests can see what would have been opened.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace tavrin {

class UrlOpener {
public:
    virtual ~UrlOpener();
    // Opens `url` in the application the desktop chooses for it. False when none could.
    virtual bool openURL(const QUrl &url) = 0;
    // Shows the folder holding the local file `path` in the file manager.
    virtual bool revealFile(const QString &path) = 0;

    // The opener of this process: the desktop's unless a test installed another.
    static UrlOpener &shared();
    static void setShared(std::shared_ptr<UrlOpener> opener);
};

// QDesktopServices, asked only when the desktop has a program to open the address with (false
// without one, rather than Qt's message on the terminal).
class DesktopUrlOpener : public UrlOpener {
public:
    bool openURL(const QUrl &url) override;
    bool revealFile(const QString &path) override;
    // Whether there is a program that Qt would hand `url` to.
    static bool hasLauncher(const QUrl &url);
};

// Remembers every request and opens nothing.
class FakeUrlOpener : public UrlOpener {
public:
    bool openURL(const QUrl &url) override
    {
        opened << url;
        return true;
    }
    bool revealFile(const QString &path) override
    {
        revealed << path;
        return true;
    }
    QList<QUrl> opened;
    QStringList revealed;
};

} // namespace tavrin
