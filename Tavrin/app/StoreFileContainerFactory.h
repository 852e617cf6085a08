#pragma once
// Opens the store container for the start-up. Until the store layer's container joins, this
// checks the store file that a container would open (refusing a file that is not a store, without
// touching it) and attaches the cloud mirror when the configuration asks for one.

#include "platform/NotificationHub.h"
#include "storage/OrrelyApp.h"

namespace tavrin {

class StoreFileContainerFactory : public ModelContainerFactory {
public:
    StoreFileContainerFactory(QString dataRoot, NotificationHub &hub);
    Result<std::shared_ptr<void>, ContainerError> makeContainer(const StoreSchema &schema,
                                                               const StoreConfiguration &configuration) override;

private:
    QString m_dataRoot;
    NotificationHub &m_hub;
};

} // namespace tavrin
