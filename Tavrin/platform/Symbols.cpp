#include "platform/Symbols.h"

#include <array>
#include <utility>

namespace tavrin::Symbols {

namespace {

// Symbol name -> bundled icon file (without ".svg").
constexpr std::array<std::pair<const char *, const char *>, 25> table {{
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
    {"envelope", "mail-message"},
    {"envelope.fill", "mail-unread"},
    {"paperclip", "mail-attachment"},
    {"bubble.left.and.bubble.right", "view-conversation-balloon"},
    {"books.vertical", "folder-library"},
    {"icloud.square.fill", "folder-cloud"},
    {"archivebox.fill", "box"},
    {"checkmark.circle.fill", "checkmark"},
    {"pencil.circle", "edit-rename"},
    {"trash.circle.fill", "edit-delete"},
    {"calendar", "view-calendar"},
    {"doc.text", "text-plain"},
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
