#pragma once
// Unicode text helpers over UTF-8: white space, normalisation, case, diacritics, graphemes, lines.
// Everything here is locale-independent unless the name says otherwise, and thread-safe.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::text {

// --- UTF-8 ---
// True when `bytes` is well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);
// Decodes bytes as UTF-8, replacing every ill-formed sequence by U+FFFD (maximal subparts, as ICU/WHATWG).
// `replaced`, when given, receives the number of sequences replaced.
std::string decodeUtf8Lossy(std::string_view bytes, std::size_t *replaced = nullptr);
// Decodes ISO Latin-1 bytes to UTF-8 (never fails).
std::string latin1ToUtf8(std::string_view bytes);
// Appends the UTF-8 form of a code point.
void appendUtf8(std::string &out, char32_t cp);
// Reads the code point starting at `pos` of valid UTF-8 text and advances `pos`.
char32_t nextCodePoint(std::string_view text, std::size_t &pos);

// --- white space (Unicode White_Space property) ---
bool isWhiteSpace(char32_t cp);
// Removes white space at both ends.
std::string_view trimmed(std::string_view text);
// Trims and turns every run of white space inside into one " ".
std::string collapseWhiteSpace(std::string_view text);
// True when the text holds only white space (or nothing).
bool isBlank(std::string_view text);

// --- normalisation and case ---
std::string nfc(std::string_view text);
bool isNfc(std::string_view text);
// Strips the combining diacritical marks (U+0300-036F, 1AB0-1AFF, 1DC0-1DFF, 20D0-20FF, FE20-FE2F)
// after canonical decomposition, and recomposes. Kana voicing marks and Indic vowel signs survive.
std::string foldDiacritics(std::string_view text);
// Full Unicode lower-casing in the root locale.
std::string toLower(std::string_view text);
// Full case folding (for case-insensitive comparison).
std::string caseFold(std::string_view text);
// Case-insensitive containment by full case folding; accent-sensitive. An empty needle is contained.
bool containsCaseInsensitive(std::string_view haystack, std::string_view needle);
// foldDiacritics then toLower, the form most comparisons in the core use.
std::string foldAndLower(std::string_view text);
// Locale-aware case-insensitive comparison (the user's default locale), for sorting names.
// Ties are broken by byte order, so the order is total. Returns <0, 0, >0.
int localizedCaseInsensitiveCompare(std::string_view a, std::string_view b);

// --- characters (extended grapheme clusters) ---
std::size_t graphemeCount(std::string_view text);
// The first `count` characters of `text` (all of it when it has fewer).
std::string_view graphemePrefix(std::string_view text, std::size_t count);

// --- lines ---
// Calls `line` for each line; breaks at LF, CR, CR LF, NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR.
// A break at the very end does not start another (empty) line.
void forEachLine(std::string_view text, const std::function<void(std::string_view)> &line);
std::vector<std::string_view> splitLines(std::string_view text);

} // namespace tavrin::text
