#include "message/MessageRowStyle.h"

#include "message/AvatarStyle.h"
#include "platform/BidiText.h"
#include "message/MessageListModel.h"
#include "platform/Workers.h"

#include "platform/EventTurns.h"
#include "platform/FutureWatch.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace tavrin {

namespace {

QFont sized(int pixels, QFont::Weight weight = QFont::Normal)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// Wider than a row: a text is laid out whole, as the row's own layout reads all of it to elide.
constexpr qreal kLineWidth = 2000;
// How long the window's thread lays out texts ahead in one turn of its event loop (at least one).
constexpr qint64 kTurnMs = 6;

// The font and script uses a thread has laid out for the rows: each thread opens fonts of its own.
thread_local QSet<QString> usedOnThread;

// What in a text decides which fonts draw it: its font with each script it has, and with each
// block of 128 characters of the symbols and marks that belong to no script (plain ASCII aside).
QSet<QString> fontUses(const MessageRowStyle::Text &text)
{
    QSet<QString> uses;
    const QString font = text.font.key();
    for (const char32_t c : text.text.toUcs4()) {
        if (c < 0x80)
            continue;
        const QChar::Script script = QChar::script(c);
        if (script == QChar::Script_Common || script == QChar::Script_Inherited || script == QChar::Script_Unknown)
            uses.insert(font + QStringLiteral("|b") + QString::number(c >> 7));
        else
            uses.insert(font + QStringLiteral("|s") + QString::number(int(script)));
    }
    uses.insert(font);
    return uses;
}

// Lays out texts[from...] on the context's thread for a turn, then the rest in later turns, then
// runs `then` in a turn of its own: each turn after the timers due, so that the window draws
// between them.
void layOutInTurnsFrom(QPointer<QObject> context, std::shared_ptr<std::vector<MessageRowStyle::Text>> texts,
    std::size_t from, std::shared_ptr<std::function<void()>> then)
{
    if (!context)
        return;
    if (from >= texts->size()) {
        (*then)();
        return;
    }
    QElapsedTimer turn;
    turn.start();
    std::size_t to = from;
    while (to < texts->size() && (to == from || turn.elapsed() < kTurnMs))
        MessageRowStyle::layOut((*texts)[to++]);
    afterDueTimers(context.data(), [context, texts, to, then] { layOutInTurnsFrom(context, texts, to, then); });
}

// Texts are laid out only when there are some, in a GUI application (which has fonts).
bool nothingToLayOut(const std::vector<MessageRowStyle::Text> &texts)
{
    return texts.empty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance());
}

} // namespace

QFont MessageRowStyle::subjectFont()
{
    return sized(14, QFont::DemiBold);
}

QFont MessageRowStyle::dateFont()
{
    return sized(11);
}

QFont MessageRowStyle::lineFont()
{
    return sized(12);
}

QFont MessageRowStyle::badgeFont()
{
    return sized(10);
}

std::vector<MessageRowStyle::Text> MessageRowStyle::rowTexts(
    const std::vector<EmailMessage> &messages, std::size_t begin, std::size_t end)
{
    end = std::min(end, messages.size());
    std::vector<Text> texts;
    if (begin >= end)
        return texts;
    const QFont subject = subjectFont(), date = dateFont(), line = lineFont();
    const QFont initials = avatarInitialsFont(avatarSize());
    texts.push_back({MessageListModel::conversationText(1234567890), badgeFont()});
    for (std::size_t i = begin; i < end; ++i) {
        const EmailMessage &m = messages[i];
        const QString name = QString::fromStdString(m.from.name.value_or(std::string()));
        const QString address = QString::fromStdString(m.from.address);
        texts.push_back({bidi::isolated(QString::fromStdString(m.subject)), subject});
        texts.push_back({MessageListModel::dateText(m.date), date});
        texts.push_back({bidi::address(name, address), line});
        texts.push_back({bidi::isolated(QString::fromStdString(m.snippet)), line});
        texts.push_back({avatarInitials(name.isEmpty() ? std::nullopt : std::optional<QString>(name), address), initials});
    }
    return texts;
}

void MessageRowStyle::layOut(const Text &text)
{
    if (text.text.isEmpty() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QTextLayout layout(text.text, text.font);
    layout.beginLayout();
    layout.createLine().setLineWidth(kLineWidth);
    layout.endLayout();
    usedOnThread.unite(fontUses(text));
}

std::vector<MessageRowStyle::Text> MessageRowStyle::unusedOnThisThread(std::vector<Text> texts)
{
    std::vector<Text> unused;
    QSet<QString> seen = usedOnThread;
    for (Text &text : texts) {
        bool adds = false;
        for (const QString &use : fontUses(text)) {
            if (!seen.contains(use)) {
                seen.insert(use);
                adds = true;
            }
        }
        if (adds && !text.text.isEmpty())
            unused.push_back(std::move(text));
    }
    return unused;
}

void MessageRowStyle::layOutInTurns(QObject *context, std::vector<Text> texts, std::function<void()> then)
{
    if (nothingToLayOut(texts)) {
        then();
        return;
    }
    layOutInTurnsFrom(context, std::make_shared<std::vector<Text>>(std::move(texts)), 0,
        std::make_shared<std::function<void()>>(std::move(then)));
}

void MessageRowStyle::layOutAhead(QObject *context, std::vector<Text> texts, std::function<void()> then)
{
    if (nothingToLayOut(texts)) {
        then();
        return;
    }
    auto shared = std::make_shared<std::vector<Text>>(std::move(texts));
    // The worker fills what threads share; it lays out copies of the fonts of its own, as a font
    // keeps what it opened on the thread that used it last.
    whenFinished(runOnWorker([shared] {
        for (const Text &text : *shared) {
            QFont own;
            own.fromString(text.font.toString());
            layOut({text.text, own});
        }
    }),
        context,
        [context = QPointer<QObject>(context), shared,
            then = std::make_shared<std::function<void()>>(std::move(then))] {
            layOutInTurnsFrom(context, shared, 0, then);
        });
}

} // namespace tavrin
