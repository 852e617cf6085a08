#include "window/Sidebar.h"

#include "window/ContentView.h"

namespace tavrin {

Sidebar::Sidebar(ContentView &view)
    : QObject(&view)
    , m_view(view)
{
}

} // namespace tavrin
