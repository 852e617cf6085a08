// Scenes of the message list, the avatars, and the Manage Libraries sheet with its rename form and
// delete card.

#include "Gallery.h"

#include "core/DemoData.h"
#include "message/AvatarLookupQueue.h"
#include "platform/Paths.h"
#include "platform/StandardSettings.h"
#include "services/SpotlightIndexService.h"
#include "storage/LibraryStore.h"
#include "window/ContentView.h"
#include "window/LibraryManagement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>

#include <utility>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tavrin::gallery {

namespace {

// The delete a scene started has finished.
bool deleteFinished = false;

// The demonstration libraries and messages in the window, filtered as the window filters them.
void showDemoMessages(ContentView &view)
{
    view.libraryState().setLibraries(DemoData::libraries());
    view.setMessages(DemoData::messages());
    view.recomputeCaches();
}

// Pictures for some senders, answered at once, as the avatar service would from its cache.
QFuture<QImage> samplePicture(const QString &address)
{
    if (address.size() % 3 == 0)
        return QtFuture::makeReadyFuture(QImage());
    QImage image(160, 160, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 160, 160);
    gradient.setColorAt(0, QColor::fromHsv(int(qHash(address) % 360), 140, 230));
    gradient.setColorAt(1, QColor::fromHsv(int(qHash(address) / 7 % 360), 200, 120));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawEllipse(QPointF(80, 62), 30, 30);
    painter.drawEllipse(QRectF(30, 100, 100, 90));
    return QtFuture::makeReadyFuture(image);
}

// Sets or clears the immutable flag of the file `path` (which the system then refuses to remove,
// even for root); false where the file system has no such flag.
bool setImmutable(const QString &path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// The file a scene made immutable, cleared once the scene's delete has finished.
QString lockedFile;

// An archive imported into the store whose library file cannot be removed: the file is immutable
// (the system says "operation not permitted"), or, where the file system has no such flag, a
// folder with a file in it stands in the file's place. The archive is written in the run's
// own data root, not a folder other runs share.
void importUndeletableLibrary()
{
    // Not indexed for the system search: its messages are gone before the file, and the index's
    // own failure to read them would cover the delete's.
    standardSettings().setValue(QLatin1String(SpotlightIndexService::kIndexingEnabledKey), false);
    const QString folder = QDir(Paths::dataRoot()).filePath(QStringLiteral("picked"));
    QDir().mkpath(folder);
    const QString archive = folder + QStringLiteral("/Personal.mbox");
    writeSampleArchive(archive, 24, 5);
    importIntoStore({archive});
    QFile::remove(archive);
    LibraryStore libraries;
    auto list = libraries.loadLibraries();
    if (!list || list->empty())
        return;
    const auto url = libraries.fileURL(list->front());
    if (!url)
        return;
    const QString file = url->toLocalFile();
    if (setImmutable(file, true)) {
        lockedFile = file;
        return;
    }
    QFile::remove(file);
    QDir().mkpath(file);
    QFile inside(file + QStringLiteral("/kept"));
    (void)inside.open(QIODevice::WriteOnly);
}

bool listShown(QQuickWindow &window)
{
    QObject *list = window.findChild<QObject *>(QStringLiteral("messagesListView"));
    return list && list->property("visible").toBool();
}

const Registration registration([] {
    add({.name = "list-demo",
        .description = "the message list over the demonstration data, one message selected",
        .drive =
            [](QQuickWindow &, ContentView *view) {
                showDemoMessages(*view);
                view->setSelectedMessageID(QString::fromStdString(DemoData::messages()[2].id));
            },
        .ready = [](QQuickWindow &window, ContentView *) { return listShown(window); }});
    add({.name = "list-avatars",
        .description = "the message list with sender pictures on (pictures from a stand-in service)",
        .prepare =
            [] {
                static AvatarLookupQueue queue(samplePicture);
                AvatarLookupQueue::setShared(&queue);
                standardSettings().setValue(QStringLiteral("avatarGravatarEnabled"), true);
            },
        .drive = [](QQuickWindow &, ContentView *view) { showDemoMessages(*view); },
        .ready = [](QQuickWindow &window, ContentView *) { return listShown(window); }});
    add({.name = "list-empty",
        .description = "the message list when the search finds nothing: the empty placeholder",
        .drive =
            [](QQuickWindow &, ContentView *view) {
                view->libraryState().setLibraries(DemoData::libraries());
                view->setMessages(DemoData::messages());
                view->setSearchText(QStringLiteral("zeppelin"));
                view->setCachedFilteredMessages({});
            },
        .ready = [](QQuickWindow &window, ContentView *) { return listShown(window); }});
    add({.name = "manage-libraries",
        .description = "the Manage Libraries sheet over the demonstration data, one library selected",
        .drive = [](QQuickWindow &, ContentView *view) {
            showDemoMessages(*view);
            std::vector<MBOXLibrary> libraries = DemoData::libraries();
            libraries[1].fileName = "3f1c2d9e-8a7b-4c6d-9e0f-1a2b3c4d5e6f-work-mail-export-of-the-whole-year-2026-with-"
                                    "every-label-and-every-attachment-kept.mbox";
            libraries[2].isCloudDerived = true;
            libraries[2].fileName.clear();
            view->libraryState().setLibraries(libraries);
            view->setSidebarSelection(SidebarSelection::library(QString::fromStdString(libraries[0].id)));
            view->sheets().showManageLibraries();
        }});
    add({.name = "rename-library",
        .description = "the rename form above the Manage Libraries sheet",
        .drive = [](QQuickWindow &, ContentView *view) {
            showDemoMessages(*view);
            view->sheets().showManageLibraries();
            view->libraryManagement().beginRename(QString::fromStdString(DemoData::libraries()[1].id));
        }});
    // A delete whose library file cannot be removed: the status card says so, in the interface
    // language.
    for (const char *code : {"en", "de", "ar", "ja"}) {
        const QString language = QString::fromLatin1(code);
        add({.name = QStringLiteral("delete-failed-") + language,
            .description = QStringLiteral("the status card of a delete whose library file could not be removed, in %1")
                               .arg(language),
            .prepare = importUndeletableLibrary,
            .drive =
                [](QQuickWindow &, ContentView *view) {
                    QObject::connect(&view->libraryManagement(), &LibraryManagement::deleteFinished, view,
                        [](bool) { deleteFinished = true; });
                    view->sheets().showManageLibraries();
                    view->libraryManagement().beginDelete(
                        QString::fromStdString(view->libraryState().libraries().front().id));
                    view->confirmDeleteLibrary();
                },
            .ready =
                [](QQuickWindow &, ContentView *) {
                    // The run's data root goes at its end: the file can be removed again.
                    if (deleteFinished && !lockedFile.isEmpty())
                        setImmutable(std::exchange(lockedFile, QString()), false);
                    return deleteFinished;
                },
            .settleMs = 900,
            .language = language});
    }
    add({.name = "delete-library",
        .description = "the delete confirmation card over the Manage Libraries list",
        .drive = [](QQuickWindow &, ContentView *view) {
            showDemoMessages(*view);
            view->sheets().showManageLibraries();
            view->libraryManagement().beginDelete(QString::fromStdString(DemoData::libraries()[0].id));
        }});
});

} // namespace

} // namespace tavrin::gallery
