#pragma once
// The preview line of a message.

#include <optional>
#include <string>
#include <string_view>

namespace tavrin::mail {

// The plain body when it is present and not empty, else the text of the HTML body; white space
// collapsed and trimmed; at most 180 characters, a longer text cut to 180 and followed by "…".
std::string makeSnippet(std::optional<std::string_view> plain, std::optional<std::string_view> html);

} // namespace tavrin::mail
