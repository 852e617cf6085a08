#pragma once
// The full-text index built on a worker thread, as a future. Receive it on the GUI thread with
// whenFinished (platform/FutureWatch.h), never with QFuture::then(context, ...).

#include "core/EmailMessage.h"
#include "core/FullTextSearchIndex.h"

#include <QFuture>

#include <memory>
#include <vector>

namespace tavrin {

QFuture<FullTextSearchIndex> buildSearchIndexDetached(std::vector<EmailMessage> messages);
// The same over a shared list, without copying it; the list's indexed fields must not change
// while the build runs.
QFuture<FullTextSearchIndex> buildSearchIndexDetached(std::shared_ptr<const std::vector<EmailMessage>> messages);

} // namespace tavrin
