/*
 * Resolves the main window's services. Each accessor returns the service set on the environment,
 * or else the process's shared one; the store's owner is made from the container the first time it
 * is asked for. Process-wide state sits in function-local statics: the standard container and its
 * owner (set by setModelContainer), an installed environment that current() prefers over
 * standard(), and the new-store flag. A routine registered once the application object exists
 * resets all three while that object is being destroyed.
 */
#include "window/WindowEnvironment.h"

#include "platform/ActivationRouter.h"
#include "platform/Clock.h"
#include "platform/NotificationHub.h"
#include "platform/StandardSettings.h"
#include "services/SpotlightIndexService.h"
#include "storage/ModelContainer.h"
#include "storage/StoreOwner.h"
#include "window/LibraryFileQueue.h"

#include <QCoreApplication>

#include <atomic>
#include <optional>

namespace tavrin {

namespace {
// A function-local static is made on first call, so it does not depend on the order in which
// globals are initialised.
std::shared_ptr<ModelContainer> &standardContainer()
{
    static std::shared_ptr<ModelContainer> container;
    return container;
}
std::shared_ptr<StoreOwner> &standardOwner()
{
    static std::shared_ptr<StoreOwner> owner;
    return owner;
}
std::atomic<bool> g_storeIsNew = false;
std::optional<WindowEnvironment> &installed()
{
    static std::optional<WindowEnvironment> environment;
    return environment;
}

// The store's owner kept here, with its writer thread, goes while the application object still
// exists: let go after main() returned, its thread would end after Qt's own per-thread data.
void releaseWithApplication()
{
    // It is registered only once, and only after the QCoreApplication exists. A call made before
    // that registers nothing and leaves it for the next call. The installed environment is reset
    // first because it holds copies of the owner and container pointers, and the owner goes before
    // its container.
    static bool registered = false;
    if (!registered && QCoreApplication::instance()) {
        qAddPostRoutine([] {
            installed().reset();
            standardOwner().reset();
            standardContainer().reset();
        });
        registered = true;
    }
}
} // namespace

StoreOwner *WindowEnvironment::store() const
{
    // storeOwner is mutable so that this const accessor can fill it in. With neither an owner nor
    // a container the result is null. Once made, every later call returns the same owner.
    if (!storeOwner && modelContainer)
        storeOwner = StoreOwner::of(modelContainer);
    return storeOwner.get();
}

SpotlightIndexService &WindowEnvironment::spotlightService() const
{
    return spotlight ? *spotlight : SpotlightIndexService::shared();
}

SettingsStore &WindowEnvironment::settingsStore() const
{
    return settings ? *settings : standardSettings();
}

Clock &WindowEnvironment::clockService() const
{
    return clock ? *clock : Clock::shared();
}

ActivationRouter &WindowEnvironment::activationRouter() const
{
    return activations ? *activations : ActivationRouter::shared();
}

NotificationHub &WindowEnvironment::notificationHub() const
{
    return notifications ? *notifications : NotificationHub::defaultHub();
}

LibraryStore WindowEnvironment::libraryStore() const
{
    return libraryFolder.isEmpty() ? LibraryStore() : LibraryStore(libraryFolder);
}

bool WindowEnvironment::hasArgument(const QString &argument) const
{
    // Only whole entries match, so "--demo" does not match "--demo-data".
    return arguments.contains(argument, Qt::CaseSensitive);
}

WindowEnvironment WindowEnvironment::standard()
{
    // The shared pointers are copied as they are now, so a later setModelContainer() does not
    // change an environment already made.
    WindowEnvironment env;
    env.modelContainer = standardContainer();
    env.storeOwner = standardOwner();
    env.arguments = QCoreApplication::arguments();
    return env;
}

WindowEnvironment WindowEnvironment::current()
{
    return installed() ? *installed() : standard();
}

void WindowEnvironment::install(WindowEnvironment environment)
{
    // Made now, so that every window and settings panel made from it shares one owner.
    environment.store();
    // store() ran first, so every copy that current() hands out carries the same owner.
    installed() = std::move(environment);
    releaseWithApplication();
}

void WindowEnvironment::stopLongWork()
{
    LibraryFileQueue::shared().stop();
    // Only the standard owner is stopped, not one held only by an installed environment.
    if (const auto &owner = standardOwner())
        owner->stopLongWork();
}

void WindowEnvironment::setModelContainer(std::shared_ptr<ModelContainer> container)
{
    // The owner is taken from `container` before it is moved away; a null container clears both.
    standardOwner() = container ? StoreOwner::of(container) : nullptr;
    standardContainer() = std::move(container);
    releaseWithApplication();
}

} // namespace tavrin

namespace tavrin {

void WindowEnvironment::setStoreIsNew(bool isNew)
{
    g_storeIsNew = isNew;
}

bool WindowEnvironment::takeStoreIsNew()
{
    // exchange() reads and clears the flag in one atomic step, so at most one caller gets true per
    // setStoreIsNew(true).
    return g_storeIsNew.exchange(false);
}

} // namespace tavrin
