#include "sdl/x11.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <string_view>

namespace sdlhost::x11 {

namespace {

// RESOURCE_MANAGER holds lines "name:\tvalue".
double stated_dpi(const char* resources)
{
    if (!resources) return 0;
    std::string_view all(resources);
    while (!all.empty()) {
        std::size_t eol = all.find('\n');
        std::string_view line = all.substr(0, eol);
        all = eol == std::string_view::npos ? std::string_view() : all.substr(eol + 1);
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || line.substr(0, colon) != "Xft.dpi") continue;
        std::string value(line.substr(colon + 1));
        double dpi = std::strtod(value.c_str(), nullptr);
        return dpi > 0 ? dpi : 0;
    }
    return 0;
}

bool x11_window(SDL_Window* window, Display*& display, ::Window& xwindow)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return true;
}

XErrorHandler previous_handler = nullptr;

int on_x_error(Display* display, XErrorEvent* e)
{
    if (e->error_code == BadWindow && e->request_code == X_SendEvent) return 0; // a wake-up to a window gone
    return previous_handler ? previous_handler(display, e) : 0;
}

char lost_program[64] = "";

int on_display_lost(Display* display)
{
    static std::atomic<bool> told{false};
    if (!told.exchange(true)) { // SDL's second connection may notice it too
        char line[256];
        int n = std::snprintf(line, sizeof line, "%s: lost the connection to the display %s; ending\n", lost_program,
                              display ? DisplayString(display) : "");
        if (n > 0) (void)!::write(STDERR_FILENO, line, std::size_t(std::min<int>(n, sizeof line - 1)));
    }
    ::_exit(1);
}

} // namespace

void end_when_display_lost(const char* program)
{
    std::snprintf(lost_program, sizeof lost_program, "%s", program);
    XSetIOErrorHandler(&on_display_lost);
}

void tolerate_lost_wakeups()
{
    XErrorHandler old = XSetErrorHandler(&on_x_error);
    if (old != &on_x_error) previous_handler = old;
}

DpiFigures dpi_figures()
{
    DpiFigures f;
    // A short connection of our own: the figures are wanted before any window exists.
    Display* display = XOpenDisplay(nullptr);
    if (!display) return f;
    f.stated = stated_dpi(XResourceManagerString(display));
    int screen = DefaultScreen(display);
    int mm = DisplayWidthMM(display, screen);
    if (mm > 0) f.physical = DisplayWidth(display, screen) * 25.4 / mm;
    XCloseDisplay(display);
    return f;
}

bool map_without_focus(SDL_Window* window)
{
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (!x11_window(window, display, xwindow)) return false;
    XMapRaised(display, xwindow);
    XFlush(display);
    return true;
}

bool unmap(SDL_Window* window)
{
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (!x11_window(window, display, xwindow)) return false;
    XUnmapWindow(display, xwindow);
    XFlush(display);
    return true;
}

bool can_drag_windows(SDL_Window* window)
{
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (!x11_window(window, display, xwindow)) return true;
    // A window manager announces itself on the root window (EWMH).
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType, &type,
                                    &format, &count, &after, &data);
    bool found = status == Success && data && count > 0;
    if (data) XFree(data);
    return found;
}

} // namespace sdlhost::x11
