#pragma once
// The QML modules are static plugins: a program that loads views imports those it links. CMake's
// tavrin_link_qml_layers() links them and defines TAVRIN_QML_<LAYER> for each; include this once,
// in the program's main source file.

#include <QtQml/qqmlextensionplugin.h>

#ifdef TAVRIN_QML_PLATFORM
Q_IMPORT_QML_PLUGIN(Tavrin_PlatformPlugin)
#endif
#ifdef TAVRIN_QML_MESSAGE
Q_IMPORT_QML_PLUGIN(Tavrin_MessagePlugin)
#endif
#ifdef TAVRIN_QML_SHEETS
Q_IMPORT_QML_PLUGIN(Tavrin_SheetsPlugin)
#endif
#ifdef TAVRIN_QML_SETTINGS
Q_IMPORT_QML_PLUGIN(Tavrin_SettingsPlugin)
#endif
#ifdef TAVRIN_QML_WINDOW
Q_IMPORT_QML_PLUGIN(Tavrin_WindowPlugin)
#endif
