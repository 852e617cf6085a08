/*
 * Parses header blocks into fields that are views into one heap-held copy of the text, plus a side
 * vector holding values that were joined from folded lines or re-read as Latin-1. Lookups scan
 * from the last field, so the latest occurrence of a name wins. The file also reads header
 * parameters, including the RFC 2231 extended and continued forms, and cuts a message into its
 * header block and body at the first empty line or the first line that is not a field.
 */
#include "core/HeaderBlock.h"

#include "core/ByteScan_p.h"
#include "core/TextDecoding.h"
#include "foundation/Text.h"

#include <algorithm>
#include <cstring>

namespace tavrin::mail {

namespace {

// ASCII names take the fast byte path. Other names are decoded and Unicode lower-cased before
// comparing.
std::string lowerName(std::string_view name)
{
    if (bytes::isAscii(name))
        return bytes::asciiLowered(name);
    // Unicode lower-casing can turn a few non-ASCII letters into ASCII ones.
    return text::toLower(decodeTextFallback(name));
}

// `wanted` is lower-case ASCII. An ASCII name is compared ignoring case without building a new
// string.
bool nameMatches(std::string_view name, std::string_view wanted)
{
    if (bytes::isAscii(name))
        return bytes::equalsIgnoreAsciiCase(name, wanted);
    return lowerName(name) == wanted;
}

// A trimmed value or continuation as UTF-8: the piece itself when it is valid UTF-8; else its
// ISO Latin-1 reading, put into `storage` and trimmed again (bytes such as 0xA0 are white space
// there). True when it was read as Latin-1.
bool readAsUtf8(std::string_view &piece, std::string &storage)
{
    if (text::isValidUtf8(piece))
        return false;
    storage = text::latin1ToUtf8(piece);
    storage = std::string(bytes::trim(storage));
    piece = storage;
    return true;
}

} // namespace

HeaderBlock HeaderBlock::parse(std::string_view block)
{
    HeaderBlock h;
    // Keeping the text behind a unique_ptr keeps its buffer at one address when the HeaderBlock is
    // moved, so the field views stay valid.
    h.m_text = std::make_unique<std::string>();
    // When the unified view still points at the caller's bytes, they are copied in, so no field
    // points outside the block.
    if (bytes::unifyLineEnds(block, *h.m_text).data() == block.data())
        h.m_text->assign(block);
    block = *h.m_text;
    Field *current = nullptr;
    std::size_t pos = 0;
    while (pos < block.size()) {
        const void *nl = std::memchr(block.data() + pos, '\n', block.size() - pos);
        const std::size_t end = nl ? std::size_t(static_cast<const char *>(nl) - block.data()) : block.size();
        const std::string_view line = block.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty())
            continue;
        // Folded line. For example, "Subject: Hello" followed by " world" yields "Hello world".
        if (line[0] == ' ' || line[0] == '\t') {
            if (!current)
                continue;
            std::string_view piece = bytes::trim(line);
            std::string latin1;
            if (readAsUtf8(piece, latin1))
                current->latin1 = true;
            // The first continuation copies the field's value into m_owned once; later
            // continuations append to that copy.
            if (current->owned < 0) {
                current->owned = int(h.m_owned.size());
                h.m_owned.emplace_back(current->value);
            }
            std::string &joined = h.m_owned[std::size_t(current->owned)];
            joined.push_back(' ');
            joined.append(piece);
            continue;
        }
        // A line without a colon is skipped and `current` is left unchanged, so a continuation
        // after it still joins the earlier field.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        Field f;
        f.name = bytes::trim(line.substr(0, colon));
        f.value = bytes::trim(line.substr(colon + 1));
        std::string latin1;
        if (readAsUtf8(f.value, latin1)) {
            f.latin1 = true;
            f.owned = int(h.m_owned.size());
            h.m_owned.push_back(std::move(latin1));
            f.value = h.m_owned.back();
        }
        h.m_fields.push_back(f);
        // This pointer into m_fields is invalidated by the next push_back, but it is always reset
        // right after that push.
        current = &h.m_fields.back();
    }
    return h;
}

const HeaderBlock::Field *HeaderBlock::find(std::string_view lowerName) const
{
    // Searching from the back makes the last occurrence of a repeated name the one that counts.
    for (auto it = m_fields.rbegin(); it != m_fields.rend(); ++it) {
        if (nameMatches(it->name, lowerName))
            return &*it;
    }
    return nullptr;
}

std::string_view HeaderBlock::valueOf(const Field &f) const
{
    // A joined or re-encoded value lives in m_owned; its slot is read by index, not through
    // f.value.
    return f.owned >= 0 ? std::string_view(m_owned[std::size_t(f.owned)]) : f.value;
}

std::optional<std::string_view> HeaderBlock::value(std::string_view lowerName) const
{
    if (const Field *f = find(lowerName))
        return valueOf(*f);
    return std::nullopt;
}

bool HeaderBlock::isLatin1(std::string_view lowerName) const
{
    const Field *f = find(lowerName);
    return f && f->latin1;
}

std::vector<std::pair<std::string, std::string>> HeaderBlock::entries() const
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const Field &f : m_fields) {
        std::string name = lowerName(f.name);
        // An earlier entry with the same name is removed before appending, so the order follows
        // last occurrences. This is quadratic in the number of fields.
        std::erase_if(out, [&](const auto &e) { return e.first == name; });
        out.emplace_back(std::move(name), std::string(valueOf(f)));
    }
    return out;
}

namespace {

// %XX escapes to bytes; a "%" that starts no escape stays.
void appendPercentDecoded(std::string &out, std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both hex digits must follow the "%": "%41" gives "A", while a trailing "%4" stays as
        // written.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = bytes::hexDigitValue(text[i + 1]);
            const int lo = bytes::hexDigitValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(char(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
}

// Splits `charset'language'text`; without both apostrophes the whole is the text.
std::string_view takeCharset(std::string_view &text)
{
    // For "utf-8'en'%E2%82%AC" this returns "utf-8" and leaves "%E2%82%AC". The language part is
    // dropped.
    const std::size_t first = text.find('\'');
    if (first == std::string_view::npos)
        return {};
    const std::size_t second = text.find('\'', first + 1);
    if (second == std::string_view::npos)
        return {};
    const std::string_view charset = text.substr(0, first);
    text.remove_prefix(second + 1);
    return charset;
}

struct Segment {
    unsigned index = 0;
    bool encoded = false;
    std::string_view text;
};

std::string joinExtended(std::vector<Segment> &segments)
{
    // A stable sort keeps input order among equal indexes, so for a repeated index the segment
    // written first is the one kept.
    std::stable_sort(
        segments.begin(), segments.end(), [](const Segment &a, const Segment &b) { return a.index < b.index; });
    std::string bytes;
    std::string_view charset;
    bool anyEncoded = false;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0 && segments[i].index == segments[i - 1].index)
            continue; // a repeated number: the first one counts
        std::string_view text = segments[i].text;
        if (!segments[i].encoded) {
            bytes.append(text);
            continue;
        }
        // A charset is read only when the lowest-numbered segment is an encoded one.
        if (!anyEncoded && i == 0)
            charset = takeCharset(text);
        anyEncoded = true;
        appendPercentDecoded(bytes, text);
    }
    // Without any encoded segment the joined bytes are returned as they are, with no charset
    // decoding.
    if (!anyEncoded)
        return bytes;
    return decodeText(bytes, charset.empty() ? std::nullopt : std::optional<std::string_view>(charset));
}

} // namespace

std::optional<std::string> headerParameter(std::string_view name, std::string_view value)
{
    std::optional<std::string_view> plain;
    std::vector<Segment> extended; // name*= (index 0, encoded) and the continuations name*N[*]=
    bool single = false; // extended holds the one name*= value
    std::size_t pos = 0;
    // Using `<=` lets the final piece, after the last ';', be read. Setting pos past the end then
    // stops the loop.
    while (pos <= value.size()) {
        std::size_t semi = value.find(';', pos);
        if (semi == std::string_view::npos)
            semi = value.size();
        const std::string_view piece = bytes::trim(value.substr(pos, semi - pos));
        pos = semi + 1;
        // The piece must be longer than the name, so rest[0] below always exists.
        if (piece.size() <= name.size() || !bytes::startsWithIgnoreAsciiCase(piece, name))
            continue;
        std::string_view rest = piece.substr(name.size());
        if (rest[0] == '=') {
            // Only the first plain `name=` piece is kept.
            if (!plain)
                plain = bytes::trimChars(rest.substr(1), "\"' ");
            continue;
        }
        // Once a single `name*=` value is found, all later extended pieces are ignored.
        if (rest[0] != '*' || single)
            continue;
        rest.remove_prefix(1);
        Segment seg;
        if (!rest.empty() && rest[0] == '=') {
            seg.encoded = true;
            // `name*=` discards any continuations collected so far and becomes the only segment,
            // with index 0.
            extended.clear();
            single = true;
        } else {
            std::size_t digits = 0;
            // At most four digits are read: "name*12345=" leaves "5=", which fails the '=' test
            // and is skipped.
            while (digits < rest.size() && digits < 4 && rest[digits] >= '0' && rest[digits] <= '9')
                seg.index = seg.index * 10 + unsigned(rest[digits++] - '0');
            if (digits == 0)
                continue;
            rest.remove_prefix(digits);
            if (!rest.empty() && rest[0] == '*') {
                seg.encoded = true;
                rest.remove_prefix(1);
            }
            if (rest.empty() || rest[0] != '=')
                continue;
        }
        // A quoted value keeps the spaces inside its quotes ("long " and "name.txt" join with one).
        seg.text = bytes::trim(rest.substr(1));
        if (seg.text.size() >= 2 && seg.text.front() == '"' && seg.text.back() == '"')
            seg.text = seg.text.substr(1, seg.text.size() - 2);
        extended.push_back(seg);
    }
    // The extended form wins only when it gives non-empty text; otherwise the plain value is used.
    if (!extended.empty()) {
        std::string joined = joinExtended(extended);
        if (!joined.empty())
            return joined;
    }
    if (plain)
        return std::string(*plain);
    return std::nullopt;
}

std::string_view headerValueType(std::string_view value)
{
    value = bytes::trimStart(value);
    return value.substr(0, value.find_first_of("; \t\r\n("));
}

HeaderSplit splitHeaderBlock(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const void *nl = std::memchr(text.data() + pos, '\n', text.size() - pos);
        const std::size_t end = nl ? std::size_t(static_cast<const char *>(nl) - text.data()) : text.size();
        const std::string_view line = text.substr(pos, end - pos);
        // The headers run up to, but not including, the newline that ended the previous line.
        const std::string_view headers = text.substr(0, pos > 0 ? pos - 1 : 0);
        if (line.empty())
            return {headers, text.substr(std::min(end + 1, text.size()))};
        if (line[0] != ' ' && line[0] != '\t') {
            // A field name: no white space, control character or colon; then the colon, possibly
            // after spaces.
            std::size_t i = 0;
            // Name characters are anything above space except ':' and DEL.
            while (i < line.size() && static_cast<unsigned char>(line[i]) > 0x20 && line[i] != ':' && line[i] != 0x7F)
                ++i;
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
                ++i;
            // A line that is not a field becomes the first line of the body.
            if (i == line.size() || line[i] != ':')
                return {headers, text.substr(pos)};
        }
        pos = end + 1;
    }
    // No empty line and no non-field line, so the whole text is the header block.
    return {text, {}};
}

} // namespace tavrin::mail
