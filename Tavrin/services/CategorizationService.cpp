#include "services/CategorizationService.h"

#include "platform/foundation/Log.h"

#include <QPromise>
#include <QTimer>

#include <algorithm>

namespace tavrin {

namespace {

const log::Logger &logger()
{
    static const log::Logger instance(std::string(log::kSubsystem), "CategorizationService");
    return instance;
}

QFuture<void> timerPause(std::chrono::milliseconds duration)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QTimer::singleShot(duration, Qt::PreciseTimer, [promise] { promise->finish(); });
    return promise->future();
}

// Runs `next` once `future` has ended, whether it finished or was cancelled.
template<typename T, typename Next>
void whenEnded(QFuture<T> future, Next next)
{
    future.then(next).onCanceled(next);
}

} // namespace

// One pass over a list. It keeps itself alive through its pending continuations and holds the
// runner and the window only through guarded pointers.
struct CategorizationService::Run : std::enable_shared_from_this<Run> {
    // What the category request reads of a message, copied when the run starts. Bodies are
    // shared payloads, so this stays small even for a very large library.
    struct Pending {
        std::string id;
        std::string subject;
        EmailAddress from;
        std::string snippet;
        std::optional<SharedString> plainBody;
        std::optional<SharedString> htmlBody;

        EmailMessage message() const
        {
            EmailMessage m;
            m.id = id;
            m.subject = subject;
            m.from = from;
            m.snippet = snippet;
            m.plainBody = plainBody;
            m.htmlBody = htmlBody;
            return m;
        }
    };

    std::vector<Pending> messages;
    std::size_t next = 0;
    QPointer<QObject> window;
    CategorizedCallback onCategorized;
    QPointer<CategorizationService> runner;
    Sleeper sleeper;

    void step()
    {
        if (next >= messages.size()) {
            finish();
            return;
        }
        auto self = shared_from_this();
        IntelligenceService::detectCategory(messages[next].message())
            .then([self](IntelligenceResult<IntelligenceService::EmailCategory> result) { self->handled(result); })
            .onCanceled([self] {
                self->handled(unexpected(IntelligenceError{IntelligenceError::Kind::generationFailed,
                                                           Error{"The request was cancelled.", 0}}));
            });
    }

    void handled(const IntelligenceResult<IntelligenceService::EmailCategory> &result)
    {
        const Pending &message = messages[next];
        if (result) {
            if (onCategorized)
                onCategorized(window.data(), message.id, *result);
        } else {
            logger().error("No se pudo categorizar %{public}s: %{public}s", {message.id, result.error().description()});
        }
        if (runner)
            runner->setCounts(runner->m_totalToProcess, runner->m_processedCount + 1);
        ++next;
        auto self = shared_from_this();
        // The next message starts from the event loop, so a long list never deepens the stack.
        whenEnded(sleeper(kPauseAfterMessage), [self] { QTimer::singleShot(0, [self] { self->step(); }); });
    }

    void finish()
    {
        if (!runner)
            return;
        runner->setCategorizing(false);
        if (runner->m_currentRun.get() == this)
            runner->m_currentRun.reset();
    }
};

CategorizationService::CategorizationService(QObject *parent)
    : CategorizationService(timerPause, parent)
{
}

CategorizationService::CategorizationService(Sleeper sleeper, QObject *parent)
    : QObject(parent)
    , m_sleeper(std::move(sleeper))
{
}

CategorizationService::~CategorizationService() = default;

double CategorizationService::progress() const
{
    return m_totalToProcess < 1 ? 0.0 : double(m_processedCount) / double(m_totalToProcess);
}

void CategorizationService::setCategorizing(bool value)
{
    if (m_isCategorizing == value)
        return;
    m_isCategorizing = value;
    emit isCategorizingChanged();
}

void CategorizationService::setCounts(int total, int processed)
{
    const double oldProgress = progress();
    const bool totalChanged = total != m_totalToProcess;
    const bool processedChanged = processed != m_processedCount;
    m_totalToProcess = total;
    m_processedCount = processed;
    if (totalChanged)
        emit totalToProcessChanged();
    if (processedChanged)
        emit processedCountChanged();
    if (progress() != oldProgress)
        emit progressChanged();
}

void CategorizationService::categorize(const std::vector<EmailMessage> &messages, QObject *window,
                                       CategorizedCallback onCategorized)
{
    if (m_isCategorizing)
        return;
    auto uncategorized = [](const EmailMessage &message) { return !message.category || message.category->empty(); };
    const auto keptCount = std::count_if(messages.begin(), messages.end(), uncategorized);
    if (keptCount == 0)
        return;
    if (!IntelligenceService::checkAvailability().isAvailable()) {
        logger().info("Apple Intelligence no disponible, se omite la categorización");
        return;
    }

    setCategorizing(true);
    setCounts(int(keptCount), 0);
    auto run = std::make_shared<Run>();
    run->messages.reserve(size_t(keptCount));
    for (const EmailMessage &message : messages) {
        if (uncategorized(message))
            run->messages.push_back(
                {message.id, message.subject, message.from, message.snippet, message.plainBody, message.htmlBody});
    }
    run->window = window;
    run->onCategorized = std::move(onCategorized);
    run->runner = this;
    run->sleeper = m_sleeper;
    m_currentRun = run;
    QTimer::singleShot(0, [run] { run->step(); });
}

} // namespace tavrin
