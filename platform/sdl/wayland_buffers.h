#pragma once
// Windows shown on a Wayland compositor straight from our pixels in shared memory (wl_shm),
// with no renderer and no OpenGL. The window's surface draws into the buffers themselves,
// so a frame copies nothing. A window has at most two buffers: the surface goes on in the
// other while the compositor holds the one shown, and a buffer the compositor holds is never
// written. Only the parts that changed are marked damaged. A window of one colour all over
// is one pixel stretched by the compositor (wp_viewporter), where it can.
#include "gfx/region.h"
#include "gfx/surface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

struct wl_buffer;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_shm;
struct wl_surface;
struct wp_viewport;
struct wp_viewporter;

namespace sdlhost::wayland {

// What the windows of one connection share: an event queue of our own (SDL dispatches
// only its own, so our handlers run only when we ask), the compositor's wl_shm and
// wp_viewporter. Outlives every WindowBuffers made with it; goes before the connection.
class Shm {
public:
    // Nothing when the compositor offers no shared-memory buffers.
    static std::unique_ptr<Shm> open(wl_display* display);
    ~Shm();
    Shm(const Shm&) = delete;
    Shm& operator=(const Shm&) = delete;

private:
    friend class WindowBuffers;
    explicit Shm(wl_display* display) : display_(display) {}

    wl_display* display_;
    wl_event_queue* queue_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_shm* shm_ = nullptr;
    wp_viewporter* viewporter_ = nullptr;
};

// The buffers of one window's wl_surface, which are also its layer surface's memory (made
// with make_shared). Dropping them never waits for the compositor.
class WindowBuffers final : public gfx::PixelStore, public std::enable_shared_from_this<WindowBuffers> {
public:
    // `scale`: device pixels per surface unit, each way; the surfaces presented are that
    // many times the window's size.
    WindowBuffers(Shm& shm, wl_surface* surface, int scale);
    ~WindowBuffers() override;
    WindowBuffers(const WindowBuffers&) = delete;
    WindowBuffers& operator=(const WindowBuffers&) = delete;

    // Shows `surface`, whose parts `changed` (clipped to it) differ from what was last
    // shown; the first call must name it all. The first one moves the surface's pixels into
    // a buffer, where it then draws; one after the window was closed or the connection
    // failed sends nothing. `now_ms` is a monotonic clock. False when no buffer could be
    // made: nothing was sent, and the same parts are to be presented again later.
    bool present(gfx::Surface& surface, std::span<const gfx::Rect> changed, std::int64_t now_ms);
    // Returns once the compositor has everything sent so far.
    void sync();
    // How many pixel buffers the window holds memory for (the one-colour one aside).
    int buffers() const;
    // The window goes (before its wl_surface and the Shm): every Wayland object is
    // destroyed. The surface keeps reading the pixels it has until its next write, which
    // copies them into memory of its own.
    void close();

    gfx::Pixel* allocate(int width, int height) override;
    gfx::Pixel* to_write() override;

private:
    struct Buffer {
        wl_buffer* buffer = nullptr;
        gfx::Pixel* pixels = nullptr;
        int width = 0, height = 0;
        bool held = false; // attached, and the compositor has not released it yet
        gfx::Region stale; // where it does not show the current picture
        std::int64_t shown_ms = 0;
    };

    bool usable() const; // not closed, and the connection is alive
    // The buffer to draw in next: the current one once the compositor has let it go, else
    // the other, empty when it is to be made.
    Buffer& next_buffer();
    void read_releases();
    bool make(Buffer& b, int width, int height);
    static void drop(Buffer& b);
    bool present_colour(const gfx::Surface& surface, gfx::Pixel colour);
    void commit(Buffer& b);

    Shm* shm_; // nullptr once closed
    wl_surface* surface_;
    int scale_;
    std::array<Buffer, 2> buffers_;
    std::size_t current_ = 0; // the one the surface draws in
    Buffer solid_;            // one pixel of solid_colour_, stretched by viewport_
    std::optional<gfx::Pixel> solid_colour_;
    wp_viewport* viewport_ = nullptr;
    bool solid_shown_ = false;
};

} // namespace sdlhost::wayland
