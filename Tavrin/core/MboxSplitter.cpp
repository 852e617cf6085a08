#include "core/MboxSplitter.h"

#include "core/ByteScan_p.h"

#include <cstdint>
#include <cstring>

namespace tavrin::mail {

namespace {

using bytes::lineBreakAt;
using bytes::mayStartLineBreak;

// The first byte at or after `from` (before `end`) that may start a break other than LF: CR, or
// the lead byte of NEL, LINE SEPARATOR or PARAGRAPH SEPARATOR. Eight bytes at a time while they
// are all ASCII and hold no CR.
std::size_t findUnusualBreak(std::string_view s, std::size_t from, std::size_t end)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    std::size_t p = from;
    while (p < end) {
        if (end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, s.data() + p, 8);
            const std::uint64_t x = w ^ (ones * '\r');
            const bool hasCr = ((x - ones) & ~x & highs) != 0;
            if (!hasCr && (w & highs) == 0) {
                p += 8;
                continue;
            }
            for (std::size_t i = 0; i < 8; ++i, ++p) {
                if (s[p] != '\n' && mayStartLineBreak(s[p]) && lineBreakAt(s, p))
                    return p;
            }
            continue;
        }
        if (s[p] != '\n' && mayStartLineBreak(s[p]) && lineBreakAt(s, p))
            return p;
        ++p;
    }
    return end;
}

// The first break at or after `from`, or `end`.
std::size_t findBreak(std::string_view s, std::size_t from, std::size_t end)
{
    const void *nl = std::memchr(s.data() + from, '\n', end - from);
    const std::size_t lf = nl ? std::size_t(static_cast<const char *>(nl) - s.data()) : end;
    return findUnusualBreak(s, from, lf);
}

} // namespace

std::size_t MboxSplitter::contentStart(std::string_view archive)
{
    return archive.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

std::size_t MboxSplitter::nextSeparator(std::string_view s, std::size_t from, std::size_t end)
{
    const std::size_t origin = contentStart(s);
    if (from < origin)
        from = origin;
    while (from < end) {
        const std::size_t p = bytes::find(s.substr(0, end), "From ", from);
        if (p == std::string_view::npos)
            return end;
        if (bytes::isLineStart(s, origin, p))
            return p;
        from = p + 1;
    }
    return end;
}

std::vector<std::size_t> MboxSplitter::segments(std::string_view archive, std::size_t count)
{
    std::vector<std::size_t> cuts {contentStart(archive)};
    for (std::size_t i = 1; i < count; ++i) {
        const std::size_t target = archive.size() / count * i;
        if (target <= cuts.back())
            continue;
        const std::size_t cut = nextSeparator(archive, target, archive.size());
        if (cut >= archive.size())
            break;
        if (cut > cuts.back())
            cuts.push_back(cut);
    }
    cuts.push_back(archive.size());
    return cuts;
}

MboxSplitter::MboxSplitter(std::string_view archive)
    : MboxSplitter(archive, contentStart(archive), archive.size())
{
}

MboxSplitter::MboxSplitter(std::string_view archive, std::size_t begin, std::size_t end)
    : m_archive(archive)
    , m_origin(contentStart(archive))
    , m_pos(begin < m_origin ? m_origin : begin)
    , m_end(end)
{
}

std::optional<std::string_view> MboxSplitter::next()
{
    const std::string_view s = m_archive;
    while (m_pos < m_end) {
        const std::size_t begin = m_pos;
        const std::size_t sep = nextSeparator(s, begin, m_end);
        if (sep < m_end) {
            // Skip the separator line and its break.
            const std::size_t lineEnd = findBreak(s, sep, m_end);
            m_pos = lineEnd < m_end ? lineEnd + lineBreakAt(s, lineEnd) : m_end;
        } else {
            m_pos = m_end;
        }
        const std::string_view raw = bytes::trim(s.substr(begin, sep - begin));
        if (raw.empty())
            continue;
        std::size_t rawBegin = std::size_t(raw.data() - s.data());
        const std::size_t rawEnd = rawBegin + raw.size();
        // A message whose first line after its separator line is empty has no headers; its text
        // keeps one LF in front to say so.
        bool leadingBreak = begin > m_origin && lineBreakAt(s, begin) > 0;
        if (leadingBreak && s[rawBegin - 1] == '\n') {
            --rawBegin;
            leadingBreak = false;
        }
        std::size_t p = findUnusualBreak(s, rawBegin, rawEnd);
        if (p == rawEnd && !leadingBreak)
            return s.substr(rawBegin, rawEnd - rawBegin);
        // Some lines end otherwise than with LF: copy the text with every break as LF.
        m_buffer.clear();
        m_buffer.reserve(65536);
        if (leadingBreak)
            m_buffer.push_back('\n');
        std::size_t copied = rawBegin;
        while (p < rawEnd) {
            m_buffer.append(s.data() + copied, p - copied);
            m_buffer.push_back('\n');
            std::size_t len = lineBreakAt(s, p);
            if (p + len > rawEnd) // a CR LF cannot straddle the trimmed end, but stay safe
                len = rawEnd - p;
            copied = p + len;
            p = findUnusualBreak(s, copied, rawEnd);
        }
        m_buffer.append(s.data() + copied, rawEnd - copied);
        return std::string_view(m_buffer);
    }
    return std::nullopt;
}

} // namespace tavrin::mail
