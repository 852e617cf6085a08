#pragma once
// The language-model controls of the message detail: which chips the toolbar offers (each behind
// its setting, the row only while the features are on and the model is available, asked afresh at
// every look), the four requests with their running flags, the summary and the reply suggestions
// with their popovers, the category and tone the detail shows as badges, and the error alert.
//
// The detail hands it the message it shows. A new message id clears what belongs to one message
// (the results and the popovers; running requests and an open alert stay) and takes the message's
// stored category; no message discards everything, running requests included. A result or error
// that arrives after another message was shown is dropped; its running flag still clears.

#include "core/EmailMessage.h"
#include "message/ReplySuggestionListModel.h"
#include "services/IntelligenceService.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavrin {

class Clock;
class SettingsStore;

class IntelligenceControls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The message detail controller makes its language-model controls.")

    // The toolbar: the row, its chips and their states.
    Q_PROPERTY(bool showsIntelligenceToolbar READ showsIntelligenceToolbar NOTIFY changed)
    Q_PROPERTY(bool showsSummaryChip READ showsSummaryChip NOTIFY changed)
    Q_PROPERTY(bool showsCategoryChip READ showsCategoryChip NOTIFY changed)
    Q_PROPERTY(bool showsToneChip READ showsToneChip NOTIFY changed)
    Q_PROPERTY(bool showsRepliesChip READ showsRepliesChip NOTIFY changed)
    Q_PROPERTY(bool isGeneratingSummary READ isGeneratingSummary NOTIFY changed)
    Q_PROPERTY(bool isDetectingCategory READ isDetectingCategory NOTIFY changed)
    Q_PROPERTY(bool isAnalyzingSentiment READ isAnalyzingSentiment NOTIFY changed)
    Q_PROPERTY(bool isGeneratingReplies READ isGeneratingReplies NOTIFY changed)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY changed)
    Q_PROPERTY(QString generatedSummary READ generatedSummaryText NOTIFY changed)
    Q_PROPERTY(bool hasCategory READ hasCategory NOTIFY changed)
    Q_PROPERTY(bool hasSentiment READ hasSentiment NOTIFY changed)
    Q_PROPERTY(bool hasReplies READ hasReplies NOTIFY changed)
    Q_PROPERTY(tavrin::ReplySuggestionListModel *replySuggestions READ replySuggestions CONSTANT)
    Q_PROPERTY(bool showSummaryPopover READ showSummaryPopover WRITE setShowSummaryPopover NOTIFY changed)
    Q_PROPERTY(bool showRepliesPopover READ showRepliesPopover WRITE setShowRepliesPopover NOTIFY changed)
    // The error alert is shown while there is an error text; closing it in any way clears the text.
    Q_PROPERTY(QString intelligenceError READ intelligenceErrorText NOTIFY changed)
    Q_PROPERTY(bool isShowingIntelligenceError READ isShowingIntelligenceError NOTIFY changed)

public:
    static inline const QString intelligenceEnabledKey = QStringLiteral("intelligenceEnabled");
    static inline const QString enableSmartSummariesKey = QStringLiteral("enableSmartSummaries");
    static inline const QString enableSmartReplyKey = QStringLiteral("enableSmartReply");
    static inline const QString enableCategoryDetectionKey = QStringLiteral("enableCategoryDetection");
    static inline const QString enableSentimentAnalysisKey = QStringLiteral("enableSentimentAnalysis");

    // `settings` and `clock` (which times the copied mark of the reply cards) must outlive the
    // controls.
    IntelligenceControls(SettingsStore &settings, Clock &clock, QObject *parent = nullptr);
    ~IntelligenceControls() override;

    // The message the detail shows, or none (see above).
    void setMessage(const std::optional<EmailMessage> &message);

    // The row shows while "intelligenceEnabled" is on, any of the four features is on and the
    // model says it is available (asked at every call); each chip while its own setting is on.
    bool showsIntelligenceToolbar() const;
    bool anyIntelligenceFeatureEnabled() const;
    bool showsSummaryChip() const;
    bool showsCategoryChip() const;
    bool showsToneChip() const;
    bool showsRepliesChip() const;

    bool isGeneratingSummary() const { return m_isGeneratingSummary; }
    bool isDetectingCategory() const { return m_isDetectingCategory; }
    bool isAnalyzingSentiment() const { return m_isAnalyzingSentiment; }
    bool isGeneratingReplies() const { return m_isGeneratingReplies; }
    // Present also when the model answered with nothing (then empty).
    const std::optional<QString> &generatedSummary() const { return m_generatedSummary; }
    bool hasSummary() const { return m_generatedSummary.has_value(); }
    QString generatedSummaryText() const { return m_generatedSummary.value_or(QString()); }
    // The category, stored or detected, and the tone: shown as badges by the detail.
    const std::optional<IntelligenceService::EmailCategory> &detectedCategory() const { return m_detectedCategory; }
    void setDetectedCategory(std::optional<IntelligenceService::EmailCategory> category);
    const std::optional<IntelligenceService::Sentiment> &analyzedSentiment() const { return m_analyzedSentiment; }
    void setAnalyzedSentiment(std::optional<IntelligenceService::Sentiment> sentiment);
    bool hasCategory() const { return m_detectedCategory.has_value(); }
    bool hasSentiment() const { return m_analyzedSentiment.has_value(); }
    ReplySuggestionListModel *replySuggestions() const { return m_replySuggestions; }
    bool hasReplies() const { return !m_replySuggestions->isEmpty(); }
    bool showSummaryPopover() const { return m_showSummaryPopover; }
    void setShowSummaryPopover(bool on);
    bool showRepliesPopover() const { return m_showRepliesPopover; }
    void setShowRepliesPopover(bool on);
    const std::optional<QString> &intelligenceError() const { return m_intelligenceError; }
    QString intelligenceErrorText() const { return m_intelligenceError.value_or(QString()); }
    bool isShowingIntelligenceError() const { return m_intelligenceError.has_value(); }
    // The alert's OK, or the alert closed in any other way.
    Q_INVOKABLE void dismissIntelligenceError();

    // The chips. Summary and replies: with a result, open or close its popover; without, ask the
    // model. Category and tone always ask.
    Q_INVOKABLE void summaryChipClicked();
    Q_INVOKABLE void categoryChipClicked() { detectCategory(); }
    Q_INVOKABLE void toneChipClicked() { analyzeSentiment(); }
    Q_INVOKABLE void repliesChipClicked();
    // The popovers' regenerate buttons: ask again, keeping the old result until the new one lands.
    Q_INVOKABLE void regenerateSummary() { generateSummary(true); }
    Q_INVOKABLE void regenerateReplies() { generateReplies(true); }

    // The requests, each for the message shown when it starts. A request of a feature whose
    // request still runs is not started.
    void generateSummary(bool force);
    void detectCategory();
    void analyzeSentiment();
    void generateReplies(bool force);

signals:
    void changed();
    // The category or the tone changed (the detail's badges follow them).
    void badgesChanged();

private:
    void resetToFresh();
    void resetResults();
    void loadStoredCategory();
    void followModelAvailability();
    bool feature(const QString &key, bool defaultValue) const;
    QString messageID() const;
    template <typename Request, typename Keep> void ask(bool &running, Request request, Keep keep);

    // Who a request was made for: the view it was made in and the message shown then.
    struct Requester {
        quint64 view;
        QString messageID;
    };
    Requester requester() const { return {m_viewGeneration, messageID()}; }
    // The view the request was made in is still the one shown (its results and flags are ours).
    bool isSameView(const Requester &r) const { return r.view == m_viewGeneration; }
    // ... and it still shows the message the request was made for.
    bool isShown(const Requester &r) const { return isSameView(r) && m_message && messageID() == r.messageID; }

    SettingsStore &m_settings;
    std::optional<EmailMessage> m_message;
    std::optional<IntelligenceService::EmailCategory> m_detectedCategory;
    std::optional<IntelligenceService::Sentiment> m_analyzedSentiment;
    std::optional<QString> m_generatedSummary;
    ReplySuggestionListModel *m_replySuggestions;
    bool m_isGeneratingSummary = false;
    bool m_isDetectingCategory = false;
    bool m_isAnalyzingSentiment = false;
    bool m_isGeneratingReplies = false;
    std::optional<QString> m_intelligenceError;
    bool m_showSummaryPopover = false;
    bool m_showRepliesPopover = false;
    // Bumped when the view is discarded (no message): requests of the old view leave no trace.
    quint64 m_viewGeneration = 0;
    // The model whose availability changes are followed (when it reports them).
    QPointer<QObject> m_followedModel;
    QMetaObject::Connection m_availabilityConnection;
};

} // namespace tavrin
