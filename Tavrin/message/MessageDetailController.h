#pragma once
// The state and logic of the message detail view. The window hands it the selected message (or
// none); the view reads the header texts, the badge and attachment lists, the body mode and the
// body, and the HTML with the appearance and inversion to show it in.
//
// It keeps its state while the selection moves from message to message: a new message id resets
// what belongs to one message (body mode, language-model results, the prepared HTML) and keeps
// the rest (the attachment list's expansion, open alerts, running language-model requests). No
// message discards everything; the next one starts afresh. Each shown message's HTML is prepared
// once in the background (inline images resolved, dark or light detected, the plain text of an
// HTML-only body extracted); a result is used only while its message is shown, and work for a
// message no longer shown stops.
//
// The language-model controls: which chips the toolbar offers (each behind its setting, the row
// only while the features are on and the model is available, asked afresh at every look), the
// four requests with their running flags, the summary and the reply suggestions with their
// popovers, and the error alert. A result or error that arrives after another message was shown
// is dropped; its running flag still clears.

#include "core/EmailMessage.h"
#include "message/AttachmentListModel.h"
#include "message/HTMLView.h"
#include "message/MessageBadgeModel.h"
#include "message/ReplySuggestionListModel.h"
#include "message/TextBlockModel.h"
#include "services/IntelligenceService.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>
#include <optional>

namespace tavrin {

class Clock;
class SettingsStore;

class MessageDetailController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes the message detail controller.")

    // The message and its header.
    Q_PROPERTY(bool hasMessage READ hasMessage NOTIFY messageChanged)
    Q_PROPERTY(QString messageID READ messageID NOTIFY messageChanged)
    Q_PROPERTY(QString subject READ subject NOTIFY messageChanged)
    Q_PROPERTY(QString fromLine READ fromLine NOTIFY messageChanged)
    Q_PROPERTY(QString toLine READ toLine NOTIFY messageChanged)
    Q_PROPERTY(bool hasCc READ hasCc NOTIFY messageChanged)
    Q_PROPERTY(QString ccLine READ ccLine NOTIFY messageChanged)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY messageChanged)
    Q_PROPERTY(tavrin::MessageBadgeModel *badges READ badges CONSTANT)
    Q_PROPERTY(bool hasBadges READ hasBadges NOTIFY badgesChanged)

    // Body mode and background.
    Q_PROPERTY(bool hasHTMLBody READ hasHTMLBody NOTIFY messageChanged)
    // "text" or "html".
    Q_PROPERTY(QString displayMode READ displayModeText WRITE setDisplayModeText NOTIFY bodyChanged)
    // "auto", "light" or "dark", bound to the setting "htmlBackgroundMode" (other stored texts
    // read as "auto").
    Q_PROPERTY(QString htmlBackgroundPreference READ htmlBackgroundPreferenceText WRITE setHTMLBackgroundPreferenceText
            NOTIFY appearanceChanged)
    // "light" or "dark": the window's colour scheme, set by the view.
    Q_PROPERTY(QString systemColorScheme READ systemColorScheme WRITE setSystemColorScheme NOTIFY appearanceChanged)

    // The body.
    Q_PROPERTY(bool showsHTML READ showsHTML NOTIFY bodyChanged)
    Q_PROPERTY(QString htmlToDisplay READ htmlToDisplay NOTIFY bodyChanged)
    Q_PROPERTY(QString effectiveHTMLAppearance READ effectiveHTMLAppearanceText NOTIFY appearanceChanged)
    Q_PROPERTY(bool shouldInvertHTML READ shouldInvertHTML NOTIFY appearanceChanged)
    Q_PROPERTY(QString plainTextBody READ plainTextBody NOTIFY bodyChanged)
    // plainTextBody in blocks for the text body view, kept up to date while the text is shown.
    Q_PROPERTY(tavrin::TextBlockModel *plainTextBlocks READ plainTextBlocks CONSTANT)
    // The user asked for the shown message's remote content (cleared by every message change).
    Q_PROPERTY(bool remoteContentAllowed READ remoteContentAllowed NOTIFY remoteContentAllowedChanged)

    // Attachments.
    Q_PROPERTY(tavrin::AttachmentListModel *attachments READ attachments CONSTANT)
    Q_PROPERTY(bool hasAttachments READ hasAttachments NOTIFY messageChanged)
    Q_PROPERTY(QString attachmentCountText READ attachmentCountText NOTIFY messageChanged)
    Q_PROPERTY(bool isAttachmentsExpanded READ isAttachmentsExpanded WRITE setIsAttachmentsExpanded NOTIFY
            isAttachmentsExpandedChanged)
    Q_PROPERTY(QString saveErrorMessage READ saveErrorText NOTIFY saveErrorMessageChanged)
    Q_PROPERTY(bool isShowingSaveError READ isShowingSaveError NOTIFY saveErrorMessageChanged)

    // The language-model toolbar: the row, its chips and their states.
    Q_PROPERTY(bool showsIntelligenceToolbar READ showsIntelligenceToolbar NOTIFY intelligenceChanged)
    Q_PROPERTY(bool showsSummaryChip READ showsSummaryChip NOTIFY intelligenceChanged)
    Q_PROPERTY(bool showsCategoryChip READ showsCategoryChip NOTIFY intelligenceChanged)
    Q_PROPERTY(bool showsToneChip READ showsToneChip NOTIFY intelligenceChanged)
    Q_PROPERTY(bool showsRepliesChip READ showsRepliesChip NOTIFY intelligenceChanged)
    Q_PROPERTY(bool isGeneratingSummary READ isGeneratingSummary NOTIFY intelligenceChanged)
    Q_PROPERTY(bool isDetectingCategory READ isDetectingCategory NOTIFY intelligenceChanged)
    Q_PROPERTY(bool isAnalyzingSentiment READ isAnalyzingSentiment NOTIFY intelligenceChanged)
    Q_PROPERTY(bool isGeneratingReplies READ isGeneratingReplies NOTIFY intelligenceChanged)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY intelligenceChanged)
    Q_PROPERTY(QString generatedSummary READ generatedSummaryText NOTIFY intelligenceChanged)
    Q_PROPERTY(bool hasCategory READ hasCategory NOTIFY intelligenceChanged)
    Q_PROPERTY(bool hasSentiment READ hasSentiment NOTIFY intelligenceChanged)
    Q_PROPERTY(bool hasReplies READ hasReplies NOTIFY intelligenceChanged)
    Q_PROPERTY(tavrin::ReplySuggestionListModel *replySuggestions READ replySuggestions CONSTANT)
    Q_PROPERTY(bool showSummaryPopover READ showSummaryPopover WRITE setShowSummaryPopover NOTIFY intelligenceChanged)
    Q_PROPERTY(bool showRepliesPopover READ showRepliesPopover WRITE setShowRepliesPopover NOTIFY intelligenceChanged)
    // The language-model error alert is shown while there is an error text; closing it in any
    // way clears the text.
    Q_PROPERTY(QString intelligenceError READ intelligenceErrorText NOTIFY intelligenceChanged)
    Q_PROPERTY(bool isShowingIntelligenceError READ isShowingIntelligenceError NOTIFY intelligenceChanged)

public:
    enum class BodyDisplayMode { text, html };
    enum class HTMLBackgroundPreference { automatic, light, dark };

    static inline const QString htmlBackgroundModeKey = QStringLiteral("htmlBackgroundMode");
    static inline const QString intelligenceEnabledKey = QStringLiteral("intelligenceEnabled");
    static inline const QString enableSmartSummariesKey = QStringLiteral("enableSmartSummaries");
    static inline const QString enableSmartReplyKey = QStringLiteral("enableSmartReply");
    static inline const QString enableCategoryDetectionKey = QStringLiteral("enableCategoryDetection");
    static inline const QString enableSentimentAnalysisKey = QStringLiteral("enableSentimentAnalysis");

    // Over the standard settings and the process's clock.
    explicit MessageDetailController(QObject *parent = nullptr);
    explicit MessageDetailController(SettingsStore &settings, QObject *parent = nullptr);
    // `clock` times the copied mark of the reply cards; it must outlive the controller.
    MessageDetailController(SettingsStore &settings, Clock &clock, QObject *parent = nullptr);
    ~MessageDetailController() override;

    // The selected message, or none. A new id runs the message-change steps (the first message
    // after none, the first-showing steps); the same id only refreshes what is shown.
    void setMessage(std::optional<EmailMessage> message);
    const std::optional<EmailMessage> &message() const { return m_message; }

    bool hasMessage() const { return m_message.has_value(); }
    QString messageID() const;
    QString subject() const;
    QString fromLine() const;
    QString toLine() const;
    bool hasCc() const { return m_message && !m_message->cc.empty(); }
    QString ccLine() const;
    QString dateLine() const;
    MessageBadgeModel *badges() const { return m_badges; }
    bool hasBadges() const { return !m_badges->badges().empty(); }

    // An HTML body that is not only white space.
    bool hasHTMLBody() const;
    BodyDisplayMode displayMode() const { return m_displayMode; }
    void setDisplayMode(BodyDisplayMode mode);
    QString displayModeText() const
    {
        return m_displayMode == BodyDisplayMode::html ? QStringLiteral("html") : QStringLiteral("text");
    }
    void setDisplayModeText(const QString &raw);

    HTMLBackgroundPreference htmlBackgroundPreference() const;
    void setHTMLBackgroundPreference(HTMLBackgroundPreference preference);
    QString htmlBackgroundPreferenceText() const;
    void setHTMLBackgroundPreferenceText(const QString &raw);
    QString systemColorScheme() const { return m_systemDark ? QStringLiteral("dark") : QStringLiteral("light"); }
    void setSystemColorScheme(const QString &scheme);

    // The prepared HTML while it belongs to the shown message, else the HTML body as stored.
    std::optional<QString> htmlToDisplayIfAny() const;
    QString htmlToDisplay() const { return htmlToDisplayIfAny().value_or(QString()); }
    bool showsHTML() const;
    HTMLAppearance effectiveHTMLAppearance() const;
    QString effectiveHTMLAppearanceText() const { return QString::fromLatin1(rawValue(effectiveHTMLAppearance())); }
    bool shouldInvertHTML() const;
    // The plain body; else the text of the HTML body (empty until it has been extracted); else
    // "No body available".
    QString plainTextBody() const;
    TextBlockModel *plainTextBlocks() const { return m_plainTextBlocks; }
    bool remoteContentAllowed() const { return m_remoteContentAllowed; }
    // The remote content control: loads the shown message's pictures and styles from the network.
    Q_INVOKABLE void loadRemoteContent();

    AttachmentListModel *attachments() const { return m_attachments; }
    bool hasAttachments() const { return m_message && !m_message->attachments.empty(); }
    QString attachmentCountText() const;
    bool isAttachmentsExpanded() const { return m_isAttachmentsExpanded; }
    void setIsAttachmentsExpanded(bool on);

    const std::optional<QString> &saveErrorMessage() const { return m_saveErrorMessage; }
    void setSaveErrorMessage(std::optional<QString> message);
    QString saveErrorText() const { return m_saveErrorMessage.value_or(QString()); }
    bool isShowingSaveError() const { return m_saveErrorMessage.has_value(); }
    // The save error alert's OK, or the alert closed in any other way.
    Q_INVOKABLE void dismissSaveError() { setSaveErrorMessage(std::nullopt); }
    // The Save As… button of attachment `row`.
    Q_INVOKABLE void saveAttachment(int row);

    // Language-model results shown as badges (set by the language-model controls).
    const std::optional<IntelligenceService::EmailCategory> &detectedCategory() const { return m_detectedCategory; }
    void setDetectedCategory(std::optional<IntelligenceService::EmailCategory> category);
    const std::optional<IntelligenceService::Sentiment> &analyzedSentiment() const { return m_analyzedSentiment; }
    void setAnalyzedSentiment(std::optional<IntelligenceService::Sentiment> sentiment);

    // The language-model toolbar. The row shows while "intelligenceEnabled" is on, any of the four
    // features is on and the model says it is available (asked at every call); each chip while
    // its own setting is on.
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
    // The language-model alert's OK, or the alert closed in any other way.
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

    // What the background preparation left: the id it belongs to and the appearance it found.
    const std::optional<QString> &resolvedHTMLMessageID() const { return m_resolvedHTMLMessageID; }
    const std::optional<HTMLAppearance> &detectedAppearanceHint() const { return m_detectedAppearanceHint; }

    // An address list as the header shows it: "Name <address>" or the address, joined with ", ";
    // "-" for none. Names and addresses come from the mail: each is isolated from the text around
    // it (bidi::isolated).
    static QString formatAddressList(const std::vector<EmailAddress> &addresses);

signals:
    void messageChanged();
    void badgesChanged();
    void bodyChanged();
    void appearanceChanged();
    void isAttachmentsExpandedChanged();
    void remoteContentAllowedChanged();
    void saveErrorMessageChanged();
    void intelligenceChanged();
    // A preparation result was stored (for tests and the gallery).
    void htmlPrepared();

private:
    void setRemoteContentAllowed(bool on);
    void resetToFresh();
    void handleAppear();
    void handleMessageChange();
    void resetIntelligenceState();
    void loadStoredCategory();
    void prepareHTML();
    void updateBadges();
    void followModelAvailability();
    bool feature(const QString &key, bool defaultValue) const;
    void setIntelligenceError(std::optional<QString> error);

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
    MessageBadgeModel *m_badges;
    AttachmentListModel *m_attachments;

    std::optional<QString> m_saveErrorMessage;
    BodyDisplayMode m_displayMode = BodyDisplayMode::html;
    bool m_isAttachmentsExpanded = false;
    bool m_remoteContentAllowed = false;
    bool m_systemDark = false;
    std::optional<IntelligenceService::EmailCategory> m_detectedCategory;
    std::optional<IntelligenceService::Sentiment> m_analyzedSentiment;
    std::optional<QString> m_generatedSummary;
    ReplySuggestionListModel *m_replySuggestions;
    TextBlockModel *m_plainTextBlocks;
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

    std::optional<QString> m_resolvedHTMLCache;
    std::optional<QString> m_resolvedHTMLMessageID;
    std::optional<HTMLAppearance> m_detectedAppearanceHint;
    // The text of an HTML-only body, for the message with that id.
    std::optional<QString> m_extractedText;
    std::optional<QString> m_extractedTextMessageID;
    // The body as stored, converted once per message.
    mutable std::optional<QString> m_storedHTML;

    // Bumped whenever the shown message changes: a preparation started under another value is
    // for a message no longer shown and stops.
    std::shared_ptr<std::atomic<quint64>> m_generation;
};

} // namespace tavrin
