#pragma once
// What SDL does not check on a Wayland compositor before relying on it.
namespace sdlhost::wayland {

// A compositor answers at WAYLAND_DISPLAY (or the default socket).
bool connected();
// It offers a seat: the keyboard and pointer SDL's Wayland support takes for granted.
bool has_seat();

// The compositor's key repeat for the seat's keyboard, in milliseconds: the delay before
// a held key repeats and the interval of its repeats (0 when keys do not repeat). False
// when it tells none. Asked on a short connection of its own.
bool key_repeat(int& delay, int& interval);

} // namespace sdlhost::wayland
