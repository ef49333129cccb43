#include "sdl/wayland_buffers.h"

#include "viewporter-client-protocol.h"
#include <wayland-client.h>

#include <algorithm>
#include <cstring>

#include <fcntl.h>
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

// Drops our side of a buffer. One the compositor still holds stays valid there: it keeps
// its own mapping, and we never write this memory again.
void drop(wl_buffer*& buffer, gfx::Pixel*& pixels, int width, int height)
{
    if (buffer) wl_buffer_destroy(buffer);
    if (pixels) munmap(pixels, bytes_of(width, height));
    buffer = nullptr;
    pixels = nullptr;
}

// A width x height XRGB8888 buffer (our 0x00RRGGBB words) in memory of its own, mapped;
// false when the memory cannot be had. Made from our wl_shm, it sends its events to our queue.
bool make(wl_shm* shm, int width, int height, wl_buffer*& buffer, gfx::Pixel*& pixels)
{
    const std::size_t bytes = bytes_of(width, height);
    if (width <= 0 || height <= 0 || bytes > std::size_t(INT32_MAX)) return false;
    int fd = memfd_create("window", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) return false;
    void* mapped = MAP_FAILED;
    if (ftruncate(fd, off_t(bytes)) == 0) {
        // The compositor reads it too: it must not shrink under it.
        fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_SEAL);
        mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    if (mapped == MAP_FAILED) {
        close(fd);
        return false;
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, int32_t(bytes));
    buffer = wl_shm_pool_create_buffer(pool, 0, width, height, width * 4, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool); // the buffer keeps what it needs of it
    close(fd);
    pixels = static_cast<gfx::Pixel*>(mapped);
    return true;
}

void copy(const gfx::Surface& from, gfx::Pixel* to, const gfx::Rect& r)
{
    const std::size_t stride = std::size_t(from.width());
    gfx::Pixel* row = to + std::size_t(r.top) * stride + std::size_t(r.left);
    if (std::optional<gfx::Pixel> one = from.uniform()) { // reading it would give it pixels of its own
        for (int y = r.top; y < r.bottom; ++y, row += stride) std::fill_n(row, r.width(), *one);
        return;
    }
    for (int y = r.top; y < r.bottom; ++y, row += stride)
        std::memcpy(row, from.row(y) + r.left, std::size_t(r.width()) * sizeof(gfx::Pixel));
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

WindowBuffers::WindowBuffers(Shm& shm, wl_surface* surface, int scale) : shm_(shm), surface_(surface), scale_(scale) {}

WindowBuffers::~WindowBuffers()
{
    for (Buffer& b : buffers_) drop(b.buffer, b.pixels, b.width, b.height);
    drop(solid_.buffer, solid_.pixels, 1, 1);
    if (viewport_) wp_viewport_destroy(viewport_);
    wl_display_flush(shm_.display_);
}

int WindowBuffers::buffers() const
{
    return int(std::count_if(buffers_.begin(), buffers_.end(), [](const Buffer& b) { return b.buffer != nullptr; }));
}

WindowBuffers::Buffer* WindowBuffers::free_one()
{
    Buffer& last = buffers_[last_];
    Buffer& other = buffers_[1 - last_];
    if (last.buffer && !last.held) return &last;
    if (other.buffer && !other.held) return &other;
    return nullptr;
}

WindowBuffers::Buffer* WindowBuffers::writable(int width, int height)
{
    // Releases already read from the connection (SDL reads it while it waits for events).
    wl_display_dispatch_queue_pending(shm_.display_, shm_.queue_);
    Buffer* b = free_one();
    if (!b && buffers() == 1) {
        // A compositor that copies our pixels releases the buffer as soon as it has them:
        // one round trip is cheaper than a second buffer for good.
        wl_display_roundtrip_queue(shm_.display_, shm_.queue_);
        b = free_one();
    }
    if (!b) {
        auto empty = std::find_if(buffers_.begin(), buffers_.end(), [](const Buffer& e) { return !e.buffer; });
        if (empty == buffers_.end()) { // both held: the one we sent last replaces the other soon
            wl_display_roundtrip_queue(shm_.display_, shm_.queue_);
            b = free_one();
        } else {
            b = &*empty;
        }
    }
    if (!b) return nullptr;
    if (b->buffer && (b->width != width || b->height != height)) drop(b->buffer, b->pixels, b->width, b->height);
    if (!b->buffer) {
        if (!make(shm_.shm_, width, height, b->buffer, b->pixels)) return nullptr;
        wl_buffer_add_listener(b->buffer, &buffer_listener, &b->held);
        b->width = width;
        b->height = height;
        b->stale = gfx::Region(gfx::Rect{0, 0, width, height});
    }
    return b;
}

bool WindowBuffers::present(const gfx::Surface& surface, std::span<const gfx::Rect> changed)
{
    const gfx::Rect bounds = surface.bounds();
    gfx::Region parts;
    for (const gfx::Rect& r : changed) parts.add(r.intersected(bounds));
    if (parts.empty() || bounds.empty()) return true;
    for (Buffer& b : buffers_)
        for (const gfx::Rect& r : parts.rects()) b.stale.add(r);

    if (std::optional<gfx::Pixel> one = surface.uniform(); one && shm_.viewporter_)
        return present_colour(surface, *one);

    Buffer* b = writable(surface.width(), surface.height());
    if (!b) return false;
    for (const gfx::Rect& r : b->stale.rects()) copy(surface, b->pixels, r);
    b->stale.clear();
    last_ = std::size_t(b - buffers_.data());

    wl_surface_attach(surface_, b->buffer, 0, 0);
    if (solid_shown_) { // the surface's size is the buffer's again
        wp_viewport_set_destination(viewport_, -1, -1);
        solid_shown_ = false;
        parts = gfx::Region(bounds);
    }
    for (const gfx::Rect& r : parts.rects()) wl_surface_damage_buffer(surface_, r.left, r.top, r.width(), r.height());
    commit(*b);
    return true;
}

bool WindowBuffers::present_colour(const gfx::Surface& surface, gfx::Pixel colour)
{
    if (solid_colour_ != colour) {
        // One still held keeps its colour until the compositor lets it go: a new one.
        if (solid_.held) drop(solid_.buffer, solid_.pixels, 1, 1);
        if (!solid_.buffer) {
            if (!make(shm_.shm_, 1, 1, solid_.buffer, solid_.pixels)) return false;
            wl_buffer_add_listener(solid_.buffer, &buffer_listener, &solid_.held);
        }
        *solid_.pixels = colour;
        solid_colour_ = colour;
    }
    if (!viewport_) viewport_ = wp_viewporter_get_viewport(shm_.viewporter_, surface_);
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
    wl_display_flush(shm_.display_);
}

void WindowBuffers::sync() { wl_display_roundtrip_queue(shm_.display_, shm_.queue_); }

} // namespace sdlhost::wayland
