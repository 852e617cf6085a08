#pragma once
// Charset decoding by IANA name (ICU converters, strict).

#include <optional>
#include <string>
#include <string_view>

namespace tavrin::charset {

// Decodes `bytes` in the named charset to UTF-8. Fails (no value) for an unknown name, a name with
// characters outside [A-Za-z0-9._:+()-], an empty name, or bytes that are not valid in the charset.
// Names that mail commonly mislabels decode through their supersets (gb2312 -> GB18030, euc-kr ->
// windows-949, shift_jis -> windows-31j, big5 -> Big5-HKSCS, tis-620 -> windows-874).
std::optional<std::string> decode(std::string_view bytes, std::string_view charsetName);

// The same decoding, except that every byte sequence that is not valid in the charset becomes
// U+FFFD instead of failing; `replaced` receives the number of such sequences. Fails only for a
// name that decode() would also refuse or that the converters do not know.
std::optional<std::string> decodeReplacing(std::string_view bytes, std::string_view charsetName, std::size_t &replaced);

// True when ICU knows the name (after the same mapping as decode()).
bool isKnown(std::string_view charsetName);

} // namespace tavrin::charset
