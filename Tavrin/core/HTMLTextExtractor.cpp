#include "core/HTMLTextExtractor.h"

#include "foundation/Text.h"

#include <cstring>

namespace tavrin {
namespace {

// ASCII lower-casing for matching the tag names, which are plain ASCII.
constexpr char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Matches the ASCII word `lowerWord` at `pos`, ignoring case. The long s (U+017F) folds to "s"
// under Unicode case folding, so it counts as an "s" as well.
// Returns the number of bytes matched, or 0.
std::size_t matchWordIgnoringCase(std::string_view text, std::size_t pos, std::string_view lowerWord)
{
    std::size_t at = pos;
    for (char want : lowerWord) {
        if (at >= text.size())
            return 0;
        if (asciiLower(text[at]) == want) {
            ++at;
        } else if (want == 's' && text.compare(at, 2, "\xC5\xBF") == 0) {
            at += 2;
        } else {
            return 0;
        }
    }
    return at - pos;
}

// Finds the first occurrence of `lowerWord` (ASCII, lower case, starting with '<') at or after
// `from`, ignoring case. Returns the position and sets `length`, or npos.
std::size_t findWordIgnoringCase(
    std::string_view text, std::size_t from, std::string_view lowerWord, std::size_t &length)
{
    while (from < text.size()) {
        const void *hit = std::memchr(text.data() + from, '<', text.size() - from);
        if (!hit)
            return std::string_view::npos;
        const std::size_t at = static_cast<const char *>(hit) - text.data();
        if (std::size_t n = matchWordIgnoringCase(text, at, lowerWord)) {
            length = n;
            return at;
        }
        from = at + 1;
    }
    return std::string_view::npos;
}

// Replaces every block that opens with "<name", runs to the first '>', and ends at the nearest
// following "</name>" (names compared ignoring case) by one space. A block that is never closed
// stays as it is, and so does everything after it, since no later block can close either.
std::string replaceBlocks(std::string_view text, std::string_view openWord, std::string_view closeWord)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t openLength = 0;
        const std::size_t open = findWordIgnoringCase(text, pos, openWord, openLength);
        if (open == std::string_view::npos)
            break;
        const std::size_t gt = text.find('>', open + openLength);
        if (gt == std::string_view::npos)
            break;
        std::size_t closeLength = 0;
        const std::size_t close = findWordIgnoringCase(text, gt + 1, closeWord, closeLength);
        if (close == std::string_view::npos)
            break;
        out.append(text, pos, open - pos);
        out.push_back(' ');
        pos = close + closeLength;
    }
    out.append(text, pos, std::string_view::npos);
    return out;
}

// Replaces every '<', one or more characters other than '>', and '>' by one space.
std::string replaceTags(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lt = text.find('<', pos);
        if (lt == std::string_view::npos)
            break;
        const std::size_t gt = text.find('>', lt + 1);
        if (gt == std::string_view::npos)
            break; // no tag can close from here on
        if (gt == lt + 1) {
            // "<>" is no tag: keep the '<' and look again from the '>'.
            out.append(text, pos, lt + 1 - pos);
            pos = lt + 1;
            continue;
        }
        out.append(text, pos, lt - pos);
        out.push_back(' ');
        pos = gt + 1;
    }
    out.append(text, pos, std::string_view::npos);
    return out;
}

// Replaces every occurrence of `from` by `to`, left to right, without rescanning the replacement.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string_view::npos; pos = hit + from.size()) {
        out.append(text, pos, hit - pos);
        out.append(to);
    }
    out.append(text, pos, std::string_view::npos);
    return out;
}

} // namespace

std::string HTMLTextExtractor::plainText(std::string_view html)
{
    // Each step runs over the whole result of the one before; the order matters: entities are
    // decoded after the tags are gone, and "&amp;" before "&lt;" and "&gt;".
    std::string text = replaceBlocks(html, "<script", "</script>");
    text = replaceBlocks(text, "<style", "</style>");
    text = replaceTags(text);
    text = replaceAll(text, "&nbsp;", " ");
    text = replaceAll(text, "&amp;", "&");
    text = replaceAll(text, "&lt;", "<");
    text = replaceAll(text, "&gt;", ">");
    return text::collapseWhiteSpace(text);
}

} // namespace tavrin
