/*
 * Gives each GmailCategoryFolder case its label name, text key, English fallback name and sidebar
 * position by using the enum value as an index into kCategories. fromRawValue() scans allCases()
 * and compares raw names. The hash is that of the raw name, so equal cases always hash alike.
 */
#include "core/GmailCategoryFolder.h"

#include "foundation/Localization.h"

#include <functional>

namespace tavrin {
namespace {

// One case's data. displayPosition is 1-based and differs from declaration order: updates is
// declared fourth but shown second.
struct CategoryInfo {
    std::string_view raw;
    std::string_view key;
    std::string_view defaultName;
    int displayPosition;
};

// In declaration order.
constexpr CategoryInfo kCategories[] = {
    //% "Personal"
    //: Gmail tab: Personal
    {"personal", TAVRIN_TEXT_ID("gmail_category_personal"), "Personal", 1},
    //% "Promotions"
    //: Gmail tab: Promotions
    {"promotions", TAVRIN_TEXT_ID("gmail_category_promotions"), "Promotions", 3},
    //% "Social"
    //: Gmail tab: Social
    {"social", TAVRIN_TEXT_ID("gmail_category_social"), "Social", 4},
    //% "Updates"
    //: Gmail tab: Updates
    {"updates", TAVRIN_TEXT_ID("gmail_category_updates"), "Updates", 2},
    //% "Forums"
    //: Gmail tab: Forums
    {"forums", TAVRIN_TEXT_ID("gmail_category_forums"), "Forums", 5},
};

} // namespace

// A linear, case-sensitive scan over the five cases, so "Personal" or " personal" gives no value.
std::optional<GmailCategoryFolder> GmailCategoryFolder::fromRawValue(std::string_view raw)
{
    for (GmailCategoryFolder c : allCases())
        if (c.rawValue() == raw)
            return c;
    return std::nullopt;
}

const std::array<GmailCategoryFolder, 5> &GmailCategoryFolder::allCases()
{
    static constexpr std::array<GmailCategoryFolder, 5> cases = {personal, promotions, social, updates, forums};
    return cases;
}

std::string_view GmailCategoryFolder::rawValue() const
{
    // m_case indexes kCategories directly, so its rows must follow the Case order. For example,
    // updates (3) reads row 3, which is "updates" at position 2.
    return kCategories[m_case].raw;
}

int GmailCategoryFolder::displayPosition() const
{
    return kCategories[m_case].displayPosition;
}

std::string GmailCategoryFolder::localizedName() const
{
    return l10n::text(kCategories[m_case].key, kCategories[m_case].defaultName);
}

std::size_t hashValue(GmailCategoryFolder c)
{
    return std::hash<std::string_view>()(c.rawValue());
}

} // namespace tavrin
