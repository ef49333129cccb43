// The screen and the sound of the SDL host.
#include "sdl/sdl_host_impl.h"
#include "sdl/x11.h"

#include <cmath>

namespace sdlhost {

namespace {

gfx::Rect to_rect(const SDL_Rect& r) { return gfx::Rect::from_size(r.x, r.y, r.w, r.h); }

} // namespace

gfx::Rect SdlHost::screen()
{
    SDL_Rect r{};
    if (SDL_GetDisplayBounds(0, &r) != 0) return {0, 0, 640, 480};
    return to_rect(r);
}

gfx::Rect SdlHost::work_area()
{
    if (work_area_) return *work_area_;
    SDL_Rect r{};
    work_area_ = SDL_GetDisplayUsableBounds(0, &r) == 0 ? to_rect(r) : screen();
    return *work_area_;
}

int SdlHost::dpi()
{
    if (dpi_ > 0) return dpi_;
    // The desktop's stated figure is exact; the measured ones are rounded.
    x11::DpiFigures x = x11::dpi_figures();
    float measured = 0;
    if (x.stated > 0)
        dpi_ = int(std::lround(x.stated));
    else if (SDL_GetDisplayDPI(0, nullptr, &measured, nullptr) == 0 && measured > 0)
        dpi_ = int(std::lround(measured));
    else if (x.physical > 0)
        dpi_ = int(std::lround(x.physical));
    if (dpi_ <= 0) dpi_ = 96;
    return dpi_;
}

bool SdlHost::play_sound(const host::PcmSound& sound) { return sound_.play(sound); }

} // namespace sdlhost
