#include "core/GmailSystemMailbox.h"

#include "foundation/Localization.h"

#include <functional>

namespace tavrin {
namespace {

struct MailboxInfo {
    std::string_view raw;
    std::string_view key;
    std::string_view defaultName;
    int displayPosition;
};

// In declaration order.
constexpr MailboxInfo kMailboxes[] = {
    {"inbox", "mailbox_inbox", "Inbox", 1},
    {"sent", "mailbox_sent", "Sent", 4},
    {"drafts", "mailbox_drafts", "Drafts", 5},
    {"important", "mailbox_important", "Important", 3},
    {"starred", "mailbox_starred", "Starred", 2},
    {"scheduled", "mailbox_scheduled", "Scheduled", 6},
    {"archived", "mailbox_archived", "Archived", 7},
    {"spam", "mailbox_spam", "Spam", 8},
    {"trash", "mailbox_trash", "Trash", 9},
};

} // namespace

std::optional<GmailSystemMailbox> GmailSystemMailbox::fromRawValue(std::string_view raw)
{
    for (GmailSystemMailbox m : allCases())
        if (m.rawValue() == raw)
            return m;
    return std::nullopt;
}

const std::array<GmailSystemMailbox, 9> &GmailSystemMailbox::allCases()
{
    static constexpr std::array<GmailSystemMailbox, 9> cases
        = {inbox, sent, drafts, important, starred, scheduled, archived, spam, trash};
    return cases;
}

std::string_view GmailSystemMailbox::rawValue() const
{
    return kMailboxes[m_case].raw;
}

int GmailSystemMailbox::displayPosition() const
{
    return kMailboxes[m_case].displayPosition;
}

std::string GmailSystemMailbox::localizedName() const
{
    return l10n::tr(kMailboxes[m_case].key, kMailboxes[m_case].defaultName);
}

std::size_t hashValue(GmailSystemMailbox m)
{
    return std::hash<std::string_view>()(m.rawValue());
}

} // namespace tavrin
