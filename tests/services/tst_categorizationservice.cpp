// The background categorisation runner: what it picks, the order of requests, callbacks and
// pauses, counters, failures, and runs that outlive their window or runner. Pauses are recorded,
// not waited for.

#include "services/CategorizationService.h"

#include "foundation/Log.h"

#include "../common/FakeLanguageModel.h"

#include <QPromise>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace tavrin;
using test::FakeLanguageModel;
using Category = IntelligenceService::EmailCategory;

namespace {

EmailMessage message(std::string id, std::string subject, std::optional<std::string> category = std::nullopt)
{
    EmailMessage m;
    m.id = std::move(id);
    m.subject = std::move(subject);
    m.plainBody = SharedString("body");
    m.category = std::move(category);
    return m;
}

QString subjectOf(const QString &prompt)
{
    const qsizetype start = prompt.indexOf(QStringLiteral("Subject: ")) + 9;
    return prompt.mid(start, prompt.indexOf(QLatin1Char('\n'), start) - start);
}

} // namespace

class tst_CategorizationService : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stopsAtAFailureUntilTheModelIsBack();
    void picksUncategorizedMessages();
    void unreadableMessageIsPassedOver();
    void slowOrLargeAnswerFailsItsMessageOnly_data();
    void slowOrLargeAnswerFailsItsMessageOnly();
    void resultsComeBackOnTheMainThread();
    void secondStartIsIgnored();
    void modelUnavailable();
    void runOutlivesWindowAndRunner();

private:
    CategorizationService::Sleeper recordingSleeper()
    {
        return [this](std::chrono::milliseconds duration) {
            m_events << QStringLiteral("pause %1").arg(duration.count());
            return QtFuture::makeReadyFuture();
        };
    }
    CategorizationService::CategorizedCallback recordingCallback()
    {
        return [this](QObject *window, const std::string &id, Category category) {
            m_events << QStringLiteral("%1 %2").arg(
                QString::fromStdString(id), QString::fromUtf8(IntelligenceService::rawValue(category).data()));
            m_windows << window;
        };
    }

    std::shared_ptr<FakeLanguageModel> m_model;
    std::shared_ptr<log::CaptureSink> m_log;
    QStringList m_events;
    QList<QObject *> m_windows;
};

void tst_CategorizationService::init()
{
    m_events.clear();
    m_windows.clear();
    m_model = FakeLanguageModel::install();
    m_model->answer = [this](const QString &prompt) {
        const QString subject = subjectOf(prompt);
        m_events << QStringLiteral("ask ") + subject;
        if (subject == QLatin1String("two"))
            return Result<QString>(failure("The server is busy."));
        return Result<QString>(subject == QLatin1String("one") ? QStringLiteral("Finance") : QStringLiteral("Travel."));
    };
    m_log = std::make_shared<log::CaptureSink>();
    log::setSink(m_log);
}

void tst_CategorizationService::cleanup()
{
    log::setSink(log::stderrSink());
    LanguageModel::setShared(nullptr);
}

void tst_CategorizationService::stopsAtAFailureUntilTheModelIsBack()
{
    // Pauses between messages end at once; the availability polls end when the test says so.
    QList<std::shared_ptr<QPromise<void>>> polls;
    CategorizationService runner([&](std::chrono::milliseconds duration) {
        m_events << QStringLiteral("pause %1").arg(duration.count());
        if (duration != CategorizationService::kAvailabilityPoll)
            return QtFuture::makeReadyFuture();
        auto poll = std::make_shared<QPromise<void>>();
        poll->start();
        polls << poll;
        return poll->future();
    });
    auto endPoll = [&] {
        const qsizetype before = polls.size();
        polls.back()->finish();
        QTRY_COMPARE(polls.size(), before + 1); // the next poll is asked for
    };
    QCOMPARE(runner.progress(), 0.0); // before any run, not a division by zero
    QSignalSpy processed(&runner, &CategorizationService::processedCountChanged);
    QObject window;

    runner.categorize(
        {message("m1", "one"), message("m2", "two"), message("m3", "three")}, &window, recordingCallback());
    // Returns before any message is handled.
    QVERIFY(m_events.isEmpty());
    QVERIFY(runner.isCategorizing());
    QCOMPARE(runner.totalToProcess(), 3);
    QCOMPARE(runner.processedCount(), 0);

    // The failure stops the run.
    QTRY_VERIFY(runner.isWaitingForModel());
    QVERIFY(!runner.isCategorizing());
    QCOMPARE(m_events, (QStringList {"ask one", "m1 Finance", "pause 150", "ask two", "pause 5000"}));
    QCOMPARE(runner.processedCount(), 1);
    // The failure line is the one whose values are readable in the log; the model's own failure
    // line stays private.
    auto failureLines = [&] {
        std::vector<log::Record> out;
        for (const log::Record &r : m_log->records())
            if (r.category == "CategorizationService")
                out.push_back(r);
        return out;
    };
    QCOMPARE(failureLines().size(), std::size_t(1));
    QVERIFY(failureLines()[0].level == log::Level::Error);
    QCOMPARE(failureLines()[0].message,
        std::string("No se pudo categorizar m2: Error al generar respuesta: The server is busy."));

    // A model that still passes the availability check (a server answering what cannot be read)
    // is not asked again.
    endPoll();
    endPoll();
    QCOMPARE(m_model->calls.size(), 2);
    QVERIFY(runner.isWaitingForModel());

    // Gone, then back: the failed message is asked again and the run goes on.
    m_model->current = LanguageModelAvailability::unavailable(QStringLiteral("The server cannot be reached."));
    endPoll();
    m_model->current = LanguageModelAvailability::available();
    m_model->answer = [this](const QString &prompt) {
        m_events << QStringLiteral("ask ") + subjectOf(prompt);
        return Result<QString>(QStringLiteral("Travel"));
    };
    m_events.clear();
    polls.back()->finish();
    QTRY_VERIFY(!runner.isCategorizing() && !runner.isWaitingForModel());
    QCOMPARE(m_events, (QStringList {"ask two", "m2 Travel", "pause 150", "ask three", "m3 Travel", "pause 150"}));
    QCOMPARE(m_windows, (QList<QObject *> {&window, &window, &window}));
    QCOMPARE(runner.processedCount(), 3);
    QCOMPARE(runner.progress(), 1.0);
    QCOMPARE(processed.count(), 3);
    QCOMPARE(failureLines().size(), std::size_t(1));
}

void tst_CategorizationService::picksUncategorizedMessages()
{
    CategorizationService runner(recordingSleeper());
    runner.categorize(
        {message("a", "one", "Work"), message("b", "one", ""), message("c", "three")}, nullptr, recordingCallback());
    QCOMPARE(runner.totalToProcess(), 2); // an empty category counts as none
    QTRY_VERIFY(!runner.isCategorizing());
    QCOMPARE(m_events, (QStringList {"ask one", "b Finance", "pause 150", "ask three", "c Travel", "pause 150"}));

    // Nothing left to do: no run, and the counters of the last run stay.
    m_events.clear();
    QSignalSpy running(&runner, &CategorizationService::isCategorizingChanged);
    runner.categorize({message("a", "one", "Work"), message("b", "one", "Finance")}, nullptr, recordingCallback());
    QVERIFY(!runner.isCategorizing());
    QCOMPARE(running.count(), 0);
    QCOMPARE(runner.totalToProcess(), 2);
    QCOMPARE(runner.processedCount(), 2);
    QCOMPARE(runner.progress(), 1.0);
    QTest::qWait(10);
    QVERIFY(m_events.isEmpty());
}

// A message whose text cannot be read (no longer in the store) is not asked about with an empty
// body: it is passed over with the reason in the log, and the run goes on.
void tst_CategorizationService::unreadableMessageIsPassedOver()
{
    CategorizationService runner(recordingSleeper());
    EmailMessage gone = message("b", "three");
    gone.plainBody = SharedString::lazy(4, [] { return Result<std::string>(failure("The message is gone.")); });
    runner.categorize({message("a", "one"), gone, message("c", "three")}, nullptr, recordingCallback());
    QTRY_VERIFY(!runner.isCategorizing());
    QCOMPARE(m_events,
        (QStringList {"ask one", "a Finance", "pause 150", "pause 150", "ask three", "c Travel", "pause 150"}));
    QVERIFY(!runner.isWaitingForModel());
    QCOMPARE(runner.processedCount(), 3);
    const std::vector<std::string> lines = m_log->messages();
    QVERIFY(std::find(lines.begin(), lines.end(),
                "No se pudo categorizar b: Error al generar respuesta: The message's text could not be read: The "
                "message is gone.")
        != lines.end());
}

void tst_CategorizationService::slowOrLargeAnswerFailsItsMessageOnly_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("timed out") << LanguageModel::kAnswerTimedOut;
    QTest::newRow("too large") << LanguageModel::kAnswerTooLarge;
}

// An answer that came too late or too large says nothing about the next message: that message
// keeps no category and the run goes on instead of waiting for the model to come back.
void tst_CategorizationService::slowOrLargeAnswerFailsItsMessageOnly()
{
    QFETCH(int, code);
    m_model->answer = [this, code](const QString &prompt) {
        const QString subject = subjectOf(prompt);
        m_events << QStringLiteral("ask ") + subject;
        if (subject == QLatin1String("two"))
            return Result<QString>(failure("Too slow or too large.", code));
        return Result<QString>(QStringLiteral("Travel"));
    };
    CategorizationService runner(recordingSleeper());
    runner.categorize(
        {message("m1", "one"), message("m2", "two"), message("m3", "three")}, nullptr, recordingCallback());
    QTRY_VERIFY(!runner.isCategorizing());
    QVERIFY(!runner.isWaitingForModel());
    QCOMPARE(m_events,
        (QStringList {
            "ask one", "m1 Travel", "pause 150", "ask two", "pause 150", "ask three", "m3 Travel", "pause 150"}));
    QCOMPARE(runner.processedCount(), 3);
    const std::vector<std::string> lines = m_log->messages();
    QVERIFY(std::find(lines.begin(), lines.end(),
                "No se pudo categorizar m2: Error al generar respuesta: Too slow or too large.")
        != lines.end());
}

// A model that finishes its requests on another thread: the callback and the counters are still
// served on the main thread.
void tst_CategorizationService::resultsComeBackOnTheMainThread()
{
    m_model->answerFromWorker = true;
    QList<QThread *> threads;
    CategorizationService runner(recordingSleeper());
    QSignalSpy processed(&runner, &CategorizationService::processedCountChanged);
    runner.categorize({message("m1", "one"), message("m2", "three")}, nullptr,
        [&](QObject *, const std::string &, Category) { threads << QThread::currentThread(); });
    QTRY_VERIFY(!runner.isCategorizing());
    QCOMPARE(threads, (QList<QThread *> {QThread::currentThread(), QThread::currentThread()}));
    QCOMPARE(processed.count(), 2);
}

void tst_CategorizationService::secondStartIsIgnored()
{
    CategorizationService runner(recordingSleeper());
    runner.categorize({message("m1", "one")}, nullptr, recordingCallback());
    runner.categorize({message("x1", "three"), message("x2", "three")}, nullptr, recordingCallback());
    QCOMPARE(runner.totalToProcess(), 1);
    QTRY_VERIFY(!runner.isCategorizing());
    QCOMPARE(m_events, (QStringList {"ask one", "m1 Finance", "pause 150"}));
    QVERIFY(m_log->records().size() == 1); // the model's success line only, nothing about the ignored call
}

void tst_CategorizationService::modelUnavailable()
{
    m_model->current = LanguageModelAvailability::unavailable(QStringLiteral("No local language model is configured."));
    CategorizationService runner(recordingSleeper());
    runner.categorize({message("m1", "one")}, nullptr, recordingCallback());
    QVERIFY(!runner.isCategorizing());
    QCOMPARE(runner.totalToProcess(), 0);
    QCOMPARE(
        m_log->messages(), std::vector<std::string> {"Apple Intelligence no disponible, se omite la categorización"});
    QVERIFY(m_log->records()[0].level == log::Level::Info);
    QTest::qWait(10);
    QVERIFY(m_events.isEmpty());
}

void tst_CategorizationService::runOutlivesWindowAndRunner()
{
    auto *runner = new CategorizationService(recordingSleeper());
    auto *window = new QObject;
    bool closed = false;
    auto callback = recordingCallback();
    runner->categorize({message("m1", "one"), message("m2", "three"), message("m3", "one")}, window,
        [&](QObject *w, const std::string &id, Category category) {
            callback(w, id, category);
            if (!closed) {
                // The window and its runner go away after the first result.
                closed = true;
                delete window;
                delete runner;
            }
        });
    // The run still goes to its end, and the callback (the store write) still runs, without a window.
    QTRY_COMPARE(m_events.size(), 9);
    QCOMPARE(m_events,
        (QStringList {"ask one", "m1 Finance", "pause 150", "ask three", "m2 Travel", "pause 150", "ask one",
            "m3 Finance", "pause 150"}));
    QCOMPARE(m_windows.size(), 3);
    QVERIFY(m_windows[0] != nullptr);
    QCOMPARE(m_windows[1], nullptr);
    QCOMPARE(m_windows[2], nullptr);
}

QTEST_GUILESS_MAIN(tst_CategorizationService)
#include "tst_categorizationservice.moc"
