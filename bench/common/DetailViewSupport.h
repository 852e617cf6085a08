#pragma once
// What the benchmarks of the message view share: running the event loop for a while and showing
// the detail view of a controller in a window of its own.

#include "message/MessageDetailController.h"
#include "platform/QmlViews.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace tavrin::bench {

// Runs the event loop until `done` says so or `ms` have passed.
template<typename Done>
void runUntil(Done done, int ms)
{
    const auto start = Stopwatch::now();
    while (!done() && msSince(start) < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The longest gap between two turns of the event loop while it runs (a timer due at every turn).
class TurnGaps {
public:
    TurnGaps()
    {
        m_ticker.setInterval(0);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, msSince(m_last));
            m_last = Stopwatch::now();
        });
    }
    // Starts afresh from now.
    void start()
    {
        m_longest = 0;
        m_last = Stopwatch::now();
        m_ticker.start();
    }
    void stop() { m_ticker.stop(); }
    double longestMs() const { return m_longest; }

private:
    QTimer m_ticker;
    double m_longest = 0;
    Stopwatch::time_point m_last = Stopwatch::now();
};

// Makes the message detail view for `detail`, puts it into `window` (800 x 900) and shows it; none
// (with the reason on standard error) when the view cannot be made.
inline std::unique_ptr<QObject> showDetailView(QQmlEngine &engine, QQuickWindow &window, MessageDetailController &detail)
{
    QQmlComponent component(&engine, qmlView(QStringLiteral("Tavrin.Message"), QStringLiteral("MessageDetailView")));
    window.resize(800, 900);
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{"detail", QVariant::fromValue(&detail)}}));
    if (!object) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    auto *view = qobject_cast<QQuickItem *>(object.get());
    view->setParentItem(window.contentItem());
    view->setSize(QSizeF(800, 900));
    window.show();
    return object;
}

} // namespace tavrin::bench
