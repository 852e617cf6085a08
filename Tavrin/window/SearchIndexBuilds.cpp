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
    const std::uint64_t number = ++m_requested;
    Messages messages = m_view.messagesSnapshot();
    if (m_running) {
        if (messages == m_runningSource) {
            m_runningNumber = number;
            return;
        }
        m_waiting = std::move(messages);
        m_waitingNumber = number;
        return;
    }
    const bool builtFromThis
        = !m_inUseSource.expired() && !m_inUseSource.owner_before(messages) && !messages.owner_before(m_inUseSource);
    if (builtFromThis) {
        m_inUse = number;
        return;
    }
    start(std::move(messages), number);
}

void SearchIndexBuilds::indexReplaced()
{
    if (m_applying)
        return;
    m_inUse = m_requested;
    m_inUseSource.reset();
}

void SearchIndexBuilds::start(Messages messages, std::uint64_t number)
{
    m_running = true;
    m_runningSource = messages;
    m_runningNumber = number;
    buildSearchIndexDetached(std::move(messages)).then(this, [this](FullTextSearchIndex built) {
        // Used on a later turn of the event loop, never inside the call that asked for it.
        auto index = std::make_shared<FullTextSearchIndex>(std::move(built));
        QMetaObject::invokeMethod(
            this, [this, index] { finish(std::move(*index)); }, Qt::QueuedConnection);
    });
}

void SearchIndexBuilds::finish(FullTextSearchIndex index)
{
    m_running = false;
    Messages source = std::exchange(m_runningSource, nullptr);
    if (m_runningNumber > m_inUse) {
        m_inUse = m_runningNumber;
        m_inUseSource = source;
        m_applying = true;
        m_view.setSearchIndex(std::move(index));
        m_applying = false;
        m_view.recomputeCaches();
    }
    if (m_waiting)
        start(std::exchange(m_waiting, nullptr), m_waitingNumber);
}

} // namespace tavrin
