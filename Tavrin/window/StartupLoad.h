#pragma once
// The window's start-up: the libraries, messages and search tokens of the store (or the
// demonstration data), the first selection and the background categorisation; and opening a
// message or a search handed over from the system search.

#include "core/EmailMessage.h"

#include <QObject>

#include <vector>

namespace tavrin {
struct Activation;
}

namespace tavrin {

class ContentView;

class StartupLoad : public QObject {
    Q_OBJECT
public:
    explicit StartupLoad(ContentView &view);
    // The start-up task, run when the window appears.
    void run();
    // An item opened from the system search, and a search continued in the window.
    void handleSpotlightActivity(const Activation &activity);
    void handleSpotlightSearchContinuation(const Activation &activity);
    // Starts the background categorisation when it is switched on and the model is available.
    void startCategorizationIfNeeded();

private:
    ContentView &m_view;
};

} // namespace tavrin
