#pragma once
// What the sync tests share: messages with every field set, a device's stored messages in a fixed
// order, the change files of a folder.

#include "common/SyncDevice.h"
#include "storage/FolderMirror.h"
#include "storage/StoreTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileDevice>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace tavrin::testsupport {

// A sync folder in a temporary folder of its own, with the devices' data roots beside it.
struct SyncFolder {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Sync"));

    SyncFolder()
    {
        if (!dir.isValid() || !QDir().mkpath(folder))
            qFatal("cannot make the sync folder %s", qPrintable(folder));
    }
    // A path in the temporary folder: a device's data root, a copy.
    QString path(const QString &name) const { return dir.filePath(name); }
    // The device with the data root `name`, syncing through this folder.
    SyncDevice device(const QString &name) const { return SyncDevice(path(name), folder); }
    // The same, for a device the test ends and starts again (through `through`, when given).
    std::unique_ptr<SyncDevice> ownDevice(const QString &name, const QString &through = {}) const
    {
        return std::make_unique<SyncDevice>(path(name), through.isEmpty() ? folder : through);
    }
};

// A message with every field set, lists and attachments included.
inline EmailMessage fullMessage(std::string id, std::string library, std::int64_t seconds)
{
    EmailMessage m = message(std::move(id), std::move(library), "Subject with ñ", at(seconds));
    m.to = {EmailAddress {std::string("Bo"), "bo@example.com"}};
    m.cc = {EmailAddress {std::nullopt, "cc@example.com"}};
    m.plainBody = SharedString(std::string("plain body"));
    m.htmlBody = SharedString(std::string("<p>html</p>"));
    m.labels = {"Inbox", "Work/Projects"};
    m.inReplyTo = "parent@example.com";
    m.references = {"root@example.com"};
    m.category = "Work";
    m.attachments = {attachment("A1", "report.pdf", std::string("%PDF\0\x01\xff", 7))};
    return m;
}

inline std::vector<EmailMessage> byID(std::vector<EmailMessage> list)
{
    std::sort(list.begin(), list.end(), [](const EmailMessage &a, const EmailMessage &b) {
        return std::tie(a.id, a.sourceLibraryID) < std::tie(b.id, b.sourceLibraryID);
    });
    return list;
}

inline std::vector<EmailMessage> stored(SyncDevice &device)
{
    auto all = device.messages().fetchAllMessages();
    if (!all)
        qFatal("fetch failed: %s", all.error().message.c_str());
    return byID(*all);
}

// `count` messages with ids PREFIX0.., in the libraries LIB-0, LIB-1 and LIB-2 by turns.
inline std::vector<EmailMessage> libraryMessages(const std::string &prefix, int count)
{
    std::vector<EmailMessage> out;
    for (int i = 0; i < count; ++i)
        out.push_back(fullMessage(prefix + std::to_string(i), "LIB-" + std::to_string(i % 3), 1000 + i));
    return out;
}

// Every file and folder under `root` that others than the owner may read, write or enter.
inline QStringList sharedWithOthers(const QString &root)
{
    constexpr auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // The test keeps a device's settings in its root (with their lock file and the copy being
        // written, beside them for a moment); Tavrin keeps them in the config folder.
        if (!it.fileName().startsWith(QLatin1String("settings.conf")) && (it.fileInfo().permissions() & others))
            out << it.filePath();
    }
    return out;
}

// A moment a day longer ago than a device may stay unseen, in milliseconds since 1970.
inline double beyondStaleLimit()
{
    const auto days = std::chrono::duration_cast<std::chrono::days>(FolderMirror::staleAfter).count();
    return double(QDateTime::currentDateTimeUtc().addDays(-days - 1).toMSecsSinceEpoch());
}

inline QStringList changeFiles(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, {QStringLiteral("*.change")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}


} // namespace tavrin::testsupport
