#pragma once
// Byte counts as text for people, in the style of file sizes.

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin::bytecount {

// A file size in decimal units (1 kB = 1000 bytes) in the given locale (empty: the default one):
// whole bytes below 1 kB ("1 byte", "999 bytes"), then kB without decimals and MB, GB, TB with
// up to one, two and two decimals ("2 kB", "1.5 MB", "1.23 GB").
std::string formatFile(std::uint64_t bytes, std::string_view locale = {});

} // namespace tavrin::bytecount
