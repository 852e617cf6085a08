// The General settings tab: the language table and choice, the preferences bound to their settings
// (defaults shown, never written, shared between views), the import-limit stepper, the avatar cache
// and the information rows.

#include "app/StaticQmlPlugins.h"
#include "platform/QmlViews.h"
#include "platform/Setting.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"
#include "platform/UrlOpener.h"
#include "services/GravatarService.h"
#include "settings/GeneralTabState.h"
#include "settings/LanguageOptions.h"
#include "settings/SettingsContext.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;

namespace {

// Settings of their own (also those of the QML settings), avatars cached in a temporary folder and
// looked up nowhere, and the tab shown in a window.
struct Fixture {
    // The temporary folder holds both the settings file and the avatar cache and is removed with
    // the fixture. It is declared first because members are built in declaration order, so the
    // store and the service below can take their paths from it and are destroyed before it.
    QTemporaryDir dir;
    SettingsStore settings {dir.filePath(QStringLiteral("settings.conf"))};
    // The options come from a lambda that is called at once, so the service can stay a plain
    // member and still take its cache folder from dir, which is already built. The cache lives
    // inside the temporary folder, so each fixture starts with an empty cache.
    GravatarService avatars {[this] {
        GravatarService::Options options;
        options.baseUrl = QUrl(QStringLiteral("http://127.0.0.1:1")); // refuses every connection
        options.cacheFolder = dir.filePath(QStringLiteral("Gravatar"));
        return options;
    }()};
    // Held by pointer because it can only be built in the constructor body, once the services it
    // is handed are filled in.
    std::unique_ptr<SettingsContext> context;
    QQmlEngine engine;
    QQuickWindow window;
    // Owns every view made by addView; the destructor clears it by hand so the views go before the
    // default store is unset.
    std::vector<std::unique_ptr<QObject>> views;

    // Without information the context gets none; the information test passes its own to check the
    // rows it drives.
    explicit Fixture(std::optional<ApplicationInformation> information = std::nullopt)
    {
        SettingsContext::Services services;
        services.avatars = &avatars;
        services.settings = &settings;
        services.information = std::move(information);
        context = std::make_unique<SettingsContext>(services);
        // The default store is process-wide. The QML settings read and write through it, so the
        // views and the test's direct calls on settings work on the same file.
        Setting::setDefaultStore(&settings);
    }
    ~Fixture()
    {
        // The views are destroyed while the default store still points at this fixture's settings.
        // Only then is the global store cleared, so the next fixture never finds a store whose
        // object has already been destroyed.
        views.clear();
        Setting::setDefaultStore(nullptr);
    }

    // Uses beginCreate, setInitialProperties, completeCreate so that context is set before the
    // view completes, and its bindings never run without it. The item is parented into the window
    // before completion. On a load error it logs the component's errors and returns null, which
    // each test checks with QVERIFY.
    QObject *addView()
    {
        QQmlComponent component(
            &engine, qmlView(QStringLiteral("Tavrin.Settings"), QStringLiteral("GeneralSettingsTab")));
        QObject *view = component.beginCreate(engine.rootContext());
        if (!view) {
            qWarning() << component.errorString();
            return nullptr;
        }
        component.setInitialProperties(view, {{QStringLiteral("context"), QVariant::fromValue(context.get())}});
        qobject_cast<QQuickItem *>(view)->setParentItem(window.contentItem());
        component.completeCreate();
        views.emplace_back(view);
        return view;
    }
    // findChild searches recursively by objectName, so a control is found at any depth below the
    // view.
    static QObject *find(QObject *view, const char *name) { return view->findChild<QObject *>(QLatin1String(name)); }
    static GeneralTabState *state(QObject *view) { return view->findChild<GeneralTabState *>(); }
    // A switch flipped by the user.
    static void flip(QObject *view, const char *key)
    {
        QObject *control = find(view, key);
        QMetaObject::invokeMethod(control, "toggle");
        QMetaObject::invokeMethod(control, "toggled");
    }
    static bool checked(QObject *view, const char *key) { return find(view, key)->property("checked").toBool(); }
    // A language chosen in the picker by the user.
    static void choose(QObject *view, int row)
    {
        QObject *picker = find(view, "settings.languagePicker");
        picker->setProperty("currentIndex", row);
        QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, row));
    }
    QStringList appleLanguages() const { return settings.stringListValue(QStringLiteral("AppleLanguages")); }
};

// The order matches the defaults array in defaultsAreShownNeverWrittenAndSharedBetweenViews, which
// checks entry by entry.
const char *const kPreferenceKeys[] = {"enableSearchIndexing", "autoOpenLastLibrary", "confirmBeforeDelete",
    "showMessagePreview", "avatarGravatarEnabled"};

} // namespace

class TstGeneralSettings : public QObject {
    Q_OBJECT

private slots:
    // The catalog with the default texts, as the application installs it.
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    // Each row gives a stored raw value, the picker row it maps to and the display name at that
    // row. Matching is exact: "zh-hans" differs from "zh-Hans" only in case and still falls back
    // to row 0, as do a display name and the empty string.
    void languageTable_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("displayName");
        QTest::newRow("system") << "system" << 0 << "Sistema";
        QTest::newRow("en") << "en" << 1 << "English";
        QTest::newRow("pt-BR") << "pt-BR" << 6 << "Português (Brasil)";
        QTest::newRow("ru") << "ru" << 7 << "Русский";
        QTest::newRow("ar") << "ar" << 8 << "العربية";
        QTest::newRow("hi") << "hi" << 9 << "हिन्दी";
        QTest::newRow("ja") << "ja" << 10 << "日本語";
        QTest::newRow("zh-Hans") << "zh-Hans" << 11 << "中文（简体）";
        // Values naming no language show the system's choice.
        QTest::newRow("other case") << "zh-hans" << 0 << "Sistema";
        QTest::newRow("a display name") << "English" << 0 << "Sistema";
        QTest::newRow("empty") << "" << 0 << "Sistema";
    }
    void languageTable()
    {
        QFETCH(QString, stored);
        QFETCH(int, row);
        QFETCH(QString, displayName);
        // Twelve names means rows 0 to 11, so 12 is the first row out of range, and rawValueAt
        // answers it with an empty string.
        QCOMPARE(LanguageOptions::displayNames().size(), 12);
        QCOMPARE(LanguageOptions::indexOf(stored), row);
        QCOMPARE(LanguageOptions::displayNames().at(row), displayName);
        // A fallback row 0 maps back to "system", not to the stored text, so the round trip is
        // checked only for real values.
        if (row != 0 || stored == QLatin1String("system"))
            QCOMPARE(LanguageOptions::rawValueAt(row), stored);
        QCOMPARE(LanguageOptions::rawValueAt(0), QStringLiteral("system"));
        QCOMPARE(LanguageOptions::rawValueAt(12), QString());
    }

    // The picker starts on row 0 because appLanguage is unset. AppleLanguages is seeded with two
    // entries, so the test can see a choice replace the whole list with one entry.
    void choosingALanguageAppliesItAndAsksForARestart()
    {
        Fixture f;
        f.settings.setValue(QStringLiteral("AppleLanguages"), QStringList {QStringLiteral("fr"), QStringLiteral("de")});
        QObject *view = f.addView();
        QVERIFY(view);
        GeneralTabState *state = Fixture::state(view);
        QObject *alert = Fixture::find(view, "settings.languageRestartAlert");

        // The shown option again: nothing stored, no alert.
        Fixture::choose(view, 0);
        QVERIFY(!f.settings.contains(QStringLiteral("appLanguage")) && !state->showingLanguageRestartAlert());

        // Row 2 is stored as "es", and AppleLanguages becomes exactly that one code.
        Fixture::choose(view, 2);
        QCOMPARE(f.settings.stringValue(QStringLiteral("appLanguage")), QStringLiteral("es"));
        QCOMPARE(f.appleLanguages(), QStringList {QStringLiteral("es")});
        QVERIFY(state->showingLanguageRestartAlert());
        // QTRY polls because a popup's opened property turns true only once its opening has
        // finished, not at the moment the flag is raised.
        QTRY_VERIFY(alert->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(alert, "reject")); // its OK button
        QTRY_VERIFY(!state->showingLanguageRestartAlert());

        // The system's choice removes the preference instead of writing it.
        Fixture::choose(view, 0);
        // Unlike the first choose(0), this one differs from the shown row, so "system" is written
        // and the restart alert is raised again.
        QCOMPARE(f.settings.stringValue(QStringLiteral("appLanguage")), QStringLiteral("system"));
        QVERIFY(!f.settings.contains(QStringLiteral("AppleLanguages")));
        QVERIFY(state->showingLanguageRestartAlert());
    }

    void defaultsAreShownNeverWrittenAndSharedBetweenViews()
    {
        Fixture f;
        QObject *first = f.addView();
        QObject *second = f.addView();
        QVERIFY(first && second);
        // Aligned index by index with kPreferenceKeys.
        const bool defaults[] = {true, false, true, true, false};
        for (size_t i = 0; i < std::size(kPreferenceKeys); ++i)
            QVERIFY2(Fixture::checked(first, kPreferenceKeys[i]) == defaults[i], kPreferenceKeys[i]);
        // With no maxMessagesPerImport stored, the stepper shows 10000, and row 0 of the picker is
        // the system language.
        QCOMPARE(Fixture::find(first, "settings.importLimitStepper")->property("value").toInt(), 10000);
        QCOMPARE(Fixture::find(first, "settings.languagePicker")->property("currentIndex").toInt(), 0);
        // Showing the values must not write them: each key stays absent, so a later change of
        // default still applies.
        for (const char *key : kPreferenceKeys)
            QVERIFY2(!f.settings.contains(QLatin1String(key)), key);
        QVERIFY(!f.settings.contains(QStringLiteral("maxMessagesPerImport"))
            && !f.settings.contains(QStringLiteral("appLanguage")));

        // A change in one view is stored and shown by the other at once, both ways.
        Fixture::flip(first, "confirmBeforeDelete");
        // The default passed here is true, so reading false proves that false was written rather
        // than that the key is missing.
        QCOMPARE(f.settings.boolValue(QStringLiteral("confirmBeforeDelete"), true), false);
        QVERIFY(!Fixture::checked(second, "confirmBeforeDelete"));
        Fixture::flip(second, "confirmBeforeDelete");
        QVERIFY(Fixture::checked(first, "confirmBeforeDelete"));
        // Row 7 is "ru" in the language table. The first view follows the second at once.
        Fixture::choose(second, 7);
        QCOMPARE(Fixture::find(first, "settings.languagePicker")->property("currentIndex").toInt(), 7);
        // So is a change made outside the views.
        f.settings.setValue(QStringLiteral("maxMessagesPerImport"), 42000);
        QCOMPARE(Fixture::find(first, "settings.importLimitStepper")->property("value").toInt(), 42000);
        // The number is wrapped in the Unicode directional isolates U+2068 and U+2069 and is
        // printed without digit grouping.
        QCOMPARE(GeneralTabState::importLimitText(42000),
            QStringLiteral(u"Máximo de mensajes por importación: \u206842000\u2069"));
    }

    // Nothing stored starts at 10000, and one Up gives 11000. From 99000, three Ups give 100000,
    // 100000, 100000. From 3000, four Downs give 2000, 1000, 1000, 1000.
    void importLimitStepper_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("nothing stored, one up") << QVariant() << int(Qt::Key_Up) << 1 << qint64(11000);
        QTest::newRow("not above 100000") << QVariant(99000) << int(Qt::Key_Up) << 3 << qint64(100000);
        QTest::newRow("not below 1000") << QVariant(3000) << int(Qt::Key_Down) << 4 << qint64(1000);
    }
    void importLimitStepper()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(qint64, expected);
        Fixture f;
        if (stored.isValid())
            f.settings.setValue(QStringLiteral("maxMessagesPerImport"), stored);
        QObject *view = f.addView();
        QVERIFY(view);
        // Key clicks go to the window's focused item, so the window has to be shown and active
        // before the stepper can take focus.
        f.window.show();
        f.window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        auto *stepper = qobject_cast<QQuickItem *>(Fixture::find(view, "settings.importLimitStepper"));
        stepper->forceActiveFocus();
        QVERIFY(stepper->hasActiveFocus());
        // When nothing is stored, the first value compared is the shown default, 10000.
        qint64 last = stored.isValid() ? stored.toLongLong() : 10000;
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(&f.window, Qt::Key(key));
            // The default 10000 matches what the view shows, so a press that writes nothing still
            // compares equal to last.
            const qint64 now = f.settings.intValue(QStringLiteral("maxMessagesPerImport"), 10000);
            // At a bound a press leaves the value unchanged, so a difference of 0 is allowed as
            // well as one step.
            QVERIFY(now == last || qAbs(now - last) == 1000); // a step is exactly 1000
            last = now;
        }
        // A default of -1 makes the test fail if the key was never written.
        QCOMPARE(f.settings.intValue(QStringLiteral("maxMessagesPerImport"), -1), expected);
        QCOMPARE(stepper->property("value").toLongLong(), expected);
    }

    void switchingAvatarsOffEmptiesTheirCache()
    {
        Fixture f;
        // Two files are placed in the cache by hand: a picture under the cache key for one
        // address, and an empty ".missing" marker under the key for another.
        const QString folder = f.avatars.diskCacheFolder();
        const QString key = GravatarService::cacheKey(QStringLiteral("ana@example.com"));
        QVERIFY(QDir().mkpath(folder));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(QDir(folder).filePath(key), "PNG"));
        QFile marker(QDir(folder).filePath(GravatarService::cacheKey(QStringLiteral("bo@example.com")) + ".missing"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        // Read once, so it is in memory too.
        auto first = f.avatars.avatar(QStringLiteral("ana@example.com"));
        QTRY_VERIFY(first.isFinished());
        QVERIFY(!first.result().isNull());

        QObject *view = f.addView();
        QVERIFY(view);
        // The switch starts off by default, so this first flip turns avatars on. Turning them on
        // must leave both cached files alone.
        Fixture::flip(view, "avatarGravatarEnabled"); // on: no cache is touched
        QCOMPARE(f.settings.boolValue(QStringLiteral("avatarGravatarEnabled"), false), true);
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);

        Fixture::flip(view, "avatarGravatarEnabled"); // off: memory and disk emptied
        QCOMPARE(f.settings.boolValue(QStringLiteral("avatarGravatarEnabled"), true), false);
        // Switching off empties the folder but keeps the folder itself.
        QVERIFY(QDir(folder).exists());
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
        // The same address now yields a null picture: the disk file is gone, the network refuses,
        // and the copy held in memory must be gone too.
        auto again = f.avatars.avatar(QStringLiteral("ana@example.com"));
        QTRY_VERIFY(again.isFinished());
        QVERIFY(again.result().isNull());
    }

    void informationRowsAndHelpLink()
    {
        {
            // The build number is given as a QVariant holding an int, and the view shows it as
            // unknown.
            Fixture f(ApplicationInformation {std::nullopt, QStringLiteral("2.1"), QVariant(42)});
            QObject *view = f.addView();
            QVERIFY(view);
            QCOMPARE(Fixture::state(view)->appVersion(), QStringLiteral("2.1"));
            QCOMPARE(Fixture::state(view)->buildNumber(), QStringLiteral("Desconocida")); // not a text

            // The opener is set as the shared one only around the click, and is reset before any
            // comparison, so a failing QCOMPARE never returns with it still installed.
            auto opener = std::make_shared<FakeUrlOpener>();
            UrlOpener::setShared(opener);
            QVERIFY(QMetaObject::invokeMethod(Fixture::find(view, "settings.mboxHelp"), "clicked"));
            UrlOpener::setShared(nullptr);
            QCOMPARE(opener->opened.size(), 1);
            QCOMPARE(opener->opened.first().scheme(), QStringLiteral("https"));
        }
        // Default-built information has no version, so the version row shows the unknown text.
        Fixture none(ApplicationInformation {});
        QObject *view = none.addView();
        QCOMPARE(Fixture::state(view)->appVersion(), QStringLiteral("Desconocida"));
        // The host name in the privacy note is wrapped in directional isolates, like the numbers
        // in the other texts.
        QVERIFY(Fixture::state(view)->avatarPrivacyNote().contains(
            QStringLiteral(u" a \u2068www.gravatar.com\u2069 para buscar")));
    }
};

QTEST_MAIN(TstGeneralSettings)
#include "tst_generalsettings.moc"
