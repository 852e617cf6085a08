#pragma once
// The Date header.

#include "foundation/Date.h"

#include <optional>
#include <string_view>

namespace tavrin::mail {

// Reads the date and time of a Date header in the forms mail carries: "[Day, ]d Mon yyyy
// HH:mm[:ss] [zone]", the month first with the year before the time ("Wednesday, April 03, 2002
// 5:56 AM") or after it (asctime: "Sat Sep 21 08:18:08 2002", the zone possibly before the year).
// Names of days and months are English, abbreviated or whole, in any case; a day name is not
// checked against the date, and any other word with a comma after it at the start is passed over
// as a day name in another language ("Wen, 31 May 2006 ..."); "AM"/"PM" may follow
// the time. The zone is a numeric offset (+hhmm, +hh:mm, four digits without sign, a doubled sign
// as in +-0500 counting as the second one), GMT/UTC followed by an offset (GMT+1, UTC-0500), an
// abbreviation (the RFC 822 names and the other common ones, such as CET or JST) or a Windows zone
// name ("Eastern Daylight Time"). A date without zone, or whose zone cannot be read, is read as
// UTC; whatever follows the zone (a comment, junk folded into the header) is ignored. Two- and
// three-digit years count as 2000-2049, 1950-1999 and 1900 plus the number. A value without a
// readable date and time, or an impossible date, gives none.
std::optional<Date> parseMailDate(std::optional<std::string_view> value);

} // namespace tavrin::mail
