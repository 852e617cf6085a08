/*
 * Makes, checks and upper-cases textual version 4 UUIDs. create stamps random bytes with the
 * version and variant bits and writes them as upper-case hex groups. isValid checks only the
 * 8-4-4-4-12 shape and hex digits, and canonical upper-cases ASCII letters without validating.
 */
#include "foundation/Uuid.h"

#include <random>

namespace tavrin::uuid {

std::string create()
{
    // Each thread seeds its own engine once, from eight random_device words, so threads share no
    // generator state.
    thread_local std::mt19937_64 engine([] {
        std::random_device rd;
        std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
        return std::mt19937_64(seq);
    }());
    unsigned char b[16];
    for (int i = 0; i < 16; i += 8) {
        const std::uint64_t v = engine();
        for (int j = 0; j < 8; ++j)
            b[i + j] = static_cast<unsigned char>(v >> (8 * j));
    }
    // The high nibble of byte 6 becomes 4 (version) and the top two bits of byte 8 become 10
    // (variant): 0xA7 turns into 0x47, 0xF3 into 0xB3.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out.push_back('-');
        out.push_back(hex[b[i] >> 4]);
        out.push_back(hex[b[i] & 15]);
    }
    return out;
}

bool isValid(std::string_view text)
{
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < 36; ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-')
                return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

std::string canonical(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

} // namespace tavrin::uuid
