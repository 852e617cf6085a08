/*
 * Passes QML's Symbols.source calls straight to the Symbols lookup.
 */
#include "platform/SymbolTable.h"

#include "platform/Symbols.h"

namespace tavrin {

QString SymbolTable::source(const QString &symbolName) const
{
    return Symbols::source(symbolName);
}

} // namespace tavrin
