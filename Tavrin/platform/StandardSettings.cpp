#include "platform/StandardSettings.h"

namespace tavrin {

SettingsStore &standardSettings()
{
    static SettingsStore *settings = new SettingsStore; // lives for the whole process
    return *settings;
}

} // namespace tavrin
