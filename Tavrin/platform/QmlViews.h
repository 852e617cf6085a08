#pragma once
// Where a view of one of Tavrin's QML modules lives among the resources.

#include <QQmlApplicationEngine>
#include <QQmlIncubationController>
#include <QString>
#include <QUrl>

#include <atomic>

namespace tavrin {

// The address of view `name` of QML module `uri`: qmlView("Tavrin.Window", "MainWindow").
inline QUrl qmlView(const QString &uri, const QString &name)
{
    return QUrl(QStringLiteral("qrc:/qt-project.org/imports/")
        + QString(uri).replace(QLatin1Char('.'), QLatin1Char('/')) + QLatin1Char('/') + name + QStringLiteral(".qml"));
}

// Finishes what the engine's views are still making a little at a time (a Loader's view, say).
// Called before the views and their engine go: a make cut short mid-way leaves the engine counting
// it, and warning of it when it goes.
inline void finishPendingViews(QQmlEngine &engine)
{
    if (QQmlIncubationController *controller = engine.incubationController()) {
        std::atomic<bool> unlimited(true);
        controller->incubateWhile(&unlimited);
    }
}

// The application engine of a window: finishes its views' makes before it goes.
class ViewEngine : public QQmlApplicationEngine {
public:
    using QQmlApplicationEngine::QQmlApplicationEngine;
    ~ViewEngine() override { finishPendingViews(*this); }
};

} // namespace tavrin
