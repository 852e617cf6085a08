// The language-model controls of the message detail (alone, and in the detail and its view): when the toolbar and each
// chip show, what a click asks the model and stores, popovers, the error alert, late answers for a message no longer
// shown, the reply cards' copy with its timed mark, and the toolbar and popovers as drawn.

#include "app/StaticQmlPlugins.h"
#include "message/IntelligenceControls.h"
#include "message/MessageDetailController.h"
#include "message/MessageDocumentScheme.h"
#include "message/ReplySuggestionListModel.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/QmlViews.h"
#include "platform/SettingsStore.h"
#include "platform/Symbols.h"
#include "platform/Translations.h"

#include "../common/FakeLanguageModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

using namespace tavrin;
using namespace std::chrono_literals;
using test::FakeLanguageModel;
using Status = LanguageModelAvailability::Status;

// Registered so that a QTest data column can hold a Status value and QFETCH can read it back.
Q_DECLARE_METATYPE(Status)

namespace {

// Builds a test message whose subject comes from the id: "a" gives "Subject a", which the prompt
// check in requestsAskAboutTheShownMessage relies on.
EmailMessage message(std::string id, std::string body)
{
    EmailMessage m;
    m.id = std::move(id);
    m.subject = "Subject " + m.id;
    m.from = {std::string("Ann Lee"), "ann@example.com"};
    // An empty body leaves plainBody unset, so "show empty" yields a message with no text to send.
    if (!body.empty())
        m.plainBody = SharedString(std::move(body));
    return m;
}

// Every item named `name` drawn under `root` (popups included, through the window's overlay).
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    // Depth-first, with each parent listed before its descendants, so the list follows the tree
    // order. The reply cards' tones[1] and marks[2] indices depend on that order.
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            found << child;
        found << itemsNamed(child, name);
    }
    return found;
}

// calls() matches these by prefix, so each needs to be only the start of the instructions the
// controls send for that feature.
const char *const kSummaryInstruction = "You summarize emails";
const char *const kRepliesInstruction = "You write short email replies";
const char *const kCategoryInstruction = "You classify emails";

} // namespace

// Each private slot is one QTest function; init and cleanup run around every function and every
// data row, so no row sees another row's settings, model or answers.
class TstIntelligenceControls : public QObject {
    Q_OBJECT

public:
    // QTEST_MAIN calls this before the application object exists, so the scheme registration and
    // the WebEngine setup run first. The software graphics API lets the QML test draw without a
    // GPU.
    static void initMain()
    {
        MessageDocumentScheme::registerScheme();
        QtWebEngineQuick::initialize();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

private:
    // Lives for the whole run; each test's settings.ini is created inside it and removed in
    // cleanup.
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    // The fake clock drives the reply cards' copy marks; time moves only when a test calls
    // advance().
    std::shared_ptr<FakeClock> m_clock;
    std::shared_ptr<FakeLanguageModel> m_model;
    std::shared_ptr<FakeClipboard> m_clipboard;
    // The answers the model gives, in order; "!text" fails with that text.
    QStringList m_answers;

    // The answers held by the model are delivered, and their results stored.
    void deliver(int count = -1)
    {
        // A count of -1 releases every held answer, and 1 releases only the oldest, as the "answer
        // 1" step needs. A second processEvents pass runs whatever the first pass posted, before
        // any check reads the state.
        m_model->releaseAnswers(count);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Counts the recorded model calls whose instructions begin with the given prefix. One category
    // click plus one summary click gives 1 for each prefix and 0 for replies.
    int calls(const char *instruction) const
    {
        int n = 0;
        for (const auto &call : m_model->calls)
            n += call.instructions.startsWith(QLatin1String(instruction)) ? 1 : 0;
        return n;
    }

private slots:
    // Runs once for the whole run. Every expected UI string below is Spanish ("Resumir", "Error al
    // generar respuesta"), so the checks depend on the translations installed here. The shared
    // fake clipboard is kept, and its texts are cleared in init.
    void initTestCase()
    {
        Translations::install(*QCoreApplication::instance(), {});
        m_clipboard = std::make_shared<FakeClipboard>();
        Clipboard::setShared(m_clipboard);
    }
    // Each test gets a fresh settings file, clock and model. With holdAnswers set, requests stay
    // pending until deliver(), which is what lets the scenarios check the loading flags.
    void init()
    {
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("settings.ini")));
        m_clock = std::make_shared<FakeClock>();
        m_model = FakeLanguageModel::install();
        m_model->holdAnswers = true;
        m_answers.clear();
        // Pops the next scripted answer. For {"Gist", "!server down"}, the first call returns
        // "Gist" and the second fails with "server down". Once the list is empty, every call
        // returns an empty string.
        m_model->answer = [this](const QString &) -> Result<QString> {
            const QString next = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
            if (next.startsWith(QLatin1Char('!')))
                return failure(next.mid(1).toStdString());
            return next;
        };
        m_clipboard->texts.clear();
    }
    // The store is destroyed before its file is removed, so the next init opens an empty settings
    // file. Clearing the shared model keeps any later test from reaching this test's fake.
    void cleanup()
    {
        m_settings.reset();
        QFile::remove(m_dir.filePath(QStringLiteral("settings.ini")));
        LanguageModel::setShared(nullptr);
    }

    // Each row stores some settings and a model status, then expects the toolbar row and the set
    // of chips shown for message "a".
    void toolbarAndChips_data()
    {
        QTest::addColumn<QVariantMap>("stored"); // settings written before
        QTest::addColumn<Status>("availability");
        QTest::addColumn<bool>("row");
        QTest::addColumn<QString>("chips"); // summary, category, tone, replies as S, C, T, R
        const QVariantMap none;
        // Tone is absent under defaults, so sentiment analysis starts off while the other three
        // features start on.
        QTest::newRow("defaults") << none << Status::Available << true << "SCR";
        QTest::newRow("tone switched on")
            << QVariantMap {{"enableSentimentAnalysis", true}} << Status::Available << true << "SCTR";
        QTest::newRow("only replies") << QVariantMap {{"enableSmartSummaries", false},
            {"enableCategoryDetection", false}}
                                      << Status::Available << true << "R";
        // The master switch hides the row but does not hide the chips: they still follow their own
        // feature settings, which is why "SCTR" is expected.
        QTest::newRow("master switch off")
            << QVariantMap {{"intelligenceEnabled", false}, {"enableSentimentAnalysis", true}} << Status::Available
            << false << "SCTR";
        QTest::newRow("every feature off") << QVariantMap {{"enableSmartSummaries", false}, {"enableSmartReply", false},
            {"enableCategoryDetection", false}, {"enableSentimentAnalysis", false}}
                                           << Status::Available << false << "";
        // The three rows that are not Available hide the row only; the chips still follow the
        // default settings ("SCR").
        QTest::newRow("model not ready") << none << Status::ModelNotReady << false << "SCR";
        QTest::newRow("switched off in the system") << none << Status::FeatureNotEnabled << false << "SCR";
        QTest::newRow("unavailable for a reason") << none << Status::Unavailable << false << "SCR";
    }
    void toolbarAndChips()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(Status, availability);
        QFETCH(bool, row);
        QFETCH(QString, chips);
        // Settings are written before the controls are built, so they are in place at the first
        // query.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            m_settings->setValue(it.key(), it.value());
        // Status and reason text are set together; the reason is the same for every row.
        m_model->current = {availability, QStringLiteral("No local language model is configured.")};
        IntelligenceControls controls(*m_settings, *m_clock);
        QVERIFY(!controls.showsIntelligenceToolbar()); // no message, no row
        controls.setMessage(message("a", "Hello"));
        QCOMPARE(controls.showsIntelligenceToolbar(), row);
        QCOMPARE(controls.showsSummaryChip(), chips.contains(QLatin1Char('S')));
        QCOMPARE(controls.showsCategoryChip(), chips.contains(QLatin1Char('C')));
        QCOMPARE(controls.showsToneChip(), chips.contains(QLatin1Char('T')));
        QCOMPARE(controls.showsRepliesChip(), chips.contains(QLatin1Char('R')));
        // Asked afresh at every look: a model that became available shows the row at once.
        m_model->current = LanguageModelAvailability::available();
        // The expected value is derived, not tabled. "model not ready" now becomes true, while
        // "master switch off" and "every feature off" stay false, because of the master setting or
        // the lack of features.
        QCOMPARE(controls.showsIntelligenceToolbar(),
            controls.anyIntelligenceFeatureEnabled()
                && m_settings->boolValue(QStringLiteral("intelligenceEnabled"), true));
        // Working out visibility never sends a request to the model.
        QVERIFY(m_model->calls.isEmpty());
    }

    // Each row: what the model answers, in order, and a script of steps. A step is a user action
    // or, after "?", a check of the state.
    //   summary, category, tone, replies   click on that chip
    //   regen summary, regen replies       the popover's regenerate button
    //   close summary, close replies       the popover dismissed
    //   answer, answer 1                   the model delivers what it was asked so far, or the oldest
    //   show b, show empty, show none      another message (or none) is shown
    //   dismiss                            the error alert's OK
    // Checks: ?summary=TEXT ("-" for none), ?summaryPopover=0|1, ?repliesPopover=0|1, ?replies=A|B|C,
    // ?loading=FLAGS (S, C, T, R for the running requests), ?asked=N (requests so far),
    // ?error=TEXT ("-" for none), ?category=RAW, ?tone=RAW ("-" for none).
    void scenarios_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("steps");
        // Surrounding whitespace is trimmed ("  A short summary.\n" becomes "A short summary.").
        // Clicks made while the request runs add no requests, so asked stays 1, and the popover
        // opens only when the answer lands.
        QTest::newRow("summary: one request per click, spinner, then the popover")
            << QStringList {"  A short summary.\n"}
            << QStringList {"summary", "?loading=S", "?asked=1", "summary", "summary", "?asked=1", "?summary=-",
                   "answer", "?loading=", "?summary=A short summary.", "?summaryPopover=1"};
        // Once a summary exists, each chip click flips the popover and asks nothing, so asked
        // stays 1 after three clicks.
        QTest::newRow("summary present: the chip toggles the popover without asking")
            << QStringList {"Gist"}
            << QStringList {"summary", "answer", "?summaryPopover=1", "summary", "?summaryPopover=0", "summary",
                   "?summaryPopover=1", "close summary", "?summaryPopover=0", "?asked=1"};
        // While a regeneration is pending, the old text and the open popover stay. A second
        // regenerate during loading still sends a request (asked=2), and the answer then replaces
        // the text.
        QTest::newRow("regenerate keeps the old text until the new one lands")
            << QStringList {"First", "Second"}
            << QStringList {"summary", "answer", "regen summary", "?loading=S", "?summary=First", "?summaryPopover=1",
                   "regen summary", "?asked=2", "answer", "?summary=Second", "?loading="};
        // A whitespace-only answer is stored as an empty summary, not as none. A later click
        // therefore opens the popover without a new request.
        QTest::newRow("an empty summary is a summary")
            << QStringList {" \n \n"}
            << QStringList {"summary", "answer", "?summary=", "?summaryPopover=1", "close summary", "summary",
                   "?summaryPopover=1", "?asked=1"};
        // A failed regenerate keeps "Gist" and clears the spinner. The reason sits between U+2068
        // and U+2069 isolate marks in the alert text. A later failure replaces the error text, and
        // the category stays unset.
        QTest::newRow("a failure keeps the results and shows the alert")
            << QStringList {"Gist", "!server down", "!overloaded"}
            << QStringList {"summary", "answer", "close summary", "regen summary", "answer", "?summary=Gist",
                   "?summaryPopover=0",
                   "?loading=", QStringLiteral(u"?error=Error al generar respuesta: \u2068server down\u2069"),
                   "category", "answer", QStringLiteral(u"?error=Error al generar respuesta: \u2068overloaded\u2069"),
                   "?category=-", "dismiss", "?error=-"};
        // A message without text sends nothing: asked stays 0, no spinner is left, and the alert
        // reports an empty message.
        QTest::newRow("a message without text: no request, the alert")
            << QStringList {}
            << QStringList {"show empty", "summary", "answer", "?asked=0", "?error=El mensaje está vacío", "?summary=-",
                   "?loading="};
        // The answer is split on "---" lines and each piece trimmed into three cards. A single
        // piece ("Only one") fills all three. Regenerating keeps the old cards until the new
        // answer arrives.
        QTest::newRow("replies: three cards, toggled, regenerated")
            << QStringList {"Dear Ann, thanks.\n---\nHi Ann!\n---\nOK", "Only one"}
            << QStringList {"replies", "?loading=R", "answer", "?replies=Dear Ann, thanks.|Hi Ann!|OK",
                   "?repliesPopover=1", "replies", "?repliesPopover=0", "replies", "?asked=1", "regen replies",
                   "?replies=Dear Ann, thanks.|Hi Ann!|OK", "answer", "?replies=Only one|Only one|Only one"};
        // An answer made only of separators and blank lines gives no cards and the no-content
        // error, and the popover stays closed.
        QTest::newRow("replies: no usable piece")
            << QStringList {"---\n\n---"}
            << QStringList {
                   "replies", "answer", "?error=El modelo no devolvió contenido", "?replies=", "?repliesPopover=0"};
        // A trailing period is dropped ("Finance." stores Finance). Category and tone ask again on
        // every click, even with a result present, so four clicks make four requests.
        QTest::newRow("category and tone always ask, the new answer replaces the old")
            << QStringList {"Finance.", "Travel", "Negative", "Positive"}
            << QStringList {"category", "answer", "?category=Finance", "category", "?loading=C", "answer",
                   "?category=Travel", "tone", "answer", "?tone=Negative", "tone", "answer", "?tone=Positive",
                   "?asked=4"};
        // Showing "b" clears a's results, but the spinners stay ("SC"). The summary click for b is
        // therefore ignored (asked stays 2), and a's late answers are discarded. Only a click
        // after delivery asks again (asked=3).
        QTest::newRow("another message: results cleared, the request keeps spinning, its answer dropped")
            << QStringList {"Summary of A", "Finance"}
            << QStringList {"summary", "category", "show b", "?summary=-", "?summaryPopover=0", "?loading=SC",
                   "summary", "?asked=2", "answer", "?loading=", "?summary=-", "?summaryPopover=0", "?category=-",
                   "summary", "?asked=3"};
        // The failure for message a arrives after b is shown, so it raises no alert and leaves no
        // spinner or cards.
        QTest::newRow("a late error is dropped too") << QStringList {
            "!timed out"} << QStringList {"replies", "show b", "answer", "?error=-", "?loading=", "?replies="};
        // Unlike late answers, an error that was already shown stays visible after the message
        // changes.
        QTest::newRow("an error outlives a message change")
            << QStringList {"!timed out"}
            << QStringList {"replies", "answer", "show b",
                   QStringLiteral(u"?error=Error al generar respuesta: \u2068timed out\u2069")};
        // Showing no message clears the error and the spinners even with the summary still
        // pending. b's click then asks anew. "answer 1" delivers a's stale summary, which is
        // dropped while b's request keeps spinning, and only "Fresh" is stored.
        QTest::newRow("no message: the view starts afresh, old answers leave no trace")
            << QStringList {"!timed out", "Stale", "Fresh"}
            << QStringList {"replies", "answer", "summary", "show none", "?error=-", "?loading=", "show b", "summary",
                   "?loading=S", "answer 1", "?loading=S", "?summary=-", "answer", "?summary=Fresh", "?loading="};
    }
    // Every row starts with message "a" shown and runs its steps in order; checks compare text,
    // and some also cross-check the matching boolean.
    void scenarios()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, steps);
        m_answers = answers;
        IntelligenceControls controls(*m_settings, *m_clock);
        controls.setMessage(message("a", "Body of A"));
        // "-" stands for an unset optional, so an empty string stays distinguishable from none.
        const auto optionalText = [](const std::optional<QString> &text) { return text.value_or(QStringLiteral("-")); };
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1Char('?'))) {
                // The key is the text between "?" and the first "=". The expected value is
                // everything after that "=", so "?summary=" expects an empty string and values
                // that contain "=" stay whole.
                const QString key = step.mid(1).section(QLatin1Char('='), 0, 0);
                const QString expected = step.section(QLatin1Char('='), 1);
                QString actual;
                if (key == QLatin1String("summary")) {
                    actual = optionalText(controls.generatedSummary());
                } else if (key == QLatin1String("summaryPopover")) {
                    actual = QString::number(int(controls.showSummaryPopover()));
                } else if (key == QLatin1String("repliesPopover")) {
                    actual = QString::number(int(controls.showRepliesPopover()));
                } else if (key == QLatin1String("replies")) {
                    QStringList texts;
                    for (const auto &s : controls.replySuggestions()->suggestions())
                        texts << QString::fromStdString(s.text);
                    actual = texts.join(QLatin1Char('|'));
                    // hasReplies must agree with whether any card text was read.
                    QCOMPARE(controls.hasReplies(), !texts.isEmpty());
                } else if (key == QLatin1String("loading")) {
                    // Flags are joined in the fixed order S, C, T, R, so two running requests read
                    // as "SC", never "CS".
                    actual = QString(controls.isGeneratingSummary() ? "S" : "")
                        + (controls.isDetectingCategory() ? "C" : "") + (controls.isAnalyzingSentiment() ? "T" : "")
                        + (controls.isGeneratingReplies() ? "R" : "");
                } else if (key == QLatin1String("asked")) {
                    actual = QString::number(m_model->calls.size());
                } else if (key == QLatin1String("error")) {
                    actual = optionalText(controls.intelligenceError());
                    // The alert flag must be set exactly when an error text is expected.
                    QCOMPARE(controls.isShowingIntelligenceError(), expected != QLatin1String("-"));
                } else if (key == QLatin1String("category")) {
                    actual = controls.detectedCategory()
                        ? QString::fromUtf8(IntelligenceService::rawValue(*controls.detectedCategory()))
                        : QStringLiteral("-");
                    // hasCategory is cross-checked the same way; tone has no such flag here.
                    QCOMPARE(controls.hasCategory(), expected != QLatin1String("-"));
                } else if (key == QLatin1String("tone")) {
                    actual = controls.analyzedSentiment()
                        ? QString::fromUtf8(IntelligenceService::rawValue(*controls.analyzedSentiment()))
                        : QStringLiteral("-");
                } else {
                    QFAIL(qPrintable("unknown check " + step));
                }
                // On a mismatch the message shows both the step and the actual value.
                QVERIFY2(actual == expected, qPrintable(step + " but was: " + actual));
            } else if (step == QLatin1String("summary")) {
                controls.summaryChipClicked();
            } else if (step == QLatin1String("category")) {
                controls.categoryChipClicked();
            } else if (step == QLatin1String("tone")) {
                controls.toneChipClicked();
            } else if (step == QLatin1String("replies")) {
                controls.repliesChipClicked();
            } else if (step == QLatin1String("regen summary")) {
                controls.regenerateSummary();
            } else if (step == QLatin1String("regen replies")) {
                controls.regenerateReplies();
            } else if (step == QLatin1String("close summary")) {
                controls.setShowSummaryPopover(false);
            } else if (step == QLatin1String("close replies")) {
                controls.setShowRepliesPopover(false);
            } else if (step == QLatin1String("answer")) {
                deliver();
            } else if (step == QLatin1String("answer 1")) {
                deliver(1);
            } else if (step == QLatin1String("show b")) {
                controls.setMessage(message("b", "Body of B"));
            } else if (step == QLatin1String("show empty")) {
                controls.setMessage(message("empty", ""));
            } else if (step == QLatin1String("show none")) {
                controls.setMessage(std::nullopt);
            } else if (step == QLatin1String("dismiss")) {
                controls.dismissIntelligenceError();
            } else {
                QFAIL(qPrintable("unknown step " + step));
            }
        }
    }

    // The detail controller's own controls are used here, so prompts are built from the message
    // the detail shows.
    void requestsAskAboutTheShownMessage()
    {
        m_answers = {"Work", "Gist"};
        MessageDetailController detail(*m_settings, *m_clock);
        EmailMessage m = message("a", "Please send the invoice.");
        // A category already stored on the message makes the chip active before any request, yet
        // the click below still asks.
        m.category = "Travel"; // stored: the chip is active before any request
        detail.setMessage(m);
        IntelligenceControls &controls = *detail.intelligence();
        QVERIFY(controls.hasCategory());
        // Category is clicked first, so it gets "Work" and the summary gets "Gist"; calls[1] is
        // therefore the summary request.
        controls.categoryChipClicked();
        controls.summaryChipClicked();
        deliver();
        QCOMPARE(calls(kCategoryInstruction), 1);
        QCOMPARE(calls(kSummaryInstruction), 1);
        QVERIFY(
            m_model->calls[1].prompt.contains(QLatin1String("Subject: Subject a\n\nBody:\nPlease send the invoice.")));
        // The detected category, not the stored "Travel", heads the detail's badges, while the
        // message object keeps "Travel".
        QCOMPARE(detail.badges()->badges().front().title, QStringLiteral("Work"));
        QCOMPARE(*detail.message()->category, std::string("Travel")); // the message itself is unchanged
        QCOMPARE(calls(kRepliesInstruction), 0);
    }

    // Each copy appends to the fake clipboard and marks its card; each click's mark ends 1.5 s
    // after that click.
    void copyMarksEachClickForOneAndAHalfSeconds()
    {
        m_answers = {"Estimada Ana, gracias.\n---\n¡Hola Ana!\n---\nVale", "Nuevo"};
        IntelligenceControls controls(*m_settings, *m_clock);
        controls.setMessage(message("a", "Body"));
        controls.repliesChipClicked();
        deliver();
        ReplySuggestionListModel *cards = controls.replySuggestions();
        QCOMPARE(cards->rowCount(), 3);
        // The first card carries the professional tone, labelled in Spanish.
        QCOMPARE(cards->data(cards->index(0), ReplySuggestionListModel::ToneLabelRole).toString(),
            QStringLiteral("Profesional"));

        m_clipboard->texts = {QStringLiteral("earlier contents")};
        cards->copyToPasteboard(1);
        QCOMPARE(m_clipboard->texts.last(), QStringLiteral("¡Hola Ana!"));
        QVERIFY(cards->isCopied(1) && !cards->isCopied(0));
        // Timeline: copy at 0 ms, copy again at 1000 ms, still marked at 1499 ms, cleared at 1500
        // ms by the first click's timer. The clipboard holds three texts: the earlier contents
        // plus two copies.
        m_clock->advance(1000ms);
        cards->copyToPasteboard(1); // a second click does not extend the first one's mark
        QCOMPARE(m_clipboard->texts.size(), 3);
        m_clock->advance(499ms);
        QVERIFY(cards->isCopied(1));
        m_clock->advance(1ms);
        QVERIFY(!cards->isCopied(1)); // 1.5 s after the first click
        // This copy at 1500 ms is cleared at 2500 ms, when the timer from the 1000 ms click ends.
        cards->copyToPasteboard(1);
        m_clock->advance(1000ms); // the second click's timer ends the third click's mark early
        QVERIFY(!cards->isCopied(1));

        // New suggestions start without marks; a timer of an old card changes nothing.
        cards->copyToPasteboard(0);
        controls.regenerateReplies();
        deliver();
        QCOMPARE(cards->data(cards->index(0), ReplySuggestionListModel::TextRole).toString(), QStringLiteral("Nuevo"));
        QVERIFY(!cards->isCopied(0));
        // Card 2 is copied at 2500 ms and checked at 4000 ms, exactly 1.5 s later, so its own mark
        // is over, and card 0's old timer left no mark behind.
        cards->copyToPasteboard(2);
        m_clock->advance(1500ms);
        QVERIFY(!cards->isCopied(0) && !cards->isCopied(2));
        // Rows outside 0..2 copy nothing, so the last clipboard text is still "Nuevo" from card 2.
        cards->copyToPasteboard(-1);
        cards->copyToPasteboard(3);
        QCOMPARE(m_clipboard->texts.last(), QStringLiteral("Nuevo"));
    }

    // Only the exact lowercase tones professional, casual and brief get Spanish labels.
    void toneLabels_data()
    {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("label");
        QTest::newRow("professional") << "professional"
                                      << "Profesional";
        QTest::newRow("casual") << "casual"
                                << "Casual";
        QTest::newRow("brief") << "brief"
                               << "Breve";
        QTest::newRow("other tone") << "friendly"
                                    << "Friendly";
        // The known names match only in lowercase. Any other tone has each word's first letter
        // raised and the rest lowered, whitespace kept: "very FORMAL\ttone" becomes "Very
        // Formal\tTone", and "Professional" stays as it is.
        QTest::newRow("differs in case only") << "Professional"
                                              << "Professional";
        QTest::newRow("several words") << "very FORMAL\ttone"
                                       << "Very Formal\tTone";
        QTest::newRow("empty") << ""
                               << "";
    }
    void toneLabels()
    {
        QFETCH(QString, tone);
        QFETCH(QString, label);
        QCOMPARE(ReplySuggestionListModel::toneLabel(tone), label);
    }

    // Loads the real detail view in a software-drawn window. Every QML warning is collected and
    // must be absent at the end.
    void toolbarAndPopoversAsDrawn()
    {
        // The first answer goes to the summary click and the second to the replies click, in the
        // order the test clicks.
        m_answers = {"Line one of the <b>summary</b>.", "Formal reply\n---\nfriendly one\n---\nok"};
        MessageDetailController detail(*m_settings, *m_clock);
        detail.setMessage(message("a", "Body of A"));

        QQmlEngine engine;
        QStringList warnings;
        // The lambda captures warnings by reference; the engine and the list live until the final
        // check.
        connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError> &list) {
            for (const QQmlError &e : list)
                warnings << e.toString();
        });
        QQmlComponent component(
            &engine, qmlView(QStringLiteral("Tavrin.Message"), QStringLiteral("MessageDetailView")));
        QQuickWindow window;
        window.resize(700, 600);
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{"detail", QVariant::fromValue(&detail)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *view = qobject_cast<QQuickItem *>(object.get());
        view->setParentItem(window.contentItem());
        view->setSize(QSizeF(700, 600));
        window.show();
        // findChild searches the view's whole QObject tree, while itemsNamed walks the drawn item
        // tree from the window's content item.
        const auto item = [&](const char *name) { return view->findChild<QQuickItem *>(QLatin1String(name)); };

        QVERIFY(item("messageDetail.intelligenceToolbar")->isVisible());
        QCOMPARE(item("intelligence.summary")->property("title").toString(), QStringLiteral("Resumir"));
        QCOMPARE(item("intelligence.category")->property("title").toString(), QStringLiteral("Categoría"));
        QCOMPARE(item("intelligence.replies")->property("title").toString(), QStringLiteral("Respuestas"));
        QVERIFY(!item("intelligence.tone")->isVisible());
        m_settings->setValue(IntelligenceControls::enableSentimentAnalysisKey, true); // read live
        QVERIFY(item("intelligence.tone")->isVisible());
        // Every chip's systemImage name must resolve to a non-empty symbol source.
        for (const char *chip :
            {"intelligence.summary", "intelligence.category", "intelligence.tone", "intelligence.replies"})
            QVERIFY(!Symbols::source(item(chip)->property("systemImage").toString()).isEmpty());

        // A pointing hand over an enabled chip; a loading chip is disabled, spins, and keeps the arrow.
        QQuickItem *summary = item("intelligence.summary");
        QObject *hover = summary->findChild<QObject *>(QStringLiteral("chip.hover"));
        QCOMPARE(hover->property("cursorShape").toInt(), int(Qt::PointingHandCursor));
        // Invoking the clicked signal acts like a user click: the summary request starts and stays
        // pending, since answers are held.
        QMetaObject::invokeMethod(summary, "clicked");
        QVERIFY(!summary->isEnabled());
        QVERIFY(summary->findChild<QQuickItem *>(QStringLiteral("chip.spinner"))->isVisible());
        QCOMPARE(hover->property("cursorShape").toInt(), int(Qt::ArrowCursor));
        // Once the answer is delivered, the chip is enabled again and the pointing hand returns.
        deliver();
        QVERIFY(summary->isEnabled());
        QCOMPARE(hover->property("cursorShape").toInt(), int(Qt::PointingHandCursor));

        // The summary popover shows the answer as plain text.
        QObject *popover = view->findChild<QObject *>(QStringLiteral("intelligence.summaryPopover"));
        // QTRY_VERIFY waits through event-loop turns for the popup to report opened.
        QTRY_VERIFY(popover->property("opened").toBool());
        QObject *text = view->findChild<QObject *>(QStringLiteral("intelligence.summaryText"));
        QCOMPARE(text->property("text").toString(), QStringLiteral("Line one of the <b>summary</b>."));
        // Plain text format makes the "<b>" markup show as written instead of bold.
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        // The popover's close button writes back into the controls, turning showSummaryPopover
        // off.
        QMetaObject::invokeMethod(popover->findChild<QObject *>(QStringLiteral("popover.close")), "clicked");
        QVERIFY(!detail.intelligence()->showSummaryPopover());

        // The replies popover: one card per suggestion, tones in capitals, a click copies.
        QMetaObject::invokeMethod(item("intelligence.replies"), "clicked");
        deliver();
        QObject *replies = view->findChild<QObject *>(QStringLiteral("intelligence.repliesPopover"));
        QTRY_VERIFY(replies->property("opened").toBool());
        QList<QQuickItem *> tones = itemsNamed(window.contentItem(), QStringLiteral("reply.tone"));
        QCOMPARE(tones.size(), 3);
        // The card's text stays "Casual"; only the font's AllUppercase capitalization draws it in
        // capitals.
        QCOMPARE(tones[1]->property("text").toString(), QStringLiteral("Casual"));
        QCOMPARE(tones[1]->property("font").value<QFont>().capitalization(), QFont::AllUppercase);
        QList<QQuickItem *> marks = itemsNamed(window.contentItem(), QStringLiteral("reply.mark"));
        QCOMPARE(marks[2]->property("symbol").toString(), QStringLiteral("doc.on.doc"));
        // Copying through the model switches card 2's mark from the copy symbol to a checkmark and
        // puts "ok" on the clipboard.
        detail.intelligence()->replySuggestions()->copyToPasteboard(2);
        QCOMPARE(marks[2]->property("symbol").toString(), QStringLiteral("checkmark"));
        QCOMPARE(m_clipboard->texts.last(), QStringLiteral("ok"));

        // A failure opens the alert; its OK clears the error.
        m_answers = {"!no server"};
        QMetaObject::invokeMethod(replies->findChild<QObject *>(QStringLiteral("popover.regenerate")), "clicked");
        deliver();
        QObject *alert = view->findChild<QObject *>(QStringLiteral("intelligenceErrorAlert"));
        QTRY_VERIFY(alert->property("opened").toBool());
        // reject is invoked as the OK button would, and the controls' error state is waited on
        // until it clears.
        QMetaObject::invokeMethod(alert, "reject");
        QTRY_VERIFY(!detail.intelligence()->isShowingIntelligenceError());

        // Off in the settings: the row goes away at once.
        m_settings->setValue(IntelligenceControls::intelligenceEnabledKey, false);
        QVERIFY(!item("messageDetail.intelligenceToolbar")->isVisible());
        QCOMPARE(warnings, QStringList());
    }
};

// The moc include is needed because the Q_OBJECT test class is defined in this source file.
QTEST_MAIN(TstIntelligenceControls)
#include "tst_intelligencecontrols.moc"
