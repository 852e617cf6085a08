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

void MessageRowStyle::prepareRowTexts(const std::vector<EmailMessage> &messages, std::size_t begin, std::size_t end)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    end = std::min(end, messages.size());
    if (begin >= end)
        return;
    const QFont subject = subjectFont(), date = dateFont(), line = lineFont(), badge = badgeFont();
    const QFont initials = avatarInitialsFont(avatarSize());
    auto layOut = [](const QString &text, const QFont &font) {
        if (text.isEmpty())
            return;
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine().setLineWidth(kLineWidth);
        layout.endLayout();
    };
    // The badge line's words, with every digit a count can have.
    if (begin == 0)
        layOut(MessageListModel::conversationText(1234567890), badge);
    for (std::size_t i = begin; i < end; ++i) {
        const EmailMessage &m = messages[i];
        const QString name = QString::fromStdString(m.from.name.value_or(std::string()));
        const QString address = QString::fromStdString(m.from.address);
        layOut(bidi::isolated(QString::fromStdString(m.subject)), subject);
        layOut(MessageListModel::dateText(m.date), date);
        layOut(bidi::address(name, address), line);
        layOut(bidi::isolated(QString::fromStdString(m.snippet)), line);
        layOut(avatarInitials(name.isEmpty() ? std::nullopt : std::optional<QString>(name), address), initials);
    }
}

} // namespace tavrin
