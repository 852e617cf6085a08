#include "platform/Symbols.h"

#include <array>
#include <utility>

namespace tavrin::Symbols {

namespace {

// Symbol name -> bundled icon file (without ".svg").
constexpr std::array<std::pair<const char *, const char *>, 32> table{{
    {"books.vertical.circle", "folder-library"},
    {"line.3.horizontal.decrease.circle", "view-filter"},
    {"square.and.arrow.up", "document-export"},
    {"tray.and.arrow.down", "document-import"},
    {"xmark.circle.fill", "edit-clear"},
    {"icloud.fill", "folder-cloud"},
    {"icloud", "folder-cloud"},
    {"icloud.and.arrow.down.fill", "cloud-download"},
    {"gearshape", "configure"},
    {"gear", "settings-configure"},
    {"envelope.open", "mail-read"},
    {"magnifyingglass", "edit-find"},
    {"sparkles", "tools-wizard"},
    {"plus.circle.fill", "list-add"},
    {"envelope.fill", "mail-message"},
    {"person.2.fill", "system-users"},
    {"bubble.left.and.bubble.right.fill", "dialog-messages"},
    {"paperclip", "mail-attachment"},
    {"calendar", "view-calendar"},
    {"calendar.badge.clock", "view-calendar-upcoming-events"},
    {"tag.fill", "tag"},
    {"square.grid.2x2.fill", "view-list-icons"},
    {"icloud.circle", "cloudstatus"},
    {"icloud.and.arrow.down", "cloud-download"},
    {"icloud.and.arrow.up", "cloud-upload"},
    {"checkmark.icloud.fill", "state-ok"},
    {"exclamationmark.icloud.fill", "state-error"},
    {"questionmark.folder", "dialog-question"},
    {"info.circle", "help-about"},
    {"lock.fill", "object-locked"},
    {"bolt.fill", "quick"},
    {"arrow.triangle.2.circlepath", "view-refresh"},
}};

} // namespace

QString source(const QString &symbolName)
{
    for (const auto &[name, icon] : table) {
        if (symbolName == QLatin1String(name))
            return QStringLiteral("qrc:/icons/%1.svg").arg(QLatin1String(icon));
    }
    return {};
}

QStringList names()
{
    QStringList out;
    for (const auto &entry : table)
        out << QLatin1String(entry.first);
    return out;
}

} // namespace tavrin::Symbols
