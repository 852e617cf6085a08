#pragma once
// The chips under a message's subject: its smart category, its tone, and one chip for each
// distinct system mailbox, category tab and user label among its labels.

#include "services/IntelligenceService.h"

#include <QColor>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// A chip's colour: one of the standard named colours, or a hue (saturation 0.6, brightness 0.8)
// for user labels. Resolved for the light or the dark appearance when drawn.
struct BadgeTint {
    enum class Named { blue, indigo, gray, yellow, purple, brown, orange, red, teal, pink, cyan, mint, green };

    std::optional<Named> named;
    double hue = 0;

    static BadgeTint of(Named name) { return {name, 0}; }
    static BadgeTint ofHue(double hue) { return {std::nullopt, hue}; }
    QColor resolved(bool dark) const;

    friend bool operator==(const BadgeTint &, const BadgeTint &) = default;
};

struct MessageBadge {
    QString
        id; // "mailbox:inbox", "category:social", "user:" + label name; "smartCategory:" / "tone:" for the two chips
    QString title;
    QString systemImage;
    BadgeTint color;
    QString toolTip; // empty: none
    bool singleLine = false; // label badges keep their title to one line

    friend bool operator==(const MessageBadge &, const MessageBadge &) = default;

    // One badge per distinct mailbox, category tab and user label, in the labels' order;
    // blank and ignorable labels give none.
    static std::vector<MessageBadge> labelBadges(const std::vector<std::string> &labels);
    // A user label's display name: quotes, backslashes (and blanks among them) trimmed from both
    // ends, one leading "[gmail]/", "[google mail]/" or "[imap]/" (any case) dropped, white space
    // trimmed.
    static std::string stripLabelPrefix(std::string_view label);
    static MessageBadge categoryChip(IntelligenceService::EmailCategory category);
    static MessageBadge toneChip(IntelligenceService::Sentiment sentiment);
    // The badge row: the category chip, the tone chip, then the label badges. Empty: no row.
    static std::vector<MessageBadge> badgeRow(const std::vector<std::string> &labels,
        std::optional<IntelligenceService::EmailCategory> category,
        std::optional<IntelligenceService::Sentiment> sentiment);
};

} // namespace tavrin
