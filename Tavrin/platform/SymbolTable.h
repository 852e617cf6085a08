#pragma once
// The symbol table as the views see it: Symbols.source("gearshape") in QML.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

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

} // namespace tavrin
