/*
 * Reads a mail's HTML and prepares it for a web view. A small byte scanner matches ASCII without
 * regard to letter case and recognises UTF-8 white space. It finds a declared colour scheme, in a
 * meta element or else in CSS, the body's background colour, and that colour's luminance.
 * headBlock builds the style sheet that sets the chosen appearance, fits content to the view's
 * width and can invert the content's colours. makeDocument places that sheet in the head, creating
 * the head or the whole document when needed. decideNavigation sorts each navigation request into
 * allow, cancel or open outside the view.
 */
#include "message/HTMLView.h"

#include "foundation/Text.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <vector>

namespace tavrin {

namespace {

constexpr std::size_t npos = std::string_view::npos;

char lowerAscii(char c)
{
    // Only ASCII letters change; bytes of multi-byte UTF-8 characters are left as they are.
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string lowerAscii(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = lowerAscii(c);
    return out;
}

// Whether `literal` (lower case ASCII) stands at `pos`, ignoring ASCII letter case.
bool matchesAt(std::string_view s, std::size_t pos, std::string_view literal)
{
    // `pos` may equal the size, which matches only an empty literal.
    if (pos > s.size() || s.size() - pos < literal.size())
        return false;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (lowerAscii(s[pos + i]) != literal[i])
            return false;
    }
    return true;
}

std::size_t findIgnoringCase(std::string_view s, std::string_view literal, std::size_t from)
{
    if (literal.empty() || s.size() < literal.size())
        return npos;
    const char first = literal[0];
    // Each position is first checked against both cases of the first letter before the full
    // comparison.
    const char upperFirst = (first >= 'a' && first <= 'z') ? char(first - 'a' + 'A') : first;
    for (std::size_t i = from; i + literal.size() <= s.size(); ++i) {
        if ((s[i] == first || s[i] == upperFirst) && matchesAt(s, i, literal))
            return i;
    }
    return npos;
}

// The length in bytes of the white-space character at `pos` (tab, line feed, form feed, carriage
// return and the space separators), 0 when there is none.
std::size_t spaceAt(std::string_view s, std::size_t pos)
{
    if (pos >= s.size())
        return 0;
    // Past the end the lambda gives 0, so a multi-byte sequence cut off by the end of the text
    // never counts as white space.
    const auto byte = [&](std::size_t i) { return pos + i < s.size() ? static_cast<unsigned char>(s[pos + i]) : 0u; };
    switch (byte(0)) {
    case ' ':
    case '\t':
    case '\n':
    case '\f':
    case '\r':
        return 1;
    // The cases below accept only the UTF-8 byte sequences of the space separators; any other
    // sequence gives 0.
    case 0xC2:
        return byte(1) == 0xA0 ? 2 : 0;
    case 0xE1:
        return byte(1) == 0x9A && byte(2) == 0x80 ? 3 : 0;
    case 0xE2:
        if (byte(1) == 0x80) {
            const unsigned c = byte(2);
            return (c >= 0x80 && c <= 0x8A) || c == 0xA8 || c == 0xA9 || c == 0xAF ? 3 : 0;
        }
        return byte(1) == 0x81 && byte(2) == 0x9F ? 3 : 0;
    case 0xE3:
        return byte(1) == 0x80 && byte(2) == 0x80 ? 3 : 0;
    default:
        return 0;
    }
}

std::size_t skipSpaces(std::string_view s, std::size_t pos)
{
    // The loop steps over whole characters, one to three bytes each, and stops at the first
    // character that is not white space.
    while (std::size_t n = spaceAt(s, pos))
        pos += n;
    return pos;
}

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

// `name` \s* = \s* quote value quote at `pos`: the value (not empty, without quotes), or none.
std::optional<std::string_view> quotedValueAfter(std::string_view s, std::size_t pos, std::string_view name)
{
    if (!matchesAt(s, pos, name))
        return std::nullopt;
    std::size_t p = skipSpaces(s, pos + name.size());
    if (p >= s.size() || s[p] != '=')
        return std::nullopt;
    p = skipSpaces(s, p + 1);
    if (p >= s.size() || !isQuote(s[p]))
        return std::nullopt;
    const std::size_t start = p + 1;
    // The value ends at the first quote of either kind, so a double-quoted value stops at an
    // apostrophe inside it.
    const std::size_t end = s.find_first_of("\"'", start);
    // An empty value gives none, so callers move on to the next occurrence of the name.
    if (end == npos || end == start)
        return std::nullopt;
    return s.substr(start, end - start);
}

// The first quoted value of attribute `name` (found anywhere in the tag text).
std::optional<std::string_view> quotedAttribute(std::string_view tag, std::string_view name)
{
    // Each occurrence of the name is tried in turn, and the first one that reads as name="value"
    // gives the result.
    for (std::size_t at = findIgnoringCase(tag, name, 0); at != npos; at = findIgnoringCase(tag, name, at + 1)) {
        if (auto value = quotedValueAfter(tag, at, name))
            return value;
    }
    return std::nullopt;
}

// The value of property `name` in a style text: at its start or after a ";", then
// \s* name \s* : \s* and at least one character up to the next ";", trimmed.
std::optional<std::string> styleProperty(std::string_view style, std::string_view name)
{
    // `anchor` is the start of the text and then the position after each ";", so a property is
    // looked for only at the start of each declaration.
    for (std::size_t anchor = 0;;) {
        std::size_t p = skipSpaces(style, anchor);
        if (matchesAt(style, p, name)) {
            p = skipSpaces(style, p + name.size());
            if (p < style.size() && style[p] == ':') {
                const std::size_t afterColon = p + 1;
                const std::size_t v = skipSpaces(style, afterColon);
                if (v < style.size() && style[v] != ';') {
                    const std::size_t end = style.find(';', v);
                    // The value runs to the next ";" or to the end of the style, trimmed: in
                    // "color : red ;" it is "red".
                    return std::string(text::trimmed(style.substr(v, end == npos ? npos : end - v)));
                }
                // "color: ;" gives an empty value, while "color:;" gives none for this declaration
                // and the search goes on to the next one.
                if (v > afterColon)
                    return std::string(); // only white space before the ";": an empty value
            }
        }
        const std::size_t semicolon = style.find(';', anchor);
        if (semicolon == npos)
            break;
        anchor = semicolon + 1;
    }
    return std::nullopt;
}

std::optional<HTMLAppearance> schemeIn(std::string_view value)
{
    const std::string lower = lowerAscii(value);
    const std::size_t dark = lower.find("dark");
    const std::size_t light = lower.find("light");
    // The words are found anywhere in the value, ignoring letter case.
    if (dark == npos && light == npos)
        return std::nullopt;
    if (dark == npos)
        return HTMLAppearance::light;
    if (light == npos)
        return HTMLAppearance::dark;
    // When both words appear, the earlier one wins: "light dark" gives light and "dark light"
    // gives dark.
    return light < dark ? HTMLAppearance::light : HTMLAppearance::dark;
}

// The content of a meta element that names the colour scheme before giving its content:
// <meta\s+[^>]*name\s*=\s*["']color-scheme["'][^>]*content\s*=\s*["']([^"']+)["'], searched as a
// backtracking matcher would: the first such meta element, and in it the last content attribute
// after a name attribute.
std::optional<std::string_view> metaColorScheme(std::string_view html)
{
    for (std::size_t meta = findIgnoringCase(html, "<meta", 0); meta != npos;
         meta = findIgnoringCase(html, "<meta", meta + 1)) {
        // "<meta" must be followed by white space, so elements such as "<metadata" are passed
        // over.
        const std::size_t afterTag = meta + 5;
        const std::size_t space = spaceAt(html, afterTag);
        if (space == 0)
            continue;
        // The search stops at the first ">", even when that ">" stands inside an attribute value.
        const std::size_t gt = html.find('>', afterTag);
        const std::size_t limit = gt == npos ? html.size() : gt;
        // The earliest name attribute.
        std::size_t nameEnd = npos;
        // The name search starts after the white space that follows "<meta".
        for (std::size_t at = findIgnoringCase(html, "name", afterTag + space); at != npos && at < limit;
             at = findIgnoringCase(html, "name", at + 1)) {
            std::size_t p = skipSpaces(html, at + 4);
            if (p >= limit || html[p] != '=')
                continue;
            p = skipSpaces(html, p + 1);
            if (p >= limit || !isQuote(html[p]) || !matchesAt(html, p + 1, "color-scheme"))
                continue;
            // The position moves past the opening quote and the 12 characters of "color-scheme"; a
            // quote must follow straight after, so name="color-schemes" is rejected.
            p += 1 + 12;
            if (p >= limit || !isQuote(html[p]))
                continue;
            nameEnd = p + 1;
            break;
        }
        if (nameEnd == npos)
            continue;
        // Every "content" up to the ">" is collected and tried from the last one back, which gives
        // the same result as the greedy pattern above.
        std::vector<std::size_t> contents;
        for (std::size_t at = findIgnoringCase(html, "content", nameEnd); at != npos && at < limit;
             at = findIgnoringCase(html, "content", at + 1))
            contents.push_back(at);
        for (auto it = contents.rbegin(); it != contents.rend(); ++it) {
            if (auto value = quotedValueAfter(html, *it, "content"))
                return value;
        }
    }
    return std::nullopt;
}

struct Colours {
    const char *scheme;
    const char *foreground;
    const char *background;
};

Colours coloursOf(HTMLAppearance appearance)
{
    // These are the text and background colours for each appearance, used in the style sheet.
    return appearance == HTMLAppearance::dark ? Colours {"dark", "#e6e6e6", "#1c1c1e"}
                                              : Colours {"light", "#1d1d1f", "#ffffff"};
}

// A whole number in the usual text form: optional sign, digits with an optional point, an
// optional exponent. "inf", "nan", hexadecimal and out-of-range values are not numbers.
std::optional<double> strictNumber(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t mantissa = i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i, ++digits;
    }
    // Digits on either side of the point count, so ".5" and "5." are numbers, while "." and "-"
    // are not.
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponent = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i, ++exponent;
        // An "e" must be followed by at least one digit: "1e" is not a number.
        if (exponent == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    double value = 0;
    // The sign is removed before from_chars reads the text, because from_chars does not accept a
    // leading "+"; a minus is put back afterwards.
    const bool negative = text[0] == '-';
    const std::string_view body = text.substr(mantissa);
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // Values that from_chars reports as out of range, or that are not finite, are rejected.
    if (error != std::errc() || end != body.data() + body.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

int hexDigit(std::string_view c)
{
    // The digit comes as a text view because a hexadecimal colour is split into characters that
    // may be several bytes long; anything that is not a single byte is not a digit.
    if (c.size() != 1)
        return -1;
    const char x = c[0];
    if (x >= '0' && x <= '9')
        return x - '0';
    if (x >= 'a' && x <= 'f')
        return x - 'a' + 10;
    if (x >= 'A' && x <= 'F')
        return x - 'A' + 10;
    return -1;
}

// A pair of characters as a hexadecimal number over 255; 0 when it is not one.
double channel(std::string_view high, std::string_view low)
{
    const int h = hexDigit(high);
    const int l = hexDigit(low);
    // Examples: "f","f" gives 255/255 = 1.0 and "8","0" gives 128/255, about 0.502; a pair with an
    // invalid digit counts as 0.
    return (h < 0 || l < 0) ? 0.0 : double(h * 16 + l) / 255.0;
}

} // namespace

std::string_view rawValue(HTMLAppearance appearance)
{
    return appearance == HTMLAppearance::dark ? "dark" : "light";
}

std::optional<HTMLAppearance> htmlAppearance(std::string_view raw)
{
    // Only the exact lower-case words "light" and "dark" are accepted; any other text gives none.
    if (raw == "light")
        return HTMLAppearance::light;
    if (raw == "dark")
        return HTMLAppearance::dark;
    return std::nullopt;
}

std::optional<HTMLAppearance> HTMLView::detectColorScheme(std::string_view html)
{
    // A meta element decides on its own: if its content names neither scheme, the result is none
    // and CSS is not looked at.
    if (auto value = metaColorScheme(html))
        return schemeIn(*value);
    for (std::size_t at = findIgnoringCase(html, "color-scheme", 0); at != npos;
         at = findIgnoringCase(html, "color-scheme", at + 1)) {
        // 12 is the length of "color-scheme". In a meta name="color-scheme" a quote follows, not a
        // colon, so that occurrence is skipped here.
        std::size_t p = skipSpaces(html, at + 12);
        if (p >= html.size() || html[p] != ':')
            continue;
        const std::size_t afterColon = p + 1;
        const std::size_t v = skipSpaces(html, afterColon);
        static constexpr std::string_view stops = ";\"'>}";
        // The value runs to the first ";", quote, ">" or "}", which ends a CSS declaration, an
        // attribute or a rule.
        if (v < html.size() && stops.find(html[v]) == npos) {
            const std::size_t end = html.find_first_of(stops, v);
            return schemeIn(html.substr(v, end == npos ? npos : end - v));
        }
        // A value of white space only ends the search with none, while a colon followed directly
        // by a stop character goes on to the next occurrence.
        if (v > afterColon)
            return std::nullopt; // the value is white space only
    }
    return std::nullopt;
}

std::optional<std::string> HTMLView::bodyBackgroundColor(std::string_view html)
{
    // Only the first "<body" in the text is looked at.
    const std::size_t body = findIgnoringCase(html, "<body", 0);
    if (body == npos)
        return std::nullopt;
    const std::size_t gt = html.find('>', body + 5);
    if (gt == npos)
        return std::nullopt;
    const std::string_view tag = html.substr(body, gt - body + 1);
    // A bgcolor attribute wins over the style attribute.
    if (auto colour = quotedAttribute(tag, "bgcolor"))
        return std::string(*colour);
    const auto style = quotedAttribute(tag, "style");
    if (!style)
        return std::nullopt;
    // background-color wins over the background shorthand. The shorthand's whole value is
    // returned, so "#fff url(a.png)" later fails as a colour.
    if (auto colour = styleProperty(*style, "background-color"))
        return colour;
    return styleProperty(*style, "background");
}

std::optional<double> HTMLView::luminance(std::string_view cssColor)
{
    // Surrounding white space and letter case do not matter: " #FFF " reads as "#fff".
    const std::string text = text::toLower(text::trimmed(cssColor));
    if (text.empty() || text == "transparent" || text == "none" || text == "inherit")
        return std::nullopt;
    if (text[0] == '#') {
        // Counted in characters: a non-ASCII character is one (invalid) digit.
        std::vector<std::string_view> digits;
        for (std::string_view rest = std::string_view(text).substr(1); !rest.empty();) {
            const std::string_view one = text::graphemePrefix(rest, 1);
            digits.push_back(one);
            rest.remove_prefix(one.size());
        }
        double r = 0, g = 0, b = 0;
        // Short forms double each digit: "#abc" reads as aa, bb, cc. A fourth or eighth digit, the
        // alpha, is ignored.
        if (digits.size() == 3 || digits.size() == 4) {
            r = channel(digits[0], digits[0]);
            g = channel(digits[1], digits[1]);
            b = channel(digits[2], digits[2]);
        } else if (digits.size() == 6 || digits.size() == 8) {
            r = channel(digits[0], digits[1]);
            g = channel(digits[2], digits[3]);
            b = channel(digits[4], digits[5]);
        } else {
            return std::nullopt;
        }
        // The channels are weighted 0.299, 0.587 and 0.114. "#808080" gives about 0.502, which is
        // light by the 0.4 threshold used in HTMLPreparation.
        return 0.299 * r + 0.587 * g + 0.114 * b;
    }
    // The "rgb" prefix covers "rgba" as well, since only the text between the brackets is read.
    if (text.rfind("rgb", 0) == 0) {
        const std::size_t open = text.find('(');
        const std::size_t close = text.find(')');
        if (open == npos || close == npos || close < open)
            return std::nullopt;
        const std::string_view inner = std::string_view(text).substr(open + 1, close - open - 1);
        std::vector<std::string_view> pieces;
        // The text is split at commas. Empty pieces are dropped, so "rgb(1,,2,3)" has three
        // pieces. A piece of blanks only stays as an empty piece, which is not a number.
        for (std::size_t start = 0; start <= inner.size();) {
            const std::size_t comma = inner.find(',', start);
            const std::string_view piece = inner.substr(start, comma == npos ? npos : comma - start);
            if (!piece.empty()) {
                const std::size_t first = piece.find_first_not_of(" \t");
                const std::size_t last = piece.find_last_not_of(" \t");
                pieces.push_back(first == npos ? std::string_view() : piece.substr(first, last - first + 1));
            }
            if (comma == npos)
                break;
            start = comma + 1;
        }
        // Pieces after the third, such as alpha, are ignored.
        if (pieces.size() < 3)
            return std::nullopt;
        double rgb[3];
        for (int i = 0; i < 3; ++i) {
            const auto number = strictNumber(pieces[size_t(i)]);
            if (!number)
                return std::nullopt;
            rgb[i] = *number;
        }
        // The channels are taken on a 0 to 255 scale without clamping: rgb(255, 255, 255) gives
        // 1.0. A percentage is not a number here, so it gives none.
        return (0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2]) / 255.0;
    }
    // Only these two colour names are known; every other name gives none.
    if (text == "black")
        return 0.0;
    if (text == "white")
        return 1.0;
    return std::nullopt;
}

QString HTMLView::headBlock(HTMLAppearance appearance, bool invert)
{
    const Colours c = coloursOf(appearance);
    const QString scheme = QLatin1String(c.scheme);
    const QString fg = QLatin1String(c.foreground);
    const QString bg = QLatin1String(c.background);
    // The sheet sets the colour scheme and colours of the page, removes the body's margins and
    // limits media, tables and fixed-width blocks to the view's width, so wide mail does not
    // scroll sideways.
    QStringList lines {
        QStringLiteral(R"(<meta name="viewport" content="width=device-width, initial-scale=1.0, maximum-scale=3.0">)"),
        QStringLiteral("<style>"),
        QStringLiteral(":root { color-scheme: ") + scheme + QStringLiteral("; }"),
        QStringLiteral("html {"),
        QStringLiteral("    -webkit-text-size-adjust: 100%;"),
        QStringLiteral("    background: ") + bg + QStringLiteral(";"),
        QStringLiteral("}"),
        QStringLiteral("body {"),
        QStringLiteral("    margin: 0 !important;"),
        QStringLiteral("    padding: 0 !important;"),
        QStringLiteral("    max-width: 100vw !important;"),
        QStringLiteral("    overflow-x: hidden !important;"),
        QStringLiteral("    overflow-wrap: anywhere;"),
        QStringLiteral("    color: ") + fg + QStringLiteral(";"),
        QStringLiteral("    background: ") + bg + QStringLiteral(";"),
        QStringLiteral("}"),
        QStringLiteral("*, *::before, *::after {"),
        QStringLiteral("    box-sizing: border-box !important;"),
        QStringLiteral("}"),
        QStringLiteral("img, video, canvas, svg {"),
        QStringLiteral("    max-width: 100% !important;"),
        QStringLiteral("    height: auto !important;"),
        QStringLiteral("}"),
        QStringLiteral("table {"),
        QStringLiteral("    max-width: 100% !important;"),
        QStringLiteral("    border-collapse: collapse;"),
        QStringLiteral("}"),
        QStringLiteral(R"(table[width], td[width], th[width], div[style*="width"], section[style*="width"], )"
                       R"(article[style*="width"] {)"),
        QStringLiteral("    max-width: 100% !important;"),
        QStringLiteral("}"),
        QStringLiteral("pre, code {"),
        QStringLiteral("    white-space: pre-wrap !important;"),
        QStringLiteral("    overflow-wrap: anywhere !important;"),
        QStringLiteral("}"),
    };
    if (invert) {
        // The content is the message's own appearance, the opposite of `appearance`: it is laid
        // out in that appearance's colours (so unstyled text stays readable) and then inverted.
        const Colours own
            = coloursOf(appearance == HTMLAppearance::dark ? HTMLAppearance::light : HTMLAppearance::dark);
        // The html background keeps the view's own colour. The body is inverted and turned by 180
        // degrees of hue, which keeps hues about the same while swapping light and dark.
        lines << QStringLiteral("html { background: ") + bg + QStringLiteral(" !important; }")
              << QStringLiteral("body { filter: invert(1) hue-rotate(180deg); color-scheme: ")
                + QLatin1String(own.scheme) + QStringLiteral("; color: ") + QLatin1String(own.foreground)
                + QStringLiteral("; background: ") + QLatin1String(own.background) + QStringLiteral(" !important; }")
              << QStringLiteral("img, picture, video, iframe, svg, canvas,")
              << QStringLiteral(R"([style*="background-image"], [background] {)")
              << QStringLiteral("    filter: invert(1) hue-rotate(180deg);") << QStringLiteral("}");
    } else {
        lines << QString();
    }
    lines << QStringLiteral("</style>");
    // The lines are joined with line breaks; the result has no head tags of its own, and callers
    // supply them where needed.
    return lines.join(QLatin1Char('\n'));
}

QString HTMLView::makeDocument(const QString &html, HTMLAppearance appearance, bool invert)
{
    const QString block = headBlock(appearance, invert);
    // A head start tag; tags whose name merely begins with "head" (header) are passed over.
    for (qsizetype at = html.indexOf(QLatin1String("<head"), 0, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(QLatin1String("<head"), at + 5, Qt::CaseInsensitive)) {
        const qsizetype next = at + 5;
        if (next < html.size()) {
            const QChar c = html[next];
            // The character after "<head" must end the tag name, so "<header" is skipped. A
            // "<head" at the very end of the text is accepted.
            if (c != QLatin1Char('>') && c != QLatin1Char('/') && c != QLatin1Char(' ') && c != QLatin1Char('\t')
                && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QLatin1Char('\f'))
                continue;
        }
        // The block goes right after the ">" that closes the head start tag, before any of the
        // message's own head content, so later rules in the message's head take precedence in the
        // cascade when equally specific.
        const qsizetype gt = html.indexOf(QLatin1Char('>'), at);
        if (gt >= 0)
            return html.left(gt + 1) + block + html.mid(gt + 1);
        // A head start tag without a ">" ends the search, and the html element is tried next.
        break;
    }
    const qsizetype root = html.indexOf(QLatin1String("<html"), 0, Qt::CaseInsensitive);
    if (root >= 0) {
        const qsizetype gt = html.indexOf(QLatin1Char('>'), root + 5);
        // A "<html" without a ">" leaves the text unchanged, without the block.
        if (gt < 0)
            return html;
        // A new head holding the block is placed right after the html start tag.
        return html.left(gt + 1) + QStringLiteral("<head>") + block + QStringLiteral("</head>") + html.mid(gt + 1);
    }
    // A fragment without an html element is wrapped in a complete document.
    return QStringLiteral("<!doctype html>\n<html>\n<head>") + block + QStringLiteral("</head>\n<body>") + html
        + QStringLiteral("</body>\n</html>");
}

bool HTMLView::opensExternally(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return scheme == QLatin1String("mailto") && !url.path().isEmpty();
}

HTMLView::NavigationDecision HTMLView::decideNavigation(
    const QUrl &url, QWebEngineNavigationRequest::NavigationType type, bool isMainFrame, const QUrl &document)
{
    if (!isMainFrame)
        return NavigationDecision::cancel; // frames load nothing
    // Addresses are compared without their fragments, so jumps to anchors in the same page count
    // as the same document. An empty document address never matches.
    const bool sameDocument
        = !document.isEmpty() && url.adjusted(QUrl::RemoveFragment) == document.adjusted(QUrl::RemoveFragment);
    switch (type) {
    case QWebEngineNavigationRequest::LinkClickedNavigation:
        if (sameDocument)
            return NavigationDecision::allow;
        // A click that leaves the document never loads in the view: it is either opened outside or
        // dropped.
        return opensExternally(url) ? NavigationDecision::openExternally : NavigationDecision::cancel;
    case QWebEngineNavigationRequest::TypedNavigation:
    case QWebEngineNavigationRequest::ReloadNavigation:
    case QWebEngineNavigationRequest::OtherNavigation:
        return sameDocument ? NavigationDecision::allow : NavigationDecision::cancel;
    // Form submissions, history moves and redirects are never allowed.
    case QWebEngineNavigationRequest::FormSubmittedNavigation:
    case QWebEngineNavigationRequest::BackForwardNavigation:
    case QWebEngineNavigationRequest::RedirectNavigation:
        break;
    }
    // Types not listed above are cancelled as well.
    return NavigationDecision::cancel;
}

} // namespace tavrin
