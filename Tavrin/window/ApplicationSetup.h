#pragma once
// Setting up the application object, the same way for the executable, the gallery and the tests.

#include <QString>

class QCoreApplication;
class QGuiApplication;
class QQuickWindow;

namespace tavrin {
class SettingsStore;
}

namespace tavrin::ApplicationSetup {

// Before the application object exists: registers the message-document URL scheme, prepares
// the web engine (which needs both done first) and sizes the scene graph's image atlas.
void prepare();

// After: organisation and application names and the controls' style. (The interface catalog is
// installed once the language is known: Translations::install.)
void configure(QCoreApplication &app);

// Closing the last window (its title bar's close, the window manager's WM_DELETE_WINDOW) quits
// the application at once, the same way as the Quit command: the loop ends before the work the
// window had queued (an import's next steps, say) runs with the window gone, and nothing shown
// meanwhile takes the quit back. Qt's own quit on the last window is only queued behind that work.
void quitWithLastWindow(QGuiApplication &app);

// Once the application object exists, before a window is made: draws the windows with the scene
// graph's own software renderer where OpenGL is only a software rasterizer (a virtual display, a
// machine without graphics) or is missing. The rasterizer compiles its shaders as it first draws,
// which keeps a window black for a second or more on one processor; the software renderer draws
// the window's plain shapes and text at once. A renderer chosen through Qt's own environment
// variables is kept.
void chooseRenderer();

// Starts the web engine's browser side and its helper processes, makes the profiles the message
// views use, and makes and drops one web view with the message profile (nothing loaded into it).
// Done on first use instead, all of this would hold up the window's thread (a start of the helper
// processes it waits for, a copy of the grown process to make them, and the first view's set-up,
// several times a later view's) when the first HTML message is shown. Call once the application
// object exists, before the first HTML message is shown.
void startWebEngine();

// Starts the web engine (startWebEngine) once `window` has drawn its first frame: started before,
// it would keep the window black for as long (seconds on one processor). The process is still
// small then, and the first HTML message rarely comes before it.
void startWebEngineAfterFirstFrame(QQuickWindow &window);

// Makes the interface language named by a stored raw value ("system", "fr", ...; an unknown one
// counts as "system") the one the next interface catalog install takes.
void applyLanguage(tavrin::SettingsStore &settings, const QString &rawValue);

// Installs the interface catalog of the applied language (the desktop's for "system"); returns
// the catalog's language code.
QString installInterfaceLanguage(QCoreApplication &app, const tavrin::SettingsStore &settings);

} // namespace tavrin::ApplicationSetup
