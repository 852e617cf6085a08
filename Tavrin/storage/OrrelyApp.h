#pragma once
// The application's start: seeds the settings, applies the saved interface language, opens the
// one store container (in memory for screenshots; with the cloud mirror, else locally after a
// cloud failure), starts the sync monitor and logs the start-up lines. Everything it needs of
// the platform comes in through `Environment`, so the sequence runs without a display.

#include "platform/SettingsStore.h"
#include "foundation/Log.h"
#include "foundation/Result.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVersionNumber>

#include <functional>
#include <memory>
#include <optional>

namespace tavrin {

struct StoreSchema {
    QVersionNumber version{1, 0, 0};
    QStringList recordTypes{QStringLiteral("PersistedEmailMessage"), QStringLiteral("PersistedEmailAttachment"),
                            QStringLiteral("PersistedSearchToken")};
};

struct StoreConfiguration {
    bool isStoredInMemoryOnly = false;
    bool allowsSave = true;
    // The cloud container whose private database mirrors the store; none: no mirroring.
    std::optional<QString> cloudKitContainerIdentifier;
};

struct ContainerError {
    QString localizedDescription;
    QString printableDescription;
};

// Opens store containers. The container itself is opaque here; its owner knows its type.
class ModelContainerFactory {
public:
    virtual ~ModelContainerFactory() = default;
    virtual Result<std::shared_ptr<void>, ContainerError> makeContainer(const StoreSchema &schema,
                                                                       const StoreConfiguration &configuration) = 0;
};

// The application's bundle information; each value may be absent (invalid) or not text.
struct ApplicationInformation {
    std::optional<QString> bundleIdentifier;
    QVariant shortVersionString; // "CFBundleShortVersionString"
    QVariant bundleVersion;      // "CFBundleVersion"
};

class OrrelyApp {
public:
    struct Environment {
        SettingsStore *settings = nullptr;
        QStringList arguments;
        ApplicationInformation information;
        ModelContainerFactory *containerFactory = nullptr;
        // Applies the interface language named by a raw value ("system", "es", ...; unknown names
        // count as "system").
        std::function<void(const QString &rawValue)> applyLanguage;
        // Starts the shared cloud-sync monitor.
        std::function<void()> startSyncMonitor;
        // Opens a web address in the default browser.
        std::function<void(const QUrl &)> openURL;
    };

    static inline const QString cloudKitContainerIdentifier = QStringLiteral("iCloud.com.orrely.Tavrin");
    static inline const QString stopPrefix = QStringLiteral("Could not create ModelContainer: ");
    static inline const QStringList seededKeys{QStringLiteral("iCloudSyncEnabled"),
                                               QStringLiteral("spotlightIndexingEnabled"),
                                               QStringLiteral("indexMessageBodies"),
                                               QStringLiteral("indexAttachments")};

    // Runs the start-up sequence. When no container could be made, the sequence stops after the
    // container step: `failed()` is true and `stopMessage()` says why; the caller ends the process.
    explicit OrrelyApp(Environment environment);

    bool failed() const { return !m_container; }
    const QString &stopMessage() const { return m_stopMessage; }
    const std::shared_ptr<void> &sharedModelContainer() const { return m_container; }

    void applySavedLanguage();
    void logStartup();

    // The two menu commands.
    void showMBOXFileHelp();
    void showHelp();
    static QString mboxHelpAddress();

    static bool hasLaunchArgument(const QStringList &arguments, const QString &argument);

private:
    std::shared_ptr<void> makeSharedModelContainer();

    Environment m_env;
    log::Logger m_logger;
    std::shared_ptr<void> m_container;
    QString m_stopMessage;
};

} // namespace tavrin
