#pragma once
// The options of the language picker: one per interface language, the system's own choice first,
// each shown by its own name in its own script.

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

class LanguageOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The picker's texts, in order; the system's choice is looked up in the catalog each time.
    Q_PROPERTY(QStringList displayNames READ displayNames CONSTANT)

public:
    using QObject::QObject;

    static int count();
    static QStringList displayNames();
    // The option of the language a stored value names; the system's option for a value that
    // names none.
    Q_INVOKABLE static int indexOf(const QString &rawValue);
    // The stored value of an option ("system", "en", ... "zh-Hans"); empty for no option.
    Q_INVOKABLE static QString rawValueAt(int index);
};

} // namespace tavrin
