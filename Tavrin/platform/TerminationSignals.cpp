/*
 * The constructor makes a socket pair, watches its read end with a QSocketNotifier and installs
 * one handler for all three signals. The handler writes the signal's number as a byte. readSignal
 * then reads that byte on the event loop, restores default handling, emits received and quits, and
 * the destructor undoes the setup.
 */
#include "platform/TerminationSignals.h"

#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavrin {

namespace {

constexpr std::array kSignals {SIGTERM, SIGINT, SIGHUP};
int g_pipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int number)
{
    // The write can change errno, which the interrupted code may still be reading.
    const int saved = errno;
    const char byte = char(number);
    [[maybe_unused]] const auto written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    // While a pair exists, construction installs nothing and m_notifier stays null, so
    // isInstalled() answers false.
    if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls the signal interrupted instead of failing them.
    action.sa_flags = SA_RESTART;
    for (int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    for (int number : kSignals)
        ::signal(number, SIG_DFL);
    m_notifier.reset();
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    // Reset so a later object can install the handlers again.
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::readSignal()
{
    char byte = 0;
    if (::read(g_pipe[0], &byte, 1) != 1)
        return;
    // A second signal ends the process at once should the normal path hang.
    for (int number : kSignals)
        ::signal(number, SIG_DFL);
    emit received(int(byte));
    QCoreApplication::quit();
}

} // namespace tavrin
