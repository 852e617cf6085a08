#pragma once
// Opens the application's store container: the store file "default.store" in the data root (or a
// store in memory for the demonstration configuration), with the cloud mirror attached when the
// configuration mirrors to the cloud. The container it hands out points at a `ModelContainer`
// and keeps the mirror alive with it.

#include "platform/CloudMirror.h"
#include "platform/NotificationHub.h"
#include "storage/ModelContainer.h"
#include "storage/OrrelyApp.h"

#include <functional>
#include <optional>
#include <memory>

namespace tavrin {

class SettingsStore;

class StoreContainerFactory : public ModelContainerFactory {
public:
    // Makes the mirror of a configuration that mirrors to the cloud, or says why it cannot be set
    // up. The default makes the mirror used while no sync folder is configured.
    using MirrorMaker = std::function<Result<std::unique_ptr<CloudMirror>>(NotificationHub &hub)>;

    // `storePath` is the store file the on-disk configurations open.
    StoreContainerFactory(QString storePath, NotificationHub &hub, MirrorMaker makeMirror = {});

    // The mirror the settings ask for: a folder mirror through the configured sync folder (see
    // FolderMirror::configuredFolder) with its bookkeeping beside `storePath`, or the unconfigured
    // mirror while no folder is configured. The folder is read when the mirror is made.
    static MirrorMaker configuredMirror(const SettingsStore &settings, QString storePath);

    Result<std::shared_ptr<void>, ContainerError> makeContainer(const StoreSchema &schema,
                                                               const StoreConfiguration &configuration) override;

    // The store of a container made by this factory.
    static std::shared_ptr<ModelContainer> modelContainer(const std::shared_ptr<void> &container)
    {
        return std::static_pointer_cast<ModelContainer>(container);
    }

private:
    QString m_storePath;
    NotificationHub &m_hub;
    MirrorMaker m_makeMirror;
    // Why the mirror the settings ask for could not be set up: the store opened without it says so.
    std::optional<Failure> m_mirrorFailure;
};

} // namespace tavrin
