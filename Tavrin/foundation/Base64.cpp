/*
 * Converts bytes to and from base64 text with the standard alphabet. encode writes four characters
 * per three bytes and pads the last group with '='. decode takes whole groups of four alphabet
 * characters in one step. It falls back to a character-by-character accumulator that skips foreign
 * characters and treats each '=' as the end of a group, so padded chunks may follow one another.
 */
#include "foundation/Base64.h"

#include <array>

namespace tavrin::base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte value to its six-bit alphabet index, or -1 for every byte outside the alphabet,
// including '=' and white space.
constexpr std::array<signed char, 256> makeTable()
{
    std::array<signed char, 256> t{};
    for (auto &v : t)
        v = -1;
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return t;
}

constexpr auto kTable = makeTable();

} // namespace

std::string encode(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // One byte left gives two characters and two pads: 0x4D ('M') makes indices 19 and 16, so
        // "TQ==".
        const unsigned v = p[i] << 16;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.append("==");
    } else if (rest == 2) {
        const unsigned v = (p[i] << 16) | (p[i + 1] << 8);
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> decode(std::string_view text)
{
    std::string out;
    // A group of 2, 3 or 4 characters yields 1, 2 or 3 bytes, at most three quarters of its
    // length, so this size plus three bytes of slack holds the output; it is trimmed to what was
    // written at the end.
    out.resize(text.size() / 4 * 3 + 3);
    char *o = out.data();
    unsigned acc = 0;
    int n = 0; // characters in the current group
    auto flush = [&]() -> bool {
        // A group of 2 or 3 characters ends early (pad or end of data); 1 is a dangling character.
        if (n == 1)
            return false;
        // Two characters carry 12 bits, of which the top 8 are the byte: "TQ" gives (19 << 6 | 16)
        // >> 4 = 0x4D.
        if (n == 2) {
            *o++ = char((acc >> 4) & 0xFF);
        } else if (n == 3) {
            *o++ = char((acc >> 10) & 0xFF);
            *o++ = char((acc >> 2) & 0xFF);
        }
        acc = 0;
        n = 0;
        return true;
    };
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    while (p < end) {
        // Whole groups of four alphabet characters, the common case, in one step.
        if (n == 0 && end - p >= 4) {
            const int a = kTable[p[0]], b = kTable[p[1]], c = kTable[p[2]], d = kTable[p[3]];
            // Any -1 entry sets the sign bit of the OR, so this path takes only four alphabet
            // characters; otherwise the same characters go through the slow path one at a time.
            if ((a | b | c | d) >= 0) {
                const unsigned v = (unsigned(a) << 18) | (unsigned(b) << 12) | (unsigned(c) << 6) | unsigned(d);
                o[0] = char((v >> 16) & 0xFF);
                o[1] = char((v >> 8) & 0xFF);
                o[2] = char(v & 0xFF);
                o += 3;
                p += 4;
                continue;
            }
        }
        const unsigned char ch = *p++;
        if (ch == '=') {
            // A pad with no group open (n == 0) is accepted, so "==" and padded chunks in a row
            // pass.
            if (!flush())
                return std::nullopt;
            continue;
        }
        const int v = kTable[ch];
        if (v < 0)
            continue;
        acc = (acc << 6) | unsigned(v);
        if (++n == 4) {
            *o++ = char((acc >> 16) & 0xFF);
            *o++ = char((acc >> 8) & 0xFF);
            *o++ = char(acc & 0xFF);
            acc = 0;
            n = 0;
        }
    }
    if (!flush())
        return std::nullopt;
    out.resize(std::size_t(o - out.data()));
    return out;
}

} // namespace tavrin::base64
