// Scenes of the language-model features: the toolbar's chips in their states, the summary and
// reply popovers (one card just copied), and the intelligence settings tab with a model and with
// none configured. A scripted model stands in for the local model server.

#include "Gallery.h"

#include "message/MessageDetailController.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/LanguageModel.h"
#include "platform/LocalServerLanguageModel.h"
#include "platform/StandardSettings.h"
#include "settings/IntelligenceTabState.h"
#include "settings/SettingsTab.h"
#include "window/ContentView.h"

#include <QPromise>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <memory>
#include <vector>

namespace tavrin::gallery {

namespace {

// Answers by the instruction it is given, a moment later; a tone request never ends (its chip
// keeps spinning).
class ScriptedModel : public LanguageModel {
public:
    // Always available, so the features never take their unavailable path.
    LanguageModelAvailability availability() override { return LanguageModelAvailability::available(); }

    // Picks an answer by the instruction's opening words; the second argument is ignored.
    QFuture<Result<QString>> respond(const QString &instructions, const QString &) override
    {
        // Shared, so the promise outlives this call, both in the timer's capture and in m_never.
        auto promise = std::make_shared<QPromise<Result<QString>>>();
        // Started before its future is returned, so callers see a running task.
        promise->start();
        // Tone requests are stored and never finished. A QPromise destroyed unfinished becomes
        // canceled, so keeping it alive keeps the chip spinning.
        if (instructions.startsWith(QLatin1String("You classify the emotional tone"))) {
            m_never.push_back(promise);
            return promise->future();
        }
        QString answer;
        // Every other instruction gets the single word Work.
        if (instructions.startsWith(QLatin1String("You summarize")))
            answer = QStringLiteral(
                "Priya shared the first draft of the Q3 roadmap: the search rewrite, offline mode and the billing "
                "migration. She asks Alex and Marco to add their comments before Friday's sync.");
        else if (instructions.startsWith(QLatin1String("You write short email replies")))
            answer = QStringLiteral(
                "Hi Priya,\n\nthank you for the draft. I will review it and send my comments before Friday's "
                "sync.\n\nBest regards,\nAlex\n---\nThanks Priya! Looks great at first glance, I'll add a few notes "
                "by Thursday.\n---\nThanks, will comment before Friday.");
        else
            answer = QStringLiteral("Work");
        // The answer comes 50 ms later, after the caller already holds the future.
        QTimer::singleShot(50, [promise, answer] {
            promise->addResult(answer);
            promise->finish();
        });
        return promise->future();
    }

private:
    // Holds every tone promise for as long as the model lives.
    std::vector<std::shared_ptr<QPromise<Result<QString>>>> m_never;
};

void installScriptedModel()
{
    // Replaces the shared model; the scenes call this from prepare, before the window asks for a
    // model.
    LanguageModel::setShared(std::make_shared<ScriptedModel>());
}

// Of the demonstration messages the window loaded, the roadmap draft (plain text, stored category
// Work) is shown.
void showRoadmap(ContentView *view)
{
    // A null view is ignored.
    if (view)
        view->setSelectedMessageID(QStringLiteral("demo-msg-002"));
}

bool popupOpened(QQuickWindow &window, const char *name)
{
    QObject *popup = window.findChild<QObject *>(QLatin1String(name));
    // True only when the named object exists and its opened property is true.
    return popup && popup->property("opened").toBool();
}

IntelligenceTabState *intelligenceState(QQuickWindow &window)
{
    QObject *tab = window.findChild<QObject *>(QStringLiteral("settings.intelligence"));
    // Null when the tab is not found or exposes no state.
    return tab ? tab->property("tabState").value<IntelligenceTabState *>() : nullptr;
}

void showIntelligenceTab(QQuickWindow &window, ContentView *)
{
    // Selects the tab through the panel's selectedTab property; nothing happens if the panel is
    // not found.
    if (QObject *panel = window.findChild<QObject *>(QStringLiteral("settings.root")))
        panel->setProperty("selectedTab", int(SettingsTab::Intelligence));
}

bool checked(QQuickWindow &window, ContentView *)
{
    IntelligenceTabState *state = intelligenceState(window);
    // Ready once the tab's state exists and its availability check has ended.
    return state && !state->isCheckingAvailability();
}

void installUnconfiguredModel()
{
    // Configured from an empty environment and no settings: nothing is configured.
    LanguageModel::setShared(std::make_shared<LocalServerLanguageModel>(nullptr, QProcessEnvironment()));
}

// The tab scrolled to its end, once checked.
bool checkedAndScrolledDown(QQuickWindow &window, ContentView *view)
{
    // Waits for the availability check first, so the scroll applies to the finished layout.
    if (!checked(window, view))
        return false;
    auto *form = qobject_cast<QQuickItem *>(window.findChild<QObject *>(QStringLiteral("settings.intelligence")));
    // The form's contentItem is the item that gets scrolled.
    auto *flickable = form ? form->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!flickable)
        return false;
    // Scrolls to the end: with a content height of 1400 and a height of 600, contentY becomes 800.
    flickable->setProperty(
        "contentY", flickable->property("contentHeight").toReal() - flickable->property("height").toReal());
    return true;
}

const Registration registration([] {
    // Sentiment analysis is switched on so the tone chip exists. Its click never completes, which
    // is why the ready check can see it still analyzing.
    add({.name = "intelligence-chips",
        .description = "the language-model toolbar: summary, category (stored, active), tone (asking), replies",
        .arguments = {QStringLiteral("--demo-data")},
        .prepare =
            [] {
                installScriptedModel();
                standardSettings().setValue(IntelligenceControls::enableSentimentAnalysisKey, true);
            },
        .drive =
            [](QQuickWindow &, ContentView *view) {
                showRoadmap(view);
                view->messageDetail()->intelligence()->toneChipClicked();
            },
        .ready =
            [](QQuickWindow &, ContentView *view) {
                // The view is checked first, and the scene is ready only while the toolbar shows
                // and the tone is still being analyzed.
                return view && view->messageDetail()->intelligence()->showsIntelligenceToolbar()
                    && view->messageDetail()->intelligence()->isAnalyzingSentiment();
            }});
    add({.name = "intelligence-summary",
        .description = "the summary popover under its chip",
        .arguments = {QStringLiteral("--demo-data")},
        .prepare = installScriptedModel,
        .drive =
            [](QQuickWindow &, ContentView *view) {
                showRoadmap(view);
                view->messageDetail()->intelligence()->summaryChipClicked();
            },
        .ready
        = [](QQuickWindow &window, ContentView *) { return popupOpened(window, "intelligence.summaryPopover"); }});
    // The same tab with the scripted model, which always reports available.
    add({.name = "settings-intelligence",
        .description = "the intelligence settings tab with a model available",
        .window = Scene::Window::Settings,
        .prepare = installScriptedModel,
        .drive = showIntelligenceTab,
        .ready = checked});
    // Its reason in the interface language.
    for (const char *code : {"en", "de", "ar", "ja"}) {
        const QString language = QString::fromLatin1(code);
        // English keeps the plain name; "de" gives settings-intelligence-unconfigured-de.
        const QString suffix = language == QLatin1String("en") ? QString() : QLatin1Char('-') + language;
        add({.name = QStringLiteral("settings-intelligence-unconfigured") + suffix,
            .description
            = QStringLiteral("the intelligence settings tab without a local model server configured, in %1")
                  .arg(language),
            .window = Scene::Window::Settings,
            .prepare = installUnconfiguredModel,
            .drive = showIntelligenceTab,
            .ready = checked,
            .language = language});
    }
    // The replies popover and the settings tab's texts also in French, Japanese and Arabic.
    for (const char *code : {"en", "fr", "ja", "ar"}) {
        const QString language = QString::fromLatin1(code);
        // As above, "fr" gives intelligence-replies-fr and settings-intelligence-end-fr.
        const QString suffix = language == QLatin1String("en") ? QString() : QLatin1Char('-') + language;
        add({.name = QStringLiteral("intelligence-replies") + suffix,
            .description
            = QStringLiteral("the replies popover with three cards, the second one just copied, in %1").arg(language),
            .arguments = {QStringLiteral("--demo-data")},
            .prepare =
                [] {
                    installScriptedModel();
                    // The copy goes to the FakeClipboard installed here.
                    Clipboard::setShared(std::make_shared<FakeClipboard>());
                    // Time stands still: the copied mark stays.
                    Clock::setShared(std::make_shared<FakeClock>());
                },
            .drive =
                [](QQuickWindow &, ContentView *view) {
                    showRoadmap(view);
                    view->messageDetail()->intelligence()->repliesChipClicked();
                },
            .ready =
                [](QQuickWindow &window, ContentView *view) {
                    if (!view || !popupOpened(window, "intelligence.repliesPopover"))
                        return false;
                    // Copies card index 1, the second one, only if it is not already copied, so
                    // repeated checks copy it once.
                    ReplySuggestionListModel *cards = view->messageDetail()->intelligence()->replySuggestions();
                    if (!cards->isCopied(1))
                        cards->copyToPasteboard(1);
                    return true;
                },
            .language = language});
        // Unconfigured, and scrolled to the end once the check finishes.
        add({.name = QStringLiteral("settings-intelligence-end") + suffix,
            .description = QStringLiteral("the intelligence settings tab without a model, scrolled to privacy and "
                                          "requirements, in %1").arg(language),
            .window = Scene::Window::Settings,
            .prepare = installUnconfiguredModel,
            .drive = showIntelligenceTab,
            .ready = checkedAndScrolledDown,
            .language = language});
    }
});

} // namespace

} // namespace tavrin::gallery
