#include "platform/QtLogSink.h"

#include <QByteArray>

#include <cstdio>
#include <map>
#include <mutex>

namespace tavrin {

namespace {

struct Categories {
    std::mutex mutex;
    // A category keeps a pointer to its name: both live as long as the process.
    std::map<QByteArray, std::unique_ptr<QLoggingCategory>> byName;
    std::map<QByteArray, std::unique_ptr<QByteArray>> names;
};

Categories &categories()
{
    static auto *all = new Categories; // never destroyed: worker threads may log at exit
    return *all;
}

QtMessageHandler g_previousHandler = nullptr;

// The web engine module of Qt 6.4 registers three value types for QML that its own type check
// rejects; each start would print one warning for each.
bool isKnownToolkitNoise(QtMsgType type, const QString &text)
{
    return type == QtWarningMsg && text.startsWith(QLatin1String("QWebEngine"))
        && text.endsWith(QLatin1String(
            " is neither a QObject, nor default- and copy-constructible. You should not use it as a QML type."));
}

void filterToolkitNoise(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (isKnownToolkitNoise(type, text))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

const QLoggingCategory &QtLogSink::category(const std::string &subsystem, const std::string &category)
{
    QByteArray name = QByteArray::fromStdString(subsystem);
    if (!category.empty())
        name += '.' + QByteArray::fromStdString(category);
    Categories &all = categories();
    std::lock_guard lock(all.mutex);
    auto found = all.byName.find(name);
    if (found == all.byName.end()) {
        auto &stored = all.names[name];
        stored = std::make_unique<QByteArray>(name);
        // Info and errors are shown; debug lines only when the logging rules ask for them.
        found = all.byName.emplace(name, std::make_unique<QLoggingCategory>(stored->constData(), QtInfoMsg)).first;
    }
    return *found->second;
}

void QtLogSink::write(const log::Record &record)
{
    const QLoggingCategory &cat = category(record.subsystem, record.category);
    QMessageLogger logger(nullptr, 0, nullptr, cat.categoryName());
    switch (record.level) {
    case log::Level::Debug:
        if (cat.isDebugEnabled())
            logger.debug("%s", record.message.c_str());
        break;
    case log::Level::Info:
        if (cat.isInfoEnabled())
            logger.info("%s", record.message.c_str());
        break;
    case log::Level::Error:
        if (cat.isCriticalEnabled())
            logger.critical("%s", record.message.c_str());
        break;
    }
}

void QtLogSink::install()
{
    log::setSink(std::make_shared<QtLogSink>());
    static const bool filtered = [] {
        g_previousHandler = qInstallMessageHandler(filterToolkitNoise);
        // Rules of QT_LOGGING_RULES still come after this one.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
        return true;
    }();
    (void)filtered;
}

} // namespace tavrin
