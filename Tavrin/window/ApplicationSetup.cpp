#include "window/ApplicationSetup.h"

#include "core/AppLanguage.h"
#include "message/MessageDocumentScheme.h"
#include "platform/QtLogSink.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtWebEngineQuick/QQuickWebEngineProfile>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

#include <unistd.h>

namespace tavrin::ApplicationSetup {

void prepare()
{
    MessageDocumentScheme::registerScheme();
    // The web engine's helper processes refuse to start sandboxed under the root account.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The web engine's own log lines (a GPU context it retries, say) stay off the terminal unless
    // its flags ask for a log level.
    if (QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"); !flags.contains("--log-level"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --log-level=3").trimmed());
    QtWebEngineQuick::initialize();
    // The scene graph packs small images (the symbols) into one texture, by default as large as
    // the screen. The window's few symbols fill a fraction of it, and its first frame would wait
    // for the whole of it to be made and uploaded (long with a software renderer).
    if (qEnvironmentVariableIsEmpty("QSG_ATLAS_WIDTH") && qEnvironmentVariableIsEmpty("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
}

void configure(QCoreApplication &)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrely"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavrin"));
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    // Log lines go through Qt's logging categories (debug off unless QT_LOGGING_RULES asks).
    QtLogSink::install();
}

void quitWithLastWindow(QGuiApplication &app)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);
}

namespace {

// The OpenGL renderer's name, or nothing when no context can be made current.
QByteArray openGLRenderer()
{
    // The web engine has the application make a context that the others share: it is asked first.
    QOpenGLContext made;
    QOpenGLContext *context = QOpenGLContext::globalShareContext();
    if (!context) {
        if (!made.create())
            return {};
        context = &made;
    }
    QOffscreenSurface surface;
    surface.setFormat(context->format());
    surface.create();
    if (!surface.isValid() || !context->makeCurrent(&surface))
        return {};
    const auto *name = reinterpret_cast<const char *>(context->functions()->glGetString(GL_RENDERER));
    const QByteArray renderer(name ? name : "");
    context->doneCurrent();
    return renderer;
}

} // namespace

void chooseRenderer()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return;
    const QByteArray renderer = openGLRenderer().toLower();
    if (renderer.isEmpty() || renderer.contains("llvmpipe") || renderer.contains("softpipe")
        || renderer.contains("software rasterizer"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void startWebEngine()
{
    // A web view is made with the default profile before it takes the message profile: both are
    // made here, the first of them starting the engine.
    QQuickWebEngineProfile::defaultProfile();
    MessageDocumentScheme::profile();
    // The first page the message profile makes costs several times what later ones do (the
    // engine's page machinery set up, its code paged in, the view's QML module loaded): one is
    // made here and dropped at once, with nothing loaded into it, so that the window's first
    // message view does not pay for it. What stays is mostly the engine's code, paged in.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtWebEngine\nWebEngineView {}\n", QUrl());
    const std::unique_ptr<QObject> view(component.createWithInitialProperties(
        {{QStringLiteral("profile"), QVariant::fromValue(MessageDocumentScheme::profile())}}));
    if (!view) {
        qWarning("The web view could not be made ahead: %s", qPrintable(component.errorString()));
        return;
    }
    // The view makes its page on the next turn of the event loop; here, now.
    QCoreApplication::sendPostedEvents(view.get(), QEvent::MetaCall);
}

void startWebEngineAfterFirstFrame(QQuickWindow &window)
{
    // The frame is swapped on the render thread; the engine starts on this one, once. A frame
    // drawn before the display has shown the window (before its first expose) is not seen: the
    // engine waits for one drawn once the window is exposed, as it holds this thread and, on one
    // processor, the whole machine for a second or more.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [connection, &window] {
            if (!*connection || !window.isExposed())
                return; // a later frame, told before the first was taken; or one not seen
            QObject::disconnect(*connection);
            *connection = {};
            startWebEngine();
        },
        Qt::QueuedConnection);
}

void applyLanguage(SettingsStore &settings, const QString &rawValue)
{
    AppLanguage::fromRawValue(rawValue.toStdString()).value_or(AppLanguage::System).apply(settings);
}

QString installInterfaceLanguage(QCoreApplication &app, const SettingsStore &settings)
{
    return Translations::install(
        app, Translations::preferredLanguages(settings.stringListValue(QStringLiteral("AppleLanguages"))));
}

} // namespace tavrin::ApplicationSetup
