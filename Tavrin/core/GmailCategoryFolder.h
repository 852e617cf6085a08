#pragma once
// The webmail's category tabs, as its labels name them.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

class GmailCategoryFolder {
public:
    // Declaration order: the order of allCases() and of the alias lookup.
    enum Case { personal, promotions, social, updates, forums };

    constexpr GmailCategoryFolder(Case c = personal)
        : m_case(c)
    {
    }
    // Exact match of a raw value (the case name); no value otherwise.
    static std::optional<GmailCategoryFolder> fromRawValue(std::string_view raw);
    static const std::array<GmailCategoryFolder, 5> &allCases();

    constexpr Case value() const { return m_case; }
    std::string_view rawValue() const;
    std::string_view id() const { return rawValue(); }
    // Position in the sidebar, 1 first: Personal, Updates, Promotions, Social, Forums.
    int displayPosition() const;
    std::string localizedName() const;

    friend constexpr bool operator==(GmailCategoryFolder a, GmailCategoryFolder b) { return a.m_case == b.m_case; }

private:
    Case m_case;
};

std::size_t hashValue(GmailCategoryFolder c);

} // namespace tavrin

template <> struct std::hash<tavrin::GmailCategoryFolder> {
    std::size_t operator()(tavrin::GmailCategoryFolder c) const noexcept { return tavrin::hashValue(c); }
};
