/*
 * A Wayland compositor run in-process for tests, serving one client that reaches it through a
 * socketpair, with the server's event loop on a thread of its own. It answers enough of
 * wl_compositor, wl_surface, wl_region and wp_viewporter to record what the one surface shows
 * (picture, size, scale, damage, commit count) and how the client's shm buffers are held,
 * released, written while held and destroyed. The test's thread and the server's thread share
 * State under one mutex: release_all, fail and on_server set a flag or queue a call, write the
 * eventfd, and wait on the condition variable until the server thread has done it. Holding picks
 * whether a committed buffer is released at once (Copies), given back when replaced
 * (WhileAttached), or otherwise kept until release_all or its destruction.
 */
#include "sdl/tests/fake_compositor.h"

#include "viewporter-server-protocol.h"
#include <wayland-client.h>
#include <wayland-server.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <list>
#include <stdexcept>

#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fake {

namespace {

// A buffer the compositor keeps without releasing, with its pixels as last committed or checked;
// its destroy listener lets the entry be checked once more and dropped when the client destroys
// the buffer.
struct Held {
    Compositor::State* state = nullptr;
    wl_resource* buffer = nullptr;
    std::vector<std::uint32_t> pixels; // as committed
    wl_listener destroyed{};
};

// Copies a wl_shm buffer's rows into a packed vector at 4 bytes a pixel, dropping the stride's
// padding: width 3 with stride 16 copies 12 bytes of each 16-byte row. A buffer that is not shm
// throws.
std::vector<std::uint32_t> read_pixels(wl_resource* buffer, int& width, int& height)
{
    wl_shm_buffer* shm = wl_shm_buffer_get(buffer);
    if (!shm) throw std::runtime_error("not a wl_shm buffer");
    width = wl_shm_buffer_get_width(shm);
    height = wl_shm_buffer_get_height(shm);
    const int stride = wl_shm_buffer_get_stride(shm);
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    // The access bracket lets libwayland-server survive a client shrinking the pool while its
    // memory is read.
    wl_shm_buffer_begin_access(shm);
    const auto* data = static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(shm));
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + std::size_t(y) * std::size_t(width), data + std::size_t(y) * std::size_t(stride),
                    std::size_t(width) * 4);
    wl_shm_buffer_end_access(shm);
    return pixels;
}

} // namespace

struct Compositor::State {
    Holding holding;
    std::mutex mutex;
    std::condition_variable done;
    wl_display* display = nullptr;
    // A nonblocking eventfd whose readability runs the handler in the constructor on the server's
    // thread.
    int wake = -1; // the test's requests to the server's thread
    wl_event_source* wake_source = nullptr;
    bool release = false;                     // asked for, not yet done
    bool fail = false;                        // the same
    std::vector<std::function<void()>> calls; // the same
    Shell* shell = nullptr;
    // Read by the server thread's loop without the mutex, hence atomic.
    std::atomic<bool> stop{false};

    // The one surface: what its next commit applies, and what it shows.
    wl_resource* pending_buffer = nullptr;
    // Set by attach and cleared by every commit: a commit with no attach keeps the buffer shown.
    bool attached = false;
    int pending_scale = 1, scale = 1;
    // -1 means no viewport destination; the shown size then comes from the buffer and the scale.
    gfx::Point pending_size{-1, -1}, viewport_size{-1, -1};
    std::vector<gfx::Rect> pending_damage;
    wl_resource* surface = nullptr;
    // The buffer the surface shows now; cleared when that buffer is destroyed.
    wl_resource* current = nullptr;
    std::list<Held> held;
    Shown shown;
    wl_listener buffer_made{};

    // A held buffer whose pixels are no longer the ones committed was written by the client.
    void check_held()
    {
        // Each difference counts once and then becomes the baseline, so a single write is not
        // counted again at the next check.
        for (Held& h : held) {
            int w = 0, hgt = 0;
            std::vector<std::uint32_t> now = read_pixels(h.buffer, w, hgt);
            if (now != h.pixels) {
                ++shown.written_while_held;
                h.pixels = std::move(now);
            }
        }
    }

    void hold(wl_resource* buffer, std::vector<std::uint32_t> pixels)
    {
        // A buffer already held only takes its new pixels: a second entry would add a second
        // destroy listener for it.
        auto it = std::find_if(held.begin(), held.end(), [&](const Held& h) { return h.buffer == buffer; });
        if (it != held.end()) {
            it->pixels = std::move(pixels);
            return;
        }
        Held& h = held.emplace_back();
        h.state = this;
        h.buffer = buffer;
        h.pixels = std::move(pixels);
        // Checked once more as it goes, and forgotten; it is no longer shown.
        h.destroyed.notify = [](wl_listener* l, void*) {
            Held* gone = wl_container_of(l, gone, destroyed);
            State* s = gone->state;
            std::lock_guard lock(s->mutex);
            s->check_held();
            if (s->current == gone->buffer) s->current = nullptr;
            // The link is taken off the buffer's listener list before the Held that contains it is
            // erased.
            wl_list_remove(&gone->destroyed.link);
            s->held.remove_if([&](const Held& x) { return &x == gone; });
        };
        wl_resource_add_destroy_listener(buffer, &h.destroyed);
    }

    // A buffer not held is ignored, so give_back cannot release it twice; its listener is removed
    // because the entry holding it is erased.
    void give_back(wl_resource* buffer)
    {
        auto it = std::find_if(held.begin(), held.end(), [&](const Held& h) { return h.buffer == buffer; });
        if (it == held.end()) return;
        wl_list_remove(&it->destroyed.link);
        held.erase(it);
        wl_buffer_send_release(buffer);
    }

    void commit()
    {
        // Checked before current changes, so writes to buffers held from earlier commits are
        // counted against the pixels they were committed with.
        check_held();
        wl_resource* before = current;
        if (attached) current = pending_buffer;
        scale = pending_scale;
        viewport_size = pending_size;
        // Only this commit's damage_buffer rectangles are kept; damage from earlier commits is
        // dropped.
        shown.damage = std::move(pending_damage);
        pending_damage.clear();
        ++shown.commits;
        shown.scale = scale;
        if (current) {
            int w = 0, h = 0;
            std::vector<std::uint32_t> pixels = read_pixels(current, w, h);
            shown.picture = gfx::Surface(w, h);
            for (int y = 0; y < h; ++y)
                std::copy_n(pixels.data() + std::size_t(y) * std::size_t(w), w, shown.picture.row(y));
            // Without a viewport the size is the buffer's over the scale: a 200x100 buffer at
            // scale 2 shows as 100x50.
            shown.size = viewport_size.x > 0 ? viewport_size : gfx::Point{w / scale, h / scale};
            if (attached) {
                // Copies releases the buffer at once, as its pixels are already copied; other
                // modes keep it and watch it for writes.
                if (holding == Holding::Copies)
                    wl_buffer_send_release(current);
                else
                    hold(current, std::move(pixels));
            }
        } else {
            shown.picture = gfx::Surface();
            shown.size = {0, 0};
        }
        // Under WhileAttached the previous buffer goes back once a different buffer, or none, is
        // attached and committed; committing the same buffer again keeps it held.
        if (attached && holding == Holding::WhileAttached && before && before != current) give_back(before);
        attached = false;
    }
};

namespace {

using State = Compositor::State;

// The State is the user data of every resource made here except regions, which carry none.
State* state_of(wl_resource* r) { return static_cast<State*>(wl_resource_get_user_data(r)); }

void destroy_resource(wl_client*, wl_resource* r) { wl_resource_destroy(r); }

const struct wl_surface_interface surface_requests {
    .destroy = destroy_resource,
    .attach =
        [](wl_client*, wl_resource* r, wl_resource* buffer, int32_t, int32_t) {
            State* s = state_of(r);
            s->shell->attached(r, buffer != nullptr);
            std::lock_guard lock(s->mutex);
            s->pending_buffer = buffer;
            s->attached = true;
        },
    .damage = [](wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {},
    .frame = [](wl_client* c, wl_resource*, uint32_t id) { wl_resource_create(c, &wl_callback_interface, 1, id); },
    .set_opaque_region = [](wl_client*, wl_resource*, wl_resource*) {},
    .set_input_region = [](wl_client*, wl_resource*, wl_resource*) {},
    .commit =
        [](wl_client*, wl_resource* r) {
            State* s = state_of(r);
            s->shell->committed(r);
            std::lock_guard lock(s->mutex);
            s->commit();
        },
    .set_buffer_transform = [](wl_client*, wl_resource*, int32_t) {},
    .set_buffer_scale =
        [](wl_client*, wl_resource* r, int32_t scale) {
            State* s = state_of(r);
            std::lock_guard lock(s->mutex);
            s->pending_scale = scale;
        },
    .damage_buffer =
        [](wl_client*, wl_resource* r, int32_t x, int32_t y, int32_t w, int32_t h) {
            State* s = state_of(r);
            std::lock_guard lock(s->mutex);
            s->pending_damage.push_back(gfx::Rect::from_size(x, y, w, h));
        },
    .offset = [](wl_client*, wl_resource*, int32_t, int32_t) {},
};

const struct wl_region_interface region_requests {
    .destroy = destroy_resource, .add = [](wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {},
    .subtract = [](wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {},
};

const struct wl_compositor_interface compositor_requests {
    .create_surface =
        [](wl_client* c, wl_resource* r, uint32_t id) {
            // The surface takes the version the client bound the compositor at; the last surface
            // made is the one State tracks.
            wl_resource* surface = wl_resource_create(c, &wl_surface_interface, wl_resource_get_version(r), id);
            wl_resource_set_implementation(surface, &surface_requests, state_of(r), nullptr);
            std::lock_guard lock(state_of(r)->mutex);
            state_of(r)->surface = surface;
        },
    .create_region = [](wl_client* c, wl_resource*, uint32_t id) {
        wl_resource* region = wl_resource_create(c, &wl_region_interface, 1, id);
        wl_resource_set_implementation(region, &region_requests, nullptr, nullptr);
    },
};

const struct wp_viewport_interface viewport_requests {
    .destroy =
        [](wl_client*, wl_resource* r) {
            State* s = state_of(r);
            {
                std::lock_guard lock(s->mutex);
                // Destroying the viewport drops the destination from the pending state, so the
                // next commit sizes by buffer and scale again.
                s->pending_size = {-1, -1};
            }
            wl_resource_destroy(r);
        },
    .set_source = [](wl_client*, wl_resource*, wl_fixed_t, wl_fixed_t, wl_fixed_t, wl_fixed_t) {},
    .set_destination = [](wl_client*, wl_resource* r, int32_t w, int32_t h) {
        State* s = state_of(r);
        std::lock_guard lock(s->mutex);
        s->pending_size = {w, h};
    },
};

const struct wp_viewporter_interface viewporter_requests {
    .destroy = destroy_resource, .get_viewport = [](wl_client* c, wl_resource* r, uint32_t id, wl_resource*) {
        wl_resource* viewport = wl_resource_create(c, &wp_viewport_interface, 1, id);
        wl_resource_set_implementation(viewport, &viewport_requests, state_of(r), nullptr);
    },
};

void bind_compositor(wl_client* c, void* state, uint32_t version, uint32_t id)
{
    wl_resource* r = wl_resource_create(c, &wl_compositor_interface, int(version), id);
    wl_resource_set_implementation(r, &compositor_requests, state, nullptr);
}

void bind_viewporter(wl_client* c, void* state, uint32_t version, uint32_t id)
{
    wl_resource* r = wl_resource_create(c, &wp_viewporter_interface, int(version), id);
    wl_resource_set_implementation(r, &viewporter_requests, state, nullptr);
}

// Counts the client's buffers from their making to their end.
struct BufferEnd {
    wl_listener listener{};
    State* state = nullptr;
};

// Hears every resource the client makes; only wl_buffers change buffers_alive, up here and down
// again when each is destroyed.
void on_resource_made(wl_listener* l, void* data)
{
    auto* r = static_cast<wl_resource*>(data);
    if (std::strcmp(wl_resource_get_class(r), "wl_buffer") != 0) return;
    State* s = wl_container_of(l, s, buffer_made);
    std::lock_guard lock(s->mutex);
    ++s->shown.buffers_alive;
    auto* end = new BufferEnd{{}, s};
    end->listener.notify = [](wl_listener* self, void*) {
        BufferEnd* gone = wl_container_of(self, gone, listener);
        {
            std::lock_guard counting(gone->state->mutex);
            --gone->state->shown.buffers_alive;
        }
        delete gone;
    };
    wl_resource_add_destroy_listener(r, &end->listener);
}

// Binds wl_compositor at version 4 into the pointer passed as data; other globals are skipped.
void on_global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    if (std::strcmp(interface, wl_compositor_interface.name) == 0)
        *static_cast<wl_compositor**>(data) =
            static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
}

void on_global_remove(void*, wl_registry*, uint32_t) {}

} // namespace

Compositor::Compositor(Holding holding) : state_(std::make_unique<State>())
{
    State* s = state_.get();
    s->holding = holding;
    s->display = wl_display_create();
    wl_display_init_shm(s->display);
    wl_global_create(s->display, &wl_compositor_interface, 4, s, &bind_compositor);
    wl_global_create(s->display, &wp_viewporter_interface, 1, s, &bind_viewporter);
    // The shell runs its work on the server thread through on_server.
    shell_ = std::make_unique<Shell>(s->display, [this](std::function<void()> call) { on_server(std::move(call)); });
    s->shell = shell_.get();
    s->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    s->wake_source = wl_event_loop_add_fd(
        wl_display_get_event_loop(s->display), s->wake, WL_EVENT_READABLE,
        [](int fd, uint32_t, void* data) {
            auto* st = static_cast<State*>(data);
            uint64_t n = 0;
            (void)!read(fd, &n, sizeof n);
            std::lock_guard lock(st->mutex);
            if (st->release) {
                while (!st->held.empty()) st->give_back(st->held.front().buffer);
                st->release = false;
            }
            for (auto& call : st->calls) call();
            st->calls.clear();
            if (st->fail) {
                // A protocol error on the surface ends the client's connection.
                wl_resource_post_error(st->surface, 0, "the test ends the connection");
                st->fail = false;
            }
            // Flushed before waking the test thread, so releases and errors are already on their
            // way to the client.
            wl_display_flush_clients(st->display);
            st->done.notify_all();
            return 0;
        },
        s);

    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) throw std::runtime_error("socketpair");
    wl_client* c = wl_client_create(s->display, fds[1]);
    s->buffer_made.notify = on_resource_made;
    // Added before the server thread starts and the client connects, so no buffer is made
    // uncounted.
    wl_client_add_resource_created_listener(c, &s->buffer_made);
    thread_ = std::thread([s] {
        wl_event_loop* loop = wl_display_get_event_loop(s->display);
        while (!s->stop) {
            // The 5 ms timeout lets the loop see stop soon after it is set even with no events.
            wl_event_loop_dispatch(loop, 5);
            wl_display_flush_clients(s->display);
        }
    });

    client_ = wl_display_connect_to_fd(fds[0]);
    wl_compositor* compositor = nullptr;
    static const wl_registry_listener listener{&on_global, &on_global_remove};
    wl_registry* registry = wl_display_get_registry(client_);
    wl_registry_add_listener(registry, &listener, &compositor);
    // The first round trip brings the globals, so compositor is bound before the surface is made
    // from it.
    wl_display_roundtrip(client_);
    surface_ = wl_compositor_create_surface(compositor);
    wl_compositor_destroy(compositor);
    wl_registry_destroy(registry);
    // The second round trip has the server create the surface before the constructor returns.
    wl_display_roundtrip(client_);
}

// The client goes first, its surface destroyed and confirmed; the thread is joined before the
// display it loops on is destroyed.
Compositor::~Compositor()
{
    wl_surface_destroy(surface_);
    wl_display_roundtrip(client_);
    wl_display_disconnect(client_);
    state_->stop = true;
    thread_.join();
    wl_display_destroy_clients(state_->display);
    wl_event_source_remove(state_->wake_source);
    wl_display_destroy(state_->display);
    close(state_->wake);
}

// The round trip has the server handle every request sent so far; the check then counts writes
// since the last commit, and a copy is returned.
Shown Compositor::shown()
{
    wl_display_roundtrip(client_);
    std::lock_guard lock(state_->mutex);
    state_->check_held();
    state_->shown.held = int(state_->held.size());
    return state_->shown;
}

void Compositor::hold(Holding holding)
{
    std::lock_guard lock(state_->mutex);
    state_->holding = holding;
}

// Waits until the server thread has given back every held buffer; the wait lets go of the mutex so
// that thread can take it.
void Compositor::release_all()
{
    std::unique_lock lock(state_->mutex);
    state_->release = true;
    uint64_t one = 1;
    (void)!write(state_->wake, &one, sizeof one);
    state_->done.wait(lock, [&] { return !state_->release; });
}

// Returns once the error has been posted and flushed to the client.
void Compositor::fail()
{
    std::unique_lock lock(state_->mutex);
    state_->fail = true;
    uint64_t one = 1;
    (void)!write(state_->wake, &one, sizeof one);
    state_->done.wait(lock, [&] { return !state_->fail; });
}

// Runs call on the server thread and returns when the queue has been emptied.
void Compositor::on_server(std::function<void()> call)
{
    std::unique_lock lock(state_->mutex);
    state_->calls.push_back(std::move(call));
    uint64_t one = 1;
    (void)!write(state_->wake, &one, sizeof one);
    state_->done.wait(lock, [&] { return state_->calls.empty(); });
}

// A null attach and commit empty the picture and size; under WhileAttached the buffer shown before
// goes back to the client.
void Compositor::detach()
{
    wl_surface_attach(surface_, nullptr, 0, 0);
    wl_surface_commit(surface_);
    wl_display_roundtrip(client_);
}

} // namespace fake
