#pragma once
// Background threads that give way to the window's thread when both want a processor.

#ifdef __linux__
#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>

namespace tavrin {

// Runs the calling thread at least `levels` nice levels below the process's main thread, the
// window's (Linux keeps a niceness per thread, and the threads a thread starts inherit it): the
// window's thread, woken to draw, then goes before this one instead of waiting for a processor it
// holds. A thread already that far below stays as it is. A hint: failing costs nothing, and other
// systems ignore it.
inline void runBelowTheWindow(int levels)
{
#ifdef __linux__
    const auto thread = id_t(::syscall(SYS_gettid));
    errno = 0;
    const int window = ::getpriority(PRIO_PROCESS, id_t(::getpid()));
    const int now = ::getpriority(PRIO_PROCESS, thread);
    if (errno == 0 && now < window + levels)
        (void)::setpriority(PRIO_PROCESS, thread, std::min(window + levels, 19));
#else
    (void)levels;
#endif
}

} // namespace tavrin
