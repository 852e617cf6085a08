#pragma once
// The four tabs of the settings panel, in their order on screen. A tab's raw value is also the
// catalog key of its label.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavrin {

class SettingsTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<int> allCases READ allCasesForQml CONSTANT)

public:
    enum Tab { General, Sync, Spotlight, Intelligence };
    Q_ENUM(Tab)

    using QObject::QObject;

    static QList<Tab> allCases() { return {General, Sync, Spotlight, Intelligence}; }
    // "General", "Sincronización", "Spotlight", "Inteligencia".
    static QString rawValue(Tab tab);
    // The tab whose raw value is exactly `text` (case-sensitive); none for any other text.
    static std::optional<Tab> fromRawValue(const QString &text);
    // The tab's symbol name ("gear", "icloud", "magnifyingglass", "sparkles").
    static QString symbol(Tab tab);

    // For the tab bar.
    QList<int> allCasesForQml() const;
    // Empty for a number that names no tab.
    Q_INVOKABLE QString label(int tab) const;
    Q_INVOKABLE QString symbolName(int tab) const;
};

} // namespace tavrin
