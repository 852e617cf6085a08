#include "core/Snippet.h"

#include "core/HTMLTextExtractor.h"
#include "platform/foundation/Text.h"

namespace tavrin::mail {

namespace {

constexpr std::size_t kLength = 180;

std::string cut(std::string_view source)
{
    // Only the beginning of a long body matters: collapse growing prefixes until the result is
    // certainly longer than the snippet (two characters to spare keep the last boundary stable).
    std::size_t prefix = 4096;
    while (true) {
        const bool whole = prefix >= source.size();
        std::size_t end = whole ? source.size() : prefix;
        while (end > 0 && end < source.size() && (static_cast<unsigned char>(source[end]) & 0xC0) == 0x80)
            --end;  // never cut inside a character
        std::string collapsed = text::collapseWhiteSpace(source.substr(0, end));
        if (whole || text::graphemeCount(text::graphemePrefix(collapsed, kLength + 2)) > kLength + 1) {
            if (text::graphemeCount(text::graphemePrefix(collapsed, kLength + 1)) <= kLength)
                return collapsed;
            std::string out(text::graphemePrefix(collapsed, kLength));
            out += "\u2026";
            return out;
        }
        prefix *= 4;
    }
}

} // namespace

std::string makeSnippet(std::optional<std::string_view> plain, std::optional<std::string_view> html)
{
    if (plain && !plain->empty())
        return cut(*plain);
    if (html && !html->empty())
        return cut(HTMLTextExtractor::plainText(*html));
    return {};
}

} // namespace tavrin::mail
