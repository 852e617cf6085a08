#include "window/LibraryManagement.h"

#include "window/ContentView.h"

namespace tavrin {

LibraryManagement::LibraryManagement(ContentView &view)
    : QObject(&view)
    , m_view(view)
{
}

void LibraryManagement::commitRename()
{
}

void LibraryManagement::cancelRename()
{
}

} // namespace tavrin
