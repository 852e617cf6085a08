/*
 * Implements the advanced-search criteria: two small filter types whose Spanish raw values name
 * their cases, and the SearchFilters record that holds the user's choices and tests messages
 * against them. Each filter type turns a case into text by indexing a table and turns text back
 * into a case by a linear search over its cases; its hash is the hash of that text. SearchFilters
 * starts with a one-year date range ending at the given moment. isActive, summary and matches each
 * read the same fields independently, and no call order is needed among them.
 */
#include "core/SearchFilters.h"

#include "foundation/Localization.h"
#include "foundation/Text.h"

#include <functional>
#include <memory>
#include <vector>

namespace tavrin {
namespace {

// Both tables are indexed by the Case value, so their entries must stay in the order of the enum
// declarations (any first).
constexpr std::string_view kAttachmentRaw[] = {"Cualquiera", "Con adjuntos", "Sin adjuntos"};
constexpr std::string_view kSizeRaw[] = {"Cualquiera", "Pequeño", "Mediano", "Grande"};

} // namespace

std::optional<AttachmentFilter> AttachmentFilter::fromRawValue(std::string_view raw)
{
    // The comparison is exact and case-sensitive, so "con adjuntos" in lower case gives no value;
    // the first matching case wins.
    for (AttachmentFilter f : allCases())
        if (f.rawValue() == raw)
            return f;
    return std::nullopt;
}

const std::array<AttachmentFilter, 3> &AttachmentFilter::allCases()
{
    // Kept in enum order, so fromRawValue tries any first.
    static constexpr std::array<AttachmentFilter, 3> cases = {any, withAttachments, withoutAttachments};
    return cases;
}

std::string_view AttachmentFilter::rawValue() const
{
    return kAttachmentRaw[m_case];
}

std::optional<SizeFilter> SizeFilter::fromRawValue(std::string_view raw)
{
    for (SizeFilter f : allCases())
        if (f.rawValue() == raw)
            return f;
    return std::nullopt;
}

const std::array<SizeFilter, 4> &SizeFilter::allCases()
{
    static constexpr std::array<SizeFilter, 4> cases = {any, small, medium, large};
    return cases;
}

std::string_view SizeFilter::rawValue() const
{
    return kSizeRaw[m_case];
}

// Both ends of the medium range are inclusive: 9999 bytes is small, 10000 and 100000 are medium,
// 100001 is large.
bool SizeFilter::accepts(std::uint64_t totalBytes) const
{
    switch (m_case) {
    case any:
        return true;
    case small:
        return totalBytes < 10000;
    case medium:
        return totalBytes >= 10000 && totalBytes <= 100000;
    case large:
        return totalBytes > 100000;
    }
    // Reached only when m_case holds no declared case; such a filter accepts every size.
    return true;
}

std::size_t hashValue(AttachmentFilter f)
{
    // Equal filters have equal raw values and so equal hashes, which keeps this consistent with
    // operator==.
    return std::hash<std::string_view>()(f.rawValue());
}
std::size_t hashValue(SizeFilter f)
{
    return std::hash<std::string_view>()(f.rawValue());
}

SearchFilters::SearchFilters()
    : SearchFilters(date::now())
{
}

// When the year subtraction gives no date, start falls back to now, so the range covers only that
// moment.
SearchFilters::SearchFilters(Date now)
    // A 29 February becomes 28 February.
    : startDate(date::adding(now, date::Component::Year, -1).value_or(now))
    , endDate(now)
{
}

bool SearchFilters::isActive() const
{
    // A non-empty attachmentType makes the set active on its own, whatever attachmentFilter says;
    // matches consults it only under withAttachments.
    return !subjectQuery.empty() || !bodyQuery.empty() || !fromQuery.empty() || useDateFilter
        || attachmentFilter != AttachmentFilter::any || !attachmentType.empty() || onlyInConversations || onlyHTML
        || sizeFilter != SizeFilter::any;
}

std::string SearchFilters::summary() const
{
    // Each fragment is looked up in the interface catalog, keyed by its Spanish text; the user's
    // text goes in through one substitution pass, so a placeholder typed by the user stays text.
    std::vector<std::string> fragments;
    if (!subjectQuery.empty()) {
        //% "asunto contiene '%@'"
        //: Advanced-search summary fragment: the subject filter
        fragments.push_back(l10n::substitute(
            l10n::text(TAVRIN_TEXT_ID("asunto contiene '%@'"), "asunto contiene '%@'"), {subjectQuery}));
    }
    if (!bodyQuery.empty()) {
        //% "contenido contiene '%@'"
        //: Advanced-search summary fragment: the content filter
        fragments.push_back(l10n::substitute(
            l10n::text(TAVRIN_TEXT_ID("contenido contiene '%@'"), "contenido contiene '%@'"), {bodyQuery}));
    }
    if (!fromQuery.empty()) {
        //% "de '%@'"
        //: Advanced-search summary fragment: the sender filter
        fragments.push_back(l10n::substitute(l10n::text(TAVRIN_TEXT_ID("de '%@'"), "de '%@'"), {fromQuery}));
    }
    // Short style with no time part, so both dates show as day-level values in the user's locale.
    if (useDateFilter) {
        const std::string start = date::format(startDate, date::Style::Short, date::Style::None);
        const std::string end = date::format(endDate, date::Style::Short, date::Style::None);
        //% "entre %@ y %@"
        //: Advanced-search summary fragment: the date range (start, end)
        fragments.push_back(l10n::substitute(l10n::text(TAVRIN_TEXT_ID("entre %@ y %@"), "entre %@ y %@"), {start, end}));
    }
    if (attachmentFilter == AttachmentFilter::withAttachments) {
        //% "con adjuntos"
        //: Advanced-search summary fragment
        fragments.push_back(l10n::text(TAVRIN_TEXT_ID("con adjuntos"), "con adjuntos"));
    } else if (attachmentFilter == AttachmentFilter::withoutAttachments) {
        //% "sin adjuntos"
        //: Advanced-search summary fragment
        fragments.push_back(l10n::text(TAVRIN_TEXT_ID("sin adjuntos"), "sin adjuntos"));
    }
    if (fragments.empty()) {
        //% "Sin filtros"
        //: Advanced-search summary without criteria
        return l10n::text(TAVRIN_TEXT_ID("Sin filtros"), "Sin filtros");
    }
    // Fragments are joined in a fixed order with ", ", e.g. a subject "x" and withAttachments give
    // "asunto contiene 'x', con adjuntos".
    std::string out;
    for (const std::string &fragment : fragments) {
        if (!out.empty())
            out += ", ";
        out += fragment;
    }
    return out;
}

bool SearchFilters::matches(const EmailMessage &message) const
{
    // Each criterion rejects as soon as it fails; an empty query skips its test entirely.
    if (!subjectQuery.empty() && !text::containsCaseInsensitive(message.subject, subjectQuery))
        return false;
    if (!bodyQuery.empty()) {
        // The plain body is searched first, and the HTML source, markup included, only when the
        // plain body did not match; a missing body never matches.
        const bool inPlain = message.plainBody && text::containsCaseInsensitive(message.plainBody->view(), bodyQuery);
        const bool inHtml
            = !inPlain && message.htmlBody && text::containsCaseInsensitive(message.htmlBody->view(), bodyQuery);
        if (!inPlain && !inHtml)
            return false;
    }
    if (!fromQuery.empty() && !text::containsCaseInsensitive(message.from.displayString(), fromQuery))
        return false;
    // A message without a date passes the date filter; both bounds are inclusive, so a message
    // dated exactly at endDate still matches.
    if (useDateFilter && message.date && (*message.date < startDate || *message.date > endDate))
        return false;
    switch (attachmentFilter.value()) {
    case AttachmentFilter::any:
        break;
    case AttachmentFilter::withAttachments:
        if (message.attachments.empty())
            return false;
        // The type text matches a substring of either the file name or the MIME type, e.g. "pdf"
        // accepts "report.pdf" or "application/pdf"; one matching attachment is enough.
        if (!attachmentType.empty()) {
            bool found = false;
            for (const EmailAttachment &attachment : message.attachments) {
                if (text::containsCaseInsensitive(attachment.fileName, attachmentType)
                    || text::containsCaseInsensitive(attachment.mimeType, attachmentType)) {
                    found = true;
                    break;
                }
            }
            if (!found)
                return false;
        }
        break;
    case AttachmentFilter::withoutAttachments:
        if (!message.attachments.empty())
            return false;
        break;
    }
    if (onlyInConversations && message.conversationID.empty())
        return false;
    if (onlyHTML && !message.htmlBody)
        return false;
    // Only attachment bytes are summed, not the bodies; a message without attachments totals 0, so
    // it passes small and fails medium and large.
    if (sizeFilter != SizeFilter::any) {
        std::uint64_t total = 0;
        for (const EmailAttachment &attachment : message.attachments)
            total += attachment.data.size();
        if (!sizeFilter.accepts(total))
            return false;
    }
    return true;
}

} // namespace tavrin
