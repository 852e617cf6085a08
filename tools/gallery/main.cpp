// Renders Tavrin's windows into PNG files, one named scene at a time, for looking at them (under
// Xvfb, or offscreen):
//   gallery --list              the scenes and what they show
//   gallery SCENE OUT.png       one scene
//   gallery --all DIR           every scene, as DIR/SCENE.png (each in a process of its own)
// Every scene runs against a temporary, empty data root and settings of its own.

#include "Gallery.h"

#include "app/StaticQmlPlugins.h"
#include "platform/FileDialogs.h"
#include "platform/QmlViews.h"
#include "platform/Translations.h"
#include "platform/WarningWatch.h"
#include "window/ApplicationSetup.h"
#include "window/ContentView.h"
#include "window/WindowEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace tavrin;
using namespace tavrin::gallery;

namespace tavrin::gallery {

namespace {
std::vector<Scene> &table()
{
    static std::vector<Scene> scenes;
    return scenes;
}
} // namespace

void add(Scene scene)
{
    table().push_back(std::move(scene));
}

const std::vector<Scene> &scenes()
{
    return table();
}

} // namespace tavrin::gallery

namespace {

const Scene *find(const QString &name)
{
    for (const Scene &scene : scenes())
        if (scene.name == name)
            return &scene;
    return nullptr;
}

int usage()
{
    std::fputs("usage: gallery --list | gallery SCENE OUT.png | gallery --all DIR\n", stderr);
    return 2;
}

int renderAll(const char *program, const QString &folder)
{
    QDir().mkpath(folder);
    int failed = 0;
    for (const Scene &scene : scenes()) {
        const QString out = QDir(folder).filePath(scene.name + QStringLiteral(".png"));
        const int code = QProcess::execute(QString::fromLocal8Bit(program), {scene.name, out});
        if (code != 0) {
            std::fprintf(stderr, "gallery: scene %s failed (%d)\n", qPrintable(scene.name), code);
            ++failed;
        }
    }
    return failed ? 1 : 0;
}

int render(int argc, char *argv[], const Scene &scene, const QString &out)
{
    // A data root, settings and runtime folder of this run only.
    QTemporaryDir home;
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QDir(home.path()).filePath(QString::fromLatin1(name)).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Offscreen there is no GPU: draw with the software renderer.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    // A scene that makes Qt or QML warn fails: no warning may reach the terminal. (Offscreen, the
    // web engine finds no graphics to draw with and says so: that is the gallery's set-up.)
    WarningWatch warnings(qgetenv("QT_QPA_PLATFORM") == "offscreen"
            ? QStringList {QStringLiteral("No suitable graphics backend found"),
                  // the offscreen platform tells every widget window (the file dialog's) so
                  QStringLiteral("This plugin does not support propagateSizeHints()")}
            : QStringList {});
    ApplicationSetup::prepare();
    QApplication app(argc, argv);
    ApplicationSetup::configure(app);
    Translations::install(app, {scene.language});
    // Scenes answer their dialogs themselves: no desktop dialog goes up over a scene.
    FileDialogs::setShared(std::make_shared<FakeFileDialogs>());

    WindowEnvironment environment = WindowEnvironment::standard();
    environment.arguments = QStringList {QStringLiteral("tavrin")} + scene.arguments;
    if (scene.prepare)
        scene.prepare();
    environment.modelContainer = WindowEnvironment::standard().modelContainer; // as the scene left it
    WindowEnvironment::install(environment);

    ViewEngine engine;
    engine.load(qmlView(QStringLiteral("Tavrin.Window"),
        scene.window == Scene::Window::Settings ? QStringLiteral("SettingsWindow") : QStringLiteral("MainWindow")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    window->show();
    ContentView *view = window->property("view").value<ContentView *>();

    // The window's start-up load ends first; then the scene drives it, then waits for its look.
    QElapsedTimer waited;
    waited.start();
    bool driven = false;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (!driven) {
            if (view && (!view->hasLoadedPersistedLibraries() || view->isImporting()) && waited.elapsed() < 20000)
                return;
            driven = true;
            if (scene.drive)
                scene.drive(*window, view);
        }
        const bool ready = !scene.ready || scene.ready(*window, view);
        if (!ready && waited.elapsed() < 20000)
            return;
        poll.stop();
        if (!ready) {
            // A scene that never reaches its look renders nothing worth looking at.
            std::fprintf(stderr, "gallery: scene %s did not get ready in 20 s\n", qPrintable(scene.name));
            app.exit(3);
            return;
        }
        QTimer::singleShot(scene.settleMs, &app, [&] {
            const QImage image = scene.grab ? scene.grab(*window) : window->grabWindow();
            const bool saved = !image.isNull() && image.save(out);
            std::fprintf(stderr, "%s: %dx%d %s\n", qPrintable(out), image.width(), image.height(),
                saved ? "saved" : "NOT saved");
            if (saved && !warnings.warnings().isEmpty()) {
                std::fprintf(stderr, "gallery: scene %s printed %d warning(s)\n", qPrintable(scene.name),
                    int(warnings.warnings().size()));
                app.exit(4);
                return;
            }
            app.exit(saved ? 0 : 1);
        });
    });
    poll.start();
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args == QStringList {QStringLiteral("--list")}) {
        for (const Scene &scene : scenes())
            std::printf("%-24s %s\n", qPrintable(scene.name), qPrintable(scene.description));
        return 0;
    }
    if (args.size() == 2 && args[0] == QLatin1String("--all"))
        return renderAll(argv[0], args[1]);
    if (args.size() != 2)
        return usage();
    const Scene *scene = find(args[0]);
    if (!scene) {
        std::fprintf(stderr, "gallery: no scene named %s (gallery --list names them)\n", qPrintable(args[0]));
        return 2;
    }
    return render(argc, argv, *scene, args[1]);
}
