/*
 * Hashes all ten members of a DiscoveredLibrary, the same set its defaulted equality compares, so
 * libraries that compare equal hash alike.
 */
#include "core/DiscoveredLibrary.h"

#include "core/Hashing_p.h"

namespace tavrin {

std::size_t hashValue(const DiscoveredLibrary &l)
{
    hashing::Hasher h;
    h.add(l.id);
    h.add(l.displayName);
    h.add(l.messageCount);
    h.add(l.earliestDate);
    h.add(l.latestDate);
    h.add(l.uniqueSendersCount);
    h.add(l.uniqueConversationsCount);
    h.add(l.attachmentCount);
    h.add(l.labels);
    h.add(l.categories);
    return h.result();
}

} // namespace tavrin
