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
    //% "Inbox"
    //: System mailbox: Inbox
    {"inbox", TAVRIN_TEXT_ID("mailbox_inbox"), "Inbox", 1},
    //% "Sent"
    //: System mailbox: Sent
    {"sent", TAVRIN_TEXT_ID("mailbox_sent"), "Sent", 4},
    //% "Drafts"
    //: System mailbox: Drafts
    {"drafts", TAVRIN_TEXT_ID("mailbox_drafts"), "Drafts", 5},
    //% "Important"
    //: System mailbox: Important
    {"important", TAVRIN_TEXT_ID("mailbox_important"), "Important", 3},
    //% "Starred"
    //: System mailbox: Starred
    {"starred", TAVRIN_TEXT_ID("mailbox_starred"), "Starred", 2},
    //% "Scheduled"
    //: System mailbox: Scheduled
    {"scheduled", TAVRIN_TEXT_ID("mailbox_scheduled"), "Scheduled", 6},
    //% "Archived"
    //: System mailbox: Archived
    {"archived", TAVRIN_TEXT_ID("mailbox_archived"), "Archived", 7},
    //% "Spam"
    //: System mailbox: Spam
    {"spam", TAVRIN_TEXT_ID("mailbox_spam"), "Spam", 8},
    //% "Trash"
    //: System mailbox: Trash
    {"trash", TAVRIN_TEXT_ID("mailbox_trash"), "Trash", 9},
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
    return l10n::text(kMailboxes[m_case].key, kMailboxes[m_case].defaultName);
}

std::size_t hashValue(GmailSystemMailbox m)
{
    return std::hash<std::string_view>()(m.rawValue());
}

} // namespace tavrin
