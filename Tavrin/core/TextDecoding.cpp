/*
 * Decodes text bytes into UTF-8 according to a declared charset name. The name is cleaned and
 * lowered, then sorted into four kinds handled directly or passed to the general charset
 * converter. decodeInCharset decodes while counting replaced sequences and rejects the result when
 * replacements outnumber the well-decoded non-ASCII characters. decodeText falls back to strict
 * UTF-8 or Latin-1 when that fails, and decodeTextStrictly accepts no replacement at all.
 */
#include "core/TextDecoding.h"

#include "core/ByteScan_p.h"
#include "foundation/Charset.h"
#include "foundation/Text.h"

namespace tavrin::mail {

namespace {

enum class Names { Utf8, Latin1, Ascii, Windows1252, Other };

// Expects a name already passed through cleanName: "UTF-8" matches only after lowering.
Names kindOf(const std::string &name)
{
    if (name == "utf-8" || name == "utf8")
        return Names::Utf8;
    if (name == "iso-8859-1" || name == "latin1" || name == "latin-1")
        return Names::Latin1;
    if (name == "us-ascii")
        return Names::Ascii;
    if (name == "windows-1252" || name == "cp1252")
        return Names::Windows1252;
    return Names::Other;
}

std::string cleanName(std::string_view charset)
{
    // For example "\"UTF-8\" " becomes "utf-8".
    return bytes::asciiLowered(bytes::trimChars(charset, "\"' \t\r\n"));
}

// Code points of UTF-8 text above U+007F.
std::size_t nonAsciiCharacters(std::string_view text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c >= 0xC0); // lead bytes only
    return n;
}

// Decoded text with the number of sequences that were replaced by U+FFFD, or none when the name is
// unusable.
std::optional<std::string> decodeCounting(std::string_view bytes, const std::string &name, std::size_t &replaced)
{
    replaced = 0;
    switch (kindOf(name)) {
    case Names::Utf8:
        return text::decodeUtf8Lossy(bytes, &replaced);
    case Names::Latin1:
        // Latin-1 maps every byte, so replaced stays 0.
        return text::latin1ToUtf8(bytes);
    case Names::Ascii: {
        std::string out(bytes);
        for (char &c : out) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                ++replaced;
                c = '?'; // any ASCII stand-in: the text is either clean or wrong for US-ASCII
            }
        }
        return out;
    }
    case Names::Windows1252:
        return charset::decodeReplacing(bytes, "windows-1252", replaced);
    case Names::Other:
        break;
    }
    // Empty or non-ASCII names are refused before the converter is asked.
    if (name.empty() || !bytes::isAscii(name))
        return std::nullopt;
    return charset::decodeReplacing(bytes, name, replaced);
}

} // namespace

std::string decodeTextFallback(std::string_view bytes)
{
    if (text::isValidUtf8(bytes))
        return std::string(bytes);
    return text::latin1ToUtf8(bytes);
}

void toNfc(std::string &s)
{
    // ASCII text is always in NFC, so only non-ASCII text that is not already composed is
    // converted.
    if (!bytes::isAscii(s) && !text::isNfc(s))
        s = text::nfc(s);
}

std::optional<std::string> decodeTextStrictly(std::string_view bytes, std::optional<std::string_view> charset)
{
    if (!charset)
        return std::nullopt;
    const std::string name = cleanName(*charset);
    switch (kindOf(name)) {
    case Names::Utf8:
        if (text::isValidUtf8(bytes))
            return std::string(bytes);
        // A failed check falls through to the general converter with the same name instead of
        // returning none at once.
        break;
    case Names::Latin1:
        return text::latin1ToUtf8(bytes);
    case Names::Ascii:
        if (bytes::isAscii(bytes))
            return std::string(bytes);
        break;
    case Names::Windows1252:
        if (auto decoded = charset::decode(bytes, "windows-1252"))
            return decoded;
        break;
    case Names::Other:
        break;
    }
    if (!name.empty() && bytes::isAscii(name))
        return charset::decode(bytes, name);
    return std::nullopt;
}

std::optional<std::string> decodeInCharset(std::string_view bytes, std::optional<std::string_view> charset)
{
    if (!charset)
        return std::nullopt;
    const std::string name = cleanName(*charset);
    // Valid UTF-8 needs no converter.
    if (kindOf(name) == Names::Utf8 && text::isValidUtf8(bytes))
        return std::string(bytes);
    std::size_t replaced = 0;
    std::optional<std::string> decoded = decodeCounting(bytes, name, replaced);
    // No replacements means the result is kept as is; an unusable name gives none.
    if (!decoded || replaced == 0)
        return decoded;
    // Replacements are non-ASCII characters of the result too (U+FFFD); the rest decoded well.
    const std::size_t all = nonAsciiCharacters(*decoded);
    // Example: 10 non-ASCII characters, 3 of them replacements, leave 7 good, and 3 ≤ 7 keeps the
    // text. US-ASCII replacements are '?', so 5 replaced bytes give all = 0, good = 0 and reject.
    const std::size_t good = all > replaced ? all - replaced : 0;
    if (replaced > good)
        return std::nullopt;
    return decoded;
}

std::string decodeText(std::string_view bytes, std::optional<std::string_view> charset)
{
    if (auto decoded = decodeInCharset(bytes, charset))
        return std::move(*decoded);
    // Reached for an absent, unknown or rejected charset.
    return decodeTextFallback(bytes);
}

} // namespace tavrin::mail
