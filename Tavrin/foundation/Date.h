#pragma once
// Moments in time, ISO-8601 text and localised display.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// A moment, at whole seconds (mail dates and stored dates never carry more).
using Date = std::chrono::sys_seconds;

namespace date {

Date now();
// "2025-04-03T07:05:07Z".
std::string toIso8601(Date d);
// Reads "YYYY-MM-DDTHH:MM:SS" with optional fractional seconds, followed by "Z" or an offset
// "+HH:MM" / "+HHMM". Fractions are dropped (rounded towards the past).
std::optional<Date> fromIso8601(std::string_view text);

enum class Style { None, Short, Medium, Long, Full };

// Formats with ICU date/time styles in the given locale (empty: the default locale) and time zone
// (empty: the default time zone). Formatters are cached per thread.
std::string format(Date d, Style dateStyle, Style timeStyle, std::string_view locale = {},
                   std::string_view timeZone = {});

// Formats with the locale's own pattern for an ICU skeleton (the fields wanted, in any order: "yMd"
// gives "4/3/2025" in en_US and "3/4/2025" in es_ES; "yMdjms" adds the time with seconds in the
// locale's hour cycle), in the given locale and time zone (empty: the defaults).
std::string formatSkeleton(
    Date d, std::string_view skeleton, std::string_view locale = {}, std::string_view timeZone = {});

// Formats with a fixed ICU pattern in locale "en_US_POSIX" (for machine-read dates) in the given
// time zone (empty: the default one).
std::string formatPattern(Date d, std::string_view pattern, std::string_view timeZone = {});

enum class Component { Day, Month, Year };

// `d` moved by `amount` days, months or years in the default locale's calendar and time zone,
// keeping the wall-clock time; a day that the target month lacks becomes its last day (31 March
// minus one month is 28 or 29 February). No value when the calendar cannot tell.
std::optional<Date> adding(Date d, Component component, int amount);

// Sets the default locale and time zone that format() uses when given none (tests, start-up).
void setDefaultLocale(std::string_view locale);
void setDefaultTimeZone(std::string_view timeZone);

} // namespace date
} // namespace tavrin
