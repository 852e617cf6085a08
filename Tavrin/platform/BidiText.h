#pragma once
// Text from a mail or a name from outside (a library, a stored file, an attachment, a label) shown
// among the application's own text: each piece is set apart as a
// first-strong isolate, so that right-to-left letters in it cannot reorder what stands around it,
// and it is shown without the explicit embedding, override and isolate controls it may carry, so
// that a subject or a name with an override inside ("Invoice <RLO>fdp.exe") reads as what it
// really is and not as "Invoice exe.pdf". Names that end up as file names lose every control
// character.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavrin::bidi {

// The text without the explicit embeddings and overrides (U+202A-U+202E) and isolates
// (U+2066-U+2069); everything else, the marks U+200E, U+200F and U+061C among it, is kept.
QString withoutOverrides(const QString &text);

// U+2068 FIRST STRONG ISOLATE, the text without overrides, U+2069 POP DIRECTIONAL ISOLATE. Empty
// text stays empty.
QString isolated(const QString &text);

// A value filled into a sentence: isolated as above, without embeddings and overrides, but keeping
// the isolates it opens and closes itself (a name and an address isolated each, filled in as one
// value); an isolate it leaves open, or closes without opening, is dropped.
QString isolatedValue(const QString &text);

// "Name <address>", or the address when the name shows nothing, each part isolated.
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
