/*
 * Hashes all six members of an EmailAttachment, matching its defaulted equality, so equal
 * attachments get equal hashes.
 */
#include "core/EmailAttachment.h"

#include "core/Hashing_p.h"

namespace tavrin {

std::size_t hashValue(const EmailAttachment &a)
{
    hashing::Hasher h;
    h.add(a.id);
    h.add(a.fileName);
    h.add(a.mimeType);
    h.add(a.data);
    h.add(a.contentID);
    h.add(a.isInline);
    return h.result();
}

} // namespace tavrin
