#include "platform/Symbols.h"

#include <array>
#include <utility>

namespace tavrin::Symbols {

namespace {

// Symbol name -> bundled icon file (without ".svg").
constexpr std::pair<const char *, const char *> table[] = {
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
    {"calendar", "view-calendar"},
    {"paperclip", "mail-attachment"},
    {"slider.horizontal.3", "adjustlevels"},
    {"info.circle", "help-about"},
    {"arrow.down.doc", "download"},
    {"globe", "globe"},
    {"person.crop.circle", "user"},
    {"person.crop.circle.badge.checkmark", "im-user-online"},
    {"square.and.arrow.down", "document-import"},
    {"questionmark.circle", "question"},
    {"magnifyingglass.circle.fill", "edit-find"},
    {"exclamationmark.triangle.fill", "dialog-warning"},
    {"wrench.and.screwdriver", "tools"},
    {"arrow.clockwise", "view-refresh"},
    {"trash", "edit-delete"},
    {"target", "crosshairs"},
    {"app.badge", "notifications"},
    {"hand.tap", "transform-browse"},
    {"square.stack.3d.up", "object-order-front"},
    {"laptopcomputer", "computer-laptop"},
    {"ipad", "tablet"},
    {"iphone", "smartphone"},
    {"checkmark.circle.fill", "dialog-ok-apply"},
    {"tray.2.fill", "mail-folder-inbox"},
    {"tray.fill", "mail-receive"},
    {"archivebox.fill", "package"},
    {"icloud.square.fill", "folder-cloud"},
    {"paperplane.fill", "mail-send"},
    {"doc.text.fill", "document-edit"},
    {"exclamationmark.circle.fill", "mail-mark-important"},
    {"star.fill", "favorite"},
    {"clock.fill", "clock"},
    {"exclamationmark.octagon.fill", "mail-mark-junk"},
    {"trash.fill", "trash-empty"},
    {"person.crop.circle.fill", "user-identity"},
    {"tag.circle.fill", "mail-tagged"},
    {"person.2.circle.fill", "user-others"},
    {"bell.circle.fill", "notifications"},
    {"bubble.left.and.bubble.right.fill", "dialog-messages"},
    {"briefcase.fill", "tools"},
    {"person.fill", "im-user"},
    {"dollarsign.circle.fill", "format-currency"},
    {"cart.fill", "amarok_cart_view"},
    {"airplane", "network-flightmode-on"},
    {"envelope.fill", "mail-message"},
    {"folder.fill", "folder"},
    {"tag.fill", "tag"},
    {"chevron.right", "arrow-right"},
    {"chevron.down", "arrow-down"},
};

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
