#include "window/WindowSettingsContext.h"

namespace tavrin {

WindowSettingsContext::WindowSettingsContext(QObject *parent)
    : WindowSettingsContext(WindowEnvironment::current(), parent)
{
}

WindowSettingsContext::WindowSettingsContext(const WindowEnvironment &environment, QObject *parent)
    : SettingsContext(services(environment), parent)
{
}

SettingsContext::Services WindowSettingsContext::services(const WindowEnvironment &environment)
{
    Services services;
    services.modelContainer = environment.modelContainer;
    // Null ones stay null: the shared service and the standard settings, taken when first needed.
    services.spotlight = environment.spotlight;
    services.settings = environment.settings;
    return services;
}

} // namespace tavrin
