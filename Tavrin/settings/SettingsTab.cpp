#include "settings/SettingsTab.h"
