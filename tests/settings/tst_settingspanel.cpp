// The settings panel: its tab enumeration, the tab bar, the Close button with Escape, and a panel
// shown anew.

#include "app/StaticQmlPlugins.h"
#include "platform/QmlViews.h"
#include "platform/Setting.h"
#include "platform/SettingsStore.h"
#include "platform/Symbols.h"
#include "settings/SettingsContext.h"
#include "settings/SettingsTab.h"
#include "settings/SpotlightTabState.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;

namespace {
// An item by name among the visual descendants (a tab bar keeps its buttons apart from its QObject children).
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    // Depth-first and pre-order: an item's own name is checked before its children, and the first
    // match is returned.
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}
} // namespace

class TstSettingsPanel : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Members are destroyed in reverse order, so the panel goes first, then the window, and the
    // engine that created them goes last.
    struct Shown {
        QQmlEngine engine;
        QQuickWindow window;
        std::unique_ptr<QObject> panel;
    };
    // The panel in a shown, active window.
    bool show(Shown &shown, SettingsContext &context, bool withClose)
    {
        QQmlComponent component(
            &shown.engine, qmlView(QStringLiteral("Tavrin.Settings"), QStringLiteral("SettingsPanel")));
        QObject *panel = component.beginCreate(shown.engine.rootContext());
        if (!panel) {
            qWarning() << component.errorString();
            return false;
        }
        // showsCloseButton is set with context before completion, so the Close button's visibility
        // is decided from the start.
        component.setInitialProperties(panel,
            {{QStringLiteral("context"), QVariant::fromValue(&context)},
                {QStringLiteral("showsCloseButton"), withClose}});
        qobject_cast<QQuickItem *>(panel)->setParentItem(shown.window.contentItem());
        component.completeCreate();
        shown.panel.reset(panel);
        shown.window.resize(600, 500);
        shown.window.show();
        shown.window.requestActivate();
        return QTest::qWaitForWindowActive(&shown.window);
    }

private slots:
    // The lookup is exact: case, accents and the empty string are all checked, and -1 stands for
    // no tab.
    void tabsFromTheirRawValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tab"); // -1: none
        QTest::newRow("General") << "General" << int(SettingsTab::General);
        QTest::newRow("Sincronización") << "Sincronización" << int(SettingsTab::Sync);
        QTest::newRow("Spotlight") << "Spotlight" << int(SettingsTab::Spotlight);
        QTest::newRow("Inteligencia") << "Inteligencia" << int(SettingsTab::Intelligence);
        QTest::newRow("lower case") << "general" << -1;
        QTest::newRow("lower case with accent") << "sincronización" << -1;
        QTest::newRow("without the accent") << "Sincronizacion" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void tabsFromTheirRawValues()
    {
        QFETCH(QString, text);
        QFETCH(int, tab);
        const std::optional<SettingsTab::Tab> found = SettingsTab::fromRawValue(text);
        // A found tab must turn back into the very same text.
        QCOMPARE(found ? int(*found) : -1, tab);
        if (found)
            QCOMPARE(SettingsTab::rawValue(*found), text);
    }

    void tabBarCloseButtonAndEscape_data()
    {
        QTest::addColumn<bool>("withClose");
        // A settings window has no Close button; a sheet has one.
        QTest::newRow("settings window") << false;
        QTest::newRow("sheet") << true;
    }
    void tabBarCloseButtonAndEscape()
    {
        QFETCH(bool, withClose);
        SettingsStore settings(m_dir.filePath(QStringLiteral("panel.conf")));
        Setting::setDefaultStore(&settings);
        // Only the settings store is supplied; every other service is left empty and there is no
        // application information.
        SettingsContext context({nullptr, nullptr, nullptr, &settings, std::nullopt});
        Shown shown;
        QVERIFY(show(shown, context, withClose));
        QObject *panel = shown.panel.get();

        // The four tabs in order, labelled by their raw values, each with a bundled symbol.
        const QStringList labels {"General", "Sincronización", "Spotlight", "Inteligencia"};
        const QStringList symbols {"gear", "icloud", "magnifyingglass", "sparkles"};
        // Buttons are named settings.tab0 to settings.tab3, and index i is also passed as the tab
        // value when asking for its symbol.
        for (int i = 0; i < 4; ++i) {
            QQuickItem *button = findItem(shown.window.contentItem(), QStringLiteral("settings.tab%1").arg(i));
            QVERIFY(button);
            QCOMPARE(button->property("text").toString(), labels[i]);
            QCOMPARE(SettingsTab::symbol(SettingsTab::Tab(i)), symbols[i]);
            QVERIFY(!Symbols::source(symbols[i]).isEmpty());
        }
        QCOMPARE(panel->property("selectedTab").toInt(), int(SettingsTab::General));

        // The signal is declared in QML, so the spy is built with the string form of SIGNAL.
        QSignalSpy closes(panel, SIGNAL(closeRequested()));
        QCOMPARE(
            panel->findChild<QObject *>(QStringLiteral("settings.close"))->property("visible").toBool(), withClose);
        // Escape is sent to the window; it leads to closeRequested only when the Close button is
        // shown.
        QTest::keyClick(&shown.window, Qt::Key_Escape);
        QCOMPARE(closes.size(), withClose ? 1 : 0);
        // The panel is released while the store it is bound to is still the default one, and only
        // then is the global store cleared.
        shown.panel.reset();
        Setting::setDefaultStore(nullptr);
    }

    void shownAnewOnGeneralWithoutOldWarnings()
    {
        SettingsStore settings(m_dir.filePath(QStringLiteral("anew.conf")));
        Setting::setDefaultStore(&settings);
        SettingsContext context({nullptr, nullptr, nullptr, &settings, std::nullopt});
        Shown shown;
        QVERIFY(show(shown, context, true));
        QObject *panel = shown.panel.get();
        // The Spotlight tab is reached through its objectName and its exposed state object.
        auto *spotlight = panel->findChild<QObject *>(QStringLiteral("settings.spotlight"))
                              ->property("tabState")
                              .value<SpotlightTabState *>();
        QVERIFY(spotlight);
        panel->setProperty("selectedTab", int(SettingsTab::Spotlight));
        // Selecting the Spotlight tab and changing an indexing option leaves state behind that
        // reset has to clear.
        spotlight->indexingOptionChanged();
        // Invoked by name because reset is a QML method of the panel.
        QVERIFY(QMetaObject::invokeMethod(panel, "reset"));
        QCOMPARE(panel->property("selectedTab").toInt(), int(SettingsTab::General));
        QVERIFY(!spotlight->needsRebuild());
        shown.panel.reset();
        Setting::setDefaultStore(nullptr);
    }
};

QTEST_MAIN(TstSettingsPanel)
#include "tst_settingspanel.moc"
