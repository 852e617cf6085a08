#include "platform/StandardSettings.h"

namespace tavrin {

SettingsStore &standardSettings()
{
    // Destroyed at exit, which writes out what is still pending.
    static SettingsStore settings;
    return settings;
}

} // namespace tavrin
