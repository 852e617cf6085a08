/*
 * Formats an integer in the locale's short compact notation with an ICU formatter cached per
 * thread and locale name; if formatting fails, the plain decimal digits are returned.
 */
#include "foundation/CompactNumber.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <map>

namespace tavrin::compactnumber {

namespace {

// Formatters are made once per thread and locale.
const icu::number::LocalizedNumberFormatter &formatter(const icu::Locale &loc)
{
    using namespace icu::number;
    thread_local std::map<std::string, LocalizedNumberFormatter> cache;
    const std::string key(loc.getName());
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    // The formatter is built once per locale on this thread and returned by reference for later
    // calls.
    return cache.emplace(key, NumberFormatter::with().notation(Notation::compactShort()).locale(loc)).first->second;
}

} // namespace

std::string format(std::int64_t value, std::string_view locale)
{
    const icu::Locale loc = locale.empty() ? icu::Locale::getDefault() : icu::Locale(std::string(locale).c_str());
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter(loc).formatInt(value, status).toString(status);
    std::string out;
    if (U_FAILURE(status))
        return std::to_string(value);
    text.toUTF8String(out);
    return out;
}

} // namespace tavrin::compactnumber
