#include "sdl/x11.h"

#include "sdl/send_pieces.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include <bit>
#include <optional>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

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

// Sends what was asked for; with `wait`, until the server has done it.
void finish(Display* display, bool wait)
{
    if (wait)
        XSync(display, False);
    else
        XFlush(display);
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
    // A short connection of our own, wanted before any window exists: bare XCB, which
    // skips what Xlib would set up for a display we only ask two things of.
    int number = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &number);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return f;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Xlib's resource string is the first screen's; the size is the default screen's.
    xcb_get_property_cookie_t asked =
        xcb_get_property(c, 0, screens.data->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20);
    for (int i = 0; i < number && screens.rem > 1; ++i) xcb_screen_next(&screens);
    if (screens.data->width_in_millimeters > 0)
        f.physical = screens.data->width_in_pixels * 25.4 / screens.data->width_in_millimeters;
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, asked, nullptr)) {
        const std::string text(static_cast<const char*>(xcb_get_property_value(reply)),
                               std::size_t(xcb_get_property_value_length(reply)));
        f.stated = stated_dpi(text.c_str());
        std::free(reply);
    }
    xcb_disconnect(c);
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

bool takes_our_pixels(SDL_Window* window)
{
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (!x11_window(window, display, xwindow)) return false;
    // SDL's window format is that of its visual (24 bits in 32, red highest), known without
    // a round trip to the server. Its visual has the screen's default depth, which
    // put_pixels's default context is made for. SDL prefers a direct-colour visual where
    // there is one, with a colour map that passes every value through: the same pixels
    // mean the same colours there.
    if (SDL_GetWindowPixelFormat(window) != SDL_PIXELFORMAT_RGB888) return false;
    const int depth = DefaultDepth(display, DefaultScreen(display));
    int count = 0;
    bool whole_words = false;
    if (XPixmapFormatValues* formats = XListPixmapFormats(display, &count)) {
        for (int i = 0; i < count; ++i)
            if (formats[i].depth == depth) whole_words = depth == 24 && formats[i].bits_per_pixel == 32;
        XFree(formats);
    }
    return whole_words;
}

void put_pixels(SDL_Window* window, const gfx::Surface& surface, std::span<const gfx::Rect> parts, bool wait)
{
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (!x11_window(window, display, xwindow) || surface.width() <= 0 || surface.height() <= 0) return;
    int screen = DefaultScreen(display);
    if (std::optional<gfx::Pixel> one = surface.uniform()) {
        // A surface of one colour holds no pixels to send: the server fills.
        XGCValues values{};
        values.foreground = *one;
        GC gc = XCreateGC(display, xwindow, GCForeground, &values);
        for (const gfx::Rect& part : parts) {
            gfx::Rect r = part.intersected(surface.bounds());
            if (!r.empty())
                XFillRectangle(display, xwindow, gc, r.left, r.top, unsigned(r.width()), unsigned(r.height()));
        }
        XFreeGC(display, gc);
        finish(display, wait);
        return;
    }
    // Xlib only reads the pixels; the image is a view of the surface, not a copy.
    char* pixels = reinterpret_cast<char*>(const_cast<gfx::Pixel*>(surface.row(0)));
    XImage* image =
        XCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)), ZPixmap, 0,
                     pixels, unsigned(surface.width()), unsigned(surface.height()), 32, surface.width() * 4);
    if (!image) return;
    // Our pixels are words in this machine's byte order; Xlib converts when the server's differs.
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    XInitImage(image);
    GC fill = nullptr;
    for (const gfx::Rect& part : parts) {
        for (const SendPiece& piece : send_pieces(surface, part)) {
            const gfx::Rect& r = piece.rect;
            if (piece.colour) {
                if (!fill) fill = XCreateGC(display, xwindow, 0, nullptr);
                XSetForeground(display, fill, *piece.colour);
                XFillRectangle(display, xwindow, fill, r.left, r.top, unsigned(r.width()), unsigned(r.height()));
            } else {
                XPutImage(display, xwindow, DefaultGC(display, screen), image, r.left, r.top, r.left, r.top,
                          unsigned(r.width()), unsigned(r.height()));
            }
        }
    }
    if (fill) XFreeGC(display, fill);
    image->data = nullptr; // the surface's, not Xlib's to free
    XDestroyImage(image);
    finish(display, wait);
}

bool set_full_screen(SDL_Window* window, bool full_screen)
{
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (!x11_window(window, display, xwindow)) return false;
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom full = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = xwindow;
        e.xclient.message_type = state;
        e.xclient.format = 32;
        e.xclient.data.l[0] = full_screen ? 1 : 0; // _NET_WM_STATE_ADD, _REMOVE
        e.xclient.data.l[1] = long(full);
        e.xclient.data.l[3] = 1; // from a normal application
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureNotifyMask | SubstructureRedirectMask, &e);
        XFlush(display);
        return true;
    }
    // The other states SDL put there (no taskbar entry) stay.
    std::vector<Atom> states;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, xwindow, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) ==
            Success &&
        data && format == 32) {
        const auto* atoms = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            if (atoms[i] != full) states.push_back(Atom(atoms[i]));
    }
    if (data) XFree(data);
    if (full_screen) states.push_back(full);
    XChangeProperty(display, xwindow, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states.data()), int(states.size()));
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

bool key_repeat(SDL_Window* window, int& delay, int& interval)
{
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (!x11_window(window, display, xwindow)) return false;
    unsigned int d = 0, i = 0;
    if (!XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &d, &i)) return false;
    XKeyboardState state;
    XGetKeyboardControl(display, &state);
    delay = int(d);
    interval = state.global_auto_repeat == AutoRepeatModeOff ? 0 : int(i);
    return true;
}

} // namespace sdlhost::x11
