#pragma once
// What the General settings tab does beyond storing its controls' values: applies a newly chosen
// interface language and asks for a restart, empties the avatar cache when avatars are switched
// off, and gives the texts of the import limit and the information rows.

#include "settings/SettingsContext.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

class GeneralTabState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavrin::SettingsContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool showingLanguageRestartAlert READ showingLanguageRestartAlert WRITE setShowingLanguageRestartAlert
            NOTIFY showingLanguageRestartAlertChanged)
    Q_PROPERTY(QString appVersion READ appVersion NOTIFY contextChanged)
    Q_PROPERTY(QString buildNumber READ buildNumber NOTIFY contextChanged)
    Q_PROPERTY(int importLimitMinimum MEMBER kImportLimitMinimum CONSTANT)
    Q_PROPERTY(int importLimitMaximum MEMBER kImportLimitMaximum CONSTANT)
    Q_PROPERTY(int importLimitStep MEMBER kImportLimitStep CONSTANT)
    Q_PROPERTY(QString avatarPrivacyNote READ avatarPrivacyNote CONSTANT)

public:
    static constexpr int kImportLimitMinimum = 1000;
    static constexpr int kImportLimitMaximum = 100000;
    static constexpr int kImportLimitStep = 1000;

    explicit GeneralTabState(QObject *parent = nullptr);

    SettingsContext *context() const { return m_context; }
    void setContext(SettingsContext *context);

    bool showingLanguageRestartAlert() const { return m_showingLanguageRestartAlert; }
    void setShowingLanguageRestartAlert(bool on);

    // From the application's information; "Desconocida" when missing or not a text.
    QString appVersion() const;
    QString buildNumber() const;
    // The host of the avatar web service, and the privacy note that names it.
    static QString avatarHost();
    static QString avatarPrivacyNote();

    // The user chose another language (stored as `rawValue` by the picker): applies it to the
    // system language preference (a value naming no language counts as the system's choice) and
    // shows the restart alert.
    Q_INVOKABLE void languageDidChange(const QString &rawValue);
    // The user switched avatars: off empties the avatar cache; on changes nothing else.
    Q_INVOKABLE void gravatarDidChange(bool enabled);
    // "Máximo de mensajes por importación: 10000": the value as plain digits.
    Q_INVOKABLE static QString importLimitText(int value);
    // Opens the help page about MBOX files in the default browser.
    Q_INVOKABLE static void openMBOXHelp();

signals:
    void contextChanged();
    void showingLanguageRestartAlertChanged();

private:
    QPointer<SettingsContext> m_context;
    bool m_showingLanguageRestartAlert = false;
};

} // namespace tavrin
