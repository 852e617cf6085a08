#pragma once
// Symbol names as the interface uses them ("gearshape", "icloud.fill") mapped to the bundled
// icons, which views tint at run time.

#include <QString>
#include <QStringList>

namespace tavrin::Symbols {

// "qrc:/icons/<icon>.svg" for a known symbol name; empty for an unknown one.
QString source(const QString &symbolName);
// Every symbol name the table knows.
QStringList names();

} // namespace tavrin::Symbols
