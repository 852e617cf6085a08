// The Spotlight settings tab: rebuilds from the store with progress, failures, the indexing switch
// (also while a rebuild runs), the outdated-index warning, the alerts, and what the view shows.

#include "app/StaticQmlPlugins.h"
#include "platform/FakeSearchableIndex.h"
#include "platform/QmlViews.h"
#include "platform/Setting.h"
#include "platform/SettingsStore.h"
#include "services/SpotlightIndexService.h"
#include "settings/SettingsContext.h"
#include "settings/SpotlightTabState.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "storage/StoreOwner.h"

#include <QDateTime>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tavrin;
using Operation = FakeSearchableIndex::Operation;
using namespace std::chrono_literals;

namespace {

// Drives SpotlightTabState against a fake searchable index and an in-memory store, and checks both
// the tab's properties and the settings the index service writes. Each test builds a Fixture,
// which wires the store, the service and the settings into a SettingsContext and hands that
// context to the tab. A rebuild runs asynchronously, so tests start it and then poll with waitIdle
// or QTRY until isIndexing turns false. The fake index records every call by kind, so tests can
// compare the exact order of clears and batches; it can also be slowed down or made to fail on a
// chosen call. The last test loads the QML tab over the same context.
std::vector<EmailMessage> messages(int n)
{
    std::vector<EmailMessage> list;
    for (int i = 0; i < n; ++i) {
        EmailMessage m;
        // Ids m0, m1 and so on keep every message distinct, so n saved messages give n indexed
        // items.
        m.id = "m" + std::to_string(i);
        m.sourceLibraryID = "lib";
        m.sourceLibraryName = "Archive";
        m.subject = "Subject " + std::to_string(i);
        m.from = {std::string("Ana"), "ana@example.com"};
        m.plainBody = SharedString("body " + std::to_string(i));
        list.push_back(std::move(m));
    }
    return list;
}

// A tab over a store of `n` messages, the fake index and settings of its own (which the QML
// settings use too), with the log captured.
struct Fixture {
    // Declared first so the directory exists before settings opens its file in it; members are
    // built in declaration order and destroyed in reverse, so the directory also goes last.
    QTemporaryDir dir;
    SettingsStore settings {dir.filePath(QStringLiteral("settings.conf"))};
    std::shared_ptr<FakeSearchableIndex> index = std::make_shared<FakeSearchableIndex>();
    // Built from index and settings, which must be declared above it for the same reason.
    SpotlightIndexService service {index, settings};
    std::shared_ptr<StoreOwner> store;
    std::unique_ptr<SettingsContext> context;
    // Declared after context, so it is destroyed before the context it points to.
    SpotlightTabState tab;
    std::shared_ptr<log::CaptureSink> log = std::make_shared<log::CaptureSink>();
    // Installing the capture sink while this member is initialised keeps the old sink, which the
    // destructor puts back.
    std::shared_ptr<log::Sink> previousSink = log::setSink(log);

    explicit Fixture(int n)
    {
        // No pause between batches, so rebuilds finish quickly; the switch test slows the fake
        // index instead.
        service.setPauseDuration(0ms);
        auto opened = ModelContainer::openInMemory();
        QVERIFY(opened);
        auto container = std::make_shared<ModelContainer>(std::move(opened.value()));
        // With n at zero nothing is saved, which gives the empty-store case.
        if (n > 0)
            QVERIFY(MessageStore(*container).saveMessages(messages(n)));
        // The fixture's store pointer is one holder of the store;
        // rebuildOutlivesTheTabAndItsWindow drops it while a rebuild runs.
        store = std::make_shared<StoreOwner>(container);
        SettingsContext::Services services;
        services.store = store;
        services.spotlight = &service;
        services.settings = &settings;
        context = std::make_unique<SettingsContext>(services);
        tab.setContext(context.get());
        // QML Setting objects read and write this same store, so the view and the service see the
        // same values.
        Setting::setDefaultStore(&settings);
    }
    ~Fixture()
    {
        // Cleared before settings is destroyed, so no Setting keeps a pointer to it.
        Setting::setDefaultStore(nullptr);
        log::setSink(previousSink);
    }

    // -1 stands for a counter that was never written, which is distinct from a written zero.
    qint64 count() const { return settings.intValue(QStringLiteral("spotlightIndexedCount"), -1); }
    double lastUpdate() const { return settings.doubleValue(QStringLiteral("lastIndexUpdate"), -1); }
    void setIndexing(bool on) { settings.setValue(QStringLiteral("spotlightIndexingEnabled"), on); }
    // The user's switch: stores the value, then the tab's handler runs.
    void toggleIndexing(bool on)
    {
        setIndexing(on);
        tab.handleIndexingToggle(on);
    }
    bool waitIdle()
    {
        // Runs the event loop while polling, so queued rebuild work can advance; returns false
        // after ten seconds.
        return QTest::qWaitFor([&] { return !tab.isIndexing(); }, 10000);
    }
    std::vector<Operation> operations() const
    {
        std::vector<Operation> out;
        // Keeps only the kind of each recorded call, in call order, for comparing sequences.
        for (const auto &call : index->calls())
            out.push_back(call.operation);
        return out;
    }
};

} // namespace

class TstSpotlightSettings : public QObject {
    Q_OBJECT

    static QObject *show(QQmlEngine &engine, QQuickWindow &window, SettingsContext *context)
    {
        // Creation is split into begin and complete so the context is already set when the
        // component finishes creating and its bindings first evaluate; the caller owns the
        // returned object.
        QQmlComponent component(
            &engine, qmlView(QStringLiteral("Tavrin.Settings"), QStringLiteral("SpotlightSettingsTab")));
        QObject *view = component.beginCreate(engine.rootContext());
        if (!view) {
            qWarning() << component.errorString();
            return nullptr;
        }
        component.setInitialProperties(view, {{QStringLiteral("context"), QVariant::fromValue(context)}});
        qobject_cast<QQuickItem *>(view)->setParentItem(window.contentItem());
        component.completeCreate();
        return view;
    }

private slots:
    // Batches hold 50 messages. 120 messages give batches of 50, 50 and 20, so progress reads
    // 50/120 = 0.416, shown as 41%, then 100/120 = 0.833, shown as 83%, then 100%. 50 messages fit
    // in one batch, and an empty store emits no progress at all.
    void rebuildShowsProgressAndWritesTheCounters_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("percents"); // shown after each batch
        QTest::newRow("three batches") << 120 << QStringList {"41%", "83%", "100%"};
        QTest::newRow("one batch") << 50 << QStringList {"100%"};
        QTest::newRow("empty store") << 0 << QStringList {};
    }
    void rebuildShowsProgressAndWritesTheCounters()
    {
        QFETCH(int, stored);
        QFETCH(QStringList, percents);
        Fixture f(stored);
        // A stale update time plus a pending option change, so the checks at the end show that the
        // rebuild overwrote the first and cleared the second.
        f.settings.setValue(QStringLiteral("lastIndexUpdate"), 1000.0);
        f.tab.indexingOptionChanged();
        QStringList shown;
        // Connected before the rebuild starts; the expected lists hold no 0%, so the start shows
        // its zero without a progress signal.
        connect(&f.tab, &SpotlightTabState::indexingProgressChanged, &f.tab, [&] { shown << f.tab.percentText(); });

        // Seconds since the epoch, the unit the service writes; the check below allows one second
        // of slack for a coarser stored time.
        const double before = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
        f.tab.rebuildIndex();
        // The tab turns busy synchronously, before any batch has run.
        QVERIFY(f.tab.isIndexing());
        QCOMPARE(f.tab.percentText(), QStringLiteral("0%"));
        QVERIFY(f.waitIdle());

        QCOMPARE(shown, percents);
        // The counter and the index both end at the full store size, which is zero for the empty
        // store.
        QCOMPARE(f.count(), qint64(stored));
        QCOMPARE(qint64(f.index->items().size()), qint64(stored));
        QVERIFY(f.lastUpdate() >= before - 1);
        QVERIFY(!f.tab.showingIndexError() && !f.tab.needsRebuild());
    }

    void failedRebuildOpensTheErrorAlert_data()
    {
        QTest::addColumn<bool>("storeFails");
        QTest::addColumn<qint64>("indexedBefore");
        // When the second IndexItems call fails, the first batch of 50 stays in the index; when
        // the store cannot be read, the rebuild fails before any batch, so nothing is indexed.
        QTest::newRow("index refuses batch 2") << false << qint64(50);
        QTest::newRow("store cannot be read") << true << qint64(0);
    }
    void failedRebuildOpensTheErrorAlert()
    {
        QFETCH(bool, storeFails);
        QFETCH(qint64, indexedBefore);
        Fixture f(120);
        // A counter and an update time left from an earlier rebuild, to see which of them the
        // failure touches.
        f.settings.setValue(QStringLiteral("spotlightIndexedCount"), 120);
        f.settings.setValue(QStringLiteral("lastIndexUpdate"), 1000.0);
        if (storeFails)
            QVERIFY(f.store
                        ->write([](MessageStore &stored) {
                            // Dropping both tables makes the rebuild's read of the store fail.
                            return stored.container().database().execute("DROP TABLE attachment; DROP TABLE message");
                        })
                        .result());
        else
            f.index->failCall(Operation::IndexItems, 2, Error {"disk full", 28});
        // Marks the index outdated, so the check below shows that a failed rebuild still hides the
        // warning.
        f.tab.indexingOptionChanged();

        f.tab.rebuildIndex();
        QVERIFY(f.waitIdle());
        QVERIFY(f.tab.showingIndexError());
        QVERIFY2(f.tab.indexError()->startsWith(QStringLiteral("Error al indexar mensajes: ")),
            qPrintable(*f.tab.indexError()));
        if (!storeFails)
            QCOMPARE(*f.tab.indexError(), QStringLiteral(u"Error al indexar mensajes: \u2068disk full\u2069"));
        QVERIFY(!f.tab.needsRebuild()); // any finished rebuild hides the warning
        QCOMPARE(qint64(f.index->items().size()), indexedBefore); // what was indexed stays
        // A failed rebuild leaves the stored update time untouched.
        QCOMPARE(f.lastUpdate(), 1000.0);
        if (!storeFails)
            QCOMPARE(f.count(), 0); // cleared first, never written with the total
        const auto records = f.log->records();
        // The error must be logged under this category and format, and the logged message must
        // carry the private marker.
        QVERIFY(std::any_of(records.begin(), records.end(), [](const log::Record &r) {
            return r.category == "SpotlightSettings" && r.level == log::Level::Error
                && r.format == "Error en indexación de Spotlight: %s"
                && r.message.find("<private>") != std::string::npos;
        }));

        // Closing the alert in any way clears the error; the tab can rebuild again.
        f.tab.setShowingIndexError(false);
        // Closing the alert clears the stored error as well as the flag.
        QVERIFY(!f.tab.showingIndexError() && !f.tab.indexError());
    }

    void confirmationWarningAndTexts()
    {
        Fixture f(10);
        // Rebuilding asks first; cancelling starts nothing.
        f.tab.requestRebuild();
        QVERIFY(f.tab.showingRebuildConfirmation());
        // Closing the confirmation through its setter is the cancel path, because confirmRebuild
        // is never called.
        f.tab.setShowingRebuildConfirmation(false);
        // Lets anything queued by the request run before checking that no call reached the index.
        QCoreApplication::processEvents();
        QVERIFY(!f.tab.isIndexing() && f.index->calls().empty());

        // Changing an option and changing it back still leaves the index outdated.
        f.tab.indexingOptionChanged();
        // indexingOptionChanged only marks the index outdated and never toggles that mark back, so
        // a second call keeps it set.
        f.tab.indexingOptionChanged();
        QVERIFY(f.tab.needsRebuild());
        f.tab.requestRebuild();
        // Confirming both closes the dialog and starts the rebuild at once.
        f.tab.confirmRebuild();
        QVERIFY(!f.tab.showingRebuildConfirmation() && f.tab.isIndexing());
        QVERIFY(f.waitIdle());
        QVERIFY(!f.tab.needsRebuild());

        // Indexing off: a rebuild does nothing at all.
        f.setIndexing(false);
        // setIndexing only writes the setting and bypasses the tab's toggle handler, so no clear
        // runs and the call count can be compared below.
        const size_t calls = f.index->calls().size();
        f.tab.rebuildIndex();
        QVERIFY(!f.tab.isIndexing());
        QCOMPARE(f.index->calls().size(), calls);

        // percent truncates: 0.999 gives 99, not 100, so 100% appears only when progress reaches
        // 1.0.
        QCOMPARE(SpotlightTabState::percent(0.999), 99);
        QCOMPARE(SpotlightTabState::percent(0.57), 57);
        QCOMPARE(SpotlightTabState::percent(1.0), 100);
        // A zero time stands for never updated and gives no line.
        QCOMPARE(SpotlightTabState::lastUpdateLine(0), QString());
        QVERIFY(SpotlightTabState::lastUpdateLine(1741945260).startsWith(QStringLiteral("Última actualización: ")));
    }

    void indexingSwitch()
    {
        // Counters as they would be after a finished rebuild of all 60 messages.
        Fixture f(60);
        f.settings.setValue(QStringLiteral("spotlightIndexedCount"), 60);
        f.settings.setValue(QStringLiteral("lastIndexUpdate"), 1000.0);
        // Off clears without asking; the last-update time stays.
        f.toggleIndexing(false);
        // The clear finishes asynchronously, so the counter is polled.
        QTRY_COMPARE(f.count(), 0);
        // Turning indexing off issues a single DeleteDomains call and indexes no batch.
        QCOMPARE(f.operations(), std::vector<Operation> {Operation::DeleteDomains});
        QCOMPARE(f.lastUpdate(), 1000.0);
        QVERIFY(!f.tab.isIndexing());
        // On rebuilds without asking.
        f.toggleIndexing(true);
        // Turning indexing on starts a rebuild at once and skips the confirmation that
        // requestRebuild would show.
        QVERIFY(f.tab.isIndexing() && !f.tab.showingRebuildConfirmation());
        QVERIFY(f.waitIdle());
        QCOMPARE(f.count(), 60);
    }

    // 150 messages make three batches of 50. With duringBatch, each fake index call takes 150 ms
    // and the switch comes 40 ms into the second batch's call, so that batch still completes.
    // Otherwise each call takes 5 ms and the switch comes right at the first progress signal, in
    // the pause before batch 2. A single off ends with an empty index; off then on ends with a
    // fresh rebuild of all 150 messages.
    void switchDuringRebuildStopsItAfterItsBatch_data()
    {
        QTest::addColumn<QList<bool>>("switches");
        QTest::addColumn<bool>("duringBatch"); // or in the pause after one
        QTest::addColumn<qint64>("indexedAtEnd");
        QTest::newRow("off: then the clear") << QList<bool> {false} << false << qint64(0);
        QTest::newRow("off while a batch is indexed") << QList<bool> {false} << true << qint64(0);
        QTest::newRow("off and on: then a new rebuild") << QList<bool> {false, true} << false << qint64(150);
        QTest::newRow("off and on while a batch is indexed") << QList<bool> {false, true} << true << qint64(150);
    }
    void switchDuringRebuildStopsItAfterItsBatch()
    {
        QFETCH(QList<bool>, switches);
        QFETCH(bool, duringBatch);
        QFETCH(qint64, indexedAtEnd);
        Fixture f(150);
        f.index->setDelay(duringBatch ? 150ms : 5ms);
        // Makes sure the switch happens once, on the first progress after the first batch.
        bool switched = false;
        const auto flip = [&] {
            switched = true;
            for (bool on : switches)
                f.toggleIndexing(on);
        };
        connect(&f.tab, &SpotlightTabState::indexingProgressChanged, &f.tab, [&] {
            // Skips the zero progress of the start and any progress after the switch.
            if (switched || f.tab.indexingProgress() <= 0)
                return;
            // After the first batch: at once, or once the second is on its way to the index.
            if (duringBatch)
                QTimer::singleShot(40ms, &f.tab, flip);
            else
                flip();
        });
        f.tab.rebuildIndex();
        // Polls until the progress handler has flipped the switch.
        QTRY_VERIFY(switched);
        QVERIFY(f.waitIdle());
        // Polled, because the final clear or the new rebuild may still be finishing after waitIdle
        // returns.
        QTRY_COMPARE(qint64(f.index->items().size()), indexedAtEnd);
        QTRY_COMPARE(f.count(), indexedAtEnd);

        // The stopped rebuild ended with the batch it was on, and nothing ran between its batches.
        std::vector<Operation> expected {Operation::DeleteDomains, Operation::IndexItems};
        if (duringBatch)
            expected.push_back(Operation::IndexItems);
        expected.push_back(Operation::DeleteDomains);
        const std::vector<Operation> ops = f.operations();
        QVERIFY(ops.size() >= expected.size());
        // Only the prefix is compared, since the off-and-on rows go on with the calls of a second
        // rebuild.
        QCOMPARE(std::vector<Operation>(ops.begin(), ops.begin() + qsizetype(expected.size())), expected);
        QVERIFY(!f.tab.showingIndexError()); // a stop the user caused is no error
        QVERIFY(!f.tab.isIndexing());
    }

    void rebuildOutlivesTheTabAndItsWindow()
    {
        Fixture f(120);
        // 100 ms per call keeps the rebuild in progress while the test tears down its owners.
        f.index->setDelay(100ms);
        auto tab = std::make_unique<SpotlightTabState>();
        tab->setContext(f.context.get());
        tab->rebuildIndex();
        QTRY_VERIFY(f.index->callCount(Operation::IndexItems) >= 1);
        // Fewer than the three calls that 120 messages need, so the rebuild has not ended yet.
        QVERIFY(f.index->callCount(Operation::IndexItems) < 3);
        // The settings go away, and with them the last hold on the store but the rebuild's.
        tab.reset();
        // The fixture's own tab also points at the context and must let go of it before the
        // context is destroyed.
        f.tab.setContext(nullptr);
        f.context.reset();
        f.store.reset();
        // All three batches still complete and the counter is written, even though no tab or
        // context remains.
        QTRY_COMPARE(f.count(), 120);
        QCOMPARE(f.index->items().size(), size_t(120));
    }

    void viewFollowsTheStateAndTheSettings()
    {
        // An empty store, so the rebuilds below have no messages to index.
        Fixture f(0);
        QQmlEngine engine;
        QQuickWindow window; // the alerts open over a window
        std::unique_ptr<QObject> view(show(engine, window, f.context.get()));
        QVERIFY(view);
        // The view creates its own tab state from the context and exposes it as tabState; the test
        // drives that object, not f.tab.
        auto *tab = qobject_cast<SpotlightTabState *>(view->property("tabState").value<QObject *>());
        QVERIFY(tab);
        // Also returns false when the item is missing, so a missing item counts as hidden.
        const auto shown = [&](const char *name) {
            QObject *item = view->findChild<QObject *>(QLatin1String(name));
            return item && item->property("visible").toBool();
        };
        const auto enabled = [&](const char *name) {
            return view->findChild<QObject *>(QLatin1String(name))->property("enabled").toBool();
        };
        const char *whileOn[]
            = {"spotlight.statusRow", "spotlight.indexedCount", "spotlight.options", "spotlight.maintenance"};
        for (const char *name : whileOn)
            QVERIFY2(shown(name), name);
        // Progress shows only while rebuilding, the warning only after an option change, and the
        // update line only once an update time is stored; fresh settings have none of these.
        QVERIFY(!shown("spotlight.outdatedWarning") && !shown("spotlight.progress") && !shown("spotlight.lastUpdate"));

        // An option switched by the user: the warning appears.
        QObject *bodies = view->findChild<QObject *>(QStringLiteral("indexMessageBodies"));
        // Calling toggle and then emitting toggled mimics a click: toggle flips the switch, and
        // toggled runs the view's handler.
        QVERIFY(QMetaObject::invokeMethod(bodies, "toggle") && QMetaObject::invokeMethod(bodies, "toggled"));
        // The read defaults to true, so a false result can only come from a write.
        QCOMPARE(f.settings.boolValue(QStringLiteral("indexMessageBodies"), true), false);
        QVERIFY(shown("spotlight.outdatedWarning"));

        // A counter written by the service shows at once.
        f.settings.setValue(QStringLiteral("lastIndexUpdate"), 1741945260.0);
        // Checked without waiting, so the view follows the settings store at once.
        QVERIFY(shown("spotlight.lastUpdate"));

        // While a rebuild runs: progress shown, both buttons disabled.
        f.index->setDelay(50ms);
        QVERIFY(enabled("spotlight.rebuild") && enabled("spotlight.clear"));
        tab->rebuildIndex();
        // Checked right after the call, while the rebuild is running.
        QVERIFY(shown("spotlight.progress") && !enabled("spotlight.rebuild") && !enabled("spotlight.clear"));
        QTRY_VERIFY(!tab->isIndexing());
        QVERIFY(!shown("spotlight.progress") && enabled("spotlight.rebuild"));

        // The two alerts open with their state, and closing one resets it.
        QObject *confirmation = view->findChild<QObject *>(QStringLiteral("spotlight.rebuildConfirmation"));
        tab->requestRebuild();
        // The dialog opens from the tab's state once the event loop has run.
        QTRY_VERIFY(confirmation->property("opened").toBool());
        // Rejecting the dialog clears the request without starting a rebuild.
        QVERIFY(QMetaObject::invokeMethod(confirmation, "reject"));
        QTRY_VERIFY(!tab->showingRebuildConfirmation());
        QVERIFY(!tab->isIndexing());
        tab->requestRebuild();
        QTRY_VERIFY(confirmation->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(confirmation, "accept"));
        // Accepting starts the rebuild at once and clears the request.
        QVERIFY(tab->isIndexing() && !tab->showingRebuildConfirmation());
        QTRY_VERIFY(!tab->isIndexing());

        QObject *error = view->findChild<QObject *>(QStringLiteral("spotlight.indexError"));
        // Reporting an error opens the error alert, and closing the alert clears the tab's error
        // state.
        tab->reportIndexingError(Error {"disk full", 28});
        QTRY_VERIFY(error->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(error, "close"));
        QTRY_VERIFY(!tab->showingIndexError());

        // Switched off (here by another view): only the search, about and platform sections.
        f.setIndexing(false);
        for (const char *name : whileOn)
            QVERIFY2(!shown(name), name);
        QVERIFY(!shown("spotlight.outdatedWarning"));
    }
};

// Builds the main function, which runs each private slot in turn and runs data-driven slots once
// per row.
QTEST_MAIN(TstSpotlightSettings)
#include "tst_spotlightsettings.moc"
