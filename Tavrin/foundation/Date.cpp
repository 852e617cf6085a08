/*
 * Represents instants as whole seconds in UTC. It converts them to and from ISO 8601 text, formats
 * them through ICU by style, skeleton or fixed pattern, and adds calendar days, months or years.
 * Each formatting call builds a cache key from its kind letter and arguments, and formatCached
 * keeps one ICU formatter per key on each thread. setDefaultLocale and setDefaultTimeZone bump a
 * global generation, which makes each thread drop its formatters on its next call so they pick up
 * the new defaults.
 */
#include "foundation/Date.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace tavrin::date {

namespace {

using namespace std::chrono;

// Bumped whenever the default locale or time zone changes, so per-thread formatters are rebuilt.
std::atomic<int> g_generation{0};
// Serializes changes to ICU's default locale and time zone.
std::mutex g_defaultsMutex;

// Reads exactly `count` decimal digits at `pos`; returns false when the text is too short or one
// of them is not a digit.
bool digits(std::string_view s, std::size_t pos, std::size_t count, int &value)
{
    if (pos + count > s.size())
        return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = s[pos + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

icu::DateFormat::EStyle icuStyle(Style s)
{
    switch (s) {
    case Style::None: return icu::DateFormat::kNone;
    case Style::Short: return icu::DateFormat::kShort;
    case Style::Medium: return icu::DateFormat::kMedium;
    case Style::Long: return icu::DateFormat::kLong;
    case Style::Full: return icu::DateFormat::kFull;
    }
    return icu::DateFormat::kNone;
}

UDate toUDate(Date d)
{
    // ICU's UDate counts milliseconds as a double.
    return UDate(d.time_since_epoch().count()) * 1000.0;
}

std::string toUtf8(const icu::UnicodeString &u)
{
    std::string out;
    u.toUTF8String(out);
    return out;
}

// Returns a new zone object; each caller hands it to an adopt call, which takes ownership.
icu::TimeZone *zoneFor(std::string_view timeZone)
{
    if (timeZone.empty())
        return icu::TimeZone::createDefault();
    return icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(icu::StringPiece(timeZone.data(), int32_t(timeZone.size()))));
}

} // namespace

Date now()
{
    return floor<seconds>(system_clock::now());
}

std::string toIso8601(Date d)
{
    // floor, not a cast, keeps the time of day non-negative before the epoch: one second before it
    // prints as the previous day at 23:59:59.
    const auto dp = floor<days>(d);
    const year_month_day ymd{dp};
    const hh_mm_ss<seconds> hms{d - dp};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()), int(hms.hours().count()), int(hms.minutes().count()),
                  int(hms.seconds().count()));
    return buf;
}

std::optional<Date> fromIso8601(std::string_view s)
{
    int y, mo, d, h, mi, se;
    // The four-digit year is checked first, and the size test then guards the fixed
    // "YYYY-MM-DDThh:mm:ss" separators read at positions 4 to 16.
    if (!digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !digits(s, 5, 2, mo) || s[7] != '-'
        || !digits(s, 8, 2, d) || (s[10] != 'T' && s[10] != 't') || !digits(s, 11, 2, h) || s[13] != ':'
        || !digits(s, 14, 2, mi) || s[16] != ':' || !digits(s, 17, 2, se))
        return std::nullopt;
    std::size_t pos = 19;
    // Fractional seconds need at least one digit and are dropped, not rounded.
    if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
        ++pos;
        const std::size_t start = pos;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9')
            ++pos;
        if (pos == start)
            return std::nullopt;
    }
    int offsetSeconds = 0;
    // A zone designator is required: "Z", or an offset "+hh:mm" or "+hhmm". Anything else, or
    // trailing text, fails.
    if (pos < s.size() && (s[pos] == 'Z' || s[pos] == 'z')) {
        ++pos;
    } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        const int sign = s[pos] == '-' ? -1 : 1;
        ++pos;
        int oh, om;
        if (!digits(s, pos, 2, oh))
            return std::nullopt;
        pos += 2;
        if (pos < s.size() && s[pos] == ':')
            ++pos;
        if (!digits(s, pos, 2, om))
            return std::nullopt;
        pos += 2;
        if (oh > 23 || om > 59)
            return std::nullopt;
        // The offset is subtracted below to reach UTC: "10:00:00+02:00" gives 08:00:00 UTC.
        offsetSeconds = sign * (oh * 3600 + om * 60);
    } else {
        return std::nullopt;
    }
    if (pos != s.size())
        return std::nullopt;
    const year_month_day ymd{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    // ymd.ok() rejects impossible days such as February 30; a seconds value of 60 is accepted and
    // lands on the next minute's :00.
    if (!ymd.ok() || h > 23 || mi > 59 || se > 60)
        return std::nullopt;
    return Date{sys_days{ymd}} + hours{h} + minutes{mi} + seconds{se} - seconds{offsetSeconds};
}

namespace {

// Formatters are costly to make: each thread keeps the ones it used, until the defaults change.
template<typename Make>
std::string formatCached(Date d, const std::string &key, Make &&make)
{
    struct Cache {
        int generation = -1;
        std::map<std::string, std::unique_ptr<icu::DateFormat>> formatters;
    };
    thread_local Cache cache;
    // A generation newer than the one this thread built with clears all its formatters first.
    const int generation = g_generation.load();
    if (cache.generation != generation) {
        cache.formatters.clear();
        cache.generation = generation;
    }
    auto it = cache.formatters.find(key);
    if (it == cache.formatters.end())
        it = cache.formatters.emplace(key, make()).first;
    // A formatter that could not be made is cached as null, so it is not retried, and the instant
    // is shown as ISO 8601 instead.
    if (!it->second)
        return toIso8601(d);
    icu::UnicodeString out;
    it->second->format(toUDate(d), out);
    return toUtf8(out);
}

} // namespace

std::string format(Date d, Style dateStyle, Style timeStyle, std::string_view locale, std::string_view timeZone)
{
    // Keys start with a letter per kind ("s", "k", "p") and separate fields with '\0'. This way,
    // locale "ab" with zone "" never shares a key with locale "a" and zone "b".
    std::string key = "s";
    key.push_back(char('0' + int(dateStyle)));
    key.push_back(char('0' + int(timeStyle)));
    key.append(locale).push_back('\0');
    key.append(timeZone);
    return formatCached(d, key, [&]() -> std::unique_ptr<icu::DateFormat> {
        const icu::Locale loc = locale.empty() ? icu::Locale::getDefault() : icu::Locale(std::string(locale).c_str());
        std::unique_ptr<icu::DateFormat> f(
            icu::DateFormat::createDateTimeInstance(icuStyle(dateStyle), icuStyle(timeStyle), loc));
        if (f)
            f->adoptTimeZone(zoneFor(timeZone));
        return f;
    });
}

std::string formatSkeleton(Date d, std::string_view skeleton, std::string_view locale, std::string_view timeZone)
{
    std::string key = "k";
    key.append(skeleton).push_back('\0');
    key.append(locale).push_back('\0');
    key.append(timeZone);
    return formatCached(d, key, [&]() -> std::unique_ptr<icu::DateFormat> {
        const icu::Locale loc = locale.empty() ? icu::Locale::getDefault() : icu::Locale(std::string(locale).c_str());
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(loc, status));
        if (U_FAILURE(status) || !generator)
            return nullptr;
        // The generator turns the skeleton into the locale's preferred pattern, with that locale's
        // own field order and separators.
        const icu::UnicodeString pattern = generator->getBestPattern(
            icu::UnicodeString::fromUTF8(icu::StringPiece(skeleton.data(), int32_t(skeleton.size()))), status);
        if (U_FAILURE(status))
            return nullptr;
        auto f = std::make_unique<icu::SimpleDateFormat>(pattern, loc, status);
        if (U_FAILURE(status))
            return nullptr;
        f->adoptTimeZone(zoneFor(timeZone));
        return f;
    });
}

std::optional<Date> adding(Date d, Component component, int amount)
{
    UErrorCode status = U_ZERO_ERROR;
    // The calendar uses the default locale and time zone, so day and month boundaries follow those
    // defaults.
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(status));
    if (U_FAILURE(status) || !calendar)
        return std::nullopt;
    calendar->setTime(toUDate(d), status);
    const UCalendarDateFields field = component == Component::Day ? UCAL_DATE
        : component == Component::Month                           ? UCAL_MONTH
                                                                  : UCAL_YEAR;
    calendar->add(field, amount, status);
    const UDate result = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return floor<seconds>(sys_time<milliseconds>(milliseconds(std::int64_t(result))));
}

std::string formatPattern(Date d, std::string_view pattern, std::string_view timeZone)
{
    std::string key = "p";
    key.append(pattern).push_back('\0');
    key.append(timeZone);
    return formatCached(d, key, [&]() -> std::unique_ptr<icu::DateFormat> {
        UErrorCode status = U_ZERO_ERROR;
        auto f = std::make_unique<icu::SimpleDateFormat>(
            icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), int32_t(pattern.size()))),
            icu::Locale("en_US_POSIX"), status);
        if (U_FAILURE(status))
            return nullptr;
        f->adoptTimeZone(zoneFor(timeZone));
        return f;
    });
}

void setDefaultLocale(std::string_view locale)
{
    std::lock_guard lock(g_defaultsMutex);
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(std::string(locale).c_str()), status);
    // Bumping the generation after the change makes each thread rebuild its formatters on its next
    // call.
    ++g_generation;
}

void setDefaultTimeZone(std::string_view timeZone)
{
    std::lock_guard lock(g_defaultsMutex);
    icu::TimeZone::adoptDefault(zoneFor(timeZone));
    ++g_generation;
}

} // namespace tavrin::date
