#pragma once
// A scripted language model for tests: a fixed availability, and answers computed from the prompt,
// delivered from the event loop like a real model's, or held until the test releases them.
// Records what it was asked.

#include "platform/LanguageModel.h"

#include <QList>
#include <QPromise>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace tavrin::test {

class FakeLanguageModel : public LanguageModel {
public:
    struct Call {
        QString instructions;
        QString prompt;
    };
    using Answerer = std::function<Result<QString>(const QString &prompt)>;

    LanguageModelAvailability current = LanguageModelAvailability::available();
    Answerer answer = [](const QString &) { return Result<QString>(QString()); };
    QList<Call> calls;
    // While true, answers wait for releaseAnswers().
    bool holdAnswers = false;
    // While true, answers are delivered from a thread of their own, as a network layer may.
    bool answerFromWorker = false;

    LanguageModelAvailability availability() override { return current; }

    QFuture<Result<QString>> respond(const QString &instructions, const QString &prompt) override
    {
        calls.append({instructions, prompt});
        auto promise = std::make_shared<QPromise<Result<QString>>>();
        promise->start();
        auto deliver = [promise, result = answer(prompt)] {
            promise->addResult(result);
            promise->finish();
        };
        if (holdAnswers)
            m_held.append(deliver);
        else if (answerFromWorker)
            std::thread(deliver).detach();
        else
            QTimer::singleShot(0, deliver);
        return promise->future();
    }

    int heldCount() const { return int(m_held.size()); }
    // Delivers the held answers (or the `count` oldest), oldest first.
    void releaseAnswers(int count = -1)
    {
        QList<std::function<void()>> due;
        if (count < 0 || count >= m_held.size())
            due = std::exchange(m_held, {});
        else
            due = m_held.mid(0, count), m_held.remove(0, count);
        for (const auto &deliver : due)
            deliver();
    }

    // Installs a new fake as the process's model and returns it.
    static std::shared_ptr<FakeLanguageModel> install()
    {
        auto model = std::make_shared<FakeLanguageModel>();
        LanguageModel::setShared(model);
        return model;
    }

private:
    QList<std::function<void()>> m_held;
};

// Waits for a future that always finishes with a value.
template <typename T> T awaitResult(QFuture<T> future)
{
    [[maybe_unused]] const bool finished = QTest::qWaitFor([&] { return future.isFinished(); }, 10000);
    return future.result();
}

} // namespace tavrin::test
