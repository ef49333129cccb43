#include "sdl/wayland_buffers.h"

#include "viewporter-client-protocol.h"
#include <wayland-client.h>

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

namespace sdlhost::wayland {

namespace {

void on_global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* found = static_cast<std::pair<wl_shm*, wp_viewporter*>*>(data);
    if (std::strcmp(interface, wl_shm_interface.name) == 0 && !found->first)
        found->first = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    else if (std::strcmp(interface, wp_viewporter_interface.name) == 0 && !found->second)
        found->second = static_cast<wp_viewporter*>(wl_registry_bind(registry, name, &wp_viewporter_interface, 1));
}

void on_global_remove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registry_listener{&on_global, &on_global_remove};

void on_release(void* held, wl_buffer*) { *static_cast<bool*>(held) = false; }

const wl_buffer_listener buffer_listener{&on_release};

std::size_t bytes_of(int width, int height) { return std::size_t(width) * std::size_t(height) * 4; }

// A compositor that copies our pixels (into a texture) releases each buffer soon after it is
// shown, and one buffer does; a second one made for a quick run of frames goes when it has
// not been needed for this long. One that shows a buffer for as long as it is attached has
// both in use all the time.
constexpr std::int64_t kSpareKeptMs = 1000;

// Copies r from one buffer to another of the same size.
void copy(const gfx::Pixel* from, gfx::Pixel* to, int stride, const gfx::Rect& r)
{
    const std::size_t offset = std::size_t(r.top) * std::size_t(stride) + std::size_t(r.left);
    for (int y = r.top; y < r.bottom; ++y, from += stride, to += stride)
        std::memcpy(to + offset, from + offset, std::size_t(r.width()) * sizeof(gfx::Pixel));
}

} // namespace

std::unique_ptr<Shm> Shm::open(wl_display* display)
{
    std::unique_ptr<Shm> shm(new Shm(display));
    shm->queue_ = wl_display_create_queue(display);
    if (!shm->queue_) return nullptr;
    // Objects made from ours send their events to our queue.
    auto* ours = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    if (!ours) return nullptr;
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(ours), shm->queue_);
    shm->registry_ = wl_display_get_registry(ours);
    wl_proxy_wrapper_destroy(ours);
    std::pair<wl_shm*, wp_viewporter*> found{nullptr, nullptr};
    wl_registry_add_listener(shm->registry_, &registry_listener, &found);
    wl_display_roundtrip_queue(display, shm->queue_);
    shm->shm_ = found.first;
    shm->viewporter_ = found.second;
    if (!shm->shm_) return nullptr;
    return shm;
}

Shm::~Shm()
{
    if (viewporter_) wp_viewporter_destroy(viewporter_);
    if (shm_) wl_shm_destroy(shm_);
    if (registry_) wl_registry_destroy(registry_);
    if (queue_) wl_event_queue_destroy(queue_);
}

WindowBuffers::WindowBuffers(Shm& shm, wl_surface* surface, int scale) : shm_(&shm), surface_(surface), scale_(scale) {}

WindowBuffers::~WindowBuffers()
{
    close();
    for (Buffer& b : buffers_) drop(b);
}

void WindowBuffers::close()
{
    if (!shm_) return;
    for (std::size_t i = 0; i < buffers_.size(); ++i) {
        if (i != current_) {
            drop(buffers_[i]);
        } else if (buffers_[i].buffer) { // its memory may still be the surface's
            wl_buffer_destroy(buffers_[i].buffer);
            buffers_[i].buffer = nullptr;
        }
    }
    drop(solid_);
    if (viewport_) wp_viewport_destroy(viewport_);
    viewport_ = nullptr;
    wl_display_flush(shm_->display_);
    shm_ = nullptr;
}

bool WindowBuffers::usable() const { return shm_ && wl_display_get_error(shm_->display_) == 0; }

int WindowBuffers::buffers() const
{
    return int(std::count_if(buffers_.begin(), buffers_.end(), [](const Buffer& b) { return b.buffer != nullptr; }));
}

bool WindowBuffers::make(Buffer& b, int width, int height)
{
    // Memory of its own, so that it goes whole when the buffer goes.
    const std::size_t bytes = bytes_of(width, height);
    if (width <= 0 || height <= 0 || bytes > std::size_t(INT32_MAX)) return false;
    int fd = memfd_create("window", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) return false;
    void* mapped = MAP_FAILED;
    if (ftruncate(fd, off_t(bytes)) == 0) {
        // The compositor maps it too: it must not shrink under it.
        fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_SEAL);
        mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    if (mapped == MAP_FAILED) {
        ::close(fd);
        return false;
    }
    // Made from our wl_shm, the buffer sends its events to our queue.
    wl_shm_pool* pool = wl_shm_create_pool(shm_->shm_, fd, int32_t(bytes));
    b.buffer = wl_shm_pool_create_buffer(pool, 0, width, height, width * 4, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool); // the buffer keeps what it needs of it
    ::close(fd);
    wl_buffer_add_listener(b.buffer, &buffer_listener, &b.held);
    b.pixels = static_cast<gfx::Pixel*>(mapped);
    b.width = width;
    b.height = height;
    b.held = false;
    b.stale = gfx::Region(gfx::Rect{0, 0, width, height});
    return true;
}

void WindowBuffers::drop(Buffer& b)
{
    // One the compositor still holds stays valid there: it has its own mapping of the
    // memory, which we never write again.
    if (b.buffer) wl_buffer_destroy(b.buffer);
    if (b.pixels) munmap(b.pixels, bytes_of(b.width, b.height));
    b = Buffer{};
}

void WindowBuffers::read_releases()
{
    // Without waiting: SDL reads the connection only while it waits for events, and an
    // animation's frames come between sleeps.
    wl_display* display = shm_->display_;
    while (wl_display_prepare_read_queue(display, shm_->queue_) != 0)
        if (wl_display_dispatch_queue_pending(display, shm_->queue_) < 0) return; // the connection failed
    pollfd arrived{wl_display_get_fd(display), POLLIN, 0};
    if (poll(&arrived, 1, 0) > 0)
        wl_display_read_events(display);
    else
        wl_display_cancel_read(display);
    wl_display_dispatch_queue_pending(display, shm_->queue_);
}

WindowBuffers::Buffer& WindowBuffers::next_buffer()
{
    Buffer& current = buffers_[current_];
    Buffer& other = buffers_[1 - current_];
    auto free = [](const Buffer& b) { return b.buffer && !b.held; };
    // Releases SDL has read while it waited for events; the others that have come.
    wl_display_dispatch_queue_pending(shm_->display_, shm_->queue_);
    if (free(current) || !current.buffer) return current;
    read_releases();
    if (free(current)) return current;
    if (free(other)) return other;
    // The release of one we sent may be on its way: one round trip is cheaper than a
    // second buffer, or than copying the whole picture into a new one.
    wl_display_roundtrip_queue(shm_->display_, shm_->queue_);
    if (free(current)) return current;
    if (free(other)) return other;
    // Both held: that one stays the compositor's as it is (it may keep a buffer we destroy).
    drop(other);
    return other;
}

gfx::Pixel* WindowBuffers::allocate(int width, int height)
{
    if (!usable()) return nullptr;
    Buffer& b = next_buffer();
    if (b.buffer && (b.width != width || b.height != height)) drop(b);
    if (!b.buffer && !make(b, width, height)) return nullptr;
    current_ = std::size_t(&b - buffers_.data());
    b.stale.clear(); // the surface fills it
    Buffer& other = buffers_[1 - current_];
    other.stale = gfx::Region(gfx::Rect{0, 0, other.width, other.height});
    return b.pixels;
}

gfx::Pixel* WindowBuffers::to_write()
{
    if (!usable()) return nullptr;
    Buffer& from = buffers_[current_];
    Buffer& b = next_buffer();
    if (&b == &from) return from.pixels;
    if (b.buffer && (b.width != from.width || b.height != from.height)) drop(b);
    if (!b.buffer && !make(b, from.width, from.height)) return nullptr;
    // Only where it differs from the picture: the parts shown since it was last drawn in.
    for (const gfx::Rect& r : b.stale.rects()) copy(from.pixels, b.pixels, from.width, r);
    b.stale.clear();
    current_ = std::size_t(&b - buffers_.data());
    return b.pixels;
}

bool WindowBuffers::present(gfx::Surface& surface, std::span<const gfx::Rect> changed, std::int64_t now_ms)
{
    const gfx::Rect bounds = surface.bounds();
    gfx::Region parts;
    for (const gfx::Rect& r : changed) parts.add(r.intersected(bounds));
    if (parts.empty() || bounds.empty() || !usable()) return true;
    if (surface.store() != this) surface.keep_pixels_in(shared_from_this());

    if (std::optional<gfx::Pixel> one = surface.uniform(); one && shm_->viewporter_)
        return present_colour(surface, *one);
    // Reading them moves them into a buffer (one colour too, where nothing can stretch a pixel).
    const gfx::Pixel* pixels = surface.pixels().data();
    Buffer& b = buffers_[current_];
    if (surface.store() != this || pixels != b.pixels) return false; // no memory for them
    Buffer& spare = buffers_[1 - current_];
    for (const gfx::Rect& r : parts.rects()) spare.stale.add(r);
    b.shown_ms = now_ms;
    if (spare.buffer && !spare.held && now_ms - spare.shown_ms >= kSpareKeptMs) drop(spare);

    wl_surface_attach(surface_, b.buffer, 0, 0);
    if (solid_shown_) { // the surface's size is the buffer's again
        wp_viewport_set_destination(viewport_, -1, -1);
        solid_shown_ = false;
        parts = gfx::Region(bounds);
    }
    for (const gfx::Rect& r : parts.rects()) wl_surface_damage_buffer(surface_, r.left, r.top, r.width(), r.height());
    commit(b);
    surface.clear_damage(); // from now on the compositor may be reading b: the next write asks
    return true;
}

bool WindowBuffers::present_colour(const gfx::Surface& surface, gfx::Pixel colour)
{
    if (solid_colour_ != colour || !solid_.buffer) {
        // One still held keeps its colour until the compositor lets it go: a new one.
        if (solid_.held) drop(solid_);
        if (!solid_.buffer && !make(solid_, 1, 1)) return false;
        *solid_.pixels = colour;
        solid_colour_ = colour;
    }
    if (!viewport_) viewport_ = wp_viewporter_get_viewport(shm_->viewporter_, surface_);
    wp_viewport_set_destination(viewport_, std::max(1, surface.width() / scale_),
                                std::max(1, surface.height() / scale_));
    wl_surface_attach(surface_, solid_.buffer, 0, 0);
    wl_surface_damage_buffer(surface_, 0, 0, 1, 1);
    solid_shown_ = true;
    commit(solid_);
    return true;
}

void WindowBuffers::commit(Buffer& b)
{
    // A buffer of one pixel has no scale to be divided by.
    wl_surface_set_buffer_scale(surface_, &b == &solid_ ? 1 : scale_);
    wl_surface_commit(surface_);
    b.held = true;
    // Sent now: an animation's next frame may come after a sleep that reads no events.
    wl_display_flush(shm_->display_);
}

void WindowBuffers::sync()
{
    if (shm_) wl_display_roundtrip_queue(shm_->display_, shm_->queue_);
}

} // namespace sdlhost::wayland
