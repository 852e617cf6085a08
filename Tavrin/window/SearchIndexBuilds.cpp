#include "window/SearchIndexBuilds.h"

#include "platform/DetachedIndexBuild.h"
#include "window/ContentView.h"

namespace tavrin {

SearchIndexBuilds::SearchIndexBuilds(ContentView &view)
    : QObject(&view)
    , m_view(view)
{
}

void SearchIndexBuilds::schedule()
{
    std::vector<EmailMessage> messages = m_view.messages();
    buildSearchIndexDetached(std::move(messages)).then(this, [this](FullTextSearchIndex index) {
        m_view.setSearchIndex(std::move(index));
        m_view.recomputeCaches();
    });
}

} // namespace tavrin
