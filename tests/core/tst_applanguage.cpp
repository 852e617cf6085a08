/*
 * Tests AppLanguage: each case's raw code, id, display name and locale identifier; that
 * fromRawValue accepts only exact raw codes; the order of allCases; that only the System name goes
 * through the localization lookup, on every call; and how apply writes or removes the stored
 * language list. MemorySettings stands in for the user settings. It keeps values in a map and
 * counts writes, so a test can look at exactly what apply changed. No application object is
 * created, so nothing here depends on Qt's event loop.
 */
#include "core/AppLanguage.h"
#include "foundation/Localization.h"

#include <QTest>

#include <map>
#include <set>

using namespace tavrin;

namespace {

// User settings held in memory, recording every write.
class MemorySettings : public LanguageSettings {
public:
    // Replaces the whole list under the key and counts one write, even when the new list equals
    // the old one.
    void setStringList(std::string_view key, const std::vector<std::string> &value) override
    {
        values[std::string(key)] = value;
        ++writes;
    }
    // Erasing an absent key is harmless in a std::map, so removing nothing still counts as one
    // write.
    void remove(std::string_view key) override
    {
        values.erase(std::string(key));
        ++writes;
    }

    std::map<std::string, std::vector<std::string>> values;
    int writes = 0;
};

// Copies the view's bytes, which need not end in a null, into a QByteArray so QCOMPARE can print
// both sides when a check fails.
QByteArray bytes(std::string_view s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

} // namespace

class tst_AppLanguage : public QObject {
    Q_OBJECT

private slots:
    void cases_data();
    void cases();
    void fromRawValueIsExact_data();
    void fromRawValueIsExact();
    void allCasesInOrder();
    void systemNameIsLookedUpEachTime();
    void applyWritesOneCode();
    void applySystemRemoves();
};

// One row per case, in allCases order, pairing it with its raw code and native name. System's name
// here is the fallback text, which is what displayName returns while no lookup hook is set.
void tst_AppLanguage::cases_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("rawValue");
    QTest::addColumn<QByteArray>("displayName");

    QTest::newRow("system") << int(AppLanguage::System) << QByteArray("system") << QByteArray("Sistema");
    QTest::newRow("english") << int(AppLanguage::English) << QByteArray("en") << QByteArray("English");
    QTest::newRow("spanish") << int(AppLanguage::Spanish) << QByteArray("es") << QByteArray("Español");
    QTest::newRow("french") << int(AppLanguage::French) << QByteArray("fr") << QByteArray("Français");
    QTest::newRow("german") << int(AppLanguage::German) << QByteArray("de") << QByteArray("Deutsch");
    QTest::newRow("italian") << int(AppLanguage::Italian) << QByteArray("it") << QByteArray("Italiano");
    QTest::newRow("portugueseBR") << int(AppLanguage::PortugueseBR) << QByteArray("pt-BR")
                                  << QByteArray("Português (Brasil)");
    QTest::newRow("russian") << int(AppLanguage::Russian) << QByteArray("ru") << QByteArray("Русский");
    QTest::newRow("arabic") << int(AppLanguage::Arabic) << QByteArray("ar") << QByteArray("العربية");
    QTest::newRow("hindi") << int(AppLanguage::Hindi) << QByteArray("hi") << QByteArray("हिन्दी");
    QTest::newRow("japanese") << int(AppLanguage::Japanese) << QByteArray("ja") << QByteArray("日本語");
    QTest::newRow("chineseHans") << int(AppLanguage::ChineseHans) << QByteArray("zh-Hans")
                                 << QByteArray("中文（简体）");
}

void tst_AppLanguage::cases()
{
    QFETCH(int, language);
    QFETCH(QByteArray, rawValue);
    QFETCH(QByteArray, displayName);
    const AppLanguage lang(static_cast<AppLanguage::Case>(language));
    QCOMPARE(bytes(lang.rawValue()), rawValue);
    QCOMPARE(bytes(lang.id()), rawValue);
    QCOMPARE(bytes(lang.displayName()), displayName);
    // Every case but System has a locale identifier equal to its raw code; System has none, so the
    // stored choice is left to the platform.
    if (lang == AppLanguage::System)
        QVERIFY(!lang.localeIdentifier());
    else
        QCOMPARE(bytes(lang.localeIdentifier().value()), rawValue);
    // Parsing the raw value must give back the same case, so rawValue and fromRawValue are
    // inverses over every row.
    const auto back = AppLanguage::fromRawValue(rawValue.toStdString());
    QVERIFY(back && *back == lang);
}

void tst_AppLanguage::fromRawValueIsExact_data()
{
    QTest::addColumn<QByteArray>("text");

    // Near misses that must all be rejected: no case folding, trimming, underscore-to-hyphen
    // mapping, display-name matching or fallback from a bare language to a regional one ("pt" does
    // not find "pt-BR").
    QTest::newRow("lower-case code") << QByteArray("zh-hans");
    QTest::newRow("upper-case code") << QByteArray("EN");
    QTest::newRow("underscore form") << QByteArray("pt_BR");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("display name") << QByteArray("English");
    QTest::newRow("system capitalised") << QByteArray("System");
    QTest::newRow("trailing space") << QByteArray("en ");
    QTest::newRow("language without region") << QByteArray("pt");
}

void tst_AppLanguage::fromRawValueIsExact()
{
    QFETCH(QByteArray, text);
    QVERIFY(!AppLanguage::fromRawValue(text.toStdString()));
}

void tst_AppLanguage::allCasesInOrder()
{
    const auto &all = AppLanguage::allCases();
    // Twelve cases, System first and ChineseHans last, each case's value equal to its index; the
    // set of raw codes reaching twelve shows no two cases share a code.
    QCOMPARE(all.size(), std::size_t(12));
    QVERIFY(all.front() == AppLanguage::System);
    QVERIFY(all.back() == AppLanguage::ChineseHans);
    std::set<std::string_view> raw;
    for (std::size_t i = 0; i < all.size(); ++i) {
        QCOMPARE(int(all[i].value()), int(i));
        raw.insert(all[i].rawValue());
    }
    QCOMPARE(raw.size(), std::size_t(12));
}

void tst_AppLanguage::systemNameIsLookedUpEachTime()
{
    const AppLanguage system(AppLanguage::System);
    QCOMPARE(bytes(system.displayName()), QByteArray("Sistema"));

    int lookups = 0;
    // With a hook set, each System displayName call asks it once: two calls, two lookups, so a
    // changed catalog shows at once without any cache. Setting an empty hook afterwards brings the
    // fallback back.
    l10n::setLookupHook([&](std::string_view key, std::string_view fallback) {
        ++lookups;
        return key == "language_system" ? std::string("System") : std::string(fallback);
    });
    QCOMPARE(bytes(system.displayName()), QByteArray("System"));
    QCOMPARE(bytes(system.displayName()), QByteArray("System"));
    QCOMPARE(lookups, 2);
    // The fixed names never go through the catalog.
    QCOMPARE(bytes(AppLanguage(AppLanguage::German).displayName()), QByteArray("Deutsch"));
    QCOMPARE(lookups, 2);
    l10n::setLookupHook({});
    QCOMPARE(bytes(system.displayName()), QByteArray("Sistema"));
}

void tst_AppLanguage::applyWritesOneCode()
{
    MemorySettings settings;
    settings.values["AppleLanguages"] = {"fr", "de", "en"};
    settings.values["appLanguage"] = {"untouched"};
    // apply overwrites AppleLanguages with a one-element list holding the raw code, dropping
    // whatever list was there.
    AppLanguage(AppLanguage::English).apply(settings);
    QVERIFY(settings.values["AppleLanguages"] == std::vector<std::string> {"en"});
    AppLanguage(AppLanguage::PortugueseBR).apply(settings);
    // Applying the same language twice leaves the same single code, and appLanguage is never
    // touched, so the map still holds exactly two keys.
    AppLanguage(AppLanguage::PortugueseBR).apply(settings);
    QVERIFY(settings.values["AppleLanguages"] == std::vector<std::string> {"pt-BR"});
    QVERIFY(settings.values["appLanguage"] == std::vector<std::string> {"untouched"});
    QCOMPARE(settings.values.size(), std::size_t(2));
}

void tst_AppLanguage::applySystemRemoves()
{
    MemorySettings settings;
    AppLanguage(AppLanguage::System).apply(settings); // nothing stored: nothing to remove, no failure
    QVERIFY(settings.values.empty());

    settings.values["AppleLanguages"] = {"ja"};
    settings.values["appLanguage"] = {"ja"};
    // System removes the AppleLanguages key rather than storing "system"; the separate appLanguage
    // key survives.
    AppLanguage(AppLanguage::System).apply(settings);
    QVERIFY(!settings.values.count("AppleLanguages"));
    QCOMPARE(settings.values.size(), std::size_t(1));
}

QTEST_APPLESS_MAIN(tst_AppLanguage)
#include "tst_applanguage.moc"
