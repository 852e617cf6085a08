#include "platform/SettingsStore.h"

#include "platform/Paths.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryFile>

#include <cstdio>
#include <mutex>
#include <utility>

namespace tavrin {

namespace {

// QSettings that leaves its file to the store: the update it posts to itself after a change, which
// would write the file on the thread that made the change, is dropped. What it holds still goes to
// the file when it is synced or destroyed.
class ReadingSettings : public QSettings {
public:
    using QSettings::QSettings;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            return true;
        return QSettings::event(event);
    }
};

using ChangeList = QList<std::pair<QString, std::optional<QVariant>>>; // a value, or none: removed

// Puts the changes, in order, into the file at `path`: the file as it is now (with what other
// writers put in it) is copied beside it, the changes are written into the copy through QSettings,
// and the copy replaces the file, under the lock file QSettings takes for its own writes. The
// file's permissions stay. False when the file could not be written; it is then as before.
bool writeChanges(const QString &path, const ChangeList &changes)
{
    const QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir() && !Paths::ensurePrivateFolder(info.absolutePath()))
        return false;
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.lock())
        return false;
    QString copyPath;
    {
        QTemporaryFile copy(path + QStringLiteral(".XXXXXX"));
        copy.setAutoRemove(false);
        if (!copy.open())
            return false;
        copyPath = copy.fileName();
        QFile current(path);
        bool copied = true;
        if (current.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = current.readAll();
            copied = current.error() == QFileDevice::NoError && copy.write(bytes) == bytes.size();
            copied = copied && copy.setPermissions(current.permissions());
        } else if (current.exists()) {
            copied = false; // unreadable: writing would lose what it holds
        }
        if (!copied) {
            copy.remove();
            return false;
        }
    }
    bool written = false;
    {
        QSettings out(copyPath, QSettings::IniFormat);
        for (const auto &[key, value] : changes) {
            if (value)
                out.setValue(key, *value);
            else
                out.remove(key);
        }
        out.sync();
        written = out.status() == QSettings::NoError;
    }
    if (written)
        written = std::rename(QFile::encodeName(copyPath).constData(), QFile::encodeName(path).constData()) == 0;
    if (!written)
        QFile::remove(copyPath);
    return written;
}

} // namespace

struct SettingsStore::Changes {
    std::mutex mutex;
    ChangeList waiting; // in the order they were made
    bool writing = false; // a write is queued that takes them
};

SettingsStore::SettingsStore(const QString &path, QObject *parent)
    : QObject(parent)
    , m_settings(std::make_unique<ReadingSettings>(path.isEmpty() ? Paths::settingsFile() : path, QSettings::IniFormat))
    , m_changes(std::make_shared<Changes>())
{
    // Tavrin's own settings folder is owner-only (an earlier version made it readable by all).
    if (path.isEmpty()) {
        const QString folder = QFileInfo(m_settings->fileName()).absolutePath();
        if (QFileInfo(folder).isDir())
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

SettingsStore::~SettingsStore()
{
    // What could not be written aside goes to the file as the settings object is destroyed.
    m_writer.waitForDone();
}

void SettingsStore::changedAside(const QString &key, const std::optional<QVariant> &value)
{
    std::lock_guard lock(m_changes->mutex);
    m_changes->waiting.append({key, value});
    if (std::exchange(m_changes->writing, true))
        return;
    (void)m_writer.enqueue([changes = m_changes, path = m_settings->fileName()] {
        ChangeList taken;
        {
            std::lock_guard lock(changes->mutex);
            taken = std::exchange(changes->waiting, {});
            changes->writing = false;
        }
        if (!writeChanges(path, taken)) {
            // Kept for the next write; the settings object holds them too, for sync() and the end.
            std::lock_guard lock(changes->mutex);
            changes->waiting = taken + changes->waiting;
        }
    });
}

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
    changedAside(key, value);
    emit changed(key);
}

void SettingsStore::remove(const QString &key)
{
    if (!m_settings->contains(key))
        return;
    m_settings->remove(key);
    changedAside(key, std::nullopt);
    emit changed(key);
}

void SettingsStore::sync()
{
    m_writer.waitForDone();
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
