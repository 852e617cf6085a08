#include "platform/Symbols.h"

#include <array>
#include <utility>

namespace tavrin::Symbols {

namespace {

// Symbol name -> bundled icon file (without ".svg").
constexpr std::array<std::pair<const char *, const char *>, 52> table{{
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
    {"person", "user"},
    {"person.fill", "user"},
    {"person.2", "system-users"},
    {"person.2.circle.fill", "system-users"},
    {"person.2.wave.2", "meeting-attending"},
    {"person.crop.circle.fill", "user-identity"},
    {"calendar", "view-calendar"},
    {"circle.lefthalf.filled", "draw-halfcircle1"},
    {"sun.max", "brightness-high"},
    {"moon", "brightness-low"},
    {"tray.fill", "mail-folder-inbox"},
    {"paperplane.fill", "mail-send"},
    {"doc.text.fill", "document-edit"},
    {"exclamationmark.circle.fill", "mail-mark-important"},
    {"star.fill", "favorite"},
    {"clock.fill", "clock"},
    {"archivebox.fill", "archive-insert"},
    {"exclamationmark.octagon.fill", "mail-mark-junk"},
    {"trash.fill", "edit-delete"},
    {"tag", "tag"},
    {"tag.circle.fill", "tag"},
    {"bell.circle.fill", "notifications"},
    {"bubble.left.and.bubble.right.fill", "view-conversation-balloon"},
    {"briefcase.fill", "view-pim-tasks"},
    {"dollarsign.circle.fill", "format-currency"},
    {"cart.fill", "amarok_cart_view"},
    {"airplane", "network-flightmode-on"},
    {"envelope.fill", "mail-message"},
    {"folder.fill", "folder"},
    {"face.smiling.fill", "smiley"},
    {"face.dashed.fill", "smiley-shape"},
    {"face.frowning.fill", "dialog-cancel"},
    {"photo", "view-preview"},
    {"doc.richtext", "document-preview"},
    {"doc.text", "view-list-text"},
    {"paperclip", "mail-attachment"},
    {"square.and.arrow.down", "document-save"},
    {"chevron.right", "go-next"},
    {"chevron.down", "go-down"},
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
