#pragma once
// Message-ID, In-Reply-To and References values, and the subject key of a conversation.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::mail {

// The value without "<", ">", spaces, double quotes, tabs and line breaks at its ends; a new random
// UUID (canonical upper-case text) when that leaves nothing or the value is missing.
std::string normalizeMessageID(std::optional<std::string_view> value);

// The same cleaning; none when that leaves nothing or the value is missing. Only the ends are
// cleaned, so a value holding two ids keeps the inner brackets.
std::optional<std::string> optionalMessageID(std::optional<std::string_view> value);

// The text inside every "<...>" (at least one character, no ">"), in order, duplicates kept. When
// there is none: the value cut at spaces, each piece cleaned as a message id (a piece that would
// become empty stays as it is).
std::vector<std::string> parseReferences(std::optional<std::string_view> value);

// The subject folded for grouping: trimmed, diacritics folded, lower-cased, and any number of
// leading "re:", "fw:" and "fwd:" removed.
std::string normalizedSubject(std::string_view subject);

} // namespace tavrin::mail
