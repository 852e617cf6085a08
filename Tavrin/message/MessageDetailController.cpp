#include "message/MessageDetailController.h"

#include "platform/FutureWatch.h"

#include "core/HTMLTextExtractor.h"
#include "core/MessageDateFormatter.h"
#include "foundation/Text.h"
#include "message/BidiText.h"
#include "message/HTMLPreparation.h"
#include "platform/Clock.h"
#include "platform/LanguageModel.h"
#include "platform/SettingsStore.h"
#include "platform/StandardSettings.h"
#include "platform/Translations.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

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

// The language-model alert's text for a failure, in the interface language; the model's own
// reason is passed on as it came.
QString errorText(const IntelligenceError &error)
{
    using Kind = IntelligenceError::Kind;
    switch (error.kind) {
    case Kind::generationFailed:
        //% "Error al generar respuesta: %@"
        //: Language-model alert: the model failed to answer; its reason
        return Translations::filled(qtTrId("Error al generar respuesta: %@"), {q(error.underlying.message)});
    case Kind::modelNotAvailable:
        //% "Apple Intelligence no está disponible en este dispositivo"
        //: Language-model alert: the model cannot be used here
        return qtTrId("Apple Intelligence no está disponible en este dispositivo");
    case Kind::unsupportedOS:
        //% "Apple Intelligence requiere iOS 26 o macOS 26"
        return qtTrId("Apple Intelligence requiere iOS 26 o macOS 26");
    case Kind::emptyMessage:
        //% "El mensaje está vacío"
        //: Language-model alert: the message has no text to work on
        return qtTrId("El mensaje está vacío");
    case Kind::emptyResponse:
        //% "El modelo no devolvió contenido"
        //: Language-model alert: the model answered with nothing
        return qtTrId("El modelo no devolvió contenido");
    }
    return q(error.description());
}

// What the background preparation hands back to the main thread.
struct Preparation {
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

MessageDetailController::MessageDetailController(SettingsStore &settings, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_badges(new MessageBadgeModel(this))
    , m_attachments(new AttachmentListModel(this))
    , m_replySuggestions(new ReplySuggestionListModel(clock, this))
    , m_plainTextBlocks(new TextBlockModel(this))
    , m_generation(std::make_shared<std::atomic<quint64>>(0))
{
    // Only a shown text body is cut into blocks.
    connect(this, &MessageDetailController::bodyChanged, this, [this] {
        if (m_message && !showsHTML())
            m_plainTextBlocks->setText(plainTextBody());
    });
    connect(&m_settings, &SettingsStore::changed, this, [this](const QString &key) {
        if (key == htmlBackgroundModeKey)
            emit appearanceChanged();
        else if (key == intelligenceEnabledKey || key == enableSmartSummariesKey || key == enableSmartReplyKey
            || key == enableCategoryDetectionKey || key == enableSentimentAnalysisKey)
            emit intelligenceChanged();
    });
}

MessageDetailController::~MessageDetailController()
{
    ++*m_generation; // running preparations stop
}

void MessageDetailController::setMessage(std::optional<EmailMessage> message)
{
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
    if (m_message)
        followModelAvailability();
    updateBadges();
    emit messageChanged();
    emit bodyChanged();
    emit appearanceChanged();
    emit intelligenceChanged();
}

void MessageDetailController::resetToFresh()
{
    ++*m_generation;
    ++m_viewGeneration;
    m_displayMode = BodyDisplayMode::html;
    resetIntelligenceState();
    m_isGeneratingSummary = false;
    m_isDetectingCategory = false;
    m_isAnalyzingSentiment = false;
    m_isGeneratingReplies = false;
    m_intelligenceError.reset();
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
    m_displayMode = hasHTMLBody() ? BodyDisplayMode::html : BodyDisplayMode::text;
    loadStoredCategory();
    prepareHTML();
}

void MessageDetailController::handleMessageChange()
{
    m_displayMode = hasHTMLBody() ? BodyDisplayMode::html : BodyDisplayMode::text;
    resetIntelligenceState();
    loadStoredCategory();
    m_resolvedHTMLCache.reset();
    m_resolvedHTMLMessageID.reset();
    m_detectedAppearanceHint.reset();
    m_storedHTML.reset();
    setRemoteContentAllowed(false);
    prepareHTML();
}

void MessageDetailController::resetIntelligenceState()
{
    m_generatedSummary.reset();
    m_detectedCategory.reset();
    m_analyzedSentiment.reset();
    m_replySuggestions->setSuggestions({});
    m_showSummaryPopover = false;
    m_showRepliesPopover = false;
}

void MessageDetailController::loadStoredCategory()
{
    if (!m_message || !m_message->category || m_message->category->empty())
        return;
    const std::string &stored = *m_message->category;
    m_detectedCategory = IntelligenceService::category(stored).value_or(IntelligenceService::parseCategory(stored));
}

void MessageDetailController::prepareHTML()
{
    const quint64 generation = ++*m_generation;
    const QString id = messageID();
    if (!m_message->htmlBody) {
        m_resolvedHTMLCache.reset();
        m_resolvedHTMLMessageID = id;
        m_detectedAppearanceHint.reset();
        return;
    }
    const bool wantsText = !m_message->plainBody || m_message->plainBody->empty();
    auto work = QtConcurrent::run(
        [message = *m_message, token = m_generation, generation, wantsText]() -> std::optional<Preparation> {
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
        if (!result || !m_message || messageID() != id)
            return; // stopped, or another message is shown now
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
    m_badges->setBadges(m_message ? MessageBadge::badgeRow(m_message->labels, m_detectedCategory, m_analyzedSentiment)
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
    const QString raw = m_settings.stringValue(htmlBackgroundModeKey, QStringLiteral("auto"));
    if (raw == QLatin1String("light"))
        return HTMLBackgroundPreference::light;
    if (raw == QLatin1String("dark"))
        return HTMLBackgroundPreference::dark;
    return HTMLBackgroundPreference::automatic;
}

void MessageDetailController::setHTMLBackgroundPreference(HTMLBackgroundPreference preference)
{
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
    if (htmlBackgroundPreference() == HTMLBackgroundPreference::automatic)
        return false;
    return m_detectedAppearanceHint.value_or(HTMLAppearance::light) != effectiveHTMLAppearance();
}

QString MessageDetailController::plainTextBody() const
{
    if (m_message && m_message->plainBody && !m_message->plainBody->empty())
        return q(m_message->plainBody->view());
    if (m_message && m_message->htmlBody && !m_message->htmlBody->empty())
        return m_extractedTextMessageID == messageID() ? m_extractedText.value_or(QString()) : QString();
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
    if (auto error = AttachmentListModel::saveAttachment(attachment))
        setSaveErrorMessage(std::move(error));
}

void MessageDetailController::setDetectedCategory(std::optional<IntelligenceService::EmailCategory> category)
{
    if (category == m_detectedCategory)
        return;
    m_detectedCategory = category;
    updateBadges();
    emit intelligenceChanged();
}

void MessageDetailController::setAnalyzedSentiment(std::optional<IntelligenceService::Sentiment> sentiment)
{
    if (sentiment == m_analyzedSentiment)
        return;
    m_analyzedSentiment = sentiment;
    updateBadges();
    emit intelligenceChanged();
}

bool MessageDetailController::feature(const QString &key, bool defaultValue) const
{
    return m_settings.boolValue(key, defaultValue);
}

bool MessageDetailController::anyIntelligenceFeatureEnabled() const
{
    return feature(enableSmartSummariesKey, true) || feature(enableSmartReplyKey, true)
        || feature(enableCategoryDetectionKey, true) || feature(enableSentimentAnalysisKey, false);
}

bool MessageDetailController::showsIntelligenceToolbar() const
{
    return m_message && feature(intelligenceEnabledKey, true) && anyIntelligenceFeatureEnabled()
        && IntelligenceService::checkAvailability().isAvailable();
}

bool MessageDetailController::showsSummaryChip() const
{
    return feature(enableSmartSummariesKey, true);
}

bool MessageDetailController::showsCategoryChip() const
{
    return feature(enableCategoryDetectionKey, true);
}

bool MessageDetailController::showsToneChip() const
{
    return feature(enableSentimentAnalysisKey, false);
}

bool MessageDetailController::showsRepliesChip() const
{
    return feature(enableSmartReplyKey, true);
}

// A model that learns its availability in the background says when it changed; the toolbar then
// looks again instead of waiting for the next message.
void MessageDetailController::followModelAvailability()
{
    auto *model = dynamic_cast<QObject *>(LanguageModel::shared().get());
    if (model == m_followedModel)
        return;
    disconnect(m_availabilityConnection);
    m_followedModel = model;
    if (model && model->metaObject()->indexOfSignal("availabilityChanged()") >= 0)
        m_availabilityConnection
            = connect(model, SIGNAL(availabilityChanged()), this, SIGNAL(intelligenceChanged()), Qt::QueuedConnection);
}

void MessageDetailController::setShowSummaryPopover(bool on)
{
    if (on == m_showSummaryPopover)
        return;
    m_showSummaryPopover = on;
    emit intelligenceChanged();
}

void MessageDetailController::setShowRepliesPopover(bool on)
{
    if (on == m_showRepliesPopover)
        return;
    m_showRepliesPopover = on;
    emit intelligenceChanged();
}

void MessageDetailController::setIntelligenceError(std::optional<QString> error)
{
    m_intelligenceError = std::move(error);
    emit intelligenceChanged();
}

void MessageDetailController::dismissIntelligenceError()
{
    if (m_intelligenceError)
        setIntelligenceError(std::nullopt);
}

void MessageDetailController::summaryChipClicked()
{
    if (m_generatedSummary)
        setShowSummaryPopover(!m_showSummaryPopover);
    else
        generateSummary(false);
}

void MessageDetailController::repliesChipClicked()
{
    if (!m_replySuggestions->isEmpty())
        setShowRepliesPopover(!m_showRepliesPopover);
    else
        generateReplies(false);
}

void MessageDetailController::generateSummary(bool force)
{
    if (!m_message || m_isGeneratingSummary)
        return;
    if (!force && m_generatedSummary) {
        setShowSummaryPopover(true);
        return;
    }
    m_isGeneratingSummary = true;
    emit intelligenceChanged();
    whenFinished(IntelligenceService::summarize(*m_message), this,
        [this, asked = requester()](const IntelligenceResult<std::string> &result) {
            if (!isSameView(asked))
                return;
            if (isShown(asked)) {
                if (result) {
                    m_generatedSummary = QString::fromStdString(*result);
                    m_showSummaryPopover = true;
                } else {
                    m_intelligenceError = errorText(result.error());
                }
            }
            m_isGeneratingSummary = false;
            emit intelligenceChanged();
        });
}

void MessageDetailController::generateReplies(bool force)
{
    if (!m_message || m_isGeneratingReplies)
        return;
    if (!force && !m_replySuggestions->isEmpty()) {
        setShowRepliesPopover(true);
        return;
    }
    m_isGeneratingReplies = true;
    emit intelligenceChanged();
    whenFinished(IntelligenceService::generateReplySuggestions(*m_message), this,
        [this, asked = requester()](
            const IntelligenceResult<std::vector<IntelligenceService::ReplySuggestion>> &result) {
            if (!isSameView(asked))
                return;
            if (isShown(asked)) {
                if (result) {
                    m_replySuggestions->setSuggestions(*result);
                    m_showRepliesPopover = true;
                } else {
                    m_intelligenceError = errorText(result.error());
                }
            }
            m_isGeneratingReplies = false;
            emit intelligenceChanged();
        });
}

void MessageDetailController::detectCategory()
{
    if (!m_message || m_isDetectingCategory)
        return;
    m_isDetectingCategory = true;
    emit intelligenceChanged();
    whenFinished(IntelligenceService::detectCategory(*m_message), this,
        [this, asked = requester()](const IntelligenceResult<IntelligenceService::EmailCategory> &result) {
            if (!isSameView(asked))
                return;
            if (isShown(asked)) {
                if (result)
                    setDetectedCategory(*result);
                else
                    m_intelligenceError = errorText(result.error());
            }
            m_isDetectingCategory = false;
            emit intelligenceChanged();
        });
}

void MessageDetailController::analyzeSentiment()
{
    if (!m_message || m_isAnalyzingSentiment)
        return;
    m_isAnalyzingSentiment = true;
    emit intelligenceChanged();
    whenFinished(IntelligenceService::analyzeSentiment(*m_message), this,
        [this, asked = requester()](const IntelligenceResult<IntelligenceService::Sentiment> &result) {
            if (!isSameView(asked))
                return;
            if (isShown(asked)) {
                if (result)
                    setAnalyzedSentiment(*result);
                else
                    m_intelligenceError = errorText(result.error());
            }
            m_isAnalyzingSentiment = false;
            emit intelligenceChanged();
        });
}

} // namespace tavrin
