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
