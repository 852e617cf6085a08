/*
 * Hashes all seventeen members of an EmailMessage in declaration order, the same set its defaulted
 * equality compares, so messages that compare equal also get equal hashes.
 */
#include "core/EmailMessage.h"

#include "core/Hashing_p.h"

namespace tavrin {

std::size_t hashValue(const EmailMessage &m)
{
    hashing::Hasher h;
    h.add(m.id);
    h.add(m.sourceLibraryID);
    h.add(m.sourceLibraryName);
    h.add(m.subject);
    h.add(m.from);
    h.add(m.to);
    h.add(m.cc);
    h.add(m.date);
    h.add(m.snippet);
    h.add(m.plainBody);
    h.add(m.htmlBody);
    h.add(m.attachments);
    h.add(m.labels);
    h.add(m.conversationID);
    h.add(m.inReplyTo);
    h.add(m.references);
    h.add(m.category);
    return h.result();
}

} // namespace tavrin
