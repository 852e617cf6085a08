#include "core/SearchFilters.h"

#include "foundation/Text.h"

#include <unicode/calendar.h>

#include <functional>
#include <memory>

namespace tavrin {
namespace {

constexpr std::string_view kAttachmentRaw[] = {"Cualquiera", "Con adjuntos", "Sin adjuntos"};
constexpr std::string_view kSizeRaw[] = {"Cualquiera", "Pequeño", "Mediano", "Grande"};

// One calendar year before `now` in the current calendar and time zone; `now` when the calendar
// cannot tell. A 29 February becomes 28 February.
Date oneYearBefore(Date now)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(status));
    if (U_FAILURE(status) || !calendar)
        return now;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    calendar->setTime(UDate(ms), status);
    calendar->add(UCAL_YEAR, -1, status);
    const UDate result = calendar->getTime(status);
    if (U_FAILURE(status))
        return now;
    return std::chrono::floor<std::chrono::seconds>(
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(std::int64_t(result))));
}

} // namespace

std::optional<AttachmentFilter> AttachmentFilter::fromRawValue(std::string_view raw)
{
    for (AttachmentFilter f : allCases())
        if (f.rawValue() == raw)
            return f;
    return std::nullopt;
}

const std::array<AttachmentFilter, 3> &AttachmentFilter::allCases()
{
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
    return true;
}

std::size_t hashValue(AttachmentFilter f)
{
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

SearchFilters::SearchFilters(Date now)
    : startDate(oneYearBefore(now))
    , endDate(now)
{
}

bool SearchFilters::isActive() const
{
    return !subjectQuery.empty() || !bodyQuery.empty() || !fromQuery.empty() || useDateFilter
        || attachmentFilter != AttachmentFilter::any || !attachmentType.empty() || onlyInConversations || onlyHTML
        || sizeFilter != SizeFilter::any;
}

bool SearchFilters::matches(const EmailMessage &message) const
{
    if (!subjectQuery.empty() && !text::containsCaseInsensitive(message.subject, subjectQuery))
        return false;
    if (!bodyQuery.empty()) {
        const bool inPlain = message.plainBody && text::containsCaseInsensitive(message.plainBody->view(), bodyQuery);
        const bool inHtml
            = !inPlain && message.htmlBody && text::containsCaseInsensitive(message.htmlBody->view(), bodyQuery);
        if (!inPlain && !inHtml)
            return false;
    }
    if (!fromQuery.empty() && !text::containsCaseInsensitive(message.from.displayString(), fromQuery))
        return false;
    if (useDateFilter && message.date && (*message.date < startDate || *message.date > endDate))
        return false;
    switch (attachmentFilter.value()) {
    case AttachmentFilter::any:
        break;
    case AttachmentFilter::withAttachments:
        if (message.attachments.empty())
            return false;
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
