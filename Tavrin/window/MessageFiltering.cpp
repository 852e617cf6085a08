#include "window/MessageFiltering.h"

#include "window/ContentView.h"

namespace tavrin {

MessageFiltering::MessageFiltering(ContentView &view)
    : QObject(&view)
    , m_view(view)
{
}

void MessageFiltering::recomputeCaches()
{
}

void MessageFiltering::selectFirstFilteredMessage()
{
}

} // namespace tavrin
