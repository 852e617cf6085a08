// The interface language end to end: the start-up applies the stored choice and the window comes
// up in that language; a language chosen in the settings window is stored, asks for a restart and
// is the interface after one; Arabic lays the window out from right to left.

#include "app/StaticQmlPlugins.h"
#include "platform/NotificationHub.h"
#include "platform/QmlViews.h"
#include "platform/StandardSettings.h"
#include "settings/LanguageOptions.h"
#include "storage/OrrelyApp.h"
#include "storage/StoreContainerFactory.h"
#include "window/ApplicationSetup.h"
#include "window/WindowEnvironment.h"

#include "../common/QuickItems.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using namespace tavrin;

namespace {

QStringList g_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // What Qt itself says whatever the language: the split view of its handles' own properties,
    // the web engine of its types and, offscreen, of the missing GPU.
    if (message == QLatin1String("QQmlContext: Cannot set property on internal context.")
        || message.startsWith(QLatin1String("QWebEngine"))
        || message.trimmed() == QLatin1String("No suitable graphics backend found"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

// Every item of the window's tree that shows `text`.
int itemsShowing(QQuickItem *item, const QString &text)
{
    int found = item->property("text").toString() == text ? 1 : 0;
    for (QQuickItem *child : item->childItems())
        found += itemsShowing(child, text);
    return found;
}

} // namespace

class TstInterfaceLanguage : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

    // The executable's start-up: settings seeded, the stored language applied, the store opened
    // (in memory), then the interface catalog installed. Returns the catalog's language.
    QString startUp()
    {
        StoreContainerFactory factory(m_home.filePath(QStringLiteral("default.store")), NotificationHub::defaultHub());
        OrrelyApp::Environment env;
        env.settings = &standardSettings();
        env.arguments = {QStringLiteral("tavrin"), QStringLiteral("--screenshots")};
        env.containerFactory = &factory;
        env.applyLanguage = [](const QString &raw) { ApplicationSetup::applyLanguage(standardSettings(), raw); };
        env.startSyncMonitor = [] {};
        env.openURL = [](const QUrl &) {};
        OrrelyApp app(env);
        if (app.failed())
            return QStringLiteral("(start-up failed)");
        return ApplicationSetup::installInterfaceLanguage(*QCoreApplication::instance(), standardSettings());
    }

    QQuickWindow *load(QQmlApplicationEngine &engine, const char *view)
    {
        WindowEnvironment environment;
        environment.settings = &standardSettings();
        environment.libraryFolder = m_home.filePath(QStringLiteral("data/Libraries"));
        environment.arguments = {QStringLiteral("tavrin"), QStringLiteral("--demo-data")};
        WindowEnvironment::install(environment);
        engine.load(qmlView(QStringLiteral("Tavrin.Window"), QString::fromLatin1(view)));
        if (engine.rootObjects().size() != 1)
            return nullptr;
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        if (window) {
            window->show();
            if (!QTest::qWaitForWindowExposed(window))
                return nullptr;
        }
        return window;
    }

public:
    static void initMain() { ApplicationSetup::prepare(); }

private slots:
    void initTestCase()
    {
        // Settings, data and caches of this test only, for everything that reads the standard ones.
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(name, m_home.filePath(QString::fromLatin1(name)).toUtf8());
        ApplicationSetup::configure(*QCoreApplication::instance());
        qInstallMessageHandler(collectWarnings);
    }
    void cleanup()
    {
        const QStringList warnings = std::exchange(g_warnings, {});
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void startsInTheStoredLanguage()
    {
        standardSettings().setValue(QStringLiteral("appLanguage"), QStringLiteral("fr"));
        QCOMPARE(startUp(), QStringLiteral("fr"));
        QCOMPARE(standardSettings().stringListValue(QStringLiteral("AppleLanguages")), QStringList {"fr"});

        ViewEngine engine;
        QQuickWindow *window = load(engine, "MainWindow");
        QVERIFY(window);
        QQuickItem *root = window->contentItem();
        QVERIFY(itemsShowing(root, QStringLiteral("Boîtes aux lettres")) >= 1);
        QVERIFY(itemsShowing(root, QStringLiteral("Gérer les bibliothèques")) >= 1);
        QCOMPARE(itemsShowing(root, QStringLiteral("Manage Libraries")), 0);
        // The Help menu's two commands as well, whose keys are their Spanish texts.
        QObject *mboxHelp = window->findChild<QObject *>(QStringLiteral("command.mboxHelp"));
        QObject *help = window->findChild<QObject *>(QStringLiteral("command.help"));
        QVERIFY(mboxHelp && help);
        QCOMPARE(mboxHelp->property("text").toString(), QStringLiteral("À propos des fichiers MBOX"));
        QCOMPARE(help->property("text").toString(), QStringLiteral("Aide de Tavrin"));
        QCOMPARE(QLocale().language(), QLocale::French);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // Chosen in the settings window: stored, applied, the restart asked for in the language shown
    // now; after a restart the window speaks the chosen one.
    void chosenInTheSettingsAfterARestart()
    {
        {
            ViewEngine engine;
            QQuickWindow *window = load(engine, "SettingsWindow");
            QVERIFY(window);
            QObject *picker = window->findChild<QObject *>(QStringLiteral("settings.languagePicker"));
            QVERIFY(picker);
            const int row = LanguageOptions::indexOf(QStringLiteral("ja"));
            picker->setProperty("currentIndex", row);
            QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, row));
            QCOMPARE(standardSettings().stringValue(QStringLiteral("appLanguage")), QStringLiteral("ja"));
            QCOMPARE(standardSettings().stringListValue(QStringLiteral("AppleLanguages")), QStringList {"ja"});
            QObject *alert = window->findChild<QObject *>(QStringLiteral("settings.languageRestartAlert"));
            QVERIFY(alert);
            QTRY_VERIFY(alert->property("opened").toBool());
            QCOMPARE(alert->property("title").toString(), QStringLiteral("Redémarrage nécessaire"));
        }

        QCOMPARE(startUp(), QStringLiteral("ja"));
        ViewEngine engine;
        QQuickWindow *window = load(engine, "MainWindow");
        QVERIFY(window);
        QVERIFY(itemsShowing(window->contentItem(), QStringLiteral("メールボックス")) >= 1);
        QCOMPARE(QLocale().language(), QLocale::Japanese);
    }

    void arabicMirrorsTheWindow()
    {
        standardSettings().setValue(QStringLiteral("appLanguage"), QStringLiteral("ar"));
        QCOMPARE(startUp(), QStringLiteral("ar"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

        ViewEngine engine;
        QQuickWindow *window = load(engine, "MainWindow");
        QVERIFY(window);
        QQuickItem *sidebar = test::findItem(window->contentItem(), QStringLiteral("sidebarColumn"));
        QQuickItem *messages = test::findItem(window->contentItem(), QStringLiteral("messagesColumn"));
        QVERIFY(sidebar && messages);
        // The sidebar, first from the left in a left-to-right window, is the rightmost column.
        QTRY_VERIFY(sidebar->mapToScene(QPointF()).x() > messages->mapToScene(QPointF()).x());
        QVERIFY(sidebar->mapToScene(QPointF(sidebar->width(), 0)).x() >= window->width() - 1);

        // Numbers in the language's own digits: the list's count, a row's attachment count and its
        // conversation count.
        const auto arabicDigitsOnly = [](const QString &text) {
            bool any = false;
            for (const QChar c : text) {
                if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                    return false;
                any = any || (c.unicode() >= 0x0660 && c.unicode() <= 0x0669);
            }
            return any;
        };
        const auto digitsOf = [](const QString &text) {
            QString out;
            for (const QChar c : text)
                if (c.isDigit())
                    out += c;
            return out;
        };
        QQuickItem *count = test::findItem(window->contentItem(), QStringLiteral("messages.count"));
        QTRY_VERIFY(count && arabicDigitsOnly(count->property("text").toString()));
        bool sawAttachments = false;
        bool sawConversation = false;
        for (QQuickItem *shown : test::shownItems(messages)) {
            const QString name = shown->objectName();
            if (name != QLatin1String("row.attachments") && name != QLatin1String("row.conversation"))
                continue;
            for (QQuickItem *text : shown->childItems()) {
                const QString t = text->property("text").toString();
                if (!digitsOf(t).isEmpty()) {
                    QVERIFY2(arabicDigitsOnly(digitsOf(t)), qPrintable(t));
                    (name == QLatin1String("row.attachments") ? sawAttachments : sawConversation) = true;
                }
            }
        }
        QVERIFY(sawAttachments && sawConversation);

        // The settings sheet, chosen with the mouse, is mirrored: its Close button at the start of
        // its top row, the left.
        QQuickItem *settings = test::findItem(window->contentItem(), QStringLiteral("toolbar.settings"));
        QVERIFY(settings);
        QTest::mouseClick(window, Qt::LeftButton, {},
            settings->mapToScene(QPointF(settings->width() / 2, settings->height() / 2)).toPoint());
        QObject *sheet = window->findChild<QObject *>(QStringLiteral("sheet.settings"));
        QTRY_VERIFY(sheet && sheet->property("opened").toBool());
        auto *content = sheet->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        QQuickItem *close = test::findItem(content, QStringLiteral("settings.close"));
        QQuickItem *firstTab = test::findItem(content, QStringLiteral("settings.tab0"));
        QVERIFY(close && firstTab && close->isVisible());
        QTRY_VERIFY(close->mapToScene(QPointF(close->width(), 0)).x() < firstTab->mapToScene(QPointF()).x());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!sheet->property("opened").toBool());
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstInterfaceLanguage)
#include "tst_interfacelanguage.moc"
