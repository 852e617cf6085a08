/*
 * Gives the process one queue, built on the first call to shared(), and waits on its serial
 * queue's jobs.
 */
#include "window/LibraryFileQueue.h"

namespace tavrin {

LibraryFileQueue::LibraryFileQueue() = default;

LibraryFileQueue::~LibraryFileQueue() = default;

LibraryFileQueue &LibraryFileQueue::shared()
{
    static LibraryFileQueue queue;
    return queue;
}

void LibraryFileQueue::waitForDone()
{
    m_queue.waitForDone();
}

} // namespace tavrin
