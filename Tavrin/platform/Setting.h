#pragma once
// One user setting as a QML value, bound two-way: `value` reads the stored value, or
// `defaultValue` while nothing is stored (the default is never written); assigning `value` stores
// it at once. Every Setting on the same key sees a change at once, whoever made it.
//
//   Setting { id: avatars; key: "avatarGravatarEnabled"; defaultValue: false }
//   Switch { checked: avatars.value; onToggled: avatars.value = checked }

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

class SettingsStore;

class Setting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    // Also gives the value's type: a stored value is read as a bool, number or text like it.
    Q_PROPERTY(QVariant defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool isStored READ isStored NOTIFY valueChanged)

public:
    explicit Setting(QObject *parent = nullptr);
    // Over other settings than the standard ones (tests).
    Setting(SettingsStore &store, QObject *parent = nullptr);

    QString key() const { return m_key; }
    void setKey(const QString &key);
    QVariant defaultValue() const { return m_default; }
    void setDefaultValue(const QVariant &value);
    QVariant value() const;
    void setValue(const QVariant &value);
    bool isStored() const;

    // The settings every Setting made from QML uses: the standard settings unless set (tests).
    static void setDefaultStore(SettingsStore *store);

signals:
    void keyChanged();
    void defaultValueChanged();
    void valueChanged();

private:
    SettingsStore &m_store;
    QString m_key;
    QVariant m_default;
};

} // namespace tavrin
