#pragma once
// The language model the intelligence features talk to: an availability that is answered at once
// and never blocks, and an asynchronous request of one answer for an instruction text and a prompt.
//
// The process has one default model. Until the application installs another, it is a
// LocalServerLanguageModel configured from the settings and the environment, which reports itself
// unavailable while no local model server is configured.

#include "foundation/Result.h"

#include <QFuture>
#include <QString>

#include <memory>

namespace tavrin {

struct LanguageModelAvailability {
    enum class Status {
        Available,
        DeviceNotEligible, // this machine cannot run the model
        FeatureNotEnabled, // the model is switched off
        ModelNotReady, // being downloaded, loaded or looked for
        Unavailable, // any other reason, described by `reason`
    };

    Status status = Status::Unavailable;
    QString reason;

    static LanguageModelAvailability available() { return {Status::Available, {}}; }
    static LanguageModelAvailability unavailable(QString reason) { return {Status::Unavailable, std::move(reason)}; }

    bool isAvailable() const { return status == Status::Available; }
    friend bool operator==(const LanguageModelAvailability &, const LanguageModelAvailability &) = default;
};

class LanguageModel {
public:
    virtual ~LanguageModel() = default;

    // Answered from what the model already knows; never waits for the network or the disk.
    virtual LanguageModelAvailability availability() = 0;

    // One answer for `prompt` in a fresh conversation whose system instruction is `instructions`.
    // The future always finishes with a value: the answer text, or an error whose message
    // describes the failure for the user and whose code is one of the codes below (0: any other
    // failure). Call on the main thread; the future may finish on another thread, so consume it
    // through whenFinished.
    virtual QFuture<Result<QString>> respond(const QString &instructions, const QString &prompt) = 0;

    // Failures that concern one request only, not the model as a whole: the next request may
    // well succeed.
    static constexpr int kAnswerTimedOut = 1; // no whole answer within the time allowed
    static constexpr int kAnswerTooLarge = 2; // the answer grew past the size allowed
    static bool failedForThisRequestOnly(const Error &error)
    {
        return error.code == kAnswerTimedOut || error.code == kAnswerTooLarge;
    }

    // The process-wide default model (made on first use) and its replacement.
    static std::shared_ptr<LanguageModel> shared();
    static void setShared(std::shared_ptr<LanguageModel> model);
};

} // namespace tavrin
