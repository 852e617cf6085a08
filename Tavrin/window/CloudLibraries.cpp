#include "window/CloudLibraries.h"

#include "core/DiscoveredLibrary.h"
#include "core/FullTextSearchIndex.h"
#include "core/NewestFirst.h"
#include "message/MessageRowStyle.h"
#include "platform/Clock.h"
#include "platform/FreedOnWorker.h"
#include "platform/FutureWatch.h"
#include "platform/NameText.h"
#include "platform/NotificationHub.h"
#include "platform/Translations.h"
#include "storage/MessageStore.h"
#include "storage/StoreOwner.h"
#include "storage/iCloudSyncMonitor.h"
#include "window/LibraryFileQueue.h"
#include "window/MessageFiltering.h"
#include "window/WindowState.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace tavrin {

namespace {

Date dateOf(const QDateTime &time)
{
    return Date(std::chrono::seconds(time.toSecsSinceEpoch()));
}

// Runs the work in `waiting` that waits for a number up to `done`; the rest keeps waiting.
void runWaiting(std::vector<std::pair<quint64, std::function<void()>>> &waiting, quint64 done)
{
    auto now = std::move(waiting);
    waiting.clear();
    for (auto &[after, work] : now) {
        if (after <= done)
            work();
        else
            waiting.emplace_back(after, std::move(work));
    }
}

} // namespace

CloudLibraries::CloudLibraries(WindowState &view)
    : QObject(&view)
    , m_view(view)
{
}

void CloudLibraries::discoverRemoteLibraries()
{
    StoreOwner *store = m_view.store();
    if (!store) {
        m_view.setDiscoveredRemoteLibraries({});
        return;
    }
    std::set<std::string> known;
    for (const MBOXLibrary &library : m_view.libraryState().libraries())
        known.insert(library.id);
    const quint64 number = ++m_discoveryRequested;
    // Every stored record is read, by the store's owner.
    whenFinished(store->read([known](MessageStore &stored) { return stored.discoverRemoteLibraries(known); }), this,
        [this, number](Result<std::vector<DiscoveredLibrary>> found) { applyDiscovery(number, std::move(found)); });
}

void CloudLibraries::applyDiscovery(quint64 number, Result<std::vector<DiscoveredLibrary>> found)
{
    // A result older than the one shown changes nothing: it was read before a later change.
    if (number > m_discoveryApplied) {
        m_discoveryApplied = number;
        if (!found) {
            m_view.logger().error("Descubrimiento de bibliotecas remotas falló: %s", {found.error().message});
            m_view.setDiscoveredRemoteLibraries({});
        } else {
            m_view.setDiscoveredRemoteLibraries(std::move(*found));
        }
    }
    // Work that waited for a discovery asked for no later than this one.
    runWaiting(m_afterDiscovery, number);
}

void CloudLibraries::afterDiscovery(std::function<void()> work)
{
    if (m_discoveryApplied >= m_discoveryRequested)
        work(); // none is running
    else
        m_afterDiscovery.emplace_back(m_discoveryRequested, std::move(work));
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
    m_view.sheets().setImportStatus(ImportStatus {ImportStatus::RestoringFromiCloud {0}});
    m_view.sheets().setShowImportStatusSheet(true);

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
                    // Only the first import ends the restore: a later one, before that has ended
                    // it, refreshes nothing more.
                    if (!isCurrentRestore(run) || m_restoreEnding == run)
                        return;
                    m_restoreEnding = run;
                    m_view.refreshAfterRestore();
                    afterRefresh([this, run] {
                        if (isCurrentRestore(run))
                            m_view.finishRestore(true);
                    });
                },
                Qt::QueuedConnection);
        });

    // Or the time-out, counted across suspend.
    m_view.restoreTimeoutTask()
        = m_view.environment().clockService().schedule(restoreTimeout, Clock::Kind::Continuous, this, [this, run] {
              afterRefresh([this, run] {
                  if (isCurrentRestore(run))
                      m_view.finishRestore(!m_view.messages().empty());
              });
          });
}

struct CloudLibraries::Restored {
    std::optional<std::string> error; // the store could not be read
    std::shared_ptr<std::vector<EmailMessage>> messages; // newest first; none when the store holds none
    std::shared_ptr<MessageFiltering::Prepared> prepared;
    bool sameAsBasis = false; // `messages` are those of the list the refresh began from
    FullTextSearchIndex index;
    bool indexWasEmpty = false;
    std::optional<std::string> rebuildError; // the token table could not be rebuilt
    std::vector<MBOXLibrary> libraries;
};

void CloudLibraries::refreshAfterRestore()
{
    StoreOwner *store = m_view.store();
    if (!store)
        return;
    const quint64 number = ++m_refreshRequested;
    const Date fallbackDate = dateOf(m_view.environment().clockService().now());
    const MessageFiltering::Ahead libraries = m_view.filtering().whatToPrepare();
    const MessageEdits::Basis basis = m_view.messagesBasis();
    auto taken = [this, number, basis](Restored restored) {
        showRestored(basis, std::move(restored));
        m_refreshApplied = std::max(m_refreshApplied, number);
        runWaiting(m_afterRefresh, m_refreshApplied);
    };
    whenFinished(store->read([fallbackDate, libraries, basis](MessageStore &stored) -> Result<Restored> {
        Restored out = readRestored(stored, fallbackDate, libraries);
        if (out.messages)
            out.sameAsBasis = MessageEdits::sameMessages(*out.messages, *basis.list);
        return out;
    }),
        this, [this, taken](Result<Restored> read) {
            Restored restored;
            if (!read)
                restored.error = read.error().message;
            else
                restored = std::move(*read);
            StoreOwner *store = m_view.store();
            if (!restored.indexWasEmpty || !restored.messages || !store)
                return taken(std::move(restored));
            // The token table is made again from the messages before they are shown.
            auto held = std::make_shared<Restored>(std::move(restored));
            whenFinished(
                store->write([held](MessageStore &stored) { return stored.rebuildSearchIndex(*held->messages); }), this,
                [held, taken](Result<void> rebuilt) {
                    if (!rebuilt)
                        held->rebuildError = rebuilt.error().message;
                    taken(std::move(*held));
                });
        });
}

void CloudLibraries::afterRefresh(std::function<void()> work)
{
    if (m_refreshApplied >= m_refreshRequested)
        work(); // none is running
    else
        m_afterRefresh.emplace_back(m_refreshRequested, std::move(work));
}

CloudLibraries::Restored CloudLibraries::readRestored(
    MessageStore &messageStore, Date fallbackDate, const MessageFiltering::Ahead &ahead)
{
    Restored out;
    auto fetched = messageStore.fetchAllMessages();
    if (!fetched) {
        out.error = fetched.error().message;
        return out;
    }
    auto index = messageStore.loadSearchIndex();
    if (!index) {
        out.error = index.error().message;
        return out;
    }
    if (fetched->empty())
        return out;
    out.index = std::move(*index);
    out.indexWasEmpty = out.index.isEmpty();

    // One in-memory library per library id among the messages, named after its newest message;
    // the manifest is not written.
    std::map<std::string, std::size_t> seen;
    for (const EmailMessage &message : *fetched) {
        if (message.sourceLibraryID.empty() || seen.count(message.sourceLibraryID))
            continue;
        seen.emplace(message.sourceLibraryID, out.libraries.size());
        MBOXLibrary library;
        library.id = message.sourceLibraryID;
        library.displayName = message.sourceLibraryName.empty() ? message.sourceLibraryID : message.sourceLibraryName;
        library.importedAt = message.date.value_or(fallbackDate);
        library.isCloudDerived = false;
        out.libraries.push_back(std::move(library));
    }
    sortNewestFirst(out.libraries);

    sortNewestFirst(*fetched);
    out.messages = std::make_shared<std::vector<EmailMessage>>(std::move(*fetched));
    out.prepared = MessageFiltering::prepare(out.messages, ahead);
    return out;
}

void CloudLibraries::showRestored(const MessageEdits::Basis &basis, Restored restored)
{
    if (restored.error) {
        m_view.logger().error("Refrescando tras restore falló: %s", {*restored.error});
        return;
    }
    if (!restored.messages)
        return;
    const int count = int(restored.messages->size());
    auto shown = std::shared_ptr<const std::vector<EmailMessage>>(restored.messages);
    const auto carried = m_view.takeMessages(
        {basis, std::move(restored.messages), std::move(restored.prepared), MessageEdits::mergingIn(std::move(shown)),
            restored.sameAsBasis});
    m_view.setSearchIndex(std::move(restored.index));
    if (restored.indexWasEmpty || carried.listChanged) {
        if (restored.rebuildError) {
            m_view.logger().error("Refrescando tras restore falló: %s", {*restored.rebuildError});
            return;
        }
        m_view.scheduleSearchIndexRebuild();
    }
    if (!restored.libraries.empty())
        m_view.libraryState().setLibraries(std::move(restored.libraries));
    // The count shows while the restore runs; a refresh read before its end changes no status.
    if (m_view.isRestoringFromiCloud())
        m_view.sheets().setImportStatus(ImportStatus {ImportStatus::RestoringFromiCloud {count}});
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
        m_view.sheets().setImportStatus(ImportStatus {ImportStatus::RestoreSuccess {m_view.messageCount()}});
        return;
    }
    m_view.sheets().setShowImportStatusSheet(false);
    m_view.sheets().setImportStatus(std::nullopt);
    if (m_view.messages().empty()) {
        //% "No messages were found in iCloud. Make sure iCloud sync is enabled here and on the device that "
        //% "has the data, then try again later."
        //: Restore empty error
        m_view.sheets().setImportErrorMessage(qtTrId("restore_empty_error"), FailureKind::Sync);
    }
}

void CloudLibraries::performAdoption(const DiscoveredLibrary &library)
{
    const QString id = QString::fromStdString(library.id);
    auto finish = [this, id] {
        QMetaObject::invokeMethod(
            this, [this, id] { m_view.finishAdoption(id); }, Qt::QueuedConnection);
    };
    // The manifest is written on the library files' queue, the library's messages are read by the
    // store's owner, and the window only takes the results.
    const LibraryStore files = m_view.environment().libraryStore();
    whenFinished(LibraryFileQueue::shared().enqueue([files, library] { return files.adoptDiscoveredLibrary(library); }),
        this, [this, finish](Result<MBOXLibrary> adopted) {
            if (!adopted) {
                m_view.showAdoptionError(Translations::said(adopted.error()));
                finish();
                return;
            }
            StoreOwner *store = m_view.store();
            if (!store) {
                m_view.showAdoptionError(QStringLiteral("The message store is not open."));
                afterDiscovery(finish);
                return;
            }
            // The window's list with the library's messages merged in is made there as well.
            auto basis = m_view.messagesBasis();
            auto reading = store->read([libraryID = adopted->id, basis,
                                           libraries = m_view.filtering().whatToPrepare({*adopted})](
                                           MessageStore &stored) -> Result<Fetched> {
                auto messages = stored.fetchMessages(libraryID);
                if (!messages)
                    return unexpected(messages.error());
                Fetched out {std::make_shared<const std::vector<EmailMessage>>(std::move(*messages)), basis, {}, {}};
                out.merged
                    = std::make_shared<std::vector<EmailMessage>>(MessageEdits::merged(*basis.list, *out.messages));
                out.prepared = MessageFiltering::prepare(out.merged, libraries);
                out.sameAsBasis = MessageEdits::sameMessages(*out.merged, *basis.list);
                return out;
            });
            whenFinished(reading, this, [this, library = *adopted, finish](Result<Fetched> fetched) {
                if (!fetched) {
                    m_view.showAdoptionError(Translations::said(fetched.error()));
                    finish();
                    return;
                }
                // The texts of the list's first rows are laid out ahead, a few each turn, so that
                // the list makes those rows without opening fonts.
                auto held = std::make_shared<Fetched>(std::move(*fetched));
                MessageRowStyle::layOutAhead(this,
                    MessageRowStyle::unusedOnThisThread(
                        MessageRowStyle::rowTexts(*held->merged, 0, MessageRowStyle::rowsAhead)),
                    [this, library, finish, held] {
                        m_premerged = std::make_unique<Fetched>(std::move(*held));
                        m_view.completeAdoption(library, *m_premerged->messages);
                        // The library's messages, and the list they were merged into once the
                        // window has let it go, are freed on a worker: freeing them here would
                        // hold up the window as long as reading them did.
                        freeOnWorker(std::move(m_premerged));
                        afterDiscovery(finish);
                    });
            });
        });
}

void CloudLibraries::completeAdoption(const MBOXLibrary &library, const std::vector<EmailMessage> &messages)
{
    std::vector<MBOXLibrary> libraries = m_view.libraryState().libraries();
    if (std::none_of(libraries.begin(), libraries.end(), [&](const MBOXLibrary &l) { return l.id == library.id; })) {
        libraries.push_back(library);
        sortNewestFirst(libraries);
        m_view.libraryState().setLibraries(std::move(libraries));
    }
    // The list merged on the worker that read the messages is taken, with what changed since carried
    // over to it.
    if (m_premerged && m_premerged->messages.get() == &messages) {
        m_view.takeMessages({m_premerged->basis, std::exchange(m_premerged->merged, {}),
            std::move(m_premerged->prepared), MessageEdits::mergingIn(m_premerged->messages),
            m_premerged->sameAsBasis});
    } else
        m_view.mergeMessages(messages);
    m_view.recomputeCaches();
    m_view.discoverRemoteLibraries();
    //% "\"%@\" added from iCloud"
    //: Adopted library toast
    m_view.sheets().setCurrentToast(
        Toast {Translations::filled(qtTrId("library_adopted_toast"), {NameText::library(library.displayName)}),
            ToastType::Success, 3});
    // The sheet closes when nothing is left to adopt, once the discovery has answered.
    afterDiscovery([this] {
        if (m_view.discoveredRemoteLibraries().empty())
            m_view.sheets().setIsShowingDiscoveredLibraries(false);
    });
}

void CloudLibraries::showAdoptionError(const QString &description)
{
    m_view.sheets().setImportErrorMessage(description, FailureKind::Sync);
    //% "Failed to add library from iCloud"
    //: Adopt library error toast
    m_view.sheets().setCurrentToast(Toast {qtTrId("library_adopt_error_toast"), ToastType::Error, 4});
}

void CloudLibraries::finishAdoption(const QString &libraryID)
{
    QSet<QString> adopting = m_view.adoptingLibraryIDs();
    adopting.remove(libraryID);
    m_view.setAdoptingLibraryIDs(std::move(adopting));
}

} // namespace tavrin
