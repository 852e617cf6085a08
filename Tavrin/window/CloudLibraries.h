#pragma once
// Libraries from the cloud: the restore on a device that has none yet, the discovery of libraries
// present among synced messages but not on this device, and their adoption.

#include <QObject>

namespace tavrin {
struct DiscoveredLibrary;
}

namespace tavrin {

class ContentView;

class CloudLibraries : public QObject {
    Q_OBJECT
public:
    explicit CloudLibraries(ContentView &view);
    void restoreFromICloud();
    void discoverRemoteLibraries();
    void startObservingDiscoveredLibraries();
    void stopObservingDiscoveredLibraries();
    // Adopts one discovered library; ends by removing its id from the ones being adopted.
    void performAdoption(const DiscoveredLibrary &library);

private:
    ContentView &m_view;
};

} // namespace tavrin
