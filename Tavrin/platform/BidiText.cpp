/*
 * Prepares outside text for display among the application's own text. withoutOverrides strips the
 * embedding, override and isolate controls. isolated wraps what remains in FSI and PDI.
 * isolatedValue keeps only the isolates that pair up inside the value before wrapping it. address
 * joins two isolated parts as "name <address>", and withoutControls goes further: it drops every
 * bidi formatting character and C0, DEL or C1 control, and turns tabs and line breaks into blanks.
 */
#include "platform/BidiText.h"

#include <vector>

namespace tavrin::bidi {

namespace {
constexpr char16_t fsi = 0x2068;
constexpr char16_t pdi = 0x2069;

// The explicit embeddings and overrides (LRE, RLE, PDF, LRO, RLO) and the isolates (LRI, RLI,
// FSI, PDI).
bool isExplicitFormatting(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
} // namespace

QString withoutOverrides(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (!isExplicitFormatting(ch.unicode()))
            out += ch;
    }
    return out;
}

QString isolated(const QString &text)
{
    const QString shown = withoutOverrides(text);
    // An empty result gets no wrapper, so no bare FSI PDI pair appears; address relies on this to
    // see that a name shows nothing.
    if (shown.isEmpty())
        return shown;
    return QChar(fsi) + shown + QChar(pdi);
}

QString isolatedValue(const QString &text)
{
    // First the isolate initiators that find their closer, then the text without the rest.
    std::vector<qsizetype> open;
    // First pass decides per character whether it survives; the second pass copies the survivors.
    std::vector<bool> kept(std::size_t(text.size()), true);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Embeddings and overrides are always dropped, paired or not.
        if (c >= 0x202A && c <= 0x202E) {
            kept[std::size_t(i)] = false;
        } else if (c >= 0x2066 && c <= 0x2068) {
            open.push_back(i);
        } else if (c == pdi) {
            if (open.empty())
                kept[std::size_t(i)] = false;
            else
                open.pop_back();
        }
    }
    // Initiators still open at the end never found their PDI and are dropped.
    for (const qsizetype i : open)
        kept[std::size_t(i)] = false;
    QString shown;
    shown.reserve(text.size() + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (kept[std::size_t(i)])
            shown += text[i];
    }
    if (shown.isEmpty())
        return shown;
    return QChar(fsi) + shown + QChar(pdi);
}

QString address(const QString &name, const QString &address)
{
    const QString shownName = isolated(name);
    // A name that was empty or only controls gives an empty isolated name, so just the isolated
    // address is shown.
    return shownName.isEmpty() ? isolated(address)
                               : shownName + QStringLiteral(" <") + isolated(address) + QLatin1Char('>');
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
        // Tab, line feed and carriage return are below 0x20, so they are turned into blanks before
        // the control test would drop them.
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
