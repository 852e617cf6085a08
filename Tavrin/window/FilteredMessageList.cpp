#include "window/FilteredMessageList.h"

#include "window/ContentView.h"
#include "window/MessageFiltering.h"

namespace tavrin {

FilteredMessageList::FilteredMessageList(ContentView &view)
    : QObject(&view)
    , m_view(view)
    , m_model(new MessageListModel(*this, this))
{
    m_model->setSelectedMessageID(view.selectedMessageIDText());
    connect(&view, &ContentView::cachedFilteredMessagesChanged, m_model, &MessageListModel::sourceReset);
    connect(&view, &ContentView::cachedConversationCountsChanged, m_model, &MessageListModel::sourceCountsChanged);
    connect(&view, &ContentView::selectedMessageIDChanged, m_model,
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

std::optional<int> FilteredMessageList::knownRow(const std::string &id) const
{
    return m_view.filtering().filteredRowOf(id);
}

} // namespace tavrin
