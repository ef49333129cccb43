/*
 * Adds menu popups to an existing Wayland connection. It binds its own xdg_wm_base, wl_compositor,
 * wl_seat and wl_shm, and places each xdg_popup against a parent xdg_surface. The static callbacks
 * in PopupHandlers get either the Popups object (registry, wm_base, seat, pointer) or one Popup
 * (xdg_surface, xdg_popup) as user data. They turn configure and pointer events into PopupReport
 * entries that report() queues and next() drains in order. The pointer state in pointer_in_, last_
 * and buttons_ is shared by the pointer handlers and close(), and close() removes a popup's
 * children before the popup itself.
 */
#include "sdl/wayland_popups.h"

#include "xdg-shell-client-protocol.h"
#include <wayland-client.h>
#include <wayland-cursor.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <linux/input-event-codes.h>

namespace sdlhost::wayland {

// Static callbacks for the listener tables. As a friend of Popups they reach its private members,
// and static constexpr tables live as long as every proxy they are attached to.
struct PopupHandlers {
    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
    {
        auto* p = static_cast<Popups*>(data);
        // Only the first global of each interface is bound; later ones are ignored. xdg_wm_base is
        // capped at version 2, so the popups it creates never get events from later versions, such
        // as repositioned.
        if (std::strcmp(interface, xdg_wm_base_interface.name) == 0 && !p->wm_base_) {
            p->wm_base_ = static_cast<xdg_wm_base*>(
                wl_registry_bind(registry, name, &xdg_wm_base_interface, std::min<uint32_t>(version, 2)));
            // Without this listener, pings go unanswered and the compositor may treat the client
            // as unresponsive.
            xdg_wm_base_add_listener(p->wm_base_, &wm_base_listener, p);
        } else if (std::strcmp(interface, wl_compositor_interface.name) == 0 && !p->compositor_ && version >= 4) {
            // Version 4: damage in buffer pixels, which the window buffers give.
            p->compositor_ = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
        } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !p->seat_) {
            // Capped at version 5: the pointer table below has handlers only up to axis_discrete,
            // which is a version 5 event.
            p->seat_ = static_cast<wl_seat*>(
                wl_registry_bind(registry, name, &wl_seat_interface, std::min<uint32_t>(version, 5)));
            wl_seat_add_listener(p->seat_, &seat_listener, p);
        } else if (std::strcmp(interface, wl_shm_interface.name) == 0 && !p->shm_) {
            // Version 1 is enough for the cursor buffers, which are its only use.
            p->shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
        }
    }
    // Removed globals are not tracked; bound objects stay as they are.
    static void global_remove(void*, wl_registry*, uint32_t) {}
    static constexpr wl_registry_listener registry_listener{&global, &global_remove};

    static void ping(void*, xdg_wm_base* base, uint32_t serial) { xdg_wm_base_pong(base, serial); }
    static constexpr xdg_wm_base_listener wm_base_listener{&ping};

    static void capabilities(void* data, wl_seat* seat, uint32_t caps)
    {
        auto* p = static_cast<Popups*>(data);
        // The capabilities event can repeat; a pointer is made only when one is missing and
        // destroyed only when the capability goes.
        const bool has = caps & WL_SEAT_CAPABILITY_POINTER;
        if (has && !p->pointer_) {
            p->pointer_ = wl_seat_get_pointer(seat);
            wl_pointer_add_listener(p->pointer_, &pointer_listener, p);
        } else if (!has && p->pointer_) {
            // Losing the pointer also resets hover and held-button state, so buttons() reports 0
            // and no popup counts as under the pointer.
            wl_pointer_destroy(p->pointer_);
            p->pointer_ = nullptr;
            p->pointer_in_ = 0;
            p->buttons_ = 0;
        }
    }
    static void seat_name(void*, wl_seat*, const char*) {}
    static constexpr wl_seat_listener seat_listener{&capabilities, &seat_name};

    // Truncates 24.8 fixed point toward zero: 10.75, stored as 2752, gives 10.
    static gfx::Point at(wl_fixed_t x, wl_fixed_t y) { return {wl_fixed_to_int(x), wl_fixed_to_int(y)}; }

    static void enter(void* data, wl_pointer* pointer, uint32_t serial, wl_surface* surface, wl_fixed_t x, wl_fixed_t y)
    {
        auto* p = static_cast<Popups*>(data);
        Popups::Popup* popup = surface ? p->find(surface) : nullptr;
        if (!popup) return; // SDL's own windows: SDL's pointer reports them
        // In pointer_in_, 0 means no popup is under the pointer; motion and button check for that
        // value.
        p->pointer_in_ = popup->id;
        p->last_ = at(x, y);
        // The enter serial is required by set_cursor, so the cursor can only be set here.
        p->show_cursor(pointer, serial);
        p->report({PopupReport::Kind::Enter, popup->id, at(x, y)});
    }
    static void leave(void* data, wl_pointer*, uint32_t, wl_surface* surface)
    {
        auto* p = static_cast<Popups*>(data);
        Popups::Popup* popup = surface ? p->find(surface) : nullptr;
        // A leave for a popup the pointer is no longer recorded in is ignored, so a late leave
        // cannot clear a newer enter.
        if (!popup || p->pointer_in_ != popup->id) return;
        p->pointer_in_ = 0;
        p->buttons_ = 0; // the compositor tells no releases elsewhere
        p->report({PopupReport::Kind::Leave, popup->id, {}});
    }
    static void motion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y)
    {
        auto* p = static_cast<Popups*>(data);
        // While the pointer is over SDL's own surfaces, pointer_in_ is 0 and SDL reports the
        // motion.
        if (!p->pointer_in_) return;
        p->last_ = at(x, y);
        p->report({PopupReport::Kind::Motion, p->pointer_in_, p->last_});
    }
    static void button(void* data, wl_pointer*, uint32_t, uint32_t, uint32_t code, uint32_t state)
    {
        auto* p = static_cast<Popups*>(data);
        if (!p->pointer_in_) return;
        // Only left, middle and right map to 1 to 3. Any other code, such as a side button, is
        // dropped without changing buttons_.
        int number = code == BTN_LEFT ? 1 : code == BTN_MIDDLE ? 2 : code == BTN_RIGHT ? 3 : 0;
        if (!number) return;
        const bool pressed = state == WL_POINTER_BUTTON_STATE_PRESSED;
        // Button n uses bit n-1: right (3) gives 1<<2 = 4, so holding left and right gives
        // buttons_ = 5.
        const unsigned bit = 1u << (number - 1);
        p->buttons_ = pressed ? p->buttons_ | bit : p->buttons_ & ~bit;
        // Button events carry no position, so the last enter or motion position is used.
        PopupReport r{PopupReport::Kind::Button, p->pointer_in_, p->last_};
        r.button = number;
        r.pressed = pressed;
        p->report(r);
    }
    // Scroll events over a popup are not reported.
    static void axis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
    static void frame(void*, wl_pointer*) {}
    static void axis_source(void*, wl_pointer*, uint32_t) {}
    static void axis_stop(void*, wl_pointer*, uint32_t, uint32_t) {}
    static void axis_discrete(void*, wl_pointer*, uint32_t, int32_t) {}
    // The trailing null slot belongs to an event that is only sent to seats bound at a later
    // version than the cap of 5.
    static constexpr wl_pointer_listener pointer_listener{&enter, &leave,       &motion,    &button,        &axis,
                                                          &frame, &axis_source, &axis_stop, &axis_discrete, nullptr};

    static void surface_configure(void* data, xdg_surface* xdg, uint32_t serial)
    {
        // The user data here is the Popup, not Popups; open_popup registers it with popup.get().
        auto* popup = static_cast<Popups::Popup*>(data);
        // The acknowledgement comes first. After it, configured() is true and the owner may attach
        // a buffer.
        xdg_surface_ack_configure(xdg, serial);
        popup->configured = true;
        popup->owner->report({PopupReport::Kind::Placed, popup->id, popup->pos});
    }
    static constexpr xdg_surface_listener surface_listener{&surface_configure};

    // The suggested width and height are ignored; a popup keeps the size it asked for.
    static void popup_configure(void* data, xdg_popup*, int32_t x, int32_t y, int32_t, int32_t)
    {
        static_cast<Popups::Popup*>(data)->pos = {x, y}; // applies at the xdg_surface configure that follows
    }
    static void popup_done(void* data, xdg_popup*)
    {
        auto* popup = static_cast<Popups::Popup*>(data);
        // Only reported; the objects stay until the owner calls close() with this id.
        popup->owner->report({PopupReport::Kind::Dismissed, popup->id, {}});
    }
    // Never sent, since the popup's version is capped at 2 and this event is newer.
    static void repositioned(void*, xdg_popup*, uint32_t) {}
    static constexpr xdg_popup_listener popup_listener{&popup_configure, &popup_done, &repositioned};
};

std::unique_ptr<Popups> Popups::open(wl_display* display, std::function<void()> wake)
{
    // The constructor is private, so open() is the only way to build one.
    std::unique_ptr<Popups> p(new Popups(display));
    p->wake_ = std::move(wake);
    p->registry_ = wl_display_get_registry(display);
    // p.get() stays valid for the handlers because the unique_ptr's target never moves.
    wl_registry_add_listener(p->registry_, &PopupHandlers::registry_listener, p.get());
    wl_display_roundtrip(display); // the globals
    // The seat and shm are optional. Without a seat nothing reports pointer events; without shm no
    // cursor is set. Returning nullptr destroys whatever was already bound. The seat's
    // capabilities arrive in a later dispatch of the default queue, so the pointer is made then.
    if (!p->wm_base_ || !p->compositor_) return nullptr;
    return p;
}

// Each close() also removes that popup's children, so the loop always shrinks popups_ and ends.
// Popups go before wm_base and the compositor that made them.
Popups::~Popups()
{
    while (!popups_.empty()) close(popups_.front()->id);
    if (cursor_surface_) wl_surface_destroy(cursor_surface_);
    if (cursor_theme_) wl_cursor_theme_destroy(cursor_theme_);
    if (pointer_) wl_pointer_destroy(pointer_);
    if (seat_) wl_seat_destroy(seat_);
    if (shm_) wl_shm_destroy(shm_);
    if (wm_base_) xdg_wm_base_destroy(wm_base_);
    if (compositor_) wl_compositor_destroy(compositor_);
    if (registry_) wl_registry_destroy(registry_);
    // Sends the destroy requests now, since the connection may not be dispatched again.
    wl_display_flush(display_);
}

void Popups::report(const PopupReport& r)
{
    // The report is queued before wake_ runs, so a woken reader finds it in next().
    reports_.push_back(r);
    if (wake_) wake_();
}

bool Popups::next(PopupReport& out)
{
    // Reports come out oldest first; false leaves out unchanged.
    if (reports_.empty()) return false;
    out = reports_.front();
    reports_.pop_front();
    return true;
}

Popups::Popup* Popups::find(std::uint32_t id) const
{
    // A linear search; popups are few.
    for (const auto& p : popups_)
        if (p->id == id) return p.get();
    return nullptr;
}

Popups::Popup* Popups::find(wl_surface* surface) const
{
    for (const auto& p : popups_)
        if (p->surface == surface) return p.get();
    return nullptr;
}

wl_surface* Popups::open_popup(std::uint32_t id, xdg_surface* parent, const PopupPlace& place)
{
    // Rejects a null parent, an id already open, or a non-positive size, which xdg_positioner
    // refuses. Nothing is created in those cases.
    if (!parent || find(id) || place.size.x <= 0 || place.size.y <= 0) return nullptr;
    auto popup = std::make_unique<Popup>();
    popup->owner = this;
    popup->id = id;
    popup->parent = parent;
    popup->surface = wl_compositor_create_surface(compositor_);
    popup->xdg = xdg_wm_base_get_xdg_surface(wm_base_, popup->surface);
    xdg_surface_add_listener(popup->xdg, &PopupHandlers::surface_listener, popup.get());

    xdg_positioner* positioner = xdg_wm_base_create_positioner(wm_base_);
    xdg_positioner_set_size(positioner, place.size.x, place.size.y);
    // An anchor of no size is refused: at least one unit each way.
    xdg_positioner_set_anchor_rect(positioner, place.anchor.left, place.anchor.top, std::max(1, place.anchor.width()),
                                   std::max(1, place.anchor.height()));
    // With bottom-right gravity the popup grows right and down from the chosen corner. An anchor
    // at (40,0) sized 60x20 puts a menu at (40,20); a beside anchor at (0,30) sized 120x20 puts a
    // submenu at (120,30), before any offset.
    xdg_positioner_set_anchor(positioner,
                              place.beside ? XDG_POSITIONER_ANCHOR_TOP_RIGHT : XDG_POSITIONER_ANCHOR_BOTTOM_LEFT);
    xdg_positioner_set_gravity(positioner, XDG_POSITIONER_GRAVITY_BOTTOM_RIGHT);
    // When the popup would go off screen, the compositor may flip it to the other side of the
    // anchor or slide it along either axis.
    xdg_positioner_set_constraint_adjustment(
        positioner, XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_FLIP_X | XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_FLIP_Y |
                        XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_X | XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_Y);
    // Skipped when zero, which is the positioner's default anyway.
    if (place.offset.x || place.offset.y) xdg_positioner_set_offset(positioner, place.offset.x, place.offset.y);
    popup->popup = xdg_surface_get_popup(popup->xdg, parent, positioner);
    // The positioner's state is taken at get_popup, so it can be destroyed right away.
    xdg_positioner_destroy(positioner);
    xdg_popup_add_listener(popup->popup, &PopupHandlers::popup_listener, popup.get());
    // No buffer before the first configure: the commit asks for it.
    wl_surface_commit(popup->surface);
    wl_surface* surface = popup->surface;
    // Handlers keep a raw Popup*. It stays valid while the vector grows because each Popup is held
    // by a unique_ptr.
    popups_.push_back(std::move(popup));
    // Dispatches the default queue until the compositor has answered, which normally includes the
    // first configure.
    wl_display_roundtrip(display_);
    // The surface is returned only if the popup is still registered after the round trip.
    return find(id) ? surface : nullptr;
}

// Passed to open_popup as the parent of a submenu.
xdg_surface* Popups::surface_of(std::uint32_t id) const
{
    Popup* p = find(id);
    return p ? p->xdg : nullptr;
}

bool Popups::configured(std::uint32_t id) const
{
    Popup* p = find(id);
    return p && p->configured;
}

void Popups::close(std::uint32_t id)
{
    Popup* p = find(id);
    if (!p) return;
    // Closes children depth first. The search starts again after each close because erasing from
    // popups_ invalidates the iterator.
    for (;;) {
        auto child = std::find_if(popups_.begin(), popups_.end(), [&](const auto& c) { return c->parent == p->xdg; });
        if (child == popups_.end()) break;
        close((*child)->id);
    }
    if (pointer_in_ == id) {
        pointer_in_ = 0;
        buttons_ = 0;
    }
    // The role object goes before its xdg_surface, as xdg-shell requires, and the wl_surface last.
    xdg_popup_destroy(p->popup);
    xdg_surface_destroy(p->xdg);
    wl_surface_destroy(p->surface);
    // Drops queued reports for this id, so next() never yields a popup that is gone.
    std::erase_if(reports_, [&](const PopupReport& r) { return r.popup == id; });
    std::erase_if(popups_, [&](const auto& c) { return c.get() == p; });
}

void Popups::show_cursor(wl_pointer* pointer, std::uint32_t serial)
{
    // The pointer over a surface shows what its client sets: the desktop's arrow.
    if (!cursor_theme_ && shm_ && compositor_) {
        // XCURSOR_SIZE falls back to 24 when it is missing or not a positive number: "48" gives
        // 48, "abc" gives 0 and so 24. A null XCURSOR_THEME loads the default theme.
        const char* size = std::getenv("XCURSOR_SIZE");
        int pixels = size ? std::atoi(size) : 0;
        cursor_theme_ = wl_cursor_theme_load(std::getenv("XCURSOR_THEME"), pixels > 0 ? pixels : 24, shm_);
        if (cursor_theme_) {
            wl_cursor* arrow = wl_cursor_theme_get_cursor(cursor_theme_, "left_ptr");
            // Themes differ in naming the arrow; "default" is tried if "left_ptr" is missing.
            if (!arrow) arrow = wl_cursor_theme_get_cursor(cursor_theme_, "default");
            // Only the first frame is used, so an animated cursor stays still.
            cursor_ = arrow && arrow->image_count ? arrow->images[0] : nullptr;
        }
        // Built once. The theme is loaded at most once, so a theme without an arrow leaves no
        // cursor surface and set_cursor is never called.
        if (cursor_) {
            cursor_surface_ = wl_compositor_create_surface(compositor_);
            wl_surface_attach(cursor_surface_, wl_cursor_image_get_buffer(cursor_), 0, 0);
            wl_surface_damage(cursor_surface_, 0, 0, int32_t(cursor_->width), int32_t(cursor_->height));
            wl_surface_commit(cursor_surface_);
        }
    }
    // The same surface is reused for every enter; the hotspot is relative to that surface.
    if (cursor_surface_)
        wl_pointer_set_cursor(pointer, serial, cursor_surface_, int32_t(cursor_->hotspot_x),
                              int32_t(cursor_->hotspot_y));
}

} // namespace sdlhost::wayland
