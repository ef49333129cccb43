#pragma once
// A Wayland compositor in a thread of the test, on a socket pair: wl_compositor, wl_shm and
// wp_viewporter, one surface at a time. It keeps what a commit shows (the buffer's pixels, its
// scale, the viewport's size, the damage) and gives buffers back as the chosen kind of
// compositor does. Every buffer it holds is checked, at each request it handles, to still hold
// what it had when it was committed.
#include "gfx/geometry.h"
#include "gfx/surface.h"
#include "sdl/tests/fake_shell.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct wl_display;
struct wl_surface;

namespace fake {

enum class Holding {
    Copies,        // copies each buffer at its commit and releases it at once (GL compositors)
    WhileAttached, // shows the buffer itself until another replaces it (software compositors)
    Everything,    // releases nothing until release_all()
};

struct Shown {
    gfx::Surface picture;          // the buffer's pixels, as committed
    int scale = 0;                 // its buffer scale
    gfx::Point size;               // the surface's size: the viewport's, else the buffer's / scale
    std::vector<gfx::Rect> damage; // damage_buffer rectangles of the last commit
    int commits = 0;
    int buffers_alive = 0;      // wl_buffers the client has made and not destroyed
    int held = 0;               // of them, not yet released
    int written_while_held = 0; // held buffers whose pixels changed
};

class Compositor {
public:
    explicit Compositor(Holding holding);
    ~Compositor();

    // Its xdg_wm_base and seat.
    Shell& shell() { return *shell_; }

    // The client's side: its connection, and a surface made on it.
    wl_display* client() const { return client_; }
    wl_surface* surface() const { return surface_; }

    // What the compositor has, once it has handled everything the client sent.
    Shown shown();
    // From the next commit on, holds buffers the other way.
    void hold(Holding holding);
    // Releases every buffer held.
    void release_all();
    // The client detaches the surface's buffer, as SDL does when it hides a window.
    void detach();
    // Ends the connection with a protocol error on the surface, as a compositor does with a
    // client that broke the protocol.
    void fail();

    struct State; // the server's side, in its thread

private:
    void on_server(std::function<void()> call);

    std::unique_ptr<State> state_;
    std::unique_ptr<Shell> shell_;
    std::thread thread_;
    wl_display* client_ = nullptr;
    wl_surface* surface_ = nullptr;
};

} // namespace fake
