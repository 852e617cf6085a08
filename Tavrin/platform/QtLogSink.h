#pragma once
// Hands the log records of every layer to Qt's logging: each logger is the Qt logging category
// "<subsystem>.<category>" ("com.orrely.Spotlight"), whose debug lines are off unless
// QT_LOGGING_RULES turns them on ("com.orrely.*.debug=true").

#include "foundation/Log.h"

#include <QLoggingCategory>

#include <memory>

namespace tavrin {

class QtLogSink : public log::Sink {
public:
    void write(const log::Record &record) override;

    // The category of one logger (made once, kept for the life of the process).
    static const QLoggingCategory &category(const std::string &subsystem, const std::string &category);

    // Makes this the process-wide sink, and keeps the toolkit's known harmless start-up noise off
    // the terminal: the web engine's report on its graphics set-up (category
    // "qt.webenginecontext", info; QT_LOGGING_RULES can turn it back on) and its complaint about
    // three of its own value types being registered for QML.
    static void install();
};

} // namespace tavrin
