#include "core/MailDate.h"

#include "core/ByteScan_p.h"

#include <array>
#include <chrono>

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

// A numeric offset or a zone name. A name the table does not hold (one to five letters) is read
// as UTC, as the value gives no better clue.
[[nodiscard]] bool readZone(Cursor &c, int &offsetMinutes)
{
    if (readOffset(c, false, offsetMinutes))
        return true;
    Cursor t = c;
    const std::string_view name = t.letters();
    if (name.empty() || name.size() > 5)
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
        else if (t.peek() == '+' || t.peek() == '-')
            return false;
    }
    c = t;
    return true;
}

// A trailing comment such as "(UTC)" or "(Pacific Standard Time)", possibly nested.
[[nodiscard]] bool readComment(Cursor &c)
{
    if (c.peek() != '(')
        return false;
    int depth = 0;
    std::size_t p = c.pos;
    for (; p < c.s.size(); ++p) {
        if (c.s[p] == '\\') {
            ++p;
        } else if (c.s[p] == '(') {
            ++depth;
        } else if (c.s[p] == ')' && --depth == 0) {
            c.pos = p + 1;
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<Date> parseMailDate(std::optional<std::string_view> value)
{
    if (!value)
        return std::nullopt;
    Cursor c {*value};
    c.skipSpace();

    // Optional day name and comma.
    {
        Cursor t = c;
        const std::string_view word = t.letters();
        if (!word.empty()) {
            if (nameIndex(kDays, word) < 0)
                return std::nullopt;
            t.skipSpace();
            if (!t.literal(','))
                return std::nullopt;
            t.skipSpace();
            c = t;
        }
    }

    int day = 0;
    if (!c.number(1, 2, day) || !c.skipSpace())
        return std::nullopt;
    const int month = nameIndex(kMonths, c.letters());
    if (month < 0 || !c.skipSpace())
        return std::nullopt;
    int year = 0;
    int yearDigits = 0;
    if (!c.number(2, 4, year, &yearDigits) || !c.skipSpace())
        return std::nullopt;
    if (yearDigits == 2)
        year += year < 50 ? 2000 : 1900;
    else if (yearDigits == 3)
        year += 1900;

    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!c.number(1, 2, hour) || !c.literal(':') || !c.number(1, 2, minute))
        return std::nullopt;
    if (c.literal(':') && !c.number(1, 2, second))
        return std::nullopt;
    // The zone; a value that names none is read as UTC.
    const bool spaced = c.skipSpace();
    int offset = 0;
    if (!c.atEnd() && c.peek() != '(' && (!spaced || !readZone(c, offset)))
        return std::nullopt;
    c.skipSpace();
    if (readComment(c))
        c.skipSpace();
    if (!c.atEnd())
        return std::nullopt;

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
