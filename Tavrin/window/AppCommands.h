#pragma once
// The two commands of the Help menu, which the application carries out.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tavrin {

class AppCommands : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    struct Handlers {
        std::function<void()> showMBOXFileHelp;
        std::function<void()> showHelp;
    };
    // Set by the application before the first window loads.
    static void setHandlers(Handlers handlers);

    using QObject::QObject;
    Q_INVOKABLE void showMBOXFileHelp();
    Q_INVOKABLE void showHelp();
};

} // namespace tavrin
