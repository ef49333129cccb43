#pragma once
// What SDL does not check on a Wayland compositor before relying on it.
namespace sdlhost::wayland {

// A compositor answers at WAYLAND_DISPLAY (or the default socket).
bool connected();
// It offers a seat: the keyboard and pointer SDL's Wayland support takes for granted.
bool has_seat();

} // namespace sdlhost::wayland
