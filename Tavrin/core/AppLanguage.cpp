/*
 * Maps each language case to its raw value and native name through one table indexed by the enum.
 * It writes the choice into settings as a one-item list, or clears it.
 */
#include "core/AppLanguage.h"

#include "foundation/Localization.h"

namespace tavrin {

namespace {

struct Entry {
    std::string_view rawValue;
    std::string_view displayName; // the language's own name; the system case is looked up instead
};

// In declaration order, which is also the picker's order.
constexpr std::array<Entry, 12> kEntries {{
    {"system", ""},
    {"en", "English"},
    {"es", "Español"},
    {"fr", "Français"},
    {"de", "Deutsch"},
    {"it", "Italiano"},
    {"pt-BR", "Português (Brasil)"},
    {"ru", "Русский"},
    {"ar", "العربية"},
    {"hi", "हिन्दी"},
    {"ja", "日本語"},
    {"zh-Hans", "中文（简体）"},
}};

constexpr std::string_view kAppleLanguagesKey = "AppleLanguages";

} // namespace

std::optional<AppLanguage> AppLanguage::fromRawValue(std::string_view raw)
{
    // Row i becomes Case i, so the table must stay in enum order: "fr" is row 3, which is French.
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        if (kEntries[i].rawValue == raw)
            return AppLanguage(static_cast<Case>(i));
    }
    return std::nullopt;
}

const std::array<AppLanguage, 12> &AppLanguage::allCases()
{
    static constexpr std::array<AppLanguage, 12> cases {
        System, English, Spanish, French, German, Italian, PortugueseBR, Russian, Arabic, Hindi, Japanese, ChineseHans};
    return cases;
}

std::string_view AppLanguage::rawValue() const
{
    // The enum value indexes the table directly.
    return kEntries[m_case].rawValue;
}

std::optional<std::string> AppLanguage::localeIdentifier() const
{
    // The row's raw value "system" is no locale, so none is given.
    if (m_case == System)
        return std::nullopt;
    return std::string(rawValue());
}

std::string AppLanguage::displayName() const
{
    // The table holds no name for this case; the localized text is used instead.
    if (m_case == System)
        //% "Sistema"
        //: Language option: follow system
        return l10n::text(TAVRIN_TEXT_ID("language_system"), "Sistema");
    return std::string(kEntries[m_case].displayName);
}

void AppLanguage::apply(LanguageSettings &settings) const
{
    // German stores the list ["de"]; System removes the key, so no language is stored.
    if (const auto code = localeIdentifier())
        settings.setStringList(kAppleLanguagesKey, {*code});
    else
        settings.remove(kAppleLanguagesKey);
}

} // namespace tavrin
