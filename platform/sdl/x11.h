#pragma once
// The few things SDL does not tell: the desktop's stated dots per inch, and
// showing a window without taking the keyboard focus; and pixels sent straight
// from our surfaces. Xlib stays inside x11.cpp.
#include "gfx/surface.h"

#include <SDL_video.h>

#include <span>

namespace sdlhost::x11 {

struct DpiFigures {
    double stated = 0;   // the Xft.dpi resource, where the desktop sets it
    double physical = 0; // the X screen's pixels over its size in millimetres
};
// Zeros when there is no X display to ask.
DpiFigures dpi_figures();

// Map / unmap a window directly. Without a window manager SDL gives every
// window it shows the keyboard focus; a menu drop-down must not take it.
// False when the window is not an X11 window.
bool map_without_focus(SDL_Window* window);
bool unmap(SDL_Window* window);

// SDL 2.26 wakes its own waiting loop with a message to its newest window,
// sent through a second X connection. When that window has just been destroyed
// (a menu or dialog closing) the message fails with BadWindow, and Xlib's
// default handler would end the process. This keeps that one error harmless.
// Nothing reads that connection until SDL closes it at the end, after putting
// back the handler it found at SDL_Init: so this is called before SDL_Init.
void tolerate_lost_wakeups();

// When the connection to the X server is lost (the server ended or crashed, the user
// logged out), Xlib calls exit(), and the destructors that then run wait for replies
// from a server that is gone, for ever. This ends the process at once instead: one line
// naming `program` on stderr, status 1, nothing else run. Stored values are safe: each is
// replaced in one step, so a save cut short leaves the old one. Called before SDL_Init,
// so that a loss during start-up ends the same way.
void end_when_display_lost(const char* program);

// Our 0x00RRGGBB surfaces are what an X window of a 24-bit true-colour (or
// pass-through direct-colour) visual holds, 32 bits a pixel: they go to the X server as they are (XPutImage), and
// SDL's window surface, a second copy of every window, is never made.
// Whether the window is such a window.
bool takes_our_pixels(SDL_Window* window);
// Sends those parts of the surface (clipped to it) to the same place in the window.
// With `wait`, returns once the X server has drawn them.
void put_pixels(SDL_Window* window, const gfx::Surface& surface, std::span<const gfx::Rect> parts, bool wait);

// Asks for the window to be shown full screen (EWMH's _NET_WM_STATE_FULLSCREEN), or no
// longer: a window not mapped carries the state to the window manager that maps it, a mapped
// one asks the window manager. Without one nothing changes: the window keeps its place.
// False when the window is not an X11 window.
bool set_full_screen(SDL_Window* window, bool full_screen);

// Whether something can move windows dragged by their caption: a window
// manager on X11 (none under a bare Xvfb), always elsewhere.
bool can_drag_windows(SDL_Window* window);

// The X server's key auto-repeat: the delay before a held key repeats and the interval
// of its repeats, in milliseconds; an interval of 0 when repeating is off. False when
// the window is not an X11 window.
bool key_repeat(SDL_Window* window, int& delay, int& interval);

} // namespace sdlhost::x11
