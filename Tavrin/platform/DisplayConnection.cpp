#include "platform/DisplayConnection.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

#include <thread>

#include <unistd.h>

namespace tavrin::DisplayConnection {

namespace {

std::thread::id g_mainThread;
XIOErrorHandler g_previous = nullptr;

int onConnectionLost(Display *display)
{
    if (std::this_thread::get_id() == g_mainThread && g_previous)
        return g_previous(display);
    // Only what is safe on any thread while the others run on: the main thread may hold locks,
    // or wait for this thread.
    static const char message[] = "The X11 connection broke. Did the X11 server die?\n";
    (void)!::write(STDERR_FILENO, message, sizeof(message) - 1);
    ::_exit(1);
}

} // namespace

void endProcessOnLoss()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    g_mainThread = std::this_thread::get_id();
    g_previous = XSetIOErrorHandler(onConnectionLost);
}

} // namespace tavrin::DisplayConnection
