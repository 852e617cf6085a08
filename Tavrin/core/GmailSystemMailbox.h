#pragma once
// The webmail's system mailboxes, as its labels name them.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

class GmailSystemMailbox {
public:
    // Declaration order: the order of allCases() and of the alias lookup.
    enum Case { inbox, sent, drafts, important, starred, scheduled, archived, spam, trash };

    constexpr GmailSystemMailbox(Case c = inbox)
        : m_case(c)
    {
    }
    // Exact match of a raw value (the case name); no value otherwise.
    static std::optional<GmailSystemMailbox> fromRawValue(std::string_view raw);
    static const std::array<GmailSystemMailbox, 9> &allCases();

    constexpr Case value() const { return m_case; }
    std::string_view rawValue() const;
    std::string_view id() const { return rawValue(); }
    // Position in the sidebar, 1 first: Inbox, Starred, Important, Sent, Drafts, Scheduled,
    // Archived, Spam, Trash.
    int displayPosition() const;
    std::string localizedName() const;

    friend constexpr bool operator==(GmailSystemMailbox a, GmailSystemMailbox b) { return a.m_case == b.m_case; }

private:
    Case m_case;
};

std::size_t hashValue(GmailSystemMailbox m);

} // namespace tavrin

template <> struct std::hash<tavrin::GmailSystemMailbox> {
    std::size_t operator()(tavrin::GmailSystemMailbox m) const noexcept { return tavrin::hashValue(m); }
};
