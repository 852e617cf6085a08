#include "foundation/RelativeDate.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>

namespace tavrin::date {

namespace {

struct Unit {
    long long seconds;
    URelativeDateTimeUnit unit;
};

// Largest first; a unit is used once the distance reaches one whole of it.
constexpr Unit kUnits[] = {
    {365LL * 86400, UDAT_REL_UNIT_YEAR},
    {30LL * 86400, UDAT_REL_UNIT_MONTH},
    {7LL * 86400, UDAT_REL_UNIT_WEEK},
    {86400, UDAT_REL_UNIT_DAY},
    {3600, UDAT_REL_UNIT_HOUR},
    {60, UDAT_REL_UNIT_MINUTE},
    {1, UDAT_REL_UNIT_SECOND},
};

icu::RelativeDateTimeFormatter *formatter(std::string_view locale)
{
    // One formatter per locale and thread, made on first use.
    thread_local std::map<std::string, std::unique_ptr<icu::RelativeDateTimeFormatter>> cache;
    const icu::Locale loc = locale.empty() ? icu::Locale::getDefault() : icu::Locale(std::string(locale).c_str());
    const std::string key = loc.getName();
    auto it = cache.find(key);
    if (it == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::RelativeDateTimeFormatter>(
            loc, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_FOR_STANDALONE, status);
        if (U_FAILURE(status))
            made.reset();
        it = cache.emplace(key, std::move(made)).first;
    }
    return it->second.get();
}

} // namespace

RelativeText relativeText(Date moment, Date now, std::string_view locale)
{
    const long long offset = (moment - now).count(); // negative: in the past
    const long long distance = offset < 0 ? -offset : offset;
    icu::RelativeDateTimeFormatter *f = formatter(locale);
    icu::UnicodeString out;
    UErrorCode status = U_ZERO_ERROR;
    if (distance == 0) {
        if (f)
            f->format(UDAT_DIRECTION_PLAIN, UDAT_ABSOLUTE_NOW, out, status);
        std::string text;
        out.toUTF8String(text);
        return {U_SUCCESS(status) && !text.empty() ? text : std::string("now"), std::chrono::seconds(1)};
    }
    for (const Unit &u : kUnits) {
        if (distance < u.seconds)
            continue;
        const long long count = distance / u.seconds;
        if (f)
            f->formatNumeric(double(offset < 0 ? -count : count), u.unit, out, status);
        std::string text;
        out.toUTF8String(text);
        if (!f || U_FAILURE(status) || text.empty())
            text = toIso8601(moment);
        // In the past the count grows when the distance reaches the next whole unit; in the
        // future it shrinks as soon as the distance drops below the current whole.
        const long long remainder = distance % u.seconds;
        const long long valid = offset < 0 ? u.seconds - remainder : remainder + 1;
        return {std::move(text), std::chrono::seconds(valid)};
    }
    return {std::string("now"), std::chrono::seconds(1)};
}

} // namespace tavrin::date
