#include "message/IntelligenceControls.h"

#include "platform/FutureWatch.h"

#include "platform/LanguageModel.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"

namespace tavrin {

namespace {

QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The alert's text for a failure, in the interface language; the model's own reason is passed on
// as it came.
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

} // namespace

IntelligenceControls::IntelligenceControls(SettingsStore &settings, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_replySuggestions(new ReplySuggestionListModel(clock, this))
{
    connect(&m_settings, &SettingsStore::changed, this, [this](const QString &key) {
        if (key == intelligenceEnabledKey || key == enableSmartSummariesKey || key == enableSmartReplyKey
            || key == enableCategoryDetectionKey || key == enableSentimentAnalysisKey)
            emit changed();
    });
}

IntelligenceControls::~IntelligenceControls() = default;

void IntelligenceControls::setMessage(const std::optional<EmailMessage> &message)
{
    if (!message) {
        if (!m_message)
            return;
        m_message.reset();
        resetToFresh();
    } else if (!m_message) {
        m_message = message;
        loadStoredCategory();
    } else {
        const bool idChanged = m_message->id != message->id;
        m_message = message;
        if (idChanged) {
            resetResults();
            loadStoredCategory();
        }
    }
    if (m_message)
        followModelAvailability();
    emit changed();
}

// The view is discarded: nothing of it is left, and its running requests leave no trace.
void IntelligenceControls::resetToFresh()
{
    ++m_viewGeneration;
    resetResults();
    m_isGeneratingSummary = false;
    m_isDetectingCategory = false;
    m_isAnalyzingSentiment = false;
    m_isGeneratingReplies = false;
    m_intelligenceError.reset();
}

// What belongs to one message; the running flags and the error stay.
void IntelligenceControls::resetResults()
{
    m_generatedSummary.reset();
    m_detectedCategory.reset();
    m_analyzedSentiment.reset();
    m_replySuggestions->setSuggestions({});
    m_showSummaryPopover = false;
    m_showRepliesPopover = false;
}

void IntelligenceControls::loadStoredCategory()
{
    if (!m_message || !m_message->category || m_message->category->empty())
        return;
    const std::string &stored = *m_message->category;
    m_detectedCategory = IntelligenceService::category(stored).value_or(IntelligenceService::parseCategory(stored));
}

QString IntelligenceControls::messageID() const
{
    return m_message ? q(m_message->id) : QString();
}

void IntelligenceControls::setDetectedCategory(std::optional<IntelligenceService::EmailCategory> category)
{
    if (category == m_detectedCategory)
        return;
    m_detectedCategory = category;
    emit badgesChanged();
    emit changed();
}

void IntelligenceControls::setAnalyzedSentiment(std::optional<IntelligenceService::Sentiment> sentiment)
{
    if (sentiment == m_analyzedSentiment)
        return;
    m_analyzedSentiment = sentiment;
    emit badgesChanged();
    emit changed();
}

bool IntelligenceControls::feature(const QString &key, bool defaultValue) const
{
    return m_settings.boolValue(key, defaultValue);
}

bool IntelligenceControls::anyIntelligenceFeatureEnabled() const
{
    return feature(enableSmartSummariesKey, true) || feature(enableSmartReplyKey, true)
        || feature(enableCategoryDetectionKey, true) || feature(enableSentimentAnalysisKey, false);
}

bool IntelligenceControls::showsIntelligenceToolbar() const
{
    return m_message && feature(intelligenceEnabledKey, true) && anyIntelligenceFeatureEnabled()
        && IntelligenceService::checkAvailability().isAvailable();
}

bool IntelligenceControls::showsSummaryChip() const
{
    return feature(enableSmartSummariesKey, true);
}

bool IntelligenceControls::showsCategoryChip() const
{
    return feature(enableCategoryDetectionKey, true);
}

bool IntelligenceControls::showsToneChip() const
{
    return feature(enableSentimentAnalysisKey, false);
}

bool IntelligenceControls::showsRepliesChip() const
{
    return feature(enableSmartReplyKey, true);
}

// A model that learns its availability in the background says when it changed; the toolbar then
// looks again instead of waiting for the next message.
void IntelligenceControls::followModelAvailability()
{
    auto *model = dynamic_cast<QObject *>(LanguageModel::shared().get());
    if (model == m_followedModel)
        return;
    disconnect(m_availabilityConnection);
    m_followedModel = model;
    if (model && model->metaObject()->indexOfSignal("availabilityChanged()") >= 0)
        m_availabilityConnection
            = connect(model, SIGNAL(availabilityChanged()), this, SIGNAL(changed()), Qt::QueuedConnection);
}

void IntelligenceControls::setShowSummaryPopover(bool on)
{
    if (on == m_showSummaryPopover)
        return;
    m_showSummaryPopover = on;
    emit changed();
}

void IntelligenceControls::setShowRepliesPopover(bool on)
{
    if (on == m_showRepliesPopover)
        return;
    m_showRepliesPopover = on;
    emit changed();
}

void IntelligenceControls::dismissIntelligenceError()
{
    if (!m_intelligenceError)
        return;
    m_intelligenceError.reset();
    emit changed();
}

void IntelligenceControls::summaryChipClicked()
{
    if (m_generatedSummary)
        setShowSummaryPopover(!m_showSummaryPopover);
    else
        generateSummary(false);
}

void IntelligenceControls::repliesChipClicked()
{
    if (!m_replySuggestions->isEmpty())
        setShowRepliesPopover(!m_showRepliesPopover);
    else
        generateReplies(false);
}

// Marks the request running, makes it, and hands its result to `keep` while the message it was
// made for is still shown (a failure becomes the alert's text); the flag clears in the same view.
template <typename Request, typename Keep> void IntelligenceControls::ask(bool &running, Request request, Keep keep)
{
    running = true;
    emit changed();
    whenFinished(request(), this, [this, &running, asked = requester(), keep = std::move(keep)](const auto &result) {
        if (!isSameView(asked))
            return;
        if (isShown(asked)) {
            if (result)
                keep(*result);
            else
                m_intelligenceError = errorText(result.error());
        }
        running = false;
        emit changed();
    });
}

void IntelligenceControls::generateSummary(bool force)
{
    if (!m_message || m_isGeneratingSummary)
        return;
    if (!force && m_generatedSummary) {
        setShowSummaryPopover(true);
        return;
    }
    ask(
        m_isGeneratingSummary, [&] { return IntelligenceService::summarize(*m_message); },
        [this](const std::string &summary) {
            m_generatedSummary = QString::fromStdString(summary);
            m_showSummaryPopover = true;
        });
}

void IntelligenceControls::generateReplies(bool force)
{
    if (!m_message || m_isGeneratingReplies)
        return;
    if (!force && !m_replySuggestions->isEmpty()) {
        setShowRepliesPopover(true);
        return;
    }
    ask(
        m_isGeneratingReplies, [&] { return IntelligenceService::generateReplySuggestions(*m_message); },
        [this](const std::vector<IntelligenceService::ReplySuggestion> &replies) {
            m_replySuggestions->setSuggestions(replies);
            m_showRepliesPopover = true;
        });
}

void IntelligenceControls::detectCategory()
{
    if (!m_message || m_isDetectingCategory)
        return;
    ask(
        m_isDetectingCategory, [&] { return IntelligenceService::detectCategory(*m_message); },
        [this](IntelligenceService::EmailCategory category) { setDetectedCategory(category); });
}

void IntelligenceControls::analyzeSentiment()
{
    if (!m_message || m_isAnalyzingSentiment)
        return;
    ask(
        m_isAnalyzingSentiment, [&] { return IntelligenceService::analyzeSentiment(*m_message); },
        [this](IntelligenceService::Sentiment sentiment) { setAnalyzedSentiment(sentiment); });
}

} // namespace tavrin
