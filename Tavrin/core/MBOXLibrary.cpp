/*
 * Hashes an MBOXLibrary over the same five fields that its defaulted equality compares, so equal
 * libraries hash alike.
 */
#include "core/MBOXLibrary.h"

#include "core/Hashing_p.h"

namespace tavrin {

std::size_t hashValue(const MBOXLibrary &l)
{
    hashing::Hasher h;
    h.add(l.id);
    h.add(l.displayName);
    h.add(l.fileName);
    h.add(l.importedAt);
    h.add(l.isCloudDerived);
    return h.result();
}

} // namespace tavrin
