#include "platform/Setting.h"

#include "platform/SettingsStore.h"
#include "platform/StandardSettings.h"

namespace tavrin {

namespace {
SettingsStore *&defaultStore()
{
    static SettingsStore *store = nullptr;
    return store;
}
SettingsStore &storeForQml()
{
    return defaultStore() ? *defaultStore() : standardSettings();
}
} // namespace

void Setting::setDefaultStore(SettingsStore *store)
{
    defaultStore() = store;
}

Setting::Setting(QObject *parent)
    : Setting(storeForQml(), parent)
{
}

Setting::Setting(SettingsStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    connect(&m_store, &SettingsStore::changed, this, [this](const QString &key) {
        if (key == m_key)
            emit valueChanged();
    });
}

void Setting::setKey(const QString &key)
{
    if (key == m_key)
        return;
    m_key = key;
    emit keyChanged();
    emit valueChanged();
}

void Setting::setDefaultValue(const QVariant &value)
{
    if (value == m_default && value.metaType() == m_default.metaType())
        return;
    m_default = value;
    emit defaultValueChanged();
    if (!isStored())
        emit valueChanged();
}

bool Setting::isStored() const
{
    return !m_key.isEmpty() && m_store.contains(m_key);
}

QVariant Setting::value() const
{
    if (!isStored())
        return m_default;
    // The INI file keeps text; read it back as the type of the default.
    switch (m_default.metaType().id()) {
    case QMetaType::Bool:
        return m_store.boolValue(m_key, m_default.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
        return m_store.intValue(m_key, m_default.toLongLong());
    case QMetaType::Double:
        return m_store.doubleValue(m_key, m_default.toDouble());
    case QMetaType::QString:
        return m_store.stringValue(m_key, m_default.toString());
    default:
        return m_store.value(m_key, m_default);
    }
}

void Setting::setValue(const QVariant &value)
{
    if (m_key.isEmpty())
        return;
    // Stored as the default's type (QML hands every number over as a double).
    QVariant typed = value;
    if (m_default.isValid() && typed.metaType() != m_default.metaType() && typed.canConvert(m_default.metaType()))
        typed.convert(m_default.metaType());
    // Writing back what is already shown stores nothing, so a default stays unwritten.
    if (typed == this->value())
        return;
    m_store.setValue(m_key, typed); // signals every Setting on this key
}

} // namespace tavrin
