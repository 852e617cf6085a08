#include "message/MessageRowStyle.h"

#include "message/AvatarStyle.h"
#include "message/BidiText.h"
#include "message/MessageListModel.h"

#include <QGuiApplication>
#include <QTextLayout>

#include <algorithm>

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
}

} // namespace tavrin
