#pragma once
// The shell of the fake compositor (fake_compositor.h): xdg_wm_base and a seat with a
// pointer. It checks what a real compositor checks, ending the connection as one does (an
// incomplete positioner, a buffer before the first configure, a popup destroyed while one
// stands over it), places each popup at its anchor's corner plus its offset, and keeps a log
// of what the client asked and answered.
#include "gfx/geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct wl_client;
struct wl_display;
struct wl_resource;
struct wl_surface;

namespace fake {

class Shell {
public:
    // `on_server` runs a function on the compositor's thread and returns once it has.
    // Its globals live as long as the display; it goes after the display.
    Shell(wl_display* display, std::function<void(std::function<void()>)> on_server);
    ~Shell();

    // Lines such as "popup 2 over 1", "positioner 80x40 anchor 10,20 30x15 bottom_left
    // bottom_right adjust 15 offset 0,0", "configure 2", "ack 2", "buffer 2", "destroy 2",
    // "pong 7", "error ...": surfaces are numbered by their xdg_surface, from 1.
    std::vector<std::string> log();

    void ping(std::uint32_t serial);
    // The pointer enters the client's `surface` at x, y; a button; leaves.
    void enter(wl_surface* surface, int x, int y);
    void button(bool pressed);
    void leave();
    // The compositor closes popup `number` (popup_done).
    void dismiss(int number);

    // From the compositor's surface requests.
    void attached(wl_resource* surface, bool buffer);
    void committed(wl_resource* surface);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace fake
