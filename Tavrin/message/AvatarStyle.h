#pragma once
// How an avatar without a picture looks: a colour derived from a text (the sender's address, or a
// label's name for label badges) and the sender's initials. Pure functions, cheap enough to
// recompute at every drawing; QML reaches them through the AvatarStyle singleton.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string_view>

namespace tavrin {

// A hue in [0, 1): djb2 (start 5381, hash * 33 + byte, wrapping at 2^64) over the UTF-8 bytes of
// the text, unchanged (no trimming, no case folding), modulo 360, divided by 360. The empty text
// gives 341 / 360.
double avatarHue(std::string_view utf8);
double avatarHue(QStringView text);

// The initials of a sender: with a name of two or more space-separated words, the first character
// of each of the first two; with one word, the first two characters of the name; without a name
// (or with a blank one), the first two characters of the address. Characters are grapheme
// clusters; the result is upper-cased with the full, locale-independent case mapping.
QString avatarInitials(const std::optional<QString> &name, const QString &address);

// The font of the initials on an avatar of this size.
QFont avatarInitialsFont(qreal size);

// The avatar colour of a text: hue avatarHue(text), saturation 0.6, brightness 0.8, opaque.
QColor avatarColor(QStringView text);

class AvatarStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE double hueFor(const QString &text) const { return avatarHue(text); }
    Q_INVOKABLE QColor colorFor(const QString &text) const { return avatarColor(text); }
    Q_INVOKABLE QFont initialsFont(qreal size) const { return avatarInitialsFont(size); }
    // An empty name counts as none.
    Q_INVOKABLE QString initials(const QString &name, const QString &address) const
    {
        return avatarInitials(name.isEmpty() ? std::nullopt : std::optional<QString>(name), address);
    }
};

} // namespace tavrin
