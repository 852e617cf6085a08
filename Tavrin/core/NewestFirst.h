#pragma once
// The one "newest first" order: of messages (a later date first, messages without a date after
// every dated one) and of libraries (the latest import first). Both sorts are stable.

#include "core/EmailMessage.h"
#include "core/MBOXLibrary.h"

#include <vector>

namespace tavrin {

// True when `a` goes before `b`.
bool isNewer(const EmailMessage &a, const EmailMessage &b);
bool isNewer(const MBOXLibrary &a, const MBOXLibrary &b);

// Each message is moved once (a message is large: sorting in place would move each many times).
void sortNewestFirst(std::vector<EmailMessage> &messages);
void sortNewestFirst(std::vector<MBOXLibrary> &libraries);

} // namespace tavrin
