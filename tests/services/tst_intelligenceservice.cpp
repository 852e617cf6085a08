// The language-model operations on messages: availability, prompt bodies and texts, answer
// parsing, errors and log lines, against a scripted model.

#include "services/IntelligenceService.h"

#include "foundation/Log.h"
#include "foundation/Text.h"

#include "../common/FakeLanguageModel.h"

#include <QSet>
#include <QTest>

using namespace tavrin;
using test::awaitResult;
using test::FakeLanguageModel;
using Category = IntelligenceService::EmailCategory;
using Sentiment = IntelligenceService::Sentiment;
using Kind = IntelligenceError::Kind;
using Case = IntelligenceService::Availability::Case;

// Lets the two enums serve as QTest data columns and be compared by QCOMPARE.
Q_DECLARE_METATYPE(Category)
Q_DECLARE_METATYPE(Sentiment)

namespace {

// Builds a message with a fixed id, subject and sender. A nullopt leaves the plain or HTML body
// absent, while an empty string sets it present but empty; the promptBody and emptyBody rows
// depend on that distinction.
EmailMessage message(std::optional<std::string> plain, std::string snippet = {}, std::optional<std::string> html = {})
{
    EmailMessage m;
    m.id = "msg-1";
    m.subject = "Factura de marzo";
    m.from = EmailAddress {std::string("Ana Pérez"), "ana@example.com"};
    m.snippet = std::move(snippet);
    if (plain)
        m.plainBody = SharedString(*plain);
    if (html)
        m.htmlBody = SharedString(*html);
    return m;
}

// Concatenates count copies of piece; a count of 0 or less gives an empty string.
std::string repeated(std::string_view piece, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

// Names the four service calls so data-driven tests can run any of them through runOperation.
enum class Operation { category, sentiment, summary, replies };

// Runs one operation and returns its error kind, or nothing on success.
std::optional<Kind> runOperation(Operation operation, const EmailMessage &m)
{
    // Each case waits for the operation's result and keeps only the error kind, dropping the
    // value.
    switch (operation) {
    case Operation::category: {
        auto r = awaitResult(IntelligenceService::detectCategory(m));
        return r ? std::nullopt : std::optional(r.error().kind);
    }
    case Operation::sentiment: {
        auto r = awaitResult(IntelligenceService::analyzeSentiment(m));
        return r ? std::nullopt : std::optional(r.error().kind);
    }
    case Operation::summary: {
        auto r = awaitResult(IntelligenceService::summarize(m));
        return r ? std::nullopt : std::optional(r.error().kind);
    }
    case Operation::replies: {
        auto r = awaitResult(IntelligenceService::generateReplySuggestions(m));
        return r ? std::nullopt : std::optional(r.error().kind);
    }
    }
    // Reached only for a value outside the four enumerators.
    return std::nullopt;
}

} // namespace

// Registers Operation so it can be a QTest column type.
Q_DECLARE_METATYPE(Operation)

class tst_IntelligenceService : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void availability_data();
    void availability();
    void promptBody_data();
    void promptBody();
    void promptsAndInstructions_data();
    void promptsAndInstructions();
    void bodyLimits_data();
    void bodyLimits();
    void unavailableComesFirst_data();
    void unavailableComesFirst();
    void emptyBody_data();
    void emptyBody();
    void parseCategory_data();
    void parseCategory();
    void parseSentiment_data();
    void parseSentiment();
    void categoryAndToneAnswers();
    void replies_data();
    void replies();
    void summaryTrimming_data();
    void summaryTrimming();
    void generationFailed_data();
    void generationFailed();
    void errorDescriptionsAndRawValues();

private:
    // Each test scripts this fake's answer and current availability, then reads back the calls it
    // received.
    std::shared_ptr<FakeLanguageModel> m_model;
    // Captures every log record written during a test, so tests can check the exact lines, their
    // category and level, or that nothing was logged.
    std::shared_ptr<log::CaptureSink> m_log;
};

// Runs before each test and data row with a fresh fake model and an empty capture sink, so calls
// and records never carry over.
void tst_IntelligenceService::init()
{
    m_model = FakeLanguageModel::install();
    m_log = std::make_shared<log::CaptureSink>();
    log::setSink(m_log);
}

// Restores stderr logging and clears the shared model, so nothing after this test keeps using the
// fake.
void tst_IntelligenceService::cleanup()
{
    log::setSink(log::stderrSink());
    LanguageModel::setShared(nullptr);
    m_model.reset();
}

// Statuses and cases travel as ints because the enums are not registered as metatypes here. The
// feature-off status maps to a differently named case, and only the unavailable case puts its
// reason into description(), quoted inside parentheses.
void tst_IntelligenceService::availability_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("description");

    using S = LanguageModelAvailability::Status;
    QTest::newRow("available") << int(S::Available) << "" << int(Case::available) << "available";
    QTest::newRow("device") << int(S::DeviceNotEligible) << "" << int(Case::deviceNotEligible) << "deviceNotEligible";
    QTest::newRow("switched off") << int(S::FeatureNotEnabled) << "" << int(Case::appleIntelligenceNotEnabled)
                                  << "appleIntelligenceNotEnabled";
    QTest::newRow("not ready") << int(S::ModelNotReady) << "" << int(Case::modelNotReady) << "modelNotReady";
    QTest::newRow("other reason") << int(S::Unavailable) << "No local language model is configured."
                                  << int(Case::unavailable)
                                  << "unavailable(\"No local language model is configured.\")";
}

void tst_IntelligenceService::availability()
{
    QFETCH(int, status);
    QFETCH(QString, reason);
    QFETCH(int, expected);
    QFETCH(QString, description);

    // The reason travels with the status, and every row expects availability.reason to equal it;
    // it is empty for all but the last row.
    m_model->current = {LanguageModelAvailability::Status(status), reason};
    const IntelligenceService::Availability availability = IntelligenceService::checkAvailability();
    QCOMPARE(int(availability.kind), expected);
    QCOMPARE(QString::fromStdString(availability.reason), reason);
    QCOMPARE(QString::fromStdString(availability.description()), description);
    // isAvailable() is true for the available case alone.
    QCOMPARE(availability.isAvailable(), expected == int(Case::available));
}

void tst_IntelligenceService::promptBody_data()
{
    QTest::addColumn<QVariant>("plain"); // invalid: absent
    QTest::addColumn<QString>("snippet");
    QTest::addColumn<QVariant>("html");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");

    // An invalid QVariant means the body is absent, whereas QVariant("") means it is present but
    // empty.
    const QVariant none;
    QTest::newRow("plain first") << QVariant("plain text") << "snippet" << QVariant("<p>html</p>") << 600
                                 << "plain text";
    QTest::newRow("empty plain falls to snippet")
        << QVariant("") << "snippet" << QVariant("<p>html</p>") << 600 << "snippet";
    // With no plain body and an empty snippet, the HTML goes in as it is, tags included.
    QTest::newRow("raw html, tags kept") << none << "" << QVariant("<p>hello</p>") << 600 << "<p>hello</p>";
    QTest::newRow("nothing") << QVariant("") << "" << QVariant("") << 600 << "";
    // The limit counts characters, not bytes: "ñandú" is five characters but seven UTF-8 bytes.
    QTest::newRow("cut in characters") << QVariant("ñandú y más") << "" << none << 5 << "ñandú";
    // A base letter with a combining accent counts as one character, so a limit of 2 keeps the
    // accented e and the t.
    QTest::newRow("decomposed accent is one character")
        << QVariant(QStringLiteral("e\u0301te")) << "" << none << 2 << QStringLiteral("e\u0301t");
    // A body that cannot be read fails the request instead of passing the snippet off as it.
    QTest::newRow("unreadable plain") << QVariant("<unreadable>") << "snippet" << none << 600
                                      << "generationFailed: The message's text could not be read: gone";
}

void tst_IntelligenceService::promptBody()
{
    QFETCH(QVariant, plain);
    QFETCH(QString, snippet);
    QFETCH(QVariant, html);
    QFETCH(int, limit);
    QFETCH(QString, expected);

    // Invalid variants become nullopt, so those rows build a message without that body.
    auto optional
        = [](const QVariant &v) { return v.isValid() ? std::optional(v.toString().toStdString()) : std::nullopt; };
    EmailMessage m = message(optional(plain), snippet.toStdString(), optional(html));
    // This row's plain body is swapped for a lazy one whose loader fails with "gone".
    if (plain == QVariant("<unreadable>"))
        m.plainBody = SharedString::lazy(5, [] { return Result<std::string>(failure("gone")); });
    const auto body = IntelligenceService::promptBody(m, size_t(limit));
    // A failure is rendered as "generationFailed: " plus the underlying message, so both outcomes
    // compare against one expected string. The service puts its own text before "gone", as the
    // last row shows.
    QCOMPARE(body ? QString::fromStdString(*body)
                  : QStringLiteral("generationFailed: ") + QString::fromStdString(body.error().underlying.message),
        expected);
    QVERIFY(body || body.error().kind == IntelligenceError::Kind::generationFailed);
}

void tst_IntelligenceService::promptsAndInstructions_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("instructions");
    QTest::addColumn<QString>("prompt");

    // Prompts differ by operation. Category names the sender and puts the body on the "Body:"
    // line, tone leaves the sender out, and summary and replies put the body on the line after
    // "Body:".
    QTest::newRow("category")
        << Operation::category
        << "You classify emails into exactly one category. Allowed categories: Work, Personal, Finance, Shopping, "
           "Travel, Social, Newsletter, Spam, Other. Respond with only the single category name and nothing else."
        << "Classify this email into exactly one category from the allowed list.\n\nFrom: Ana Pérez "
           "<ana@example.com>\nSubject: Factura de marzo\nBody: Adjunto la factura.\n\nAnswer with only the category "
           "name.";
    QTest::newRow("tone")
        << Operation::sentiment
        << "You classify the emotional tone of an email. Allowed values: Positive, Neutral, Negative. Respond with "
           "only one word from the allowed list."
        << "Classify the sentiment of this email.\n\nSubject: Factura de marzo\nBody: Adjunto la factura.\n\nAnswer "
           "with only one word: Positive, Neutral, or Negative.";
    QTest::newRow("summary")
        << Operation::summary
        << "You summarize emails for the reader. Respond in the same language as the email body. Produce an accurate "
           "summary of 2 to 3 sentences. Do not invent information."
        << "Summarize the following email in 2-3 sentences.\n\nFrom: Ana Pérez <ana@example.com>\nSubject: Factura de "
           "marzo\n\nBody:\nAdjunto la factura.";
    QTest::newRow("replies")
        << Operation::replies
        << "You write short email replies in the same language as the incoming email. Return exactly three replies "
           "separated by lines containing only the marker ---. First a professional reply, then a casual reply, then "
           "a very brief reply. Do not include any other text, labels, or numbering."
        << "Write three reply suggestions for this email.\n\nFrom: Ana Pérez <ana@example.com>\nSubject: Factura de "
           "marzo\n\nBody:\nAdjunto la factura.";
}

void tst_IntelligenceService::promptsAndInstructions()
{
    QFETCH(Operation, operation);
    QFETCH(QString, instructions);
    QFETCH(QString, prompt);

    // "Work" is an acceptable answer for every operation, so each one succeeds and its single
    // model call can be inspected.
    m_model->answer = [](const QString &) { return Result<QString>(QStringLiteral("Work")); };
    QCOMPARE(runOperation(operation, message(std::string("Adjunto la factura."))), std::nullopt);
    QCOMPARE(m_model->calls.size(), 1);
    QCOMPARE(m_model->calls[0].instructions, instructions);
    QCOMPARE(m_model->calls[0].prompt, prompt);
}

void tst_IntelligenceService::bodyLimits_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("limit");

    // Body limits in characters: category 600, tone and replies 800, summary 1500.
    QTest::newRow("category") << Operation::category << 600;
    QTest::newRow("tone") << Operation::sentiment << 800;
    QTest::newRow("summary") << Operation::summary << 1500;
    QTest::newRow("replies") << Operation::replies << 800;
}

void tst_IntelligenceService::bodyLimits()
{
    QFETCH(Operation, operation);
    QFETCH(int, limit);

    // 2,000 characters, each a thumbs-up with a skin-tone modifier (two code points, eight bytes).
    const std::string thumbs = "\U0001F44D\U0001F3FD";
    m_model->answer = [](const QString &) { return Result<QString>(QStringLiteral("ok")); };
    // The 2,000-character body is longer than every limit, so each prompt holds a cut body.
    QCOMPARE(runOperation(operation, message(repeated(thumbs, 2000))), std::nullopt);
    QCOMPARE(m_model->calls.size(), 1);
    const std::string prompt = m_model->calls[0].prompt.toStdString();
    // Exactly limit characters must survive. For category, 600 pairs (4,800 bytes) are found and
    // 601 are not, so the cut neither falls short nor splits a pair.
    QVERIFY(prompt.find(repeated(thumbs, limit)) != std::string::npos);
    QVERIFY(prompt.find(repeated(thumbs, limit + 1)) == std::string::npos);
}

void tst_IntelligenceService::unavailableComesFirst_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("category") << Operation::category;
    QTest::newRow("tone") << Operation::sentiment;
    QTest::newRow("summary") << Operation::summary;
    QTest::newRow("replies") << Operation::replies;
}

void tst_IntelligenceService::unavailableComesFirst()
{
    QFETCH(Operation, operation);
    m_model->current = LanguageModelAvailability::unavailable(QStringLiteral("No local language model is configured."));
    // An empty message still gets modelNotAvailable: availability is checked before the body.
    QCOMPARE(runOperation(operation, message(std::nullopt)), std::optional(Kind::modelNotAvailable));
    // When the model is unavailable it is never called and nothing is logged.
    QVERIFY(m_model->calls.isEmpty());
    QVERIFY(m_log->records().empty());
}

void tst_IntelligenceService::emptyBody_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("asksModel");
    // Only summary and replies reject an empty body; category and tone still consult the model.
    QTest::newRow("category asks with an empty body") << Operation::category << true;
    QTest::newRow("tone asks with an empty body") << Operation::sentiment << true;
    QTest::newRow("summary refuses") << Operation::summary << false;
    QTest::newRow("replies refuse") << Operation::replies << false;
}

void tst_IntelligenceService::emptyBody()
{
    QFETCH(Operation, operation);
    QFETCH(bool, asksModel);

    m_model->answer = [](const QString &) { return Result<QString>(QStringLiteral("Neutral")); };
    // All three bodies are present but empty, unlike message(std::nullopt).
    const auto error = runOperation(operation, message(std::string(), std::string(), std::string()));
    QCOMPARE(error, asksModel ? std::nullopt : std::optional(Kind::emptyMessage));
    QCOMPARE(m_model->calls.size(), asksModel ? 1 : 0);
    // Category and tone still ask, with "Body: " followed by nothing. Summary and replies return
    // emptyMessage before any call or log line.
    if (asksModel)
        QVERIFY(m_model->calls[0].prompt.contains(QStringLiteral("\nBody: \n\nAnswer")));
    else
        QVERIFY(m_log->records().empty());
}

void tst_IntelligenceService::parseCategory_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Category>("expected");

    // These rows fix the parse rules. Case is folded and punctuation or markdown is ignored, and a
    // whole token wins over a substring, scanned in answer order. A raw value inside a word still
    // counts ("Networking" gives work), "other" inside "another" does not beat "travel", and
    // nothing found gives other.
    QTest::newRow("trailing dot") << "Finance." << Category::finance;
    QTest::newRow("raw value inside a word") << "Networking event" << Category::work;
    QTest::newRow("case order before 'another'") << "I think this is another travel email" << Category::travel;
    QTest::newRow("first token wins") << "Newsletter/Spam" << Category::newsletter;
    QTest::newRow("empty") << "" << Category::other;
    QTest::newRow("upper case") << "WORK" << Category::work;
    QTest::newRow("markdown around") << "**Shopping**" << Category::shopping;
    QTest::newRow("token before substring") << "Spam (not work)" << Category::spam;
    QTest::newRow("nothing known") << "Correo de la familia" << Category::other;
    // Folding Ś gives ś, not s, so the first token is not spam and "Personal" decides.
    QTest::newRow("non-ASCII upper case") << QStringLiteral("ŚPAM? Personal") << Category::personal;
}

void tst_IntelligenceService::parseCategory()
{
    QFETCH(QString, text);
    QFETCH(Category, expected);
    QCOMPARE(IntelligenceService::parseCategory(text.toStdString()), expected);
}

void tst_IntelligenceService::parseSentiment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Sentiment>("expected");

    // Sentiment is found by plain substring search with no negation handling. When both words
    // appear, negative is checked first, and anything unknown or empty is neutral.
    QTest::newRow("trailing dot") << "Negative." << Sentiment::negative;
    QTest::newRow("no negation handling") << "not positive" << Sentiment::positive;
    QTest::newRow("unknown") << "Mixed" << Sentiment::neutral;
    QTest::newRow("empty") << "" << Sentiment::neutral;
    QTest::newRow("case order") << "negative, or maybe positive" << Sentiment::negative;
}

void tst_IntelligenceService::parseSentiment()
{
    QFETCH(QString, text);
    QFETCH(Sentiment, expected);
    QCOMPARE(IntelligenceService::parseSentiment(text.toStdString()), expected);
}

void tst_IntelligenceService::categoryAndToneAnswers()
{
    const EmailMessage m = message(std::string("body"));
    // Surrounding blanks and the trailing dot are ignored.
    m_model->answer = [](const QString &) { return Result<QString>(QStringLiteral(" Travel.\n")); };
    const auto category = awaitResult(IntelligenceService::detectCategory(m));
    QVERIFY(category.ok());
    QCOMPARE(*category, Category::travel);

    // An unrecognised tone is neutral, not an error.
    m_model->answer = [](const QString &) { return Result<QString>(QStringLiteral("Mixed feelings")); };
    const auto tone = awaitResult(IntelligenceService::analyzeSentiment(m));
    QVERIFY(tone.ok());
    QCOMPARE(*tone, Sentiment::neutral);

    // One Info line is logged per operation, in Spanish, with both the message id and the result
    // replaced by <private>.
    const std::vector<std::string> expected {"Categoría detectada para mensaje <private>: <private>",
        "Sentimiento analizado para mensaje <private>: <private>"};
    QCOMPARE(m_log->messages(), expected);
    QCOMPARE(m_log->records()[0].category, std::string("IntelligenceService"));
    QVERIFY(m_log->records()[0].level == log::Level::Info);
}

void tst_IntelligenceService::replies_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("expected"); // empty: emptyResponse

    // "---" splits anywhere in the text, not only on its own line. Pieces are trimmed and empty
    // ones dropped, anything after the third is discarded, fewer than three are padded by
    // repeating the last, and no pieces at all gives emptyResponse.
    QTest::newRow("three") << "Dear Ana,\nthank you.\n---\nHi Ana!\n---\nThanks."
                           << QStringList {"Dear Ana,\nthank you.", "Hi Ana!", "Thanks."};
    QTest::newRow("four, first three kept") << "a\n---\nb\n---\nc\n---\nd" << QStringList {"a", "b", "c"};
    QTest::newRow("one repeated") << "Thanks" << QStringList {"Thanks", "Thanks", "Thanks"};
    QTest::newRow("two, last repeated") << "Yes\n---\nSure" << QStringList {"Yes", "Sure", "Sure"};
    QTest::newRow("empty pieces dropped") << "---\n\n---  a  ---\n---b" << QStringList {"a", "b", "b"};
    QTest::newRow("marker inside a line") << "one---two---three" << QStringList {"one", "two", "three"};
    // Splitting consumes the first three dashes, leaving "-" at the head of the next piece:
    // "a\n----\nb" gives "a" and "-\nb".
    QTest::newRow("four dashes leave one") << "a\n----\nb\n---\nc" << QStringList {"a", "-\nb", "c"};
    QTest::newRow("only markers") << "---\n\n---\n  \n---" << QStringList();
    QTest::newRow("empty answer") << "" << QStringList();
}

void tst_IntelligenceService::replies()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, expected);

    m_model->answer = [answer](const QString &) { return Result<QString>(answer); };
    const auto result = awaitResult(IntelligenceService::generateReplySuggestions(message(std::string("Hola"))));
    if (expected.isEmpty()) {
        QVERIFY(!result.ok());
        QVERIFY(result.error().kind == Kind::emptyResponse); // passed on unwrapped
        QVERIFY(m_log->records().empty()); // and not logged
        return;
    }
    QVERIFY(result.ok());
    QCOMPARE(result->size(), size_t(3));
    // Tones are assigned by position, in the order the instructions ask for the replies.
    const char *tones[] = {"professional", "casual", "brief"};
    QSet<QString> ids;
    for (int i = 0; i < 3; ++i) {
        const auto &reply = (*result)[size_t(i)];
        QCOMPARE(QString::fromStdString(reply.text), expected[i]);
        QCOMPARE(reply.tone, std::string(tones[i]));
        ids.insert(QString::fromStdString(reply.id));
    }
    // The three ids are distinct even when the texts are equal, as in the "one repeated" row.
    QCOMPARE(ids.size(), 3);
    QCOMPARE(
        m_log->messages(), std::vector<std::string> {"Sugerencias de respuesta generadas para mensaje: <private>"});
}

void tst_IntelligenceService::summaryTrimming_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    // Only outer whitespace is trimmed; the inner line break stays.
    QTest::newRow("outer blank lines removed, inner kept") << "\n\n  First.\nSecond.  \n\n"
                                                           << "First.\nSecond.";
    // A whitespace-only answer is a successful empty summary, unlike replies, where having no
    // pieces is emptyResponse.
    QTest::newRow("only blank lines is an empty summary") << "\n \n\t\n"
                                                          << "";
}

void tst_IntelligenceService::summaryTrimming()
{
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    m_model->answer = [answer](const QString &) { return Result<QString>(answer); };
    const auto summary = awaitResult(IntelligenceService::summarize(message(std::string("Texto"))));
    QVERIFY(summary.ok());
    QCOMPARE(QString::fromStdString(*summary), expected);
    QCOMPARE(m_log->messages(), std::vector<std::string> {"Resumen generado para mensaje: <private>"});
}

void tst_IntelligenceService::generationFailed_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("category") << Operation::category << "Error detectando categoría: <private>";
    QTest::newRow("tone") << Operation::sentiment << "Error analizando sentimiento: <private>";
    QTest::newRow("summary") << Operation::summary << "Error generando resumen: <private>";
    QTest::newRow("replies") << Operation::replies << "Error generando respuestas: <private>";
}

void tst_IntelligenceService::generationFailed()
{
    QFETCH(Operation, operation);
    QFETCH(QString, logLine);

    // A model failure becomes generationFailed for every operation. Each writes exactly one Error
    // record whose line names the operation and hides the details as <private>.
    m_model->answer = [](const QString &) { return Result<QString>(failure("The server is busy.")); };
    QCOMPARE(runOperation(operation, message(std::string("body"))), std::optional(Kind::generationFailed));
    const auto records = m_log->records();
    QCOMPARE(records.size(), size_t(1));
    QVERIFY(records[0].level == log::Level::Error);
    QCOMPARE(QString::fromStdString(records[0].message), logLine);
    QCOMPARE(records[0].category, std::string("IntelligenceService"));
}

void tst_IntelligenceService::errorDescriptionsAndRawValues()
{
    // Only generationFailed appends the underlying message; the other kinds have fixed Spanish
    // texts.
    QCOMPARE(IntelligenceError({Kind::generationFailed, Error {"The server is busy.", 0}}).description(),
        std::string("Error al generar respuesta: The server is busy."));
    QCOMPARE(IntelligenceError({Kind::modelNotAvailable, {}}).description(),
        std::string("Apple Intelligence no está disponible en este dispositivo"));
    QCOMPARE(IntelligenceError({Kind::unsupportedOS, {}}).description(),
        std::string("Apple Intelligence requiere iOS 26 o macOS 26"));
    QCOMPARE(IntelligenceError({Kind::emptyMessage, {}}).description(), std::string("El mensaje está vacío"));
    QCOMPARE(
        IntelligenceError({Kind::emptyResponse, {}}).description(), std::string("El modelo no devolvió contenido"));

    // category() maps an exact raw value to its case, and rawValue() maps a case back to its
    // capitalised name.
    QCOMPARE(IntelligenceService::category("Finance"), std::optional(Category::finance));
    QCOMPARE(IntelligenceService::category("finance"), std::nullopt); // raw values match exactly
    QCOMPARE(IntelligenceService::rawValue(Sentiment::negative), std::string_view("Negative"));
}

QTEST_GUILESS_MAIN(tst_IntelligenceService)
#include "tst_intelligenceservice.moc"
