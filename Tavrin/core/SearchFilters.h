#pragma once
// The advanced search: the user's criteria and the test of one message against them.

#include "core/EmailMessage.h"
#include "foundation/Date.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

class AttachmentFilter {
public:
    enum Case { any, withAttachments, withoutAttachments };

    constexpr AttachmentFilter(Case c = any)
        : m_case(c)
    {
    }
    // Exact match of a raw value ("Cualquiera", "Con adjuntos", "Sin adjuntos"); no value otherwise.
    static std::optional<AttachmentFilter> fromRawValue(std::string_view raw);
    static const std::array<AttachmentFilter, 3> &allCases();

    constexpr Case value() const { return m_case; }
    std::string_view rawValue() const;
    std::string_view id() const { return rawValue(); }

    friend constexpr bool operator==(AttachmentFilter a, AttachmentFilter b) { return a.m_case == b.m_case; }

private:
    Case m_case;
};

class SizeFilter {
public:
    enum Case { any, small, medium, large };

    constexpr SizeFilter(Case c = any)
        : m_case(c)
    {
    }
    // Exact match of a raw value ("Cualquiera", "Pequeño", "Mediano", "Grande"); no value otherwise.
    static std::optional<SizeFilter> fromRawValue(std::string_view raw);
    static const std::array<SizeFilter, 4> &allCases();

    constexpr Case value() const { return m_case; }
    std::string_view rawValue() const;
    std::string_view id() const { return rawValue(); }
    // Whether a total attachment size in bytes passes: small below 10000, medium 10000 to 100000
    // inclusive, large above 100000.
    bool accepts(std::uint64_t totalBytes) const;

    friend constexpr bool operator==(SizeFilter a, SizeFilter b) { return a.m_case == b.m_case; }

private:
    Case m_case;
};

std::size_t hashValue(AttachmentFilter f);
std::size_t hashValue(SizeFilter f);

struct SearchFilters {
    std::string subjectQuery;
    std::string bodyQuery;
    std::string fromQuery;
    bool useDateFilter = false;
    Date startDate {};
    Date endDate {};
    AttachmentFilter attachmentFilter;
    std::string attachmentType; // file name or type; applies only with withAttachments
    bool onlyInConversations = false;
    bool onlyHTML = false;
    SizeFilter sizeFilter;

    // A new filter set: the range runs from one calendar year before now (in the current calendar
    // and time zone) to now.
    SearchFilters();
    explicit SearchFilters(Date now);

    bool isActive() const;
    // One line in Spanish naming the text, date and attachment criteria ("asunto contiene 'x', de
    // 'y', entre 3/1/25 y 3/31/25, con adjuntos"), dates in the locale's short style; "Sin
    // filtros" when none of those is set (the type text, the two switches and the size never
    // show). The user's texts go in unchanged.
    std::string summary() const;
    // Subject, body, sender, date, attachments, conversation, HTML and size, in that order;
    // texts are contained ignoring letter case but not accents.
    bool matches(const EmailMessage &message) const;

    friend bool operator==(const SearchFilters &, const SearchFilters &) = default;
};

} // namespace tavrin
