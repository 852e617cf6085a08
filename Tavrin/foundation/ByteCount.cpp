/*
 * Formats a byte count as a file size. It picks a decimal unit and scales the value, then formats
 * it with an ICU number formatter for that locale and unit, cached per thread. If ICU fails, plain
 * "N bytes" is returned.
 */
#include "foundation/ByteCount.h"

#include <unicode/locid.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <map>
#include <utility>

namespace tavrin::bytecount {

namespace {

enum Unit { Bytes, Kilobytes, Megabytes, Gigabytes, Terabytes };

// Formatters are made once per thread, locale and unit.
const icu::number::LocalizedNumberFormatter &formatter(const icu::Locale &loc, Unit unit)
{
    using namespace icu::number;
    // Keyed by locale name and unit, since each unit has its own precision and width.
    thread_local std::map<std::pair<std::string, int>, LocalizedNumberFormatter> cache;
    const auto key = std::make_pair(std::string(loc.getName()), int(unit));
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    UnlocalizedNumberFormatter f;
    switch (unit) {
    case Bytes:
        f = NumberFormatter::with()
                .unit(icu::MeasureUnit::getByte())
                .unitWidth(UNUM_UNIT_WIDTH_FULL_NAME)
                .precision(Precision::integer());
        break;
    case Kilobytes:
        f = NumberFormatter::with().unit(icu::MeasureUnit::getKilobyte()).precision(Precision::integer());
        break;
    case Megabytes:
        f = NumberFormatter::with().unit(icu::MeasureUnit::getMegabyte()).precision(Precision::maxFraction(1));
        break;
    case Gigabytes:
        f = NumberFormatter::with().unit(icu::MeasureUnit::getGigabyte()).precision(Precision::maxFraction(2));
        break;
    case Terabytes:
        f = NumberFormatter::with().unit(icu::MeasureUnit::getTerabyte()).precision(Precision::maxFraction(2));
        break;
    }
    // Only bytes use the full unit name ("byte", "bytes"); the larger units use short symbols.
    if (unit != Bytes)
        f = f.unitWidth(UNUM_UNIT_WIDTH_SHORT);
    return cache.emplace(key, f.locale(loc)).first->second;
}

} // namespace

std::string formatFile(std::uint64_t bytes, std::string_view locale)
{
    const icu::Locale loc = locale.empty() ? icu::Locale::getDefault() : icu::Locale(std::string(locale).c_str());
    double value = double(bytes);
    Unit unit = Bytes;
    if (bytes >= 1000) {
        unit = Kilobytes;
        value /= 1000;
        // Each threshold is where rounding at the next unit's precision would show 1000. For
        // example, 999,499 bytes stay "999 kB", while 999,500 bytes become 0.9995 MB, shown as "1
        // MB" rather than "1,000 kB". The values 999.95 and 999.995 match the one and two decimals
        // of MB and GB.
        if (value >= 999.5) {
            value /= 1000;
            unit = Megabytes;
            if (value >= 999.95) {
                value /= 1000;
                unit = Gigabytes;
                if (value >= 999.995) {
                    value /= 1000;
                    unit = Terabytes;
                }
            }
        }
    }
    const auto &f = formatter(loc, unit);

    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text = f.formatDouble(value, status).toString(status);
    // A failed format falls back to the raw count, so the caller still gets text.
    if (U_FAILURE(status))
        return std::to_string(bytes) + " bytes";
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace tavrin::bytecount
