#pragma once
// The colour of a sender's avatar and of a user-label badge, derived from a text.

#include <string_view>

namespace tavrin {

// A hue in [0, 1) from the text's UTF-8 bytes (djb2 hash, hash * 33 + byte, modulo 360), hashed
// unchanged: no trimming, no case folding. The empty text gives 341 / 360.
double avatarHue(std::string_view text);

} // namespace tavrin
