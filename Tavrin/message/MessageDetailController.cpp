/*
 * Backs the message detail view. It holds the shown message, derives its header lines, body and
 * HTML appearance, and owns the badge, attachment and text block models and the language-model
 * controls. setMessage is the entry point: it handles no message, a first message or a changed
 * one, then refreshes the attachments, the controls and the badges and emits its signals. HTML is
 * prepared on a worker, and a shared atomic generation, bumped by each new preparation, by a reset
 * and by destruction, lets that worker stop early.
 */
#include "message/MessageDetailController.h"

#include "platform/FutureWatch.h"

#include "core/HTMLTextExtractor.h"
#include "core/MessageDateFormatter.h"
#include "foundation/Text.h"
#include "platform/BidiText.h"
#include "message/HTMLPreparation.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/StandardSettings.h"
#include "platform/Translations.h"
#include "platform/Workers.h"

#include <QFuture>

namespace tavrin {

namespace {

QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// "Name <address>" or the address, each part isolated from the text around it.
QString isolatedDisplayString(const EmailAddress &a)
{
    return bidi::address(a.name ? q(*a.name) : QString(), q(a.address));
}

// In a right-to-left interface an address keeps its own direction inside the line, so its
// brackets stay where they belong.
QString fill(const QString &format, const QString &value)
{
    return Translations::filled(format, {value});
}

// What the text body shows for a body that cannot be read (its message is no longer in the store).
QString unreadableBody(const Error &error)
{
    //% "The message's text could not be read: %@"
    //: Message detail, in place of the text: the message's text could not be read from the store; the reason
    return fill(qtTrId("detail_body_unreadable"), q(error.message));
}

// What the background preparation hands back to the main thread.
struct Preparation {
    // Absent when the preparation gave no HTML; the cache then holds nothing for this id, so the
    // body falls back to text.
    std::optional<QString> html;
    std::optional<HTMLAppearance> hint;
    std::optional<QString> text; // the HTML body's text, when the message has no plain body
};

} // namespace

MessageDetailController::MessageDetailController(QObject *parent)
    : MessageDetailController(standardSettings(), parent)
{
}

MessageDetailController::MessageDetailController(SettingsStore &settings, QObject *parent)
    : MessageDetailController(settings, Clock::shared(), parent)
{
}

// The models and the controls are children of this object and are deleted with it. The generation
// counter is shared, so a worker holding a copy can still read it after the controller is
// destroyed.
MessageDetailController::MessageDetailController(SettingsStore &settings, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_badges(new MessageBadgeModel(this))
    , m_attachments(new AttachmentListModel(this))
    , m_plainTextBlocks(new TextBlockModel(this))
    , m_intelligence(new IntelligenceControls(settings, clock, this))
    , m_generation(std::make_shared<std::atomic<quint64>>(0))
{
    // Only a shown text body is cut into blocks.
    connect(this, &MessageDetailController::bodyChanged, this, [this] {
        // While HTML is shown the blocks are not recomputed; they catch up on the next body change
        // in text mode.
        if (m_message && !showsHTML())
            m_plainTextBlocks->setText(plainTextBody());
    });
    // The background preference is read from the settings on every call, so a change to its key
    // only needs a signal.
    connect(&m_settings, &SettingsStore::changed, this, [this](const QString &key) {
        if (key == htmlBackgroundModeKey)
            emit appearanceChanged();
    });
    connect(m_intelligence, &IntelligenceControls::badgesChanged, this, &MessageDetailController::updateBadges);
}

MessageDetailController::~MessageDetailController()
{
    // A running worker sees a different generation at its next check and returns nothing.
    ++*m_generation; // running preparations stop
}

void MessageDetailController::setMessage(std::optional<EmailMessage> message)
{
    // Three cases. Going to no message resets the controller, or does nothing if none was shown.
    // Going from no message starts the first one. Otherwise a message with the same id only drops
    // the stored HTML copy, and only when its HTML body differs, so no new preparation starts.
    if (!message) {
        if (!m_message)
            return;
        m_message.reset();
        resetToFresh();
    } else if (!m_message) {
        m_message = std::move(message);
        handleAppear();
    } else {
        const bool idChanged = m_message->id != message->id;
        const bool htmlChanged = m_message->htmlBody != message->htmlBody;
        m_message = std::move(message);
        if (htmlChanged)
            m_storedHTML.reset();
        if (idChanged)
            handleMessageChange();
    }
    m_attachments->setAttachments(m_message ? m_message->attachments : std::vector<EmailAttachment>());
    // The language-model controls reset what belongs to a message, and take its stored category.
    m_intelligence->setMessage(m_message);
    updateBadges();
    // These signals are sent on every call that shows or keeps a message, even an unchanged one.
    emit messageChanged();
    emit bodyChanged();
    emit appearanceChanged();
}

void MessageDetailController::resetToFresh()
{
    // Bumping the generation first drops any running preparation's result, then the view returns
    // to its starting state: HTML mode, empty caches, attachments collapsed, no save error and
    // remote content blocked.
    ++*m_generation;
    m_displayMode = BodyDisplayMode::html;
    m_resolvedHTMLCache.reset();
    m_resolvedHTMLMessageID.reset();
    m_detectedAppearanceHint.reset();
    m_extractedText.reset();
    m_extractedTextMessageID.reset();
    m_storedHTML.reset();
    setIsAttachmentsExpanded(false);
    setSaveErrorMessage(std::nullopt);
    setRemoteContentAllowed(false);
}

void MessageDetailController::handleAppear()
{
    // A non-blank HTML body opens in HTML mode, anything else in text mode. The caches are already
    // empty here, from construction or from resetToFresh.
    m_displayMode = hasHTMLBody() ? BodyDisplayMode::html : BodyDisplayMode::text;
    prepareHTML();
}

void MessageDetailController::handleMessageChange()
{
    // The extracted text is not cleared, because it is keyed by m_extractedTextMessageID and
    // another message's text is never shown. Remote content must be allowed again for each
    // message.
    m_displayMode = hasHTMLBody() ? BodyDisplayMode::html : BodyDisplayMode::text;
    m_resolvedHTMLCache.reset();
    m_resolvedHTMLMessageID.reset();
    m_detectedAppearanceHint.reset();
    m_storedHTML.reset();
    setRemoteContentAllowed(false);
    prepareHTML();
}

void MessageDetailController::prepareHTML()
{
    // The bump comes before the early return, so a preparation for the previous message stops even
    // when this one has no HTML. Needs a shown message.
    const quint64 generation = ++*m_generation;
    const QString id = messageID();
    if (!m_message->htmlBody) {
        m_resolvedHTMLCache.reset();
        // Marks this id as resolved with no HTML, so htmlToDisplayIfAny returns nothing instead of
        // reading the body.
        m_resolvedHTMLMessageID = id;
        m_detectedAppearanceHint.reset();
        return;
    }
    // Text is extracted from the HTML only when the plain body is missing or empty, which is the
    // only case where plainTextBody uses it.
    const bool wantsText = !m_message->plainBody || m_message->plainBody->empty();
    auto work = runOnWorker(
        [message = *m_message, token = m_generation, generation, wantsText]() -> std::optional<Preparation> {
            // Also passed to resolveInlineImages, so a stale preparation can stop partway through.
            const auto keepGoing = [&] { return token->load() == generation; };
            if (!keepGoing())
                return std::nullopt;
            auto prepared = HTMLPreparation::resolveInlineImages(message, keepGoing);
            if (!prepared || !keepGoing())
                return std::nullopt;
            Preparation out;
            if (prepared->html)
                out.html = q(*prepared->html);
            out.hint = prepared->hint;
            if (wantsText)
                out.text = q(HTMLTextExtractor::plainText(message.htmlBody->view()));
            return out;
        });
    whenFinished(work, this, [this, id](std::optional<Preparation> result) {
        // A worker that finished before the next bump still delivers its result; the id check
        // drops that result when another message is shown. An empty result means the worker
        // stopped or failed.
        if (!result || !m_message || messageID() != id)
            return; // stopped, or another message is shown now
        // A result without HTML leaves the cache empty for this id, so showsHTML becomes false and
        // the text body is shown.
        m_resolvedHTMLCache = std::move(result->html);
        m_resolvedHTMLMessageID = id;
        m_detectedAppearanceHint = result->hint;
        if (result->text) {
            m_extractedText = std::move(result->text);
            m_extractedTextMessageID = id;
        }
        emit bodyChanged();
        emit appearanceChanged();
        emit htmlPrepared();
    });
}

void MessageDetailController::updateBadges()
{
    // Without a message the row is empty. setBadges resets the list only when the row differs, but
    // badgesChanged is sent every time.
    m_badges->setBadges(m_message ? MessageBadge::badgeRow(
                            m_message->labels, m_intelligence->detectedCategory(), m_intelligence->analyzedSentiment())
                                  : std::vector<MessageBadge>());
    m_badges->setDark(m_systemDark);
    emit badgesChanged();
}

QString MessageDetailController::messageID() const
{
    return m_message ? q(m_message->id) : QString();
}

QString MessageDetailController::subject() const
{
    return m_message ? q(m_message->subject) : QString();
}

QString MessageDetailController::formatAddressList(const std::vector<EmailAddress> &addresses)
{
    // No addresses give "-"; two addresses give both display strings joined by a comma and a
    // space.
    if (addresses.empty())
        return QStringLiteral("-");
    QStringList items;
    for (const EmailAddress &a : addresses)
        items << isolatedDisplayString(a);
    return items.join(QStringLiteral(", "));
}

QString MessageDetailController::fromLine() const
{
    //% "From: %@"
    //: From header format
    return m_message ? fill(qtTrId("detail_from_format"), isolatedDisplayString(m_message->from)) : QString();
}

QString MessageDetailController::toLine() const
{
    //% "To: %@"
    //: To header format
    return m_message ? fill(qtTrId("detail_to_format"), formatAddressList(m_message->to)) : QString();
}

QString MessageDetailController::ccLine() const
{
    //% "Cc: %@"
    //: Cc header format
    return hasCc() ? fill(qtTrId("detail_cc_format"), formatAddressList(m_message->cc)) : QString();
}

QString MessageDetailController::dateLine() const
{
    if (!m_message)
        return {};
    //% "No date"
    //: Missing date placeholder
    const QString date = m_message->date ? q(messageDateFormatter(*m_message->date)) : qtTrId("no_date");
    //% "Date: %@"
    //: Date header format
    return fill(qtTrId("detail_date_format"), date);
}

bool MessageDetailController::hasHTMLBody() const
{
    // Blank HTML counts as no HTML body, so a whitespace-only HTML part opens in text mode.
    return m_message && m_message->htmlBody && !text::isBlank(m_message->htmlBody->view());
}

void MessageDetailController::setDisplayMode(BodyDisplayMode mode)
{
    if (mode == m_displayMode)
        return;
    m_displayMode = mode;
    emit bodyChanged();
}

void MessageDetailController::setDisplayModeText(const QString &raw)
{
    if (raw == QLatin1String("text"))
        setDisplayMode(BodyDisplayMode::text);
    else if (raw == QLatin1String("html"))
        setDisplayMode(BodyDisplayMode::html);
}

MessageDetailController::HTMLBackgroundPreference MessageDetailController::htmlBackgroundPreference() const
{
    // A missing or unknown stored value means automatic.
    const QString raw = m_settings.stringValue(htmlBackgroundModeKey, QStringLiteral("auto"));
    if (raw == QLatin1String("light"))
        return HTMLBackgroundPreference::light;
    if (raw == QLatin1String("dark"))
        return HTMLBackgroundPreference::dark;
    return HTMLBackgroundPreference::automatic;
}

void MessageDetailController::setHTMLBackgroundPreference(HTMLBackgroundPreference preference)
{
    // Indexed by the enum's value, so this order must follow HTMLBackgroundPreference's. No signal
    // is sent here; appearanceChanged comes from the settings connection made in the constructor.
    static const QString raw[] = {QStringLiteral("auto"), QStringLiteral("light"), QStringLiteral("dark")};
    m_settings.setValue(htmlBackgroundModeKey, raw[int(preference)]);
}

QString MessageDetailController::htmlBackgroundPreferenceText() const
{
    switch (htmlBackgroundPreference()) {
    case HTMLBackgroundPreference::light:
        return QStringLiteral("light");
    case HTMLBackgroundPreference::dark:
        return QStringLiteral("dark");
    case HTMLBackgroundPreference::automatic:
        break;
    }
    return QStringLiteral("auto");
}

void MessageDetailController::setHTMLBackgroundPreferenceText(const QString &raw)
{
    if (raw == QLatin1String("light"))
        setHTMLBackgroundPreference(HTMLBackgroundPreference::light);
    else if (raw == QLatin1String("dark"))
        setHTMLBackgroundPreference(HTMLBackgroundPreference::dark);
    else if (raw == QLatin1String("auto"))
        setHTMLBackgroundPreference(HTMLBackgroundPreference::automatic);
}

void MessageDetailController::setSystemColorScheme(const QString &scheme)
{
    const bool dark = scheme == QLatin1String("dark");
    if (dark == m_systemDark)
        return;
    m_systemDark = dark;
    m_badges->setDark(dark);
    emit appearanceChanged();
}

std::optional<QString> MessageDetailController::htmlToDisplayIfAny() const
{
    if (!m_message)
        return std::nullopt;
    // Once a preparation has resolved this id, its result wins, even when that result is nothing.
    // Before then, the body's stored HTML is shown as it was read, converted once and kept in
    // m_storedHTML until the body or the message changes.
    if (m_resolvedHTMLMessageID == messageID())
        return m_resolvedHTMLCache;
    if (!m_message->htmlBody)
        return std::nullopt;
    if (!m_storedHTML)
        m_storedHTML = q(m_message->htmlBody->view());
    return m_storedHTML;
}

bool MessageDetailController::showsHTML() const
{
    return hasHTMLBody() && m_displayMode == BodyDisplayMode::html && htmlToDisplayIfAny().has_value();
}

HTMLAppearance MessageDetailController::effectiveHTMLAppearance() const
{
    // A forced light or dark preference wins. In automatic mode the detected hint comes next, then
    // the system scheme.
    switch (htmlBackgroundPreference()) {
    case HTMLBackgroundPreference::light:
        return HTMLAppearance::light;
    case HTMLBackgroundPreference::dark:
        return HTMLAppearance::dark;
    case HTMLBackgroundPreference::automatic:
        break;
    }
    if (m_detectedAppearanceHint)
        return *m_detectedAppearanceHint;
    return m_systemDark ? HTMLAppearance::dark : HTMLAppearance::light;
}

bool MessageDetailController::shouldInvertHTML() const
{
    // Only a forced preference inverts. The content's own appearance, taken as light when no hint
    // was detected, is compared with the forced one: dark forced on a light or unknown hint
    // inverts, while dark forced on a dark hint does not.
    if (htmlBackgroundPreference() == HTMLBackgroundPreference::automatic)
        return false;
    return m_detectedAppearanceHint.value_or(HTMLAppearance::light) != effectiveHTMLAppearance();
}

QString MessageDetailController::plainTextBody() const
{
    // A non-empty plain body wins, and a read failure shows its reason in place of the text.
    if (m_message && m_message->plainBody && !m_message->plainBody->empty()) {
        const auto body = m_message->plainBody->read();
        return body ? q(*body) : unreadableBody(body.error());
    }
    if (m_message && m_message->htmlBody && !m_message->htmlBody->empty()) {
        // The HTML is read only to surface a read failure. The text shown is the worker's
        // extraction, and only when it belongs to this id; until the preparation finishes, the
        // text is empty.
        if (const auto html = m_message->htmlBody->read(); !html)
            return unreadableBody(html.error());
        return m_extractedTextMessageID == messageID() ? m_extractedText.value_or(QString()) : QString();
    }
    //% "No body available"
    //: Missing body placeholder
    return qtTrId("no_body_available");
}

QString MessageDetailController::attachmentCountText() const
{
    return AttachmentListModel::countText(m_message ? int(m_message->attachments.size()) : 0);
}

void MessageDetailController::loadRemoteContent()
{
    // Ignored without a message; each new message starts with remote content blocked again.
    if (m_message)
        setRemoteContentAllowed(true);
}

void MessageDetailController::setRemoteContentAllowed(bool on)
{
    if (on == m_remoteContentAllowed)
        return;
    m_remoteContentAllowed = on;
    emit remoteContentAllowedChanged();
}

void MessageDetailController::setIsAttachmentsExpanded(bool on)
{
    if (on == m_isAttachmentsExpanded)
        return;
    m_isAttachmentsExpanded = on;
    emit isAttachmentsExpandedChanged();
}

void MessageDetailController::setSaveErrorMessage(std::optional<QString> message)
{
    if (message == m_saveErrorMessage)
        return;
    m_saveErrorMessage = std::move(message);
    emit saveErrorMessageChanged();
}

void MessageDetailController::saveAttachment(int row)
{
    if (!m_message || row < 0 || row >= int(m_message->attachments.size()))
        return;
    // A copy: the message may change while the save panel is open.
    const EmailAttachment attachment = m_message->attachments[std::size_t(row)];
    // A returned error text becomes the save error message.
    if (auto error = AttachmentListModel::saveAttachment(attachment))
        setSaveErrorMessage(std::move(error));
}

} // namespace tavrin
