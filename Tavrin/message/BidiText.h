#pragma once
// Text from a mail shown among the application's own text: each piece is set apart as a
// first-strong isolate, so that bidirectional controls or right-to-left letters in it cannot
// reorder what stands around it, and names that end up as file names lose every control
// character, so "invoice<RLO>fdp.exe" reads and saves as what it really is.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavrin::bidi {

// U+2068 FIRST STRONG ISOLATE, the text, U+2069 POP DIRECTIONAL ISOLATE. Isolate closers in the
// text that close nothing of its own are dropped, and isolates it leaves open are closed, so the
// text can never end the isolate early nor swallow what follows. Empty text stays empty.
QString isolated(const QString &text);

// "Name <address>", or the address when the name is empty, each part isolated.
QString address(const QString &name, const QString &address);

// True for the bidirectional formatting characters: U+061C, U+200E, U+200F, U+202A-U+202E,
// U+2066-U+2069.
bool isBidiControl(char32_t c);

// The text without bidirectional formatting characters and without control characters (C0, DEL,
// C1); tabs and line breaks become blanks.
QString withoutControls(const QString &text);

// What QML calls.
class BidiText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString isolated(const QString &text) const { return bidi::isolated(text); }
    // "Name <address>", or the address when the name is empty, each part isolated.
    Q_INVOKABLE QString address(const QString &name, const QString &address) const
    {
        return bidi::address(name, address);
    }
};

} // namespace tavrin::bidi
