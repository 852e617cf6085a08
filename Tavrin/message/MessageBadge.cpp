/*
 * Turns a message's labels, smart category and tone into chips. Each trimmed label is tried as a
 * system mailbox, then as a Gmail category tab, and otherwise taken as a user label. A set per
 * kind keeps only the first label of each mailbox, tab or stripped name. Mailbox, tab, category
 * and tone chips take their symbol and colour from tables indexed by their enum's value, and
 * colours stay symbolic until BadgeTint::resolved picks the light or the dark value.
 */
#include "message/MessageBadge.h"

#include "core/LabelClassification.h"
#include "foundation/Text.h"
#include "message/AvatarStyle.h"
#include "platform/Translations.h"

#include <array>
#include <set>

namespace tavrin {

namespace {

using Named = BadgeTint::Named;

// One table entry. Each table below must keep its enum's case order, because the case's value is
// used directly as the index.
struct Chip {
    const char *symbol;
    Named color;
};

// By GmailSystemMailbox case.
constexpr std::array<Chip, 9> mailboxChips {{
    {"tray.fill", Named::blue},
    {"paperplane.fill", Named::indigo},
    {"doc.text.fill", Named::gray},
    {"exclamationmark.circle.fill", Named::yellow},
    {"star.fill", Named::yellow},
    {"clock.fill", Named::purple},
    {"archivebox.fill", Named::brown},
    {"exclamationmark.octagon.fill", Named::orange},
    {"trash.fill", Named::red},
}};

// By GmailCategoryFolder case.
constexpr std::array<Chip, 5> categoryTabChips {{
    {"person.crop.circle.fill", Named::teal},
    {"tag.circle.fill", Named::pink},
    {"person.2.circle.fill", Named::cyan},
    {"bell.circle.fill", Named::mint},
    {"bubble.left.and.bubble.right.fill", Named::indigo},
}};

// By IntelligenceService::EmailCategory.
constexpr std::array<Chip, 9> smartCategoryChips {{
    {"briefcase.fill", Named::blue},
    {"person.fill", Named::green},
    {"dollarsign.circle.fill", Named::yellow},
    {"cart.fill", Named::orange},
    {"airplane", Named::purple},
    {"bubble.left.and.bubble.right.fill", Named::pink},
    {"envelope.fill", Named::cyan},
    {"exclamationmark.octagon.fill", Named::red},
    {"folder.fill", Named::gray},
}};

// By IntelligenceService::Sentiment.
constexpr std::array<Chip, 3> toneChips {{
    {"face.smiling.fill", Named::green},
    {"face.dashed.fill", Named::gray},
    {"face.frowning.fill", Named::red},
}};

// Light tints dark enough to read as text on a pale chip; dark tints bright enough on a dark one.
struct Tints {
    QRgb light;
    QRgb dark;
};
// Indexed by the value of BadgeTint::Named, so the thirteen rows must follow that enum's order.
constexpr std::array<Tints, 13> tints {{
    {0x0040DD, 0x0A84FF}, // blue
    {0x3634A3, 0x7D7AFF}, // indigo
    {0x6C6C70, 0x98989D}, // gray
    {0xA05A00, 0xFFD60A}, // yellow
    {0x8944AB, 0xBF5AF2}, // purple
    {0x7F6545, 0xAC8E68}, // brown
    {0xC93400, 0xFF9F0A}, // orange
    {0xD70015, 0xFF453A}, // red
    {0x00788A, 0x40C8E0}, // teal
    {0xD30F45, 0xFF375F}, // pink
    {0x0071A4, 0x64D2FF}, // cyan
    {0x0C817B, 0x63E6E2}, // mint
    {0x248A3D, 0x30D158}, // green
}};

// Uses the view's length, so the text need not end in a null character.
QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// toolTip stays empty and singleLine stays false unless the caller sets them afterwards.
MessageBadge chip(QString id, QString title, const Chip &c)
{
    MessageBadge badge;
    badge.id = std::move(id);
    badge.title = std::move(title);
    badge.systemImage = QLatin1String(c.symbol);
    badge.color = BadgeTint::of(c.color);
    return badge;
}

} // namespace

QColor BadgeTint::resolved(bool dark) const
{
    if (named) {
        const Tints &t = tints[std::size_t(*named)];
        return QColor::fromRgb(dark ? t.dark : t.light);
    }
    // A hue colour has a fixed saturation and value, so it looks the same in both appearances.
    return QColor::fromHsvF(float(hue), 0.6f, 0.8f);
}

std::string MessageBadge::stripLabelPrefix(std::string_view label)
{
    // Quotes and backslashes at both ends, and blanks between them: a label made only of these
    // has no name.
    std::string_view name = label;
    // Each pass trims blanks, then quotes and backslashes from both ends, until a pass leaves the
    // length unchanged. For quote, blank, backslash, quote, Work, backslash, quote, blank, quote:
    // pass one leaves blank, backslash, quote, Work, backslash, quote, blank; pass two leaves
    // Work; pass three changes nothing and stops.
    for (std::size_t before = 0; before != name.size();) {
        before = name.size();
        name = text::trimmed(name);
        const std::size_t first = name.find_first_not_of("\"\\");
        // A name made only of quotes and backslashes becomes empty here, and the next pass ends
        // the loop.
        name = first == std::string_view::npos ? std::string_view()
                                               : name.substr(first, name.find_last_not_of("\"\\") - first + 1);
    }
    // The folder prefix is looked for only after the quoting is gone, and any blanks it leaves are
    // trimmed.
    return std::string(text::trimmed(LabelClassification::withoutFolderPrefix(name)));
}

std::vector<MessageBadge> MessageBadge::labelBadges(const std::vector<std::string> &labels)
{
    std::vector<MessageBadge> badges;
    std::set<GmailSystemMailbox::Case> mailboxes;
    std::set<GmailCategoryFolder::Case> categories;
    std::set<std::string> userNames;
    for (const std::string &raw : labels) {
        const std::string_view label = text::trimmed(raw);
        if (label.empty() || LabelClassification::isIgnorableLabel(label))
            continue;
        if (const auto mailbox = LabelClassification::systemMailbox(label)) {
            // insert reports whether the case is new, so a later label naming the same mailbox
            // adds nothing and the first one keeps its place.
            if (mailboxes.insert(mailbox->value()).second)
                badges.push_back(chip(QStringLiteral("mailbox:") + q(mailbox->rawValue()), q(mailbox->localizedName()),
                    mailboxChips[std::size_t(mailbox->value())]));
            continue;
        }
        if (const auto category = LabelClassification::gmailCategory(label)) {
            if (categories.insert(category->value()).second)
                badges.push_back(chip(QStringLiteral("category:") + q(category->rawValue()),
                    q(category->localizedName()), categoryTabChips[std::size_t(category->value())]));
            continue;
        }
        // Duplicates are found by stripped name, so a quoted and an unquoted spelling of one label
        // give one chip.
        std::string name = stripLabelPrefix(label);
        if (name.empty() || !userNames.insert(name).second)
            continue;
        // The title is the last path segment, with trailing slashes ignored. For
        // "Projects/Alpha/", end is 13 and slash is 8, so the title is the 5 characters from 9,
        // "Alpha". "Work" has no slash and keeps all 4 characters. A name made only of slashes
        // keeps the whole name.
        std::string_view title = name;
        const std::size_t end = name.find_last_not_of('/');
        if (end != std::string::npos) {
            const std::size_t slash = name.rfind('/', end);
            title = std::string_view(name).substr(
                slash == std::string::npos ? 0 : slash + 1, slash == std::string::npos ? end + 1 : end - slash);
        }
        MessageBadge badge;
        // The id keeps the full name, so "A/X" and "B/X" share the title "X" but stay separate
        // badges.
        badge.id = QStringLiteral("user:") + q(name);
        badge.title = q(title);
        badge.systemImage = QStringLiteral("tag");
        badge.color = BadgeTint::ofHue(avatarHue(name));
        badges.push_back(std::move(badge));
    }
    // Every label badge, of any kind, gets its own title as its tooltip.
    for (MessageBadge &badge : badges) {
        badge.toolTip = badge.title;
        badge.singleLine = true;
    }
    return badges;
}

MessageBadge MessageBadge::categoryChip(IntelligenceService::EmailCategory category)
{
    // The raw value serves as both the id suffix and the title, so this title is not localized.
    const QString raw = q(IntelligenceService::rawValue(category));
    return chip(QStringLiteral("smartCategory:") + raw, raw, smartCategoryChips[std::size_t(category)]);
}

MessageBadge MessageBadge::toneChip(IntelligenceService::Sentiment sentiment)
{
    // The id uses the raw value, so it does not change with the language.
    const QString name = IntelligenceService::localizedName(sentiment);
    MessageBadge badge = chip(
        QStringLiteral("tone:") + q(IntelligenceService::rawValue(sentiment)), name, toneChips[std::size_t(sentiment)]);
    //% "Tone: %@"
    //: Sentiment tooltip
    badge.toolTip = Translations::filled(qtTrId("intelligence_tone_help_format"), {name});
    return badge;
}

std::vector<MessageBadge> MessageBadge::badgeRow(const std::vector<std::string> &labels,
    std::optional<IntelligenceService::EmailCategory> category, std::optional<IntelligenceService::Sentiment> sentiment)
{
    std::vector<MessageBadge> row;
    if (category)
        row.push_back(categoryChip(*category));
    if (sentiment)
        row.push_back(toneChip(*sentiment));
    for (MessageBadge &badge : labelBadges(labels))
        row.push_back(std::move(badge));
    return row;
}

} // namespace tavrin
