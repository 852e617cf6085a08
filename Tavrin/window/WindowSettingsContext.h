#pragma once
// The settings context of a window environment: its store container, system-search index service
// and settings. The main window hands its own to the settings sheet and the settings window; a
// settings window made on its own (QML `WindowSettingsContext {}`) takes the environment the
// application installed.

#include "settings/SettingsContext.h"
#include "window/WindowEnvironment.h"

#include <QtQml/qqmlregistration.h>

namespace tavrin {

class WindowSettingsContext : public SettingsContext {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WindowSettingsContext(QObject *parent = nullptr);
    WindowSettingsContext(const WindowEnvironment &environment, QObject *parent = nullptr);

    static Services services(const WindowEnvironment &environment);
};

} // namespace tavrin
