// Tavrin's entry: checks for a display, hands a second launch to the running instance, runs the
// start-up sequence and shows the main window (the settings window on request).

#include "app/StaticQmlPlugins.h"
#include "platform/ActivationRouter.h"
#include "platform/DisplayConnection.h"
#include "platform/LanguageModel.h"
#include "platform/LocalSearchableIndex.h"
#include "platform/LocalServerLanguageModel.h"
#include "platform/NotificationHub.h"
#include "platform/QmlViews.h"
#include "platform/SingleInstance.h"
#include "platform/StandardSettings.h"
#include "platform/TerminationSignals.h"
#include "services/SpotlightIndexService.h"
#include "settings/SettingsContext.h"
#include "storage/ModelContainer.h"
#include "storage/OrrelyApp.h"
#include "storage/StoreContainerFactory.h"
#include "storage/iCloudSyncMonitor.h"
#include "window/AppCommands.h"
#include "window/ApplicationSetup.h"
#include "window/WindowEnvironment.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>

#include <cstdio>

using namespace tavrin;

namespace {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool isHeadlessPlatform()
{
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!hasDisplay()) {
        std::fputs("Tavrin needs a graphical display, and none was found (neither DISPLAY nor WAYLAND_DISPLAY "
                   "is set).\nStart it from a desktop session, or under a virtual display: xvfb-run tavrin\n",
            stderr);
        return 2;
    }

    ApplicationSetup::prepare();
    QApplication app(argc, argv);
    ApplicationSetup::configure(app);
    ApplicationSetup::quitWithLastWindow(app);
    QApplication::setApplicationVersion(QStringLiteral(TAVRIN_VERSION));

    SingleInstance instance;
    if (!instance.claim(QApplication::arguments()))
        return 0; // the running instance has the command line now
    // Logout, shutdown and Ctrl-C end through the same path as the Quit command.
    TerminationSignals terminationSignals;
    // A lost X server ends the process without destroying the main thread's objects elsewhere.
    DisplayConnection::endProcessOnLoss();

    SettingsStore &settings = standardSettings();
    const QString storePath = ModelContainer::defaultStorePath();
    // A store made at this start while the library folder lists libraries is a lost store: the
    // window reads them again from their kept copies.
    const bool storeWasThere = storePath.isEmpty() || QFileInfo::exists(storePath);
    StoreContainerFactory factory(
        storePath, NotificationHub::defaultHub(), StoreContainerFactory::configuredMirror(settings, storePath));

    OrrelyApp::Environment env;
    env.settings = &settings;
    env.arguments = QApplication::arguments();
    env.information = {std::nullopt, QStringLiteral(TAVRIN_VERSION), QStringLiteral(TAVRIN_BUILD)};
    env.containerFactory = &factory;
    // The language is in place before the store opens: a store that cannot be opened is said in it.
    env.applyLanguage = [&settings, &app](const QString &raw) {
        ApplicationSetup::applyLanguage(settings, raw);
        ApplicationSetup::installInterfaceLanguage(app, settings);
    };
    env.startSyncMonitor = [] { iCloudSyncMonitor::shared().start(); };
    env.openURL = [](const QUrl &url) { QDesktopServices::openUrl(url); };

    OrrelyApp orrely(env);
    if (orrely.failed()) {
        settings.sync();
        std::fprintf(stderr, "%s\n", qPrintable(orrely.stopMessage()));
        if (!isHeadlessPlatform()) {
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Tavrin"), orrely.stopMessage(), QMessageBox::Ok);
            // The box runs its own loop, which quitting does not end before the application's loop
            // has started: a logout, shutdown or Ctrl-C closes the box itself.
            QObject::connect(&terminationSignals, &TerminationSignals::received, &box, &QMessageBox::reject);
            box.exec();
        }
        return 1;
    }

    // The interface language first: the services below word their states in it (the language
    // model's reason for being unavailable, say).
    ApplicationSetup::installInterfaceLanguage(app, settings);

    // The process-wide services, bound to the same settings as everything else.
    LanguageModel::setShared(std::make_shared<LocalServerLanguageModel>(&settings));
    SpotlightIndexService::installShared(std::make_unique<SpotlightIndexService>(
        std::make_shared<LocalSearchableIndex>(LocalSearchableIndex::defaultPath()), settings));
    WindowEnvironment::setModelContainer(StoreContainerFactory::modelContainer(orrely.sharedModelContainer()));
    WindowEnvironment::setStoreIsNew(!storeWasThere && QFileInfo::exists(storePath));
    SettingsContext::setApplicationInformation(env.information);
    // The first launch's own activations wait in the router until the window takes them.
    ActivationRouter::shared().feed(QApplication::arguments());

    AppCommands::setHandlers({[&orrely] { orrely.showMBOXFileHelp(); }, [&orrely] { orrely.showHelp(); }});

    ApplicationSetup::chooseRenderer();
    ViewEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(qmlView(QStringLiteral("Tavrin.Window"), QStringLiteral("MainWindow")));
    if (engine.rootObjects().isEmpty())
        return 1;
    QObject *mainWindow = engine.rootObjects().constFirst();
    // The web engine starts once the window has drawn itself rather than when the first HTML
    // message is shown, which would hold the window up for as long.
    if (auto *window = qobject_cast<QQuickWindow *>(mainWindow))
        ApplicationSetup::startWebEngineAfterFirstFrame(*window);

    // A second launch's command line: the window comes to the front and takes its activations.
    QObject::connect(
        &instance, &SingleInstance::argumentsReceived, mainWindow, [mainWindow](const QStringList &arguments) {
            if (auto *window = qobject_cast<QQuickWindow *>(mainWindow)) {
                window->show();
                window->raise();
                window->requestActivate();
            }
            ActivationRouter::shared().feed(arguments);
        });

    // For the end-to-end tests only: quit this many milliseconds after the window was shown.
    bool quitDelayIsNumber = false;
    const int quitAfter = qEnvironmentVariableIntValue("TAVRIN_TEST_QUIT_AFTER_MS", &quitDelayIsNumber);
    if (quitDelayIsNumber)
        QTimer::singleShot(quitAfter, &app, &QCoreApplication::quit);
    const int status = app.exec();
    // Quitting never waits for long work: the windows go at once, and an import or a copy under
    // way stops at its next step (the next start finishes it).
    for (QWindow *window : QGuiApplication::topLevelWindows())
        window->hide();
    WindowEnvironment::stopLongWork();
    // The store's owner goes with the last window, while the application still runs: the writes
    // asked for land first.
    WindowEnvironment::setModelContainer(nullptr);
    return status;
}
