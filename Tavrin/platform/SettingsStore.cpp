#include "platform/SettingsStore.h"

#include "platform/Paths.h"

namespace tavrin {

SettingsStore::SettingsStore(const QString &path, QObject *parent)
    : QObject(parent)
    , m_settings(std::make_unique<QSettings>(path.isEmpty() ? Paths::settingsFile() : path, QSettings::IniFormat))
{
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::contains(const QString &key) const
{
    return m_settings->contains(key);
}

QVariant SettingsStore::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(key, defaultValue);
}

bool SettingsStore::boolValue(const QString &key, bool defaultValue) const
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return defaultValue;
    // INI files hand back texts: "true"/"false" as written by QSettings, or numbers.
    const QString s = v.toString().trimmed().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("yes"))
        return true;
    if (s == QLatin1String("false") || s == QLatin1String("no"))
        return false;
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok ? d != 0 : defaultValue;
}

qint64 SettingsStore::intValue(const QString &key, qint64 defaultValue) const
{
    bool ok = false;
    const QVariant v = m_settings->value(key);
    const qint64 i = v.toLongLong(&ok);
    if (ok)
        return i;
    const double d = v.toDouble(&ok);
    return ok ? qint64(d) : defaultValue;
}

double SettingsStore::doubleValue(const QString &key, double defaultValue) const
{
    bool ok = false;
    const double d = m_settings->value(key).toDouble(&ok);
    return ok ? d : defaultValue;
}

QString SettingsStore::stringValue(const QString &key, const QString &defaultValue) const
{
    const QVariant v = m_settings->value(key);
    return v.isValid() ? v.toString() : defaultValue;
}

QStringList SettingsStore::stringListValue(const QString &key) const
{
    return m_settings->value(key).toStringList();
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
    emit changed(key);
}

void SettingsStore::remove(const QString &key)
{
    if (!m_settings->contains(key))
        return;
    m_settings->remove(key);
    emit changed(key);
}

void SettingsStore::sync()
{
    m_settings->sync();
}

QString SettingsStore::fileName() const
{
    return m_settings->fileName();
}

void SettingsStore::setStringList(std::string_view key, const std::vector<std::string> &value)
{
    QStringList list;
    for (const auto &s : value)
        list << QString::fromUtf8(s.data(), qsizetype(s.size()));
    setValue(QString::fromUtf8(key.data(), qsizetype(key.size())), list);
}

void SettingsStore::remove(std::string_view key)
{
    remove(QString::fromUtf8(key.data(), qsizetype(key.size())));
}

} // namespace tavrin
