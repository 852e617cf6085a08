#pragma once
// The Date header.

#include "foundation/Date.h"

#include <optional>
#include <string_view>

namespace tavrin::mail {

// Reads "[Day, ]d Mon yyyy HH:mm[:ss] [zone]" with the day name and the seconds optional, the zone
// a numeric offset (+hhmm, +hh:mm, a doubled sign as in +-0500 counting as the second one),
// GMT/UTC followed by an offset (GMT+1, GMT+01:00, UTC-0500), or a zone name (the RFC 822 names
// and the other common ones, such as CET or JST). A date without zone, or with a name not known,
// is read as UTC. Also accepted: a trailing comment in parentheses, two- and three-digit years (as
// 2000-2049, 1950-1999 and 1900 plus the number), single-digit days, hours, minutes and seconds,
// and extra white space. Anything else, and impossible dates, give none.
std::optional<Date> parseMailDate(std::optional<std::string_view> value);

} // namespace tavrin::mail
