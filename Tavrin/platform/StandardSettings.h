#pragma once

#include "platform/SettingsStore.h"

namespace tavrin {

// The user settings of this process (the default settings file), made on first use on the main
// thread. Components that the specification calls "the standard user defaults" read this one.
SettingsStore &standardSettings();

} // namespace tavrin
