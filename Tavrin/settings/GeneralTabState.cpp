/*
 * Backs the General settings tab for QML. Setters emit their change signal only on a real change,
 * and the information rows read the context's application information with a fallback text. The
 * language, avatar and help actions go through the context's settings store, the avatar service or
 * the shared URL opener. Actions that need the context do nothing while it is unset.
 */
#include "settings/GeneralTabState.h"

#include "core/AppLanguage.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"
#include "platform/UrlOpener.h"
#include "services/GravatarService.h"
#include "settings/SettingsContext.h"
#include "storage/OrrelyApp.h"

namespace tavrin {

namespace {
// Any value that is not a string, including the empty QVariant passed when there is no context,
// yields the translated fallback.
QString informationText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    //% "Desconocida"
    return qtTrId("Desconocida");
}
} // namespace

GeneralTabState::GeneralTabState(QObject *parent)
    : QObject(parent)
{
}

void GeneralTabState::setContext(SettingsContext *context)
{
    // Equal pointers return early, so contextChanged fires only on a real change; that signal also
    // refreshes appVersion and buildNumber.
    if (context == m_context)
        return;
    m_context = context;
    emit contextChanged();
}

void GeneralTabState::setShowingLanguageRestartAlert(bool on)
{
    if (on == m_showingLanguageRestartAlert)
        return;
    m_showingLanguageRestartAlert = on;
    emit showingLanguageRestartAlertChanged();
}

QString GeneralTabState::appVersion() const
{
    return informationText(m_context ? m_context->information().shortVersionString : QVariant());
}

QString GeneralTabState::buildNumber() const
{
    return informationText(m_context ? m_context->information().bundleVersion : QVariant());
}

QString GeneralTabState::avatarHost()
{
    // Read from default-constructed options, so it names the default base address of the service.
    return GravatarService::Options().baseUrl.host();
}

QString GeneralTabState::avatarPrivacyNote()
{
    //% "Al activarlo, se enviará un hash SHA-256 de la dirección de cada remitente a %@ para buscar su avatar. "
    //% "Los resultados se cachean localmente."
    //: Gravatar privacy footer
    const QString format = qtTrId("gravatar_section_footer");
    // Fills the note's single %@ placeholder with the host.
    return Translations::filled(format, {avatarHost()});
}

void GeneralTabState::languageDidChange(const QString &rawValue)
{
    if (!m_context)
        return;
    // A raw value naming no language falls back to System, so even an empty or unknown value is
    // applied and raises the restart alert.
    const AppLanguage language = AppLanguage::fromRawValue(rawValue.toStdString()).value_or(AppLanguage::System);
    language.apply(m_context->settingsStore());
    setShowingLanguageRestartAlert(true);
}

void GeneralTabState::gravatarDidChange(bool enabled)
{
    // Only switching off clears the cache, and only while a context is set.
    if (!enabled && m_context)
        m_context->avatarService().clearCache();
}

QString GeneralTabState::importLimitText(int value)
{
    //% "Máximo de mensajes por importación: %lld"
    return Translations::filled(qtTrId("Máximo de mensajes por importación: %lld"), {Translations::digits(value)});
}

void GeneralTabState::openMBOXHelp()
{
    // Strict parsing: an address that fails to parse opens nothing and reports no error.
    const QUrl url(OrrelyApp::mboxHelpAddress(), QUrl::StrictMode);
    if (url.isValid())
        UrlOpener::shared().openURL(url);
}

} // namespace tavrin
