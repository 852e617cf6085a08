#pragma once
// Shared helpers of the window tests: a window over temporary folders, an in-memory store and
// settings of its own, and messages made to order.

#include "core/EmailMessage.h"
#include "core/MBOXLibrary.h"
#include "platform/ActivationRouter.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "storage/ModelContainer.h"
#include "window/ContentView.h"
#include "window/WindowEnvironment.h"

#include <QCoreApplication>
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

// Runs the change handlers that are due.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace tavrin::testsupport
