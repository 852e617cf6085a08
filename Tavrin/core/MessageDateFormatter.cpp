#include "core/MessageDateFormatter.h"

namespace tavrin {

std::string messageDateFormatter(Date d)
{
    // The foundation keeps one formatter per style, locale and zone, made on first use.
    return date::format(d, date::Style::Medium, date::Style::Short);
}

} // namespace tavrin
