#include "window/CloudLibraries.h"

#include "window/ContentView.h"

namespace tavrin {

CloudLibraries::CloudLibraries(ContentView &view)
    : QObject(&view)
    , m_view(view)
{
}

void CloudLibraries::restoreFromICloud()
{
}

void CloudLibraries::discoverRemoteLibraries()
{
}

void CloudLibraries::startObservingDiscoveredLibraries()
{
}

void CloudLibraries::stopObservingDiscoveredLibraries()
{
}

void CloudLibraries::performAdoption(const DiscoveredLibrary &)
{
}

} // namespace tavrin
