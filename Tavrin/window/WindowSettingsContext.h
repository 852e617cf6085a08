#pragma once
// The settings context of a window environment: its store container, system-search index service
// and settings. The main window makes one for the settings sheet and the settings window; a
// settings window made on its own takes the one of the environment the application installed
// (QML: `WindowSettingsContext {}` and its `context`).

#include "settings/SettingsContext.h"
#include "window/WindowEnvironment.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

class WindowSettingsContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavrin::SettingsContext *context READ context CONSTANT)

public:
    // Over the installed environment.
    explicit WindowSettingsContext(QObject *parent = nullptr);

    SettingsContext *context() const { return m_context; }

    // A context over `environment`, a child of `parent`.
    static SettingsContext *make(const WindowEnvironment &environment, QObject *parent);

private:
    SettingsContext *m_context;
};

} // namespace tavrin
