// Watches the X display's root window and prints, in seconds since the moment given on the
// command line (seconds since the epoch, as `date +%s.%N` writes it), when the screen first shows
// anything but black. Reads the screen every 10 ms, far more often than screenshot programs can
// be started; gives up after the number of seconds given second.
//
//   first-light LAUNCHED_AT [GIVE_UP_AFTER_S]
//
// Built and used by first-frame-one-cpu.sh (cc first-light.c -lX11).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: first-light LAUNCHED_AT [GIVE_UP_AFTER_S]\n");
        return 2;
    }
    const double launched = atof(argv[1]);
    const double giveUp = argc > 2 ? atof(argv[2]) : 20.0;
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "first-light: no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    const struct timespec pause = {0, 10 * 1000 * 1000};
    while (now() - launched < giveUp) {
        XImage *image = XGetImage(display, root, 0, 0, (unsigned)attributes.width, (unsigned)attributes.height,
            AllPlanes, ZPixmap);
        const double seen = now();
        if (image) {
            // Something shows once more than a few hundred pixels are not black.
            long lit = 0;
            for (int y = 0; y < image->height && lit <= 400; y += 4)
                for (int x = 0; x < image->width && lit <= 400; x += 4)
                    if ((XGetPixel(image, x, y) & 0xffffff) > 0x0a0a0a)
                        ++lit;
            XDestroyImage(image);
            if (lit > 400) {
                printf("%.3f\n", seen - launched);
                return 0;
            }
        }
        nanosleep(&pause, NULL);
    }
    return 1;
}
