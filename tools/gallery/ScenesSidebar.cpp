// Scenes of the sidebar: badges, the label tree opened, a cloud library and a running
// categorisation.

#include "Gallery.h"

#include "platform/LanguageModel.h"
#include "platform/Paths.h"
#include "window/ContentView.h"
#include "window/Sidebar.h"
#include "window/SidebarModel.h"

#include <QDir>
#include <QPromise>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

namespace tavrin::gallery {

namespace {

// Depth-first, pre-order search: the item itself is tested before its children, and the first
// match in child order wins. It returns nullptr when no item in the subtree has the name. The item
// passed in must not be null.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// Scrolls the sidebar so that row `row` shows (ListView's positioning modes: 1 centre, 2 end).
bool showRow(QQuickWindow &window, int row, int mode)
{
    // The list is found by its object name. If it is missing, or the invoke fails, this returns
    // false, so a ready check built on it keeps polling.
    QQuickItem *list = findItem(window.contentItem(), QStringLiteral("sidebarList"));
    // invokeMethod returns false when the list has no invokable of that name or the argument types
    // do not match.
    return list && QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, mode));
}

// Linear scan for the first row whose key matches. It returns -1 when none does, which lets a
// ready check tell that the row is not built yet.
int rowWithKey(ContentView &view, const QString &key)
{
    const auto &rows = view.sidebarModel()->rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].key == key)
            return int(i);
    return -1;
}

// Opens every label that has children.
void expandAll(ContentView &view, const std::vector<LabelClassification::UserLabelNode> &nodes)
{
    // A parent is expanded before its children. Leaves are skipped, since there is nothing under
    // them to show.
    for (const auto &node : nodes) {
        if (node.children.empty())
            continue;
        view.sidebar().setExpanded(QString::fromStdString(node.path), true);
        expandAll(view, node.children);
    }
}

// A model that answers the first `answered` requests with a category and keeps the rest waiting,
// so the categorisation stays in progress.
class HalfwayModel : public LanguageModel {
public:
    // Post-decrement: starting from 2, the first call tests 2 > 0 and the second 1 > 0, so both
    // are answered. From the third call on, the test fails and the promise waits.
    int answered = 2;
    // Holding the shared pointers keeps these promises alive and unfinished, so their futures
    // never complete and the progress row stays on screen.
    std::vector<std::shared_ptr<QPromise<Result<QString>>>> waiting;
    LanguageModelAvailability availability() override { return LanguageModelAvailability::available(); }
    QFuture<Result<QString>> respond(const QString &, const QString &) override
    {
        auto promise = std::make_shared<QPromise<Result<QString>>>();
        // The promise is started before its future is handed out, so callers see a running future.
        promise->start();
        if (answered-- > 0) {
            // A zero-delay single shot defers the answer to the event loop, so the caller gets the
            // future before it finishes. The captured shared_ptr keeps the promise alive until
            // then.
            QTimer::singleShot(0, [promise] {
                promise->addResult(Result<QString>(QStringLiteral("Finance")));
                promise->finish();
            });
        } else {
            waiting.push_back(promise);
        }
        return promise->future();
    }
};

const Registration registration([] {
    // In Arabic the tree's levels stand in from the right.
    for (const char *language : {"en", "ar"})
        add({.name = QString::fromLatin1(language) == QLatin1String("en") ? QStringLiteral("sidebar-labels")
                                                                          : QStringLiteral("sidebar-labels-ar"),
            .description = QStringLiteral("the sidebar over the demonstration data, the label tree opened and a "
                                          "sub-label chosen, in %1")
                               .arg(QString::fromLatin1(language)),
            .arguments = {"--demo-data"},
            .drive =
                [](QQuickWindow &, ContentView *view) {
                    // Every label with children in the cached tree is opened first, so the
                    // sub-label Work/Roadmap is visible when it is selected.
                    expandAll(*view, view->cachedLabelClassification().userLabelTree);
                    view->setSidebarSelection(SidebarSelection::label(QStringLiteral("Work/Roadmap")));
                },
            .ready =
                [](QQuickWindow &window, ContentView *view) {
                    const int row = rowWithKey(*view, QStringLiteral("label:Work/Roadmap"));
                    // Ready only once the Work/Roadmap row exists. The list is then scrolled to
                    // its last row in end mode, so the grab shows the bottom of the tree.
                    return row >= 0 && showRow(window, view->sidebarModel()->rowCount() - 1, 2);
                },
            .language = QString::fromLatin1(language)});
    add({.name = "sidebar-badges",
        .description = "the sidebar over a generated archive of 2,400 messages and a library synced from the "
                       "cloud: compact badges and the cloud mark",
        .prepare =
            [] {
                // mkpath creates any missing parent folders and also succeeds when the folder
                // already exists.
                const QString folder = QDir(Paths::dataRoot()).filePath(QStringLiteral("picked"));
                QDir().mkpath(folder);
                const QString archive = folder + QStringLiteral("/Takeout 2024.mbox");
                writeSampleArchive(archive, 2400, 7);
                importIntoStore({archive});
            },
        .drive =
            [](QQuickWindow &, ContentView *view) {
                // Once loaded, a library whose messages came from another device joins the list.
                std::vector<MBOXLibrary> libraries = view->libraryState().libraries();
                // The cloud entry is added only when exactly one library is loaded. With none,
                // nothing changes, ready never sees two, and the scene times out.
                if (libraries.size() != 1)
                    return;
                MBOXLibrary cloud;
                cloud.id = "6F1C2E04-0000-4000-8000-0000000000C1";
                cloud.displayName = "Archive from the old laptop, 2019 to 2023";
                // Dated one day before the loaded library, so the two sort apart by import time.
                cloud.importedAt = libraries.front().importedAt - std::chrono::hours(24);
                cloud.isCloudDerived = true;
                libraries.push_back(cloud);
                // The whole list is replaced by the copy with the cloud entry appended.
                view->libraryState().setLibraries(libraries);
            },
        .ready = [](QQuickWindow &, ContentView *view) { return view->libraryState().libraries().size() == 2; }});
    add({.name = "sidebar-categorizing",
        .description = "the smart categories while the background categorisation runs (2 of 6 done)",
        .arguments = {"--demo-data"},
        .drive =
            [](QQuickWindow &, ContentView *view) {
                // Installs HalfwayModel as the shared language model. With two answers and the
                // rest left waiting, this matches the "2 of 6" in the description.
                LanguageModel::setShared(std::make_shared<HalfwayModel>());
                // Clears the category of messages 0 to 5, so six messages are left to categorise.
                for (std::size_t i = 0; i < 6; ++i)
                    view->setMessageCategory(i, std::nullopt);
                view->startCategorizationIfNeeded();
            },
        .ready =
            [](QQuickWindow &window, ContentView *view) {
                const int row = rowWithKey(*view, QStringLiteral("progress"));
                // Waits for at least two processed messages and the progress row, then centres
                // that row (mode 1).
                return view->categorizer().processedCount() >= 2 && row >= 0 && showRow(window, row, 1);
            }});
});

} // namespace

} // namespace tavrin::gallery
