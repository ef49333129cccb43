// How many pixels of the screen are drawn over a stretch of time, through the X
// DAMAGE extension: what an idle program costs the X server and a compositor.
//
//   bench_damage SECONDS
//
// Prints "pixels PIXELS events EVENTS" for the whole screen over SECONDS. A pixel
// drawn twice in one report of the server counts once; drawn again later, again.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

#include <poll.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

long long now_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

// Takes the damage gathered so far and adds its area.
long long take_damage(Display* display, Damage damage, XserverRegion scratch)
{
    XDamageSubtract(display, damage, None, scratch);
    int count = 0;
    XRectangle* rects = XFixesFetchRegion(display, scratch, &count);
    long long area = 0;
    for (int i = 0; i < count; ++i) area += (long long)rects[i].width * rects[i].height;
    if (rects) XFree(rects);
    return area;
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = argc == 2 ? std::atof(argv[1]) : 0;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: bench_damage SECONDS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_damage: cannot open the display\n");
        return 1;
    }
    int damage_event = 0, damage_error = 0, fixes_event = 0, fixes_error = 0;
    if (!XDamageQueryExtension(display, &damage_event, &damage_error) ||
        !XFixesQueryExtension(display, &fixes_event, &fixes_error)) {
        std::fprintf(stderr, "bench_damage: the X server has no DAMAGE or XFIXES extension\n");
        return 1;
    }
    int major = 0, minor = 0;
    XDamageQueryVersion(display, &major, &minor);
    XFixesQueryVersion(display, &major, &minor);

    // The root window with its children: everything drawn anywhere on the screen.
    Damage damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);
    XserverRegion scratch = XFixesCreateRegion(display, nullptr, 0);
    XSync(display, False);
    take_damage(display, damage, scratch); // nothing from before the start counts

    long long pixels = 0, events = 0;
    const long long end = now_ms() + (long long)(seconds * 1000);
    for (long long now = now_ms(); now < end; now = now_ms()) {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == damage_event + XDamageNotify) {
                ++events;
                pixels += take_damage(display, damage, scratch);
            }
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, int(end - now));
    }
    XDamageDestroy(display, damage);
    XFixesDestroyRegion(display, scratch);
    XCloseDisplay(display);
    std::printf("pixels %lld events %lld\n", pixels, events);
    return 0;
}
