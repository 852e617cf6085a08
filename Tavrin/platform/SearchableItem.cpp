/*
 * Computes the far-future expiry date that searchable items carry by default.
 */
#include "platform/SearchableItem.h"

namespace tavrin {

Date SearchableItem::distantFuture()
{
    using namespace std::chrono;
    return Date(sys_days(year(4001) / January / 1).time_since_epoch());
}

} // namespace tavrin
