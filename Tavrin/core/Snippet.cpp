#include "core/Snippet.h"

#include "core/HTMLTextExtractor.h"
#include "foundation/Text.h"

namespace tavrin::mail {

namespace {

constexpr std::size_t kLength = 180;

std::string cut(std::string_view source)
{
    // Only the beginning of a long body matters: collapse growing prefixes until the snippet's
    // last character is followed by more text, which makes its end final.
    std::size_t prefix = 1024;
    while (true) {
        const bool whole = prefix >= source.size();
        std::size_t end = whole ? source.size() : prefix;
        while (end > 0 && end < source.size() && (static_cast<unsigned char>(source[end]) & 0xC0) == 0x80)
            --end; // never cut inside a character
        std::string collapsed = text::collapseWhiteSpace(source.substr(0, end));
        const std::string_view head = text::graphemePrefix(collapsed, kLength);
        if (head.size() < collapsed.size()) {
            std::string out(head);
            out += "\u2026";
            return out;
        }
        if (whole)
            return collapsed;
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
