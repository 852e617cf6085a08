#pragma once
// The "X-Gmail-Labels" header.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::mail {

// Cuts the value at commas outside double quotes (the quotes themselves are dropped), trims each
// label, decodes its encoded words and drops empty ones. Order and duplicates remain.
std::vector<std::string> parseLabels(std::optional<std::string_view> value);

} // namespace tavrin::mail
