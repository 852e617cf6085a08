#pragma once
// Counts as short text for badges: "950", "1.5K", "12K", "3.4M" in English, in the short
// compact notation of the given locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin::compactnumber {

// `value` in the locale's short compact notation (empty locale: the default one); at most two
// significant digits once the value reaches a thousand.
std::string format(std::int64_t value, std::string_view locale = {});

} // namespace tavrin::compactnumber
