/*
 * These tests cover the startup sequence of OrrelyApp. It reads settings and seeds their defaults,
 * applies the language, asks a container factory for a store and falls back from cloud to local on
 * certain errors. On success it starts the sync monitor and logs the start lines. The scripted
 * FakeFactory records every configuration it is asked for, and Logs swaps in a capturing log sink
 * for as long as it lives. Each row then compares the calls, settings, callbacks, log lines and
 * stop message with what it expects. Further tests check the version log line on its own and the
 * help commands.
 */
#include "platform/SettingsStore.h"
#include "storage/OrrelyApp.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;

namespace {

// Hands out scripted results: each call takes the next one (success when the script ran out).
class FakeFactory : public ModelContainerFactory {
public:
    // Indexed by call number. A missing entry or an empty optional means that call succeeds.
    QList<std::optional<QString>> failures; // per call: an error description, or none for success
    QList<StoreConfiguration> calls;

    Result<std::shared_ptr<void>, ContainerError> makeContainer(const StoreSchema &schema,
                                                               const StoreConfiguration &configuration) override
    {
        // QCOMPARE and QVERIFY return from the enclosing function on failure, which needs a void
        // return type. The immediately called lambda gives them one, and a failure here then only
        // records the error.
        [&] {
            QCOMPARE(schema.version, QVersionNumber(1, 0, 0));
            QCOMPARE(schema.recordTypes, (QStringList{"PersistedEmailMessage", "PersistedEmailAttachment",
                                                      "PersistedSearchToken"}));
            QVERIFY(configuration.allowsSave);
        }();
        const qsizetype index = calls.size();
        calls << configuration;
        // With failures {"iCloud gone", "disk full"}, call 0 fails with the first text and call 1
        // with the second. A third call would succeed.
        if (index < failures.size() && failures[index])
            return unexpected(ContainerError{*failures[index], QStringLiteral("Printable(%1)").arg(*failures[index])});
        return std::shared_ptr<void>(std::make_shared<int>(int(index)));
    }
};

struct Logs {
    // Fields are built in declaration order, so the capture sink exists before setSink installs
    // it. setSink returns the sink it replaced.
    std::shared_ptr<log::CaptureSink> sink = std::make_shared<log::CaptureSink>();
    std::shared_ptr<log::Sink> previous = log::setSink(sink);
    // Restores the previous sink, so records made after this object is destroyed are not captured.
    ~Logs() { log::setSink(previous); }
    // "format|arg1|arg2" per line, arguments as given (before redaction).
    QStringList lines() const
    {
        QStringList out;
        for (const auto &r : sink->records()) {
            QString line = QString::fromStdString(r.format);
            for (const auto &a : r.args)
                line += QLatin1Char('|') + QString::fromStdString(a.text);
            out << line;
        }
        return out;
    }
};

enum Config { InMemory, PrimaryCloud, PrimaryLocal };

// Sorts a configuration into one of the three kinds. An in-memory configuration counts as InMemory
// whatever its cloud identifier, and any cloud identifier other than the app's own stops the run.
Config kindOf(const StoreConfiguration &c)
{
    if (c.isStoredInMemoryOnly)
        return InMemory;
    if (c.cloudKitContainerIdentifier) {
        if (*c.cloudKitContainerIdentifier != OrrelyApp::cloudKitContainerIdentifier)
            qFatal("unexpected cloud container");
        return PrimaryCloud;
    }
    // The local fallback has the same form, so PrimaryLocal covers both.
    return PrimaryLocal; // the local fallback has the same form
}

} // namespace

class TstStartup : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void startupSequence_data()
    {
        // Values written to the settings file before the app is built. Keys that are not listed
        // are left absent.
        QTest::addColumn<QVariantMap>("stored");          // settings before start
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<std::optional<QString>>>("failures");
        QTest::addColumn<QList<int>>("configurations");   // Config per container request
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("monitorStarted");
        QTest::addColumn<QString>("language");            // raw value handed to the language step
        QTest::addColumn<QVariantMap>("after");           // settings expected afterwards
        QTest::addColumn<QStringList>("logLines");

        const QStringList app{QStringLiteral("tavrin")};
        const QString started = QStringLiteral("Aplicación iniciada en modo RELEASE");
        const QString version = QStringLiteral("Tavrin v%s (build %s)|1.2|42");
        const QString withCloud = QStringLiteral("ModelContainer inicializado %s iCloud|con");
        const QString withoutCloud = QStringLiteral("ModelContainer inicializado %s iCloud|sin");
        const QVariantMap allTrue{{"iCloudSyncEnabled", true}, {"spotlightIndexingEnabled", true},
                                  {"indexMessageBodies", true}, {"indexAttachments", true}};
        const QList<std::optional<QString>> none;
        // Log lines are compared as the format plus the raw arguments, each separated by a bar, as
        // Logs::lines builds them.
        const auto firstError = [](const QString &d) { return QStringLiteral("Error al crear ModelContainer: %s|") + d; };
        const QString fallback =
            QStringLiteral("Fallback: reintentando sin iCloud (revisa capability + container '%s')|iCloud.com.orrely.Tavrin");

        QTest::newRow("first launch seeds four keys and mirrors to the cloud")
            << QVariantMap{} << app << none << QList<int>{PrimaryCloud} << true << true << "system" << allTrue
            << QStringList{withCloud, started, version};
        QVariantMap keptFalse = allTrue;
        keptFalse["spotlightIndexingEnabled"] = false;
        keptFalse["indexAttachments"] = false;
        QTest::newRow("stored false survives the seeding")
            << QVariantMap{{"spotlightIndexingEnabled", false}, {"indexAttachments", false}} << app << none
            << QList<int>{PrimaryCloud} << true << true << "system" << keptFalse << QStringList{withCloud, started, version};
        QTest::newRow("saved language is applied as stored")
            << QVariantMap{{"appLanguage", "klingon"}} << app << none << QList<int>{PrimaryCloud} << true << true
            << "klingon" << allTrue << QStringList{withCloud, started, version};
        QVariantMap syncOff = allTrue;
        syncOff["iCloudSyncEnabled"] = false;
        QTest::newRow("sync off opens without the cloud, monitor still started")
            << QVariantMap{{"iCloudSyncEnabled", false}} << app << none << QList<int>{PrimaryLocal} << true << true
            << "system" << syncOff << QStringList{withoutCloud, started, version};
        QTest::newRow("screenshots: in-memory store, no monitor")
            << QVariantMap{} << QStringList{"tavrin", "--screenshots"} << none << QList<int>{InMemory} << true << false
            << "system" << allTrue
            << QStringList{QStringLiteral("ModelContainer en memoria para modo screenshot"), started, version};
        // Only the exact argument "--screenshots" selects the in-memory store. A value or a
        // different case falls back to the normal cloud store.
        QTest::newRow("screenshots with a value counts as absent")
            << QVariantMap{} << QStringList{"tavrin", "--screenshots=1"} << none << QList<int>{PrimaryCloud} << true
            << true << "system" << allTrue << QStringList{withCloud, started, version};
        QTest::newRow("screenshots in another case counts as absent")
            << QVariantMap{} << QStringList{"tavrin", "--Screenshots"} << none << QList<int>{PrimaryCloud} << true << true
            << "system" << allTrue << QStringList{withCloud, started, version};
        // A failed in-memory request falls back to the cloud store, yet the monitor still does not
        // start, since screenshot mode remains on.
        QTest::newRow("failed in-memory store falls through to the disk")
            << QVariantMap{} << QStringList{"tavrin", "--screenshots"} << QList<std::optional<QString>>{"no memory"}
            << QList<int>{InMemory, PrimaryCloud} << true << false << "system" << allTrue
            << QStringList{withCloud, started, version};
        // The start goes on without sync; the user's setting stays, so the next start syncs again.
        QTest::newRow("failure naming iCloud takes the local fallback, sync stays on")
            << QVariantMap{} << app << QList<std::optional<QString>>{"The iCloud account is unavailable"}
            << QList<int>{PrimaryCloud, PrimaryLocal} << true << true << "system" << allTrue
            << QStringList{firstError("The iCloud account is unavailable"), fallback, started, version};
        QTest::newRow("failure naming CloudKit takes the local fallback, sync stays on")
            << QVariantMap{} << app << QList<std::optional<QString>>{"CloudKit integration requires"}
            << QList<int>{PrimaryCloud, PrimaryLocal} << true << true << "system" << allTrue
            << QStringList{firstError("CloudKit integration requires"), fallback, started, version};
        // The match on "CloudKit" is case sensitive, so this failure gets no fallback and stops
        // after one request.
        QTest::newRow("cloudkit in lower case stops")
            << QVariantMap{} << app << QList<std::optional<QString>>{"cloudkit said no"} << QList<int>{PrimaryCloud}
            << false << false << "system" << allTrue << QStringList{firstError("cloudkit said no")};
        QTest::newRow("other failure stops")
            << QVariantMap{} << app << QList<std::optional<QString>>{"file is not a database"}
            << QList<int>{PrimaryCloud} << false << false << "system" << allTrue
            << QStringList{firstError("file is not a database")};
        // When the fallback also fails, the stop message carries the first error ("iCloud gone"),
        // not the second ("disk full").
        QTest::newRow("failing fallback stops with the first error, sync stays on")
            << QVariantMap{} << app << QList<std::optional<QString>>{"iCloud gone", "disk full"}
            << QList<int>{PrimaryCloud, PrimaryLocal} << false << false << "system" << allTrue
            << QStringList{firstError("iCloud gone"), fallback};
    }
    void startupSequence()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QStringList, arguments);
        QFETCH(QList<std::optional<QString>>, failures);
        QFETCH(QList<int>, configurations);
        QFETCH(bool, ok);
        QFETCH(bool, monitorStarted);
        QFETCH(QString, language);
        QFETCH(QVariantMap, after);
        QFETCH(QStringList, logLines);

        // Each row gets its own settings file, named after its data tag, so values seeded by one
        // row never leak into another.
        SettingsStore settings(m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".conf"));
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings.setValue(it.key(), it.value());
        FakeFactory factory;
        factory.failures = failures;
        QStringList languages;
        int monitors = 0;
        // Logs is declared before the app, so the records made during construction are captured.
        Logs logs;

        OrrelyApp::Environment env;
        env.settings = &settings;
        env.arguments = arguments;
        env.information = {std::nullopt, QStringLiteral("1.2"), QStringLiteral("42")};
        env.containerFactory = &factory;
        env.applyLanguage = [&](const QString &raw) { languages << raw; };
        env.startSyncMonitor = [&] { ++monitors; };
        OrrelyApp app(env);

        QCOMPARE(!app.failed(), ok);
        QCOMPARE(languages, QStringList{language});
        QList<int> kinds;
        for (const auto &c : factory.calls)
            kinds << kindOf(c);
        QCOMPARE(kinds, configurations);
        QCOMPARE(monitors, monitorStarted ? 1 : 0);
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QCOMPARE(settings.boolValue(it.key(), !it.value().toBool()), it.value().toBool());
        QCOMPARE(logs.lines(), logLines);
        if (ok) {
            QVERIFY(app.sharedModelContainer());
            QVERIFY(app.stopMessage().isEmpty());
        } else {
            // The stop message is in English, while the matching log line above comes from its own
            // Spanish format string.
            QCOMPARE(app.stopMessage(), "Could not create ModelContainer: " + *failures.first());
        }
        // Every record made during startup must be logged under the "App" category.
        for (const auto &r : logs.sink->records())
            QCOMPARE(r.category, std::string("App"));
    }

    void versionLine_data()
    {
        QTest::addColumn<QVariant>("shortVersion");
        QTest::addColumn<QVariant>("build");
        QTest::addColumn<int>("lines");
        QTest::newRow("both texts") << QVariant("1.0") << QVariant("7") << 2;
        QTest::newRow("no build") << QVariant("1.0") << QVariant() << 1;
        QTest::newRow("no version") << QVariant() << QVariant("7") << 1;
        // An integer build number does not count as text, so only one line is logged.
        QTest::newRow("build not text") << QVariant("1.0") << QVariant(7) << 1;
    }
    void versionLine()
    {
        QFETCH(QVariant, shortVersion);
        QFETCH(QVariant, build);
        QFETCH(int, lines);
        SettingsStore settings(m_dir.filePath(QStringLiteral("v.conf")));
        FakeFactory factory;
        // Fields in order: settings, arguments, information, factory, then the language, sync
        // monitor and URL callbacks, all three left empty here.
        OrrelyApp::Environment env{&settings, {"tavrin"}, {std::nullopt, shortVersion, build}, &factory, {}, {}, {}};
        Logs logs;
        OrrelyApp app(env);
        // Clears the records from construction, so only logStartup's own lines are counted.
        logs.sink->clear();
        app.logStartup();
        QCOMPARE(int(logs.sink->records().size()), lines);
        if (lines == 2)
            QCOMPARE(logs.sink->records()[1].message, std::string("Tavrin v<private> (build <private>)"));
    }

    void commands()
    {
        SettingsStore settings(m_dir.filePath(QStringLiteral("c.conf")));
        FakeFactory factory;
        QList<QUrl> opened;
        // The first information field is used as the log subsystem, and the last callback records
        // each URL the app asks to open.
        OrrelyApp::Environment env{&settings, {"tavrin"}, {QStringLiteral("com.example.tavrin"), {}, {}}, &factory,
                                   {}, {}, [&](const QUrl &u) { opened << u; }};
        OrrelyApp app(env);
        // Logs is created after the app here, so only the records from the commands below are
        // captured.
        Logs logs;
        app.showHelp();
        QCOMPARE(logs.lines(), QStringList{QStringLiteral("Usuario solicitó ayuda")});
        QCOMPARE(logs.sink->records()[0].subsystem, std::string("com.example.tavrin"));
        app.showMBOXFileHelp();
        // The MBOX help opens one https URL through the environment's callback.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].scheme(), QStringLiteral("https"));
    }
};

QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
