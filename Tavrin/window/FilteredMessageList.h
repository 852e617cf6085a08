#pragma once
// The message list of the content column over the window's filtered list: the model reads the
// filtered messages and conversation counts in place, is reset once whenever the filtered list
// changes and follows the window's selected message.

#include "message/MessageListModel.h"

#include <QObject>

namespace tavrin {

class WindowState;

class FilteredMessageList : public QObject, public MessageListSource {
    Q_OBJECT
public:
    explicit FilteredMessageList(WindowState &view);

    MessageListModel *model() const { return m_model; }

    int messageCount() const override;
    const EmailMessage &message(int row) const override;
    std::optional<int> conversationCount(const std::string &conversationID) const override;
    std::optional<int> knownRowOf(const std::string &id) const override;

private:
    WindowState &m_view;
    MessageListModel *m_model;
};

} // namespace tavrin
