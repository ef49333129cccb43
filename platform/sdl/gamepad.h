#pragma once
// Game pads through SDL's game controller support (its mapping database names the
// buttons of common pads). The first pad connected plays; one connected while the
// program runs is taken at once, one disconnected is let go (its held buttons released)
// and the next connected one, if any, plays. Its D-pad or left stick, A, B, Start and
// Back become host pad events for the window that has the keyboard focus; with no
// window focused they go nowhere. A held direction repeats at the desktop's typematic
// delay and rate, as a held key does. The stick has a dead zone with hysteresis: it
// presses a direction well out of the middle and lets it go only nearer the middle.
// SDL reads the playing pad when its device has input (PadWatch), not every millisecond,
// and looks for pads coming and going once a second.
#include "host/host.h"
#include "sdl/pad_presence.h"

#include <SDL.h>

#include <array>
#include <deque>

namespace sdlhost {

class Pads {
public:
    // How far out a stick presses a direction, and how far back in it releases it
    // (of 32767).
    static constexpr int kPressAt = 16000;
    static constexpr int kReleaseAt = 11000;

    Pads() = default;
    ~Pads();
    Pads(const Pads&) = delete;
    Pads& operator=(const Pads&) = delete;

    // Starts SDL's game controller support: a scan of the devices, costly enough to
    // wait until the program's first frame is on the screen and a pad is there. Pads
    // already connected then arrive as connections, and SDL sees later ones itself.
    void start();
    bool started() const { return started_; }
    // Lets every pad go and stops SDL's game controller support; before SDL_Quit.
    void stop();

    // The desktop's typematic delay and interval in milliseconds; an interval of 0
    // when held keys do not repeat there.
    void set_repeat(host::Millis delay, host::Millis interval);

    // The window with the keyboard focus now (0: none of ours).
    void set_focus(host::WindowId window) { focus_ = window; }
    host::WindowId focus() const { return focus_; }

    // An SDL event of the pads; false when it is none. Host events it makes are queued.
    bool handle(const SDL_Event& e, unsigned modifiers, host::Millis now);
    // The next queued event, or a repeat that is due by `now`.
    bool next(host::Event& out, host::Millis now, unsigned modifiers);
    // When the next repeat or look for pads is due (kNoDeadline: none).
    host::Millis next_due() const;

    // How often SDL looks for pads that came or went while the pads are not read on their own.
    static constexpr host::Millis kUpdateInterval = 1000;

private:
    static constexpr int kButtons = 9; // host::PadButton values
    void open_first();
    // Reads the playing pad when its device has input, or (a pad without a device file
    // to watch) lets SDL read every pad as often as it waits for events.
    void watch_playing(int device_index);
    void close_playing(host::Millis now, unsigned modifiers);
    void press(host::PadButton b, bool down, host::Millis now, unsigned modifiers);
    // The stick's part in one direction pair along an axis.
    void stick(int axis_value, host::PadButton low, host::PadButton high, host::Millis now, unsigned modifiers);
    void queue(host::EventType type, host::PadButton b, bool repeat, unsigned modifiers);
    bool held(host::PadButton b) const { return dpad_[int(b)] || stick_[int(b)] || buttons_[int(b)]; }

    bool started_ = false;
    SDL_GameController* playing_ = nullptr;
    SDL_JoystickID playing_id_ = -1;
    host::WindowId focus_ = 0;
    std::array<bool, kButtons> dpad_{}, stick_{}, buttons_{};
    // Each pressed button's window: it hears the release too.
    std::array<host::WindowId, kButtons> pressed_in_{};
    host::PadButton repeating_ = host::PadButton::None; // the direction pressed last, while held
    host::Millis repeat_due_ = host::kNoDeadline;
    host::Millis delay_ = 660, interval_ = 40; // the X server's own defaults until told
    std::deque<host::Event> queued_;
    Uint32 wake_ = 0; // the event the watch sends: the pad has input
    PadWatch watch_;
    host::Millis update_due_ = 0;
};

} // namespace sdlhost
