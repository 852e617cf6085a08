#pragma once
// How a row of the message list draws its texts: the fonts MessageRowView takes from here, and
// the layout of rows' texts ahead of the list.
//
// The first rows a list makes in a process are slow to make: the fonts of their texts and the
// fallback fonts of their scripts are looked up and opened. Laying out the texts of the rows about
// to be shown, a few at a time beforehand, does that work, so the list then makes those rows
// without it.

#include "core/EmailMessage.h"

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace tavrin {

class MessageRowStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont subjectFont READ subjectFont CONSTANT)
    Q_PROPERTY(QFont dateFont READ dateFont CONSTANT)
    // The sender and the snippet.
    Q_PROPERTY(QFont lineFont READ lineFont CONSTANT)
    Q_PROPERTY(QFont badgeFont READ badgeFont CONSTANT)
    Q_PROPERTY(int avatarSize READ avatarSize CONSTANT)

public:
    using QObject::QObject;

    static QFont subjectFont();
    static QFont dateFont();
    static QFont lineFont();
    static QFont badgeFont();
    static int avatarSize() { return 30; }

    // A text a row shows, in its font.
    struct Text {
        QString text;
        QFont font;
    };
    // The texts the rows of messages[begin, end) show, each in its font, as the rows show them;
    // with the badge line's words, in every digit a count can have.
    static std::vector<Text> rowTexts(const std::vector<EmailMessage> &messages, std::size_t begin, std::size_t end);
    // Lays out a text as a row does. Each thread opens fonts of its own: on the window's thread
    // this readies the rows; on another it fills what threads share (the fallback fonts of each
    // script). Does nothing without a GUI application.
    static void layOut(const Text &text);
    // Those of `texts` that use a font with a script (or a block of symbols) that no text laid out
    // on this thread has used yet, each such use once: the texts whose layout opens fonts.
    static std::vector<Text> unusedOnThisThread(std::vector<Text> texts);
    // How many of the newest messages' row texts are laid out ahead of a list: more rows than a
    // tall window shows.
    static constexpr std::size_t rowsAhead = 40;
    // Lays out `texts` on `context`'s thread a few each turn of its event loop, then runs `then`
    // there in a turn of its own. Each turn comes after the timers due by then (the window's next
    // frame among them), so that the window goes on drawing. With nothing to lay out, `then` runs
    // at once. Nothing runs once `context` is gone.
    static void layOutInTurns(QObject *context, std::vector<Text> texts, std::function<void()> then);
    // layOutInTurns() after the texts were laid out on a worker thread, which opens what threads
    // share first.
    static void layOutAhead(QObject *context, std::vector<Text> texts, std::function<void()> then);
};

} // namespace tavrin
