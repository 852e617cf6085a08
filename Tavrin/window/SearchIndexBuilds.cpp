/*
 * Puts the header's build rules into practice with request numbers: schedule numbers each request,
 * start hands a list to a detached build, and finish applies a result only when its number beats
 * m_inUse, then starts any build that waited.
 */
#include "window/SearchIndexBuilds.h"

#include "platform/DetachedIndexBuild.h"
#include "platform/FutureWatch.h"
#include "window/WindowState.h"

namespace tavrin {

SearchIndexBuilds::SearchIndexBuilds(WindowState &view)
    : QObject(&view)
    , m_view(view)
{
}

bool SearchIndexBuilds::isInUseFrom(const Messages &messages) const
{
    // Owner comparison both ways shows whether the two share one control block, the very same
    // list, without locking the weak pointer; the expiry check means a freed list never matches an
    // empty pointer.
    return !m_inUseSource.expired() && !m_inUseSource.owner_before(messages) && !messages.owner_before(m_inUseSource);
}

void SearchIndexBuilds::schedule()
{
    const std::uint64_t number = ++m_requested;
    Messages messages = m_view.messagesSnapshot();
    if (isInUseFrom(messages)) {
        // A running or waiting build is from an older list: its result is dropped.
        m_inUse = number;
        m_waiting.reset();
        return;
    }
    if (m_running) {
        // The running build is already working on this list, so it takes the newer number and its
        // result counts for this request.
        if (messages == m_runningSource) {
            m_runningNumber = number;
            return;
        }
        m_waiting = std::move(messages);
        m_waitingNumber = number;
        return;
    }
    start(std::move(messages), number);
}

void SearchIndexBuilds::indexReplaced()
{
    // A replacement reported while finish applies its own result is ignored, so the source finish
    // has just recorded is kept.
    if (m_applying)
        return;
    m_inUse = m_requested;
    m_inUseSource.reset();
}

void SearchIndexBuilds::indexMadeFrom(std::shared_ptr<const std::vector<EmailMessage>> messages)
{
    m_inUse = m_requested;
    m_inUseSource = messages;
    m_waiting.reset();
}

void SearchIndexBuilds::start(Messages messages, std::uint64_t number)
{
    m_running = true;
    m_runningSource = messages;
    m_runningNumber = number;
    // The result comes on this object's thread, never once it is gone.
    whenFinished(buildSearchIndexDetached(std::move(messages)), this,
        [this](FullTextSearchIndex index) { finish(std::move(index)); });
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
        // The caches are worked out only after the new index is in place, so the filtered results
        // search with it.
        m_view.recomputeCaches();
    }
    // A waiting build starts even when the finished result was dropped.
    if (m_waiting)
        start(std::exchange(m_waiting, nullptr), m_waitingNumber);
}

} // namespace tavrin
