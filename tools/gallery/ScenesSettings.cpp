// Scenes of the settings tabs: the language picker, the system-search index with a rebuild under
// way, and with indexing switched off.

#include "Gallery.h"

#include "platform/FakeSearchableIndex.h"
#include "platform/Paths.h"
#include "platform/StandardSettings.h"
#include "services/SpotlightIndexService.h"
#include "settings/SettingsContext.h"
#include "settings/SettingsTab.h"
#include "settings/SpotlightTabState.h"

#include <QDateTime>
#include <QDir>
#include <QPromise>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace tavrin::gallery {

namespace {

// Finds an object by objectName anywhere under the window in the QObject tree. It returns null
// when the object is absent.
QObject *child(QQuickWindow &window, const char *name)
{
    return window.findChild<QObject *>(QLatin1String(name));
}

void showTab(QQuickWindow &window, SettingsTab::Tab tab)
{
    // The tab is chosen by writing the enum's integer value to the panel's selectedTab property.
    // Nothing happens when the panel is not found.
    if (QObject *panel = child(window, "settings.root"))
        panel->setProperty("selectedTab", int(tab));
}

// Scrolls the settings form `form` so that its item `name` is at the top.
void scrollTo(QQuickWindow &window, const char *form, const char *name)
{
    auto *scroll = qobject_cast<QQuickItem *>(child(window, form));
    auto *target = qobject_cast<QQuickItem *>(child(window, name));
    // The form's contentItem is taken as the flickable, and that item's own contentItem holds the
    // form's items.
    auto *flickable = scroll ? scroll->property("contentItem").value<QQuickItem *>() : nullptr;
    auto *content = flickable ? flickable->property("contentItem").value<QQuickItem *>() : nullptr;
    if (target && content)
        flickable->setProperty("contentY", target->mapToItem(content, QPointF(0, 0)).y() - 12);
}

SpotlightTabState *spotlightState(QQuickWindow &window)
{
    QObject *tab = child(window, "settings.spotlight");
    // The tab's state object comes from its tabState property. It is null when the tab or that
    // object is absent.
    return tab ? qobject_cast<SpotlightTabState *>(tab->property("tabState").value<QObject *>()) : nullptr;
}

// The system-search index in memory, over the settings the views show. From the `stallAt`-th pause
// after a batch on, the pause never ends, so a rebuild stays where it is. With `failAt`, that
// batch is refused.
void installIndex(int stallAt, int failAt = 0)
{
    auto index = std::make_shared<FakeSearchableIndex>();
    if (failAt > 0)
        index->failCall(FakeSearchableIndex::Operation::IndexItems, failAt,
            Error {"The index refused the batch: no space left on the device.", 28});
    auto service = std::make_unique<SpotlightIndexService>(index, standardSettings());
    // A zero pause duration leaves it to the sleeper below to decide whether a pause ends.
    service->setPauseDuration(std::chrono::milliseconds(0));
    // Each installed sleeper counts its own pauses. With stallAt 2, the first pause finishes at
    // once and the second and later never do. With stallAt 1, even the first one stalls.
    service->setSleeper([stallAt, pauses = 0](std::chrono::milliseconds) mutable {
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        if (++pauses < stallAt) {
            promise->finish();
            return promise->future();
        }
        // Never finished and never dropped (dropping it would cancel the pause), not even at exit.
        static auto *held = new std::vector<std::shared_ptr<QPromise<void>>>;
        held->push_back(promise);
        return promise->future();
    });
    SpotlightIndexService::installShared(std::move(service));
}

const Registration registration([] {
    add({.name = "settings-languages",
        .description = "the settings window on General with the language list open",
        .window = Scene::Window::Settings,
        .drive =
            [](QQuickWindow &window, ContentView *) {
                // The language list opens by invoking the popup's open method.
                if (QObject *picker = child(window, "settings.languagePicker"))
                    QMetaObject::invokeMethod(picker->property("popup").value<QObject *>(), "open");
            },
        .ready =
            [](QQuickWindow &window, ContentView *) {
                QObject *picker = child(window, "settings.languagePicker");
                // Ready polls the popup's opened property.
                return picker && picker->property("popup").value<QObject *>()->property("opened").toBool();
            }});
    add({.name = "settings-general-end",
        .description = "the General tab scrolled to the import limit and the information",
        .window = Scene::Window::Settings,
        .prepare =
            [] {
                standardSettings().setValue(QStringLiteral("maxMessagesPerImport"), 25000);
                // Only the second field is set, to "1.0.0"; the first and third are empty.
                SettingsContext::setApplicationInformation({std::nullopt, QStringLiteral("1.0.0"), QVariant()});
            },
        .ready =
            [](QQuickWindow &window, ContentView *) {
                // The scroll is done in ready, which then reports the scene ready at once.
                scrollTo(window, "settings.general", "settings.importLimitStepper");
                return true;
            }});
    add({.name = "settings-language-restart",
        .description = "the restart alert after another language was chosen",
        .window = Scene::Window::Settings,
        .drive =
            [](QQuickWindow &window, ContentView *) {
                QObject *picker = child(window, "settings.languagePicker");
                if (!picker)
                    return;
                // The third entry is chosen, and activated is emitted with the same index, as the
                // picker does on a real choice. Ready waits for the restart alert to open.
                picker->setProperty("currentIndex", 2);
                QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, 2));
            },
        .ready =
            [](QQuickWindow &window, ContentView *) {
                QObject *alert = child(window, "settings.languageRestartAlert");
                return alert && alert->property("opened").toBool();
            }});
    add({.name = "settings-spotlight-error",
        .description = "the indexing-error alert of a rebuild whose second batch was refused",
        .window = Scene::Window::Settings,
        .prepare =
            [] {
                const QString folder = QDir(Paths::dataRoot()).filePath(QStringLiteral("picked"));
                QDir().mkpath(folder);
                const QString archive = folder + QStringLiteral("/Archive.mbox");
                writeSampleArchive(archive, 120, 4);
                importIntoStore({archive});
                // A stall point of 1000 pauses is never reached here. The second IndexItems call
                // is refused, which raises the indexing-error alert.
                installIndex(1000, 2);
            },
        .drive =
            [](QQuickWindow &window, ContentView *) {
                showTab(window, SettingsTab::Spotlight);
                if (SpotlightTabState *state = spotlightState(window))
                    state->rebuildIndex();
            },
        .ready =
            [](QQuickWindow &window, ContentView *) {
                QObject *alert = child(window, "spotlight.indexError");
                return alert && alert->property("opened").toBool();
            }});
    add({.name = "settings-spotlight-rebuild",
        .description = "the Spotlight tab with the outdated-index warning and a rebuild at 40 %",
        .window = Scene::Window::Settings,
        .prepare =
            [] {
                const QString folder = QDir(Paths::dataRoot()).filePath(QStringLiteral("picked"));
                QDir().mkpath(folder);
                const QString archive = folder + QStringLiteral("/Archive.mbox");
                writeSampleArchive(archive, 250, 3);
                importIntoStore({archive});
                SettingsStore &settings = standardSettings();
                // The settings record an earlier index of 250 messages with a fixed last-update
                // time.
                settings.setValue(QStringLiteral("spotlightIndexedCount"), 250);
                settings.setValue(QStringLiteral("lastIndexUpdate"),
                    double(QDateTime(QDate(2025, 3, 14), QTime(9, 41)).toSecsSinceEpoch()));
                installIndex(2); // batches of 50: the second pause comes at 100 of 250
            },
        .drive =
            [](QQuickWindow &window, ContentView *) {
                showTab(window, SettingsTab::Spotlight);
                if (SpotlightTabState *state = spotlightState(window)) {
                    // indexingOptionChanged is called before the rebuild starts.
                    state->indexingOptionChanged();
                    state->rebuildIndex();
                }
            },
        .ready =
            [](QQuickWindow &window, ContentView *) {
                SpotlightTabState *state = spotlightState(window);
                // 40% is 100 of 250 messages, where the second pause stalls the rebuild. Until
                // then, ready returns false and the scroll waits.
                if (!state || state->percentText() != QLatin1String("40%"))
                    return false;
                scrollTo(window, "settings.spotlight", "spotlight.outdatedWarning");
                return true;
            }});
    add({.name = "settings-spotlight-off",
        .description = "the Spotlight tab with indexing switched off",
        .window = Scene::Window::Settings,
        .prepare =
            [] {
                // With indexing off, the index is still installed, stalling at its first pause.
                standardSettings().setValue(QStringLiteral("spotlightIndexingEnabled"), false);
                installIndex(1);
            },
        .drive = [](QQuickWindow &window, ContentView *) { showTab(window, SettingsTab::Spotlight); }});
});

} // namespace

} // namespace tavrin::gallery
