/*
 * Builds the opaque container that start-up receives. When the store lives on disk and its file
 * already exists, the first bytes must carry the SQLite header, so a file of another kind is
 * refused before anything opens it. A configured cloud container identifier adds a mirror, started
 * here and owned by the container.
 */
#include "app/StoreFileContainerFactory.h"

#include "platform/CloudMirror.h"

#include <QFile>

namespace tavrin {

namespace {

struct OpenedStore {
    QString path; // empty in memory
    // Owned by the container: it lives as long as the returned shared pointer.
    std::unique_ptr<CloudMirror> mirror;
};

} // namespace

StoreFileContainerFactory::StoreFileContainerFactory(QString dataRoot, NotificationHub &hub)
    : m_dataRoot(std::move(dataRoot)), m_hub(hub)
{
}

Result<std::shared_ptr<void>, ContainerError>
StoreFileContainerFactory::makeContainer(const StoreSchema &, const StoreConfiguration &configuration)
{
    auto store = std::make_shared<OpenedStore>();
    if (!configuration.isStoredInMemoryOnly) {
        store->path = m_dataRoot + QStringLiteral("/default.store");
        QFile file(store->path);
        // A missing file passes, since there is nothing yet to check.
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly)) {
                return unexpected(ContainerError{
                    QStringLiteral("The file “default.store” couldn’t be opened because you don’t have permission to view it."),
                    QStringLiteral("StoreError.unreadable(path: \"%1\", reason: \"%2\")").arg(store->path, file.errorString())});
            }
            // The length is given because the literal holds a NUL; without it the header would be
            // 15 bytes.
            static const QByteArray magic("SQLite format 3\0", 16);
            const QByteArray head = file.read(100);
            // An empty file reads as empty and is accepted; any other file must start with the
            // header.
            if (!head.isEmpty() && !head.startsWith(magic)) {
                return unexpected(ContainerError{
                    QStringLiteral("The file “default.store” couldn’t be opened because it isn’t in the correct format."),
                    QStringLiteral("StoreError.notADatabase(path: \"%1\")").arg(store->path)});
            }
        }
    }
    if (configuration.cloudKitContainerIdentifier) {
        store->mirror = std::make_unique<UnconfiguredCloudMirror>(m_hub);
        store->mirror->start();
    }
    // The converted pointer keeps OpenedStore's deleter, so releasing the container destroys the
    // mirror.
    return std::shared_ptr<void>(std::move(store));
}

} // namespace tavrin
