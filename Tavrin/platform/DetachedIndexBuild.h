#pragma once
// The full-text index built on a worker thread, as a future. To receive it on the GUI thread,
// watch it with a QFutureWatcher owned by the receiver: with Qt 6.4 a continuation given a
// context object reads that pointer on the worker thread, which races with the receiver's
// destruction.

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
