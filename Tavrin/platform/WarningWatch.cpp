/*
 * Keeps Qt's warning, critical and fatal messages in a process-wide list while a WarningWatch
 * lives, by installing a message handler that records each message and then passes it on to the
 * handler that was there before. All the state is file-level and guarded by one mutex, so the
 * watch's methods and a handler called on any thread share one list. The destructor puts the
 * previous handler back.
 */
#include "platform/WarningWatch.h"

#include <QMutex>
#include <QtGlobal>

#include <algorithm>

namespace tavrin {

namespace {

QMutex g_mutex;
QStringList g_warnings;
QStringList g_tolerated;
QtMessageHandler g_previous = nullptr;

void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QLatin1String category(context.category ? context.category : "");
    const auto tolerated = [&text] {
        QMutexLocker lock(&g_mutex);
        return std::any_of(g_tolerated.cbegin(), g_tolerated.cend(), [&text](const QString &t) { return text.startsWith(t); });
    };
    // Debug and info messages, the application's own categories and texts that start with a
    // tolerated prefix are not kept. tolerated() takes the mutex itself, so it runs before this
    // block locks, since QMutex is not recursive.
    if (type != QtDebugMsg && type != QtInfoMsg && !category.startsWith(QLatin1String("com.orrely")) && !tolerated()) {
        QMutexLocker lock(&g_mutex);
        g_warnings << (category.isEmpty() || category == QLatin1String("default")
                ? text
                : QString(category) + QStringLiteral(": ") + text);
    }
    // Read under the lock that its installing and putting back hold: a message of another thread
    // may come while the watch is made or goes.
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&g_mutex);
        previous = g_previous;
    }
    if (previous)
        previous(type, context, text);
}

} // namespace

WarningWatch::WarningWatch(QStringList tolerated)
{
    QMutexLocker lock(&g_mutex);
    g_tolerated = std::move(tolerated);
    // The returned handler is the one each message is forwarded to.
    g_previous = qInstallMessageHandler(handle);
}

WarningWatch::~WarningWatch()
{
    QMutexLocker lock(&g_mutex);
    qInstallMessageHandler(g_previous);
    // Cleared so that a message already inside handle() on another thread does not forward to the
    // handler again.
    g_previous = nullptr;
}

QStringList WarningWatch::warnings() const
{
    QMutexLocker lock(&g_mutex);
    return g_warnings;
}

void WarningWatch::clear()
{
    QMutexLocker lock(&g_mutex);
    g_warnings.clear();
}

} // namespace tavrin
