#pragma once
// One device of a sync test: a data root of its own with the store, its folder mirror through a
// shared sync folder, a notification hub and a sync monitor. Two of them over one folder stand in
// for two computers.

#include "platform/CloudMirror.h"
#include "platform/NotificationHub.h"
#include "platform/SettingsStore.h"
#include "storage/FolderMirror.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "storage/OrrelyApp.h"
#include "storage/StoreContainerFactory.h"
#include "storage/iCloudSyncMonitor.h"

#include <QDir>
#include <QTest>

#include <memory>

namespace tavrin::testsupport {

struct SyncDevice {
    QString root;
    NotificationHub hub;
    SettingsStore settings;
    iCloudSyncMonitor monitor;
    QList<CloudMirrorEvent> events; // every event its mirror reported
    FolderMirror *mirror = nullptr;
    std::shared_ptr<void> container;
    std::shared_ptr<ModelContainer> store;
    static constexpr std::chrono::milliseconds gathering {200};

    SyncDevice(const QString &dataRoot, const QString &folder)
        : root(dataRoot)
        , settings(dataRoot + QStringLiteral("/settings.conf"))
        , monitor(settings, hub)
    {
        QDir().mkpath(root);
        monitor.start();
        hub.observe(CloudMirror::eventChangedNotification, &hub,
            [this](const QVariantMap &info) { events << info.value(CloudMirror::eventKey).value<CloudMirrorEvent>(); });
        open(folder);
    }

    QString storePath() const { return root + QStringLiteral("/default.store"); }

    // Opens the store with a folder mirror through `folder` (closing what was open).
    void open(const QString &folder)
    {
        close();
        StoreContainerFactory factory(
            storePath(), hub, [&](NotificationHub &h) -> Result<std::unique_ptr<CloudMirror>> {
                auto made = FolderMirror::open(h, folder, FolderMirror::statePath(storePath()));
                if (!made)
                    return unexpected(made.error());
                mirror = made->get();
                return std::unique_ptr<CloudMirror>(std::move(*made));
            });
        StoreConfiguration configuration;
        configuration.cloudKitContainerIdentifier = QStringLiteral("iCloud.test");
        auto made = factory.makeContainer(StoreSchema(), configuration);
        if (!made)
            qFatal("cannot open the store: %s", qPrintable(made.error().printableDescription));
        container = *made;
        store = StoreContainerFactory::modelContainer(container);
        // Changes gather for a moment only: the test waits for each send.
        mirror->setExportDelay(gathering);
    }
    void close()
    {
        store.reset();
        container.reset();
        mirror = nullptr;
    }

    // Lets the mirror finish what it was asked to do.
    [[nodiscard]] bool settle()
    {
        return QTest::qWaitFor([this] { return !mirror->isBusy(); }, 20000);
    }
    // Looks at the folder and waits for the outcome.
    [[nodiscard]] bool sync()
    {
        mirror->checkNow();
        return settle();
    }
    MessageStore messages() { return MessageStore(*store); }
    int count(CloudMirrorEvent::Type type, bool failed) const
    {
        int n = 0;
        for (const CloudMirrorEvent &e : events)
            n += e.type == type && e.endDate && e.failure.has_value() == failed;
        return n;
    }
};

} // namespace tavrin::testsupport
