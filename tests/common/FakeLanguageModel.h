#pragma once
// A scripted language model for tests: a fixed availability, and answers computed from the prompt,
// delivered from the event loop like a real model's. Records what it was asked.

#include "platform/LanguageModel.h"

#include <QList>
#include <QPromise>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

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

    LanguageModelAvailability availability() override { return current; }

    QFuture<Result<QString>> respond(const QString &instructions, const QString &prompt) override
    {
        calls.append({instructions, prompt});
        auto promise = std::make_shared<QPromise<Result<QString>>>();
        promise->start();
        QTimer::singleShot(0, [promise, result = answer(prompt)] {
            promise->addResult(result);
            promise->finish();
        });
        return promise->future();
    }

    // Installs a new fake as the process's model and returns it.
    static std::shared_ptr<FakeLanguageModel> install()
    {
        auto model = std::make_shared<FakeLanguageModel>();
        LanguageModel::setShared(model);
        return model;
    }
};

// Waits for a future that always finishes with a value.
template <typename T> T awaitResult(QFuture<T> future)
{
    [[maybe_unused]] const bool finished = QTest::qWaitFor([&] { return future.isFinished(); }, 10000);
    return future.result();
}

} // namespace tavrin::test
