#include "core/SearchFilters.h"

#include "foundation/Text.h"

#include <functional>
#include <memory>

namespace tavrin {
namespace {

constexpr std::string_view kAttachmentRaw[] = {"Cualquiera", "Con adjuntos", "Sin adjuntos"};
constexpr std::string_view kSizeRaw[] = {"Cualquiera", "Pequeño", "Mediano", "Grande"};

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
    // A 29 February becomes 28 February.
    : startDate(date::adding(now, date::Component::Year, -1).value_or(now))
    , endDate(now)
{
}

bool SearchFilters::isActive() const
{
    return !subjectQuery.empty() || !bodyQuery.empty() || !fromQuery.empty() || useDateFilter
        || attachmentFilter != AttachmentFilter::any || !attachmentType.empty() || onlyInConversations || onlyHTML
        || sizeFilter != SizeFilter::any;
}

std::string SearchFilters::summary() const
{
    std::string out;
    auto fragment = [&out](std::initializer_list<std::string_view> parts) {
        if (!out.empty())
            out += ", ";
        for (std::string_view part : parts)
            out += part;
    };
    if (!subjectQuery.empty())
        fragment({"asunto contiene '", subjectQuery, "'"});
    if (!bodyQuery.empty())
        fragment({"contenido contiene '", bodyQuery, "'"});
    if (!fromQuery.empty())
        fragment({"de '", fromQuery, "'"});
    if (useDateFilter)
        fragment({"entre ", date::format(startDate, date::Style::Short, date::Style::None), " y ",
            date::format(endDate, date::Style::Short, date::Style::None)});
    if (attachmentFilter == AttachmentFilter::withAttachments)
        fragment({"con adjuntos"});
    else if (attachmentFilter == AttachmentFilter::withoutAttachments)
        fragment({"sin adjuntos"});
    return out.empty() ? std::string("Sin filtros") : out;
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
