#pragma once
// Turning the bytes of a text part or an encoded word into UTF-8 text by their declared charset.

#include <optional>
#include <string>
#include <string_view>

namespace tavrin::mail {

// Decodes `bytes` in the named charset. The name is cleaned of quotes and white space at its ends
// and compared without case: UTF-8, ISO Latin-1, US-ASCII and windows-1252 first, then every
// charset the converters know. A few sequences that are not valid in the charset become U+FFFD;
// when more than half of the text's non-ASCII characters would be such replacements, the text is
// taken to be in another charset than the one declared. An absent, unknown or wrong charset falls
// back to decodeTextFallback. Never fails.
std::string decodeText(std::string_view bytes, std::optional<std::string_view> charset);

// The decoding in the declared charset alone: none when the charset is absent or unknown, or
// the text is wrong for it (more than half of its non-ASCII characters would be replacements).
std::optional<std::string> decodeInCharset(std::string_view bytes, std::optional<std::string_view> charset);

// The same decoding without any replacement: none as soon as one sequence is not valid.
std::optional<std::string> decodeTextStrictly(std::string_view bytes, std::optional<std::string_view> charset);

// Strict UTF-8, else ISO Latin-1 (which maps every byte and always succeeds).
std::string decodeTextFallback(std::string_view bytes);

// Brings decoded text into canonical composition (NFC), as all text is kept in the core.
void toNfc(std::string &text);
inline std::string toNfc(std::string &&text)
{
    toNfc(text);
    return std::move(text);
}

} // namespace tavrin::mail
