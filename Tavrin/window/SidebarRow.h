#pragma once
// One row of the sidebar, as the sidebar makes it and its list model shows it.

#include "window/SidebarSelection.h"

#include <QColor>
#include <QString>

#include <optional>

namespace tavrin {

// One row of the sidebar.
struct SidebarRow {
    enum class Kind { Header, Item, Progress };
    Kind kind = Kind::Item;
    QString key; // unique in the list; the same row keeps its key from one recompute to the next
    QString title;
    QString symbol;
    QColor tint;
    qint64 count = 0; // the badge; none below 1
    std::optional<SidebarSelection> tag; // none: the row cannot be selected
    int depth = 0; // label rows: the node's level
    bool hasChildren = false;
    bool expanded = false;
    bool cloudDerived = false; // shows the cloud mark
    bool singleLine = true;
    QString identifier; // the accessibility identifier, where the row has one
    double progress = 0; // the progress row's bar, 0 to 1

    friend bool operator==(const SidebarRow &, const SidebarRow &) = default;
};

} // namespace tavrin
