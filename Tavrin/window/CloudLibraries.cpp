#include "window/CloudLibraries.h"

#include "core/DiscoveredLibrary.h"
#include "foundation/Localization.h"
#include "platform/Clock.h"
#include "platform/NotificationHub.h"
#include "storage/MessageStore.h"
#include "storage/iCloudSyncMonitor.h"
#include "window/ContentView.h"

#include <algorithm>
#include <map>
#include <set>

namespace tavrin {

namespace {

Date dateOf(const QDateTime &time)
{
    return Date(std::chrono::seconds(time.toSecsSinceEpoch()));
}

// Newest import first; libraries imported at the same moment keep their order.
void sortLibraries(std::vector<MBOXLibrary> &libraries)
{
    std::stable_sort(libraries.begin(), libraries.end(),
        [](const MBOXLibrary &a, const MBOXLibrary &b) { return a.importedAt > b.importedAt; });
}

// Newest date first, messages without a date last; equal dates keep their order.
void sortMessages(std::vector<EmailMessage> &messages)
{
    std::stable_sort(messages.begin(), messages.end(),
        [](const EmailMessage &a, const EmailMessage &b) { return a.date && (!b.date || *a.date > *b.date); });
}

} // namespace

CloudLibraries::CloudLibraries(ContentView &view)
    : QObject(&view)
    , m_view(view)
{
}

void CloudLibraries::discoverRemoteLibraries()
{
    ModelContainer *store = m_view.modelContext();
    if (!store) {
        m_view.setDiscoveredRemoteLibraries({});
        return;
    }
    std::set<std::string> known;
    for (const MBOXLibrary &library : m_view.libraries())
        known.insert(library.id);
    auto found = MessageStore(*store).discoverRemoteLibraries(known);
    if (!found) {
        m_view.logger().error("Descubrimiento de bibliotecas remotas falló: %s", {found.error().message});
        m_view.setDiscoveredRemoteLibraries({});
        return;
    }
    m_view.setDiscoveredRemoteLibraries(std::move(*found));
}

void CloudLibraries::startObservingDiscoveredLibraries()
{
    // With "--screenshots" nothing is discovered in the cloud.
    if (m_view.discoveredObserverToken() || m_view.environment().hasArgument(QStringLiteral("--screenshots")))
        return;
    m_view.discoveredObserverToken()
        = m_view.environment().notificationHub().observe(iCloudSyncMonitor::importDidComplete, this, [this](auto &&) {
              QMetaObject::invokeMethod(
                  this, [this] { m_view.discoverRemoteLibraries(); }, Qt::QueuedConnection);
          });
}

void CloudLibraries::stopObservingDiscoveredLibraries()
{
    if (auto &token = m_view.discoveredObserverToken()) {
        NotificationHub::removeObserver(*token);
        token.reset();
    }
}

bool CloudLibraries::isCurrentRestore(quint64 run) const
{
    return m_view.isRestoringFromiCloud() && run == m_restoreRun;
}

void CloudLibraries::restoreFromICloud()
{
    if (m_view.isRestoringFromiCloud())
        return;
    const quint64 run = ++m_restoreRun;
    m_view.setIsRestoringFromiCloud(true);
    m_view.setImportStatus(ImportStatus {ImportStatus::RestoringFromiCloud {0}});
    m_view.setShowImportStatusSheet(true);

    // Messages that arrived before the restore began; this does not end the restore.
    QMetaObject::invokeMethod(
        this,
        [this, run] {
            if (isCurrentRestore(run))
                m_view.refreshAfterRestore();
        },
        Qt::QueuedConnection);

    // The first finished cloud import ends the restore with what it brought.
    m_view.restoreObserverToken() = m_view.environment().notificationHub().observe(
        iCloudSyncMonitor::importDidComplete, this, [this, run](auto &&) {
            QMetaObject::invokeMethod(
                this,
                [this, run] {
                    if (!isCurrentRestore(run))
                        return;
                    m_view.refreshAfterRestore();
                    if (isCurrentRestore(run))
                        m_view.finishRestore(true);
                },
                Qt::QueuedConnection);
        });

    // Or the time-out, counted across suspend.
    m_view.restoreTimeoutTask()
        = m_view.environment().clockService().schedule(restoreTimeout, Clock::Kind::Continuous, this, [this, run] {
              if (isCurrentRestore(run))
                  m_view.finishRestore(!m_view.messages().empty());
          });
}

void CloudLibraries::refreshAfterRestore()
{
    ModelContainer *store = m_view.modelContext();
    if (!store)
        return;
    MessageStore messageStore(*store);
    auto fetched = messageStore.fetchAllMessages();
    if (!fetched) {
        m_view.logger().error("Refrescando tras restore falló: %s", {fetched.error().message});
        return;
    }
    auto index = messageStore.loadSearchIndex();
    if (!index) {
        m_view.logger().error("Refrescando tras restore falló: %s", {index.error().message});
        return;
    }
    if (fetched->empty())
        return;

    std::vector<EmailMessage> messages = *fetched;
    sortMessages(messages);
    const bool indexEmpty = index->isEmpty();
    m_view.setMessages(std::move(messages));
    m_view.setSearchIndex(std::move(*index));
    if (indexEmpty) {
        if (auto r = messageStore.rebuildSearchIndex(*fetched); !r) {
            m_view.logger().error("Refrescando tras restore falló: %s", {r.error().message});
            return;
        }
        m_view.scheduleSearchIndexRebuild();
    }

    // One in-memory library per library id among the messages, named after its newest message;
    // the manifest is not written.
    std::vector<MBOXLibrary> libraries;
    std::map<std::string, std::size_t> seen;
    for (const EmailMessage &message : *fetched) {
        if (message.sourceLibraryID.empty() || seen.count(message.sourceLibraryID))
            continue;
        seen.emplace(message.sourceLibraryID, libraries.size());
        MBOXLibrary library;
        library.id = message.sourceLibraryID;
        library.displayName = message.sourceLibraryName.empty() ? message.sourceLibraryID : message.sourceLibraryName;
        library.importedAt = message.date.value_or(dateOf(m_view.environment().clockService().now()));
        library.isCloudDerived = false;
        libraries.push_back(std::move(library));
    }
    if (!libraries.empty()) {
        sortLibraries(libraries);
        m_view.setLibraries(std::move(libraries));
    }
    m_view.setImportStatus(ImportStatus {ImportStatus::RestoringFromiCloud {int(fetched->size())}});
}

void CloudLibraries::finishRestore(bool success)
{
    // A finish that comes after the restore ended changes nothing.
    if (!m_view.isRestoringFromiCloud())
        return;
    if (auto &token = m_view.restoreObserverToken()) {
        NotificationHub::removeObserver(*token);
        token.reset();
    }
    if (auto &timeout = m_view.restoreTimeoutTask()) {
        delete timeout.data();
        timeout.clear();
    }
    m_view.setIsRestoringFromiCloud(false);
    if (success && !m_view.messages().empty()) {
        m_view.setImportStatus(ImportStatus {ImportStatus::RestoreSuccess {m_view.messageCount()}});
        return;
    }
    m_view.setShowImportStatusSheet(false);
    m_view.setImportStatus(std::nullopt);
    if (m_view.messages().empty()) {
        //% "No messages were found in iCloud. Make sure iCloud sync is enabled here and on the device that "
        //% "has the data, then try again later."
        //: Restore empty error
        m_view.setImportErrorMessage(qtTrId("restore_empty_error"));
    }
}

void CloudLibraries::performAdoption(const DiscoveredLibrary &library)
{
    const QString id = QString::fromStdString(library.id);
    auto adopted = m_view.environment().libraryStore().adoptDiscoveredLibrary(library);
    if (!adopted) {
        m_view.showAdoptionError(QString::fromStdString(adopted.error().message));
    } else if (ModelContainer *store = m_view.modelContext(); !store) {
        m_view.showAdoptionError(QStringLiteral("The message store is not open."));
    } else if (auto messages = MessageStore(*store).fetchMessages(adopted->id); !messages) {
        m_view.showAdoptionError(QString::fromStdString(messages.error().message));
    } else {
        m_view.completeAdoption(*adopted, *messages);
    }
    QMetaObject::invokeMethod(
        this, [this, id] { m_view.finishAdoption(id); }, Qt::QueuedConnection);
}

void CloudLibraries::completeAdoption(const MBOXLibrary &library, const std::vector<EmailMessage> &messages)
{
    std::vector<MBOXLibrary> libraries = m_view.libraries();
    if (std::none_of(libraries.begin(), libraries.end(), [&](const MBOXLibrary &l) { return l.id == library.id; })) {
        libraries.push_back(library);
        sortLibraries(libraries);
        m_view.setLibraries(std::move(libraries));
    }
    m_view.mergeMessages(messages);
    m_view.recomputeCaches();
    m_view.discoverRemoteLibraries();
    //% "\"%@\" added from iCloud"
    //: Adopted library toast
    const std::string format = qtTrId("library_adopted_toast").toStdString();
    m_view.setCurrentToast(
        Toast {QString::fromStdString(l10n::substitute(format, {library.displayName})), ToastType::Success, 3});
    if (m_view.discoveredRemoteLibraries().empty())
        m_view.setIsShowingDiscoveredLibraries(false);
}

void CloudLibraries::showAdoptionError(const QString &description)
{
    m_view.setImportErrorMessage(description);
    //% "Failed to add library from iCloud"
    //: Adopt library error toast
    m_view.setCurrentToast(Toast {qtTrId("library_adopt_error_toast"), ToastType::Error, 4});
}

void CloudLibraries::finishAdoption(const QString &libraryID)
{
    QSet<QString> adopting = m_view.adoptingLibraryIDs();
    adopting.remove(libraryID);
    m_view.setAdoptingLibraryIDs(std::move(adopting));
}

} // namespace tavrin
