#include "window/StartupLoad.h"

#include "window/ContentView.h"

namespace tavrin {

StartupLoad::StartupLoad(ContentView &view)
    : QObject(&view)
    , m_view(view)
{
}

void StartupLoad::run()
{
}

void StartupLoad::handleSpotlightActivity(const Activation &)
{
}

void StartupLoad::handleSpotlightSearchContinuation(const Activation &)
{
}

void StartupLoad::startCategorizationIfNeeded()
{
}

} // namespace tavrin
