#pragma once

#include <string>
#include <string_view>

namespace tavrin::uuid {

// A new random (version 4) UUID in canonical upper-case text form, 36 characters.
std::string create();
// True for a canonical 8-4-4-4-12 hexadecimal text (either case).
bool isValid(std::string_view text);
// The text in upper case (for UUIDs read from elsewhere).
std::string canonical(std::string_view text);

} // namespace tavrin::uuid
