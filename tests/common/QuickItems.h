#pragma once
// Finding the items of a loaded view by object name.

#include <QList>
#include <QQuickItem>
#include <QString>

namespace tavrin::test {

// `item` or the first of its visual descendants named `name`, depth first; none: nullptr. Walks
// the visual tree, so it finds list delegates and the buttons of a tab bar, which have no QObject
// parent to search.
inline QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// `item` and those of its visual descendants that are shown (a hidden item hides everything inside
// it), depth first.
inline QList<QQuickItem *> shownItems(QQuickItem *item)
{
    QList<QQuickItem *> out;
    if (!item->isVisible())
        return out;
    out << item;
    for (QQuickItem *child : item->childItems())
        out << shownItems(child);
    return out;
}

} // namespace tavrin::test
