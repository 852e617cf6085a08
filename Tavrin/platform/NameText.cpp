/*
 * Turns library and attachment names into one-line display text. isBlank decides whether a name
 * has anything visible; a blank name gets a translated placeholder, and any other name is cleaned
 * by oneLine.
 */
#include "platform/NameText.h"

namespace tavrin::NameText {

namespace {
bool isLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isControl(char16_t c)
{
    // Covers the C0 and C1 control ranges. Tab is below 0x20 too, so oneLine checks for it first.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}
} // namespace

QString oneLine(const QString &name)
{
    QString out;
    out.reserve(name.size());
    // A run of mixed breaks becomes one space: "a\r\nb" gives "a b". Each tab still gives its own
    // space.
    bool inBreak = false;
    for (const QChar ch : name) {
        const char16_t c = ch.unicode();
        if (isLineBreak(c)) {
            if (!inBreak)
                out += QLatin1Char(' ');
            inBreak = true;
            continue;
        }
        inBreak = false;
        if (c == u'\t')
            out += QLatin1Char(' ');
        else if (!isControl(c))
            out += ch;
    }
    return out;
}

bool isBlank(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char32_t c = name.at(i).isHighSurrogate() && i + 1 < name.size()
            ? QChar::surrogateToUcs4(name.at(i), name.at(i + 1))
            : name.at(i).unicode();
        if (c > 0xFFFF)
            ++i;
        const QChar::Category category = QChar::category(c);
        // Format characters such as zero-width marks count as blank, so a name made only of them
        // gets the placeholder.
        if (QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format)
            continue;
        return false;
    }
    return true;
}

QString library(const QString &name)
{
    if (isBlank(name)) {
        //% "(Unnamed library)"
        //: Shown for a library whose name is empty or only spaces
        return qtTrId("library_unnamed");
    }
    return oneLine(name);
}

QString library(const std::string &name)
{
    return library(QString::fromStdString(name));
}

QString attachment(const QString &name)
{
    if (isBlank(name)) {
        //% "(Unnamed attachment)"
        //: Shown for an attachment whose file name is empty or only spaces
        return qtTrId("attachment_unnamed");
    }
    return oneLine(name);
}

} // namespace tavrin::NameText
