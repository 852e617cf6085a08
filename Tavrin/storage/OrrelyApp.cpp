/*
 * Runs the whole start-up sequence in the constructor. Missing seeded settings are set to true,
 * the saved language is applied, and then a container is tried: in memory when "--screenshots" is
 * passed, else on disk with cloud mirroring when the sync setting is on. A local retry follows
 * only when the first error mentions the cloud. With no container, the constructor returns before
 * the sync monitor and the start-up log, leaving the reason in m_stopMessage.
 */
#include "storage/OrrelyApp.h"

namespace tavrin {

namespace {

const QString kScreenshots = QStringLiteral("--screenshots");
const QString kCloudSync = QStringLiteral("iCloudSyncEnabled");

std::string utf8(const QString &s)
{
    return s.toStdString();
}

} // namespace

// The logger's subsystem is the bundle identifier when there is one, else the default log
// subsystem.
OrrelyApp::OrrelyApp(Environment environment)
    : m_env(std::move(environment))
    , m_logger(m_env.information.bundleIdentifier ? utf8(*m_env.information.bundleIdentifier)
                                                   : std::string(log::kSubsystem),
               "App")
{
    Q_ASSERT(m_env.settings && m_env.containerFactory);
    // Only absent keys are written, so a value the user saved as false keeps its value.
    for (const QString &key : seededKeys) {
        if (!m_env.settings->contains(key))
            m_env.settings->setValue(key, true);
    }
    applySavedLanguage();
    m_container = makeSharedModelContainer();
    if (!m_container)
        return;
    // Screenshot runs never start the sync monitor, even when the in-memory store failed and the
    // on-disk one opened.
    if (!hasLaunchArgument(m_env.arguments, kScreenshots) && m_env.startSyncMonitor)
        m_env.startSyncMonitor();
    logStartup();
}

bool OrrelyApp::hasLaunchArgument(const QStringList &arguments, const QString &argument)
{
    return arguments.contains(argument, Qt::CaseSensitive);
}

void OrrelyApp::applySavedLanguage()
{
    // An unset language reads as "system".
    const QString raw = m_env.settings->stringValue(QStringLiteral("appLanguage"), QStringLiteral("system"));
    if (m_env.applyLanguage)
        m_env.applyLanguage(raw);
}

std::shared_ptr<void> OrrelyApp::makeSharedModelContainer()
{
    const StoreSchema schema;
    ModelContainerFactory &factory = *m_env.containerFactory;

    if (hasLaunchArgument(m_env.arguments, kScreenshots)) {
        StoreConfiguration demonstration;
        demonstration.isStoredInMemoryOnly = true;
        auto made = factory.makeContainer(schema, demonstration);
        if (made.ok()) {
            m_logger.info("ModelContainer en memoria para modo screenshot");
            return std::move(made).value();
        }
        // A failed in-memory store leads to the on-disk one.
    }

    // Unset reads as false, but the constructor has already seeded this key to true, so a first
    // start asks for mirroring.
    const bool cloud = m_env.settings->boolValue(kCloudSync, false);
    StoreConfiguration primary;
    if (cloud)
        primary.cloudKitContainerIdentifier = cloudKitContainerIdentifier;
    auto made = factory.makeContainer(schema, primary);
    if (made.ok()) {
        m_logger.info("ModelContainer inicializado %s iCloud", {cloud ? "con" : "sin"});
        return std::move(made).value();
    }

    const ContainerError first = made.error();
    m_logger.error("Error al crear ModelContainer: %s", {utf8(first.localizedDescription)});
    // The match is case-sensitive, and only errors naming the cloud get a retry with default
    // settings (on disk, saving, no mirroring). Any other error goes straight to the stop message.
    if (first.localizedDescription.contains(QLatin1String("CloudKit"), Qt::CaseSensitive)
        || first.localizedDescription.contains(QLatin1String("iCloud"), Qt::CaseSensitive)) {
        m_logger.error("Fallback: reintentando sin iCloud (revisa capability + container '%s')",
                       {utf8(cloudKitContainerIdentifier)});
        // This start goes on without sync, and says why in the sync status; the user's setting
        // stays, so the next start syncs again once the trouble is gone.
        auto local = factory.makeContainer(schema, StoreConfiguration{});
        if (local.ok())
            return std::move(local).value();
    }

    // The reason as the sentence it is (in the interface's language), not a programmer's dump.
    m_stopMessage = stopPrefix + first.localizedDescription;
    return {};
}

void OrrelyApp::logStartup()
{
    m_logger.info("Aplicación iniciada en modo RELEASE");
    const QVariant &version = m_env.information.shortVersionString;
    const QVariant &build = m_env.information.bundleVersion;
    // The version line is logged only when both values are text; an absent or non-text value skips
    // it.
    if (version.typeId() == QMetaType::QString && build.typeId() == QMetaType::QString)
        m_logger.info("Tavrin v%s (build %s)", {utf8(version.toString()), utf8(build.toString())});
}

QString OrrelyApp::mboxHelpAddress()
{
    return QStringLiteral("https://support.google.com/accounts/answer/3024190");
}

void OrrelyApp::showMBOXFileHelp()
{
    const QUrl url(mboxHelpAddress(), QUrl::StrictMode);
    // Nothing opens when no openURL callback was supplied or the address does not parse with a
    // scheme.
    if (url.isValid() && !url.scheme().isEmpty() && m_env.openURL)
        m_env.openURL(url);
}

void OrrelyApp::showHelp()
{
    // Only logs the request; nothing is shown.
    m_logger.info("Usuario solicitó ayuda");
}

} // namespace tavrin
