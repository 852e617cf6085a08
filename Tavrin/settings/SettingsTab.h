#pragma once
// The four tabs of the settings panel, in their order.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavrin::SettingsTab {
Q_NAMESPACE
QML_ELEMENT

enum Tab { General, Sync, Spotlight, Intelligence };
Q_ENUM_NS(Tab)

} // namespace tavrin::SettingsTab
