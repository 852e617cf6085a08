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
// The language-model controls are a part of their own (`intelligence`), handed every message the
// detail shows; the category and tone they hold are among the detail's badges.

#include "core/EmailMessage.h"
#include "message/AttachmentListModel.h"
#include "message/HTMLView.h"
#include "message/IntelligenceControls.h"
#include "message/MessageBadgeModel.h"
#include "message/TextBlockModel.h"

#include <QObject>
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

    // The language-model controls.
    Q_PROPERTY(tavrin::IntelligenceControls *intelligence READ intelligence CONSTANT)

public:
    enum class BodyDisplayMode { text, html };
    enum class HTMLBackgroundPreference { automatic, light, dark };

    static inline const QString htmlBackgroundModeKey = QStringLiteral("htmlBackgroundMode");

    // Over the standard settings and the process's clock.
    explicit MessageDetailController(QObject *parent = nullptr);
    explicit MessageDetailController(SettingsStore &settings, QObject *parent = nullptr);
    // `clock` times the copied mark of the language-model controls' reply cards; it must outlive
    // the controller.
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

    IntelligenceControls *intelligence() const { return m_intelligence; }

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
    // A preparation result was stored (for tests and the gallery).
    void htmlPrepared();

private:
    void setRemoteContentAllowed(bool on);
    void resetToFresh();
    void handleAppear();
    void handleMessageChange();
    void prepareHTML();
    void updateBadges();

    SettingsStore &m_settings;
    std::optional<EmailMessage> m_message;
    MessageBadgeModel *m_badges;
    AttachmentListModel *m_attachments;

    std::optional<QString> m_saveErrorMessage;
    BodyDisplayMode m_displayMode = BodyDisplayMode::html;
    bool m_isAttachmentsExpanded = false;
    bool m_remoteContentAllowed = false;
    bool m_systemDark = false;
    TextBlockModel *m_plainTextBlocks;
    IntelligenceControls *m_intelligence;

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
