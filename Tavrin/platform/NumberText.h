#pragma once
// Numbers as the interface language writes them, for the views: Numbers.count(n) in QML.

#include "platform/Translations.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

class NumberText : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Numbers)
    QML_SINGLETON
public:
    using QObject::QObject;
    // A count, grouped as the language groups digits.
    Q_INVOKABLE QString count(qint64 value) const { return Translations::number(value); }
    // A plain value, without grouping.
    Q_INVOKABLE QString digits(qint64 value) const { return Translations::digits(value); }
};

} // namespace tavrin
