#pragma once
// Application-wide helpers for the views: the symbol table and the two menu commands.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace tavrin {

class SymbolTable : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Symbols)
    QML_SINGLETON
public:
    using QObject::QObject;
    // The icon for a symbol name ("gearshape"); empty for an unknown one.
    Q_INVOKABLE QString source(const QString &symbolName) const;
};

class AppCommands : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    struct Handlers {
        std::function<void()> showMBOXFileHelp;
        std::function<void()> showHelp;
    };
    // Set by the application before the first window loads.
    static void setHandlers(Handlers handlers);

    using QObject::QObject;
    Q_INVOKABLE void showMBOXFileHelp();
    Q_INVOKABLE void showHelp();
};

} // namespace tavrin
