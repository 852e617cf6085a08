#include "window/WindowSettingsContext.h"

namespace tavrin {

WindowSettingsContext::WindowSettingsContext(QObject *parent)
    : QObject(parent)
    , m_context(make(WindowEnvironment::current(), this))
{
}

SettingsContext *WindowSettingsContext::make(const WindowEnvironment &environment, QObject *parent)
{
    SettingsContext::Services services;
    environment.store(); // made now, so that the window and the settings share it
    services.store = environment.storeOwner;
    // Null ones stay null: the shared service and the standard settings, taken when first needed.
    services.spotlight = environment.spotlight;
    services.settings = environment.settings;
    services.clock = environment.clock;
    return new SettingsContext(std::move(services), parent);
}

} // namespace tavrin
