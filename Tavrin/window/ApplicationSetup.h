#pragma once
// Setting up the application object, the same way for the executable, the gallery and the tests.

class QCoreApplication;

namespace tavrin::ApplicationSetup {

// Before the application object exists: registers the message-document URL scheme and prepares
// the web engine (which needs both done first).
void prepare();

// After: organisation and application names and the controls' style. (The interface catalog is
// installed once the language is known: Translations::install.)
void configure(QCoreApplication &app);

} // namespace tavrin::ApplicationSetup
