#pragma once
// Where a view of one of Tavrin's QML modules lives among the resources.

#include <QString>
#include <QUrl>

namespace tavrin {

// The address of view `name` of QML module `uri`: qmlView("Tavrin.Window", "MainWindow").
inline QUrl qmlView(const QString &uri, const QString &name)
{
    return QUrl(QStringLiteral("qrc:/qt-project.org/imports/")
        + QString(uri).replace(QLatin1Char('.'), QLatin1Char('/')) + QLatin1Char('/') + name + QStringLiteral(".qml"));
}

} // namespace tavrin
