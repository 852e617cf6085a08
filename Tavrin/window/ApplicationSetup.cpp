#include "window/ApplicationSetup.h"

#include "core/AppLanguage.h"
#include "message/MessageDocumentScheme.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QQuickStyle>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

namespace tavrin::ApplicationSetup {

void prepare()
{
    MessageDocumentScheme::registerScheme();
    // The web engine's helper processes refuse to start sandboxed under the root account.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngineQuick::initialize();
}

void configure(QCoreApplication &)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orrely"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavrin"));
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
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
