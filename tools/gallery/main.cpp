// Renders one named view of Tavrin into a PNG, for looking at the real windows (under Xvfb or
// offscreen): gallery <view> <out.png>. Views: main, main-busy, settings, settings-sheet.

#include "platform/Translations.h"
#include "window/ContentView.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tavrin_WindowPlugin)

using namespace tavrin;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QStringList views{"main", "main-busy", "settings", "settings-sheet"};
    if (args.size() != 3 || !views.contains(args[1])) {
        std::fprintf(stderr, "usage: gallery <%s> <out.png>\n", qPrintable(views.join('|')));
        return 2;
    }
    const QString view = args[1];
    Translations::install(app, {QStringLiteral("en")});
    QQuickStyle::setStyle(QStringLiteral("Fusion"));

    QQmlApplicationEngine engine;
    engine.load(QUrl(view.startsWith(QLatin1String("settings")) && view == QLatin1String("settings")
                         ? QStringLiteral("qrc:/Tavrin/Window/SettingsWindow.qml")
                         : QStringLiteral("qrc:/Tavrin/Window/MainWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    window->show();
    if (auto *state = window->property("view").value<ContentView *>()) {
        if (view == QLatin1String("main-busy")) {
            state->setIsImporting(true);
            std::vector<DiscoveredLibrary> found(3);
            for (size_t i = 0; i < found.size(); ++i)
                found[i].id = std::to_string(i);
            state->setDiscoveredRemoteLibraries(found);
            SearchFilters filters;
            filters.subjectQuery = "invoice";
            state->setAdvancedFilters(filters);
        } else if (view == QLatin1String("settings-sheet")) {
            state->showSettings();
        }
    }
    QTimer::singleShot(800, &app, [&] {
        const QImage image = window->grabWindow();
        const bool saved = image.save(args[2]);
        std::fprintf(stderr, "%s: %dx%d %s\n", qPrintable(args[2]), image.width(), image.height(), saved ? "saved" : "NOT saved");
        app.exit(saved ? 0 : 1);
    });
    return app.exec();
}
