/*
 * Derives the look of a picture-less avatar: a hue hashed from a text's UTF-8 bytes, an HSV colour
 * from that hue, initials cut at grapheme cluster boundaries and a font sized to the avatar.
 */
#include "message/AvatarStyle.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstdint>

namespace tavrin {

namespace {

// The first `count` grapheme clusters of `text` (fewer when it is shorter).
QString leadingCharacters(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        // toNextBoundary gives -1 past the end, so a text with fewer clusters yields all of
        // itself.
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end);
}

} // namespace

double avatarHue(std::string_view utf8)
{
    if (utf8.empty())
        return 341.0 / 360.0;
    std::uint64_t hash = 5381;
    for (const char c : utf8)
        hash = hash * 33 + static_cast<unsigned char>(c);
    return double(hash % 360) / 360.0;
}

double avatarHue(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    return avatarHue(std::string_view(utf8.constData(), size_t(utf8.size())));
}

QString avatarInitials(const std::optional<QString> &name, const QString &address)
{
    QString initials;
    if (name && !name->trimmed().isEmpty()) {
        // Only U+0020 separates words: "Ada Lovelace" gives "AL", while "ada" gives "AD".
        const QStringList words = name->split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() >= 2)
            initials = leadingCharacters(words[0], 1) + leadingCharacters(words[1], 1);
        else
            initials = leadingCharacters(*name, 2);
    } else {
        // A blank name says nothing about the sender: the address does.
        initials = leadingCharacters(address, 2);
    }
    return initials.toUpper();
}

QFont avatarInitialsFont(qreal size)
{
    QFont font;
    // A 40-pixel avatar gets round(16.8) = 17 px; the floor of 1 keeps tiny sizes drawable.
    font.setPixelSize(std::max(1, qRound(size * 0.42)));
    font.setWeight(QFont::DemiBold);
    return font;
}

QColor avatarColor(QStringView text)
{
    return QColor::fromHsvF(float(avatarHue(text)), 0.6f, 0.8f, 1.0f);
}

} // namespace tavrin
