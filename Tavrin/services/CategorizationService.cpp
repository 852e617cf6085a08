#include "services/CategorizationService.h"

#include "foundation/Log.h"
#include "platform/FutureWatch.h"
#include "platform/LanguageModel.h"

#include <QCoreApplication>
#include <QPromise>
#include <QTimer>

#include <array>
#include <cstdint>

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

// Runs `next` on the main thread once `future` (a pause) has ended, whether it finished or was
// cancelled. A run outlives its runner, so the application object receives it.
template <typename T, typename Next> void whenEnded(QFuture<T> future, Next next)
{
    whenFinished(fromOutside, future, QCoreApplication::instance(), next, next);
}

} // namespace

// One pass over a list. It keeps itself alive through its pending continuations and holds the
// runner and the window only through guarded pointers.
struct CategorizationService::Run : std::enable_shared_from_this<Run> {
    // What the category request reads of a message, copied when the run starts: the texts go
    // back to back into one buffer, and of the bodies only the one the prompt uses is kept (a
    // shared payload), so the copy stays small and quick even for a very large library.
    enum Field { Id, Subject, SenderName, SenderAddress, Snippet, FieldCount };
    struct Pending {
        std::size_t offset = 0;
        std::array<std::uint32_t, FieldCount> lengths {};
        bool hasSenderName = false;
        std::optional<SharedString> plainBody;
        std::optional<SharedString> htmlBody;
    };

    std::string texts;
    std::vector<Pending> messages;

    void keep(const EmailMessage &message)
    {
        Pending pending;
        pending.offset = texts.size();
        auto add = [&](Field field, std::string_view text) {
            pending.lengths[field] = std::uint32_t(text.size());
            texts += text;
        };
        add(Id, message.id);
        add(Subject, message.subject);
        pending.hasSenderName = message.from.name.has_value();
        add(SenderName, message.from.name.value_or(std::string()));
        add(SenderAddress, message.from.address);
        if (message.plainBody && !message.plainBody->empty())
            pending.plainBody = message.plainBody;
        else if (!message.snippet.empty())
            add(Snippet, message.snippet);
        else
            pending.htmlBody = message.htmlBody;
        messages.push_back(std::move(pending));
    }

    std::string_view text(const Pending &pending, Field field) const
    {
        std::size_t offset = pending.offset;
        for (int f = 0; f < field; ++f)
            offset += pending.lengths[size_t(f)];
        return std::string_view(texts).substr(offset, pending.lengths[field]);
    }

    EmailMessage message(const Pending &pending) const
    {
        EmailMessage m;
        m.id = text(pending, Id);
        m.subject = text(pending, Subject);
        if (pending.hasSenderName)
            m.from.name = std::string(text(pending, SenderName));
        m.from.address = text(pending, SenderAddress);
        m.snippet = text(pending, Snippet);
        m.plainBody = pending.plainBody;
        m.htmlBody = pending.htmlBody;
        return m;
    }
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
        const EmailMessage pending = message(messages[next]);
        // A message whose text cannot be read (no longer in the store) is passed over with the
        // reason: the model is not at fault, and no request goes without the message's text.
        if (auto body = IntelligenceService::promptBody(pending, 0); !body) {
            logger().error("No se pudo categorizar %{public}s: %{public}s", {pending.id, body.error().description()});
            goOn();
            return;
        }
        auto self = shared_from_this();
        whenFinished(
            fromOutside, IntelligenceService::detectCategory(pending), QCoreApplication::instance(),
            [self](const IntelligenceResult<IntelligenceService::EmailCategory> &result) { self->handled(result); },
            [self] {
                self->handled(unexpected(IntelligenceError {
                    IntelligenceError::Kind::generationFailed, Error {"The request was cancelled.", 0}}));
            });
    }

    void handled(const IntelligenceResult<IntelligenceService::EmailCategory> &result)
    {
        const std::string id(text(messages[next], Id));
        if (result) {
            if (onCategorized)
                onCategorized(window.data(), id, *result);
        } else {
            logger().error("No se pudo categorizar %{public}s: %{public}s", {id, result.error().description()});
            // A model that fails once (gone, or answering what cannot be read) would fail for
            // every message: the run stops here and takes this message again once the model is
            // seen to come back. An answer too slow or too large concerns this message only: it
            // keeps no category (a later run asks again) and the run goes on.
            if (!LanguageModel::failedForThisRequestOnly(result.error().underlying)) {
                waitForModel();
                return;
            }
        }
        goOn();
    }

    // Counts the message as processed and takes the next after the pause.
    void goOn()
    {
        if (runner)
            runner->setCounts(runner->m_totalToProcess, runner->m_processedCount + 1);
        ++next;
        auto self = shared_from_this();
        // The next message starts from the event loop, so a long list never deepens the stack.
        whenEnded(sleeper(kPauseAfterMessage), [self] { QTimer::singleShot(0, [self] { self->step(); }); });
    }

    // Stopped after a failure: asks for the model's availability every kAvailabilityPoll, and
    // goes on once the answer is "available" after having been something else since the stop.
    bool waiting = false;
    bool sawModelGone = false;

    void waitForModel()
    {
        waiting = true;
        sawModelGone = false;
        if (runner)
            runner->setCategorizing(false);
        pollAvailability();
    }

    void pollAvailability()
    {
        if (!waiting)
            return;
        auto self = shared_from_this();
        whenEnded(sleeper(kAvailabilityPoll), [self] {
            QTimer::singleShot(0, [self] {
                if (!self->waiting)
                    return;
                // A newer run has replaced this one, or the runner has gone: nothing resumes.
                if (!self->runner || self->runner->m_currentRun.get() != self.get()) {
                    self->waiting = false;
                    return;
                }
                if (!IntelligenceService::checkAvailability().isAvailable()) {
                    self->sawModelGone = true;
                } else if (self->sawModelGone) {
                    self->waiting = false;
                    self->runner->setCategorizing(true);
                    self->step();
                    return;
                }
                self->pollAvailability();
            });
        });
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

bool CategorizationService::isWaitingForModel() const
{
    return m_currentRun && m_currentRun->waiting;
}

void CategorizationService::categorize(const std::vector<EmailMessage> &messages, QObject *window,
    CategorizedCallback onCategorized, const CategoryAt &categoryAt)
{
    if (m_isCategorizing)
        return;
    const auto uncategorized = [&](const EmailMessage &message) {
        const std::optional<std::string> &category
            = categoryAt ? categoryAt(std::size_t(&message - messages.data())) : message.category;
        return !category || category->empty();
    };
    std::size_t keptCount = 0;
    std::size_t textSize = 0;
    for (const EmailMessage &message : messages) {
        if (uncategorized(message)) {
            ++keptCount;
            textSize += message.id.size() + message.subject.size() + message.from.address.size()
                + (message.from.name ? message.from.name->size() : 0) + message.snippet.size();
        }
    }
    if (keptCount == 0)
        return;
    if (!IntelligenceService::checkAvailability().isAvailable()) {
        logger().info("Apple Intelligence no disponible, se omite la categorización");
        return;
    }

    setCategorizing(true);
    setCounts(int(keptCount), 0);
    auto run = std::make_shared<Run>();
    run->messages.reserve(keptCount);
    run->texts.reserve(textSize);
    for (const EmailMessage &message : messages) {
        if (uncategorized(message))
            run->keep(message);
    }
    run->window = window;
    run->onCategorized = std::move(onCategorized);
    run->runner = this;
    run->sleeper = m_sleeper;
    m_currentRun = run;
    QTimer::singleShot(0, [run] { run->step(); });
}

} // namespace tavrin
