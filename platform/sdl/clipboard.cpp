// The desktop's clipboard through SDL (the X selection "CLIPBOARD"), UTF-8 both ways.
#include "sdl/sdl_host_impl.h"

#include <string>

namespace sdlhost {

std::string SdlHost::clipboard_text()
{
    // SDL asks the selection's owner and waits for its answer; an empty string when none.
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string out = text;
    SDL_free(text);
    return out;
}

void SdlHost::set_clipboard_text(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

} // namespace sdlhost
