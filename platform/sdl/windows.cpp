// Windows of the SDL host: made and mapped at their first present, placement, showing, focus,
// caption dragging.
#include "sdl/sdl_host_impl.h"
#include "sdl/wayland.h"
#include "sdl/x11.h"

#include <algorithm>
#include <string>

namespace sdlhost {

namespace {

bool shown(const SDL_Window* sdl)
{
    return sdl && (SDL_GetWindowFlags(const_cast<SDL_Window*>(sdl)) & SDL_WINDOW_SHOWN);
}

} // namespace

SdlHost::~SdlHost()
{
    close_menus_of(0);
    popups_.reset();
    selection_.reset();
    for (auto& [id, w] : windows_) {
        if (w.buffers) w.buffers->close(); // the layer's surfaces keep their pixels
        w.buffers.reset();
        if (w.sdl) SDL_DestroyWindow(w.sdl);
    }
    windows_.clear();
    shm_.reset(); // while SDL's connection is open
    for (SDL_Window* sdl : retired_) SDL_DestroyWindow(sdl);
    retired_.clear();
    sound_.shutdown();
    pads_.stop();
    SDL_Quit(); // install() started SDL for this host
}

SdlHost::Window* SdlHost::find(host::WindowId id)
{
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

host::WindowId SdlHost::id_of(Uint32 sdl_id) const
{
    auto it = ids_.find(sdl_id);
    return it == ids_.end() ? 0 : it->second;
}

host::WindowId SdlHost::create_window(const host::WindowSpec& spec)
{
    Window w;
    w.spec = spec;
    w.owner = spec.owner;
    w.popup = spec.popup_menu;
    const host::WindowId id = next_id_++;
    windows_[id] = std::move(w);
    return id;
}

bool SdlHost::realize(host::WindowId id, Window& w)
{
    if (w.sdl) return true;
    // The layer draws frames and captions itself: every SDL window is borderless.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | wayland::window_flags();
    if (!w.spec.in_taskbar || w.popup) flags |= SDL_WINDOW_SKIP_TASKBAR;
    // SDL 2.26's Wayland popups are unsound: placed at the pointer of the window it is in,
    // a crash when it is in none (a menu opened from the keyboard), and a positioner some
    // compositors refuse, which ends the connection. There a menu is an owned window,
    // which the desktop places.
    if (w.popup && !wayland_) flags |= SDL_WINDOW_POPUP_MENU;
    // An owned window is a dialog to an X11 window manager: a tiling one floats it. A
    // backdrop stands alone whoever owns it.
    const bool dialog = w.owner && !w.popup && !w.spec.full_screen;
    if (dialog) SDL_SetHint(SDL_HINT_X11_WINDOW_TYPE, "_NET_WM_WINDOW_TYPE_DIALOG");
    const gfx::Rect& r = w.spec.outer;
    w.sdl = SDL_CreateWindow(w.spec.title.c_str(), to_sdl(r.left), to_sdl(r.top), to_sdl(std::max(1, r.width())),
                             to_sdl(std::max(1, r.height())), flags);
    if (dialog) SDL_ResetHint(SDL_HINT_X11_WINDOW_TYPE);
    if (!w.sdl) return false;
    // Characters come as text events, whatever the keyboard layout. Started once a window
    // exists: a compositor may tie text input to a surface.
    if (ids_.empty()) SDL_StartTextInput();
    // The clipboard's serials are those of keys and buttons seen from now on.
    if (wayland_ && !selection_tried_) {
        selection_tried_ = true;
        wl_display* display = nullptr;
        wl_surface* surface = nullptr;
        if (wayland::window_surface(w.sdl, display, surface)) selection_ = wayland::Selection::open(display);
    }
    ids_[SDL_GetWindowID(w.sdl)] = id;
    // Under X11 the relation is a property of the window, kept while it is hidden; a
    // Wayland window only has one while shown (relate_shown).
    if (host::WindowId parent = parent_of(id, w); parent && !wayland_)
        if (Window* p = find(parent); p && realize(parent, *p))
            SDL_SetWindowModalFor(w.sdl, p->sdl); // only "stays above it"; the layer does the disabling
    if (w.spec.full_screen && wayland_) SDL_SetWindowFullscreen(w.sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (w.icon) {
        apply_icon(w.sdl, *w.icon);
        w.icon.reset();
    }
    if (!w.popup) enable_caption_drag(w.sdl);
    return true;
}

host::WindowId SdlHost::parent_of(host::WindowId id, const Window& w) const
{
    if (w.spec.full_screen) return 0;
    if (w.owner) return windows_.count(w.owner) ? w.owner : 0;
    if (w.popup) return 0;
    // A tiling desktop shows nothing over a full-screen window but the windows that name
    // it as their parent. A window never shown (an owner kept hidden) names none.
    if (!w.show_pending && !shown(w.sdl)) return 0;
    for (const auto& [other, o] : windows_)
        if (other != id && o.spec.full_screen && (o.show_pending || shown(o.sdl))) return other;
    return 0;
}

void SdlHost::relate_shown(host::WindowId id, Window& w)
{
    if (!wayland_) return;
    // Our windows are never resized by the desktop: saying so makes a tiling one float
    // them at their own size instead of stretching them over a tile.
    if (!w.spec.full_screen) {
        int width = 0, height = 0;
        SDL_GetWindowSize(w.sdl, &width, &height);
        SDL_SetWindowMinimumSize(w.sdl, width, height);
    }
    if (host::WindowId parent = parent_of(id, w))
        if (Window* p = find(parent); p && shown(p->sdl)) SDL_SetWindowModalFor(w.sdl, p->sdl);
    // A window shown again is a new one to the compositor: its children name it again.
    for (auto& [child, c] : windows_)
        if (child != id && !c.popup && shown(c.sdl) && parent_of(child, c) == id) SDL_SetWindowModalFor(c.sdl, w.sdl);
}

void SdlHost::destroy_window(host::WindowId id)
{
    Window* w = find(id);
    if (!w) return;
    close_menu(id);
    close_menus_of(id);
    if (!w->sdl) {
        windows_.erase(id);
        return;
    }
    bool had_focus = SDL_GetKeyboardFocus() == w->sdl;
    host::WindowId owner = w->owner;
    if (w->buffers) w->buffers->close(); // before its wl_surface; the layer's surface keeps its pixels
    w->buffers.reset();
    ids_.erase(SDL_GetWindowID(w->sdl));
    retire(w->sdl);
    windows_.erase(id);
    // The X focus becomes None when the focused window goes: keys would be lost
    // until the user clicked somewhere. The owner takes it, as a dialog's owner does.
    if (had_focus && owner) focus_window(owner);
}

void SdlHost::retire(SDL_Window* sdl)
{
    // A window closed by a button press (a dialog that ends on a click) may still get the
    // button's release from the X server. Once the window is gone SDL drops that release,
    // keeps the button down in its own state and then takes the next press for a repeat
    // and drops it too: the next click would be lost. So the window is only hidden while
    // a button is held, and goes once SDL has seen every button come up.
    if (!(SDL_GetMouseState(nullptr, nullptr) & kButtons)) {
        SDL_DestroyWindow(sdl);
        return;
    }
    SDL_HideWindow(sdl);
    retired_.push_back(sdl);
}

void SdlHost::destroy_retired()
{
    if (retired_.empty() || (SDL_GetMouseState(nullptr, nullptr) & kButtons)) return;
    for (SDL_Window* sdl : retired_) SDL_DestroyWindow(sdl);
    retired_.clear();
}

void SdlHost::move_window(host::WindowId id, const gfx::Rect& outer)
{
    Window* w = find(id);
    if (!w) return;
    const bool resized = outer.width() != w->spec.outer.width() || outer.height() != w->spec.outer.height();
    w->spec.outer = outer;
    if (w->menu_surface && resized) { // a popup keeps its size: opened again at the new one
        close_menu(id);
        w->show_pending = true;
        w->copy_all = true;
    }
    if (!w->sdl) return;
    // SDL waits for the window system to confirm a move: ask only for real changes.
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(w->sdl, &x, &y);
    SDL_GetWindowSize(w->sdl, &width, &height);
    const gfx::Point to{to_sdl(outer.left), to_sdl(outer.top)};
    if (x != to.x || y != to.y) {
        // SDL drops the confirmation of where it last put the window, so the list only
        // empties at the next move reported; kept short.
        if (w->own_moves.size() >= 8) w->own_moves.erase(w->own_moves.begin());
        w->own_moves.push_back(to);
        SDL_SetWindowPosition(w->sdl, to.x, to.y);
    }
    int new_width = to_sdl(std::max(1, outer.width())), new_height = to_sdl(std::max(1, outer.height()));
    if (width != new_width || height != new_height) {
        SDL_SetWindowSize(w->sdl, new_width, new_height);
        w->copy_all = true;
    }
}

void SdlHost::show_window(host::WindowId id, host::ShowState state)
{
    Window* w = find(id);
    if (!w) return;
    if (w->menu_surface) {
        if (state == host::ShowState::Normal) return;
        close_menu(id);
    }
    if (state != host::ShowState::Normal) close_menus_of(id); // a popup goes with its parent
    if (!w->sdl && state != host::ShowState::Minimized) {
        // Mapped at its first present: by then the layer has laid it out, so it is made
        // once, at its place and size, rather than moved and sized while shown.
        w->show_pending = state == host::ShowState::Normal;
        w->focus_pending = w->focus_pending && w->show_pending;
        w->state = state;
        return;
    }
    if (!realize(id, *w)) return;
    const bool was_shown = shown(w->sdl);
    show_native(*w, state);
    if (state == host::ShowState::Normal && !was_shown) relate_shown(id, *w);
}

bool SdlHost::show_pending(host::WindowId id, Window& w)
{
    if (w.sdl || !w.show_pending) return w.sdl != nullptr;
    // The window it stands in front of is mapped first: a Wayland window can only name a
    // parent that is shown.
    if (host::WindowId parent = parent_of(id, w))
        if (Window* p = find(parent); p && p->show_pending) show_pending(parent, *p);
    if (!realize(id, w)) return false;
    w.show_pending = false;
    w.state = host::ShowState::Hidden;
    show_native(w, host::ShowState::Normal);
    relate_shown(id, w);
    if (w.focus_pending) {
        w.focus_pending = false;
        focus_window(id);
    }
    return true;
}

void SdlHost::show_native(Window& w, host::ShowState state)
{
    switch (state) {
    case host::ShowState::Hidden:
        if (!(w.popup && x11::unmap(w.sdl))) SDL_HideWindow(w.sdl);
        break;
    case host::ShowState::Normal:
        if (w.state == host::ShowState::Minimized) SDL_RestoreWindow(w.sdl);
        // A window manager reads the full-screen state as the window is mapped.
        if (w.spec.full_screen) x11::set_full_screen(w.sdl, true);
        // Without a window manager SDL would give a shown window the focus; a menu never takes it.
        if (!(w.popup && x11::map_without_focus(w.sdl))) SDL_ShowWindow(w.sdl);
        break;
    case host::ShowState::Minimized:
        // The system's own (a window manager's, or another client unmapping the window):
        // mapping it here would show it while the layer takes it for minimised.
        if (w.state == host::ShowState::Minimized) break;
        SDL_ShowWindow(w.sdl);
        SDL_MinimizeWindow(w.sdl);
        break;
    }
    w.state = state;
}

void SdlHost::set_title(host::WindowId id, std::string_view title)
{
    Window* w = find(id);
    if (!w) return;
    w->spec.title = title;
    if (w->sdl) SDL_SetWindowTitle(w->sdl, w->spec.title.c_str());
}

void SdlHost::set_full_screen(host::WindowId id, bool full_screen)
{
    Window* w = find(id);
    if (!w || w->spec.full_screen == full_screen) return;
    w->spec.full_screen = full_screen;
    if (!w->sdl) return;
    if (wayland_)
        SDL_SetWindowFullscreen(w->sdl, full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    else if (shown(w->sdl) || !full_screen)
        x11::set_full_screen(w->sdl, full_screen);
}

void SdlHost::set_icon(host::WindowId id, const gfx::Surface& icon)
{
    Window* w = find(id);
    if (!w || icon.width() <= 0 || icon.height() <= 0) return;
    if (w->sdl)
        apply_icon(w->sdl, icon);
    else
        w->icon = icon;
}

void SdlHost::apply_icon(SDL_Window* window, const gfx::Surface& icon)
{
    // SDL only reads the pixels; the 0x00RRGGBB layout is XRGB8888.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<gfx::Pixel*>(icon.pixels().data()), icon.width(),
                                                        icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGB888);
    if (!s) return;
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}

void SdlHost::focus_window(host::WindowId id)
{
    Window* w = find(id);
    if (w && !w->sdl && w->show_pending && !w->popup) w->focus_pending = true; // given when it is mapped
    if (!w || !w->sdl || w->popup || !(SDL_GetWindowFlags(w->sdl) & SDL_WINDOW_SHOWN)) return;
    SDL_RaiseWindow(w->sdl);
    SDL_SetWindowInputFocus(w->sdl);
}

void SdlHost::set_caption_test(std::function<bool(host::WindowId, gfx::Point)> is_caption)
{
    is_caption_ = std::move(is_caption);
    for (auto& [id, w] : windows_)
        if (w.sdl && !w.popup) enable_caption_drag(w.sdl);
}

void SdlHost::enable_caption_drag(SDL_Window* window)
{
    // With nothing to move windows (a bare X server), a press on the caption
    // would only be swallowed: leave it to the layer as an ordinary click.
    if (is_caption_ && x11::can_drag_windows(window)) SDL_SetWindowHitTest(window, &SdlHost::hit_test, this);
}

SDL_HitTestResult SdlHost::hit_test(SDL_Window* window, const SDL_Point* point, void* self)
{
    auto* host = static_cast<SdlHost*>(self);
    host::WindowId id = host->id_of(SDL_GetWindowID(window));
    if (host->is_caption_ && host->find(id) && host->is_caption_(id, host->from_sdl(point->x, point->y)))
        return SDL_HITTEST_DRAGGABLE;
    return SDL_HITTEST_NORMAL;
}

} // namespace sdlhost
