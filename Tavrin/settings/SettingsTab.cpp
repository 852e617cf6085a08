#include "settings/SettingsTab.h"

namespace tavrin {

namespace {
struct Entry {
    const char *rawValue;
    const char *symbol;
};
// In the order of the enumeration.
constexpr Entry kEntries[] = {
    {"General", "gear"},
    {"Sincronización", "icloud"},
    {"Spotlight", "magnifyingglass"},
    {"Inteligencia", "sparkles"},
};
} // namespace

QString SettingsTab::rawValue(Tab tab)
{
    return QString::fromUtf8(kEntries[tab].rawValue);
}

std::optional<SettingsTab::Tab> SettingsTab::fromRawValue(const QString &text)
{
    for (Tab tab : allCases()) {
        if (text == rawValue(tab))
            return tab;
    }
    return std::nullopt;
}

QString SettingsTab::symbol(Tab tab)
{
    return QString::fromLatin1(kEntries[tab].symbol);
}

QString SettingsTab::label(int tab) const
{
    // The labels are the raw values, looked up in the catalog by themselves.
    switch (tab) {
    case General:
        //% "General"
        return qtTrId("General");
    case Sync:
        //% "Sincronización"
        //: Settings tab label
        return qtTrId("Sincronización");
    case Spotlight:
        //% "Spotlight"
        //: Settings tab label
        return qtTrId("Spotlight");
    case Intelligence:
        //% "Inteligencia"
        //: Settings tab label
        return qtTrId("Inteligencia");
    }
    return {};
}

QString SettingsTab::symbolName(int tab) const
{
    return tab >= General && tab <= Intelligence ? symbol(Tab(tab)) : QString();
}

QList<int> SettingsTab::allCasesForQml() const
{
    QList<int> cases;
    for (Tab tab : allCases())
        cases << tab;
    return cases;
}

} // namespace tavrin
