#pragma once

#include "foundation/Date.h"

#include <cstddef>
#include <string>

namespace tavrin {

// One imported archive, as listed in the library manifest.
struct MBOXLibrary {
    std::string id;
    std::string displayName;
    std::string fileName;  // empty for a library adopted from the cloud
    Date importedAt{};
    bool isCloudDerived = false;

    friend bool operator==(const MBOXLibrary &, const MBOXLibrary &) = default;
};

std::size_t hashValue(const MBOXLibrary &l);

} // namespace tavrin
