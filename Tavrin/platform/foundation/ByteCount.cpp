/*
 * Formats a byte count for a locale with ICU, or with ICU's default locale when `locale` is empty.
 * It uses decimal units, with full unit names below 1000 bytes and short names from kilobytes up.
 */
#include "platform/foundation/ByteCount.h"

#include <unicode/locid.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

namespace tavrin::bytecount {

std::string formatFile(std::uint64_t bytes, std::string_view locale)
{
    using namespace icu::number;
    const icu::Locale loc = locale.empty() ? icu::Locale::getDefault()
                                           : icu::Locale(std::string(locale).c_str());

    LocalizedNumberFormatter f;
    double value = double(bytes);
    if (bytes < 1000) {
        f = NumberFormatter::withLocale(loc)
                .unit(icu::MeasureUnit::getByte())
                .unitWidth(UNUM_UNIT_WIDTH_FULL_NAME)
                .precision(Precision::integer());
    } else {
        icu::MeasureUnit unit = icu::MeasureUnit::getKilobyte();
        int decimals = 0;
        value /= 1000;
        // Each threshold is where rounding to the unit's decimals would show 1000. For example,
        // 999,500 bytes would round to 1000 kB, so it becomes 1.0 MB instead; likewise 999.95 MB
        // with one decimal and 999.995 GB with two.
        if (value >= 999.5) {
            value /= 1000;
            unit = icu::MeasureUnit::getMegabyte();
            decimals = 1;
            if (value >= 999.95) {
                value /= 1000;
                unit = icu::MeasureUnit::getGigabyte();
                decimals = 2;
                if (value >= 999.995) {
                    value /= 1000;
                    // Terabytes keep the two decimals of gigabytes.
                    unit = icu::MeasureUnit::getTerabyte();
                }
            }
        }
        f = NumberFormatter::withLocale(loc)
                .unit(unit)
                .unitWidth(UNUM_UNIT_WIDTH_SHORT)
                .precision(Precision::maxFraction(decimals));
    }

    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text = f.formatDouble(value, status).toString(status);
    // If ICU fails, the plain count followed by " bytes" is returned.
    if (U_FAILURE(status))
        return std::to_string(bytes) + " bytes";
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace tavrin::bytecount
