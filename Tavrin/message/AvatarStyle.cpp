#include "message/AvatarStyle.h"

#include <cstdint>

namespace tavrin {

double avatarHue(std::string_view text)
{
    if (text.empty())
        return 341.0 / 360.0;
    std::uint64_t hash = 5381;
    for (const char c : text)
        hash = hash * 33 + static_cast<unsigned char>(c);
    return double(hash % 360) / 360.0;
}

} // namespace tavrin
