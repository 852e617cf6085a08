#pragma once

namespace tavrin {

// The named colours of the sheets; views turn them into colours (SheetStyle).
enum class SheetColor { Blue, Green, Purple, Red, Orange, Secondary };

} // namespace tavrin
