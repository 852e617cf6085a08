/*
 * Prepares text for bidirectional display. isolated wraps a text in a first-strong isolate with
 * balanced closers. address isolates a name and an address separately. withoutControls turns tabs
 * and line breaks into spaces and drops other control and directional formatting characters.
 */
#include "message/BidiText.h"

namespace tavrin::bidi {

namespace {
constexpr char16_t fsi = 0x2068;
constexpr char16_t pdi = 0x2069;

bool opensIsolate(char16_t c)
{
    return c == 0x2066 || c == 0x2067 || c == 0x2068;
}
} // namespace

QString isolated(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString out;
    out.reserve(text.size() + 2);
    out += QChar(fsi);
    // open counts the isolates the text itself opened: "x", U+2067, "y" gives FSI x U+2067 y PDI
    // PDI.
    int open = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == pdi) {
            if (open == 0)
                continue; // would close the isolate around the text
            --open;
        } else if (opensIsolate(c)) {
            ++open;
        }
        out += ch;
    }
    // One closer for each isolate still open plus one for the outer FSI.
    out += QString(open + 1, QChar(pdi));
    return out;
}

QString address(const QString &name, const QString &address)
{
    return name.isEmpty() ? isolated(address) : isolated(name) + QStringLiteral(" <") + isolated(address) + QLatin1Char('>');
}

bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString withoutControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // The loop works on UTF-16 units; every control tested lies in the BMP, so each is a
        // single unit.
        if (c == u'\t' || c == u'\n' || c == u'\r')
            out += QLatin1Char(' ');
        else if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || isBidiControl(c))
            continue;
        else
            out += ch;
    }
    return out;
}

} // namespace tavrin::bidi
