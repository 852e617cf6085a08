#pragma once
// Turns the webmail labels of a set of messages into the sidebar's system mailboxes, category tabs
// and user label tree, and holds the rules for single labels: normalisation, ignorable labels and
// the multilingual alias tables.

#include "core/EmailMessage.h"
#include "core/GmailCategoryFolder.h"
#include "core/GmailSystemMailbox.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tavrin {

struct LabelClassification {
    struct SystemMailboxBucket {
        GmailSystemMailbox mailbox;
        std::int64_t count = 0; // messages of the input that carry the mailbox, once per message

        GmailSystemMailbox id() const { return mailbox; }
        friend bool operator==(const SystemMailboxBucket &, const SystemMailboxBucket &) = default;
    };

    struct GmailCategoryBucket {
        GmailCategoryFolder category;
        std::int64_t count = 0;

        GmailCategoryFolder id() const { return category; }
        friend bool operator==(const GmailCategoryBucket &, const GmailCategoryBucket &) = default;
    };

    struct UserLabelNode {
        std::string path; // the pieces as written, trimmed, joined with "/"; the identity
        std::string name; // the last piece
        std::int64_t count = 0; // distinct message ids carrying this path or one below it
        std::int64_t directCount = 0; // distinct message ids carrying exactly this path
        std::vector<UserLabelNode> children;

        const std::string &id() const { return path; }
        friend bool operator==(const UserLabelNode &, const UserLabelNode &) = default;
    };

    // Message ids by label path, as one pass collects them.
    using PathIDs = std::unordered_map<std::string, std::unordered_set<std::string>>;
    // The counts of one label path: distinct messages carrying exactly it, and those carrying it or
    // a path below it (none: not counted, `directCount` stands in).
    struct PathCounts {
        std::int64_t direct = 0;
        std::optional<std::int64_t> total;
    };
    using CountsByPath = std::unordered_map<std::string, PathCounts>;
    // Messages per system mailbox and per category, by the case's value().
    using MailboxCounts = std::array<std::int64_t, 9>;
    using CategoryCounts = std::array<std::int64_t, 5>;

    std::vector<SystemMailboxBucket> systemMailboxes; // in display order
    std::vector<GmailCategoryBucket> gmailCategories; // in display order
    std::vector<UserLabelNode> userLabelTree; // roots, sorted by path

    // Three empty lists.
    static const LabelClassification &empty();

    // Trims white space, then double quotes and backslashes at both ends, drops one leading
    // "[gmail]/", "[google mail]/" or "[imap]/" (any case), folds diacritics and lower-cases.
    static std::string normalizeLabel(std::string_view label);
    // The label without one leading "[gmail]/", "[google mail]/" or "[imap]/" (any case).
    static std::string_view withoutFolderPrefix(std::string_view label);
    // Blank labels, internal prefixes ("imap_", "$", "\", "smartlabel_") and read-state, attachment
    // and mute words, which the sidebar leaves out everywhere.
    static bool isIgnorableLabel(std::string_view label);
    // The mailbox or category whose alias table holds the normalised label; tables are tried in
    // declaration order. Ignorable labels are not screened here.
    static std::optional<GmailSystemMailbox> systemMailbox(std::string_view rawLabel);
    static std::optional<GmailCategoryFolder> gmailCategory(std::string_view rawLabel);

    // One classification pass. Each distinct raw label text is classified once per pass.
    static LabelClassification build(const std::vector<EmailMessage> &messages);

    // The sorted roots of the tree over `paths` and all their ancestors; counts are the sizes of the
    // id sets (`count` falls back to `directCount` when `total` has no entry), ancestors included.
    static std::vector<UserLabelNode> buildUserLabelTree(
        const std::set<std::string> &paths, const PathIDs &direct, const PathIDs &total);
    // The classification of counts already made: the mailboxes and categories counted above zero,
    // each in display order, and the tree over the paths of `paths` and their ancestors (a path
    // missing from `paths`, an ancestor, counts 0).
    static LabelClassification fromCounts(
        const MailboxCounts &mailboxes, const CategoryCounts &categories, CountsByPath paths);
    // The path a user label gives (trimmed already): its pieces between "/" trimmed, empty ones
    // dropped, joined with "/". Empty when no piece is left.
    static std::string userLabelPath(std::string_view label);

    friend bool operator==(const LabelClassification &, const LabelClassification &) = default;
};

std::size_t hashValue(const LabelClassification::SystemMailboxBucket &b);
std::size_t hashValue(const LabelClassification::GmailCategoryBucket &b);
std::size_t hashValue(const LabelClassification::UserLabelNode &n);

} // namespace tavrin
