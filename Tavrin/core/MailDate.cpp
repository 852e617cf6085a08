#include "core/MailDate.h"

#include "core/ByteScan_p.h"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>

namespace tavrin::mail {

namespace {

using namespace std::chrono;

// A cursor over the value; every reader advances it only on success.
struct Cursor {
    std::string_view s;
    std::size_t pos = 0;

    bool atEnd() const { return pos >= s.size(); }
    char peek() const { return atEnd() ? '\0' : s[pos]; }
    // Skips spaces and tabs; true when at least one was skipped.
    bool skipSpace()
    {
        const std::size_t start = pos;
        while (!atEnd() && (s[pos] == ' ' || s[pos] == '\t'))
            ++pos;
        return pos > start;
    }
    bool literal(char c)
    {
        if (peek() != c)
            return false;
        ++pos;
        return true;
    }
    [[nodiscard]] bool number(int minDigits, int maxDigits, int &out, int *digits = nullptr)
    {
        int n = 0;
        int value = 0;
        while (!atEnd() && n < maxDigits && s[pos] >= '0' && s[pos] <= '9') {
            value = value * 10 + (s[pos] - '0');
            ++pos;
            ++n;
        }
        if (n < minDigits || (!atEnd() && s[pos] >= '0' && s[pos] <= '9')) {
            pos -= std::size_t(n);
            return false;
        }
        out = value;
        if (digits)
            *digits = n;
        return true;
    }
    std::string_view letters()
    {
        const std::size_t start = pos;
        while (!atEnd() && ((s[pos] >= 'a' && s[pos] <= 'z') || (s[pos] >= 'A' && s[pos] <= 'Z')))
            ++pos;
        return s.substr(start, pos - start);
    }
};

constexpr std::array<std::string_view, 12> kMonths {"january", "february", "march", "april", "may", "june", "july",
    "august", "september", "october", "november", "december"};
constexpr std::array<std::string_view, 7> kDays {
    "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};

// The abbreviated (three letters) or the full English name, in any case.
template <std::size_t N> int nameIndex(const std::array<std::string_view, N> &names, std::string_view word)
{
    for (std::size_t i = 0; i < N; ++i) {
        if ((word.size() == 3 || word.size() == names[i].size()) && bytes::startsWithIgnoreAsciiCase(names[i], word))
            return int(i);
    }
    return -1;
}

struct NamedZone {
    std::string_view name;
    int minutes;
};

// Zone names that mail writes, with their offsets from UTC. Where a name is used for more than
// one zone, the one of RFC 822 or the most common in mail wins (CST is US Central).
constexpr std::array<NamedZone, 46> kZones {{
    {"UT", 0},
    {"GMT", 0},
    {"UTC", 0},
    {"Z", 0},
    {"WET", 0},
    {"WEST", 60},
    {"BST", 60},
    {"CET", 60},
    {"MET", 60},
    {"MEZ", 60},
    {"CEST", 120},
    {"MEST", 120},
    {"MESZ", 120},
    {"EET", 120},
    {"EEST", 180},
    {"MSK", 180},
    {"MSD", 240},
    {"AST", -240},
    {"ADT", -180},
    {"NST", -210},
    {"NDT", -150},
    {"EST", -300},
    {"EDT", -240},
    {"CST", -360},
    {"CDT", -300},
    {"MST", -420},
    {"MDT", -360},
    {"PST", -480},
    {"PDT", -420},
    {"AKST", -540},
    {"AKDT", -480},
    {"HST", -600},
    {"WIB", 420},
    {"ICT", 420},
    {"HKT", 480},
    {"SGT", 480},
    {"AWST", 480},
    {"JST", 540},
    {"KST", 540},
    {"ACST", 570},
    {"ACDT", 630},
    {"AEST", 600},
    {"AEDT", 660},
    {"NZST", 720},
    {"NZDT", 780},
    {"PHT", 480},
}};

// A numeric offset: +hhmm or +hh:mm; after a zone name also +h and +hh (GMT+1). A doubled sign
// (+-0500, written by some mailers for a negative offset) counts as the second one.
[[nodiscard]] bool readOffset(Cursor &c, bool hoursAlone, int &offsetMinutes)
{
    Cursor t = c;
    char sign = t.peek();
    if (sign != '+' && sign != '-')
        return false;
    ++t.pos;
    if (t.peek() == '+' || t.peek() == '-')
        sign = t.s[t.pos++];
    int hh = 0;
    int mm = 0;
    Cursor colon = t;
    if (t.number(4, 4, hh)) {
        mm = hh % 100;
        hh /= 100;
    } else if (colon.number(2, 2, hh) && colon.literal(':')) {
        if (!colon.number(2, 2, mm))
            return false;
        t = colon;
    } else if (!(hoursAlone && t.number(1, 2, hh))) {
        return false;
    }
    if (hh > 23 || mm > 59)
        return false;
    offsetMinutes = (sign == '-' ? -1 : 1) * (hh * 60 + mm);
    c = t;
    return true;
}

// Four digits without sign ("0530"), read as an offset east of UTC.
[[nodiscard]] bool readUnsignedOffset(Cursor &c, int &offsetMinutes)
{
    Cursor t = c;
    int hhmm = 0;
    if (!t.number(4, 4, hhmm) || hhmm / 100 > 23 || hhmm % 100 > 59)
        return false;
    offsetMinutes = hhmm / 100 * 60 + hhmm % 100;
    c = t;
    return true;
}

// The offset of a zone by its Windows name ("Eastern Standard Time", "GMT Daylight Time",
// "W. Europe Standard Time"): the zone's standard offset, plus its daylight saving for a
// "Daylight Time" name.
std::optional<int> windowsZoneMinutes(std::string_view name)
{
    std::string key(name);
    bool daylight = false;
    if (const std::size_t at = key.find(" Daylight Time"); at != std::string::npos) {
        key.replace(at, 9, " Standard");
        daylight = true;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString id;
    icu::TimeZone::getIDForWindowsID(icu::UnicodeString::fromUTF8(key), nullptr, id, status);
    if (U_FAILURE(status) || id.isEmpty())
        return std::nullopt;
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
    int minutes = zone->getRawOffset() / 60000;
    if (daylight)
        minutes += zone->getDSTSavings() > 0 ? zone->getDSTSavings() / 60000 : 60;
    return minutes;
}

// A Windows zone name: words of letters and dots up to one that is "Time", optionally followed by
// a region in parentheses ("Pacific Standard Time (Mexico)").
[[nodiscard]] bool readWindowsZone(Cursor &c, int &offsetMinutes)
{
    Cursor t = c;
    for (int words = 0; words < 6; ++words) {
        const std::size_t start = t.pos;
        t.letters();
        while (t.literal('.'))
            t.letters();
        const std::string_view word = t.s.substr(start, t.pos - start);
        if (word.empty())
            return false;
        if (word == "Time") {
            std::optional<int> minutes;
            Cursor region = t;
            if (region.literal(' ') && region.literal('(')) {
                region.letters();
                if (region.literal(')'))
                    minutes = windowsZoneMinutes(c.s.substr(c.pos, region.pos - c.pos));
            }
            if (minutes) {
                t = region;
            } else {
                minutes = windowsZoneMinutes(c.s.substr(c.pos, t.pos - c.pos));
                if (!minutes)
                    return false;
            }
            offsetMinutes = *minutes;
            c = t;
            return true;
        }
        if (!t.literal(' '))
            return false;
    }
    return false;
}

enum class UnsignedOffset { Accepted, Refused };

// A zone: a numeric offset, GMT/UTC followed by an offset, an abbreviation, a Windows zone name, or
// any other word, which is read as UTC since it gives no better clue. False when no zone stands
// here (nothing is consumed then).
[[nodiscard]] bool readZone(Cursor &c, UnsignedOffset unsignedOffset, int &offsetMinutes)
{
    if (readOffset(c, false, offsetMinutes))
        return true;
    if (unsignedOffset == UnsignedOffset::Accepted && readUnsignedOffset(c, offsetMinutes))
        return true;
    if (readWindowsZone(c, offsetMinutes))
        return true;
    Cursor t = c;
    const std::string_view name = t.letters();
    if (name.empty())
        return false;
    offsetMinutes = 0;
    for (const NamedZone &z : kZones) {
        if (bytes::equalsIgnoreAsciiCase(name, z.name)) {
            offsetMinutes = z.minutes;
            break;
        }
    }
    // "GMT+1", "GMT+01:00" and "UTC-0500" carry an offset after the name.
    if (bytes::equalsIgnoreAsciiCase(name, "GMT") || bytes::equalsIgnoreAsciiCase(name, "UTC")
        || bytes::equalsIgnoreAsciiCase(name, "UT")) {
        int extra = 0;
        if (readOffset(t, true, extra))
            offsetMinutes = extra;
    }
    c = t;
    return true;
}

// "AM" or "PM" after the time, in any case, moves the hour to the 24-hour clock.
void readMeridiem(Cursor &c, int &hour)
{
    Cursor t = c;
    t.skipSpace();
    const std::string_view word = t.letters();
    const bool am = bytes::equalsIgnoreAsciiCase(word, "am");
    const bool pm = bytes::equalsIgnoreAsciiCase(word, "pm");
    if (!am && !pm)
        return;
    if (pm && hour < 12)
        hour += 12;
    else if (am && hour == 12)
        hour = 0;
    c = t;
}

} // namespace

std::optional<Date> parseMailDate(std::optional<std::string_view> value)
{
    if (!value)
        return std::nullopt;
    Cursor c {*value};
    c.skipSpace();

    // Optional day name, then an optional comma. The day name says nothing the date does not: an
    // English one is passed over whether it fits the date or not, and so is any other word followed
    // by a comma, a day name in another language ("Wen,", "qui,", "Do,", "Sáb.,").
    {
        Cursor t = c;
        const std::string_view word = t.letters();
        if (!word.empty() && nameIndex(kDays, word) >= 0) {
            t.skipSpace();
            if (t.literal(','))
                t.skipSpace();
            c = t;
        } else {
            t = c;
            while (!t.atEnd() && std::string_view(" \t,0123456789").find(t.peek()) == std::string_view::npos)
                ++t.pos;
            const bool wordRead = t.pos > c.pos;
            t.skipSpace();
            if (wordRead && t.literal(',')) {
                t.skipSpace();
                c = t;
            }
        }
    }

    int day = 0;
    int month = 0;
    int year = 0;
    int yearDigits = 0;
    bool haveYear = false;
    Cursor t = c;
    if (const std::string_view word = t.letters(); !word.empty()) {
        // Month first: "Sep 21 08:18:08 2002" (asctime, the year after the time) or
        // "April 03, 2002 5:56 AM".
        month = nameIndex(kMonths, word);
        c = t;
        if (month < 0 || !c.skipSpace() || !c.number(1, 2, day))
            return std::nullopt;
        c.literal(',');
        if (!c.skipSpace())
            return std::nullopt;
        Cursor y = c;
        if (y.number(2, 4, year, &yearDigits) && y.peek() != ':') {
            haveYear = true;
            c = y;
            c.literal(',');
            if (!c.skipSpace())
                return std::nullopt;
        }
    } else {
        // Day first: "6 Jan 2025 09:05:07".
        if (!c.number(1, 2, day) || !c.skipSpace())
            return std::nullopt;
        month = nameIndex(kMonths, c.letters());
        if (month < 0 || !c.skipSpace())
            return std::nullopt;
        if (!c.number(2, 4, year, &yearDigits) || !c.skipSpace())
            return std::nullopt;
        haveYear = true;
    }

    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!c.number(1, 2, hour) || !c.literal(':') || !c.number(1, 2, minute))
        return std::nullopt;
    if (c.literal(':') && !c.number(1, 2, second))
        return std::nullopt;
    readMeridiem(c, hour);

    int offset = 0;
    bool haveZone = false;
    if (!haveYear) {
        // The year of the asctime form, possibly after a zone ("08:18:08 EDT 2002").
        Cursor z = c;
        z.skipSpace();
        Cursor y = z;
        haveZone = readZone(y, UnsignedOffset::Refused, offset);
        y.skipSpace();
        if (!haveZone || !y.number(4, 4, year)) {
            haveZone = false;
            offset = 0;
            y = z;
            if (!y.number(4, 4, year))
                return std::nullopt;
        }
        yearDigits = 4;
        c = y;
    }
    // The zone; whatever follows it (a comment, folded junk) is ignored, and a date without a zone
    // that can be read is read as UTC.
    if (!haveZone) {
        c.skipSpace();
        if (!readZone(c, UnsignedOffset::Accepted, offset))
            offset = 0;
    }

    if (yearDigits == 2)
        year += year < 50 ? 2000 : 1900;
    else if (yearDigits == 3)
        year += 1900;
    if (year < 1 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    const year_month_day ymd {
        std::chrono::year(year), std::chrono::month(unsigned(month + 1)), std::chrono::day(unsigned(day))};
    if (!ymd.ok())
        return std::nullopt;
    const sys_seconds local = sys_days(ymd) + hours(hour) + minutes(minute) + seconds(second);
    return local - minutes(offset);
}

} // namespace tavrin::mail
