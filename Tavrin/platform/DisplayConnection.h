#pragma once
// When the connection to the X server breaks. Xlib's answer ends the process from whichever thread
// noticed first, often the scene graph's render thread; the process's static objects are then
// destroyed on that thread, Qt's own objects with timers among them, and each says on the terminal
// that its timers "cannot be stopped from another thread".

namespace tavrin::DisplayConnection {

// Once the application object exists, on the main thread: a break noticed on the main thread ends
// the process as before (through Qt's handler); noticed on any other thread, it ends the process
// at once, with one line on standard error and without destroying anything on the wrong thread.
// Does nothing on a platform other than X11.
void endProcessOnLoss();

} // namespace tavrin::DisplayConnection
