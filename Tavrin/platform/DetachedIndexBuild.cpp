#include "platform/DetachedIndexBuild.h"

#include <QtConcurrent/QtConcurrentRun>

namespace tavrin {

QFuture<FullTextSearchIndex> buildSearchIndexDetached(std::shared_ptr<const std::vector<EmailMessage>> messages)
{
    return QtConcurrent::run([messages = std::move(messages)] {
        FullTextSearchIndex index;
        index.build(*messages);
        return index;
    });
}

} // namespace tavrin
