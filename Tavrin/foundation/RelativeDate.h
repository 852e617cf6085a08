#pragma once
// The time elapsed between two moments in words ("3 hours ago", "in 2 days", "now"), in the
// default locale, for labels that stay current while shown.

#include "foundation/Date.h"

#include <chrono>
#include <string>
#include <string_view>

namespace tavrin::date {

struct RelativeText {
    std::string text;
    // How long the text stays right: after this, ask again.
    std::chrono::seconds validFor;
};

// `moment` seen from `now`, counted in its largest whole unit (seconds, minutes, hours, days,
// weeks, months of 30 days, years of 365 days). Locale empty: the default locale.
RelativeText relativeText(Date moment, Date now, std::string_view locale = {});

} // namespace tavrin::date
