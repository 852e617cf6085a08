// The intelligence settings tab: the status row for each availability, the half-second check on
// each appearance (and leaving during it), which sections show for which availability and master
// switch, the switches bound to their settings, and the system-settings button.

#include "app/StaticQmlPlugins.h"
#include "foundation/Log.h"
#include "platform/Clock.h"
#include "platform/QmlViews.h"
#include "platform/Setting.h"
#include "platform/SettingsStore.h"
#include "platform/Symbols.h"
#include "platform/Translations.h"
#include "platform/UrlOpener.h"
#include "settings/IntelligenceTabState.h"
#include "settings/SettingsContext.h"

#include "../common/FakeLanguageModel.h"
#include "../common/QuickItems.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;
using namespace std::chrono_literals;
using test::FakeLanguageModel;
using test::findItem;
using Case = IntelligenceService::Availability::Case;
using Status = LanguageModelAvailability::Status;

// Lets Status be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Status)

namespace {

// Used both as the model's reason and inside the expected subtitles, so the two always agree.
const QString kNotConfigured = QStringLiteral("No local language model is configured.");

// A tab's world: settings of its own (which the QML settings use too), a fake clock, a scripted
// model and the log.
struct Fixture {
    QTemporaryDir dir;
    SettingsStore settings {dir.filePath(QStringLiteral("settings.conf"))};
    // The tab's half-second check is timed on this clock, so the tests move time by hand with
    // advance() and never wait.
    FakeClock clock;
    std::unique_ptr<SettingsContext> context;
    // install() puts the fake model in place for the tab. The destructor clears the shared model
    // so the next test starts without it.
    std::shared_ptr<FakeLanguageModel> model = FakeLanguageModel::install();
    // The capture sink is declared before previousSink, so it exists when setSink installs it.
    // setSink returns the sink it replaces, and the destructor puts that one back.
    std::shared_ptr<log::CaptureSink> log = std::make_shared<log::CaptureSink>();
    std::shared_ptr<log::Sink> previousSink = log::setSink(log);

    Fixture()
    {
        SettingsContext::Services services;
        services.settings = &settings;
        services.clock = &clock;
        context = std::make_unique<SettingsContext>(services);
        Setting::setDefaultStore(&settings);
    }
    ~Fixture()
    {
        Setting::setDefaultStore(nullptr);
        log::setSink(previousSink);
        LanguageModel::setShared(nullptr);
    }

    // Keeps only the records in the IntelligenceSettings category, so lines from other parts of
    // the program never change the counts the tests compare.
    std::vector<log::Record> statusLines() const
    {
        std::vector<log::Record> out;
        for (const log::Record &r : log->records()) {
            if (r.category == "IntelligenceSettings")
                out.push_back(r);
        }
        return out;
    }
};

// The tab shown in a window over the fixture's context.
struct ShownTab {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> tab;
    // Collects every QML engine warning; the tests require it to be empty at the end.
    QStringList warnings;

    bool show(Fixture &f)
    {
        // Connected before the component is created, so warnings raised while loading or
        // completing the tab are also caught.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &e : list)
                warnings << e.toString();
        });
        QQmlComponent component(
            &engine, qmlView(QStringLiteral("Tavrin.Settings"), QStringLiteral("IntelligenceSettingsTab")));
        // Passing context as an initial property means the tab's bindings see it from the start.
        tab.reset(component.createWithInitialProperties({{"context", QVariant::fromValue(f.context.get())}}));
        if (!tab) {
            qWarning() << component.errorString();
            return false;
        }
        auto *item = qobject_cast<QQuickItem *>(tab.get());
        // The window and the tab get the same fixed size, so all sections are laid out inside it.
        window.resize(600, 900);
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(600, 900));
        window.show();
        // Exposed is enough here, because the tab is driven by mouse clicks and property changes,
        // not by keys.
        return QTest::qWaitForWindowExposed(&window);
    }
    QQuickItem *item(const char *name) { return findItem(window.contentItem(), QLatin1String(name)); }
    // A name that is not found counts as not shown.
    bool shown(const char *name)
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    // Gives the state object the QML tab exposes, so the tests can check it after visibility
    // changes.
    IntelligenceTabState *state() { return tab->property("tabState").value<IntelligenceTabState *>(); }
};

} // namespace

class TstIntelligenceSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    // The reason only matters for the unavailable case. The last row checks that "%" and "%@" in a
    // reason pass through as plain text and are not treated as format arguments.
    void statusRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("available") << int(Case::available) << QString() << "checkmark.circle.fill"
                                   << "#34c759"
                                   << "Apple Intelligence disponible"
                                   << "Todas las funciones están listas para usar";
        QTest::newRow("device not eligible") << int(Case::deviceNotEligible) << QString() << "xmark.circle.fill"
                                             << "#ff3b30"
                                             << "Dispositivo no compatible"
                                             << "Este dispositivo no soporta Apple Intelligence";
        QTest::newRow("switched off") << int(Case::appleIntelligenceNotEnabled) << QString()
                                      << "exclamationmark.triangle.fill"
                                      << "#ff9500"
                                      << "Apple Intelligence desactivado"
                                      << "Actívalo en Ajustes del Sistema > Apple Intelligence";
        QTest::newRow("model not ready") << int(Case::modelNotReady) << QString() << "arrow.down.circle.fill"
                                         << "#007aff"
                                         << "Modelo descargándose"
                                         << "Apple Intelligence se está descargando o preparando";
        QTest::newRow("unsupported system") << int(Case::unsupportedOS) << QString() << "xmark.circle.fill"
                                            << "#ff3b30"
                                            << "Sistema no compatible"
                                            << "Apple Intelligence requiere iOS 26 o macOS 26";
        QTest::newRow("another reason") << int(Case::unavailable) << kNotConfigured << "questionmark.circle.fill"
                                        << "#8e8e93"
                                        << "No disponible"
                                        << QStringLiteral(u"Razón: \u2068") + kNotConfigured + QChar(0x2069);
        QTest::newRow("a reason with placeholders")
            << int(Case::unavailable) << "50% of %@ failed"
            << "questionmark.circle.fill"
            << "#8e8e93"
            << "No disponible" << QStringLiteral(u"Razón: \u206850% of %@ failed\u2069");
    }
    void statusRows()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        QFETCH(QString, symbol);
        QFETCH(QString, colour);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        // Calls the static mapping directly, without a tab, a clock or a model.
        const auto row = IntelligenceTabState::statusRow({Case(kind), reason.toStdString()});
        QCOMPARE(row.symbol, symbol);
        // Each symbol must be bundled, not just named.
        QVERIFY(!Symbols::source(row.symbol).isEmpty());
        // QColor::name() gives lower-case "#rrggbb", which is the form of the expected strings.
        QCOMPARE(row.color.name(), colour);
        QCOMPARE(row.title, title);
        QCOMPARE(row.subtitle, subtitle);
    }

    // Driven without QML: appeared() and disappeared() are called by hand, and the check waits on
    // the fake clock.
    void checksHalfASecondAfterEachAppearance()
    {
        Fixture f;
        f.model->current = LanguageModelAvailability::unavailable(kNotConfigured);
        IntelligenceTabState tab;
        tab.setContext(f.context.get());
        // Before the first check: the spinner, and the model counts as not ready.
        QVERIFY(tab.isCheckingAvailability());
        QCOMPARE(tab.modelAvailability().kind, Case::modelNotReady);

        tab.appeared();
        // At 499 ms the check has not run and nothing is logged. The missing 1 ms brings it to
        // exactly 500 ms, when the model is read and one Info line is logged.
        f.clock.advance(499ms);
        QVERIFY(tab.isCheckingAvailability());
        QVERIFY(f.statusLines().empty());
        f.clock.advance(1ms);
        QVERIFY(!tab.isCheckingAvailability());
        QCOMPARE(tab.modelAvailability().kind, Case::unavailable);
        QCOMPARE(tab.statusSubtitle(), QStringLiteral(u"Razón: \u2068") + kNotConfigured + QChar(0x2069));
        auto lines = f.statusLines();
        QCOMPARE(lines.size(), std::size_t(1));
        QCOMPARE(lines[0].level, log::Level::Info);
        QCOMPARE(lines[0].format, std::string("Estado de Apple Intelligence: %s"));
        // The format keeps the %s, while the message shows the argument as "<private>". The
        // argument itself still carries the full description of the availability.
        QCOMPARE(lines[0].message, std::string("Estado de Apple Intelligence: <private>"));
        QCOMPARE(lines[0].args.at(0).text, "unavailable(\"" + kNotConfigured.toStdString() + "\")");

        // Shown again: the spinner over the old answer, then the fresh one.
        f.model->current = LanguageModelAvailability::available();
        // A new appearance starts a new pause. Until it ends, the old answer stays in place, so
        // the tab is not yet available.
        tab.appeared();
        QVERIFY(tab.isCheckingAvailability());
        QVERIFY(!tab.isAvailable());
        // Left during the pause: the check completes at once.
        tab.disappeared();
        QVERIFY(!tab.isCheckingAvailability());
        QVERIFY(tab.isAvailable());
        QCOMPARE(f.statusLines().back().args.at(0).text, std::string("available"));
        QCOMPARE(f.clock.pendingCount(), 0);
        // With no pause pending, neither the passing time nor a second disappeared() logs
        // anything, so there are two lines in all.
        f.clock.advance(1000ms);
        tab.disappeared(); // nothing pausing: nothing happens
        QCOMPARE(f.statusLines().size(), std::size_t(2));
    }

    // Columns: the model status, whether the master switch is stored as off, and whether the
    // activation section, the feature section and the open-settings button are visible, plus the
    // status title.
    void sectionsFollowTheAvailability_data()
    {
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("masterOff");
        QTest::addColumn<bool>("activation");
        QTest::addColumn<bool>("features");
        QTest::addColumn<bool>("openButton");
        QTest::addColumn<QString>("title");
        QTest::newRow("available") << Status::Available << false << true << true << false
                                   << "Apple Intelligence disponible";
        QTest::newRow("available, master switch off")
            << Status::Available << true << true << false << false << "Apple Intelligence disponible";
        QTest::newRow("switched off in the system")
            << Status::FeatureNotEnabled << false << false << false << true << "Apple Intelligence desactivado";
        QTest::newRow("not eligible") << Status::DeviceNotEligible << false << false << false << false
                                      << "Dispositivo no compatible";
        QTest::newRow("not ready") << Status::ModelNotReady << false << false << false << false
                                   << "Modelo descargándose";
        QTest::newRow("not configured") << Status::Unavailable << false << false << false << false << "No disponible";
    }
    void sectionsFollowTheAvailability()
    {
        QFETCH(Status, status);
        QFETCH(bool, masterOff);
        QFETCH(bool, activation);
        QFETCH(bool, features);
        QFETCH(bool, openButton);
        QFETCH(QString, title);
        Fixture f;
        // The reason is given for every status but only shows for Unavailable, whose title is "No
        // disponible".
        f.model->current = {status, kNotConfigured};
        if (masterOff)
            f.settings.setValue(QStringLiteral("intelligenceEnabled"), false);
        // The opener is installed before the tab is shown, so any URL the button opens would be
        // recorded.
        auto opener = std::make_shared<FakeUrlOpener>();
        UrlOpener::setShared(opener);
        ShownTab shown;
        QVERIFY(shown.show(f));

        // Until the check ends: the spinner, no switches, the third requirement unmet.
        QVERIFY(shown.shown("intelligence.checking") && !shown.shown("intelligence.status"));
        QVERIFY(!shown.shown("intelligence.activation") && !shown.shown("intelligence.features"));
        QObject *requirement = shown.item("intelligence.enabledRequirement");
        // While the check runs, the requirement is unmet even when the model will turn out to be
        // available.
        QCOMPARE(requirement->property("isMet").toBool(), false);
        // Exactly the half-second pause, so the check completes here.
        f.clock.advance(500ms);

        QVERIFY(!shown.shown("intelligence.checking") && shown.shown("intelligence.status"));
        QCOMPARE(shown.item("intelligence.statusTitle")->property("text").toString(), title);
        QCOMPARE(shown.shown("intelligence.activation"), activation);
        QCOMPARE(shown.shown("intelligence.features"), features);
        QCOMPARE(shown.shown("intelligence.openSystemSettings"), openButton);
        // The requirement follows only the status: it is met for Available even when the master
        // switch is off.
        QCOMPARE(requirement->property("isMet").toBool(), status == Status::Available);
        if (openButton) {
            // This desktop has no settings page for the model: nothing opens.
            QMetaObject::invokeMethod(shown.item("intelligence.openSystemSettings"), "clicked");
            QVERIFY(opener->opened.isEmpty());
        }
        // Compared only after the check and the clicks, so warnings from those steps are counted
        // too.
        QCOMPARE(shown.warnings, QStringList());
        UrlOpener::setShared(nullptr);
    }

    void switchesAreTheSettings()
    {
        Fixture f;
        ShownTab shown;
        QVERIFY(shown.show(f));
        f.clock.advance(500ms);
        // These keys are both the settings keys and the objectNames of the switches.
        const QStringList keys {"intelligenceEnabled", "enableSmartSummaries", "enableSmartReply",
            "enableCategoryDetection", "enableSentimentAnalysis"};
        const QList<bool> defaults {true, true, true, true, false};
        for (int i = 0; i < keys.size(); ++i) {
            QQuickItem *control = findItem(shown.window.contentItem(), keys[i]);
            QVERIFY2(control && control->isVisible(), qPrintable(keys[i]));
            QCOMPARE(control->property("checked").toBool(), defaults[i]);
            QVERIFY(!f.settings.contains(keys[i])); // defaults are not written
        }

        // A click stores at once; the master switch takes the feature switches away and back,
        // unchanged.
        const auto click = [&](const QString &key) {
            QQuickItem *control = findItem(shown.window.contentItem(), key);
            QTest::mouseClick(&shown.window, Qt::LeftButton, {},
                control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint());
        };
        click(QStringLiteral("enableSentimentAnalysis"));
        QCOMPARE(f.settings.value(QStringLiteral("enableSentimentAnalysis")), QVariant(true));
        click(QStringLiteral("intelligenceEnabled"));
        // With the master switch off, the feature section is hidden but the activation section,
        // which holds the master switch, stays visible.
        QCOMPARE(f.settings.value(QStringLiteral("intelligenceEnabled")), QVariant(false));
        QVERIFY(!shown.shown("intelligence.features"));
        QVERIFY(shown.shown("intelligence.activation"));
        click(QStringLiteral("intelligenceEnabled"));
        QVERIFY(shown.shown("intelligence.features"));
        // The sentiment switch comes back checked, as it was stored, so hiding the section changes
        // nothing.
        QCOMPARE(findItem(shown.window.contentItem(), QStringLiteral("enableSentimentAnalysis"))
                     ->property("checked")
                     .toBool(),
            true);
        // A switch the user never touched stays unwritten, even after its section was hidden and
        // shown again.
        QCOMPARE(f.settings.contains(QStringLiteral("enableSmartReply")), false);

        // Hidden during a new check's pause: the check completes at once.
        f.model->current = LanguageModelAvailability::unavailable(kNotConfigured);
        auto *item = qobject_cast<QQuickItem *>(shown.tab.get());
        // Hiding and showing the item counts as a new appearance and starts another pause.
        item->setVisible(false);
        item->setVisible(true);
        QVERIFY(shown.state()->isCheckingAvailability());
        item->setVisible(false);
        QVERIFY(!shown.state()->isCheckingAvailability());
        QCOMPARE(shown.state()->modelAvailability().kind, Case::unavailable);
        // One line from the check after the first 500 ms, and one from the check that completed
        // when the tab was hidden.
        QCOMPARE(f.statusLines().size(), std::size_t(2));
        QCOMPARE(shown.warnings, QStringList());
    }
};

QTEST_MAIN(TstIntelligenceSettings)
#include "tst_intelligencesettings.moc"
