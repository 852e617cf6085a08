#pragma once
// The gateway to the language model for one message at a time: availability, a category, the
// emotional tone, a short summary and three reply suggestions, and the parsing of free text into a
// category or a tone. Stateless: every model operation asks the model once in a fresh conversation
// and keeps nothing. Use from the main thread.

#include "core/EmailMessage.h"
#include "foundation/Result.h"

#include <QFuture>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// The failures of the model operations; `description()` is their fixed text for the log (the
// detail view shows its own text in the interface language).
struct IntelligenceError {
    enum class Kind { generationFailed, modelNotAvailable, unsupportedOS, emptyMessage, emptyResponse };

    Kind kind;
    Error underlying; // the model's own error, for generationFailed

    std::string description() const;
};

template <typename T> using IntelligenceResult = Result<T, IntelligenceError>;

class IntelligenceService {
public:
    IntelligenceService() = delete;

    enum class EmailCategory { work, personal, finance, shopping, travel, social, newsletter, spam, other };
    static constexpr std::array<EmailCategory, 9> allCategories {EmailCategory::work, EmailCategory::personal,
        EmailCategory::finance, EmailCategory::shopping, EmailCategory::travel, EmailCategory::social,
        EmailCategory::newsletter, EmailCategory::spam, EmailCategory::other};
    // "Work", "Personal", ...: the text a message's `category` stores.
    static std::string_view rawValue(EmailCategory category);
    // Exact, case-sensitive match of a raw value.
    static std::optional<EmailCategory> category(std::string_view rawValue);

    enum class Sentiment { positive, neutral, negative };
    static constexpr std::array<Sentiment, 3> allSentiments {
        Sentiment::positive, Sentiment::neutral, Sentiment::negative};
    static std::string_view rawValue(Sentiment sentiment);
    static std::optional<Sentiment> sentiment(std::string_view rawValue);
    static QString localizedName(Sentiment sentiment);

    struct ReplySuggestion {
        std::string id; // a new random UUID
        std::string text;
        std::string tone; // "professional", "casual" or "brief"
    };

    struct Availability {
        enum class Case {
            unavailable,
            available,
            deviceNotEligible,
            appleIntelligenceNotEnabled,
            modelNotReady,
            unsupportedOS
        };

        Case kind = Case::unavailable;
        std::string reason; // for `unavailable` only

        bool isAvailable() const { return kind == Case::available; }
        // The case name, and for `unavailable` the reason in double quotes inside parentheses.
        std::string description() const;
        friend bool operator==(const Availability &, const Availability &) = default;
    };

    // Answered at once from the language model; never fails.
    static Availability checkAvailability();

    // Each future finishes on the main thread with the result or an IntelligenceError.
    static QFuture<IntelligenceResult<EmailCategory>> detectCategory(const EmailMessage &message);
    static QFuture<IntelligenceResult<Sentiment>> analyzeSentiment(const EmailMessage &message);
    static QFuture<IntelligenceResult<std::string>> summarize(const EmailMessage &message);
    static QFuture<IntelligenceResult<std::vector<ReplySuggestion>>> generateReplySuggestions(
        const EmailMessage &message);

    // Free text (a model answer, a stored category) to a category; `other` when nothing matches.
    static EmailCategory parseCategory(std::string_view text);
    // Free text to a tone; `neutral` when nothing matches.
    static Sentiment parseSentiment(std::string_view text);

    // The first present, non-empty of plain body, snippet and raw HTML body, cut to `limit`
    // characters (grapheme clusters); generationFailed when the body cannot be read (a request
    // without it would pass off an empty text as the message).
    static IntelligenceResult<std::string> promptBody(const EmailMessage &message, std::size_t limit);
};

} // namespace tavrin
