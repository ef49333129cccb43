#pragma once
// What SDL does not check on a Wayland compositor before relying on it, windows SDL makes
// without OpenGL, and the compositor's objects behind an SDL window.
#include <SDL_video.h>

struct wl_display;
struct wl_surface;
struct xdg_surface;

namespace sdlhost::wayland {

// A compositor answers at WAYLAND_DISPLAY (or the default socket).
bool connected();
// It offers a seat: the keyboard and pointer SDL's Wayland support takes for granted.
bool has_seat();

// The compositor's key repeat for the seat's keyboard, in milliseconds: the delay before
// a held key repeats and the interval of its repeats (0 when keys do not repeat). False
// when it tells none. Asked on a short connection of its own.
bool key_repeat(int& delay, int& interval);

// SDL 2.26 loads OpenGL (EGL and a DRI driver, some 90 MB) and gives every Wayland window
// an EGL surface, unless the window is made for Vulkan: then it only checks that a Vulkan
// library offers Wayland surfaces. Our windows show our own buffers and are drawn with
// neither. This makes SDL take the program itself for that library (it answers that check
// and nothing more). Called once SDL's Wayland video is started; false unless SDL took it.
bool allow_windows_without_gl();
// The flags that keep OpenGL out of a window SDL makes: SDL_WINDOW_VULKAN once the above
// succeeded, else none.
Uint32 window_flags();

// The connection and the surface of an SDL window on Wayland; false for any other window.
bool window_surface(SDL_Window* window, wl_display*& display, wl_surface*& surface);
// The xdg_surface of a shown SDL window on Wayland (the parent of its menus), or nullptr.
xdg_surface* window_xdg_surface(SDL_Window* window);

} // namespace sdlhost::wayland
