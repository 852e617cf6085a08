#pragma once
// The sidebar's content: libraries, mailboxes, webmail categories, smart categories and the
// user's label tree, with their badges, over the window's state. The rows go to a list model as
// a flat list; a label node's children follow it while it is expanded (expansion is kept by
// path, so it survives every recompute).

#include "core/GmailCategoryFolder.h"
#include "core/GmailSystemMailbox.h"
#include "services/IntelligenceService.h"
#include "window/SidebarRow.h"
#include "window/SidebarSelection.h"

#include <QColor>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace tavrin {

class WindowState;
class SidebarModel;

// A symbol and its colour.
struct SidebarIcon {
    const char *symbol;
    QColor color;
};

class Sidebar : public QObject {
    Q_OBJECT
public:
    explicit Sidebar(WindowState &view);

    SidebarModel &model() const { return *m_model; }
    // The sections as they stand: Libraries, Mailboxes, Gmail Categories, Smart Categories, Labels.
    std::vector<SidebarRow> sidebarSections() const;
    // Recomputes the rows into the model now (otherwise done once on the next turn of the event
    // loop after the state they show changed).
    void refresh();

    bool isExpanded(const QString &path) const { return m_expanded.contains(path); }
    void setExpanded(const QString &path, bool expanded);

    static SidebarIcon mailboxIcon(GmailSystemMailbox mailbox);
    static SidebarIcon gmailCategoryIcon(GmailCategoryFolder category);
    static SidebarIcon smartCategoryIcon(IntelligenceService::EmailCategory category);
    // A colour of the twelve-colour palette, the same for a path in every run: an unsigned hash
    // of its bytes, modulo 12.
    static QColor labelColor(std::string_view path);

private:
    void scheduleRefresh();

    WindowState &m_view;
    SidebarModel *m_model;
    QSet<QString> m_expanded;
    bool m_refreshPending = false;
};

} // namespace tavrin
