/*
 * Keeps the window system's single State, lets ResetState wipe it, and hands out the current host
 * once the layer's caption test is installed in it.
 */
#include "win32/user/state.h"

#include "win32/user/nonclient.h"

namespace win32::user {

State& S()
{
    static State s;
    return s;
}

void ResetState()
{
    State& s = S();
    for (auto& [hwnd, w] : s.windows)
        if (w->host_id && s.wired_host && host::installed() && &host::current() == s.wired_host)
            s.wired_host->destroy_window(w->host_id);
    s = State{};
}

host::Host& Host()
{
    host::Host& h = host::current();
    State& s = S();
    // Comparing host pointers re-wires only when the host has changed, so each new host gets the
    // caption test once.
    if (s.wired_host != &h) {
        s.wired_host = &h;
        h.set_caption_test([](host::WindowId id, gfx::Point p) { return IsCaptionPoint(id, p); });
    }
    return h;
}

} // namespace win32::user
