// Menus under Wayland: each drop-down and submenu is a popup of the window it drops from
// (wayland_popups.h), placed by the compositor against its title or item, so that it opens
// where the user looks for it and stays on the screen. Where the compositor makes no popups
// a menu is a window of its own, which the compositor places (windows.cpp).
#include "sdl/sdl_host_impl.h"
#include "sdl/keys.h"
#include "sdl/wayland.h"

#include <utility>

namespace sdlhost {

void SdlHost::set_menu_anchor(host::WindowId id, const host::MenuAnchor& anchor)
{
    if (Window* w = find(id)) w->anchor = anchor;
}

bool SdlHost::present_menu(host::WindowId id, Window& w, gfx::Surface& surface)
{
    if (!w.menu_surface) {
        if (!w.show_pending) return true; // hidden: nothing to show
        if (!open_menu(id, w)) return false;
    }
    // No buffer before the compositor has configured it; its configure asks for the picture.
    if (!popups_->configured(id)) return true;
    std::vector<gfx::Rect> parts;
    if (w.copy_all)
        parts.push_back(surface.bounds());
    else
        parts = surface.damaged().rects();
    if (!w.buffers->present(surface, parts, now_ms())) return true; // no memory: the damage stays
    surface.clear_damage();
    w.copy_all = false;
    return true;
}

bool SdlHost::open_menu(host::WindowId id, Window& w)
{
    Window* owner = find(w.owner);
    if (!owner || !owner->sdl) return false;
    wl_display* display = nullptr;
    wl_surface* owner_surface = nullptr;
    if (!wayland::window_surface(owner->sdl, display, owner_surface)) return false;
    if (!popups_tried_) {
        popups_tried_ = true;
        popup_wake_ = SDL_RegisterEvents(1);
        if (popup_wake_ != Uint32(-1))
            popups_ = wayland::Popups::open(display, [type = popup_wake_] {
                SDL_Event e{};
                e.type = type;
                SDL_PushEvent(&e); // a report each: a full queue leaves it for the next one
            });
        if (!shm_) shm_ = wayland::Shm::open(display);
    }
    if (!popups_ || !shm_) return false;
    // Over the newest menu of the same owner still open (a submenu over its menu), else over
    // the owner.
    host::WindowId parent = 0;
    for (const auto& [other, o] : windows_)
        if (other != id && o.menu_surface && o.owner == w.owner) parent = other;
    const Window& p = parent ? windows_.at(parent) : *owner;
    xdg_surface* parent_xdg = parent ? popups_->surface_of(parent) : wayland::window_xdg_surface(owner->sdl);
    if (!parent_xdg) return false;

    const gfx::Rect& r = w.spec.outer;
    wayland::PopupPlace place;
    place.size = {std::max(1, r.width()), std::max(1, r.height())};
    if (w.anchor) {
        place.anchor = w.anchor->rect;
        place.beside = w.anchor->beside;
        place.offset = w.anchor->offset;
    } else { // a menu at a point (a context menu): from that point
        place.anchor = gfx::Rect::from_size(r.left, r.top - 1, 1, 1);
    }
    place.anchor = place.anchor.translated(-p.spec.outer.left, -p.spec.outer.top);
    w.menu_surface = popups_->open_popup(id, parent_xdg, place);
    if (!w.menu_surface) return true; // refused: shown nowhere, as a menu that is closed
    w.menu_parent = parent;
    w.show_pending = false;
    w.state = host::ShowState::Normal;
    w.copy_all = true;
    w.buffers = std::make_shared<wayland::WindowBuffers>(*shm_, w.menu_surface, scale_);
    return true;
}

void SdlHost::close_menu(host::WindowId id)
{
    Window* w = find(id);
    if (!w || !w->menu_surface) return;
    // The protocol wants the topmost popup destroyed first.
    for (auto& [other, o] : windows_)
        if (o.menu_surface && o.menu_parent == id) close_menu(other);
    if (w->buffers) w->buffers->close(); // before its surface
    w->buffers.reset();
    popups_->close(id);
    w->menu_surface = nullptr;
    w->menu_parent = 0;
    w->state = host::ShowState::Hidden;
}

void SdlHost::close_menus_of(host::WindowId owner)
{
    // Newest first, so that every menu goes before the one it opened over.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (it->second.menu_surface && (!owner || it->second.owner == owner)) close_menu(it->first);
}

bool SdlHost::menu_event(host::Event& out)
{
    out.modifiers = modifier_bits(SDL_GetModState());
    for (auto& [id, w] : windows_)
        if (w.menu_surface && std::exchange(w.expose_pending, false)) {
            out.type = host::EventType::Exposed;
            out.window = id;
            return true;
        }
    wayland::PopupReport r;
    if (!popups_ || !popups_->next(r)) return false;
    out.window = r.popup;
    Window* w = find(r.popup);
    if (!w || !w->menu_surface) return false;
    out.pos = r.pos;
    out.buttons = popups_->buttons();
    switch (r.kind) {
    case wayland::PopupReport::Kind::Placed: {
        const Window* p = w->menu_parent ? find(w->menu_parent) : find(w->owner);
        if (!p) return false;
        const gfx::Point at{p->spec.outer.left + r.pos.x, p->spec.outer.top + r.pos.y};
        const bool moved = at.x != w->spec.outer.left || at.y != w->spec.outer.top;
        if (w->copy_all && moved) { // configured after its first present: its picture follows the move
            w->expose_pending = true;
            SDL_Event e{};
            e.type = popup_wake_;
            SDL_PushEvent(&e);
        }
        if (!moved) {
            out.type = host::EventType::Exposed;
            return w->copy_all;
        }
        // Flipped or slid at the screen's edge: the layer looks for its items there.
        out.type = host::EventType::Moved;
        out.pos = at;
        return true;
    }
    case wayland::PopupReport::Kind::Enter:
    case wayland::PopupReport::Kind::Motion: out.type = host::EventType::MouseMove; return true;
    case wayland::PopupReport::Kind::Leave: out.type = host::EventType::MouseLeave; return true;
    case wayland::PopupReport::Kind::Button:
        out.type = r.pressed ? host::EventType::MouseDown : host::EventType::MouseUp;
        out.button = r.button;
        return true;
    case wayland::PopupReport::Kind::Dismissed: out.type = host::EventType::Close; return true;
    }
    return false;
}

} // namespace sdlhost
