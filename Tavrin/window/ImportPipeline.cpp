#include "window/ImportPipeline.h"

#include "window/ContentView.h"

namespace tavrin {

ImportPipeline::ImportPipeline(ContentView &view)
    : QObject(&view)
    , m_view(view)
{
}

void ImportPipeline::handleImportSelection(const QList<QUrl> &)
{
}

} // namespace tavrin
