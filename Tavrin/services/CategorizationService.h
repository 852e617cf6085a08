#pragma once
// Works through a list of messages in the background and asks the language model for the category
// of every message that has none yet, one message at a time, with a short pause after each.
//
// A run is never cancelled: it goes to the end of its list even when the runner or the window that
// started it goes away. A failed request stops it (the model is gone or answers what cannot be
// read, and would fail for every message): it takes that message again once the availability check
// has reported the model unavailable and then available again. An answer that comes too late or
// is too large is a failure of that message only: it keeps no category and the run goes on. A new
// run replaces a stopped one. It reaches the window only through a guarded pointer, so a closed
// window is never touched; the callback still runs (with no window) so that the category can be
// stored. Results come back on the main thread, wherever the model finishes its requests.

#include "services/IntelligenceService.h"

#include <QFuture>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavrin {

class CategorizationService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isCategorizing READ isCategorizing NOTIFY isCategorizingChanged)
    Q_PROPERTY(int totalToProcess READ totalToProcess NOTIFY totalToProcessChanged)
    Q_PROPERTY(int processedCount READ processedCount NOTIFY processedCountChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
public:
    // Called on the main thread for every message whose category was found. `window` is the
    // window given to categorize(), or null once that window has been destroyed.
    using CategorizedCallback = std::function<void(
        QObject *window, const std::string &messageID, IntelligenceService::EmailCategory category)>;
    // A pause that finishes after the given time (the default waits on a timer).
    using Sleeper = std::function<QFuture<void>(std::chrono::milliseconds)>;

    static constexpr std::chrono::milliseconds kPauseAfterMessage {150};
    // How often a run stopped by a failure asks whether the model is back.
    static constexpr std::chrono::milliseconds kAvailabilityPoll {5000};

    explicit CategorizationService(QObject *parent = nullptr);
    CategorizationService(Sleeper sleeper, QObject *parent = nullptr);
    ~CategorizationService() override;

    // Returns at once. Starts a run over the messages without a category (absent or empty), in
    // their order, unless a run is going on, none is left, or the model is not available.
    // `categoryAt`, when given, is the category of the message at a position (for a list whose
    // own categories are not all current).
    using CategoryAt = std::function<const std::optional<std::string> &(std::size_t index)>;
    void categorize(const std::vector<EmailMessage> &messages, QObject *window, CategorizedCallback onCategorized,
        const CategoryAt &categoryAt = {});

    bool isCategorizing() const { return m_isCategorizing; }
    // A run has stopped at a failure and waits for the model to come back.
    bool isWaitingForModel() const;
    int totalToProcess() const { return m_totalToProcess; }
    int processedCount() const { return m_processedCount; }
    // processedCount / totalToProcess, or 0 before the first run.
    double progress() const;

signals:
    void isCategorizingChanged();
    void totalToProcessChanged();
    void processedCountChanged();
    void progressChanged();

private:
    struct Run;
    friend struct Run;

    void setCategorizing(bool value);
    void setCounts(int total, int processed);

    Sleeper m_sleeper;
    bool m_isCategorizing = false;
    int m_totalToProcess = 0;
    int m_processedCount = 0;
    std::shared_ptr<Run> m_currentRun;
};

} // namespace tavrin
