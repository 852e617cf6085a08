/*
 * Maps each SheetColor to a fixed RGB QColor and a confirmation button role to its tint name.
 */
#include "sheets/SheetStyle.h"

namespace tavrin {

QColor SheetStyle::color(SheetColor color)
{
    switch (color) {
    case SheetColor::Blue:
        return QColor(0x0a, 0x84, 0xff);
    case SheetColor::Green:
        return QColor(0x2f, 0xa8, 0x4f);
    case SheetColor::Purple:
        return QColor(0xa0, 0x52, 0xd8);
    case SheetColor::Red:
        return QColor(0xe5, 0x39, 0x35);
    case SheetColor::Orange:
        return QColor(0xf0, 0x8c, 0x00);
    case SheetColor::Secondary:
        return QColor(0x8a, 0x8a, 0x8e);
    }
    // A value outside the enum gives an invalid QColor.
    return {};
}

SheetColor SheetStyle::confirmTint(ButtonRole role)
{
    switch (role) {
    case Destructive:
        return SheetColor::Red;
    case Cancel:
        return SheetColor::Secondary;
    case NoRole:
        break;
    }
    // NoRole falls through to blue, and so does any other int that confirmTintColor casts into a
    // role.
    return SheetColor::Blue;
}

} // namespace tavrin
