#pragma once
// Builds of the in-memory full-text index from the window's messages, on a worker thread; the
// window keeps searching the previous index until a build's result arrives on its thread.

#include <QObject>

namespace tavrin {

class ContentView;

class SearchIndexBuilds : public QObject {
    Q_OBJECT
public:
    explicit SearchIndexBuilds(ContentView &view);
    // Starts a build from the current messages; the caller does not wait.
    void schedule();

private:
    ContentView &m_view;
};

} // namespace tavrin
