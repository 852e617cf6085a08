#pragma once
// What the settings views reach beyond their own settings: the store (a rebuild of the
// system-search index reads every stored message), the system-search index service, the avatar
// service, the settings file, the clock and the application's version. The window that shows the settings
// makes one and hands it to the panel; the views only borrow it.

#include "storage/OrrelyApp.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavrin {

class Clock;
class GravatarService;
class SettingsStore;
class SpotlightIndexService;
class StoreOwner;

class SettingsContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window that shows the settings.")

public:
    // A service left null is the process's shared one.
    struct Services {
        // The store's owner, through which a rebuild reads; null when there is no store (nothing
        // to index).
        std::shared_ptr<StoreOwner> store;
        SpotlightIndexService *spotlight = nullptr;
        GravatarService *avatars = nullptr;
        SettingsStore *settings = nullptr;
        // The version and build shown in the information section; unset: what the application
        // supplied with setApplicationInformation().
        std::optional<ApplicationInformation> information;
        Clock *clock = nullptr;
    };

    explicit SettingsContext(Services services, QObject *parent = nullptr);
    ~SettingsContext() override;

    const std::shared_ptr<StoreOwner> &store() const { return m_services.store; }
    SpotlightIndexService &spotlightService() const;
    GravatarService &avatarService() const;
    SettingsStore &settingsStore() const;
    Clock &clock() const;
    ApplicationInformation information() const;

    // The version and build of this process, supplied by the application at start.
    static void setApplicationInformation(ApplicationInformation information);

private:
    Services m_services;
};

} // namespace tavrin
