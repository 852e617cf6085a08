#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrin::base64 {

std::string encode(std::string_view bytes);
// Lenient decoding: white space and characters outside the alphabet are skipped, a missing final
// pad is accepted, and padded chunks may follow one another. Fails only when the remaining data
// leaves a single dangling character in its last group.
std::optional<std::string> decode(std::string_view text);

} // namespace tavrin::base64
