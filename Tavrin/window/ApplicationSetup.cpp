#include "window/ApplicationSetup.h"

#include "core/AppLanguage.h"
#include "message/MessageDocumentScheme.h"
#include "platform/QtLogSink.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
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
