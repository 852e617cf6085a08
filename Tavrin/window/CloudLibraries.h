#pragma once
// Libraries from the cloud: the restore on a device that has none yet, the discovery of libraries
// present among synced messages but not on this device, and their adoption.
//
// The discovery and the adoption read the store on worker threads, each through a connection of
// its own (a store in memory is read on the window's thread); the window only takes the results.
//
// A restore runs until the first finished cloud import after it began (which reloads what
// arrived) or until 60 seconds have passed on the continuous clock, whichever comes first. Work
// that belongs to a restore and comes due after that restore ended (a late import notification,
// a refresh still queued) is dropped: it must not reopen the finished status or raise the
// empty-restore alert again.

#include "core/EmailMessage.h"
#include "core/MBOXLibrary.h"
#include "foundation/Result.h"
#include "window/MessageEdits.h"
#include "window/MessageFiltering.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/DiscoveredLibrary.h"

namespace tavrin {

class WindowState;

class MessageStore;

class CloudLibraries : public QObject {
    Q_OBJECT
public:
    // The restore's time-out, on the continuous clock.
    static constexpr std::chrono::seconds restoreTimeout {60};

    explicit CloudLibraries(WindowState &view);

    // Recomputes the libraries present among the stored messages but not in the window's list.
    void discoverRemoteLibraries();
    // Repeats the discovery after every finished cloud import; registered once.
    void startObservingDiscoveredLibraries();
    void stopObservingDiscoveredLibraries();

    // Starts a restore unless one is running.
    void restoreFromICloud();
    // Reloads messages, index and libraries from the store (when it holds messages): read on a
    // worker thread through a connection of its own, then taken by the window.
    void refreshAfterRestore();
    // Ends the running restore: the finished status with what arrived, or the sheet closed (with
    // the empty-restore alert when nothing arrived). Nothing when no restore runs.
    void finishRestore(bool success);

    // Adopts one discovered library; ends by removing its id from the ones being adopted.
    void performAdoption(const DiscoveredLibrary &library);
    void completeAdoption(const MBOXLibrary &library, const std::vector<EmailMessage> &messages);
    void showAdoptionError(const QString &description);
    void finishAdoption(const QString &libraryID);

private:
    void applyDiscovery(quint64 number, Result<std::vector<DiscoveredLibrary>> found);
    // Runs `work` once the discoveries asked for so far have answered (at once when none runs).
    void afterDiscovery(std::function<void()> work);
    // What a refresh after a restore read from the store, and the window takes.
    struct Restored;
    static Restored readRestored(MessageStore &store, Date fallbackDate, const MessageFiltering::Ahead &ahead);
    void showRestored(const MessageEdits::Basis &basis, Restored restored);
    // Runs `work` once the refreshes asked for so far have been taken (at once when none runs).
    void afterRefresh(std::function<void()> work);

    WindowState &m_view;
    // Discoveries are numbered as asked for; the list shows the newest one answered.
    quint64 m_discoveryRequested = 0;
    quint64 m_discoveryApplied = 0;
    std::vector<std::pair<quint64, std::function<void()>>> m_afterDiscovery;
    quint64 m_refreshRequested = 0;
    quint64 m_refreshApplied = 0;
    std::vector<std::pair<quint64, std::function<void()>>> m_afterRefresh;
    // An adopted library's messages, with the window's list they were merged into on a worker.
    struct Fetched {
        std::shared_ptr<const std::vector<EmailMessage>> messages;
        MessageEdits::Basis basis; // what they were merged into
        std::shared_ptr<std::vector<EmailMessage>> merged;
        std::shared_ptr<MessageFiltering::Prepared> prepared; // what the filtering works out about `merged`
        bool sameAsBasis = false; // `merged` holds the messages of the basis's list
    };
    std::unique_ptr<Fetched> m_premerged;
    // Counts the restores started; the work of one restore carries its number.
    quint64 m_restoreRun = 0;
    // The restore whose end a finished import has begun.
    quint64 m_restoreEnding = 0;
    bool isCurrentRestore(quint64 run) const;
};

} // namespace tavrin
