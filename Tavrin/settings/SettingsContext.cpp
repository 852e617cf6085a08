/*
 * Hands the settings views their services, each either injected through Services or, when left
 * null, the process-wide shared instance. The application's version information likewise comes
 * from the injection or from a process-wide value set by setApplicationInformation().
 */
#include "settings/SettingsContext.h"

#include "platform/Clock.h"
#include "platform/StandardSettings.h"
#include "services/GravatarService.h"
#include "services/SpotlightIndexService.h"
#include "storage/ModelContainer.h"

namespace tavrin {

namespace {
ApplicationInformation &processInformation()
{
    // A function-local static, so every context without its own information reads this one value
    // and sees later setApplicationInformation() calls.
    static ApplicationInformation information;
    return information;
}
} // namespace

SettingsContext::SettingsContext(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
}

// The raw service pointers are never deleted here; only the shared store owner is released.
SettingsContext::~SettingsContext() = default;

SpotlightIndexService &SettingsContext::spotlightService() const
{
    return m_services.spotlight ? *m_services.spotlight : SpotlightIndexService::shared();
}

GravatarService &SettingsContext::avatarService() const
{
    return m_services.avatars ? *m_services.avatars : GravatarService::shared();
}

SettingsStore &SettingsContext::settingsStore() const
{
    return m_services.settings ? *m_services.settings : standardSettings();
}

Clock &SettingsContext::clock() const
{
    return m_services.clock ? *m_services.clock : Clock::shared();
}

ApplicationInformation SettingsContext::information() const
{
    return m_services.information.value_or(processInformation());
}

void SettingsContext::setApplicationInformation(ApplicationInformation information)
{
    processInformation() = std::move(information);
}

} // namespace tavrin
