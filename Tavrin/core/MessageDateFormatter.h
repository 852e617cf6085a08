#pragma once

#include "foundation/Date.h"

#include <string>

namespace tavrin {

// Shows message dates in list rows and the detail header: medium date, short time, in the user's
// current locale and time zone. Display only; never for parsing or storage.
std::string messageDateFormatter(Date d);

} // namespace tavrin
