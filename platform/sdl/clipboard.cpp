// The desktop's clipboard through SDL (the X selection "CLIPBOARD"), UTF-8 both ways;
// under Wayland our own data source offers what we copy (wayland_selection.h).
#include "sdl/sdl_host_impl.h"

#include <string>

namespace sdlhost {

std::string SdlHost::clipboard_text()
{
    // Ours under Wayland: SDL would wait for an answer only this thread could give.
    if (selection_)
        if (const std::string* own = selection_->owned()) return *own;
    // SDL asks the selection's owner and waits for its answer; an empty string when none.
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string out = text;
    SDL_free(text);
    return out;
}

void SdlHost::set_clipboard_text(std::string_view text)
{
    // SDL 2.26 under Wayland names a stale serial, which the compositor may refuse.
    if (selection_ && selection_->offer(std::string(text))) return;
    SDL_SetClipboardText(std::string(text).c_str());
}

} // namespace sdlhost
