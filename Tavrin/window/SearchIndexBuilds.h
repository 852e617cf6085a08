#pragma once
// Builds of the in-memory full-text index from the window's messages, as long work (see
// platform/Workers.h); the window keeps searching the previous index until a build's result arrives on its thread.
//
// Builds are numbered in the order they are asked for. At most one runs; a build asked for while
// one runs waits, and a later request replaces the waiting one (it would build from a newer list).
// A result is used only when it is newer than the index in use, so an index made from an older
// list never replaces one made from a newer list. A build from the very list that the running
// build or the index in use was made from is not started again (the index does not hold the
// fields a message can change in place).

#include "core/EmailMessage.h"
#include "core/FullTextSearchIndex.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace tavrin {

class WindowState;

class SearchIndexBuilds : public QObject {
    Q_OBJECT
public:
    explicit SearchIndexBuilds(WindowState &view);
    // Starts a build from the current messages; the caller does not wait.
    void schedule();
    // The window's index was replaced by other means (an index read from the store): the builds
    // asked for before it are older, and their results are dropped.
    void indexReplaced();
    // The index in use was made from exactly this list (an index read from the store that covers
    // every one of its messages): a build from it is not started, and a waiting one is dropped.
    void indexMadeFrom(std::shared_ptr<const std::vector<EmailMessage>> messages);

    // True when the index in use was made from exactly this list.
    bool isInUseFrom(const std::shared_ptr<const std::vector<EmailMessage>> &messages) const;

    bool isBuilding() const { return m_running; }
    bool hasWaitingBuild() const { return m_waiting != nullptr; }

private:
    using Messages = std::shared_ptr<const std::vector<EmailMessage>>;
    void start(Messages messages, std::uint64_t number);
    void finish(FullTextSearchIndex index);

    WindowState &m_view;
    std::uint64_t m_requested = 0; // the number of the latest build asked for
    std::uint64_t m_inUse = 0; // the number the index in use counts as
    // The list the index in use was built from (none: read from elsewhere), not kept alive.
    std::weak_ptr<const std::vector<EmailMessage>> m_inUseSource;
    bool m_running = false;
    Messages m_runningSource;
    std::uint64_t m_runningNumber = 0;
    bool m_applying = false;
    Messages m_waiting;
    std::uint64_t m_waitingNumber = 0;
};

} // namespace tavrin
