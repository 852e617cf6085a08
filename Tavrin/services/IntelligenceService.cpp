/*
 * Builds prompts from a message and asks the shared language model for its category, its
 * sentiment, a summary or three reply suggestions. Each public request first checks availability,
 * then takes a prompt body from promptBody with a per-task grapheme limit. Failures at those steps
 * come back as ready futures. Otherwise ask sends the fixed instructions and the prompt, and
 * delivers the answer on the main thread to a task-specific function that parses it. Category and
 * sentiment answers are matched loosely by parseAgainst and always yield a value. Replies are
 * split at "---" markers.
 */
#include "services/IntelligenceService.h"

#include "foundation/Log.h"
#include "foundation/Text.h"
#include "foundation/Uuid.h"
#include "platform/FutureWatch.h"
#include "platform/LanguageModel.h"

#include <QChar>
#include <QCoreApplication>
#include <QPromise>

#include <utility>

namespace tavrin {

namespace {

using EmailCategory = IntelligenceService::EmailCategory;
using Sentiment = IntelligenceService::Sentiment;
using ReplySuggestion = IntelligenceService::ReplySuggestion;

const log::Logger &logger()
{
    static const log::Logger instance(std::string(log::kSubsystem), "IntelligenceService");
    return instance;
}

// Body limits in graphemes, passed to promptBody for the category, sentiment, summary and reply
// prompts.
constexpr std::size_t kCategoryBodyLimit = 600;
constexpr std::size_t kSentimentBodyLimit = 800;
constexpr std::size_t kSummaryBodyLimit = 1500;
constexpr std::size_t kRepliesBodyLimit = 800;

constexpr std::string_view kCategoryInstructions
    = "You classify emails into exactly one category. Allowed categories: Work, Personal, Finance, Shopping, "
      "Travel, Social, Newsletter, Spam, Other. Respond with only the single category name and nothing else.";
constexpr std::string_view kSentimentInstructions
    = "You classify the emotional tone of an email. Allowed values: Positive, Neutral, Negative. Respond with "
      "only one word from the allowed list.";
constexpr std::string_view kSummaryInstructions
    = "You summarize emails for the reader. Respond in the same language as the email body. Produce an accurate "
      "summary of 2 to 3 sentences. Do not invent information.";
constexpr std::string_view kRepliesInstructions
    = "You write short email replies in the same language as the incoming email. Return exactly three replies "
      "separated by lines containing only the marker ---. First a professional reply, then a casual reply, then "
      "a very brief reply. Do not include any other text, labels, or numbering.";

// The tones given to the three replies, in the order kRepliesInstructions asks the model to write
// them.
constexpr std::array<std::string_view, 3> kReplyTones {"professional", "casual", "brief"};

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Reserves the total size first so the pieces are appended with one allocation.
std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    std::string out;
    out.reserve(size);
    for (std::string_view piece : pieces)
        out += piece;
    return out;
}

// A future that is already finished with the error, for failures found before any request is sent.
template <typename T> QFuture<IntelligenceResult<T>> failed(IntelligenceError error)
{
    return QtFuture::makeReadyFuture(IntelligenceResult<T>(unexpected(std::move(error))));
}

template <typename T> QFuture<IntelligenceResult<T>> failed(IntelligenceError::Kind kind)
{
    return failed<T>(IntelligenceError {kind, {}});
}

// Asks the model once. A failed request writes `failureLine` with the error's description and
// becomes generationFailed; an answer is handed to `turn`, which makes the result (and logs success).
// The answer is taken on the main thread, wherever the model finishes its request.
template <typename T, typename Turn>
QFuture<IntelligenceResult<T>> ask(
    std::string_view instructions, const std::string &prompt, std::string_view failureLine, Turn turn)
{
    // The lambda captures the model so it stays alive until its answer or its cancellation
    // arrives.
    std::shared_ptr<LanguageModel> model = LanguageModel::shared();
    auto result = std::make_shared<QPromise<IntelligenceResult<T>>>();
    result->start();
    // The log line and the generationFailed error are built from the same Error. A cancelled
    // request, for example, logs "The request was cancelled." and returns it as the underlying
    // error.
    auto fail = [result, failureLine](const Error &error) {
        logger().error(failureLine, {error.message});
        result->addResult(unexpected(IntelligenceError {IntelligenceError::Kind::generationFailed, error}));
        result->finish();
    };
    whenFinished(
        fromOutside, model->respond(toQString(instructions), toQString(prompt)), QCoreApplication::instance(),
        [model, result, fail, turn = std::move(turn)](Result<QString> answer) {
            if (!answer) {
                fail(answer.error());
                return;
            }
            // The answer is converted from UTF-16 to a UTF-8 std::string before `turn` parses it.
            result->addResult(turn(answer->toStdString()));
            result->finish();
        },
        [fail] {
            // A future cancelled before it produced an answer still completes the promise, so
            // callers never wait forever.
            fail(Error {"The request was cancelled.", 0});
        });
    return result->future();
}

// Letters, combining marks and numbers count as parts of a word. Spaces, punctuation and symbols
// end one.
bool isWordCharacter(char32_t cp)
{
    switch (QChar::category(cp)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// The first run of letters, marks and numbers.
std::string_view firstWord(std::string_view text)
{
    // Walks code point by code point and remembers where the first word character starts. For
    // example, "** finance." gives "finance", and text with no word characters gives an empty
    // view.
    std::size_t pos = 0;
    std::size_t start = std::string_view::npos;
    while (pos < text.size()) {
        const std::size_t before = pos;
        const bool word = isWordCharacter(text::nextCodePoint(text, pos));
        if (word && start == std::string_view::npos)
            start = before;
        else if (!word && start != std::string_view::npos)
            return text.substr(start, before - start);
    }
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// A whole-word match of a raw value first, then the first raw value found anywhere, in case order.
template <typename Enum, std::size_t N>
Enum parseAgainst(std::string_view text, const std::array<Enum, N> &cases, Enum fallback)
{
    // Invalid UTF-8 is first decoded with replacement so that code points can be walked. Both
    // sides are lower-cased, so "WORK" and "Work" match.
    const std::string lower = text::toLower(text::isValidUtf8(text) ? std::string(text) : text::decodeUtf8Lossy(text));
    const std::string_view token = firstWord(lower);
    for (Enum c : cases) {
        if (text::toLower(IntelligenceService::rawValue(c)) == token)
            return c;
    }
    // Second pass: the first case, in array order, whose raw value appears anywhere in the answer.
    // "My work on shopping" has first word "my", so Work is found before Shopping and wins.
    for (Enum c : cases) {
        if (lower.find(text::toLower(IntelligenceService::rawValue(c))) != std::string::npos)
            return c;
    }
    // Nothing recognised gives the caller's fallback: other for categories and neutral for
    // sentiments.
    return fallback;
}

// Three replies from an answer split at every "---": trimmed, empty pieces dropped, the first
// three kept; with fewer, the missing ones repeat the last piece.
IntelligenceResult<std::vector<ReplySuggestion>> repliesFrom(std::string_view answer)
{
    // Example: "Hi\n---\n\n---\nOk" gives the pieces "Hi" and "Ok", because the blank middle piece
    // is dropped. The third reply then repeats "Ok".
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t marker = answer.find("---", start);
        const std::string_view piece = text::trimmed(
            answer.substr(start, marker == std::string_view::npos ? std::string_view::npos : marker - start));
        if (!piece.empty())
            pieces.push_back(piece);
        if (marker == std::string_view::npos)
            break;
        // Resumes after the three marker characters. A line of "-----" therefore leaves "--" as a
        // piece of its own.
        start = marker + 3;
    }
    if (pieces.empty())
        return unexpected(IntelligenceError {IntelligenceError::Kind::emptyResponse, {}});
    std::vector<ReplySuggestion> replies;
    for (std::size_t i = 0; i < kReplyTones.size(); ++i) {
        const std::string_view text = i < pieces.size() ? pieces[i] : pieces.back();
        // Each suggestion gets a fresh identifier, even when its text repeats an earlier piece.
        replies.push_back({uuid::create(), std::string(text), std::string(kReplyTones[i])});
    }
    return replies;
}

} // namespace

// Only generationFailed includes the underlying error's message; every other kind has a fixed
// text.
std::string IntelligenceError::description() const
{
    switch (kind) {
    case Kind::generationFailed:
        return "Error al generar respuesta: " + underlying.message;
    case Kind::modelNotAvailable:
        return "Apple Intelligence no está disponible en este dispositivo";
    case Kind::unsupportedOS:
        return "Apple Intelligence requiere iOS 26 o macOS 26";
    case Kind::emptyMessage:
        return "El mensaje está vacío";
    case Kind::emptyResponse:
        return "El modelo no devolvió contenido";
    }
    // Reached only for a value outside the enumerators, and gives an empty string.
    return {};
}

std::string_view IntelligenceService::rawValue(EmailCategory category)
{
    switch (category) {
    case EmailCategory::work:
        return "Work";
    case EmailCategory::personal:
        return "Personal";
    case EmailCategory::finance:
        return "Finance";
    case EmailCategory::shopping:
        return "Shopping";
    case EmailCategory::travel:
        return "Travel";
    case EmailCategory::social:
        return "Social";
    case EmailCategory::newsletter:
        return "Newsletter";
    case EmailCategory::spam:
        return "Spam";
    case EmailCategory::other:
        return "Other";
    }
    return {};
}

// An exact, case-sensitive match against the raw names, unlike parseCategory. "work" gives no
// value here.
std::optional<IntelligenceService::EmailCategory> IntelligenceService::category(std::string_view raw)
{
    for (EmailCategory c : allCategories) {
        if (rawValue(c) == raw)
            return c;
    }
    return std::nullopt;
}

std::string_view IntelligenceService::rawValue(Sentiment sentiment)
{
    switch (sentiment) {
    case Sentiment::positive:
        return "Positive";
    case Sentiment::neutral:
        return "Neutral";
    case Sentiment::negative:
        return "Negative";
    }
    return {};
}

std::optional<IntelligenceService::Sentiment> IntelligenceService::sentiment(std::string_view raw)
{
    for (Sentiment s : allSentiments) {
        if (rawValue(s) == raw)
            return s;
    }
    return std::nullopt;
}

QString IntelligenceService::localizedName(Sentiment sentiment)
{
    switch (sentiment) {
    case Sentiment::positive:
        //: Sentiment value: positive
        //% "Positive"
        return qtTrId("sentiment_positive");
    case Sentiment::neutral:
        //: Sentiment value: neutral
        //% "Neutral"
        return qtTrId("sentiment_neutral");
    case Sentiment::negative:
        //: Sentiment value: negative
        //% "Negative"
        return qtTrId("sentiment_negative");
    }
    return {};
}

std::string IntelligenceService::Availability::description() const
{
    switch (kind) {
    case Case::unavailable:
        return "unavailable(\"" + reason + "\")";
    case Case::available:
        return "available";
    case Case::deviceNotEligible:
        return "deviceNotEligible";
    case Case::appleIntelligenceNotEnabled:
        return "appleIntelligenceNotEnabled";
    case Case::modelNotReady:
        return "modelNotReady";
    case Case::unsupportedOS:
        return "unsupportedOS";
    }
    return {};
}

// Each known status maps to its own case. Only the Unavailable status carries the model's reason
// text.
IntelligenceService::Availability IntelligenceService::checkAvailability()
{
    const LanguageModelAvailability availability = LanguageModel::shared()->availability();
    using Status = LanguageModelAvailability::Status;
    switch (availability.status) {
    case Status::Available:
        return {Availability::Case::available, {}};
    case Status::DeviceNotEligible:
        return {Availability::Case::deviceNotEligible, {}};
    case Status::FeatureNotEnabled:
        return {Availability::Case::appleIntelligenceNotEnabled, {}};
    case Status::ModelNotReady:
        return {Availability::Case::modelNotReady, {}};
    case Status::Unavailable:
        break;
    }
    return {Availability::Case::unavailable, availability.reason.toStdString()};
}

// The body is taken from the first non-empty source among the plain body, the snippet and the HTML
// body. A stored body is read here, and a failed read becomes generationFailed with the read
// error's code. With no source, the body is empty.
IntelligenceResult<std::string> IntelligenceService::promptBody(const EmailMessage &message, std::size_t limit)
{
    const SharedString *stored = nullptr;
    std::string_view body;
    if (message.plainBody && !message.plainBody->empty())
        stored = &*message.plainBody;
    else if (!message.snippet.empty())
        body = message.snippet;
    else if (message.htmlBody && !message.htmlBody->empty())
        stored = &*message.htmlBody;
    if (stored) {
        auto read = stored->read();
        if (!read)
            return unexpected(IntelligenceError {IntelligenceError::Kind::generationFailed,
                Error {"The message's text could not be read: " + read.error().message, read.error().code}});
        body = *read;
    }
    // The cut is made in graphemes, so a limit never splits a character made of several code
    // points.
    return std::string(text::graphemePrefix(body, limit));
}

QFuture<IntelligenceResult<EmailCategory>> IntelligenceService::detectCategory(const EmailMessage &message)
{
    // Availability is checked before the body is read, so an unavailable model never causes a read
    // from the store.
    if (!checkAvailability().isAvailable())
        return failed<EmailCategory>(IntelligenceError::Kind::modelNotAvailable);
    const auto read = promptBody(message, kCategoryBodyLimit);
    if (!read)
        return failed<EmailCategory>(read.error());
    const std::string &body = *read;
    // An empty body is still sent for a category. Only summaries and replies refuse one.
    const std::string prompt = joined(
        {"Classify this email into exactly one category from the allowed list.\n\nFrom: ", message.from.displayString(),
            "\nSubject: ", message.subject, "\nBody: ", body, "\n\nAnswer with only the category name."});
    return ask<EmailCategory>(kCategoryInstructions, prompt, "Error detectando categoría: %s",
        [id = message.id](const std::string &answer) -> IntelligenceResult<EmailCategory> {
            const EmailCategory category = parseCategory(answer);
            logger().info("Categoría detectada para mensaje %s: %s", {id, rawValue(category)});
            return category;
        });
}

QFuture<IntelligenceResult<Sentiment>> IntelligenceService::analyzeSentiment(const EmailMessage &message)
{
    if (!checkAvailability().isAvailable())
        return failed<Sentiment>(IntelligenceError::Kind::modelNotAvailable);
    const auto read = promptBody(message, kSentimentBodyLimit);
    if (!read)
        return failed<Sentiment>(read.error());
    const std::string &body = *read;
    const std::string prompt = joined({"Classify the sentiment of this email.\n\nSubject: ", message.subject,
        "\nBody: ", body, "\n\nAnswer with only one word: Positive, Neutral, or Negative."});
    return ask<Sentiment>(kSentimentInstructions, prompt, "Error analizando sentimiento: %s",
        [id = message.id](const std::string &answer) -> IntelligenceResult<Sentiment> {
            const Sentiment sentiment = parseSentiment(answer);
            logger().info("Sentimiento analizado para mensaje %s: %s", {id, rawValue(sentiment)});
            return sentiment;
        });
}

QFuture<IntelligenceResult<std::string>> IntelligenceService::summarize(const EmailMessage &message)
{
    if (!checkAvailability().isAvailable())
        return failed<std::string>(IntelligenceError::Kind::modelNotAvailable);
    const auto read = promptBody(message, kSummaryBodyLimit);
    if (!read)
        return failed<std::string>(read.error());
    const std::string &body = *read;
    // Summaries and replies need text to work on, so an empty body fails with emptyMessage and no
    // request is sent.
    if (body.empty())
        return failed<std::string>(IntelligenceError::Kind::emptyMessage);
    const std::string prompt
        = joined({"Summarize the following email in 2-3 sentences.\n\nFrom: ", message.from.displayString(),
            "\nSubject: ", message.subject, "\n\nBody:\n", body});
    return ask<std::string>(kSummaryInstructions, prompt, "Error generando resumen: %s",
        [id = message.id](const std::string &answer) -> IntelligenceResult<std::string> {
            // Surrounding white space is removed; the model's wording is otherwise kept as it is.
            std::string summary(text::trimmed(answer));
            logger().info("Resumen generado para mensaje: %s", {id});
            return summary;
        });
}

QFuture<IntelligenceResult<std::vector<ReplySuggestion>>> IntelligenceService::generateReplySuggestions(
    const EmailMessage &message)
{
    using Replies = std::vector<ReplySuggestion>;
    if (!checkAvailability().isAvailable())
        return failed<Replies>(IntelligenceError::Kind::modelNotAvailable);
    const auto read = promptBody(message, kRepliesBodyLimit);
    if (!read)
        return failed<Replies>(read.error());
    const std::string &body = *read;
    if (body.empty())
        return failed<Replies>(IntelligenceError::Kind::emptyMessage);
    const std::string prompt
        = joined({"Write three reply suggestions for this email.\n\nFrom: ", message.from.displayString(),
            "\nSubject: ", message.subject, "\n\nBody:\n", body});
    return ask<Replies>(kRepliesInstructions, prompt, "Error generando respuestas: %s",
        [id = message.id](const std::string &answer) -> IntelligenceResult<Replies> {
            // An empty answer is passed on as emptyResponse, without a log line.
            IntelligenceResult<Replies> replies = repliesFrom(answer);
            // A failed split returns emptyResponse to the caller without a log line.
            if (replies)
                logger().info("Sugerencias de respuesta generadas para mensaje: %s", {id});
            return replies;
        });
}

IntelligenceService::EmailCategory IntelligenceService::parseCategory(std::string_view text)
{
    // Any answer yields a category; one with no known name becomes other.
    return parseAgainst(text, allCategories, EmailCategory::other);
}

IntelligenceService::Sentiment IntelligenceService::parseSentiment(std::string_view text)
{
    // Any answer yields a sentiment; one with no known value becomes neutral.
    return parseAgainst(text, allSentiments, Sentiment::neutral);
}

} // namespace tavrin
