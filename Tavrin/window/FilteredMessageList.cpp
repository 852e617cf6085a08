/*
 * Presents the window's filtered messages to a list model it owns, as a source that reads counts,
 * messages and rows from the window state in place. The window's signals then reset the model,
 * refresh its conversation counts and move its selection.
 */
#include "window/FilteredMessageList.h"

#include "window/MessageFiltering.h"
#include "window/WindowState.h"

namespace tavrin {

FilteredMessageList::FilteredMessageList(WindowState &view)
    : QObject(&view)
    , m_view(view)
    , m_model(new MessageListModel(*this, this))
{
    // Seeded before the connections, so the model starts on the window's current selection.
    m_model->setSelectedMessageID(view.selectedMessageIDText());
    connect(&view, &WindowState::cachedFilteredMessagesChanged, m_model, &MessageListModel::sourceReset);
    connect(&view, &WindowState::cachedConversationCountsChanged, m_model, &MessageListModel::sourceCountsChanged);
    // The text is read when the signal fires, not captured at connection time.
    connect(&view, &WindowState::selectedMessageIDChanged, m_model,
        [this] { m_model->setSelectedMessageID(m_view.selectedMessageIDText()); });
}

int FilteredMessageList::messageCount() const
{
    return m_view.filteredMessageCount();
}

const EmailMessage &FilteredMessageList::message(int row) const
{
    return m_view.filteredMessage(row);
}

std::optional<int> FilteredMessageList::conversationCount(const std::string &conversationID) const
{
    return m_view.cachedConversationCounts().value(conversationID);
}

std::optional<int> FilteredMessageList::knownRowOf(const std::string &id) const
{
    return m_view.filtering().filteredRowOf(id);
}

} // namespace tavrin
