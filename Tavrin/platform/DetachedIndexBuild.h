#pragma once
// The full-text index built as long work (platform/Workers.h), as a future. Receive it on the GUI thread with
// whenFinished (platform/FutureWatch.h), never with QFuture::then(context, ...).

#include "core/EmailMessage.h"
#include "core/FullTextSearchIndex.h"

#include <QFuture>

#include <memory>
#include <vector>

namespace tavrin {

// Built from a shared list, without copying it; the list never changes once shared.
QFuture<FullTextSearchIndex> buildSearchIndexDetached(std::shared_ptr<const std::vector<EmailMessage>> messages);

} // namespace tavrin
