/*
 * Keeps one process-wide set of handlers, replaced as a whole by setHandlers; each command calls
 * its handler if one is set and otherwise does nothing.
 */
#include "window/AppCommands.h"

namespace tavrin {

namespace {
AppCommands::Handlers &handlers()
{
    static AppCommands::Handlers h;
    return h;
}
} // namespace

void AppCommands::setHandlers(Handlers h)
{
    handlers() = std::move(h);
}

void AppCommands::showMBOXFileHelp()
{
    if (handlers().showMBOXFileHelp)
        handlers().showMBOXFileHelp();
}

void AppCommands::showHelp()
{
    if (handlers().showHelp)
        handlers().showHelp();
}

} // namespace tavrin
