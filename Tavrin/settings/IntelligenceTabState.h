#pragma once
// What the intelligence settings tab does: each time the tab comes on screen it waits half a
// second, then reads whether the language model can be used, logs it and shows it as one status
// row. Leaving the tab during the wait ends the wait at once (the check still completes). Its
// state is the tab's own and starts afresh with every tab.

#include "services/IntelligenceService.h"
#include "settings/SettingsContext.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

namespace tavrin {

class ScheduledCall;

class IntelligenceTabState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavrin::SettingsContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool isCheckingAvailability READ isCheckingAvailability NOTIFY availabilityChanged)
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY availabilityChanged)
    // The status row of the current availability.
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY availabilityChanged)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY availabilityChanged)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY availabilityChanged)
    Q_PROPERTY(QString statusSubtitle READ statusSubtitle NOTIFY availabilityChanged)
    // The model is there but switched off: a button leads to where it is switched on.
    Q_PROPERTY(bool showsOpenSettingsButton READ showsOpenSettingsButton NOTIFY availabilityChanged)

public:
    static constexpr std::chrono::milliseconds checkDelay {500};

    struct StatusRow {
        QString symbol;
        QColor color;
        QString title;
        QString subtitle;
    };

    explicit IntelligenceTabState(QObject *parent = nullptr);
    ~IntelligenceTabState() override;

    SettingsContext *context() const { return m_context; }
    void setContext(SettingsContext *context);

    // `modelNotReady` until the first check has ended.
    const IntelligenceService::Availability &modelAvailability() const { return m_availability; }
    bool isCheckingAvailability() const { return m_isChecking; }
    bool isAvailable() const { return m_availability.isAvailable(); }
    QString statusSymbol() const { return statusRow(m_availability).symbol; }
    QColor statusColor() const { return statusRow(m_availability).color; }
    QString statusTitle() const { return statusRow(m_availability).title; }
    QString statusSubtitle() const { return statusRow(m_availability).subtitle; }
    bool showsOpenSettingsButton() const
    {
        return m_availability.kind == IntelligenceService::Availability::Case::appleIntelligenceNotEnabled;
    }

    // The tab came on screen: a new check starts (its pause on the context's clock).
    Q_INVOKABLE void appeared();
    // The tab left the screen: a check still pausing completes now.
    Q_INVOKABLE void disappeared();
    // The button under the "switched off" status: opens the system's settings page of the
    // language model, when this desktop has one.
    Q_INVOKABLE void openSystemSettings();

    static StatusRow statusRow(const IntelligenceService::Availability &availability);
    // The address of the desktop's settings page for the language model. This desktop has none
    // (the model is configured in Tavrin's own settings file or the environment), so there is
    // nothing to open.
    static std::optional<QUrl> systemSettingsAddress();

signals:
    void contextChanged();
    void availabilityChanged();

private:
    void finishCheck();

    QPointer<SettingsContext> m_context;
    IntelligenceService::Availability m_availability {IntelligenceService::Availability::Case::modelNotReady, {}};
    bool m_isChecking = true;
    QPointer<ScheduledCall> m_pause;
};

} // namespace tavrin
