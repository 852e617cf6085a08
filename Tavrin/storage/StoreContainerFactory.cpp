/*
 * Checks the schema, makes the cloud mirror when the configuration asks for one, then opens the
 * store file or an in-memory store. The store and its mirror sit in one shared object, and the
 * handed-out pointer aims at the store inside it. Callers therefore see a ModelContainer, while
 * the mirror lives exactly as long as that store. A mirror that could not be made is remembered,
 * so a later on-disk opening without a container identifier still gets a mirror that reports the
 * failure.
 */
#include "storage/StoreContainerFactory.h"

#include "storage/FolderMirror.h"

namespace tavrin {

namespace {

// Bundles the store with its mirror so that a single shared_ptr owns both.
struct OpenedContainer {
    explicit OpenedContainer(ModelContainer store) : store(std::move(store)) {}
    ModelContainer store;
    std::unique_ptr<CloudMirror> mirror; // declared last: stops before the store closes
};

// For example, the message "disk full" with code 13 prints as StoreError(description: "disk full",
// code: 13); a code of 0 leaves out the code part.
ContainerError storeError(const Error &error)
{
    const QString message = QString::fromStdString(error.message);
    QString printable = QStringLiteral("StoreError(description: \"%1\"").arg(message);
    if (error.code != 0)
        printable += QStringLiteral(", code: %1").arg(error.code);
    return {message, printable + QLatin1Char(')')};
}

} // namespace

StoreContainerFactory::StoreContainerFactory(QString storePath, NotificationHub &hub, MirrorMaker makeMirror)
    : m_storePath(std::move(storePath)), m_hub(hub), m_makeMirror(std::move(makeMirror))
{
    // An empty maker would be called later by makeContainer, so it is replaced by one that never
    // fails and always yields the unconfigured mirror.
    if (!m_makeMirror) {
        m_makeMirror = [](NotificationHub &hub) -> Result<std::unique_ptr<CloudMirror>> {
            return std::unique_ptr<CloudMirror>(std::make_unique<UnconfiguredCloudMirror>(hub));
        };
    }
}

StoreContainerFactory::MirrorMaker StoreContainerFactory::configuredMirror(
    const SettingsStore &settings, QString storePath)
{
    // The settings are captured by reference, so they must outlive the returned maker; the folder
    // is read again on each call.
    return [&settings, storePath = std::move(storePath)](NotificationHub &hub) -> Result<std::unique_ptr<CloudMirror>> {
        const QString folder = FolderMirror::configuredFolder(settings);
        if (folder.isEmpty() || storePath.isEmpty())
            return std::unique_ptr<CloudMirror>(std::make_unique<UnconfiguredCloudMirror>(hub));
        auto mirror = FolderMirror::open(hub, folder, FolderMirror::statePath(storePath));
        if (!mirror)
            return unexpected(mirror.error());
        return std::unique_ptr<CloudMirror>(std::move(*mirror));
    };
}

Result<std::shared_ptr<void>, ContainerError>
StoreContainerFactory::makeContainer(const StoreSchema &schema, const StoreConfiguration &configuration)
{
    // Only a schema matching a default-constructed StoreSchema in both version and record types is
    // accepted, and anything else fails before any file is touched.
    if (schema.version != StoreSchema().version || schema.recordTypes != StoreSchema().recordTypes) {
        const QString text = QStringLiteral("The store has no tables for schema version %1.").arg(schema.version.toString());
        return unexpected(ContainerError{text, QStringLiteral("StoreError(description: \"%1\")").arg(text)});
    }

    // The mirror is set up before the store opens, so that a mirror that cannot work leaves the
    // store files alone.
    std::unique_ptr<CloudMirror> mirror;
    // In-memory stores never get a mirror, neither a new one nor a failed one.
    if (configuration.cloudKitContainerIdentifier && !configuration.isStoredInMemoryOnly) {
        auto made = m_makeMirror(m_hub);
        if (!made) {
            // Kept for later openings: the else branch below turns it into a FailedCloudMirror.
            m_mirrorFailure = failureOf(made.error());
            const QString reason = QString::fromStdString(made.error().message);
            return unexpected(ContainerError{
                QStringLiteral("CloudKit mirroring for “%1” could not be set up: %2")
                    .arg(*configuration.cloudKitContainerIdentifier, reason),
                QStringLiteral("CloudMirrorError.setupFailed(container: \"%1\", reason: \"%2\")")
                    .arg(*configuration.cloudKitContainerIdentifier, reason)});
        }
        mirror = std::move(*made);
    } else if (m_mirrorFailure && !configuration.isStoredInMemoryOnly) {
        // The store opened without the sync its settings ask for: the sync's status says why.
        mirror = std::make_unique<FailedCloudMirror>(m_hub, *m_mirrorFailure);
    }

    auto store = configuration.isStoredInMemoryOnly ? ModelContainer::openInMemory() : ModelContainer::open(m_storePath);
    if (!store)
        return unexpected(storeError(store.error()));

    auto opened = std::make_shared<OpenedContainer>(std::move(*store));
    opened->mirror = std::move(mirror);
    // A folder mirror is attached to the store before start() is called on it.
    if (auto *folderMirror = qobject_cast<FolderMirror *>(opened->mirror.get()))
        folderMirror->attach(opened->store);
    if (opened->mirror)
        opened->mirror->start();
    // Points at the store; owns the mirror as well.
    return std::shared_ptr<void>(opened, &opened->store);
}

} // namespace tavrin
