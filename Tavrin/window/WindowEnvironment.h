#pragma once
// What the main window needs from outside, in one place: the store, the library folder, the
// system-search index service, the settings, the launch arguments, the clock and the activation
// router. The standard environment holds the real ones; tests make their own with temporary
// folders, an in-memory store and a fake clock.

#include "storage/LibraryStore.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tavrin {

class ActivationRouter;
class Clock;
class ModelContainer;
class NotificationHub;
class SettingsStore;
class SpotlightIndexService;
class StoreOwner;

// A service left null is the process's shared one, taken when first asked for.
struct WindowEnvironment {
    // The store's main context; null when there is no store (a window that loads nothing).
    std::shared_ptr<ModelContainer> modelContainer;
    // The store's owner, through which the window reads and writes it; when none is given, the
    // one owner of `modelContainer` (StoreOwner::of), taken when first asked for.
    mutable std::shared_ptr<StoreOwner> storeOwner;
    // The library folder's base (the data root when empty).
    QString libraryFolder;
    // The process's arguments, program name first.
    QStringList arguments;
    SpotlightIndexService *spotlight = nullptr;
    SettingsStore *settings = nullptr;
    Clock *clock = nullptr;
    ActivationRouter *activations = nullptr;
    NotificationHub *notifications = nullptr;
    // The store file was made at this start, where there was none: when the library folder lists
    // libraries, the store that held their messages was lost, and they are read again.
    bool storeIsNew = false;

    // The store's owner; null when there is no store.
    StoreOwner *store() const;
    SpotlightIndexService &spotlightService() const;
    SettingsStore &settingsStore() const;
    Clock &clockService() const;
    ActivationRouter &activationRouter() const;
    NotificationHub &notificationHub() const;
    // A library store over `libraryFolder`, made afresh for each operation.
    LibraryStore libraryStore() const;
    // True when the process was started with `argument` (a whole argument, case-sensitive).
    bool hasArgument(const QString &argument) const;

    // The real ones of this process: its arguments and the store supplied with setModelContainer().
    static WindowEnvironment standard();
    // The environment a window made from QML takes: standard() unless one was installed.
    static WindowEnvironment current();
    static void install(WindowEnvironment environment);
    // Quitting: the standard store's long work (an import) and the library folder's (a copy)
    // stop at their next step; what they began is finished at the next start.
    static void stopLongWork();
    // The store container of the standard environment, supplied by the application at start, and
    // its owner; null at the end, so that the owner's jobs end while the application still runs.
    static void setModelContainer(std::shared_ptr<ModelContainer> container);
    // That store file was made at this start (the application, before the store opens); the first
    // window whose start-up asks takes it, so that one window reads the libraries again, not each.
    static void setStoreIsNew(bool isNew);
    static bool takeStoreIsNew();
};

} // namespace tavrin
