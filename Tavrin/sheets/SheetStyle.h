#pragma once
// The sheets' named colours and the tint of a confirmation by its button role, for the views.

#include "sheets/ImportStatus.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

class SheetStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor blue READ blue CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor purple READ purple CONSTANT)
    Q_PROPERTY(QColor red READ red CONSTANT)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    Q_PROPERTY(QColor secondary READ secondary CONSTANT)

public:
    // The role of a confirmation's confirming button.
    enum ButtonRole { NoRole, Destructive, Cancel };
    Q_ENUM(ButtonRole)

    using QObject::QObject;

    // One tone per name, readable on light and dark backgrounds.
    static QColor color(SheetColor color);
    // Destructive: red; cancel: secondary; any other role or none: blue.
    static SheetColor confirmTint(ButtonRole role);
    Q_INVOKABLE QColor confirmTintColor(int role) const { return color(confirmTint(ButtonRole(role))); }

    QColor blue() const { return color(SheetColor::Blue); }
    QColor green() const { return color(SheetColor::Green); }
    QColor purple() const { return color(SheetColor::Purple); }
    QColor red() const { return color(SheetColor::Red); }
    QColor orange() const { return color(SheetColor::Orange); }
    QColor secondary() const { return color(SheetColor::Secondary); }
};

} // namespace tavrin
