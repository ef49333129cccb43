// Events and time of the SDL host. Between events the process sleeps in
// SDL_WaitEventTimeout (select on the X connection): an idle program uses no CPU.
#include "sdl/keys.h"
#include "sdl/sdl_host_impl.h"

#include <algorithm>
#include <climits>
#include <ctime>

namespace sdlhost {

host::Millis SdlHost::now_ms() { return host::Millis(SDL_GetTicks64()); }

std::int64_t SdlHost::unix_time() { return std::int64_t(std::time(nullptr)); }

void SdlHost::sleep_ms(host::Millis ms)
{
    if (ms > 0) SDL_Delay(Uint32(std::min<host::Millis>(ms, UINT32_MAX)));
}

bool SdlHost::wait_event(host::Event& out, host::Millis deadline)
{
    work_area_.reset(); // the desktop may have changed meanwhile
    for (;;) {
        look_for_pads();
        host::Millis now = now_ms();
        if (pads_.next(out, now, modifier_bits(SDL_GetModState()))) return true;
        host::Millis wake = deadline;
        if (Uint64 due = sound_.close_due())
            wake = wake == host::kNoDeadline ? host::Millis(due) : std::min(wake, host::Millis(due));
        for (host::Millis due : {pads_.next_due(), next_pad_look()})
            if (due != host::kNoDeadline) wake = wake == host::kNoDeadline ? due : std::min(wake, due);

        SDL_Event e;
        int got = 0;
        if (wake == host::kNoDeadline)
            got = SDL_WaitEvent(&e);
        else if (wake <= now)
            got = SDL_PollEvent(&e);
        else
            got = SDL_WaitEventTimeout(&e, int(std::min<host::Millis>(wake - now, INT_MAX)));

        if (got) {
            if (translate(e, out)) return true;
            continue;
        }
        sound_.close_if_idle();
        // The timeout is rounded to whole milliseconds: never report the deadline early.
        if (deadline != host::kNoDeadline && now_ms() >= deadline) return false;
    }
}

bool SdlHost::poll_event(host::Event& out)
{
    work_area_.reset();
    if (pads_.next(out, now_ms(), modifier_bits(SDL_GetModState()))) return true;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (translate(e, out)) return true;
    return false;
}

bool SdlHost::translate(const SDL_Event& e, host::Event& out)
{
    out = host::Event{};
    if (popup_wake_ && e.type == popup_wake_) return menu_event(out); // menus.cpp
    switch (e.type) {
    case SDL_QUIT: // also SIGTERM and SIGINT, which SDL turns into this
        out.type = host::EventType::Quit;
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        out.type = e.type == SDL_KEYDOWN ? host::EventType::KeyDown : host::EventType::KeyUp;
        out.window = id_of(e.key.windowID);
        out.key = key_code(e.key.keysym);
        out.modifiers = modifier_bits(e.key.keysym.mod);
        out.repeat = e.key.repeat != 0;
        return out.key != 0;
    case SDL_TEXTINPUT:
        out.type = host::EventType::Text;
        out.window = id_of(e.text.windowID);
        out.text = e.text.text;
        return !out.text.empty();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.type == SDL_MOUSEBUTTONUP) destroy_retired();
        if (e.button.button < SDL_BUTTON_LEFT || e.button.button > SDL_BUTTON_RIGHT) return false;
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? host::EventType::MouseDown : host::EventType::MouseUp;
        out.window = id_of(e.button.windowID);
        out.pos = from_sdl(e.button.x, e.button.y);
        out.button = e.button.button; // SDL numbers them as the host does: 1 left, 2 middle, 3 right
        out.buttons = SDL_GetMouseState(nullptr, nullptr) & 7;
        out.modifiers = modifier_bits(SDL_GetModState());
        return find(out.window) != nullptr;
    case SDL_MOUSEMOTION:
        out.type = host::EventType::MouseMove;
        out.window = id_of(e.motion.windowID);
        out.pos = from_sdl(e.motion.x, e.motion.y);
        out.buttons = e.motion.state & 7; // bit 0 left, 1 middle, 2 right
        out.modifiers = modifier_bits(SDL_GetModState());
        return find(out.window) != nullptr;
    case SDL_WINDOWEVENT: return translate_window_event(e.window, out);
    default: {
        const unsigned modifiers = modifier_bits(SDL_GetModState());
        return pads_.handle(e, modifiers, now_ms()) && pads_.next(out, now_ms(), modifiers);
    }
    }
}

bool SdlHost::translate_window_event(const SDL_WindowEvent& e, host::Event& out)
{
    out.window = id_of(e.windowID);
    Window* w = find(out.window);
    if (!w) return false;
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: out.type = host::EventType::Close; return true;
    case SDL_WINDOWEVENT_MINIMIZED:
        // The layer's own minimising comes back from the system too: report only the user's.
        if (w->state == host::ShowState::Minimized) return false;
        w->state = host::ShowState::Minimized;
        out.type = host::EventType::Minimized;
        return true;
    case SDL_WINDOWEVENT_RESTORED:
        if (w->state != host::ShowState::Minimized) return false;
        w->state = host::ShowState::Normal;
        out.type = host::EventType::Restored;
        return true;
    case SDL_WINDOWEVENT_MOVED: {
        // A Wayland client is never told where its windows are (SDL says 0,0): a menu shown
        // as a window of its own there keeps the place the layer gave it, so that its items
        // are where the layer looks for them.
        if (w->popup && wayland_) return false;
        // Borderless: the SDL window's corner is the outer corner.
        gfx::Point to{e.data1, e.data2};
        auto own = std::find(w->own_moves.begin(), w->own_moves.end(), to);
        if (own != w->own_moves.end()) {
            w->own_moves.erase(w->own_moves.begin(), own + 1);
            return false;
        }
        w->own_moves.clear();
        out.type = host::EventType::Moved;
        out.pos = from_sdl(to.x, to.y);
        return true;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (w->popup) {
            // A menu never holds the focus. A desktop that gives it the keyboard anyway (a
            // menu shown as a window of its own under sway) took it from the menu's owner
            // for the owner's own menu, not for another program: the keys stay the owner's.
            if (e.event == SDL_WINDOWEVENT_FOCUS_LOST || !find(w->owner)) return false;
            out.window = w->owner;
        }
        if (e.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            pads_.set_focus(out.window);
        else if (pads_.focus() == out.window)
            pads_.set_focus(0);
        out.type = e.event == SDL_WINDOWEVENT_FOCUS_GAINED ? host::EventType::FocusIn : host::EventType::FocusOut;
        return true;
    case SDL_WINDOWEVENT_LEAVE: out.type = host::EventType::MouseLeave; return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        w->copy_all = true; // SDL made a new window surface
        return false;
    case SDL_WINDOWEVENT_EXPOSED:
        // A Wayland compositor keeps the last frame: nothing was lost. SDL passes on
        // libdecor's wish for a commit after a configure; weston takes a full-screen
        // window's first commit after its map for a new configuration and stacks it above
        // its own dialogs again.
        if (wayland_ && !w->copy_all) return false;
        // The SDL window surface still holds everything presented: send it again
        // here rather than have the layer repaint, unless it is new and empty. A
        // window without one is presented again from the layer's surface.
        if (w->copy_all || w->path != Window::Path::Sdl) {
            out.type = host::EventType::Exposed;
            return true;
        }
        SDL_UpdateWindowSurface(w->sdl);
        return false;
    default: return false;
    }
}

} // namespace sdlhost
