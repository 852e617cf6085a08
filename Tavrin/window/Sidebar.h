#pragma once
// The sidebar's content: libraries, mailboxes, webmail categories, smart categories and the
// user's label tree, with their badges, over the window's state.

#include <QObject>

namespace tavrin {

class ContentView;

class Sidebar : public QObject {
    Q_OBJECT
public:
    explicit Sidebar(ContentView &view);

private:
    ContentView &m_view;
};

} // namespace tavrin
