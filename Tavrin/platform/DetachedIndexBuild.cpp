/*
 * Builds the full-text index from the shared message list as long work and returns its future.
 */
#include "platform/DetachedIndexBuild.h"

#include "platform/Workers.h"

namespace tavrin {

QFuture<FullTextSearchIndex> buildSearchIndexDetached(std::shared_ptr<const std::vector<EmailMessage>> messages)
{
    return runLongWork([messages = std::move(messages)] {
        FullTextSearchIndex index;
        index.build(*messages);
        return index;
    });
}

} // namespace tavrin
