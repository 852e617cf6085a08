#pragma once
// The user's choice of interface language.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// What AppLanguage needs of the user settings: a list of texts under a key, and removing a key.
class LanguageSettings {
public:
    virtual ~LanguageSettings() = default;
    virtual void setStringList(std::string_view key, const std::vector<std::string> &value) = 0;
    virtual void remove(std::string_view key) = 0;
};

class AppLanguage {
public:
    enum Case { System, English, Spanish, French, German, Italian, PortugueseBR, Russian, Arabic, Hindi,
                Japanese, ChineseHans };

    constexpr AppLanguage(Case c = System) : m_case(c) {}
    // Exact, case-sensitive match of a raw value; no value otherwise.
    static std::optional<AppLanguage> fromRawValue(std::string_view raw);
    static const std::array<AppLanguage, 12> &allCases();

    Case value() const { return m_case; }
    std::string_view rawValue() const;
    std::string_view id() const { return rawValue(); }
    std::optional<std::string> localeIdentifier() const;
    std::string displayName() const;
    // Writes "AppleLanguages" as a one-element list, or removes it for the system choice.
    void apply(LanguageSettings &settings) const;

    friend bool operator==(AppLanguage a, AppLanguage b) { return a.m_case == b.m_case; }

private:
    Case m_case;
};

} // namespace tavrin
