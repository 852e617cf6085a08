#pragma once
// The gallery's scenes: each names one look of Tavrin's windows, prepares the data it needs in a
// temporary data root, opens a window and drives it into the state to render. Scenes register
// themselves (one source file per area of the interface), so a new view adds a file.

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QQuickWindow;

namespace tavrin {

class ContentView;

namespace gallery {

struct Scene {
    QString name;
    QString description;
    // Which window: the main window, or the settings window.
    enum class Window { Main, Settings } window = Window::Main;
    // The process arguments the window sees (after the program name).
    QStringList arguments;
    // Before the window exists: data files, settings, the store (the data root is empty and
    // private to this run).
    std::function<void()> prepare;
    // After the window is shown: opens sheets, selects rows... `view` is null for the settings window.
    std::function<void(QQuickWindow &window, ContentView *view)> drive;
    // Rendered once this holds (checked every 50 ms, for at most 20 s), then after `settleMs`.
    std::function<bool(QQuickWindow &window, ContentView *view)> ready;
    int settleMs = 600;
    // The interface language, as a stored choice would give it.
    QString language = QStringLiteral("en");
    // What is rendered instead of the window (a dialog of its own); none: the window.
    std::function<QImage(QQuickWindow &window)> grab;
};

// Adds a scene to the table; used by the scene files through a static Registration.
void add(Scene scene);
const std::vector<Scene> &scenes();

struct Registration {
    explicit Registration(std::function<void()> addScenes) { addScenes(); }
};

// Writes a generated archive of `count` messages (deterministic) to `path`.
bool writeSampleArchive(const QString &path, int count, unsigned seed);

// Imports archives into the data root the way the application does (library folder, store,
// search tokens) and hands the store to the window.
void importIntoStore(const QStringList &archivePaths);

} // namespace gallery
} // namespace tavrin
