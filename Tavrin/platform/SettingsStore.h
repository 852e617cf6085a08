#pragma once
// The user settings (stand-in for the user defaults): an INI file through QSettings, with a change
// signal. Every writer goes through this object.
//
// A change is seen by every reader at once; the file takes it on a thread of its own, soon after,
// so that the window's thread never waits for the disk. The file is replaced whole and atomically,
// with what other writers put in it meanwhile kept, under the same lock file QSettings takes.
// sync() and the destructor wait until every change is in the file.

#include "core/AppLanguage.h"
#include "platform/SerialQueue.h"

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace tavrin {

class SettingsStore : public QObject, public LanguageSettings {
    Q_OBJECT
public:
    // The settings file at `path` (created on first write). Empty: the default file,
    // $XDG_CONFIG_HOME/Orrely/Tavrin.conf.
    explicit SettingsStore(const QString &path = {}, QObject *parent = nullptr);
    ~SettingsStore() override;

    bool contains(const QString &key) const;
    QVariant value(const QString &key, const QVariant &defaultValue = {}) const;
    bool boolValue(const QString &key, bool defaultValue) const;
    qint64 intValue(const QString &key, qint64 defaultValue) const;
    double doubleValue(const QString &key, double defaultValue) const;
    QString stringValue(const QString &key, const QString &defaultValue = {}) const;
    QStringList stringListValue(const QString &key) const;

    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    void sync();
    QString fileName() const;

    // LanguageSettings
    void setStringList(std::string_view key, const std::vector<std::string> &value) override;
    void remove(std::string_view key) override;

signals:
    void changed(const QString &key);

private:
    struct Changes;
    void changedAside(const QString &key, const std::optional<QVariant> &value);

    std::unique_ptr<QSettings> m_settings;
    std::shared_ptr<Changes> m_changes; // not yet in the file; shared with the writing thread
    SerialQueue m_writer {QStringLiteral("SettingsWriter")}; // the writes go in order
};

} // namespace tavrin
