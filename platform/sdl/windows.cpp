// Windows of the SDL host: made and mapped at their first present, placement, showing, focus,
// caption dragging.
#include "sdl/sdl_host_impl.h"
#include "sdl/wayland.h"
#include "sdl/x11.h"

#include <algorithm>
#include <string>

namespace sdlhost {

SdlHost::~SdlHost()
{
    for (auto& [id, w] : windows_) {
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
    if (w.popup) flags |= SDL_WINDOW_POPUP_MENU;
    const gfx::Rect& r = w.spec.outer;
    w.sdl = SDL_CreateWindow(w.spec.title.c_str(), to_sdl(r.left), to_sdl(r.top), to_sdl(std::max(1, r.width())),
                             to_sdl(std::max(1, r.height())), flags);
    if (!w.sdl) return false;
    // Characters come as text events, whatever the keyboard layout. Started once a window
    // exists: a compositor may tie text input to a surface.
    if (ids_.empty()) SDL_StartTextInput();
    ids_[SDL_GetWindowID(w.sdl)] = id;
    if (Window* owner = find(w.owner); owner && realize(w.owner, *owner))
        SDL_SetWindowModalFor(w.sdl, owner->sdl); // only "stays above its owner"; the layer does the disabling
    if (w.icon) {
        apply_icon(w.sdl, *w.icon);
        w.icon.reset();
    }
    if (!w.popup) enable_caption_drag(w.sdl);
    return true;
}

void SdlHost::destroy_window(host::WindowId id)
{
    Window* w = find(id);
    if (!w) return;
    if (!w->sdl) {
        windows_.erase(id);
        return;
    }
    bool had_focus = SDL_GetKeyboardFocus() == w->sdl;
    host::WindowId owner = w->owner;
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
    w->spec.outer = outer;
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
    if (!w->sdl && state != host::ShowState::Minimized) {
        // Mapped at its first present: by then the layer has laid it out, so it is made
        // once, at its place and size, rather than moved and sized while shown.
        w->show_pending = state == host::ShowState::Normal;
        w->focus_pending = w->focus_pending && w->show_pending;
        w->state = state;
        return;
    }
    if (!realize(id, *w)) return;
    show_native(*w, state);
}

bool SdlHost::show_pending(host::WindowId id, Window& w)
{
    if (w.sdl || !w.show_pending) return w.sdl != nullptr;
    if (!realize(id, w)) return false;
    w.show_pending = false;
    w.state = host::ShowState::Hidden;
    show_native(w, host::ShowState::Normal);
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
        // Without a window manager SDL would give a shown window the focus; a menu never takes it.
        if (!(w.popup && x11::map_without_focus(w.sdl))) SDL_ShowWindow(w.sdl);
        break;
    case host::ShowState::Minimized:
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
