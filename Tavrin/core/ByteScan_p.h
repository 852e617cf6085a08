#pragma once
// Small byte-level helpers shared by the mail reader's scanners. Everything works on raw bytes;
// white space is the Unicode White_Space set in its UTF-8 form, so trimming valid UTF-8 text here
// gives the same result as trimming the decoded text.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrin::bytes {

inline bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

inline char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

inline bool isAscii(std::string_view s)
{
    for (unsigned char c : s) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

// Length of the white-space character that starts at `pos`, or 0.
inline std::size_t whiteSpaceAt(std::string_view s, std::size_t pos)
{
    const auto c = static_cast<unsigned char>(s[pos]);
    if (c < 0x80)
        return isAsciiSpace(char(c)) ? 1 : 0;
    const std::size_t left = s.size() - pos;
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[pos + i]); };
    if (c == 0xC2 && left >= 2)
        return (b(1) == 0x85 || b(1) == 0xA0) ? 2 : 0;
    if (c == 0xE1 && left >= 3)
        return (b(1) == 0x9A && b(2) == 0x80) ? 3 : 0; // U+1680
    if (c == 0xE2 && left >= 3) {
        if (b(1) == 0x80)
            return (b(2) <= 0x8A || b(2) == 0xA8 || b(2) == 0xA9 || b(2) == 0xAF) && b(2) >= 0x80 ? 3 : 0;
        if (b(1) == 0x81)
            return b(2) == 0x9F ? 3 : 0; // U+205F
        return 0;
    }
    if (c == 0xE3 && left >= 3)
        return (b(1) == 0x80 && b(2) == 0x80) ? 3 : 0; // U+3000
    return 0;
}

// Length of the white-space character that ends just before `end`, or 0.
inline std::size_t whiteSpaceBefore(std::string_view s, std::size_t end)
{
    if (end == 0)
        return 0;
    const auto c = static_cast<unsigned char>(s[end - 1]);
    if (c < 0x80)
        return isAsciiSpace(char(c)) ? 1 : 0;
    if (end >= 2 && whiteSpaceAt(s, end - 2) == 2)
        return 2;
    if (end >= 3 && whiteSpaceAt(s, end - 3) == 3)
        return 3;
    return 0;
}

// Removes white space and line breaks from both ends.
inline std::string_view trim(std::string_view s)
{
    std::size_t b = 0;
    while (b < s.size()) {
        const std::size_t n = whiteSpaceAt(s, b);
        if (n == 0)
            break;
        b += n;
    }
    std::size_t e = s.size();
    while (e > b) {
        const std::size_t n = whiteSpaceBefore(s, e);
        if (n == 0)
            break;
        e -= n;
    }
    return s.substr(b, e - b);
}

// Removes white space and line breaks from the end.
inline std::string_view trimEnd(std::string_view s)
{
    std::size_t e = s.size();
    while (e > 0) {
        const std::size_t n = whiteSpaceBefore(s, e);
        if (n == 0)
            break;
        e -= n;
    }
    return s.substr(0, e);
}

// Removes white space and line breaks from the start.
inline std::string_view trimStart(std::string_view s)
{
    std::size_t b = 0;
    while (b < s.size()) {
        const std::size_t n = whiteSpaceAt(s, b);
        if (n == 0)
            break;
        b += n;
    }
    return s.substr(b);
}

inline bool isBlank(std::string_view s)
{
    return trim(s).empty();
}

// Removes every byte of `set` from both ends.
inline std::string_view trimChars(std::string_view s, std::string_view set)
{
    const std::size_t b = s.find_first_not_of(set);
    if (b == std::string_view::npos)
        return {};
    const std::size_t e = s.find_last_not_of(set);
    return s.substr(b, e - b + 1);
}

inline bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

inline bool startsWithIgnoreAsciiCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && equalsIgnoreAsciiCase(s.substr(0, prefix.size()), prefix);
}

// Case-insensitive containment of an ASCII needle. For the needles the reader uses (media types,
// dispositions, encoding names) this equals a test on the Unicode lower-cased text: no non-ASCII
// letter lower-cases into them.
inline bool containsIgnoreAsciiCase(std::string_view haystack, std::string_view needle)
{
    if (needle.empty())
        return true;
    if (haystack.size() < needle.size())
        return false;
    const char first = asciiLower(needle[0]);
    for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
        if (asciiLower(haystack[i]) == first && equalsIgnoreAsciiCase(haystack.substr(i, needle.size()), needle))
            return true;
    }
    return false;
}

inline std::string asciiLowered(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = asciiLower(c);
    return out;
}

// The value of a hexadecimal digit (either case), or -1.
inline int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The first position at or after `from` where the bytes `a` and `b` follow each other, or npos.
// Sixteen positions at a time where SSE2 is available.
inline std::size_t findPair(std::string_view hay, std::size_t from, char a, char b)
{
    const std::size_t n = hay.size();
    if (n < 2)
        return std::string_view::npos;
    std::size_t i = from;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    while (i + 17 <= n) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(hay.data() + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(hay.data() + i + 1));
        const int mask = _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(y, vb)));
        if (mask)
            return i + std::size_t(__builtin_ctz(unsigned(mask)));
        i += 16;
    }
#endif
    for (; i + 1 < n; ++i) {
        if (hay[i] == a && hay[i + 1] == b)
            return i;
    }
    return std::string_view::npos;
}

inline std::size_t find(std::string_view hay, std::string_view needle, std::size_t from = 0)
{
    if (from > hay.size() || needle.size() > hay.size() - from)
        return std::string_view::npos;
    if (needle.size() < 2) {
        if (needle.empty())
            return from;
        const void *p = std::memchr(hay.data() + from, needle[0], hay.size() - from);
        return p ? std::size_t(static_cast<const char *>(p) - hay.data()) : std::string_view::npos;
    }
    const std::string_view rest = needle.substr(2);
    while (true) {
        const std::size_t i = findPair(hay, from, needle[0], needle[1]);
        if (i == std::string_view::npos || needle.size() > hay.size() - i)
            return std::string_view::npos;
        if (std::memcmp(hay.data() + i + 2, rest.data(), rest.size()) == 0)
            return i;
        from = i + 1;
    }
}

// The line breaks of an archive: LF, CR, CR LF (one break) and the UTF-8 forms of NEL, LINE
// SEPARATOR and PARAGRAPH SEPARATOR. The reader cuts lines at these and the MBOX writer escapes
// after them, so both must use this one definition.

// True when `c` may be the first byte of a line break.
inline bool mayStartLineBreak(char c)
{
    return c == '\n' || c == '\r' || c == '\xC2' || c == '\xE2';
}

// Length of the line break that starts at `pos`, or 0.
inline std::size_t lineBreakAt(std::string_view s, std::size_t pos)
{
    const char c = s[pos];
    if (c == '\n')
        return 1;
    if (c == '\r')
        return (pos + 1 < s.size() && s[pos + 1] == '\n') ? 2 : 1;
    if (c == '\xC2')
        return (pos + 1 < s.size() && s[pos + 1] == '\x85') ? 2 : 0;
    if (c == '\xE2')
        return (pos + 2 < s.size() && s[pos + 1] == '\x80' && (s[pos + 2] == '\xA8' || s[pos + 2] == '\xA9')) ? 3 : 0;
    return 0;
}

// True when a line starts at `pos`: it is `origin` (where the text starts), or a line break that
// lies after `origin` ends just before it.
inline bool isLineStart(std::string_view s, std::size_t origin, std::size_t pos)
{
    return pos == origin || s[pos - 1] == '\n' || s[pos - 1] == '\r'
        || (pos >= origin + 2 && s[pos - 2] == '\xC2' && s[pos - 1] == '\x85')
        || (pos >= origin + 3 && s[pos - 3] == '\xE2' && s[pos - 2] == '\x80'
            && (s[pos - 1] == '\xA8' || s[pos - 1] == '\xA9'));
}

// Replaces CR LF and then every remaining CR by LF. Returns `s` itself when it holds no CR, else a
// view of `storage`, which receives the converted text.
inline std::string_view unifyLineEnds(std::string_view s, std::string &storage)
{
    if (s.empty() || !std::memchr(s.data(), '\r', s.size()))
        return s;
    storage.clear();
    storage.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const void *hit = std::memchr(s.data() + i, '\r', s.size() - i);
        const std::size_t j = hit ? std::size_t(static_cast<const char *>(hit) - s.data()) : s.size();
        storage.append(s.data() + i, j - i);
        if (j == s.size())
            break;
        storage.push_back('\n');
        i = j + 1;
        if (i < s.size() && s[i] == '\n')
            ++i;
    }
    return storage;
}

} // namespace tavrin::bytes
