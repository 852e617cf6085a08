// The welcome screen's buttons and hint by cloud sync, restore and discovered libraries; the
// confirmation card's tint by role and its keys.
#include "app/StaticQmlPlugins.h"
#include "platform/QmlViews.h"
#include "platform/Translations.h"
#include "sheets/SheetStyle.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tavrin;

// Creates the welcome and confirmation QML views with set properties and checks their children by
// objectName, their signals and their key handling. One engine is shared by every view created.
class TstWelcomeConfirmation : public QObject {
    Q_OBJECT
    QQmlEngine m_engine;

    // Loads a view from the Tavrin.Sheets module with its initial properties applied at creation
    // and hands ownership to the caller. If creation fails, the component errors are printed and
    // null is returned, which the tests catch with QVERIFY.
    std::unique_ptr<QQuickItem> make(const char *view, const QVariantMap &properties)
    {
        QQmlComponent component(&m_engine, qmlView(QStringLiteral("Tavrin.Sheets"), QLatin1String(view)));
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
        if (!item)
            qWarning() << component.errors();
        return item;
    }
    // Searches below root by objectName. Callers rely on a non-null result, except where QVERIFY2
    // checks it first.
    static QQuickItem *child(QQuickItem *root, const char *name)
    {
        return root->findChild<QQuickItem *>(QLatin1String(name));
    }

private slots:
    void initTestCase() { Translations::install(*QCoreApplication::instance(), {}); }

    void welcomeButtons_data()
    {
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<bool>("restoring");
        QTest::addColumn<int>("discovered");
        // Import, Restore, Discovered: "-" absent, "E" enabled, "D" disabled; then the hint.
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<bool>("hint");
        // With cloud sync off, Restore and Discovered are hidden even with three libraries
        // discovered.
        QTest::newRow("cloud off: Import only, whatever is discovered") << false << false << 3 << "E--" << false;
        QTest::newRow("cloud on, nothing discovered") << true << false << 0 << "EE-" << true;
        QTest::newRow("cloud on, three discovered") << true << false << 3 << "EEE" << true;
        // While restoring, every visible button is disabled.
        QTest::newRow("restoring: everything disabled") << true << true << 3 << "DDD" << true;
        QTest::newRow("restoring, cloud off") << false << true << 0 << "D--" << false;
    }
    void welcomeButtons()
    {
        QFETCH(bool, cloud);
        QFETCH(bool, restoring);
        QFETCH(int, discovered);
        QFETCH(QString, buttons);
        QFETCH(bool, hint);
        auto welcome = make(
            "WelcomeView", {{"isiCloudEnabled", cloud}, {"isRestoring", restoring}, {"discoveredCount", discovered}});
        QVERIFY(welcome);
        QCOMPARE(welcome->objectName(), QStringLiteral("welcome.root"));
        QString actual;
        for (const char *name : {"welcome.importButton", "welcome.restoreButton", "welcome.discoveredButton"}) {
            QQuickItem *button = child(welcome.get(), name);
            QVERIFY2(button, name);
            // Builds one character per button, in the same order as the buttons column.
            actual += !button->isVisible() ? '-' : (button->isEnabled() ? 'E' : 'D');
        }
        QCOMPARE(actual, buttons);
        QCOMPARE(child(welcome.get(), "welcome.iCloudHint")->isVisible(), hint);
        // The restore button's symbol gives way to a spinner while restoring.
        QCOMPARE(child(welcome.get(), "welcome.restoreButton")->property("busy").toBool(), restoring);
        QCOMPARE(
            child(welcome.get(), "welcome.importButton")->property("text").toString(), QStringLiteral("Import MBOX…"));
        // Checks the label and tint only when the discovered button is visible. The label counts
        // the discovered libraries.
        if (buttons.at(2) != '-') {
            QQuickItem *more = child(welcome.get(), "welcome.discoveredButton");
            QCOMPARE(more->property("text").toString(),
                QStringLiteral("%1 library(ies) available in iCloud").arg(discovered));
            QCOMPARE(more->property("tint").value<QColor>(), SheetStyle::color(SheetColor::Purple));
        }
    }

    void welcomeButtonsCallBack()
    {
        auto welcome = make("WelcomeView", {{"isiCloudEnabled", true}, {"isRestoring", false}, {"discoveredCount", 2}});
        QVERIFY(welcome);
        QSignalSpy import(welcome.get(), SIGNAL(importRequested()));
        QSignalSpy restore(welcome.get(), SIGNAL(restoreRequested()));
        QSignalSpy discovered(welcome.get(), SIGNAL(showDiscoveredRequested()));
        QMetaObject::invokeMethod(child(welcome.get(), "welcome.importButton"), "clicked");
        QMetaObject::invokeMethod(child(welcome.get(), "welcome.restoreButton"), "clicked");
        QMetaObject::invokeMethod(child(welcome.get(), "welcome.discoveredButton"), "clicked");
        // Weighting the counts by 1, 10 and 100 gives 111 only when each signal fires exactly
        // once. A click routed to the wrong signal, for example, gives 102 or 120.
        QCOMPARE(import.count() + restore.count() * 10 + discovered.count() * 100, 111);
    }

    void confirmationTint_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("tint");
        QTest::newRow("destructive: red") << int(SheetStyle::Destructive) << int(SheetColor::Red);
        QTest::newRow("cancel: secondary") << int(SheetStyle::Cancel) << int(SheetColor::Secondary);
        QTest::newRow("none: blue") << int(SheetStyle::NoRole) << int(SheetColor::Blue);
    }
    void confirmationTint()
    {
        QFETCH(int, role);
        QFETCH(int, tint);
        // Checks the tint mapping on its own first, then that the view's icon and confirm button
        // use the same colour.
        QCOMPARE(int(SheetStyle::confirmTint(SheetStyle::ButtonRole(role))), tint);
        auto card = make("ConfirmationView",
            {{"title", "Delete Library?"}, {"message", "It goes."}, {"icon", "trash"}, {"confirmTitle", "Delete"},
                {"confirmRole", role}});
        QVERIFY(card);
        const QColor color = SheetStyle::color(SheetColor(tint));
        QCOMPARE(child(card.get(), "confirmation.icon")->property("color").value<QColor>(), color);
        QCOMPARE(child(card.get(), "confirmation.confirm")->property("tint").value<QColor>(), color);
        QCOMPARE(child(card.get(), "confirmation.confirm")->property("text").toString(), QStringLiteral("Delete"));
        QCOMPARE(child(card.get(), "confirmation.cancel")->property("text").toString(), QStringLiteral("Cancel"));
        // The card's width must stay between 350 and 450 with this content.
        QVERIFY(card->width() >= 350 && card->width() <= 450);
    }

    void confirmationKeys()
    {
        auto card = make("ConfirmationView",
            {{"title", "Delete Library?"}, {"message", "It goes."}, {"icon", "trash"}, {"confirmTitle", "Delete"},
                {"confirmRole", int(SheetStyle::Destructive)}});
        QVERIFY(card);
        // Key presses need an active window, so the card is placed into a shown window before keys
        // are sent.
        QQuickWindow window;
        card->setParentItem(window.contentItem());
        window.resize(500, 400);
        window.show();
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy confirm(card.get(), SIGNAL(confirm()));
        QSignalSpy cancel(card.get(), SIGNAL(cancel()));
        // Return emits confirm and Escape emits cancel. Clicking the cancel button emits the same
        // cancel signal while confirm stays at one.
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(confirm.count(), 1);
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(cancel.count(), 1);
        QMetaObject::invokeMethod(child(card.get(), "confirmation.cancel"), "clicked");
        QCOMPARE(cancel.count(), 2);
        QCOMPARE(confirm.count(), 1);
        // Detaches the card before the window, declared after it, is destroyed ahead of the card
        // that the unique_ptr still owns.
        card->setParentItem(nullptr);
    }
};

// Creates the application object and runs the slots in declaration order, so translations are
// installed before any view is built.
QTEST_MAIN(TstWelcomeConfirmation)
#include "tst_welcomeconfirmation.moc"
