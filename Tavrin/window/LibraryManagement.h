#pragma once
// Renaming and deleting libraries from the Manage Libraries sheet.

#include <QObject>

namespace tavrin {

class ContentView;

class LibraryManagement : public QObject {
    Q_OBJECT
public:
    explicit LibraryManagement(ContentView &view);
    // The rename form's two buttons.
    void commitRename();
    void cancelRename();

private:
    ContentView &m_view;
};

} // namespace tavrin
