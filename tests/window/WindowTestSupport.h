#pragma once
// Shared helpers of the window tests: a window over temporary folders, an in-memory store and
// settings of its own, and messages made to order.

#include "common/Quiet.h"
#include "core/EmailMessage.h"
#include "core/MBOXLibrary.h"
#include "platform/ActivationRouter.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "storage/ModelContainer.h"
#include "storage/StoreOwner.h"
#include "window/ContentView.h"
#include "window/WindowEnvironment.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrin::testsupport {

// What a test window stands on; the window itself is made by the test (a subclass, maybe).
struct WindowFixture {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    ActivationRouter router;
    FakeClock clock;
    WindowEnvironment environment;

    // `withStore`: an in-memory store; `storePath`: a store file instead.
    explicit WindowFixture(QStringList arguments = {}, bool withStore = true, const QString &storePath = {})
    {
        settings = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.conf")));
        environment.settings = settings.get();
        environment.libraryFolder = dir.filePath(QStringLiteral("data"));
        environment.arguments = QStringList {QStringLiteral("tavrin")} + arguments;
        environment.activations = &router;
        environment.clock = &clock;
        if (!storePath.isEmpty()) {
            auto opened = ModelContainer::open(storePath);
            if (opened)
                environment.modelContainer = std::make_shared<ModelContainer>(std::move(*opened));
        } else if (withStore) {
            auto opened = ModelContainer::openInMemory();
            if (opened)
                environment.modelContainer = std::make_shared<ModelContainer>(std::move(*opened));
        }
    }

    // The store itself, for a test to fill before a window works on it (after that, see
    // throughStore()).
    ModelContainer &store() { return *environment.modelContainer; }
};

inline Date at(std::int64_t secondsSince1970)
{
    return Date(std::chrono::seconds(secondsSince1970));
}

inline EmailMessage message(std::string id, std::string library = "L1", std::vector<std::string> labels = {},
    std::optional<Date> date = std::nullopt, std::string subject = "Subject")
{
    EmailMessage m;
    m.id = std::move(id);
    m.sourceLibraryID = library;
    m.sourceLibraryName = "Library " + library;
    m.subject = std::move(subject);
    m.from = EmailAddress {std::string("Ana"), "ana@example.com"};
    m.date = date;
    m.snippet = "snippet";
    m.labels = std::move(labels);
    m.conversationID = "conv-" + m.id;
    return m;
}

inline MBOXLibrary library(std::string id, std::string name, std::int64_t importedAt = 0, bool cloud = false)
{
    MBOXLibrary l;
    l.id = std::move(id);
    l.displayName = std::move(name);
    l.fileName = cloud ? std::string() : l.id + "-file.mbox";
    l.importedAt = at(importedAt);
    l.isCloudDerived = cloud;
    return l;
}

// The ids of the filtered list, in order, joined with spaces.
inline QString filteredIDs(const ContentView &view)
{
    QStringList ids;
    for (int row = 0; row < view.filteredMessageCount(); ++row)
        ids << QString::fromStdString(view.filteredMessage(row).id);
    return ids.join(QLatin1Char(' '));
}

// Writes an archive of `count` messages to `path`: ids "<prefix-N@test>", one a day, newest
// last, each with the words "zebra" + prefix and "item" + N + "x" in its body.
inline void writeArchive(const QString &path, int count, const QString &prefix)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < count; ++i) {
        const QDateTime date = QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC).addDays(i);
        file.write(QStringLiteral("From sender@example.com %1\n"
                                  "Message-ID: <%2-%3@test>\n"
                                  "Date: %4\n"
                                  "From: Ana Pérez <ana@example.com>\n"
                                  "To: bo@example.com\n"
                                  "Subject: %2 message %3\n"
                                  "X-Gmail-Labels: Inbox,Work\n"
                                  "Content-Type: text/plain; charset=utf-8\n"
                                  "\n"
                                  "Hello zebra%2 item%3x.\n\n")
                       .arg(date.toString(QStringLiteral("ddd MMM dd HH:mm:ss yyyy")), prefix, QString::number(i),
                           date.toString(Qt::RFC2822Date))
                       .toUtf8());
    }
}

// Runs `job` on the store through the window's owner of it, and waits for its result: the way to
// the store while a window works on it (the store's one connection, when it is kept in memory,
// belongs to the owner's writer).
template <typename Job> auto throughStore(ContentView &view, Job job)
{
    return view.store()->write(std::move(job)).result();
}

// Runs the change handlers that are due and waits for the work they set going, on every thread.
inline void settle()
{
    if (!waitUntilQuiet())
        QTest::qFail("The window's work did not end", __FILE__, __LINE__);
}

} // namespace tavrin::testsupport
