#pragma once
// The message list as shown: the window's messages narrowed by library scope, sidebar selection,
// advanced filters and search text, with the conversation counts and label classification of the
// library scope, kept as the window's derived caches.

#include <QObject>

namespace tavrin {

class ContentView;

class MessageFiltering : public QObject {
    Q_OBJECT
public:
    explicit MessageFiltering(ContentView &view);
    // Recomputes the filtered list, conversation counts and label classification.
    void recomputeCaches();
    // Selects the first message of the filtered list (none when it is empty).
    void selectFirstFilteredMessage();

private:
    ContentView &m_view;
};

} // namespace tavrin
