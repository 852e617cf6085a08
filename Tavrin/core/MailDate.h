#pragma once
// The Date header.

#include "foundation/Date.h"

#include <optional>
#include <string_view>

namespace tavrin::mail {

// Reads "[Day, ]d Mon yyyy HH:mm[:ss] zone" with the day name and the seconds optional, the zone a
// numeric offset (+hhmm, +hh:mm, GMT+hh:mm) or one of UT, GMT, Z, EST, EDT, CST, CDT, MST, MDT,
// PST, PDT. Also accepted: a trailing comment in parentheses, two- and three-digit years (as
// 2000-2049, 1950-1999 and 1900 plus the number), single-digit days and hours, and extra white
// space. Anything else, and impossible dates, give none.
std::optional<Date> parseMailDate(std::optional<std::string_view> value);

} // namespace tavrin::mail
