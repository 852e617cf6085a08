/*
 * Turns symbol names into bundled icon resource paths through one constant table of name and icon
 * pairs. source() resolves a single name and names() lists every name in the table. The table is
 * fixed at compile time, and neither function keeps any other state. Several names share one icon
 * file, for instance "person", "person.fill" and "person.crop.circle" all give "user", so the
 * mapping runs one way only and an icon does not lead back to a single name.
 */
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
    {"exclamationmark.triangle.fill", "data-warning"},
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
    {"person", "user"},
    {"person.fill", "user"},
    {"person.2", "system-users"},
    {"person.2.circle.fill", "system-users"},
    {"person.2.wave.2", "meeting-attending"},
    {"person.crop.circle.fill", "user-identity"},
    {"circle.lefthalf.filled", "draw-halfcircle1"},
    {"sun.max", "brightness-high"},
    {"moon", "brightness-low"},
    {"tray.fill", "mail-folder-inbox"},
    {"tray.2.fill", "mail-folder-inbox"},
    {"archivebox.fill", "package"},
    {"icloud.square.fill", "folder-cloud"},
    {"paperplane.fill", "mail-send"},
    {"doc.text.fill", "document-edit"},
    {"exclamationmark.circle.fill", "mail-mark-important"},
    {"star.fill", "favorite"},
    {"clock.fill", "clock"},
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
    {"chevron.right", "go-next"},
    {"chevron.down", "go-down"},
    {"plus.circle.fill", "list-add"},
    {"person.2.fill", "system-users"},
    {"calendar.badge.clock", "view-calendar-upcoming-events"},
    {"tag.fill", "tag"},
    {"square.grid.2x2.fill", "view-list-icons"},
    {"icloud.circle", "cloudstatus"},
    {"icloud.and.arrow.down", "cloud-download"},
    {"icloud.and.arrow.up", "cloud-upload"},
    {"checkmark.icloud.fill", "state-ok"},
    {"exclamationmark.icloud.fill", "state-error"},
    {"questionmark.folder", "dialog-question"},
    {"lock.fill", "object-locked"},
    {"bolt.fill", "quick"},
    {"arrow.triangle.2.circlepath", "view-refresh"},
    {"tray.full", "mail-folder-inbox"},
    {"tray.full.fill", "mail-folder-inbox"},
    {"tray.and.arrow.down.fill", "mail-inbox-symbolic"},
    {"info.circle.fill", "help-about"},
    {"circle", "choice-round"},
    {"circle.dotted", "task-recurring"},
    {"envelope", "mail-message"},
    {"bubble.left.and.bubble.right", "view-conversation-balloon"},
    {"books.vertical", "folder-library"},
    {"pencil.circle", "edit-rename"},
    {"trash.circle.fill", "edit-delete"},
    {"text.alignleft", "format-justify-left"},
    {"face.smiling", "smiley"},
    {"arrowshape.turn.up.left", "mail-reply-sender"},
    {"xmark", "window-close"},
    {"checkmark", "checkmark"},
    {"doc.on.doc", "edit-copy"},
    {"power", "system-shutdown"},
    {"list.bullet.rectangle", "format-list-unordered"},
    {"sparkle.magnifyingglass", "edit-find"},
    {"hand.raised.fill", "hand"},
    {"checklist", "view-task"},
    {"arrow.down.circle.fill", "download"},
    {"questionmark.circle.fill", "question"},
    {"doc.text.magnifyingglass", "document-preview"},
    {"folder.badge.gearshape", "folder-build"},
    {"lock.shield.fill", "security-high"},
    {"antenna.radiowaves.left.and.right.slash", "network-offline"},
    {"eye.slash.fill", "view-hidden"},
};

} // namespace

// Walks the table from its first row and returns at the first name equal to symbolName. The
// comparison is exact and case-sensitive over the whole string, so "icloud" matches only its own
// row and never "icloud.fill" or "icloud.circle". The cost grows with the table's length, since
// every row may be compared once.
QString source(const QString &symbolName)
{
    for (const auto &[name, icon] : table) {
        // QLatin1String only views the ASCII name, so no QString is built for each row compared.
        // For "trash", whose icon is "edit-delete", the result is "qrc:/icons/edit-delete.svg", a
        // path into the application's compiled-in Qt resources.
        if (symbolName == QLatin1String(name))
            return QStringLiteral("qrc:/icons/%1.svg").arg(QLatin1String(icon));
    }
    // A name that is in no row gives a null QString, which SymbolTable passes on to QML unchanged.
    return {};
}

// Lists the names in table order, one for each row, copied into QStrings so the list owns its
// text; the icon column is left out.
QStringList names()
{
    QStringList out;
    // Names that share an icon each appear here, so the list is longer than the set of icon files.
    for (const auto &entry : table)
        out << QLatin1String(entry.first);
    return out;
}

} // namespace tavrin::Symbols
