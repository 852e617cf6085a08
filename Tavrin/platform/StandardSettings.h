#pragma once

#include "platform/SettingsStore.h"

namespace tavrin {

// The user settings of this process (the default settings file), made on first use on the main
// thread: the settings every component reads and writes unless it is handed others.
SettingsStore &standardSettings();

} // namespace tavrin
