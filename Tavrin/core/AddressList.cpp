#include "core/AddressList.h"

#include "core/ByteScan_p.h"
#include "core/EncodedWords.h"

namespace tavrin::mail {

EmailAddress readMailbox(std::string_view decoded)
{
    const std::size_t lt = decoded.find('<');
    const std::size_t gt = decoded.find('>');
    if (lt == std::string_view::npos || gt == std::string_view::npos || gt < lt)
        return EmailAddress {std::nullopt, std::string(decoded)};
    EmailAddress a;
    const std::string_view name = bytes::trimChars(decoded.substr(0, lt), "\" ");
    if (!name.empty())
        a.name = std::string(name);
    a.address = std::string(bytes::trim(decoded.substr(lt + 1, gt - lt - 1)));
    return a;
}

std::optional<EmailAddress> parseAddress(std::optional<std::string_view> value)
{
    if (!value)
        return std::nullopt;
    const std::string_view trimmed = bytes::trim(*value);
    if (trimmed.empty())
        return std::nullopt;
    return readMailbox(decodeEncodedWords(trimmed));
}

std::vector<EmailAddress> parseAddressList(std::optional<std::string_view> value)
{
    std::vector<EmailAddress> out;
    if (!value || bytes::isBlank(*value))
        return out;
    const std::string_view v = *value;
    auto take = [&](std::string_view piece) {
        piece = bytes::trim(piece);
        if (!piece.empty())
            out.push_back(readMailbox(decodeEncodedWords(piece)));
    };
    // A quote or bracket that is never closed would swallow the rest of the list: the scan is
    // then repeated from that character with that kind of grouping switched off.
    bool useQuotes = true;
    bool useAngles = true;
    std::size_t start = 0;
    std::size_t i = 0;
    std::size_t openedAt = 0;
    enum class Group { None, Quote, Angle } group = Group::None;
    for (; i < v.size(); ++i) {
        const char c = v[i];
        if (group == Group::Quote) {
            if (c == '\\')
                ++i; // the escaped character never ends the quote
            else if (c == '"')
                group = Group::None;
        } else if (group == Group::Angle) {
            if (c == '>')
                group = Group::None;
        } else if (c == '"' && useQuotes) {
            group = Group::Quote;
            openedAt = i;
        } else if (c == '<' && useAngles) {
            group = Group::Angle;
            openedAt = i;
        } else if (c == ',') {
            take(v.substr(start, i - start));
            start = i + 1;
        }
        if (i + 1 >= v.size() && group != Group::None) {
            (group == Group::Quote ? useQuotes : useAngles) = false;
            group = Group::None;
            i = openedAt; // continues after the unclosed character
        }
    }
    take(v.substr(start));
    return out;
}

} // namespace tavrin::mail
