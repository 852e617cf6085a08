/*
 * Encodes bytes as standard Base64 with '=' padding, and decodes it leniently. Characters outside
 * the alphabet, such as line breaks, are skipped, and '=' ends a group early instead of marking
 * only the end of the data. Both directions share kAlphabet, and decode looks characters up
 * through kTable, which is built from it at compile time.
 */
#include "platform/foundation/Base64.h"

#include <array>

namespace tavrin::base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte to its 6-bit value, or to -1 for a byte outside the alphabet, which decode skips.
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
    // Each started group of three bytes gives four characters: 4 bytes reserve (4+2)/3*4 = 8.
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
        // One leftover byte fills 8 of 12 bits, so two characters carry it (the second with 4 zero
        // bits) and two pads follow: 'M' gives "TQ==".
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
    out.reserve(text.size() / 4 * 3 + 3);
    unsigned acc = 0;
    int n = 0; // characters in the current group
    auto flush = [&]() -> bool {
        // A group of 2 or 3 characters ends early (pad or end of data); 1 is a dangling character.
        if (n == 1)
            return false;
        // Two characters hold 12 bits, of which the top 8 make one byte; three hold 18 bits, whose
        // top 16 make two bytes. The low bits are padding and are dropped.
        if (n == 2) {
            out.push_back(char((acc >> 4) & 0xFF));
        } else if (n == 3) {
            out.push_back(char((acc >> 10) & 0xFF));
            out.push_back(char((acc >> 2) & 0xFF));
        }
        acc = 0;
        n = 0;
        return true;
    };
    for (unsigned char c : text) {
        if (c == '=') {
            // A pad after a single character fails. Pads after a full group or after another pad
            // find n at 0 and are accepted.
            if (!flush())
                return std::nullopt;
            continue;
        }
        const int v = kTable[c];
        if (v < 0)
            continue;
        acc = (acc << 6) | unsigned(v);
        if (++n == 4) {
            out.push_back(char((acc >> 16) & 0xFF));
            out.push_back(char((acc >> 8) & 0xFF));
            out.push_back(char(acc & 0xFF));
            acc = 0;
            n = 0;
        }
    }
    // Data may end without padding; only a dangling single character makes it fail.
    if (!flush())
        return std::nullopt;
    return out;
}

} // namespace tavrin::base64
