/*
 * Fakes the xdg-shell and seat globals of a test compositor, on its server thread. Each
 * xdg_surface gets an XdgSurface record, numbered from 1 and kept in Impl::surfaces. Toplevel and
 * popup requests give it a role resource. The compositor's surface hooks attached() and
 * committed() then drive the configure sequence: the first commit after a role is given sends the
 * one configure, and a buffer committed before an ack ends the connection. Popups are placed from
 * their positioner when they are made. Requests and checks go to a mutex-guarded log that the test
 * thread reads. ping, enter, button, leave and dismiss post their sends through on_server, so the
 * sends run on the server thread.
 */
#include "sdl/tests/fake_shell.h"

#include "xdg-shell-server-protocol.h"
#include <wayland-client-core.h>
#include <wayland-server.h>

#include <algorithm>
#include <string>

#include <linux/input-event-codes.h>

namespace fake {

namespace {

// Holds what the client set through xdg_positioner requests. The zero defaults leave a positioner
// that was never sized or anchored incomplete, and get_popup rejects it.
struct Positioner {
    int width = 0, height = 0;
    bool anchored = false;
    gfx::Rect anchor;
    std::uint32_t edge = 0, gravity = 0, adjust = 0;
    gfx::Point offset;
};

// Owned by its xdg_surface resource and deleted in that resource's destructor. role is the
// toplevel or popup resource, or null before one is given and after the popup is destroyed.
// configure_sent stops later commits from configuring again. buffer_pending tells whether the last
// attach before a commit carried a buffer.
struct XdgSurface {
    Shell::Impl* impl = nullptr;
    int number = 0;
    wl_resource* resource = nullptr;
    wl_resource* surface = nullptr;
    wl_resource* role = nullptr;
    bool popup = false;
    XdgSurface* parent = nullptr;
    gfx::Point place, size; // a popup's, in its parent's coordinates
    bool configure_sent = false, acked = false, buffer_pending = false;
};

// The table follows the protocol's numbering of anchors and gravities, which share values 0 to 8,
// so one table names both in the log; any larger value logs "?".
const char* edge_name(std::uint32_t e)
{
    static const char* const names[] = {"none",     "top",         "bottom",    "left",        "right",
                                        "top_left", "bottom_left", "top_right", "bottom_right"};
    return e < 9 ? names[e] : "?";
}

// Where the unconstrained popup's top left lies: the anchor's point, then the gravity.
gfx::Point place_of(const Positioner& p)
{
    // Starts at the anchor's centre, using integer halves: an anchor at left 10 with width 30
    // gives x = 25.
    const gfx::Rect& a = p.anchor;
    int x = a.left + a.width() / 2, y = a.top + a.height() / 2;
    if (p.edge == XDG_POSITIONER_ANCHOR_LEFT || p.edge == XDG_POSITIONER_ANCHOR_TOP_LEFT ||
        p.edge == XDG_POSITIONER_ANCHOR_BOTTOM_LEFT)
        x = a.left;
    if (p.edge == XDG_POSITIONER_ANCHOR_RIGHT || p.edge == XDG_POSITIONER_ANCHOR_TOP_RIGHT ||
        p.edge == XDG_POSITIONER_ANCHOR_BOTTOM_RIGHT)
        x = a.right;
    if (p.edge == XDG_POSITIONER_ANCHOR_TOP || p.edge == XDG_POSITIONER_ANCHOR_TOP_LEFT ||
        p.edge == XDG_POSITIONER_ANCHOR_TOP_RIGHT)
        y = a.top;
    if (p.edge == XDG_POSITIONER_ANCHOR_BOTTOM || p.edge == XDG_POSITIONER_ANCHOR_BOTTOM_LEFT ||
        p.edge == XDG_POSITIONER_ANCHOR_BOTTOM_RIGHT)
        y = a.bottom;
    // Only left and up gravities move the point. They shift the popup so that its right or bottom
    // edge sits at the anchor point. Every other gravity, none included, leaves the popup's top
    // left at the point. The constraint adjustment is only logged, never applied. Example: anchor
    // left edge at 10, width 80, gravity top_left gives x = 10 - 80 = -70, before the offset is
    // added.
    const bool left = p.gravity == XDG_POSITIONER_GRAVITY_LEFT || p.gravity == XDG_POSITIONER_GRAVITY_TOP_LEFT ||
                      p.gravity == XDG_POSITIONER_GRAVITY_BOTTOM_LEFT;
    const bool up = p.gravity == XDG_POSITIONER_GRAVITY_TOP || p.gravity == XDG_POSITIONER_GRAVITY_TOP_LEFT ||
                    p.gravity == XDG_POSITIONER_GRAVITY_TOP_RIGHT;
    if (left) x -= p.width;
    if (up) y -= p.height;
    return {x + p.offset.x, y + p.offset.y};
}

} // namespace

// Shared as user data by the wm_base, seat and pointer resources. Only log is locked. The public
// calls that touch the other fields run them through on_server, and attached and committed come
// from the compositor's surface requests on that same thread. client and wm_base come from the
// latest bind. serial starts at 100 and is raised before each event that carries one.
struct Shell::Impl {
    std::mutex mutex; // the log; everything else is the server thread's
    std::vector<std::string> log;
    std::function<void(std::function<void()>)> on_server;
    wl_client* client = nullptr;
    wl_resource* wm_base = nullptr;
    wl_resource* pointer = nullptr;
    wl_resource* pointer_on = nullptr;
    std::vector<XdgSurface*> surfaces;
    int next_number = 1;
    std::uint32_t serial = 100;

    void note(std::string line)
    {
        std::lock_guard lock(mutex);
        log.push_back(std::move(line));
    }
    // The note is written before the error is posted, because posting the error ends the client's
    // connection. This way the test can read the reason from the log.
    void error(wl_resource* on, std::uint32_t code, const std::string& why)
    {
        note("error " + why);
        wl_resource_post_error(on, code, "%s", why.c_str());
    }
    // A linear search by wl_surface resource. It returns null for a surface with no xdg_surface,
    // and attached and committed then do nothing.
    XdgSurface* of_surface(wl_resource* surface)
    {
        for (XdgSurface* x : surfaces)
            if (x->surface == surface) return x;
        return nullptr;
    }
    XdgSurface* numbered(int number)
    {
        for (XdgSurface* x : surfaces)
            if (x->number == number) return x;
        return nullptr;
    }
};

namespace {

using Impl = Shell::Impl;

// Per-resource data is freed by each resource's destructor callback, not here.
void destroy_resource(wl_client*, wl_resource* r) { wl_resource_destroy(r); }

XdgSurface* xdg_of(wl_resource* r) { return static_cast<XdgSurface*>(wl_resource_get_user_data(r)); }
Positioner* positioner_of(wl_resource* r) { return static_cast<Positioner*>(wl_resource_get_user_data(r)); }

const struct xdg_positioner_interface positioner_requests {
    .destroy = destroy_resource,
    .set_size =
        [](wl_client*, wl_resource* r, int32_t w, int32_t h) {
            positioner_of(r)->width = w;
            positioner_of(r)->height = h;
        },
    .set_anchor_rect =
        [](wl_client*, wl_resource* r, int32_t x, int32_t y, int32_t w, int32_t h) {
            // A zero or negative width or height leaves the positioner unanchored, so a popup made
            // from it fails as incomplete.
            positioner_of(r)->anchored = w > 0 && h > 0;
            positioner_of(r)->anchor = gfx::Rect::from_size(x, y, w, h);
        },
    .set_anchor = [](wl_client*, wl_resource* r, uint32_t edge) { positioner_of(r)->edge = edge; },
    .set_gravity = [](wl_client*, wl_resource* r, uint32_t gravity) { positioner_of(r)->gravity = gravity; },
    .set_constraint_adjustment = [](wl_client*, wl_resource* r, uint32_t adjust) { positioner_of(r)->adjust = adjust; },
    .set_offset =
        [](wl_client*, wl_resource* r, int32_t x, int32_t y) {
            positioner_of(r)->offset = {x, y};
        },
    .set_reactive = [](wl_client*, wl_resource*) {},
    .set_parent_size = [](wl_client*, wl_resource*, int32_t, int32_t) {},
    .set_parent_configure = [](wl_client*, wl_resource*, uint32_t) {},
};

const struct xdg_popup_interface popup_requests {
    .destroy =
        [](wl_client*, wl_resource* r) {
            XdgSurface* x = xdg_of(r);
            Impl* impl = x->impl;
            // A popup whose child still holds its popup role may not go. The check returns before
            // role is cleared, so the failed destroy leaves the record unchanged.
            for (XdgSurface* other : impl->surfaces)
                if (other->parent == x && other->role) {
                    impl->error(impl->wm_base, XDG_WM_BASE_ERROR_NOT_THE_TOPMOST_POPUP,
                                "popup " + std::to_string(x->number) + " destroyed under popup " +
                                    std::to_string(other->number));
                    return;
                }
            impl->note("destroy " + std::to_string(x->number));
            // role is cleared before the resource goes, so committed and dismiss skip this
            // surface. The popup resource has no destructor, so the XdgSurface lives on until its
            // xdg_surface is destroyed.
            x->role = nullptr;
            wl_resource_destroy(r);
        },
    .grab = [](wl_client*, wl_resource* r, wl_resource*,
               uint32_t) { xdg_of(r)->impl->note("grab " + std::to_string(xdg_of(r)->number)); },
    .reposition = [](wl_client*, wl_resource*, wl_resource*, uint32_t) {},
};

const struct xdg_toplevel_interface toplevel_requests {
    .destroy = destroy_resource, .set_parent = [](wl_client*, wl_resource*, wl_resource*) {},
    .set_title = [](wl_client*, wl_resource*, const char*) {},
    .set_app_id = [](wl_client*, wl_resource*, const char*) {},
    .show_window_menu = [](wl_client*, wl_resource*, wl_resource*, uint32_t, int32_t, int32_t) {},
    .move = [](wl_client*, wl_resource*, wl_resource*, uint32_t) {},
    .resize = [](wl_client*, wl_resource*, wl_resource*, uint32_t, uint32_t) {},
    .set_max_size = [](wl_client*, wl_resource*, int32_t, int32_t) {},
    .set_min_size = [](wl_client*, wl_resource*, int32_t, int32_t) {}, .set_maximized = [](wl_client*, wl_resource*) {},
    .unset_maximized = [](wl_client*, wl_resource*) {}, .set_fullscreen = [](wl_client*, wl_resource*, wl_resource*) {},
    .unset_fullscreen = [](wl_client*, wl_resource*) {}, .set_minimized = [](wl_client*, wl_resource*) {},
};

const struct xdg_surface_interface surface_requests {
    .destroy = destroy_resource,
    .get_toplevel =
        [](wl_client* c, wl_resource* r, uint32_t id) {
            XdgSurface* x = xdg_of(r);
            // The role shares the XdgSurface as user data without a destructor; only the
            // xdg_surface's destructor deletes the record.
            x->role = wl_resource_create(c, &xdg_toplevel_interface, wl_resource_get_version(r), id);
            wl_resource_set_implementation(x->role, &toplevel_requests, x, nullptr);
        },
    .get_popup =
        [](wl_client* c, wl_resource* r, uint32_t id, wl_resource* parent, wl_resource* positioner) {
            XdgSurface* x = xdg_of(r);
            Impl* impl = x->impl;
            const Positioner& p = *positioner_of(positioner);
            // This check comes before any change to the record, so a failed get_popup leaves the
            // surface with no role.
            if (p.width <= 0 || p.height <= 0 || !p.anchored) {
                impl->error(impl->wm_base, XDG_WM_BASE_ERROR_INVALID_POSITIONER, "positioner object is not complete");
                return;
            }
            // A popup without a parent is allowed and is logged as "over none".
            x->parent = parent ? xdg_of(parent) : nullptr;
            x->popup = true;
            x->place = place_of(p);
            x->size = {p.width, p.height};
            const gfx::Rect& a = p.anchor;
            impl->note("popup " + std::to_string(x->number) + " over " +
                       (x->parent ? std::to_string(x->parent->number) : "none"));
            impl->note("positioner " + std::to_string(p.width) + "x" + std::to_string(p.height) + " anchor " +
                       std::to_string(a.left) + "," + std::to_string(a.top) + " " + std::to_string(a.width()) + "x" +
                       std::to_string(a.height()) + " " + edge_name(p.edge) + " " + edge_name(p.gravity) + " adjust " +
                       std::to_string(p.adjust) + " offset " + std::to_string(p.offset.x) + "," +
                       std::to_string(p.offset.y));
            x->role = wl_resource_create(c, &xdg_popup_interface, wl_resource_get_version(r), id);
            wl_resource_set_implementation(x->role, &popup_requests, x, nullptr);
        },
    .set_window_geometry = [](wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {},
    .ack_configure = [](wl_client*, wl_resource* r, uint32_t) {
        XdgSurface* x = xdg_of(r);
        // Any ack sets acked: the serial is not compared with the one sent.
        x->acked = true;
        x->impl->note("ack " + std::to_string(x->number));
    },
};

const struct xdg_wm_base_interface wm_base_requests {
    .destroy = destroy_resource,
    .create_positioner =
        [](wl_client* c, wl_resource* r, uint32_t id) {
            wl_resource* p = wl_resource_create(c, &xdg_positioner_interface, wl_resource_get_version(r), id);
            // Each positioner belongs to its resource. get_popup copies the place and size out of
            // it, so later changes to the positioner do not move a popup already made.
            wl_resource_set_implementation(p, &positioner_requests, new Positioner,
                                           [](wl_resource* gone) { delete positioner_of(gone); });
        },
    .get_xdg_surface =
        [](wl_client* c, wl_resource* r, uint32_t id, wl_resource* surface) {
            auto* impl = static_cast<Impl*>(wl_resource_get_user_data(r));
            auto* x = new XdgSurface;
            x->impl = impl;
            // Numbers count up from 1 and are never reused, even after a surface is destroyed.
            x->number = impl->next_number++;
            x->surface = surface;
            x->resource = wl_resource_create(c, &xdg_surface_interface, wl_resource_get_version(r), id);
            impl->surfaces.push_back(x);
            // Children's parent pointers are cleared before the record is deleted, so no popup
            // keeps a pointer to a freed parent.
            wl_resource_set_implementation(x->resource, &surface_requests, x, [](wl_resource* gone) {
                XdgSurface* dead = xdg_of(gone);
                std::erase(dead->impl->surfaces, dead);
                for (XdgSurface* other : dead->impl->surfaces)
                    if (other->parent == dead) other->parent = nullptr;
                delete dead;
            });
        },
    .pong = [](wl_client*, wl_resource* r, uint32_t serial) {
        static_cast<Impl*>(wl_resource_get_user_data(r))->note("pong " + std::to_string(serial));
    },
};

const struct wl_pointer_interface pointer_requests {
    .set_cursor = [](wl_client*, wl_resource*, uint32_t, wl_resource*, int32_t, int32_t) {},
    .release = destroy_resource,
};

const struct wl_seat_interface seat_requests {
    .get_pointer =
        [](wl_client* c, wl_resource* r, uint32_t id) {
            auto* impl = static_cast<Impl*>(wl_resource_get_user_data(r));
            impl->pointer = wl_resource_create(c, &wl_pointer_interface, wl_resource_get_version(r), id);
            // A second get_pointer replaces impl->pointer. The older pointer's destruction clears
            // the field only if it still names that pointer, so the newer one is kept.
            wl_resource_set_implementation(impl->pointer, &pointer_requests, impl, [](wl_resource* gone) {
                auto* owner = static_cast<Impl*>(wl_resource_get_user_data(gone));
                if (owner->pointer == gone) owner->pointer = nullptr;
            });
        },
    .get_keyboard = [](wl_client*, wl_resource*, uint32_t) {}, .get_touch = [](wl_client*, wl_resource*, uint32_t) {},
    .release = destroy_resource,
};

} // namespace

Shell::Shell(wl_display* display, std::function<void(std::function<void()>)> on_server)
    : impl_(std::make_unique<Impl>())
{
    impl_->on_server = std::move(on_server);
    // Binding records the client and its wm_base. Until a client binds, wm_base stays null and
    // ping sends nothing.
    wl_global_create(display, &xdg_wm_base_interface, 2, impl_.get(),
                     [](wl_client* c, void* data, uint32_t v, uint32_t id) {
                         auto* impl = static_cast<Impl*>(data);
                         impl->client = c;
                         impl->wm_base = wl_resource_create(c, &xdg_wm_base_interface, int(v), id);
                         wl_resource_set_implementation(impl->wm_base, &wm_base_requests, impl, nullptr);
                     });
    wl_global_create(display, &wl_seat_interface, 5, impl_.get(),
                     [](wl_client* c, void* data, uint32_t v, uint32_t id) {
                         wl_resource* seat = wl_resource_create(c, &wl_seat_interface, int(v), id);
                         wl_resource_set_implementation(seat, &seat_requests, data, nullptr);
                         // Only the pointer capability is advertised; get_keyboard and get_touch
                         // create no resource.
                         wl_seat_send_capabilities(seat, WL_SEAT_CAPABILITY_POINTER);
                     });
}

Shell::~Shell() = default;

std::vector<std::string> Shell::log()
{
    std::lock_guard lock(impl_->mutex);
    // Returns a copy under the lock, so the test thread can read the log while the server thread
    // keeps appending to it.
    return impl_->log;
}

void Shell::ping(std::uint32_t serial)
{
    impl_->on_server([this, serial] {
        if (impl_->wm_base) xdg_wm_base_send_ping(impl_->wm_base, serial);
    });
}

void Shell::enter(wl_surface* surface, int x, int y)
{
    // The id is read on the caller's thread from the client proxy. The same number names the
    // resource on the server side of that connection, where the lambda looks it up.
    const std::uint32_t id = wl_proxy_get_id(reinterpret_cast<wl_proxy*>(surface));
    impl_->on_server([this, id, x, y] {
        wl_resource* s = wl_client_get_object(impl_->client, id);
        if (!impl_->pointer || !s) return;
        impl_->pointer_on = s;
        // The serial is raised before use, so the first event sent after construction carries 101.
        wl_pointer_send_enter(impl_->pointer, ++impl_->serial, s, wl_fixed_from_int(x), wl_fixed_from_int(y));
    });
}

void Shell::button(bool pressed)
{
    impl_->on_server([this, pressed] {
        if (impl_->pointer)
            wl_pointer_send_button(impl_->pointer, ++impl_->serial, 0, BTN_LEFT,
                                   pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    });
}

void Shell::leave()
{
    impl_->on_server([this] {
        if (impl_->pointer && impl_->pointer_on)
            wl_pointer_send_leave(impl_->pointer, ++impl_->serial, impl_->pointer_on);
        // Cleared even when there is no pointer, so a second leave sends nothing.
        impl_->pointer_on = nullptr;
    });
}

void Shell::dismiss(int number)
{
    impl_->on_server([this, number] {
        // Only a popup that still has its role gets popup_done. Unknown numbers, toplevels and
        // popups already destroyed are ignored.
        if (XdgSurface* x = impl_->numbered(number); x && x->popup && x->role) xdg_popup_send_popup_done(x->role);
    });
}

void Shell::attached(wl_resource* surface, bool buffer)
{
    // The latest attach before a commit decides; attaching a null buffer, as a detach does, sets
    // false.
    if (XdgSurface* x = impl_->of_surface(surface)) x->buffer_pending = buffer;
}

void Shell::committed(wl_resource* surface)
{
    XdgSurface* x = impl_->of_surface(surface);
    if (!x || !x->role) return;
    // A buffer committed before any ack is an error, even when the configure has already been sent
    // but not yet acked.
    if (x->buffer_pending && !x->acked) {
        impl_->error(x->resource, XDG_SURFACE_ERROR_UNCONFIGURED_BUFFER,
                     "buffer on " + std::to_string(x->number) + " before its first configure");
        return;
    }
    if (x->buffer_pending) impl_->note("buffer " + std::to_string(x->number));
    // Cleared so that a later commit without a new attach neither logs a buffer nor fails the
    // check.
    x->buffer_pending = false;
    // Only the first commit after the role is given configures; later commits send nothing more.
    if (x->configure_sent) return;
    x->configure_sent = true;
    if (x->popup) {
        xdg_popup_send_configure(x->role, x->place.x, x->place.y, x->size.x, x->size.y);
    } else {
        wl_array states;
        wl_array_init(&states);
        // A size of 0 by 0 with no states leaves the window's size to the client.
        xdg_toplevel_send_configure(x->role, 0, 0, &states);
        wl_array_release(&states);
    }
    impl_->note("configure " + std::to_string(x->number));
    // Sent after the role's configure and numbered from the same counter as the pointer events.
    xdg_surface_send_configure(x->resource, ++impl_->serial);
}

} // namespace fake
