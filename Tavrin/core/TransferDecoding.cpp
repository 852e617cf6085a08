#include "core/TransferDecoding.h"

#include "core/ByteScan_p.h"

#include <array>
#include <cstring>

namespace tavrin::mail {

namespace {

constexpr std::array<signed char, 256> makeBase64Table()
{
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::array<signed char, 256> t {};
    for (auto &v : t)
        v = -1;
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    return t;
}

constexpr auto kBase64 = makeBase64Table();

bool isLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The line [begin, end) without the white space at its ends.
std::string_view lineContent(std::string_view s, std::size_t begin, std::size_t end)
{
    while (begin < end && isLineSpace(s[begin]))
        ++begin;
    while (end > begin && isLineSpace(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

std::size_t lineEnd(std::string_view s, std::size_t from)
{
    const void *nl = std::memchr(s.data() + from, '\n', s.size() - from);
    return nl ? std::size_t(static_cast<const char *>(nl) - s.data()) : s.size();
}

// A line, or the rest of a line, that may follow data that a pad has closed: whole further chunks,
// without any stray.
bool isCleanChunkLine(std::string_view content)
{
    for (char c : content) {
        if (kBase64[static_cast<unsigned char>(c)] < 0 && c != '=')
            return false;
    }
    return !content.empty() && content.size() % 4 == 0;
}

// The position after the run of pads that starts at `pad`, within [pad, end).
std::size_t afterPads(std::string_view s, std::size_t pad, std::size_t end)
{
    while (pad < end && s[pad] == '=')
        ++pad;
    return pad;
}

// A line of base64 data: alphabet characters and pads, with at most one stray character (white
// space inside the line included) in sixteen, or one in a shorter line. A line of text has more:
// spaces between words, punctuation, the rules of a list footer. Characters are counted, not bytes:
// the continuation bytes of a UTF-8 character count with its first byte. Clean chunks closed by a
// pad make a base64 line whatever text is glued after the pad ("...Lg==-- "): the data ends there.
bool isBase64Line(std::string_view content)
{
    if (const std::size_t pad = content.find('='); pad != std::string_view::npos) {
        if (isCleanChunkLine(content.substr(0, afterPads(content, pad, content.size()))))
            return true;
    }
    std::size_t strays = 0;
    std::size_t characters = 0;
    for (char c : content) {
        const auto b = static_cast<unsigned char>(c);
        const bool continuation = (b & 0xC0) == 0x80;
        characters += !continuation;
        strays += (kBase64[b] < 0 && c != '=' && !continuation);
    }
    return strays <= 1 || strays * 16 <= characters;
}

// After the pad at `pad`: whether the data goes on in the same line, which it does only when the
// rest of the line (past the pad's fellow pads and white space) is empty or whole clean chunks.
// Text glued to the padding ("...Cg==Sent from my phone") is no part of the data.
bool dataGoesOnAfterPad(std::string_view body, std::size_t pad)
{
    const std::size_t end = lineEnd(body, pad);
    const std::string_view rest = lineContent(body, afterPads(body, pad, end), end);
    return rest.empty() || isCleanChunkLine(rest);
}

// Decodes the base64 data at the start of a body into `out`. The data ends before the first line
// that is no base64 line (see isBase64Line), or, once a pad has closed the data, at the pad when
// the rest of its line is not further clean chunks, else before the first non-blank line that is
// not a further clean chunk; whatever follows (a list footer, a signature, a "Sent from" line
// glued to the padding) is no part of it. Stray characters inside a data line are skipped, and a
// single character left over at the end of the data is dropped. False when the body is text
// rather than base64: a text line comes first, or follows a first line that does not even fill
// whole groups ("Hi,").
bool decodeBase64Body(std::string_view body, std::string &out)
{
    out.resize(body.size() / 4 * 3 + 3);
    char *const begin = out.data();
    char *o = begin;
    unsigned acc = 0;
    int n = 0; // characters in the current group

    // The state when the current line began, to return to when the line turns out to be text.
    std::size_t lineStart = 0;
    std::size_t dataEnd = 0; // where the data ended, once stopped
    char *lineOut = o;
    unsigned lineAcc = 0;
    int lineN = 0;
    bool lineChecked = false; // the current line was already found to be a base64 line
    bool padded = false; // a pad closed the data
    bool sawPad = false;

    const std::size_t size = body.size();
    const auto *p = reinterpret_cast<const unsigned char *>(body.data());
    std::size_t i = 0;
    bool stopped = false;
    while (i < size) {
        // Whole groups of four alphabet characters, the common case, as many as follow each other.
        if (n == 0) {
            while (size - i >= 4) {
                const int a = kBase64[p[i]], b = kBase64[p[i + 1]], c = kBase64[p[i + 2]], d = kBase64[p[i + 3]];
                if ((a | b | c | d) < 0)
                    break;
                const unsigned v = (unsigned(a) << 18) | (unsigned(b) << 12) | (unsigned(c) << 6) | unsigned(d);
                o[0] = char((v >> 16) & 0xFF);
                o[1] = char((v >> 8) & 0xFF);
                o[2] = char(v & 0xFF);
                o += 3;
                i += 4;
            }
            if (i >= size)
                break;
        }
        const unsigned char ch = p[i];
        const int v = kBase64[ch];
        if (v >= 0) {
            acc = (acc << 6) | unsigned(v);
            if (++n == 4) {
                *o++ = char((acc >> 16) & 0xFF);
                *o++ = char((acc >> 8) & 0xFF);
                *o++ = char(acc & 0xFF);
                acc = 0;
                n = 0;
            }
            ++i;
            continue;
        }
        if (ch == '\n') {
            ++i;
            lineStart = i;
            lineOut = o;
            lineAcc = acc;
            lineN = n;
            lineChecked = false;
            if (padded) {
                // Only a further padded chunk may follow the pad; anything else ends the data.
                std::size_t next = i;
                while (next < size) {
                    const std::size_t end = lineEnd(body, next);
                    const std::string_view content = lineContent(body, next, end);
                    if (!content.empty()) {
                        if (!isCleanChunkLine(content))
                            stopped = true;
                        break;
                    }
                    next = end + 1;
                }
                if (stopped) {
                    dataEnd = lineStart;
                    break;
                }
                padded = false;
            }
            continue;
        }
        if (!lineChecked) {
            if (!isBase64Line(lineContent(body, lineStart, lineEnd(body, lineStart)))) {
                o = lineOut;
                acc = lineAcc;
                n = lineN;
                dataEnd = lineStart;
                stopped = true;
                break;
            }
            lineChecked = true;
        }
        if (ch == '=' && n > 0) {
            // A pad ends the group early: two or three characters give one or two bytes, a single
            // one gives none.
            if (n == 2) {
                *o++ = char((acc >> 4) & 0xFF);
            } else if (n == 3) {
                *o++ = char((acc >> 10) & 0xFF);
                *o++ = char((acc >> 2) & 0xFF);
            }
            acc = 0;
            n = 0;
            padded = true;
            sawPad = true;
            if (!dataGoesOnAfterPad(body, i)) {
                dataEnd = i + 1;
                stopped = true;
                break;
            }
        }
        ++i; // a pad after a whole group, white space or a stray character: skipped
    }
    if (n == 2) {
        *o++ = char((acc >> 4) & 0xFF);
    } else if (n == 3) {
        *o++ = char((acc >> 10) & 0xFF);
        *o++ = char((acc >> 2) & 0xFF);
    }
    out.resize(std::size_t(o - begin));
    if (!stopped)
        return true;
    const std::string_view before = body.substr(0, dataEnd);
    const std::string_view data = bytes::trim(before);
    if (data.empty())
        return false;
    const bool oneLine = data.find('\n') == std::string_view::npos;
    return !(oneLine && !sawPad && n != 0);
}

// The value of one uuencoded character.
unsigned uuValue(char c)
{
    return unsigned(static_cast<unsigned char>(c) - 32) & 63;
}

// Decodes the lines between "begin MODE NAME" and "end". Each line starts with a character that
// gives its byte count; four characters carry three bytes. A line shorter than its count is read
// as if padded; an empty line, the "end" line or the end of the text ends the data. False when
// there is no begin line.
bool decodeUuencoded(std::string_view body, std::string &out)
{
    std::size_t pos = 0;
    bool begun = false;
    while (pos < body.size() && !begun) {
        const std::size_t end = lineEnd(body, pos);
        const std::string_view line = body.substr(pos, end - pos);
        pos = end + 1;
        if (!line.starts_with("begin "))
            continue;
        const std::string_view mode = line.substr(6, line.find(' ', 6) - 6);
        begun = !mode.empty() && mode.find_first_not_of("01234567") == std::string_view::npos;
    }
    if (!begun)
        return false;
    out.clear();
    while (pos < body.size()) {
        const std::size_t end = lineEnd(body, pos);
        const std::string_view line = body.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty() || lineContent(line, 0, line.size()) == "end")
            break;
        std::size_t count = uuValue(line[0]);
        std::size_t c = 1;
        while (count > 0) {
            unsigned group = 0;
            for (int k = 0; k < 4; ++k, ++c)
                group = (group << 6) | (c < line.size() ? uuValue(line[c]) : 0u);
            for (int k = 2; k >= 0 && count > 0; --k, --count)
                out.push_back(char((group >> (8 * k)) & 0xFF));
        }
    }
    return true;
}

bool isUuencodeName(std::string_view encoding)
{
    const std::string_view name = bytes::trimChars(encoding, "\"' \t");
    for (std::string_view known : {"x-uuencode", "uuencode", "x-uue", "uue"}) {
        if (bytes::equalsIgnoreAsciiCase(name, known))
            return true;
    }
    return false;
}

} // namespace

void appendQuotedPrintable(std::string &out, std::string_view text)
{
    const std::size_t base = out.size();
    out.resize(base + text.size()); // the output is never longer than the input
    char *o = out.data() + base;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const void *eq = std::memchr(text.data() + i, '=', n - i);
        const std::size_t j = eq ? std::size_t(static_cast<const char *>(eq) - text.data()) : n;
        std::memcpy(o, text.data() + i, j - i);
        o += j - i;
        if (j == n)
            break;
        if (j + 2 < n && bytes::hexDigitValue(text[j + 1]) >= 0 && bytes::hexDigitValue(text[j + 2]) >= 0) {
            *o++ = char(bytes::hexDigitValue(text[j + 1]) * 16 + bytes::hexDigitValue(text[j + 2]));
            i = j + 3;
        } else if (j + 1 < n && text[j + 1] == '\n') {
            i = j + 2;
        } else if (j + 2 < n && text[j + 1] == '\r' && text[j + 2] == '\n') {
            i = j + 3;
        } else {
            *o++ = '=';
            i = j + 1;
        }
    }
    out.resize(std::size_t(o - out.data()));
}

std::string decodeQuotedPrintable(std::string_view text)
{
    std::string out;
    appendQuotedPrintable(out, text);
    return out;
}

std::string_view decodeTransferEncoding(std::string_view body, std::string_view encoding, std::string &storage)
{
    if (bytes::containsIgnoreAsciiCase(encoding, "base64")) {
        if (!decodeBase64Body(body, storage))
            return body; // not base64 at all: the text as it stands
        return storage;
    }
    if (bytes::containsIgnoreAsciiCase(encoding, "quoted-printable")) {
        storage.clear();
        // A "=" that ends the body is a soft line break whose line end went with the part's last
        // line break, not text.
        appendQuotedPrintable(storage, body.ends_with('=') ? body.substr(0, body.size() - 1) : body);
        return storage;
    }
    if (isUuencodeName(encoding) && decodeUuencoded(body, storage))
        return storage;
    return body;
}

std::string decodeTransferEncoding(std::string_view body, std::string_view encoding)
{
    std::string storage;
    const std::string_view v = decodeTransferEncoding(body, encoding, storage);
    if (v.data() == body.data() && !body.empty())
        return std::string(body);
    return storage;
}

} // namespace tavrin::mail
