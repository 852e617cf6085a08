// The Setting element: one settings key bound two-way, from C++ and from QML.

#include "app/StaticQmlPlugins.h"
#include "platform/Setting.h"
#include "platform/SettingsStore.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavrin;

// Each test opens a new INI file from path(), so no test reads values another test left behind.
// The store is handed to each Setting, or made the default for Settings created in QML.
class TstSetting : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Counter behind path(). It is incremented before use, so the files in m_dir are named
    // s1.conf, s2.conf and so on, one per call.
    int m_files = 0;
    QString path() { return m_dir.filePath(QStringLiteral("s%1.conf").arg(++m_files)); }

private slots:
    // Each row gives a default, a value written over it, and what a fresh reader should see. The
    // stepper row writes a double, as QML would, and expects the default's 64-bit integer type
    // back. For example, 12000.0 is written and 12000LL is read.
    void readsTypedValuesAndNeverWritesDefaults_data()
    {
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("readBack");
        QTest::newRow("switch") << QVariant(true) << QVariant(false) << QVariant(false);
        QTest::newRow("stepper: QML numbers are doubles")
            << QVariant(10000LL) << QVariant(12000.0) << QVariant(12000LL);
        QTest::newRow("picker") << QVariant(QStringLiteral("auto")) << QVariant(QStringLiteral("dark"))
                                << QVariant(QStringLiteral("dark"));
    }
    void readsTypedValuesAndNeverWritesDefaults()
    {
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, written);
        QFETCH(QVariant, readBack);
        SettingsStore store(path());
        Setting setting(store);
        setting.setKey(QStringLiteral("k"));
        setting.setDefaultValue(defaultValue);
        QCOMPARE(setting.value(), defaultValue);
        setting.setValue(defaultValue); // writing back what is shown stores nothing
        QVERIFY(!store.contains(QStringLiteral("k")) && !setting.isStored());

        // A value that differs from the default is stored, and isStored turns true. The earlier
        // write of the default itself left the key absent.
        setting.setValue(written);
        QVERIFY(setting.isStored());
        // The INI file keeps text; a fresh reader sees the value in the default's type.
        store.sync();
        // A second store on the same file name reads what sync put on disk, not the first store's
        // memory. This proves the value survives as INI text.
        SettingsStore reopened(store.fileName());
        Setting again(reopened);
        again.setKey(QStringLiteral("k"));
        again.setDefaultValue(defaultValue);
        QCOMPARE(again.value(), readBack);
        // The type check catches a value read back as text or as a double. In the stepper row, the
        // value must come back with the same type as 10000LL.
        QCOMPARE(again.value().metaType(), defaultValue.metaType());
    }

    // Two QML Settings on one key share the default store. A write through one must reach the
    // other's binding, and so must a write made on the store directly.
    void viewsSeeEachOthersChanges()
    {
        SettingsStore store(path());
        // Settings created in QML get no store argument, so they use this default. It is reset at
        // the end of the test, before store is destroyed.
        Setting::setDefaultStore(&store);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Tavrin.Platform
            QtObject {
                property Setting first: Setting { key: "avatarGravatarEnabled"; defaultValue: false }
                property Setting second: Setting { key: "avatarGravatarEnabled"; defaultValue: false }
                property bool shownBySecond: second.value
                function toggleFirst() { first.value = !first.value }
            })",
            QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QCOMPARE(root->property("shownBySecond").toBool(), false);
        // Reading value in QML, with the default shown, stores nothing, as in the C++ case.
        QVERIFY(!store.contains(QStringLiteral("avatarGravatarEnabled")));

        // toggleFirst flips false to true through first. shownBySecond is read right after,
        // without processing events, so second must be updated during the write itself.
        QMetaObject::invokeMethod(root.get(), "toggleFirst");
        QCOMPARE(root->property("shownBySecond").toBool(), true);
        QCOMPARE(store.boolValue(QStringLiteral("avatarGravatarEnabled"), false), true);

        // A writer outside QML (another window, the settings file's owner) is seen as well.
        store.setValue(QStringLiteral("avatarGravatarEnabled"), false);
        // The store's own write of false reaches shownBySecond through second, with no Setting
        // involved in the change.
        QCOMPARE(root->property("shownBySecond").toBool(), false);
        Setting::setDefaultStore(nullptr);
    }
};

QTEST_MAIN(TstSetting)
#include "tst_setting.moc"
