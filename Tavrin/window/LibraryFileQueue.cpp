#include "window/LibraryFileQueue.h"

namespace tavrin {

LibraryFileQueue::LibraryFileQueue()
{
    m_pool.setMaxThreadCount(1);
    m_pool.setObjectName(QStringLiteral("LibraryFileQueue"));
}

LibraryFileQueue::~LibraryFileQueue()
{
    m_pool.waitForDone();
}

LibraryFileQueue &LibraryFileQueue::shared()
{
    static LibraryFileQueue queue;
    return queue;
}

void LibraryFileQueue::waitForDone()
{
    m_pool.waitForDone();
}

} // namespace tavrin
