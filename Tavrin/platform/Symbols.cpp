#include "platform/Symbols.h"

#include <array>
#include <utility>

namespace tavrin::Symbols {

namespace {

// Symbol name -> bundled icon file (without ".svg").
constexpr std::array<std::pair<const char *, const char *>, 27> table {{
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
    {"arrow.down.doc", "document-import"},
    {"tray.full", "mail-folder-inbox"},
    {"tray.full.fill", "mail-folder-inbox"},
    {"tray.and.arrow.down.fill", "mail-inbox-symbolic"},
    {"icloud.and.arrow.down", "cloud-download"},
    {"checkmark.circle.fill", "emblem-ok-symbolic"},
    {"checkmark.icloud.fill", "emblem-ok-symbolic"},
    {"magnifyingglass.circle.fill", "edit-find"},
    {"trash", "edit-delete"},
    {"exclamationmark.triangle.fill", "dialog-warning-symbolic"},
    {"exclamationmark.circle.fill", "emblem-important-symbolic"},
    {"info.circle.fill", "help-about"},
    {"circle", "choice-round"},
    {"circle.dotted", "task-recurring"},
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
