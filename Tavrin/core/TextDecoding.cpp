#include "core/TextDecoding.h"

#include "core/ByteScan_p.h"
#include "foundation/Charset.h"
#include "foundation/Text.h"

namespace tavrin::mail {

std::string decodeTextFallback(std::string_view bytes)
{
    if (text::isValidUtf8(bytes))
        return std::string(bytes);
    return text::latin1ToUtf8(bytes);
}

void toNfc(std::string &s)
{
    if (!bytes::isAscii(s) && !text::isNfc(s))
        s = text::nfc(s);
}

std::optional<std::string> decodeTextStrictly(std::string_view bytes, std::optional<std::string_view> charset)
{
    if (!charset)
        return std::nullopt;
    const std::string name = bytes::asciiLowered(bytes::trimChars(*charset, "\"' \t\r\n"));

    if (name == "utf-8" || name == "utf8") {
        if (text::isValidUtf8(bytes))
            return std::string(bytes);
    } else if (name == "iso-8859-1" || name == "latin1" || name == "latin-1") {
        return text::latin1ToUtf8(bytes);
    } else if (name == "us-ascii") {
        if (bytes::isAscii(bytes))
            return std::string(bytes);
    } else if (name == "windows-1252" || name == "cp1252") {
        if (auto decoded = charset::decode(bytes, "windows-1252"))
            return decoded;
    }
    if (!name.empty() && bytes::isAscii(name))
        return charset::decode(bytes, name);
    return std::nullopt;
}

std::string decodeText(std::string_view bytes, std::optional<std::string_view> charset)
{
    if (auto decoded = decodeTextStrictly(bytes, charset))
        return std::move(*decoded);
    return decodeTextFallback(bytes);
}

} // namespace tavrin::mail
